// The price release rules as tables: the authority walk of the list and the detail window, the
// sheet's grouped walk, and the posting steps of a release row.
#include "orders/prices/RegrasLiberacaoPreco.h"

#include <gtest/gtest.h>

#include <QMessageBox>

using namespace tulva::orders::prices;
using namespace Qt::StringLiterals;

namespace {

// A range is its minimum, its maximum and its kind: P is compared with the discount in percent, V
// with the discount as an amount. The next range starts at 5.01 and still leaves no gap, because
// the percentage is rounded to two decimals before it is compared.
const FaixaLiberacao kPct0a5{0, 5, u"P"_s};
const FaixaLiberacao kPct501a10{5.01, 10, u"P"_s};
const FaixaLiberacao kVal1a3{1, 3, u"V"_s};

// One row serves both walks, so the list's and the sheet's tables can be set side by side. The
// message is empty unless the result is a refusal.
struct CasoAutoridade {
    const char* nome;
    double anterior, liberado;
    std::vector<FaixaLiberacao> faixas;
    bool permitido;
    Autoridade esperado;
    QString mensagem;
    bool perguntaPermissao; // whether the walk had to read the permission
};

// The walk is passed as a function pointer, so both functions must keep this exact signature for
// the shared checks to compile.
void confere(const CasoAutoridade& c, DecisaoAutoridade (*walk)(double, double, const std::vector<FaixaLiberacao>&,
                                                                const PermissaoForaFaixa&))
{
    // The permission is handed over as a callback and not as a value, and the counter shows
    // whether it was called. A discount inside a range, or no discount at all, has to be settled
    // without reading it. The number of calls is not checked, just whether there was one.
    int leituras = 0;
    const DecisaoAutoridade d = walk(c.anterior, c.liberado, c.faixas, [&] { ++leituras; return c.permitido; });
    EXPECT_EQ(d.resultado, c.esperado) << c.nome;
    EXPECT_EQ(d.mensagem, c.mensagem) << c.nome;
    EXPECT_EQ(leituras > 0, c.perguntaPermissao) << c.nome;
}

// Used when the user has no ranges at all, so there is no figure to quote. The prefix below is
// completed with the refused percentage or the released price, depending on the kind of range that
// refused.
const QString kSemPermissao = u"Usuário não tem permissão para liberação de preço."_s;
const QString kPrefixo = u"Usuário não tem permissão de liberação de preço de "_s;

} // namespace

TEST(AutoridadeLiberacao, WalksTheRangesInOrderWithInclusiveBounds)
{
    const std::vector<FaixaLiberacao> duas{kPct501a10, kPct0a5}; // read unordered: walked by minimum
    // The first rows end before the ranges are looked at, which is why an empty list is no
    // obstacle to a raised price. 94.5 from 100 is 5.5 %, between 5 and 6, and is refused although
    // a higher range exists. For a value range, 10000 to 9996.5 is an amount of 3.50, over the
    // maximum of 3; the message then quotes the released price with four decimals and not the
    // discount. A percentage is quoted without trailing zeros: 12%, but 5,5%.
    const std::vector<CasoAutoridade> casos{
        {"no discount: price kept", 10, 10, duas, false, Autoridade::SemDesconto, {}, false},
        {"no discount: price raised", 10, 11, {}, false, Autoridade::SemDesconto, {}, false},
        {"lower bound 0 is not a discount", 100, 100, duas, false, Autoridade::SemDesconto, {}, false},
        {"exactly 5 % in the first range", 100, 95, duas, false, Autoridade::Dentro, {}, false},
        {"exactly 5.01 % in the second range", 100, 94.99, duas, false, Autoridade::Dentro, {}, false},
        {"exactly 10 % in the second range", 100, 90, duas, false, Autoridade::Dentro, {}, false},
        {"12 % refused with the percentage", 100, 88, duas, false, Autoridade::Recusado, kPrefixo + u"12%"_s, true},
        {"12 % accepted when permitted", 100, 88, duas, true, Autoridade::ForaPermitido, {}, true},
        {"5.004 % rounds to 5.00: first range", 1000, 949.96, duas, false, Autoridade::Dentro, {}, false},
        {"a gap between ranges refuses with the decimal comma", 100, 94.5, {kPct0a5, {6, 10, u"P"_s}}, false,
         Autoridade::Recusado, kPrefixo + u"5,5%"_s, true},
        {"a value range takes the amount", 10, 8, {kVal1a3}, false, Autoridade::Dentro, {}, false},
        {"value range lower bound inclusive", 10, 9, {kVal1a3}, false, Autoridade::Dentro, {}, false},
        {"value range refused with the released price", 10000, 9996.5, {kVal1a3}, false, Autoridade::Recusado,
         kPrefixo + u"R$ 9.996,5000"_s, true},
        {"no ranges: refused", 10, 9, {}, false, Autoridade::Recusado, kSemPermissao, true},
        {"no ranges: permitted", 10, 9, {}, true, Autoridade::ForaPermitido, {}, true},
    };
    for (const CasoAutoridade& c : casos) confere(c, AutoridadeLiberacao);
}

TEST(AutoridadeLiberacao, TheDiscountIsRoundedBeforeTheRangesAreTried)
{
    // 2.8 of 23.33 is 12.0017 %: rounded to 12.00, the 12 % range covers it.
    EXPECT_DOUBLE_EQ(PercentualDesconto(23.33, 20.53), 12.0);
    // Compared unrounded, 12.0017 would lie above the maximum of 12 and this release would be
    // refused.
    EXPECT_EQ(AutoridadeLiberacao(23.33, 20.53, {{10, 12, u"P"_s}}, [] { return false; }).resultado,
              Autoridade::Dentro);
    // The amount is rounded the same way: 10 less 8.999 is 1.001, which becomes 1.00 and fits a
    // range that ends at 1.
    EXPECT_DOUBLE_EQ(ValorDesconto(10, 8.999), 1.0);
    EXPECT_EQ(AutoridadeLiberacao(10, 8.999, {{0, 1, u"V"_s}}, [] { return false; }).resultado, Autoridade::Dentro);
}

TEST(AutoridadeLiberacaoPlanilha, GroupsByKindAndOnlyTheLastGroupDecides)
{
    // The value range is given first on purpose: the percentage group is still tried before it, so
    // the value group is the last and its answer stands.
    const std::vector<FaixaLiberacao> mistas{kVal1a3, kPct0a5};
    // The last group can overrule the first in both directions. 10 to 9.5 is 5 %, inside the
    // percentage group, yet 0.50 is under the value minimum of 1 and is refused. 10 to 7 is 30 %,
    // far over the percentages, yet 3.00 fits the value range and passes. With percentages alone,
    // 0-5 and 5.01-10 become one range of 0-10, so 8 % passes and 12 % does not.
    const std::vector<CasoAutoridade> casos{
        // 5 % of 10 is 0.50: within the percentage group, below the value group that comes last.
        {"within 5 % but under 1.00 refused", 10, 9.5, mistas, false, Autoridade::Recusado,
         kPrefixo + u"R$ 9,5000"_s, true},
        {"the same permitted", 10, 9.5, mistas, true, Autoridade::ForaPermitido, {}, true},
        {"1.00 in value passes", 100, 99, mistas, false, Autoridade::Dentro, {}, false},
        {"3.00 in value passes, 30 % over the percentage", 10, 7, mistas, false, Autoridade::Dentro, {}, false},
        {"percentage ranges grouped into 0-10", 100, 92, {kPct0a5, kPct501a10}, false, Autoridade::Dentro, {}, false},
        {"12 % over the group refused", 100, 88, {kPct501a10, kPct0a5}, false, Autoridade::Recusado,
         kPrefixo + u"12%"_s, true},
        {"no ranges", 10, 9, {}, false, Autoridade::Recusado, kSemPermissao, true},
        {"no discount", 10, 10, mistas, false, Autoridade::SemDesconto, {}, false},
    };
    for (const CasoAutoridade& c : casos) confere(c, AutoridadeLiberacaoPlanilha);

    // The list's walk stops at the percentage range for the same case.
    EXPECT_EQ(AutoridadeLiberacao(10, 9.5, mistas, [] { return false; }).resultado, Autoridade::Dentro);
    // Grouping keeps one range for each kind, from the lowest minimum to the highest maximum, with
    // the percentages ahead of the values whatever order they came in. A gap between two ranges of
    // one kind is therefore covered here, unlike in the list's walk.
    const std::vector<FaixaLiberacao> g = AgrupaFaixas({kPct501a10, kVal1a3, kPct0a5});
    // The indexing below needs both entries, so a wrong size ends the test.
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].tipo, u"P"_s);
    EXPECT_DOUBLE_EQ(g[0].minimo, 0);
    EXPECT_DOUBLE_EQ(g[0].maximo, 10);
    EXPECT_EQ(g[1].tipo, u"V"_s);
}

// ---------------------------------------------------------------------------------------------

namespace {

// A new release of 9.00 over a table price of 10.00 (10 %) on a 'CA' table with an admissible
// condition, a user with the ranges 0-5 and 5.01-10 and no out-of-range permission.
struct Cenario {
    // The readings the rules depend on are held here and the row being posted in linha. The
    // posting can thus be tested without a database, and a case may change either side.
    LeituraPostagemLiberacao l;
    QVariantMap linha;
    Cenario()
    {
        l.tabelaExiste = true;
        l.tipoPreco = u"CA"_s;
        // 10.5 and 6.25 differ from the 10.0 and 6.0 of the row, so a test can tell whether the
        // table's prices were written over the typed ones.
        l.precoTabela = PrecoTabela{10.5, 6.25, 1};
        l.condicaoAdmissivel = true;
        l.faixas = {kPct0a5, kPct501a10};
        // Refuses by default, so a case that leaves the ranges fails unless it grants the
        // permission itself.
        l.permitido = [] { return false; };
        // The minimum weight is null, which is accepted as long as the table has no unit
        // variation. The user is another one than the user who posts, so the overwriting can be
        // seen.
        linha = {{u"ID_LIBERACAO_PRECO"_s, 77}, {u"CODIGO_ENTIDADE_CLIENTE"_s, 3101},
                 {u"CODIGO_ENTIDADE_REPRESENTANTE"_s, 3201}, {u"SEQUENCIAL_PRODUTO"_s, 501},
                 {u"SEQUENCIAL_TABELA_PRECO"_s, 7}, {u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s, 12},
                 {u"PRECO_ANTERIOR"_s, 10.0}, {u"PRECO_LIBERADO"_s, 9.0}, {u"PRECO_CUSTO_ANTERIOR"_s, 6.0},
                 {u"PESO_MINIMO_LIBERACAO"_s, QVariant()}, {u"USUARIO"_s, u"OUTRO"_s}};
    }
};

struct CasoPostagem {
    const char* nome;
    // Alters a fresh scenario before it is posted; a case states only its difference from the
    // accepted one.
    std::function<void(Cenario&)> muda;
    QString mensagem;              // empty: accepted
    QMessageBox::Icon tipo = QMessageBox::Critical;
    QString campo;
};

} // namespace

TEST(PostaLiberacao, EachRuleRefusesWithItsTextKindAndFocus)
{
    const QString condicao = u"Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"_s;
    // A failed reading counts only where the row has a code to look up: the inactive customer is
    // ignored at code 0 and the inactive agent at null. The 8.8 row shows which price the
    // authority uses: from the row's 10.0 it is 12 %, as in the message, whereas from the table's
    // 10.5 it would be about 16 %. A discount within authority, or none, does not skip the later
    // checks of table, condition and quantity.
    const std::vector<CasoPostagem> casos{
        {"accepted", [](Cenario&) {}, {}},
        {"inactive customer", [](Cenario& c) { c.l.clienteAtivo = false; },
         u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s},
        {"inactive customer of code 0 is not read",
         [](Cenario& c) { c.l.clienteAtivo = false; c.linha[u"CODIGO_ENTIDADE_CLIENTE"_s] = 0; }, {}},
        {"inactive agent", [](Cenario& c) { c.l.representanteAtivo = false; },
         u"Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s},
        {"inactive agent without code is not read",
         [](Cenario& c) { c.l.representanteAtivo = false; c.linha[u"CODIGO_ENTIDADE_REPRESENTANTE"_s] = QVariant(); }, {}},
        {"no product", [](Cenario& c) { c.linha[u"SEQUENCIAL_PRODUTO"_s] = QVariant(); },
         u"Não foi informado o produto. Por favor, verifique!"_s, QMessageBox::Critical, u"DBEdit2"_s},
        {"no released price", [](Cenario& c) { c.linha[u"PRECO_LIBERADO"_s] = QVariant(); },
         u"Não foi informado o Preço Liberado. Por favor, verifique!"_s, QMessageBox::Critical, u"DBEdit4"_s},
        {"authority refused", [](Cenario& c) { c.linha[u"PRECO_LIBERADO"_s] = 8.8; },
         u"Usuário não tem permissão de liberação de preço de 12%"_s, QMessageBox::Warning},
        // Within authority the table, condition and quantity are still checked.
        {"missing table within authority", [](Cenario& c) { c.l.tabelaExiste = false; },
         u"Tabela de Preço não existente ou não permitida para a empresa selecionada! "_s},
        {"missing table without discount",
         [](Cenario& c) { c.l.tabelaExiste = false; c.linha[u"PRECO_LIBERADO"_s] = 10.0; },
         u"Tabela de Preço não existente ou não permitida para a empresa selecionada! "_s},
        {"no condition on a 'CA' table within authority",
         [](Cenario& c) { c.l.condicaoAdmissivel = false; c.linha[u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s] = QVariant(); },
         condicao, QMessageBox::Warning},
        {"'UN' table without condition", [](Cenario& c) {
             // The condition is neither given nor admissible, and the row still passes, because a
             // 'UN' table works without one.
             c.l.tipoPreco = u"UN"_s; c.l.condicaoAdmissivel = false;
             c.linha[u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s] = QVariant(); }, {}},
        {"quantity required by a unit-variation table", [](Cenario& c) { c.l.variacaoUnidadeVendida = 1; },
         u"A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique."_s},
        {"quantity 0 on a unit-variation table",
         [](Cenario& c) { c.l.variacaoUnidadeVendida = 1; c.linha[u"PESO_MINIMO_LIBERACAO"_s] = 0; },
         u"A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique."_s},
        {"quantity given on a unit-variation table",
         [](Cenario& c) { c.l.variacaoUnidadeVendida = 1; c.linha[u"PESO_MINIMO_LIBERACAO"_s] = 12; }, {}},
    };
    for (const CasoPostagem& caso : casos) {
        // Built anew for each case, so that a change made by one row cannot leak into the next.
        Cenario c;
        caso.muda(c);
        // The fields go by position: the row, the stored row, whether it is new, the user who
        // posts and the readings. A new release has no stored row, hence the empty map.
        PostagemLiberacao p{c.linha, {}, true, u"VENDEDOR1"_s, c.l};
        // The result is empty on success, and the values to save are then found in p.linha, which
        // the call changes.
        const std::optional<tulva::frame::Recusa> r = PostaLiberacao(p);
        if (caso.mensagem.isEmpty()) {
            EXPECT_FALSE(r) << caso.nome << ": " << (r ? r->texto.toStdString() : "");
            // An accepted row must also carry the posting user in place of OUTRO.
            EXPECT_EQ(p.linha.value(u"USUARIO"_s).toString(), u"VENDEDOR1"_s) << caso.nome;
            // Accepted rows stop here, as the checks below dereference the refusal.
            continue;
        }
        ASSERT_TRUE(r) << caso.nome;
        EXPECT_EQ(r->texto, caso.mensagem) << caso.nome;
        EXPECT_EQ(r->tipo, caso.tipo) << caso.nome;
        EXPECT_EQ(r->campo, caso.campo) << caso.nome;
        EXPECT_TRUE(r->titulo.isEmpty()) << caso.nome;
    }
}

TEST(PostaLiberacao, WritesTheFlagTheUserTheTablePriceAndTheCondition)
{
    {   // out of range, permitted: flagged, the table price of the new row replaces the previous
        Cenario c;
        c.l.permitido = [] { return true; };
        // 8.0 from 10.0 is 20 %, beyond the highest range of 10, so the release depends on the
        // permission and has to be flagged.
        c.linha[u"PRECO_LIBERADO"_s] = 8.0;
        PostagemLiberacao p{c.linha, {}, true, u"VENDEDOR1"_s, c.l};
        ASSERT_FALSE(PostaLiberacao(p));
        EXPECT_EQ(p.linha.value(u"LIBERADO_PRECO_FORA_ALCADA"_s).toInt(), 1);
        // The table's price replaces the previous price on a new row, although the discount was
        // judged against the typed 10.0. Replacing it before the authority walk would change the
        // percentage.
        EXPECT_DOUBLE_EQ(p.linha.value(u"PRECO_ANTERIOR"_s).toDouble(), 10.5);
        EXPECT_DOUBLE_EQ(p.linha.value(u"PRECO_CUSTO_ANTERIOR"_s).toDouble(), 6.25);
        // On a 'CA' table the condition stays as typed.
        EXPECT_EQ(p.linha.value(u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s).toInt(), 12);
    }
    {   // an edit of the price alone keeps the stored previous price; the flag back to 0
        Cenario c;
        // The stored flag is 1, but 9.0 from 10.0 is within the ranges: each posting decides the
        // flag again instead of carrying the old one along.
        c.linha[u"LIBERADO_PRECO_FORA_ALCADA"_s] = 1;
        const QVariantMap antigo = c.linha;
        // The stored row equals the new one in its product, which is why the table's 10.5 is not
        // fetched into it.
        PostagemLiberacao p{c.linha, antigo, false, u"VENDEDOR2"_s, c.l};
        ASSERT_FALSE(PostaLiberacao(p));
        EXPECT_EQ(p.linha.value(u"LIBERADO_PRECO_FORA_ALCADA"_s).toInt(), 0);
        EXPECT_DOUBLE_EQ(p.linha.value(u"PRECO_ANTERIOR"_s).toDouble(), 10.0);
        EXPECT_EQ(p.linha.value(u"USUARIO"_s).toString(), u"VENDEDOR2"_s);
    }
    {   // an edit to another product takes its table price; none found keeps the typed ones
        Cenario c;
        QVariantMap antigo = c.linha;
        // The product is the one difference from the stored row, and it is enough to take the
        // table's prices, as for a new row.
        antigo[u"SEQUENCIAL_PRODUTO"_s] = 500;
        PostagemLiberacao p{c.linha, antigo, false, u"VENDEDOR1"_s, c.l};
        ASSERT_FALSE(PostaLiberacao(p));
        EXPECT_DOUBLE_EQ(p.linha.value(u"PRECO_ANTERIOR"_s).toDouble(), 10.5);
        // With no price found the posting still succeeds. c.linha still holds 10.0 and 6.0,
        // because the posting above worked on the row inside p.
        c.l.precoTabela.reset();
        PostagemLiberacao q{c.linha, {}, true, u"VENDEDOR1"_s, c.l};
        ASSERT_FALSE(PostaLiberacao(q));
        EXPECT_DOUBLE_EQ(q.linha.value(u"PRECO_ANTERIOR"_s).toDouble(), 10.0);
        EXPECT_DOUBLE_EQ(q.linha.value(u"PRECO_CUSTO_ANTERIOR"_s).toDouble(), 6.0);
    }
    {   // a 'UN' table clears a condition that was typed
        Cenario c;
        // The row still carries condition 12 from the scenario, and the posting has to empty it,
        // not refuse it.
        c.l.tipoPreco = u"UN"_s;
        PostagemLiberacao p{c.linha, {}, true, u"VENDEDOR1"_s, c.l};
        ASSERT_FALSE(PostaLiberacao(p));
        EXPECT_TRUE(p.linha.value(u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s).isNull());
    }
}

// ---------------------------------------------------------------------------------------------

TEST(PostaLinhaPlanilha, DiscardsRefusesWritesOrWritesNothing)
{
    using D = DecisaoLinhaPlanilha;
    // The same mixed ranges as in the sheet's walk: the value range of 1 to 3 comes last and
    // decides.
    const std::vector<FaixaLiberacao> mistas{kVal1a3, kPct0a5};
    struct Caso {
        const char* nome;
        QString produto;
        double anterior, liberado;
        bool condicaoInformada, condicaoAdmissivel, permitido;
        // The outcome has four forms: discard the row, refuse it with a message, write it, or
        // leave it with nothing to write. The last one is no refusal and carries no text.
        D::Acao acao;
        int foraAlcada;
        QString mensagem;
    } casos[] = {
        {"empty product discards", u" "_s, 10, 9, true, false, false, D::Descarta, 0, {}},
        {"inadmissible condition refused", u"101"_s, 10, 9, true, false, false, D::Recusa, 0,
         u"Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"_s},
        {"no condition ('UN') is not checked", u"101"_s, 10, 8, false, false, false, D::Grava, 0, {}},
        {"the value group last: under 1.00 refused", u"101"_s, 10, 9.5, true, true, false, D::Recusa, 0,
         u"Usuário não tem permissão de liberação de preço de R$ 9,5000"_s},
        {"the same permitted is flagged", u"101"_s, 10, 9.5, true, true, true, D::Grava, 1, {}},
        {"a raise needs no authority", u"101"_s, 10, 12, true, true, false, D::Grava, 0, {}},
        {"a released price of 0 writes nothing", u"101"_s, 0, 0, true, true, false, D::NadaAGravar, 0, {}},
    };
    for (const Caso& c : casos) {
        // Not const, because the posting may change the commission columns of the row it is given.
        // They start at 2.5 and 1 so that a reset to 0 is visible.
        QVariantMap linha{{u"codigo_produto"_s, c.produto}, {u"preco_anterior"_s, c.anterior},
                          {u"preco_liberado"_s, c.liberado}, {u"comissao"_s, 2.5}, {u"altera_comissao"_s, 1}};
        const D d = PostaLinhaPlanilha(linha, c.condicaoInformada, c.condicaoAdmissivel, mistas,
                                       [&] { return c.permitido; });
        EXPECT_EQ(d.acao, c.acao) << c.nome;
        EXPECT_EQ(d.foraAlcada, c.foraAlcada) << c.nome;
        EXPECT_EQ(d.recusa ? d.recusa->texto : QString(), c.mensagem) << c.nome;
        if (d.recusa) { EXPECT_EQ(d.recusa->tipo, QMessageBox::Warning) << c.nome; }
        // A released price of 0 clears the commission and its change mark even though nothing is
        // written; a discarded row is expected to keep them. In the other rows 2.5 and 1 survive,
        // refusals included.
        const bool zerada = c.liberado == 0 && c.acao != D::Descarta;
        EXPECT_EQ(linha.value(u"comissao"_s).toDouble(), zerada ? 0 : 2.5) << c.nome;
        EXPECT_EQ(linha.value(u"altera_comissao"_s).toInt(), zerada ? 0 : 1) << c.nome;
    }
}

TEST(ColunaPesoMinimoPlanilha, CaptionFormatAndWritingByNetworkParameterAndVariation)
{
    // The unit variation wins over the other two inputs: with it at 1 the column takes a planned
    // quantity in whole numbers, even for a network. Without it the column takes a minimum weight
    // with three decimals, provided the parameter is 1 and no network is chosen. Otherwise it is
    // closed, with caption and format empty.
    struct Caso {
        bool rede;
        int parametro, variacao;
        bool editavel;
        const char* titulo;
        const char* formato;
        // This rule does not look at the variation. In the last two rows it says false while the
        // column itself can be edited, so one must not be used in place of the other.
        bool pelaRede; // the check box's own rule
    } casos[] = {
        {false, 1, 0, true, "Peso Mínimo", ",0.000", true},
        {true, 1, 0, false, "", "", false},
        {false, 0, 0, false, "", "", false},
        {false, 0, 1, true, "Qtde Prevista", ",0", false},
        {true, 1, 1, true, "Qtde Prevista", ",0", false},
    };
    for (const Caso& c : casos) {
        const ColunaPesoMinimo col = ColunaPesoMinimoPlanilha(c.rede, c.parametro, c.variacao);
        // Adds the three inputs to the message of each check below, as the rows have no name.
        SCOPED_TRACE(testing::Message() << c.rede << c.parametro << c.variacao);
        EXPECT_EQ(col.editavel, c.editavel);
        // The captions are narrow literals with accents, so they are converted from UTF-8 before
        // being compared.
        EXPECT_EQ(col.titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(col.formato, QString::fromUtf8(c.formato));
        EXPECT_EQ(PesoMinimoEditavelPelaRede(c.rede, c.parametro), c.pelaRede);
    }
}

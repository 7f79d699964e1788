// The item's cost distribution as tables: the line checks in their order, the new line's balance,
// the commitment's mode and refusal, the account's decision over the line's cost object.
#include "entry_notes/items/DistribuicaoItem.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {
namespace {

using platform::Currency;

Currency C(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// An item of 100,00 in goods, 5,00 of expenses, 10,00 of IPI, 2,50 of freight and 1,25 of ICMS ST:
// a cap of 118,75 less the other lines.
const ItemCusto kItem{100.00, 5.00, 10.00, 2.50, 1.25, u"A"_s};

LinhaCusto Linha(double valor)
{
    LinhaCusto l;
    l.codigoEmpenho = 12731;
    l.valor = valor;
    return l;
}

TEST(LinhaDistribuicao, TheStepsRunInTheirOrder)
{
    const char* const nomes[] = {"Limite", "Bem", "PlanoContas", "Combustivel", "Manutencao"};
    ASSERT_EQ(PassosLinhaCusto().size(), std::size(nomes));
    for (std::size_t i = 0; i < std::size(nomes); ++i) EXPECT_STREQ(PassosLinhaCusto()[i].nome, nomes[i]);
}

TEST(LinhaDistribuicao, TheCapComparesCentsWithHalvesToEven)
{
    const struct {
        const char* caso;
        QVariant valor;
        const char* outras;
        bool recusa;
    } casos[] = {
        {"the cap itself", 118.75, "0", false},
        {"a cent more", 118.76, "0", true},
        {"half a cent more rounds to the even cent above", 118.755, "0", true},
        {"the cap less the other lines", 68.75, "50", false},
        {"a cent above what the other lines leave", 68.76, "50", true},
        {"a line of 0", 0.0, "0", true},
        {"a negative line", -10.0, "0", true},
        {"an item distributed beyond its value", 10.0, "120", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        LeiturasLinhaCusto r;
        r.outrasLinhas = C(c.outras);
        LinhaCusto l = Linha(0);
        l.valor = c.valor;
        const ResultadoLinhaCusto res = ConfereLinhaCusto(l, kItem, r);
        EXPECT_EQ(res.recusa.has_value(), c.recusa);
        if (res.recusa) {
            EXPECT_EQ(res.passo, u"Limite"_s);
            EXPECT_EQ(res.recusa->texto, QString::fromUtf8(MsgValorMaiorSaldo));
            EXPECT_EQ(res.recusa->campo, QString::fromLatin1(kCampoValorLinha));
        }
    }
    // 0,125 of ICMS ST: the cap of 0,12 in cents with halves to even.
    EXPECT_EQ(LimiteLinha(ItemCusto{0.0, 0.0, 0.0, 0.0, 0.125, {}}, {}), C("0.12"));
}

TEST(LinhaDistribuicao, EachCheckRefusesWithItsMessageAndFocus)
{
    frame::ContaContabil variosObjetos{true, 12731, u"12731"_s, 1, 2, {}, {}};
    frame::ContaContabil objetoUnico{true, 12732, u"12732"_s, 1, 1, 12701, u"DESOSSA"_s};
    const struct {
        const char* caso;
        std::function<void(LinhaCusto&, LeiturasLinhaCusto&, ItemCusto&)> monta;
        const char* passo; // none: accepted
        const char* inicio;
        const char* campo;
    } casos[] = {
        {"asset box without an asset", [](LinhaCusto&, LeiturasLinhaCusto& r, ItemCusto&) { r.mostraBem = true; }, "Bem",
         "É obrigatório a escolha um patrimônio.!", kCampoBemLinha},
        {"asset code of no asset",
         [](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.mostraBem = true;
             l.codigoBem = u"X"_s;
         },
         "Bem", "É obrigatório a escolha um patrimônio.!", kCampoBemLinha},
        {"a written-off asset",
         [](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.mostraBem = true;
             l.codigoBem = u"B1"_s;
             r.idBem = 1;
             r.baixaBem = QDate(2026, 1, 1);
         },
         "Bem", "OPERAÇÃO NÃO PERMITIDA! O Bem informado", kCampoBemLinha},
        {"the cost object of a written-off asset",
         [](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.mostraBem = true;
             l.codigoBem = u"B1"_s;
             r.idBem = 1;
             l.codigoObjetoCusto = 12701;
             r.objetoDeBemBaixado = true;
         },
         "Bem", "OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado", kCampoObjetoCustoLinha},
        {"an asset in use",
         [](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.mostraBem = true;
             l.codigoBem = u"B1"_s;
             r.idBem = 1;
         },
         nullptr, nullptr, nullptr},
        {"a cost object not the account's",
         [=](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.planoContasUnificado = true;
             r.conta = variosObjetos;
             r.objetosAtivosDaConta = {12731, 12732};
             l.codigoObjetoCusto = 12701;
         },
         "PlanoContas", "Objeto de Custo não permitido para esta Conta Contábil!", kCampoObjetoCustoLinha},
        {"one of the account's cost objects",
         [=](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.planoContasUnificado = true;
             r.conta = variosObjetos;
             r.objetosAtivosDaConta = {12731, 12732};
             l.codigoObjetoCusto = 12732;
         },
         nullptr, nullptr, nullptr},
        {"the account's single object, taken over a typed one",
         [=](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.planoContasUnificado = true;
             r.conta = objetoUnico;
             r.objetosAtivosDaConta = {12701};
             l.codigoObjetoCusto = 12703;
         },
         nullptr, nullptr, nullptr},
        {"an account not valid",
         [](LinhaCusto&, LeiturasLinhaCusto& r, ItemCusto&) {
             r.planoContasUnificado = true;
             r.contaValida = false;
         },
         "PlanoContas", "Conta Contábil inválida", kCampoEmpenhoLinha},
        {"fuel without quantity",
         [](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.mostraFrotas = true;
             l.kmAtual = 1000;
         },
         "Combustivel", "O Material pertence a um Grupo da Família combustível. \rOs campos", kCampoCombustivelLinha},
        {"fuel without odometer",
         [](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.mostraFrotas = true;
             l.quantidadeCombustivel = 40;
             l.kmAtual = 0.5;
         },
         "Combustivel", "O Material pertence", kCampoCombustivelLinha},
        {"an industrial order missing",
         [](LinhaCusto&, LeiturasLinhaCusto& r, ItemCusto&) { r.mostraManutencao = true; }, "Manutencao",
         "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!",
         kCampoOrdemIndustrialLinha},
        {"its quantity missing",
         [](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.mostraManutencao = true;
             l.numOsManutencaoIndustrial = 5;
         },
         "Manutencao", "Atenção! A categoria exige que seja informada a quantidade executada", kCampoQuantidadeOsLinha},
        {"an order not of the note's purchase orders",
         [](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.mostraManutencao = true;
             l.numOsManutencaoIndustrial = 5;
             l.quantidadeOsManutencao = 1;
             r.ordensServicoNota = {6, 7};
         },
         "Manutencao", "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que",
         kCampoOrdemIndustrialLinha},
        {"any order when the purchase orders carry none",
         [](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.mostraManutencao = true;
             l.numOsManutencaoIndustrial = 5;
             l.quantidadeOsManutencao = 1;
         },
         nullptr, nullptr, nullptr},
        {"no order asked of a closed note",
         [](LinhaCusto&, LeiturasLinhaCusto& r, ItemCusto& i) {
             r.mostraManutencao = true;
             i.situacaoNota = u"F"_s;
         },
         nullptr, nullptr, nullptr},
        // The cap comes first: a line above it is refused for it whatever else is missing.
        {"the cap before the asset",
         [](LinhaCusto& l, LeiturasLinhaCusto& r, ItemCusto&) {
             r.mostraBem = true;
             l.valor = 200.0;
         },
         "Limite", "Valor maior que saldo", kCampoValorLinha},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        LinhaCusto l = Linha(50.0);
        LeiturasLinhaCusto r;
        ItemCusto i = kItem;
        c.monta(l, r, i);
        const ResultadoLinhaCusto res = ConfereLinhaCusto(l, i, r);
        if (!c.passo) {
            EXPECT_FALSE(res.recusa) << res.recusa->texto.toStdString();
            continue;
        }
        ASSERT_TRUE(res.recusa);
        EXPECT_EQ(res.passo, QString::fromLatin1(c.passo));
        EXPECT_TRUE(res.recusa->texto.startsWith(QString::fromUtf8(c.inicio))) << res.recusa->texto.toStdString();
        EXPECT_EQ(res.recusa->campo, QString::fromLatin1(c.campo));
    }
}

TEST(LinhaDistribuicao, TheAccountDecidesTheLinesCostObject)
{
    const struct {
        const char* caso;
        frame::ContaContabil conta;
        QVariant objeto; // what the line keeps or takes
        bool escreve;
    } casos[] = {
        {"a single object fixed", {true, 12732, u"12732"_s, 1, 1, 12701, u"DESOSSA"_s}, 12701, true},
        {"several objects, the typed one kept", {true, 12731, u"12731"_s, 1, 2, {}, {}}, 12731, false},
        {"no cost centre, cleared", {true, 12738, u"12738"_s, 0, 0, {}, {}}, QVariant(), true},
        {"no account, cleared", {}, QVariant(), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        LinhaCusto l = Linha(50.0);
        l.codigoObjetoCusto = 12731;
        LeiturasLinhaCusto r;
        r.planoContasUnificado = true;
        r.conta = c.conta;
        r.objetosAtivosDaConta = {12731, 12701};
        const ResultadoLinhaCusto res = ConfereLinhaCusto(l, kItem, r);
        EXPECT_EQ(res.escreve.contains(u"CODIGO_OBJETO_CUSTO"_s), c.escreve);
        if (c.escreve) { EXPECT_EQ(res.escreve.value(u"CODIGO_OBJETO_CUSTO"_s).toDouble(), c.objeto.toDouble()); }
    }
}

TEST(LinhaDistribuicao, LinesNotTypedPassUnchecked)
{
    for (OrigemLinha origem : {OrigemLinha::DespesaViagem, OrigemLinha::TabelaRateio}) {
        LinhaCusto l = Linha(500.0);
        l.origem = origem;
        LeiturasLinhaCusto r;
        r.mostraBem = r.mostraFrotas = r.mostraManutencao = r.planoContasUnificado = true;
        r.contaValida = false;
        const ResultadoLinhaCusto res = ConfereLinhaCusto(l, kItem, r);
        EXPECT_FALSE(res.recusa);
        EXPECT_TRUE(res.escreve.isEmpty());
    }
}

TEST(LinhaDistribuicao, ANewLineNeedsABalanceLeft)
{
    const struct {
        const char* aDistribuir;
        const char* distribuido;
        bool recusa;
    } casos[] = {
        {"40", "60", false},
        {"0", "100", true},
        {"0", "0", false},    // an item of no value and no line yet opens a line of 0, which the cap refuses
        {"-20", "120", true}, // distributed beyond its value: it used to propose the negative balance
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aDistribuir);
        const auto r = ConfereNovaLinha(C(c.aDistribuir), C(c.distribuido));
        EXPECT_EQ(r.has_value(), c.recusa);
        if (r) { EXPECT_EQ(r->texto, QString::fromUtf8(MsgSemSaldo)); }
    }
}

TEST(LinhaDistribuicao, TheCommitmentsModeAndItsRefusal)
{
    const struct {
        bool aplicacaoDireta;
        int plano;
        ModoEmpenho modo;
        const char* inicio;
    } casos[] = {
        {true, 1, ModoEmpenho::AplicacaoDireta, "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila"},
        {true, 0, ModoEmpenho::AplicacaoDireta, "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila"},
        {false, 1, ModoEmpenho::PlanoContas, "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível"},
        {false, 2, ModoEmpenho::PlanoContas, "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível"},
        {false, 0, ModoEmpenho::Usuario, "Este empenho pode não estar cadastrado ou então não permitido para o usuário"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.plano);
        EXPECT_EQ(ModoEmpenhoDaLinha(c.aplicacaoDireta, c.plano), c.modo);
        EXPECT_TRUE(MensagemEmpenhoRecusado(c.modo).startsWith(QString::fromUtf8(c.inicio)));
        // Each mode's one statement serves the lookup (by word) and the check (by code).
        const QString sql = SqlEmpenhosDoModo(c.modo);
        EXPECT_TRUE(sql.contains(u":wordsearch"_s) && sql.contains(u":codigo"_s));
        EXPECT_TRUE(sql.contains(u"IN ('D', 'I')"_s));
    }
}

} // namespace
} // namespace tulva::entry_notes::items

// The payable detail window's rules as tables, without a database: the origin items, the number's
// characters and the control states by origin, state, approval, opener and entry-note context.
#include "payables/detail/RegrasDetalhePagar.h"

#include <gtest/gtest.h>

using namespace tulva::payables::detail;
namespace n = tulva::payables::detail::nomes;

namespace {

// The academic item is inserted at index 5 rather than appended, so what follows moves up by one:
// conversion is item 5 of seven but item 6 of eight. An index therefore means something only
// together with the flag that built the list.
TEST(RegrasDetalhePagar, OriginItemsAreSevenOrEightWithTheAcademicAtFive)
{
    const QList<ItemOrigem> sete = ItensOrigem(false), oito = ItensOrigem(true);
    // Fatal size checks, because the lines below index up to sete[5] and oito[7].
    ASSERT_EQ(sete.size(), 7);
    ASSERT_EQ(oito.size(), 8);
    EXPECT_EQ(sete[0].legenda, QStringLiteral("Notas de Entradas"));
    EXPECT_EQ(sete[5].legenda, QStringLiteral("Conversão"));
    EXPECT_EQ(oito[5].legenda, QStringLiteral("Acadêmico"));
    EXPECT_EQ(oito[7].valor, QStringLiteral("L"));
    EXPECT_EQ(IndiceOrigem(QStringLiteral("O"), false), 5);
    EXPECT_EQ(IndiceOrigem(QStringLiteral("O"), true), 6);
    // C exists only in the eight-item list, so without the flag it gets the same -1 as an unknown
    // letter such as X.
    EXPECT_EQ(IndiceOrigem(QStringLiteral("C"), false), -1);
    EXPECT_EQ(IndiceOrigem(QStringLiteral("X"), true), -1);
    // Choosing: M writes itself and locks the company; T and A lock it; above 2 unlinks the notes.
    EXPECT_TRUE(EfeitoDaOrigem(0, false).escreveM);
    EXPECT_TRUE(EfeitoDaOrigem(1, false).travaEmpresa);
    EXPECT_TRUE(EfeitoDaOrigem(2, false).abaNotaEntrada);
    // Index 2 is the boundary: it shows the notes' tab and keeps the notes linked, while 3 and up
    // unlink them.
    EXPECT_FALSE(EfeitoDaOrigem(2, false).desvinculaNotas);
    for (int i = 3; i < 8; ++i) {
        EXPECT_TRUE(EfeitoDaOrigem(i, true).desvinculaNotas) << i;
        EXPECT_FALSE(EfeitoDaOrigem(i, true).travaEmpresa) << i;
        EXPECT_FALSE(EfeitoDaOrigem(i, true).abaNotaEntrada) << i;
    }
}

// Replacement is one character for one, so the length stays the same: eight marks become eight
// dots. Accented vowels lose the accent and keep their case, while ç, ñ, # and - pass through.
TEST(RegrasDetalhePagar, NumberLosesAccentsAndMarksButKeepsTheCedilla)
{
    const struct {
        const char* digitado;
        const char* gravado;
    } casos[] = {
        {"Nº 12/ção", "N. 12/çao"},
        {"$@^`~ª´º", "........"},
        {"ÀÁÂÃÄ ÈÉÊË ÌÍÎÏ ÒÓÔÕÖ ÙÚÛÜ", "AAAAA EEEE IIII OOOOO UUUU"},
        {"àáâãä èéêë ìíîï òóôõö ùúûü", "aaaaa eeee iiii ooooo uuuu"},
        {"ÇçñÑ-#123", "ÇçñÑ-#123"},
        {"", ""},
    };
    // Both columns are decoded as UTF-8, since a character such as ç takes two bytes in the char
    // literals. The typed text is streamed so that a failure shows which row broke.
    for (const auto& c : casos)
        EXPECT_EQ(TrocaCaracteresNumero(QString::fromUtf8(c.digitado)), QString::fromUtf8(c.gravado)) << c.digitado;
}

// One expectation on the table: the control and the state, with its value.
enum class Q { Habilitado, Gravavel, Visivel, CorBranca, CorFace, CorMenu, Conteudo };
// For the three colour members of Q, valor says whether the control has that colour; for the
// others it is the expected flag itself.
struct Espera {
    QString controle;
    Q qual;
    bool valor;
};

// Reads one property of one control. The return value alone is ambiguous, because false stands
// both for a property set to false and for one the table leaves out; achou tells the two apart and
// must be checked with it. It is false when the control has no entry and when the entry's optional
// is empty.
bool le(const TabelaControles& t, const Espera& x, bool& achou)
{
    achou = false;
    const auto it = t.constFind(x.controle);
    if (it == t.constEnd()) return false;
    const EstadoControle& s = *it;
    const auto opc = [&](const std::optional<bool>& o) {
        achou = o.has_value();
        return o.value_or(false);
    };
    switch (x.qual) {
    case Q::Habilitado: return opc(s.habilitado);
    case Q::Gravavel: return opc(s.gravavel);
    case Q::Visivel: return opc(s.visivel);
    case Q::Conteudo: return opc(s.conteudo);
    // An empty optional never equals a colour, so the comparison alone would hide a missing
    // colour; achou is filled separately for that reason.
    case Q::CorBranca: achou = s.cor.has_value(); return s.cor == Cor::Branco;
    case Q::CorFace: achou = s.cor.has_value(); return s.cor == Cor::FaceBotao;
    case Q::CorMenu: achou = s.cor.has_value(); return s.cor == Cor::Menu;
    }
    // Every enumerator returns inside the switch. A new one without its own case would end here
    // with achou still false and be reported as not set.
    return false;
}

// Base input for a title being inserted. listaVisivel is on, yet the rows expect the key data
// open; a stored title with the same flag expects it locked.
EntradaDetalhe novo(const char* origem)
{
    EntradaDetalhe e;
    e.inserindo = e.editando = true;
    e.origem = QString::fromLatin1(origem);
    e.listaVisivel = true;
    return e;
}
// Base input for a stored title being changed: editando without inserindo, approval N.
// listaVisivel keeps its default, which the rows treat as the hidden list, so a change through the
// list has to switch it on with com.
EntradaDetalhe alterado(const char* origem)
{
    EntradaDetalhe e;
    e.editando = true;
    e.origem = QString::fromLatin1(origem);
    e.situacaoAprovacao = QStringLiteral("N");
    return e;
}
// Base input for viewing: editando is not switched on and ativaOuDesativa is turned off. The
// approval is A but aprovacaoPagamento isn't set, so the workflow enters only in rows that set it.
EntradaDetalhe visto(const char* origem, bool alteraTitulo)
{
    EntradaDetalhe e;
    e.origem = QString::fromLatin1(origem);
    e.ativaOuDesativa = false;
    e.alteraTituloPagar = alteraTitulo;
    e.situacaoAprovacao = QStringLiteral("A");
    e.listaVisivel = true;
    return e;
}
// Takes the input by value and returns it after f has changed it, so a row states only how it
// differs from novo, alterado or visto.
template <typename F> EntradaDetalhe com(EntradaDetalhe e, F f)
{
    f(e);
    return e;
}

// The index follows the origin list in use: B(5) is conversion with seven items and academic with
// eight, which is why the academic row checks conversion at B(6) and payroll at B(7).
const QString B(int i) { return BotaoOrigem(i); }
QString N(const char* s) { return QString::fromLatin1(s); }

// Each row builds one input and lists a selection of controls; what a row leaves out isn't
// checked. Several rows differ from another in a flag or two, so comparing them shows what a flag
// decides.
TEST(RegrasDetalhePagar, ControlStatesByOriginStateApprovalOpenerAndEntryNote)
{
    const struct {
        const char* caso;
        EntradaDetalhe entrada;
        std::vector<Espera> espera;
    } casos[] = {
        {"a new title of other expenses: key data open, the tab hidden, conversion and payroll closed",
         novo("D"),
         {{N(n::Empresa), Q::Habilitado, true}, {N(n::Empresa), Q::CorBranca, true}, {N(n::Especie), Q::Habilitado, true},
          {N(n::Valor), Q::Habilitado, true}, {N(n::Fornecedor), Q::Habilitado, true},
          {N(n::TS_NotaEntrada), Q::Visivel, false}, {B(2), Q::Habilitado, false}, {B(3), Q::Habilitado, true},
          {B(0), Q::Habilitado, false}, {B(5), Q::Habilitado, false}, {B(6), Q::Habilitado, false},
          {N(n::B_Novo), Q::Visivel, true}, {N(n::Emissao), Q::Habilitado, false}, {N(n::Emissao), Q::CorFace, true}}},
        {"an empty origin is M: company and supplier locked, the entry notes' tab shown",
         novo(""),
         {{N(n::Empresa), Q::Habilitado, false}, {N(n::Empresa), Q::CorFace, true}, {N(n::B_Fornecedor), Q::Habilitado, false},
          {N(n::TS_NotaEntrada), Q::Visivel, true}, {N(n::TS_NotaEntrada), Q::Visivel, true}, {B(0), Q::Habilitado, true}}},
        {"a change through the list: key data locked, charges open",
         com(alterado("D"), [](auto& e) { e.listaVisivel = true; }),
         {{N(n::Valor), Q::Habilitado, false}, {N(n::Valor), Q::CorFace, true}, {N(n::Especie), Q::Habilitado, false},
          {N(n::Origem), Q::Habilitado, false}, {N(n::Multa), Q::Habilitado, true}, {N(n::Observacao), Q::Gravavel, true},
          {N(n::DataDesconto), Q::Habilitado, false}}},
        {"a change from the hidden list keeps the key data open",
         alterado("D"),
         {{N(n::Valor), Q::Habilitado, true}, {N(n::Numero), Q::Habilitado, true}, {N(n::Origem), Q::Habilitado, true},
          {N("Adiciona1"), Q::Habilitado, true}, {N("Modifica1"), Q::Habilitado, true}, {N("Exclui1"), Q::Habilitado, true},
          {N(n::Novo1), Q::Habilitado, true}, {N(n::B_Novo), Q::Habilitado, true}, {N(n::B_Novo), Q::Visivel, true}}},
        {"a view without ALTERA_TITULO_PAGAR: everything but the instalments locked",
         visto("D", false),
         {{N(n::Especie), Q::Habilitado, false}, {N(n::Valor), Q::Habilitado, false}, {N(n::Multa), Q::Habilitado, false},
          {N(n::Observacao), Q::Gravavel, false}, {N(n::ObservacaoPagFor), Q::Gravavel, false},
          {N(n::B_Novo), Q::Habilitado, false}, {N(n::B_GerarParcelas), Q::Habilitado, true},
          {N(n::TipoDesconto), Q::CorMenu, true}, {N(n::Local), Q::Habilitado, false},
          {N(n::B_AdicionaCusto), Q::Habilitado, false}, {N(n::Origem), Q::Gravavel, false}}},
        {"a view with ALTERA_TITULO_PAGAR: the title's data open, the charges locked",
         visto("D", true),
         {{N(n::Especie), Q::Habilitado, true}, {N(n::Valor), Q::Habilitado, true}, {N(n::Multa), Q::Habilitado, false},
          {N(n::Observacao), Q::Gravavel, true}, {N(n::ObservacaoPagFor), Q::Gravavel, false},
          {N(n::TipoDesconto), Q::CorBranca, true}}},
        {"approved with the workflow: value and dates locked, the number open, the tab shown",
         com(alterado("D"), [](auto& e) {
             // It takes both fields to lock the value and the dates. The next row sets approval A
             // without aprovacaoPagamento and expects Valor and VencimentoOriginal open and the
             // notes' tab hidden.
             e.aprovacaoPagamento = true;
             e.situacaoAprovacao = QStringLiteral("A");
         }),
         {{N(n::Valor), Q::Habilitado, false}, {N(n::VencimentoOriginal), Q::Habilitado, false},
          {N(n::Numero), Q::Habilitado, true}, {N(n::TS_NotaEntrada), Q::Visivel, true},
          {N(n::TipoDesconto), Q::CorMenu, true}, {N(n::Local), Q::Habilitado, true}}},
        {"approved without the workflow keeps AtivaDesativaControle's state alone",
         com(alterado("D"), [](auto& e) { e.situacaoAprovacao = QStringLiteral("A"); }),
         {{N(n::Valor), Q::Habilitado, true}, {N(n::VencimentoOriginal), Q::Habilitado, true},
          {N(n::TS_NotaEntrada), Q::Visivel, false}}},
        {"the cost split of an approved title follows ALTERAR_DISTRIBUICAO in a view",
         com(visto("D", false), [](auto& e) {
             // visto already supplies approval A, so this flag brings the title under the
             // workflow. alteraDistribuicao then opens the cost buttons although alteraTituloPagar
             // is false; the plain view row expects B_AdicionaCusto locked.
             e.aprovacaoPagamento = true;
             e.alteraDistribuicao = true;
         }),
         {{N(n::B_AdicionaCusto), Q::Habilitado, true}, {N(n::B_ExcluiCusto), Q::Habilitado, true}}},
        {"a forecast with visto reopened through the list: only other expenses as new origin",
         com(alterado("P"), [](auto& e) {
             // For a title of origin D this flag locks Valor, Especie and Origem, as the row for a
             // change through the list shows. Here origin P with approval V has them open, while
             // Fornecedor stays locked.
             e.listaVisivel = true;
             e.aprovacaoPagamento = true;
             e.situacaoAprovacao = QStringLiteral("V");
         }),
         {{N(n::Valor), Q::Habilitado, true}, {N(n::Valor), Q::CorBranca, true}, {N(n::Especie), Q::Habilitado, true},
          {N(n::Origem), Q::Habilitado, true}, {B(3), Q::Habilitado, true}, {B(0), Q::Habilitado, false},
          {B(4), Q::Habilitado, false}, {B(6), Q::Habilitado, false}, {N(n::TS_NotaEntrada), Q::Visivel, false},
          {N(n::Fornecedor), Q::Habilitado, false}}},
        {"a contract: no new title, the contract shown",
         alterado("T"),
         {{N(n::B_Novo), Q::Visivel, false}, {N(n::B_Novo), Q::Habilitado, false}, {N(n::Novo1), Q::Visivel, false},
          {N(n::Contrato), Q::Visivel, true}, {N(n::Documento), Q::Visivel, false}, {N(n::TS_NotaEntrada), Q::Visivel, true}}},
        {"a contract with an exchange contract hides the contract",
         com(alterado("T"), [](auto& e) { e.contratoCambio = true; }),
         {{N(n::Contrato), Q::Visivel, false}, {N(n::B_Contrato), Q::Visivel, false}}},
        {"an advance: origin, supplier and instalments locked, the tab is the compensation",
         alterado("A"),
         {{N(n::Origem), Q::Habilitado, false}, {N(n::Fornecedor), Q::Habilitado, false},
          {N(n::B_GerarParcelas), Q::Habilitado, false}, {N(n::TS_NotaEntrada), Q::Visivel, true}}},
        {"payroll: all locked but the payment-file observation",
         alterado("L"),
         {{N(n::Valor), Q::Habilitado, false}, {N(n::Observacao), Q::Habilitado, false}, {N(n::Origem), Q::Habilitado, false},
          {N(n::Desconto), Q::Habilitado, false}, {N(n::B_Banco), Q::Habilitado, false},
          {N(n::ObservacaoPagFor), Q::Habilitado, true}, {N(n::ObservacaoPagFor), Q::Gravavel, true}}},
        {"a conversion locks the whole group",
         alterado("O"),
         {{N(n::Origem), Q::Habilitado, false}}},
        {"the academic: the document shown, conversion (6) and payroll (7) closed in edit",
         com(alterado("C"), [](auto& e) { e.academico = true; }),
         {{N(n::Documento), Q::Visivel, true}, {N(n::B_Matricula), Q::Visivel, true}, {B(5), Q::Habilitado, true},
          {B(6), Q::Habilitado, false}, {B(7), Q::Habilitado, false}}},
        {"a view leaves payroll selectable",
         com(visto("D", true), [](auto& e) { e.listaVisivel = false; }),
         {{B(6), Q::Habilitado, true}, {B(5), Q::Habilitado, false}}},
        {"a closed entry note's title: header and tabs locked, only the Modifica buttons",
         com(alterado("M"), [](auto& e) {
             // With notaEntradaAberta alone, the new-title row further down still expects Valor
             // open. With notaEntradaFechado as well, this stored title has it locked.
             e.notaEntradaAberta = true;
             e.notaEntradaFechado = true;
         }),
         {{N(n::Cabecalho), Q::Conteudo, false}, {N(n::Abas), Q::Conteudo, false}, {N(n::Valor), Q::Habilitado, false},
          {N(n::B_ModificaCusto), Q::Habilitado, true}, {N(n::B_ModificaModalidade), Q::Habilitado, true},
          {N(n::B_GerarParcelas), Q::Habilitado, false}, {N(n::B_ExcluiModalidade), Q::Habilitado, false},
          {N(n::Desconto), Q::Habilitado, false}, {N(n::Observacao), Q::Habilitado, false},
          {N(n::Origem), Q::Habilitado, false}, {N(n::Origem), Q::Gravavel, false}}},
        {"an entry-note tax title keeps the memos, the occurrences and the modality removal",
         com(alterado("M"), [](auto& e) { e.tributacaoEntrada = true; }),
         {{N(n::Cabecalho), Q::Conteudo, false}, {N(n::Observacao), Q::Habilitado, true}, {N(n::Observacao), Q::Gravavel, true},
          {N(n::B_ExcluiModalidade), Q::Habilitado, true}, {N(n::B_AdicionaOcorrencia), Q::Habilitado, true},
          {N(n::TS_Ocorrencias), Q::Habilitado, true}, {N(n::Valor), Q::Habilitado, false}}},
        {"a new title from an open entry note never opens the origin group",
         com(novo("M"), [](auto& e) { e.notaEntradaAberta = true; }),
         {{N(n::Origem), Q::Habilitado, false}, {N(n::Origem), Q::Gravavel, false}, {N(n::Valor), Q::Habilitado, true}}},
        {"METODO_C: Movimento; the local closed a day or less before its first due date",
         com(alterado("D"), [](auto& e) {
             e.metodoC = true;
             e.situacaoAprovacao = QStringLiteral("V");
             // One day is the edge of the rule: with metodoC and approval V, 1 already closes
             // Local.
             e.diasAteVencimentoOriginal = 1;
         }),
         {{N(n::LblEmissao), Q::Habilitado, true}, {N(n::Local), Q::Habilitado, false}}},
        {"METODO_C: the list's titulo flag opens the local again",
         com(alterado("D"), [](auto& e) {
             e.metodoC = true;
             e.situacaoAprovacao = QStringLiteral("V");
             // Takes the place of the day count in the row above; metodoC and approval V are the
             // same, and Local is expected open.
             e.tituloDaLista = true;
         }),
         {{N(n::Local), Q::Habilitado, true}}},
        {"replication of data locks a stored title's company, never a new one's",
         com(alterado("D"), [](auto& e) { e.replicacaoDados = true; }),
         {{N(n::Empresa), Q::Habilitado, false}, {N(n::Empresa), Q::Gravavel, false}, {N(n::B_Empresa), Q::Habilitado, false}}},
        {"replication of data on a new title",
         com(novo("D"), [](auto& e) { e.replicacaoDados = true; }),
         {{N(n::Empresa), Q::Habilitado, true}, {N(n::Empresa), Q::Gravavel, true}}},
        {"a currency with payment history is locked",
         com(alterado("D"), [](auto& e) { e.temHistoricoPagamento = true; }),
         {{N(n::Moeda), Q::Habilitado, false}, {N(n::Moeda), Q::CorFace, true}, {N(n::B_Indice), Q::Habilitado, false}}},
        {"the user's collection place locks an entry-note title's local",
         com(alterado("M"), [](auto& e) { e.localCobranca = true; }),
         {{N(n::Local), Q::Habilitado, false}, {N(n::Local), Q::CorMenu, true}, {N(n::B_Local), Q::Habilitado, false}}},
        {"return mode: no new title",
         com(novo("D"), [](auto& e) { e.devolucao = true; }),
         {{N(n::B_Novo), Q::Habilitado, false}, {N(n::Novo1), Q::Habilitado, false}}},
        {"the emission date as the list allows it, the tabs by their rows",
         com(novo("D"), [](auto& e) {
             // Without this flag a new title has Emissao locked in the button-face colour, as the
             // first row expects; with it the field opens and turns white.
             e.dataEmissaoTypavel = true;
             e.temConversao = true;
             e.planoContasUnificado = 1;
         }),
         {{N(n::Emissao), Q::Habilitado, true}, {N(n::Emissao), Q::CorBranca, true}, {N(n::TS_Conversao), Q::Visivel, true},
          {N(n::TS_Adiantamentos), Q::Visivel, false}, {N(n::TS_CancelamentoPagFor), Q::Visivel, false},
          {N(n::PnlTabela), Q::Visivel, true}}},
    };
    for (const auto& c : casos) {
        const TabelaControles t = EstadoControles(c.entrada);
        for (const Espera& x : c.espera) {
            // qual and valor are ignored for this label: whatever the row wrote there, its caption
            // must be Movimento. A row that needs another caption can't state it here, so the
            // plain Emissão is checked after the loop.
            if (x.controle == N(n::LblEmissao)) { // the caption case
                // Fatal, so a missing label ends the test with the remaining rows unread.
                ASSERT_TRUE(t.contains(x.controle));
                EXPECT_EQ(t[x.controle].legenda, QStringLiteral("Movimento")) << c.caso;
                continue;
            }
            bool achou = false;
            const bool valor = le(t, x, achou);
            // Checked apart from the value: le returns false for a control missing from the table,
            // so an expectation of false would otherwise pass without any rule having set it.
            EXPECT_TRUE(achou) << c.caso << ": " << x.controle.toStdString() << " not set";
            // qual prints as its position in Q, counted from 0: 2 is Visivel and 5 is CorMenu.
            EXPECT_EQ(valor, x.valor) << c.caso << ": " << x.controle.toStdString() << " state " << int(x.qual);
        }
    }
    // The tab's caption and the emission label as the origin and the setting say.
    EXPECT_EQ(EstadoControles(alterado("A"))[N(n::TS_NotaEntrada)].legenda, QStringLiteral("Compensação"));
    // A control missing from the table would give a default state here, whose caption can't equal
    // the expected text, so these lines need no presence check.
    EXPECT_EQ(EstadoControles(alterado("D"))[N(n::TS_NotaEntrada)].legenda, QStringLiteral("Nota Entrada"));
    EXPECT_EQ(EstadoControles(alterado("D"))[N(n::LblEmissao)].legenda, QStringLiteral("Emissão"));
    // The key grdCusto/2 is written out as text here, not taken from nomes, so a change to that
    // key in the table has to be repeated in this line.
    EXPECT_EQ(EstadoControles(com(alterado("D"), [](auto& e) { e.planoContasUnificado = 1; }))[N("grdCusto/2")].legenda,
              QStringLiteral("Conta Contábil"));
}

} // namespace

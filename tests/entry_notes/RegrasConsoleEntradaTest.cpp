// The console's rules as tables: the notes' and the destined documents' row colours, the manifest
// history's buttons, the search bar, the tab change, and the situations of the base room.
#include "entry_notes/base/SituacoesNotaEntrada.h"
#include "entry_notes/list/RegrasConsoleEntrada.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::entry_notes::list;

namespace {

TEST(RegrasConsoleEntrada, ANotesRowTakesTheColourOfItsSituationsBox)
{
    using C = CaixaSituacaoNota;
    const std::pair<const char*, C> casos[] = {{"D", C::Divergentes}, {"A", C::Abertas},   {"F", C::Fechadas},
                                               {"V", C::Advertencias}, {"C", C::Canceladas}, {"R", C::Denegadas},
                                               {"O", C::AgAnalise},    {"L", C::Analisado},  {"X", C::Nenhuma},
                                               {"", C::Nenhuma},       {"a", C::Nenhuma}};
    for (const auto& [situacao, caixa] : casos) EXPECT_EQ(CaixaDaSituacao(QString::fromLatin1(situacao)), caixa) << situacao;
    // The export's legend knows six situations: the analysis ones stay black there.
    EXPECT_EQ(CaixaDaSituacaoExportacao(QStringLiteral("O")), C::Nenhuma);
    EXPECT_EQ(CaixaDaSituacaoExportacao(QStringLiteral("L")), C::Nenhuma);
    EXPECT_EQ(CaixaDaSituacaoExportacao(QStringLiteral("R")), C::Denegadas);
}

TEST(RegrasConsoleEntrada, ADestinedDocumentsRowFollowsTheFirstRuleThatMatches)
{
    using L = LegendaImportacao;
    const struct {
        const char* caso;
        LinhaImportacao linha; // MDe, Cadastrado, XML, Evento, confirmation, Situacao
        bool riscado;
        L legenda;
    } casos[] = {
        {"a pending", {"Não", "Não", "Não", "", "N", "AUTORIZADA"}, false, L::Pendente},
        {"b acknowledged (2)", {"Sim", "Não", "Não", "2", "S", "AUTORIZADA"}, false, L::Manifestado},
        {"b acknowledged (CC)", {"Sim", "Não", "Não", "CC", "S", "Autorizada"}, false, L::Manifestado},
        {"c confirmed (1)", {"Sim/Confirmado", "Não", "Não", "1", "S", "AUTORIZADA"}, false, L::ManifestadoConfirmado},
        {"c confirmed (CO)", {"Sim/Confirmado", "Não", "Não", "CO", "S", "AUTORIZADA"}, false, L::ManifestadoConfirmado},
        {"d unknown (3)", {"Sim", "Não", "Não", "3", "S", "AUTORIZADA"}, false, L::Desconhecimento},
        {"d not made (OR)", {"Sim", "Não", "Não", "OR", "S", "AUTORIZADA"}, false, L::Desconhecimento},
        {"d unknown (DO)", {"Sim", "Não", "Não", "DO", "S", "AUTORIZADA"}, false, L::Desconhecimento},
        {"e downloaded", {"Sim/Confirmado", "Não", "Sim", "1", "S", "AUTORIZADA"}, false, L::XmlBaixado},
        {"e downloaded after an acknowledgement", {"Sim", "Não", "Sim", "2", "S", "AUTORIZADA"}, false, L::XmlBaixado},
        // An acknowledged document whose confirmation is pending is red again.
        {"f acknowledged, unconfirmed", {"Sim", "Não", "Não", "CC", "N", "AUTORIZADA"}, false, L::Pendente},
        {"f confirmed, unconfirmed", {"Sim/Confirmado", "Não", "Não", "1", "N", "AUTORIZADA"}, false, L::Pendente},
        // Events compare exactly: lower case or empty matches none of b, c, d.
        {"g lower-case event", {"Sim", "Não", "Não", "cc", "S", "AUTORIZADA"}, false, L::Nenhuma},
        {"g empty event", {"Sim", "Não", "Não", "", "S", "AUTORIZADA"}, false, L::Nenhuma},
        {"g disagreement", {"Sim", "Não", "Não", "X", "S", "AUTORIZADA"}, false, L::Nenhuma},
        {"g registered", {"Sim", "Sim", "Sim", "1", "S", "AUTORIZADA"}, false, L::Nenhuma},
        {"g pending but confirmed", {"Não", "Não", "Não", "", "S", "AUTORIZADA"}, false, L::Nenhuma},
        // A document not in force is struck out, whatever its manifest state.
        {"cancelled", {"Não", "Não", "Não", "", "N", "CANCELADA"}, true, L::Nenhuma},
        {"denied and confirmed", {"Sim/Confirmado", "Não", "Sim", "1", "S", "DENEGADA"}, true, L::Nenhuma},
        {"no situation", {"Sim", "Não", "Não", "2", "S", ""}, true, L::Nenhuma},
    };
    for (const auto& c : casos) {
        const EstiloImportacao e = EstiloLinhaImportacao(c.linha);
        EXPECT_EQ(e.riscado, c.riscado) << c.caso;
        EXPECT_EQ(e.legenda, c.legenda) << c.caso;
    }
}

TEST(RegrasConsoleEntrada, TheManifestHistoryButtonShowsOnImportedOrConfirmedNotesAndOnManifestedDocuments)
{
    EXPECT_TRUE(HistoricoNaNota(QStringLiteral("Sim"), {}));
    EXPECT_TRUE(HistoricoNaNota(QStringLiteral("Não"), QStringLiteral("Sim/Confirmado")));
    EXPECT_FALSE(HistoricoNaNota(QStringLiteral("Não"), {}));
    EXPECT_FALSE(HistoricoNaNota(QStringLiteral("Não"), QStringLiteral("Sim")));
    EXPECT_TRUE(HistoricoNoDocumento(QStringLiteral("Sim")));
    EXPECT_TRUE(HistoricoNoDocumento(QStringLiteral("Sim/Confirmado")));
    EXPECT_FALSE(HistoricoNoDocumento(QStringLiteral("Não")));
}

TEST(RegrasConsoleEntrada, TheFieldChosenShapesTheSearchBar)
{
    const struct {
        int campo;
        bool emitente;
        int largura;
        const char* operador;
    } casos[] = {{Documento, false, 280, "="},
                 {ChaveAcesso, false, 280, "="},
                 {CodigoEmitente, true, 50, "="},
                 {CnpjEmitente, false, 280, "="},
                 {NomeEmitente, false, 280, "Contendo"}};
    for (const auto& c : casos) {
        const BarraPesquisa b = BarraDoCampo(c.campo);
        EXPECT_EQ(b.emitenteVisivel, c.emitente) << c.campo;
        EXPECT_EQ(b.larguraTexto, c.largura) << c.campo;
        EXPECT_EQ(b.operador, QString::fromLatin1(c.operador)) << c.campo;
    }
    // Typing a key turns the situations and periods off; clearing it turns them on.
    EXPECT_FALSE(FiltrosHabilitados(ChaveAcesso, QStringLiteral("5026")));
    EXPECT_TRUE(FiltrosHabilitados(ChaveAcesso, QStringLiteral(" ")));
    EXPECT_TRUE(FiltrosHabilitados(Documento, QStringLiteral("5026")));
}

TEST(RegrasConsoleEntrada, ChangingTabSearchesUnlessTheDestinedDocumentsAreAlreadyListed)
{
    EXPECT_TRUE(PesquisaAoMudarAba(AbaConsole::NotasEntrada, false));
    EXPECT_TRUE(PesquisaAoMudarAba(AbaConsole::MultiCTe, false));
    EXPECT_TRUE(PesquisaAoMudarAba(AbaConsole::ImportacaoXML, true));
    EXPECT_FALSE(PesquisaAoMudarAba(AbaConsole::ImportacaoXML, false));
}

TEST(SituacoesNotaEntrada, EachLetterHasItsCaptionAndTheReleasedDivergencesReadClosed)
{
    const struct {
        const char* letra;
        const char* aberta;
        bool editavel;
    } casos[] = {{"A", "ABERTA", true},        {"D", "DIVERGÊNCIAS", true}, {"V", "ADVERTÊNCIAS", true},
                 {"L", "ANALISADO", true},     {"C", "CANCELADA", false},   {"R", "DENEGADA", false},
                 {"O", "AG. ANÁLISE", false},  {"F", "FECHADA", false},     {"X", "FECHADA", false}};
    for (const auto& c : casos) {
        const QString letra = QString::fromLatin1(c.letra);
        EXPECT_EQ(entry_notes::DescricaoSituacao(letra, false), QString::fromUtf8(c.aberta)) << c.letra;
        EXPECT_EQ(entry_notes::DescricaoSituacao(letra, true), QStringLiteral("FECHADA")) << c.letra;
        EXPECT_EQ(entry_notes::SituacaoEditavel(letra), c.editavel) << c.letra;
    }
    EXPECT_EQ(entry_notes::SituacoesNotaEntrada().size(), 8u);
    EXPECT_EQ(entry_notes::TiposDocumentosRelacionados().size(), 5u);
    EXPECT_EQ(entry_notes::TiposDocumentoReferenciado().size(), 6u);
}

} // namespace

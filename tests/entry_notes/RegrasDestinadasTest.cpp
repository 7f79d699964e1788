// The destined documents' commands as tables: the selection's kind over every marked row, the key
// count, the manifest type and justification of each event, the answer's lines and the download's
// state-to-line table.
#include "entry_notes/list/RegrasDestinadas.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::list;
using namespace Qt::StringLiterals;

namespace {

using C = CorResultado;

// Each row built here has the same key, status and last value, so between the cases only the kind
// and its place in the list differ.
LinhaMarcada Marcada(const char* especie)
{
    return {QStringLiteral("4126"), QString::fromLatin1(especie), QStringLiteral("AUTORIZADA"), QStringLiteral("N")};
}

TEST(RegrasDestinadas, ASelectionOfTwoKindsIsRefusedWhereverTheOtherKindSits)
{
    // A refused mix reports an empty kind beside the message, so no caller can go on with the kind
    // of a single row. An empty selection also has an empty kind but gets no message here; the key
    // count below is what refuses it, with 0.
    const struct {
        const char* caso;
        QList<LinhaMarcada> marcadas;
        const char* especie;
        bool recusada;
    } casos[] = {
        {"NF-e only", {Marcada("NFE"), Marcada("NFE")}, "NFE", false},
        {"CT-e only", {Marcada("CTE")}, "CTE", false},
        // The last row alone would decide the kind: the CT-e first, the NF-e last, still refused.
        {"CT-e first", {Marcada("CTE"), Marcada("NFE"), Marcada("NFE")}, "", true},
        {"CT-e in the middle", {Marcada("NFE"), Marcada("CTE"), Marcada("NFE")}, "", true},
        {"CT-e last", {Marcada("NFE"), Marcada("CTE")}, "", true},
        {"nothing marked", {}, "", false},
    };
    for (const auto& c : casos) {
        const EspecieSelecao s = EspecieDaSelecao(c.marcadas);
        EXPECT_EQ(s.especie, QString::fromLatin1(c.especie)) << c.caso;
        EXPECT_EQ(s.recusa, c.recusada ? QStringLiteral("Não é permitido selecionar NF-e e CTe simultaneamente!") : QString())
            << c.caso;
    }
}

TEST(RegrasDestinadas, OneToFiftyKeysACommand)
{
    const QString recusa = QStringLiteral("Selecione no mímino 1 chave e no máximo 50 chaves.");
    // Both limits are tried from either side: 0 and 51 are refused, 1 and 50 pass.
    const std::pair<qsizetype, bool> casos[] = {{0, true}, {1, false}, {50, false}, {51, true}};
    for (const auto& [chaves, recusada] : casos) EXPECT_EQ(RecusaQuantidadeChaves(chaves), recusada ? recusa : QString()) << chaves;
}

TEST(RegrasDestinadas, EachEventSendsItsTypeAndOnlyTheEventsThatNeedItTheJustification)
{
    // An assertion that ends the test, because at() on the next line needs an index inside the
    // list.
    ASSERT_EQ(EventosManifesto().size(), 5);
    EXPECT_EQ(EventosManifesto().at(kEventoDesacordo), QStringLiteral("Desacordo"));
    const QString texto = QStringLiteral("Mercadoria não recebida na planta");
    // The type cannot be computed from the index: 0 gives "2", 1 gives "1", and 4 gives "1" again.
    // The indexes 5 and -1 lie just outside the five events and give an empty type.
    const struct {
        int evento;
        const char* tipo;
        bool justificaNfe;
    } casos[] = {{0, "2", false}, {1, "1", false}, {2, "3", true}, {3, "4", true}, {4, "1", false}, {5, "", false}, {-1, "", false}};
    for (const auto& c : casos) {
        EXPECT_EQ(TipoManifesto(c.evento), QString::fromLatin1(c.tipo)) << c.evento;
        EXPECT_EQ(JustificativaEnviada(QStringLiteral("NFE"), c.evento, texto), c.justificaNfe ? texto : QString()) << c.evento;
        // For a CT-e the text goes out with every index tried here, even 5 and -1. For an NF-e
        // only events 2 and 3 carry it, and the others get an empty string even though a text was
        // typed.
        EXPECT_EQ(JustificativaEnviada(QStringLiteral("CTE"), c.evento, texto), texto) << c.evento;
    }
}

TEST(RegrasDestinadas, AnAnswerIsClassifiedByEachOfItsTestsAndAnUnknownOneIsWrittenInRed)
{
    const LinhaResultado sucesso{QStringLiteral("Operação executada com sucesso!"), C::Verde};
    const LinhaResultado duplicado{QStringLiteral("Essa operação já foi executada!"), C::Verde};
    // A red line repeats the answer unchanged. It is read as UTF-8 because the accented letters
    // take more than one byte, which Latin-1 would split into separate characters.
    const auto vermelha = [](const char* t) { return LinhaResultado{QString::fromUtf8(t), C::Vermelho}; };
    // A comma after "AUTORIZADA" counts as success even when the delimiter passed is "|", and so
    // does the delimiter itself. The tests add up instead of stopping at the first hit:
    // "AUTORIZADA,573 Duplicidade de evento" gives the success line and then the duplicate line.
    // Red appears only in the rows where neither green applies.
    const struct {
        const char* retorno;
        const char* delimitador;
        QList<LinhaResultado> linhas;
    } casos[] = {
        {"AUTORIZADA,135 Evento registrado", "|", {sucesso}},
        {"AUTORIZADA|135 Evento registrado", "|", {sucesso}},
        {"AUTORIZADA;135", ";", {sucesso}},
        // Both greens together.
        {"AUTORIZADA,573 Duplicidade de evento", "|", {sucesso, duplicado}},
        {"Duplicidade de evento", "|", {duplicado}},
        {"REJEITADA,Chave de acesso inexistente", "|", {vermelha("REJEITADA,Chave de acesso inexistente")}},
        {"ORA-20001 EXCEPTION no serviço", "|", {vermelha("ORA-20001 EXCEPTION no serviço")}},
        // "AUTORIZADA" without its delimiter is no success; a text no test knows is still written.
        {"AUTORIZADA 135", "|", {vermelha("AUTORIZADA 135")}},
        {"Serviço em manutenção", "|", {vermelha("Serviço em manutenção")}},
    };
    for (const auto& c : casos) {
        // Comparing whole lists also checks count and order, so a red line added behind a green
        // one would fail.
        EXPECT_EQ(LinhasDoRetorno(QString::fromUtf8(c.retorno), QString::fromLatin1(c.delimitador)), c.linhas) << c.retorno;
    }
}

TEST(RegrasDestinadas, TheDownloadStateGivesItsRequestAndItsLine)
{
    const struct {
        const char* caso;
        // The invalid mark outranks the other states: the first row has "S" for both downloaded
        // and exported, yet it gets the red line, with the service's answer joined directly to the
        // text.
        EstadoDownload estado; // XML_DOWNLOAD, XML_EXPORTADO, invalid, answer
        // A request is due in the three rows whose export state is "N" or empty. Neither an
        // invalid document nor an exported one is asked for again.
        bool solicita;
        LinhaResultado linha;
        // Being downloaded is not enough to count as received: the row with download "S" and
        // export "N" stays false.
        bool recebido;
    } casos[] = {
        {"invalid", {"S", "S", "S", "REJEITADA,xml"}, false, {QStringLiteral("XML não disponível!REJEITADA,xml"), C::Vermelho}, false},
        {"not downloaded", {"N", "N", "N", ""}, true,
         {QStringLiteral("XML não disponível ou com mais 6 meses de emissão."), C::Vermelho}, false},
        {"export failed", {"S", "N", "", ""}, true,
         {QStringLiteral("XML Autorizado o uso da NF-e e importado com falha na exportação do arquivo,aguarde alguns minutos e "
                         "solicite novamente."),
          C::Roxo},
         false},
        {"exported", {"S", "S", "N", ""}, false, {QStringLiteral("XML exportado com sucesso!"), C::Verde}, true},
        {"no XML row", {"", "", "", ""}, true, {QStringLiteral("Nenhum documento Encontrado."), C::Vermelho}, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(SolicitaDownload(c.estado), c.solicita) << c.caso;
        const ResultadoDownload r = ResultadoDoDownload(c.estado);
        EXPECT_EQ(r.linha, c.linha) << c.caso;
        EXPECT_EQ(r.recebido, c.recebido) << c.caso;
    }
    const QList<LinhaMarcada> marcadas{{u"1"_s, u"NFE"_s, u"AUTORIZADA"_s, {}}, {u"2"_s, u"NFE"_s, u"CANCELADA"_s, {}},
                                       {u"3"_s, u"NFE"_s, u"Autorizada"_s, {}}, {u"4"_s, u"CTE"_s, u"AUTORIZADA"_s, u"S"_s}};
    QStringList baixadas;
    // The status must match "AUTORIZADA" exactly, so "CANCELADA" and "Autorizada" drop out. Keys 1
    // and 4 remain in their marked order, one an NF-e and the other a CT-e, since the kind does
    // not filter.
    for (const LinhaMarcada& l : MarcadasParaDownload(marcadas)) baixadas.append(l.chave);
    EXPECT_EQ(baixadas, (QStringList{u"1"_s, u"4"_s}));
    EXPECT_EQ(TextoSolicitacaoDownload(QStringLiteral("35")), QStringLiteral("Solicitando XML a Sefaz da chave'35'. Aguarde..."));
}

} // namespace

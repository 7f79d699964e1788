// The CT-e lifecycle's rules as tables: the selection checks, the modes, the paralysis replies,
// the cancellation reply, the result line and the status reply.
#include "fiscal_docs/cte/RegrasCTe.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs;
using namespace tulva::fiscal_docs::cte;

namespace {
// The literals hold accented letters as UTF-8, so they are converted explicitly before being
// compared.
QString U(const char* s) { return QString::fromUtf8(s); }
// The line break inside these messages is a lone \r, and it is compared like any other character.
const QString kEnvio = U("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso "
                         "tenha CTe em Processamento.");
const QString kResolve = U("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso "
                           "tenha CTe em Digitação.");
}

// Each row gives the operation, E to send or R to resolve, and the full list of warnings expected.
// An empty list means the selection is accepted. The list is compared whole, so the order of the
// warnings matters too.
TEST(RegrasCTe, SendAndResolveSelectionChecks)
{
    struct Caso {
        const char* nome;
        char operacao;
        QList<CTeSelecionado> selecao;
        QStringList naoAutorizadas;
        bool semMotivo;
        QStringList avisos;
    };
    // The values are positional. The third one tells a closed CT-e (1) from an open one (0):
    // aberto is in D like d, yet sending it is refused.
    const CTeSelecionado d{U("1"), U("D"), 1, 1}, p{U("2"), U("P"), 1, 1}, aberto{U("3"), U("D"), 0, 1};
    // Warnings accumulate instead of stopping at the first: the row with unpaired notes and no
    // reason expects both texts, with the pairs joined by a comma.
    const Caso casos[] = {
        {"none", 'E', {}, {}, false, {U("Atenção! Selecione um CTe para prosseguir! ")}},
        {"send D", 'E', {d}, {}, false, {}},
        {"send P", 'E', {d, p}, {}, false, {kEnvio}},
        {"send open", 'E', {aberto}, {}, false, {kEnvio}},
        {"send unpaired and FS-DA without reason", 'E', {d}, {U("CTe 1 - NFe 10"), U("CTe 4 - NFe 12")}, true,
         {U("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \rCTe 1 - NFe 10,CTe 4 - NFe 12"),
          U("Atenção! Informe o motivo da Contingência para prosseguir! ")}},
        {"resolve P", 'R', {p}, {}, false, {}},
        // Resolve checks neither the pairing nor the reason.
        {"resolve D", 'R', {d}, {U("CTe 1 - NFe 10")}, true, {kResolve}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VerificaSelecaoEnvioResolveCTe(c.operacao, c.selecao, c.naoAutorizadas, c.semMotivo), c.avisos) << c.nome;
}

TEST(RegrasCTe, CancellationAndExportSelectionChecks)
{
    // The fourth value is the emission mode of the CT-e; only scan differs, with 3 where the
    // others have 1.
    const CTeSelecionado a{U("1"), U("A"), 1, 1}, c{U("2"), U("C"), 1, 1}, d{U("3"), U("D"), 1, 1},
        scan{U("4"), U("A"), 1, 3};
    EXPECT_EQ(VerificaSelecaoCancelamentoCTe({}), U("Atenção! Selecione uma CTe para prosseguir! "));
    EXPECT_EQ(VerificaSelecaoCancelamentoCTe({a}), QString());
    // One CT-e outside A refuses the selection, and the message names just the offending ones: 1
    // is authorised and left out, 2 and 3 are listed.
    EXPECT_EQ(VerificaSelecaoCancelamentoCTe({a, c, d}),
              U("Não é permitido o cancelamento da(s) CTe(s) 2,3 pois somente é permitido o cancelamento de CTe Autorizadas! "));
    EXPECT_EQ(VerificaSelecaoCancelamentoCTe({scan}),
              U("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em "
                "Contigência SCAN "));
    // The second argument lifts the SCAN refusal: the same selection that was refused above now
    // gives an empty text.
    EXPECT_EQ(VerificaSelecaoCancelamentoCTe({scan}, true), QString());
    // Export is wider than cancellation: it takes C as well as A, so the same cancelled CT-e
    // passes here and is refused above.
    EXPECT_EQ(VerificaSelecaoExportaXMLCTe({a, c}), QString());
    EXPECT_EQ(VerificaSelecaoExportaXMLCTe({a, d}),
              U("A(s) CTe(s) 3 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas "
                "ou Canceladas! "));
    EXPECT_EQ(VerificaSelecaoExportaXMLCTe({}), U("Atenção! Selecione uma CTe para prosseguir! "));
}

TEST(RegrasCTe, ModesParalysisAndCancellationReply)
{
    // The pairs are the mode's item index and its expected code. Index 7 lies beyond the four
    // modes and falls back to code 1, the same as item 0.
    const std::pair<int, int> modos[] = {{0, 1}, {1, 5}, {2, 7}, {3, 8}, {7, 1}};
    for (const auto& [item, codigo] : modos) EXPECT_EQ(ModoDoItem(item).codigo, codigo) << item;

    struct Paralisacao {
        const char* resposta;
        const char* texto; // nullptr: not paralysed
    };
    // Neither part is enough alone: "108|Lote recebido" has the code without the wording, and
    // "paralisado" has the wording without a code. The code may follow a prefix, and the wording
    // may be in capitals.
    const Paralisacao paralisacoes[] = {
        {"EXCEPTION|108|Servico Paralisado Momentaneamente", "SEFAZ: Serviço paralizado Momentaneamente"},
        {"109 - SERVICO PARALISADO SEM PREVISAO", "SEFAZ: Serviço paralizado sem Previsão"},
        {"108|Lote recebido", nullptr},
        {"paralisado", nullptr},
        {"OK", nullptr},
    };
    for (const Paralisacao& p : paralisacoes) {
        const auto r = verificaParalisacaoSefaz(U(p.resposta));
        EXPECT_EQ(r.has_value(), p.texto != nullptr) << p.resposta;
        // The text is compared only when both sides have one; the line above has already reported
        // a mismatch in presence.
        if (r && p.texto) { EXPECT_EQ(*r, U(p.texto)) << p.resposta; }
    }

    struct Cancelamento {
        const char* resposta;
        const char* protocolo;
        const char* codigo;
        const char* mensagem;
        bool aceito;
    };
    // The reply is read as protocol, code and message. Codes 101 and 135 count as accepted, 218
    // does not. An empty first field stays empty and does not shift the others, and a reply
    // without the delimiter lands whole in the protocol and is not accepted.
    const Cancelamento cancelamentos[] = {
        {"135260000000009|101|Cancelamento homologado", "135260000000009", "101", "Cancelamento homologado", true},
        {"135260000000010|135|Evento registrado", "135260000000010", "135", "Evento registrado", true},
        {"|218|CT-e ja cancelado", "", "218", "CT-e ja cancelado", false},
        {"sem delimitador", "sem delimitador", "", "", false},
    };
    for (const Cancelamento& c : cancelamentos) {
        const RetornoCancelamentoCTe r = LeRetornoCancelamentoCTe(U(c.resposta), U("|"));
        EXPECT_EQ(r.protocolo, U(c.protocolo)) << c.resposta;
        EXPECT_EQ(r.codigo, U(c.codigo)) << c.resposta;
        EXPECT_EQ(r.mensagem, U(c.mensagem)) << c.resposta;
        EXPECT_EQ(r.aceito(), c.aceito) << c.resposta;
    }
}

TEST(RegrasCTe, ResultLineColours)
{
    struct Caso {
        const char* situacao;
        const char* modo;
        const char* texto;
        QColor cor;
    };
    // The situation picks the colour, and the mode matters for P: red with the return code
    // normally, but green and without the code on FS-DA. C also leaves the code out, and an
    // unknown situation such as X gives black.
    const Caso casos[] = {
        {"A", "Normal", "CTe: 15 : Resultado: 100  Autorizado", console::kVerde},
        {"C", "Normal", "CTe: 15 : Resultado: Autorizado", console::kVerde},
        {"P", "FS-DA", "CTe: 15 : Resultado: Autorizado", console::kVerde},
        {"P", "Normal", "CTe: 15 : Resultado: 100  Autorizado", console::kVermelho},
        {"D", "Normal", "CTe: 15 : Resultado: 100  Autorizado", console::kVermelho},
        {"G", "Normal", "CTe: 15 : Resultado: 100  Autorizado", console::kVermelho},
        {"X", "Normal", "CTe: 15 : Resultado: 100  Autorizado", console::kPreto},
    };
    for (const Caso& c : casos) {
        console::TRetornoManager r;
        r.situacao = U(c.situacao);
        // The spaces around the code must be trimmed: " 100 " appears in the line as "100",
        // followed by two spaces and the description.
        r.codigoRetorno = U(" 100 ");
        r.descricaoRetorno = U("Autorizado");
        const console::LinhaLog l = LinhaRetornoCTe(r, U("15"), U(c.modo));
        EXPECT_EQ(l.texto, U(c.texto)) << c.situacao << c.modo;
        EXPECT_EQ(l.cor, c.cor) << c.situacao << c.modo;
    }
}

TEST(RegrasCTe, StatusReaderMatchesTheModeWordExactly)
{
    // %1 is replaced by the mode word of each case, so MODOATUAL is the one line that varies and
    // the other fields must read the same in every case.
    const QString molde = U("[Status]\r\nAMBIENTE=2 - Homologação\r\nMODOATUAL=%1\r\nSCAN=0 - Inativo\r\n"
                            "NORMAL=1 - 107 - Serviço em Operação|\r\n[Estatística]\r\nDocumentosPendentes=0");
    struct Caso {
        const char* modo;
        std::optional<int> item;
    };
    // NORMAL and svcsp differ from known words only in case and still match nothing. EPEC is
    // simply not among the known words.
    const Caso casos[] = {{"Normal", 0}, {"FSDA", 1}, {"SVCRS", 2}, {"SVCSP", 3},
                          {"NORMAL", std::nullopt}, {"EPEC", std::nullopt}, {"svcsp", std::nullopt}};
    for (const Caso& c : casos) {
        const StatusCTe s = validarStatusCTe(molde.arg(U(c.modo)));
        EXPECT_EQ(s.itemModo, c.item) << c.modo;
        // The fields are cut differently. AMBIENTE keeps its leading number, SCAN loses "0 - ",
        // and NORMAL loses both "1 - " and the closing bar, leaving "107 - Serviço em Operação".
        EXPECT_EQ(s.ambiente, U("2 - Homologação")) << c.modo;
        EXPECT_EQ(s.scan, U("Inativo")) << c.modo;
        EXPECT_EQ(s.sefaz, U("107 - Serviço em Operação")) << c.modo;
    }
    // The reason group only on FS-DA; a word that matches nothing keeps the current item's.
    EXPECT_TRUE(validarStatusCTe(molde.arg(U("FSDA"))).motivoVisivel(0));
    // The argument is the item currently selected. NORMAL matches nothing, so item 1, FS-DA, stays
    // and the reason is shown; in the next line Normal is recognised as item 0, which overrides
    // the current 1 and hides it.
    EXPECT_TRUE(validarStatusCTe(molde.arg(U("NORMAL"))).motivoVisivel(1));
    EXPECT_FALSE(validarStatusCTe(molde.arg(U("Normal"))).motivoVisivel(1));
}

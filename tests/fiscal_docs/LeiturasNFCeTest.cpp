// The receipt's readers and rules as tables: the consult line (fields, missing trailing
// delimiters, the situation words and the reason's overrides), the CDATA wrapper, the status
// reply, the server's mode, the print requests by form and type, "ignorarmodo", the writers by
// situation and a send's outcome.
#include "fiscal_docs/receipts/LeiturasNFCe.h"

#include "fiscal_docs/console/RegrasConsole.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs::receipts;
using tulva::fiscal_docs::console::TTipoEnvioNFCe;

namespace {
// A 44-digit access key whose positions matter to the tests. Its last digit, 4, is what the
// consult test expects as the check digit, and its 35th digit is the 9 that IgnorarModo looks at.
// A change to either digit breaks those expectations.
const QString kChave = QStringLiteral("35240112345678000199650010000001239000001234");
}

// Reading goes by position, not by content: twelve delimited fields, then a remainder. The two
// empty fields after the e-mail address still take their places as the cancellation and
// authorisation dates, so everything behind them stays aligned.
TEST(LeiturasNFCe, ConsultLineFieldsInOrder)
{
    // The 77 is passed in by the caller and comes back as id_documento; the line itself carries no
    // id.
    const TRetornoManager r = InterpretarConsultaManager(
        QStringLiteral("135000000001|%1|100|Autorizado o uso|AUTORIZADA|Sim|a@b.c|||19/12/2026 10:00:00|123|1|PC9|<nfeProc/>")
            .arg(kChave),
        QStringLiteral("|"), 77);
    EXPECT_EQ(r.id_documento, 77);
    EXPECT_EQ(r.protocolo, "135000000001");
    EXPECT_EQ(r.chaveAcesso, kChave);
    // Taken from the end of the key, since the line has no field of its own for it.
    EXPECT_EQ(r.digitoChaveAcesso, "4");
    EXPECT_EQ(r.codigoRetorno, "100");
    EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso");
    // The fifth field's word AUTORIZADA is already reduced to its letter here, through the same
    // kind of mapping that SituationWordsAndReasonOverrides tables.
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.eMailEnviado, "Sim");
    EXPECT_EQ(r.destinatariosEmail, "a@b.c");
    EXPECT_EQ(r.dataCancelamento, "");
    EXPECT_EQ(r.dataAutorizacao, "");
    // The tenth field lands here whatever it looks like. The date-like text shows that the reader
    // doesn't check a field's format or move a value to a better fitting member.
    EXPECT_EQ(r.numero_documento, "19/12/2026 10:00:00");
    EXPECT_EQ(r.serie_documento, "123");
    EXPECT_EQ(r.protocoloCancelamento, "1");
    EXPECT_EQ(r.xmlDestinatario, "PC9|<nfeProc/>"); // whatever follows, delimiters and all
}

// A short line must not lose its last value. With no delimiter behind PC, the cancellation
// protocol runs to the end of the line and the XML stays empty; when the line already ends in the
// series, "1 resto" is kept whole and both later members stay empty.
TEST(LeiturasNFCe, ConsultLineMissingTheLastDelimitersTakesTheRest)
{
    struct Caso {
        const char* linha;
        const char* serie;
        const char* protocoloCanc;
        const char* xml;
    };
    const Caso casos[] = {
        {"p;k;100;ok;AUTORIZADA;;;;;12;1;PC;<x/>", "1", "PC", "<x/>"},
        {"p;k;100;ok;AUTORIZADA;;;;;12;1;PC", "1", "PC", ""},
        {"p;k;100;ok;AUTORIZADA;;;;;12;1 resto", "1 resto", "", ""}, // no serie delimiter: the rest
        {"p;k;100;ok;AUTORIZADA;;;;;12;1;PC;   ", "1", "PC", ""},    // a blank XML is none
    };
    for (const Caso& c : casos) {
        const TRetornoManager r = InterpretarConsultaManager(QString::fromLatin1(c.linha), QStringLiteral(";"), 1);
        EXPECT_EQ(r.serie_documento, QString::fromLatin1(c.serie)) << c.linha;
        EXPECT_EQ(r.protocoloCancelamento, QString::fromLatin1(c.protocoloCanc)) << c.linha;
        EXPECT_EQ(r.xmlDestinatario, QString::fromLatin1(c.xml)) << c.linha;
        // Repeated for each row so that a cut tail can't disturb the fields before it.
        EXPECT_EQ(r.situacao, "A") << c.linha;
    }
}

// Two steps decide the letter. The word gives a first answer (A, C, G, or D for both rejected and
// voided; unknown words unchanged), then the reason may replace it with P. So AUTORIZADA with a
// duplicity reason ends as P, although the word alone gives A. A reason holding "null" is weaker:
// it turns REJEITADA or an empty word into P but leaves A, C and G standing.
TEST(LeiturasNFCe, SituationWordsAndReasonOverrides)
{
    struct Caso {
        const char* situacao;
        const char* motivo;
        const char* letra;
    };
    const Caso casos[] = {
        {"AUTORIZADA", "Autorizado o uso", "A"},
        {"autorizada", "", "A"},
        {"CANCELADA", "", "C"},
        {"DENEGADA", "", "G"},
        {"REJEITADA", "Rejeicao: CNPJ invalido", "D"},
        {"INUTILIZADA", "", "D"},
        {"REGISTRADA", "", "REGISTRADA"},                // other words as they came
        {"", "", ""},
        {"REJEITADA", "Rejeicao: DUPLICIDADE de NF-e", "P"},
        {"AUTORIZADA", "rejeição: duplicidade de nf-e", "P"}, // any case, over any word
        {"REJEITADA", "Duplicidade", "P"},
        {"REJEITADA", "Lote em processamento", "P"},
        {"REJEITADA", "invalidContentType", "P"},
        {"", "Operation timed out", "P"},
        {"REJEITADA", "NFC-e não consta na base de dados da SEFAZ", "P"},
        {"REJEITADA", "NFC-e nao consta na base de dados da SEFAZ", "P"},
        {"REJEITADA", "Uso indevido", "P"},
        {"REJEITADA", "Existe NFe ja autorizado com esta numeracao", "P"},
        {"R", "Enviada", "P"},
        {"REJEITADA", "valor null", "P"},                // NULL: P unless A, C or G
        {"", "NULL", "P"},
        {"AUTORIZADA", "null", "A"},
        {"CANCELADA", "NULL", "C"},
        {"DENEGADA", "NULL", "G"},
    };
    // UTF-8 decoding matters here, because the reasons are matched with accents as well as
    // without: "não consta" and "nao consta" are separate rows and both must give P.
    for (const Caso& c : casos)
        EXPECT_EQ(SituacaoNFCe(QString::fromUtf8(c.situacao), QString::fromUtf8(c.motivo)), QString::fromUtf8(c.letra))
            << c.situacao << " / " << c.motivo;
}

// The description is rewritten in place. The 100 may arrive in the code or, with an empty code, in
// the description. Only teNFCE gets the late-authorisation wording for 150; the other types get
// the plain NFe text for both codes. A code such as 204 leaves the description untouched.
TEST(LeiturasNFCe, AuthorisedTextsOf100And150)
{
    struct Caso {
        const char* codigo;
        const char* descricao;
        TTipoEnvioNFCe tipo;
        const char* texto;
    };
    const Caso casos[] = {
        {"100", "Autorizado", TTipoEnvioNFCe::teNFCE, "Autorizado o uso da NFCe"},
        {"", "100", TTipoEnvioNFCe::teNFCE, "Autorizado o uso da NFCe"},
        {"150", "x", TTipoEnvioNFCe::teNFCE, "Autorizado o uso da NFCe, Autorização Fora Do Prazo"},
        {"150", "x", TTipoEnvioNFCe::TeNFE, "Autorizado o uso da NFe"},
        {"100", "x", TTipoEnvioNFCe::TeCFE, "Autorizado o uso da NFe"},
        {"204", "Duplicidade", TTipoEnvioNFCe::teNFCE, "Duplicidade"},
    };
    for (const Caso& c : casos) {
        TRetornoManager r;
        r.codigoRetorno = QString::fromLatin1(c.codigo);
        r.descricaoRetorno = QString::fromLatin1(c.descricao);
        AplicaTextoAutorizado(r, c.tipo);
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.texto)) << c.codigo;
    }
}

// The opening marker is matched in any case, and text without a wrapper passes unchanged. In the
// first row the C++ escapes stand for two backslashes before "linedelimiter", and that whole
// suffix goes together with the closing marker.
TEST(LeiturasNFCe, LimparCDATA)
{
    struct Caso {
        const char* entrada;
        const char* saida;
    };
    const Caso casos[] = {
        {"<![CDATA[<nfeProc/>\\\\linedelimiter]]>", "<nfeProc/>"},
        {"<![cdata[<nfeProc/>]]>", "<nfeProc/>"},
        {"<nfeProc/>", "<nfeProc/>"},
        {"<![CDATA[<a/>]]>]]>", "<a/>]]>"}, // only the first closing
        {"", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(LimparCDATA(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.saida)) << c.entrada;
}

TEST(LeiturasNFCe, StatusReply)
{
    // Builds a sectioned reply in which only the mode varies. NORMAL= appears twice: empty under
    // [Status] and filled under [SCAN]. The filled one must win, and "Sit=" and the trailing ";"
    // or "|" must not reach the result.
    const auto resposta = [](const char* modo) {
        return QStringLiteral("[Status]\r\nAMBIENTE=Homologação;\r\nMODOATUAL=%1;\r\nNORMAL=\r\n[SCAN]\r\nSCAN=Sit=Fora do ar;\r\n"
                              "NORMAL=Sit=Em operação|\r\n[Estatística]\r\nx=1")
            .arg(QString::fromLatin1(modo));
    };
    const TStatusNFCe s = ValidarStatusNFCe(resposta("Normal"));
    EXPECT_EQ(s.Ambiente, QStringLiteral("Homologação"));
    EXPECT_EQ(s.SitScan, "Fora do ar");
    EXPECT_EQ(s.SitSefaz, QStringLiteral("Em operação"));
    // FSDA and FS share 1, and a mode without its own number, such as EPEC, falls back to 0, the
    // same as Normal.
    const std::pair<const char*, int> modos[] = {{"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2}, {"SCAN", 3}, {"EPEC", 0}};
    for (const auto& [m, n] : modos) EXPECT_EQ(ValidarStatusNFCe(resposta(m)).Modo, n) << m;
    // The server's own layout: SCAN= right after the mode.
    const TStatusNFCe servidor = ValidarStatusNFCe(QStringLiteral(
        "[Status]\r\nAMBIENTE=2 - Homologação\r\nMODOATUAL=FSDA\r\nSCAN=0 - Inativo\r\nNORMAL=1 - 107 - Serviço em Operação\r\n"
        "[Estatística]\r\nDocumentosPendentes=0"));
    EXPECT_EQ(servidor.Modo, 1);
    EXPECT_EQ(servidor.Ambiente, QStringLiteral("2 - Homologação"));
    // Only the first "n - " prefix is cut from the two situations: "0 - Inativo" becomes
    // "Inativo", while "1 - 107 - Serviço em Operação" keeps its 107. Ambiente keeps its prefix
    // whole.
    EXPECT_EQ(servidor.SitScan, "Inativo");
    EXPECT_EQ(servidor.SitSefaz, QStringLiteral("107 - Serviço em Operação"));
}

// An emission type without a mode, 4 or empty here, gives an empty string instead of a default.
// Type 9 maps to "10", so the type can't simply be passed on as the mode.
TEST(LeiturasNFCe, ServerModeOfEmissionType)
{
    const std::pair<const char*, const char*> casos[] = {{"1", "1"}, {"5", "FSDA"}, {"9", "10"}, {"4", ""}, {"", ""}};
    for (const auto& [tipo, modo] : casos) EXPECT_EQ(ModoServidorNFCe(QString::fromLatin1(tipo)), QString::fromLatin1(modo)) << tipo;
}

// Form, type and document type together choose both the action and the path. For teNFCE, type R
// adds the SEGUNDA VIA text under forms E and L, and form P acts only on R, with a path that
// carries no key. Pairs outside the table's rules must give Nenhuma and an empty path, even when a
// printer is named.
TEST(LeiturasNFCe, PrintTableByFormAndType)
{
    using A = AcaoImpressao;
    struct Caso {
        TTipoEnvioNFCe envio;
        const char* forma;
        const char* tipo;
        const char* impressora;
        A acao;
        const char* caminho;
    };
    const QString k = kChave;
    const Caso casos[] = {
        {TTipoEnvioNFCe::TeNFE, "E", "I", "", A::AbrirPdf, "/ManagerAPIWeb/nfe/imprime?chavenota=K&url=1&ModoImpressao=PDF"},
        {TTipoEnvioNFCe::teNFCE, "E", "R", "Caixa 1",  A::ImpressoraServidor,
         "/ManagerAPIWeb/nfce/imprime?ChaveNota=K&Url=0&ModoImpressao=impressora&Impressora=Caixa%201&quantidade=1&TextoLivre=SEGUNDA%20VIA"},
        {TTipoEnvioNFCe::teNFCE, "E", "R", "", A::ImpressoraServidor,
         "/ManagerAPIWeb/nfce/imprime?ChaveNota=K&Url=0&ModoImpressao=impressora&quantidade=1&TextoLivre=SEGUNDA%20VIA"},
        {TTipoEnvioNFCe::teNFCE, "E", "I", "Caixa 1", A::Nenhuma, ""},
        {TTipoEnvioNFCe::teNFCE, "L", "I", "", A::ImprimirPdf, "/ManagerAPIWeb/nfce/imprime?chavenota=K&url=1"},
        {TTipoEnvioNFCe::teNFCE, "L", "R", "", A::ImprimirPdf, "/ManagerAPIWeb/nfce/imprime?chavenota=K&url=1&TextoLivre=SEGUNDA%20VIA"},
        {TTipoEnvioNFCe::teNFCE, "P", "R", "", A::GerenciadorImpressao, "/ManagerAPIWeb/printmanager"},
        {TTipoEnvioNFCe::teNFCE, "P", "I", "", A::Nenhuma, ""},
        {TTipoEnvioNFCe::teNFCE, "", "R", "", A::Nenhuma, ""},
    };
    for (const Caso& c : casos) {
        const PedidoImpressao p = PedidoImpressaoNFCe(k, c.envio, QString::fromLatin1(c.forma), QString::fromLatin1(c.tipo),
                                                      QString::fromLatin1(c.impressora));
        EXPECT_EQ(p.acao, c.acao) << c.forma << c.tipo;
        // K in the expected paths stands for the access key. The replacement touches every capital
        // K, so a new row must not hold another one, for instance in a printer name.
        EXPECT_EQ(p.caminho, QString::fromLatin1(c.caminho).replace(QStringLiteral("K"), k)) << c.forma << c.tipo;
    }
    // The same form and type print a PDF when the key is filled; a key of blanks alone stops the
    // request.
    EXPECT_EQ(PedidoImpressaoNFCe(QStringLiteral("  "), TTipoEnvioNFCe::teNFCE, QStringLiteral("L"), QStringLiteral("R"), {}).acao,
              A::Nenhuma);
}

// True needs both halves: a 9 at the key's 35th digit and a code other than 9. The four
// combinations are checked, then a key too short to have that digit.
TEST(LeiturasNFCe, IgnorarModoByKeyDigitAndCode)
{
    QString chave9 = kChave;  // digit 35 is 9
    QString chave1 = kChave;
    // Index 34 counts from zero, so this is the 35th digit. The write detaches the copy and leaves
    // kChave as it was.
    chave1[34] = u'1';
    EXPECT_TRUE(IgnorarModo(chave9, 1));
    EXPECT_FALSE(IgnorarModo(chave9, 9));
    EXPECT_FALSE(IgnorarModo(chave1, 1));
    EXPECT_FALSE(IgnorarModo(chave1, 9));
    EXPECT_FALSE(IgnorarModo(QStringLiteral("123"), 1)); // unreadable key counts as 0
}

TEST(LeiturasNFCe, WriterBySituationAndSendOutcome)
{
    using E = EscritorSituacao;
    // R, the empty situation and the words that came through unmapped share the Digitacao writer.
    // C and unknown letters get no writer at all.
    const std::pair<const char*, E> escritores[] = {
        {"A", E::Autorizada}, {"G", E::Denegada}, {"P", E::Processamento}, {"D", E::DescartaDigitacao},
        {"R", E::Digitacao}, {"ENVIADA", E::Digitacao}, {"RECEBIDA", E::Digitacao}, {"REGISTRADA", E::Digitacao},
        {"", E::Digitacao}, {"C", E::Nenhum}, {"X", E::Nenhum}};
    for (const auto& [s, e] : escritores) EXPECT_EQ(EscritorDaSituacaoNFCe(QString::fromLatin1(s)), e) << s;

    // The third argument is the emission type. A and G count as a finished send, D only with 9; a
    // stand-by exception in the message overrules both, so even A with 9 fails.
    EXPECT_TRUE(ResultadoEnvioNFCe(QStringLiteral("Autorizado"), QStringLiteral("A"), 1));
    EXPECT_TRUE(ResultadoEnvioNFCe(QStringLiteral("Denegado"), QStringLiteral("G"), 1));
    EXPECT_FALSE(ResultadoEnvioNFCe(QStringLiteral("Rejeicao"), QStringLiteral("D"), 1));
    EXPECT_TRUE(ResultadoEnvioNFCe(QStringLiteral("Rejeicao"), QStringLiteral("D"), 9)); // contingency
    EXPECT_FALSE(ResultadoEnvioNFCe(QStringLiteral("EspdManNFCeStandByException: x"), QStringLiteral("A"), 9));

    // The exception name is matched in any case but in full: the shorter EspdManNFCeException is a
    // different failure.
    EXPECT_TRUE(FalhaStandBy(QStringLiteral("ESPDMANNFCESTANDBYEXCEPTION: em espera")));
    EXPECT_FALSE(FalhaStandBy(QStringLiteral("EspdManNFCeException")));
}

TEST(LeiturasNFCe, ContingencyReasonsAndLogReason)
{
    // The list is split at ";", each piece trimmed and blank ones dropped: six pieces of input
    // leave two reasons.
    EXPECT_EQ(tulva::fiscal_docs::console::MotivosContingencia(QStringLiteral(" Sem rede ;;Sefaz fora; ;")),
              (QStringList{QStringLiteral("Sem rede"), QStringLiteral("Sefaz fora")}));
    EXPECT_EQ(MotivoLogOutrosPDVs(2, QStringLiteral("Queda")), QStringLiteral("Tipo Emissão Alterado pelo PDV:  2 Motivo: Queda"));
    // The cap of 256 applies to the finished text, prefix included, so a long reason loses its end
    // and not the PDV number in front.
    EXPECT_EQ(MotivoLogOutrosPDVs(2, QString(300, u'x')).size(), 256);
}

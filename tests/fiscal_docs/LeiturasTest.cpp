// The readers of the emission server's replies, case by case, without a server or a database.
#include "fiscal_docs/console/LeiturasEdoc.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::console;

namespace {

// An access key: state 50, March 2026, the company's CNPJ, the model, series 1, number 501, the
// emission form, its code and check digit 7.
QString Chave(const char* modelo, char forma)
{
    const QString chave = QStringLiteral("50260312345678000190") + QLatin1String(modelo) + QStringLiteral("001000000501") + QChar(forma)
                          + QStringLiteral("000005017");
    EXPECT_EQ(chave.size(), 44);
    return chave;
}

QString MensagemDe(const QString& resposta, const QString& delimitador)
{
    try {
        validaException(resposta, delimitador);
    } catch (const platform::Error& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(no error)");
}

TEST(LeiturasEdoc, ErrorRepliesGiveTheServersMessage)
{
    const struct {
        const char* resposta;
        const char* delimitador;
        const char* mensagem; // "(no error)": not an error reply
    } casos[] = {
        {"EXCEPTION|EManagerAPI|Lote não encontrado", "|", "EManagerAPI Lote não encontrado"},
        {"exception;EErro;texto; com o delimitador", ";", "EErro texto; com o delimitador"},
        {"Ocorreu uma Exception|EFalha|x", "|", "EFalha x"},
        {"EXCEPTION|EFalha", "|", "EFalha"},
        {"EXCEPTION sem delimitador", "|", "EXCEPTION sem delimitador"},
        {"OK|Lote 12 recebido", "|", "(no error)"},
        {"", "|", "(no error)"},
    };
    for (const auto& c : casos) {
        const QString resposta = QString::fromUtf8(c.resposta);
        EXPECT_EQ(validaExceptionSemRetornarExcecao(resposta), QByteArray(c.mensagem) != "(no error)") << c.resposta;
        EXPECT_EQ(MensagemDe(resposta, QString::fromUtf8(c.delimitador)), QString::fromUtf8(c.mensagem)) << c.resposta;
    }
}

TEST(LeiturasEdoc, ConsultLineFieldsInTheirOrder)
{
    const QString chave = Chave("55", '1');
    const QString linha = QStringLiteral("135260000000001|") + chave
                          + QStringLiteral("|100|Autorizado o uso da NF-e|AUTORIZADA|Sim|a@b.test;c@d.test||05/03/2026 10:11:12|501|1||")
                          + QStringLiteral("123456789<nfeProc versao=\"4.00\"><NFe/></nfeProc>\r\nresto");
    const TRetornoManager r = LeCamposConsulta(linha, QStringLiteral("|"), AbaEdoc::NFe);
    EXPECT_EQ(r.protocolo, "135260000000001");
    EXPECT_EQ(r.chaveAcesso, chave);
    EXPECT_EQ(r.digitoChaveAcesso, "7");
    EXPECT_EQ(r.formaEmissao, "1");
    EXPECT_EQ(r.modeloDocumento, "55");
    EXPECT_FALSE(r.EPEC);
    EXPECT_EQ(r.codigoRetorno, "100");
    EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da NF-e");
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.eMailEnviado, "Sim");
    EXPECT_EQ(r.destinatariosEmail, "a@b.test;c@d.test");
    EXPECT_EQ(r.dataCancelamento, "");
    EXPECT_EQ(r.dataAutorizacao, "05/03/2026 10:11:12");
    EXPECT_EQ(r.numero_documento, "501");
    EXPECT_EQ(r.serie_documento, "1");
    EXPECT_EQ(r.protocoloCancelamento, "");
    EXPECT_EQ(r.xmlDestinatario, "<nfeProc versao=\"4.00\"><NFe/></nfeProc>");

    // The CT-e tab cuts at its own closing tag; a rest without the tag is no whole document.
    const QString cte = QStringLiteral("p|") + Chave("57", '1') + QStringLiteral("|100|ok|AUTORIZADA|||||9|1||123456789<cteProc></cteProc>x");
    EXPECT_EQ(LeCamposConsulta(cte, QStringLiteral("|"), AbaEdoc::CTe).xmlDestinatario, "<cteProc></cteProc>");
    EXPECT_EQ(LeCamposConsulta(cte, QStringLiteral("|"), AbaEdoc::NFe).xmlDestinatario, "");
    EXPECT_EQ(LeCamposConsulta(linha + QStringLiteral("   "), QStringLiteral("|"), AbaEdoc::NFe).xmlDestinatario.size(),
              r.xmlDestinatario.size());

    // The MDF-e tab reads the closing date and protocol in place of the XML.
    const QString mdfe = QStringLiteral("p|") + Chave("58", '1') + QStringLiteral("|132|Encerrado|ENCERRADA|||||7|1||10/03/2026 08:00:00|958260000000009");
    const TRetornoManager m = LeCamposConsulta(mdfe, QStringLiteral("|"), AbaEdoc::MDFe);
    EXPECT_EQ(m.situacao, "E");
    EXPECT_EQ(m.dataEncerramento, "10/03/2026 08:00:00");
    EXPECT_EQ(m.protocoloEncerramento, "958260000000009");
    EXPECT_EQ(m.xmlDestinatario, "");

    // A short line: the last field takes the rest, those after it stay empty; another delimiter
    // reads the same.
    const TRetornoManager curta = LeCamposConsulta(QStringLiteral("p;") + chave + QStringLiteral(";539;Rejeicao: Duplicidade de NF-e"),
                                                   QStringLiteral(";"), AbaEdoc::NFe);
    EXPECT_EQ(curta.chaveAcesso, chave);
    EXPECT_EQ(curta.codigoRetorno, "539");
    EXPECT_EQ(curta.descricaoRetorno, "Rejeicao: Duplicidade de NF-e");
    EXPECT_EQ(curta.situacao, "P") << "the reason's override applies even without a situation";
    EXPECT_EQ(curta.numero_documento, "");
}

TEST(LeiturasEdoc, SituationWordsAndReasonOverrides)
{
    const QString normal55 = Chave("55", '1');
    const QString epec55 = Chave("55", '4');
    const QString epec57 = Chave("57", '4');
    const struct {
        QString chave;
        const char* situacao;
        const char* motivo;
        AbaEdoc aba;
        const char* letra;
        bool epec;
        const char* extra; // text after the line's fields
    } casos[] = {
        {normal55, "AUTORIZADA", "Autorizado o uso da NF-e", AbaEdoc::NFe, "A", false, ""},
        {normal55, "autorizada", "Autorizado o uso da NF-e", AbaEdoc::NFe, "A", false, ""},
        {normal55, "CANCELADA", "Cancelamento homologado", AbaEdoc::NFe, "C", false, ""},
        {normal55, "DENEGADA", "Uso Denegado", AbaEdoc::NFe, "G", false, ""},
        {normal55, "ENCERRADA", "Encerramento homologado", AbaEdoc::MDFe, "E", false, ""},
        {normal55, "REJEITADA", "Rejeicao: CNPJ invalido", AbaEdoc::NFe, "D", false, ""},
        {normal55, "INUTILIZADA", "Inutilizacao homologada", AbaEdoc::NFe, "D", false, ""},
        {normal55, "REJEITADA", "Rejeicao: Duplicidade de NF-e", AbaEdoc::NFe, "P", false, ""},
        {normal55, "REJEITADA", "Rejeicao: NF-e ja AUTORIZADO", AbaEdoc::NFe, "P", false, ""},
        {normal55, "RECEBIDA", "Lote recebido", AbaEdoc::NFe, "RECEBIDA", false, ""},
        {normal55, "EmProcessamento", "Aguardando", AbaEdoc::NFe, "EmProcessamento", false, ""},
        {normal55, "AUTORIZADA", "Lote em processamento", AbaEdoc::NFe, "P", false, ""},
        {normal55, "CANCELADA", "Cancelamento indevido", AbaEdoc::NFe, "P", false, ""},
        {normal55, "REJEITADA", "Rejeicao: Existe CT-e ja autorizado", AbaEdoc::CTe, "P", false, ""},
        {normal55, "REJEITADA", "Rejeicao: Data de emissao posterior a data/hora de recebimento", AbaEdoc::MDFe, "P", false, ""},
        {normal55, "REJEITADA", "Rejeicao: Data de emissao posterior a data/hora de recebimento", AbaEdoc::NFe, "D", false, ""},
        // EPEC: model 55 with form 4 in the key, or " EPEC " in the line; never another model.
        {epec55, "REJEITADA", "Rejeicao: Aguardando", AbaEdoc::NFe, "P", true, ""},
        {epec55, "RECEBIDA", "Evento recebido", AbaEdoc::NFe, "P", true, ""},
        {epec57, "REJEITADA", "Rejeicao: Aguardando", AbaEdoc::CTe, "D", false, ""},
        {normal55, "REJEITADA", "Rejeicao", AbaEdoc::NFe, "P", true, "| EPEC |"},
        {Chave("57", '1'), "REJEITADA", "Rejeicao", AbaEdoc::CTe, "D", false, "| EPEC |"},
    };
    for (const auto& c : casos) {
        const QString linha = QStringLiteral("p|%1|999|%2|%3|||||1|1|").arg(c.chave, QString::fromUtf8(c.motivo), QString::fromUtf8(c.situacao))
                              + QString::fromUtf8(c.extra);
        const TRetornoManager r = LeCamposConsulta(linha, QStringLiteral("|"), c.aba);
        EXPECT_EQ(r.situacao, QString::fromUtf8(c.letra)) << c.situacao << " / " << c.motivo;
        EXPECT_EQ(r.EPEC, c.epec) << c.situacao << " / " << c.motivo << c.extra;
    }
}

TEST(LeiturasEdoc, ContingencyAcceptancePerMode)
{
    const struct {
        const char* modo;
        const char* linha;
        bool aceita;
        const char* codigo, *descricao;
    } casos[] = {
        {"FS-DA", "p|k|999|Registrada em contingencia|REGISTRADA", true, "999", "NFe emitida em Contingência FS-DA"},
        {"FS-DA", "p|k|100|ok|REGISTRADA", false, "", ""},
        {"fs-da", "p|k|999|registrada", true, "999", "NFe emitida em Contingência fs-da"},
        {"CONTINGENCIA", "p|k|100|ok|REGISTRADA", true, "999", "MDFe emitido em Contingência"},
        {"DPEC", "p|k|124|DPEC recebido|x", true, "124", "NFe emitida em Contingência DPEC"},
        {"DPEC", "p|k|124|DPEC enviado|x", false, "", ""},
        {"EPEC", "p|k|124|EPEC recebido pelo sistema|x", true, "124", "NFe emitida em Contingência EPEC"},
        {"EPEC", "p|k|124|EPEC enviado ao ambiente nacional|x", true, "124", "NFe emitida em Contingência EPEC"},
        {"EPEC", "p|k|136|EPEC recebido|x", false, "", ""},
        {"Normal", "p|k|999|REGISTRADA 124 EPEC RECEBIDO DPEC", false, "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(AceitaContingencia(QString::fromUtf8(c.modo), QString::fromUtf8(c.linha)), c.aceita) << c.modo << " " << c.linha;
        TRetornoManager r;
        r.codigoRetorno = QStringLiteral("204");
        r.situacao = QStringLiteral("D");
        r.descricaoRetorno = QStringLiteral("Rejeicao");
        AplicaContingencia(r, QString::fromUtf8(c.modo), QString::fromUtf8(c.linha));
        if (!c.aceita) {
            EXPECT_EQ(r.situacao, "D") << c.modo;
            EXPECT_EQ(r.codigoRetorno, "204") << c.modo;
            continue;
        }
        EXPECT_EQ(r.codigoRetorno, QString::fromUtf8(c.codigo)) << c.modo;
        EXPECT_EQ(r.situacao, "P");
        EXPECT_EQ(r.descricaoSituacao, "Processamento");
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.descricao)) << c.modo;
        EXPECT_EQ(r.descricaoFormaEmissao, QString::fromUtf8(c.modo));
    }

    // An EPEC document refused with 468 is told to wait for the national sharing of its event.
    TRetornoManager epec;
    epec.EPEC = true;
    epec.codigoRetorno = QStringLiteral("468");
    epec.descricaoRetorno = QStringLiteral("Rejeicao: NF-e com Tipo Emissao = 4, sem EPEC");
    AplicaContingencia(epec, QStringLiteral("Normal"), QStringLiteral("x"));
    EXPECT_EQ(epec.descricaoRetorno, QStringLiteral("Rejeicao: NF-e com Tipo Emissao = 4, sem EPEC\rPor Favor Aguarde o Compartilhamento do "
                                                    "Evento EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe Novamente."));
    TRetornoManager semEpec = epec;
    semEpec.EPEC = false;
    semEpec.descricaoRetorno = QStringLiteral("x");
    AplicaContingencia(semEpec, QStringLiteral("Normal"), QStringLiteral("x"));
    EXPECT_EQ(semEpec.descricaoRetorno, "x");
}

TEST(LeiturasEdoc, ResultLinesAndTheirColours)
{
    const struct {
        const char* situacao;
        const char* modo;
        const char* texto;
        QColor cor;
    } casos[] = {
        {"A", "Normal", "NFe: 501 : Autorizado", kVerde},
        {"C", "Normal", "NFe: 501 : Autorizado", kVerde},
        {"P", "FS-DA", "NFe: 501 : Autorizado", kVerde},
        {"P", "EPEC", "NFe: 501 : Autorizado", kVerde},
        {"P", "DPEC", "NFe: 501 : Autorizado", kVerde},
        {"P", "SCAN", "NFe: 501 : Autorizado", kVerde},
        {"P", "Normal", "NFe: 501 : Código 100  Autorizado", kVermelho},
        {"P", "SVC-AN", "NFe: 501 : Código 100  Autorizado", kVermelho},
        {"D", "FS-DA", "NFe: 501 : Código 100  Autorizado", kVermelho},
        {"G", "Normal", "NFe: 501 : Código 100  Autorizado", kVermelho},
        {"RECEBIDA", "Normal", "NFe: 501 : Código 100  Autorizado", kPreto},
        {"", "Normal", "NFe: 501 : Código 100  Autorizado", kPreto},
    };
    for (const auto& c : casos) {
        TRetornoManager r;
        r.situacao = QString::fromUtf8(c.situacao);
        r.numero_documento = QStringLiteral("501");
        r.codigoRetorno = QStringLiteral(" 100 ");
        r.descricaoRetorno = QStringLiteral("Autorizado");
        const LinhaLog linha = LinhaRetornoDocumento(r, QStringLiteral("NFe"), QString::fromUtf8(c.modo));
        EXPECT_EQ(linha.texto, QString::fromUtf8(c.texto)) << c.situacao << " " << c.modo;
        EXPECT_EQ(linha.cor, c.cor) << c.situacao << " " << c.modo;
    }
}

QString Status(const char* modo)
{
    return host::ServicoEmissaoLocal::Fixture(QStringLiteral("status.txt")).replace(QStringLiteral("{modo}"), QLatin1String(modo));
}

TEST(LeiturasEdoc, StatusReplyOfTheStatusQuery)
{
    const struct {
        const char* modo;
        std::optional<int> item;
    } casos[] = {
        {"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"SVCAN", 2}, {"SVCRS", 2}, {"EPEC", 3}, {"DPEC", std::nullopt}, {"NORMAL", std::nullopt},
    };
    for (const auto& c : casos) {
        const LeituraStatus l = validarStatus(Status(c.modo));
        EXPECT_EQ(l.modo, QLatin1String(c.modo));
        EXPECT_EQ(l.itemModo, c.item) << c.modo;
        EXPECT_EQ(l.ambiente, "2 - Homologação");
        EXPECT_EQ(l.scan, "Inativo") << "four characters skipped after SCAN=";
        EXPECT_EQ(l.sefaz, "107 - Serviço em Operação") << "four characters skipped after NORMAL=";
    }
    // Without "AMBIENTE=" the reading still runs: the label holds what lies before the marker.
    const LeituraStatus sem = validarStatus(QStringLiteral("Servidor local; MODOATUAL=Normal|SCAN=0 - Inativo|NORMAL=1 - Em operação|[Estatística]"));
    EXPECT_EQ(sem.ambiente, "Servidor local");
    EXPECT_EQ(sem.modo, "Normal");
    EXPECT_EQ(sem.scan, "Inativo");
    EXPECT_EQ(sem.sefaz, "Em operação");
    // A reply without the markers leaves the labels empty and the combo as it was.
    const LeituraStatus nada = validarStatus(QStringLiteral("OK"));
    EXPECT_EQ(nada.ambiente, "");
    EXPECT_FALSE(nada.itemModo.has_value());
}

TEST(LeiturasEdoc, StatusDisplayOfTheConsole)
{
    const struct {
        const char* modo;
        int item;
    } casos[] = {{"Normal", 0}, {"EPEC", 1}, {"FSDA", 1}, {"SVCAN", 1}, {"NORMAL", 1}};
    for (const auto& c : casos) {
        const StatusManager s = ExibirStatusManager(Status(c.modo));
        EXPECT_EQ(s.itemModo, c.item) << c.modo;
        EXPECT_EQ(s.motivoVisivel, c.item == 1) << c.modo;
        EXPECT_EQ(s.ambiente, "2 - Homologação");
        EXPECT_EQ(s.sefaz, "107 - Serviço em Operação");
    }
    EXPECT_EQ(ExibirStatusManager(QStringLiteral("AMBIENTE=1|MODOATUAL=Normal|NORMAL=1 - ok|[Estatística]")).modo, "Normal");
    EXPECT_EQ(ExibirStatusManager(QStringLiteral("AMBIENTE=1|MODOATUAL=Contingência SVC|NORMAL=1 - ok")).modo, "Contingência");
}

TEST(LeiturasEdoc, FailureTextStyleAt99And100Characters)
{
    const QString cem(100, u'x');
    const EstiloFalha longa = exibirFalhaComunicacao(cem);
    EXPECT_EQ(longa.texto, cem);
    EXPECT_EQ(longa.tamanhoFonte, 8);
    EXPECT_FALSE(longa.negrito);
    EXPECT_EQ(longa.alinhamento, Qt::AlignLeft);

    const QString noventaENove(99, u'y');
    const EstiloFalha curta = exibirFalhaComunicacao(noventaENove);
    EXPECT_EQ(curta.texto, QStringLiteral("\n\n") + noventaENove);
    EXPECT_EQ(curta.tamanhoFonte, 12);
    EXPECT_TRUE(curta.negrito);
    EXPECT_EQ(curta.alinhamento, Qt::AlignHCenter);
}

TEST(LeiturasEdoc, ExpiredCertificateInAStatusReply)
{
    const struct {
        const char* caso;
        const char* resposta;
    } casos[] = {
        {"as the server writes it", "EXCEPTION|ECert|Certificado vencido em 01/02/2026 10:00:00 para o CNPJ 12345678000190"},
        // Letters that grow in upper case ("ß" is "SS") before the marker do not shift it.
        {"after a name with ß", "EXCEPTION|Großhandel Weiß ß|Certificado vencido em 01/02/2026 10:00:00 para o CNPJ 1"},
        {"the marker in upper case", "EXCEPTION|ECert|CERTIFICADO VENCIDO EM 01/02/2026 10:00:00 para o CNPJ 1"},
    };
    for (const auto& c : casos) {
        const auto vencido = certificadoVencido(QString::fromUtf8(c.resposta));
        ASSERT_TRUE(vencido.has_value()) << c.caso;
        // 43 characters from the marker
        EXPECT_EQ(vencido->toUpper(), QStringLiteral("ATENÇÃO! CERTIFICADO VENCIDO EM 01/02/2026 10:00:00 ")) << c.caso;
        EXPECT_TRUE(vencido->startsWith(QStringLiteral("Atenção! "))) << c.caso;
    }
    EXPECT_EQ(certificadoVencido(QStringLiteral("EXCEPTION|ECert|Certificado vencido em 01/02/2026 10:00:00 para o CNPJ 12345678000190")),
              QStringLiteral("Atenção! Certificado vencido em 01/02/2026 10:00:00 "));
    EXPECT_FALSE(certificadoVencido(Status("Normal")).has_value());
}

} // namespace

// The trip-monitoring sender against the SOAP stand-in on real PostgreSQL, seed "monitoramento":
// the settings that keep it from working, an accepted and a refused send with what they store,
// a cancellation accepted and refused, an identifier refused before any call, each way a call
// fails leaving the load as it was, the copies' form, the log line, and the same calls through
// the system's peers.
#include "integrations/IntegracoesSistema.h"
#include "integrations/trip_monitoring/Catalogo.h"
#include "integrations/trip_monitoring/Copia.h"
#include "integrations/trip_monitoring/IntegracaoMonitoramento.h"

#include "frame/FrameTestSupport.h"
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "soap/Reader.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/EsquemaSoap.h"
#include "support/FakeHttpServer.h"
#include "support/Seeds.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <httplib.h>
#include <libxml/parser.h>

using namespace tulva;
using namespace tulva::integrations::trip_monitoring;

namespace {

const QString kSenha = QStringLiteral("senha-monitor-77"); // the seed's, never to be seen in a copy or a text
const QString kFalha = QStringLiteral("Falha no envio do XML. Erro: ");

const test::EsquemasSoap& Esquemas()
{
    static const test::EsquemasSoap e(Catalogo(), QStringLiteral("SiviraFullWebServiceSoap"));
    return e;
}

// The monitoring columns of a load, as one line.
QString Estado(platform::Connection& banco, double romaneio = 7710)
{
    return banco
        .scalar(QStringLiteral(R"(
            SELECT concat_ws('|', coalesce(status_monitoramento, '(null)'), coalesce(protocolo_envio_moni, '(null)'),
                             coalesce(to_char(data_envio_monitoramento, 'YYYY-MM-DD HH24:MI:SS'), '(null)'),
                             coalesce(usuario_envio_monitoramento, '(null)'), coalesce(xml_envio_monitoramento, '(null)'),
                             coalesce(xml_retorno_monitoramento, '(null)'),
                             coalesce(to_char(data_cancelamento_moni, 'YYYY-MM-DD HH24:MI:SS'), '(null)'),
                             coalesce(usuario_cancelamento_moni, '(null)'))
              FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r)"),
                {{QStringLiteral("r"), romaneio}})
        .toString();
}

bool BemFormado(const QString& xml)
{
    const QByteArray t = xml.toUtf8();
    xmlDocPtr doc = xmlReadMemory(t.constData(), int(t.size()), "copia.xml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlFreeDoc(doc);
    return doc != nullptr;
}

class Monitoramento : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::SemeiaSeFaltar(banco(), "monitoramento", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 7710"));
        servico.defineLogin(QStringLiteral("monitor77"), kSenha);
        banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R', "
                                       "web_service_url = :url, web_service_usuario = 'monitor77', web_service_senha = :senha "
                                       "WHERE codigo_empresa = 77"),
                        {{QStringLiteral("url"), servico.urlMonitoramento()}, {QStringLiteral("senha"), kSenha}});
        // The load as an earlier refused send left it.
        banco().execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = 'P', protocolo_envio_moni = NULL, "
                                       "data_envio_monitoramento = NULL, usuario_envio_monitoramento = NULL, xml_envio_monitoramento = 'anterior', "
                                       "xml_retorno_monitoramento = NULL, data_cancelamento_moni = NULL, usuario_cancelamento_moni = NULL "
                                       "WHERE sequencial_romaneio = 7710"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QString usuario() { return banco().scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString(); }

    test::BibliotecaConectada biblioteca;
    host::ServicoSoapLocal servico;
};

} // namespace

// Nothing is sent while the company's settings keep the sender from working: monitoring off, a
// layout other than exactly "R" (a lower-case "r" too), or the address, login or password empty,
// each with its message; the load stays as it was.
TEST_F(Monitoramento, SettingsThatKeepTheSenderFromWorkingSendNothing)
{
    struct Caso {
        const char* ajuste;
        const char* texto;
    };
    const Caso casos[] = {
        {"utiliza_monitoramento_viagem = 0", ""},
        {"utiliza_monitoramento_viagem = NULL", ""},
        {"layout_integracao = 'r'", ""},
        {"layout_integracao = 'T'", ""},
        {"web_service_url = ''", "URL do webservice não está parametrizado!"},
        {"web_service_url = NULL, web_service_usuario = NULL", "URL do webservice não está parametrizado!"},
        {"web_service_usuario = ''", "O Usuário do webservice não está parametrizado!"},
        {"web_service_senha = ''", "A Senha do webservice não está parametrizado!"},
        {"web_service_senha = NULL", "A Senha do webservice não está parametrizado!"},
    };
    const QString antes = Estado(banco());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ajuste);
        platform::Transaction t(banco());
        banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET ") + QString::fromLatin1(c.ajuste) + QStringLiteral(" WHERE codigo_empresa = 77"));
        const RespostaViagem envio = EnviaViagemMonitoramento(banco(), true, 7710, 77);
        EXPECT_EQ(envio.codigo, -1);
        EXPECT_EQ(envio.resultado, QString::fromUtf8(c.texto));
        EXPECT_TRUE(envio.xmlEnvio.isEmpty());
        const RespostaViagem cancela = CancelaViagemMonitoramento(banco(), 9001, QStringLiteral("7710"), {}, true, 77);
        EXPECT_EQ(cancela.codigo, -1);
        EXPECT_EQ(cancela.resultado, QString::fromUtf8(c.texto));
        t.rollback();
    }
    // A company without a settings row is one without monitoring.
    EXPECT_EQ(EnviaViagemMonitoramento(banco(), true, 7710, 78).resultado, "");
    EXPECT_TRUE(servico.chamadas().isEmpty());
    EXPECT_EQ(Estado(banco()), antes);
}

// An accepted send: the request the service got carries the company's login and password and
// the load's trip, valid against the catalogue's schemas; the load stores "A", the server's time,
// the database user, the trip number and both copies, which are the ones handed back: the
// request's with its login and an empty password, the reply's without any login.
TEST_F(Monitoramento, AnAcceptedSendStoresTheTripWithBothCopies)
{
    const QDateTime antes = banco().scalar(QStringLiteral("SELECT localtimestamp(0)")).toDateTime();
    const RespostaViagem r = EnviaViagemMonitoramento(banco(), true, 7710, 77);
    const QDateTime depois = banco().scalar(QStringLiteral("SELECT localtimestamp(0)")).toDateTime();
    EXPECT_EQ(r.codigo, 9001);
    EXPECT_EQ(r.resultado, "9001 - Viagem importada com sucesso.");

    const auto chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 1);
    const host::ServicoSoapLocal::Chamada& c = chamadas[0];
    EXPECT_TRUE(c.erros.isEmpty()) << c.erros.join(u'\n').toStdString();
    EXPECT_EQ(c.acao, NamespaceServico() + QStringLiteral("/ImportarViagem"));
    EXPECT_EQ(c.caminho, "/sivirafull/Service.asmx");
    EXPECT_EQ(c.operacao, "ImportarViagem");
    EXPECT_TRUE(c.loginAceito);
    EXPECT_EQ(Esquemas().erros(c.corpo).toStdString(), "");
    EXPECT_FALSE(c.corpo.contains(kSenha.toUtf8()));
    const auto* viagem = c.pedido.filho(QStringLiteral("Viagem"));
    ASSERT_NE(viagem, nullptr);
    EXPECT_EQ(viagem->textoDe(QStringLiteral("Identificador")), "7710");
    ASSERT_NE(viagem->filho(QStringLiteral("Entregas")), nullptr);
    EXPECT_EQ(viagem->filho(QStringLiteral("Entregas"))->todos(QStringLiteral("Entrega")).size(), 2);
    EXPECT_TRUE(viagem->filho(QStringLiteral("InicioCarregamento"))->nulo);

    const platform::Result l = banco().exec(QStringLiteral(
        "SELECT status_monitoramento, protocolo_envio_moni, data_envio_monitoramento, usuario_envio_monitoramento, "
        "xml_envio_monitoramento, xml_retorno_monitoramento FROM tulva_ven.romaneio WHERE sequencial_romaneio = 7710"));
    EXPECT_EQ(l.value(0, 0).toString(), "A");
    EXPECT_EQ(l.value(0, 1).toString(), "9001");
    EXPECT_GE(l.value(0, 2).toDateTime(), antes);
    EXPECT_LE(l.value(0, 2).toDateTime(), depois);
    EXPECT_EQ(l.value(0, 3).toString(), usuario());
    EXPECT_EQ(l.value(0, 4).toString(), r.xmlEnvio);
    EXPECT_EQ(l.value(0, 5).toString(), r.xmlRetorno);

    for (const QString& copia : {r.xmlEnvio, r.xmlRetorno}) {
        EXPECT_TRUE(BemFormado(copia)) << copia.toStdString();
        EXPECT_FALSE(copia.contains(kSenha));
    }
    EXPECT_TRUE(r.xmlEnvio.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                                                     "xmlns:soap=\"schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"w3.org/2001/XMLSchema\" "
                                                     "xmlns:xsi=\"w3.org/2001/XMLSchema-instance\"><Body><ImportarViagem xmlns=\"") +
                                      servico.urlMonitoramento() + QStringLiteral("\"><Login>monitor77</Login><Senha/><Viagem><Identificador>7710<")))
        << r.xmlEnvio.toStdString();
    EXPECT_TRUE(r.xmlEnvio.contains(QStringLiteral("<EstimativaInicio>") +
                                    QDateTime(QDate(2026, 3, 20), QTime(7, 0), QTimeZone::utc()).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                                    QStringLiteral("</EstimativaInicio>")));
    EXPECT_TRUE(r.xmlEnvio.contains(QStringLiteral("<Peso>12345.678</Peso><Valor>1254.6</Valor><Cubagem>0</Cubagem>")));
    EXPECT_TRUE(r.xmlEnvio.contains(QStringLiteral("<PossuiOrdemEspecial>False</PossuiOrdemEspecial><InicioCarregamento/>")));
    EXPECT_TRUE(r.xmlEnvio.contains(QStringLiteral("<Observacoes>Entregar pela manhã Carga &lt;refrigerada&gt; &amp; lacrada</Observacoes>")));
    EXPECT_TRUE(r.xmlEnvio.contains(QStringLiteral("<Itens><Item><Sequencia>1</Sequencia><Codigo>77010</Codigo>")));
    EXPECT_TRUE(r.xmlEnvio.contains(QStringLiteral("<Valor>20.1</Valor>")));
    EXPECT_FALSE(r.xmlEnvio.contains(u'\n'));
    EXPECT_EQ(r.xmlRetorno, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"schemas.xmlsoap.org/soap/envelope/\" "
                                           "xmlns:xsd=\"w3.org/2001/XMLSchema\" xmlns:xsi=\"w3.org/2001/XMLSchema-instance\"><Body>"
                                           "<ImportarViagemResponse><ImportarViagemResponse><Id>9001</Id><Mensagem>Viagem importada com sucesso.</Mensagem>"
                                           "<Identificador>7710</Identificador></ImportarViagemResponse></ImportarViagemResponse></Body></soap:Envelope>"));
}

// An Id of 0: the service's message as the text, "P" with date, user and protocol cleared (an
// earlier accepted send's included), both copies stored.
TEST_F(Monitoramento, ARefusedSendStoresPendingAndBothCopies)
{
    banco().execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = '8000', "
                                   "data_envio_monitoramento = localtimestamp(0), usuario_envio_monitoramento = 'OUTRO' WHERE sequencial_romaneio = 7710"));
    host::ServicoSoapLocal::Resposta recusa;
    recusa.id = 0;
    recusa.mensagem = QStringLiteral("Placa não cadastrada");
    servico.responde(QStringLiteral("ImportarViagem"), recusa);
    const RespostaViagem r = EnviaViagemMonitoramento(banco(), true, 7710, 77);
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.resultado, "0 - Placa não cadastrada");
    EXPECT_EQ(Estado(banco()), QStringLiteral("P|(null)|(null)|(null)|") + r.xmlEnvio + u'|' + r.xmlRetorno + QStringLiteral("|(null)|(null)"));
    EXPECT_TRUE(r.xmlRetorno.contains(QStringLiteral("<Id>0</Id><Mensagem>Placa não cadastrada</Mensagem><Identificador/>")));
    // A login the service refuses is its answer too.
    servico.restaura(QStringLiteral("ImportarViagem"));
    servico.defineLogin(QStringLiteral("monitor77"), QStringLiteral("outra"));
    EXPECT_EQ(EnviaViagemMonitoramento(banco(), false, 7710, 77).resultado, "0 - Usuário ou senha inválidos.");
}

// A cancellation accepted: the trip number, the load's number, no CNPJ and the company's anomaly
// sent; "C", the server's time and the user stored; the protocol and the send's copies kept; the
// reply's copy handed back and stored nowhere. Refused: the three columns null.
TEST_F(Monitoramento, ACancellationStoresItsOutcomeAndKeepsTheProtocol)
{
    banco().execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = '9001', "
                                   "xml_envio_monitoramento = 'envio', xml_retorno_monitoramento = 'retorno' WHERE sequencial_romaneio = 7710"));
    const RespostaViagem r = CancelaViagemMonitoramento(banco(), 9001, QStringLiteral("7710"), {}, true, 77);
    EXPECT_EQ(r.codigo, 9001);
    EXPECT_EQ(r.resultado, "9001 - Viagem cancelada com sucesso.");
    EXPECT_TRUE(r.xmlEnvio.isEmpty());
    EXPECT_TRUE(r.xmlRetorno.contains(QStringLiteral("<Body><CancelarViagemResponse><CancelarViagemResponse><Id>9001</Id>")));
    const auto chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].acao, NamespaceServico() + QStringLiteral("/CancelarViagem"));
    EXPECT_EQ(Esquemas().erros(chamadas[0].corpo).toStdString(), "");
    EXPECT_EQ(chamadas[0].pedido.textoDe(QStringLiteral("IdViagem")), "9001");
    EXPECT_EQ(chamadas[0].pedido.textoDe(QStringLiteral("Identificador")), "7710");
    EXPECT_EQ(chamadas[0].pedido.textoDe(QStringLiteral("Cnpj")), "");
    EXPECT_EQ(chamadas[0].pedido.textoDe(QStringLiteral("Anomalia")), "15");
    const platform::Result l = banco().exec(QStringLiteral(
        "SELECT status_monitoramento, protocolo_envio_moni, data_cancelamento_moni IS NOT NULL, usuario_cancelamento_moni, "
        "xml_envio_monitoramento, xml_retorno_monitoramento FROM tulva_ven.romaneio WHERE sequencial_romaneio = 7710"));
    EXPECT_EQ(l.value(0, 0).toString(), "C");
    EXPECT_EQ(l.value(0, 1).toString(), "9001");
    EXPECT_TRUE(l.value(0, 2).toBool());
    EXPECT_EQ(l.value(0, 3).toString(), usuario());
    EXPECT_EQ(l.value(0, 4).toString(), "envio");
    EXPECT_EQ(l.value(0, 5).toString(), "retorno");

    host::ServicoSoapLocal::Resposta recusa;
    recusa.id = -2;
    recusa.mensagem = QStringLiteral("Viagem já encerrada");
    servico.responde(QStringLiteral("CancelarViagem"), recusa);
    const RespostaViagem recusada = CancelaViagemMonitoramento(banco(), 9001, QStringLiteral("7710"), {}, true, 77);
    EXPECT_EQ(recusada.codigo, -2);
    EXPECT_EQ(recusada.resultado, "-2 - Viagem já encerrada");
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT concat_ws('|', coalesce(status_monitoramento, '(null)'), protocolo_envio_moni, "
                                            "coalesce(usuario_cancelamento_moni, '(null)'), data_cancelamento_moni IS NULL) "
                                            "FROM tulva_ven.romaneio WHERE sequencial_romaneio = 7710"))
                  .toString(),
              "(null)|9001|(null)|t");
}

// An identifier that is no number, or a trip number beyond the service's int, is refused before
// any call when the outcome is to be recorded: the trip is never cancelled at the service while
// its load stays "A" here.
TEST_F(Monitoramento, AnIdentifierThatIsNoNumberIsRefusedBeforeAnyCall)
{
    const QString antes = Estado(banco());
    const RespostaViagem r = CancelaViagemMonitoramento(banco(), 9001, QStringLiteral("77a10"), {}, true, 77);
    EXPECT_EQ(r.codigo, -1);
    EXPECT_EQ(r.resultado, kFalha + QStringLiteral("\"77a10\" não é um número de romaneio válido."));
    const RespostaViagem grande = CancelaViagemMonitoramento(banco(), qint64(1) << 40, QStringLiteral("7710"), {}, true, 77);
    EXPECT_TRUE(grande.resultado.startsWith(kFalha));
    EXPECT_TRUE(servico.chamadas().isEmpty());
    EXPECT_EQ(Estado(banco()), antes);
    // Without recording, the identifier is the service's to judge.
    EXPECT_EQ(CancelaViagemMonitoramento(banco(), 9001, QStringLiteral("77a10"), {}, false, 77).codigo, 9001);
}

// Each way a call fails: a SOAP fault, an answer past the time limit, a malformed answer, a
// connection dropped mid-answer, nothing listening. The text is "Falha no envio do XML. Erro: "
// and the failure's message (never the password), the code -1, the request's copy handed back,
// and the load as it was; a cancellation fails the same way.
TEST_F(Monitoramento, EachFailedCallLeavesTheLoadAsItWas)
{
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("monitoramento_viagem/tempo_limite"), QStringLiteral("2")}});
    struct Caso {
        const char* nome;
        host::ServicoSoapLocal::Resposta resposta;
        const char* mensagem; // a piece of the failure's text
    };
    host::ServicoSoapLocal::Resposta falha;
    falha.forma = host::ServicoSoapLocal::Resposta::Forma::Falha;
    falha.falha = QStringLiteral("Viagem sem entregas para ") + kSenha;
    host::ServicoSoapLocal::Resposta atraso;
    atraso.id = 1;
    atraso.atrasoMs = 60000;
    host::ServicoSoapLocal::Resposta malformada;
    malformada.forma = host::ServicoSoapLocal::Resposta::Forma::Corpo;
    malformada.corpo = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><ImportarViagemResponse>";
    host::ServicoSoapLocal::Resposta cortada;
    cortada.id = 1;
    cortada.mensagem = QStringLiteral("Viagem importada com sucesso, com uma mensagem longa o bastante para ser cortada ao meio.");
    cortada.cortaNoMeio = true;
    const Caso casos[] = {
        {"falha SOAP", falha, "soap:Server: Viagem sem entregas para ***"},
        {"tempo esgotado", atraso, ""},
        {"resposta malformada", malformada, ""},
        {"conexão cortada", cortada, ""},
    };
    const QString antes = Estado(banco());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        servico.responde(QStringLiteral("ImportarViagem"), c.resposta);
        servico.responde(QStringLiteral("CancelarViagem"), c.resposta);
        const RespostaViagem r = EnviaViagemMonitoramento(banco(), true, 7710, 77);
        EXPECT_EQ(r.codigo, -1);
        EXPECT_TRUE(r.resultado.startsWith(kFalha)) << r.resultado.toStdString();
        EXPECT_GT(r.resultado.size(), kFalha.size() + 5) << "the failure's own message follows";
        EXPECT_TRUE(r.resultado.contains(QString::fromUtf8(c.mensagem))) << r.resultado.toStdString();
        EXPECT_FALSE(r.resultado.contains(kSenha));
        EXPECT_TRUE(r.xmlEnvio.contains(QStringLiteral("<Identificador>7710</Identificador>")));
        EXPECT_TRUE(r.xmlRetorno.isEmpty());
        const RespostaViagem k = CancelaViagemMonitoramento(banco(), 9001, QStringLiteral("7710"), {}, true, 77);
        EXPECT_EQ(k.codigo, -1);
        EXPECT_TRUE(k.resultado.startsWith(kFalha)) << k.resultado.toStdString();
        EXPECT_EQ(Estado(banco()), antes);
    }
    EXPECT_EQ(servico.chamadas().size(), 2 * int(std::size(casos)));
    // Nothing listening at the address.
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET web_service_url = 'http://127.0.0.1:1/sivirafull/Service.asmx' "
                                   "WHERE codigo_empresa = 77"));
    const RespostaViagem recusada = EnviaViagemMonitoramento(banco(), true, 7710, 77);
    EXPECT_TRUE(recusada.resultado.startsWith(kFalha)) << recusada.resultado.toStdString();
    EXPECT_EQ(Estado(banco()), antes);
}

// An https address is verified: a certificate no trusted authority signed refuses the send before
// anything is posted, and the load stays as it was; the deployed authorities' file trusted, the
// same service is reached and its answer recorded.
TEST_F(Monitoramento, AnHttpsServiceIsVerifiedAgainstTheTrustedAuthorities)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(test::FazCertificado(pasta.path()));
    const QString certificado = pasta.filePath(QStringLiteral("certificado.pem"));
    test::FakeHttpServer https(certificado, pasta.filePath(QStringLiteral("chave.pem")));
    std::atomic<int> recebidas{0};
    https.post("/sivirafull/Service.asmx", [&](const httplib::Request&, httplib::Response& res) {
        ++recebidas;
        res.set_content(QStringLiteral("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                       "<ImportarViagemResponse xmlns=\"%1\"><ImportarViagemResult><Id>4242</Id><Mensagem>Viagem importada</Mensagem>"
                                       "</ImportarViagemResult></ImportarViagemResponse></soap:Body></soap:Envelope>")
                            .arg(NamespaceServico())
                            .toStdString(),
                        "text/xml; charset=utf-8");
    });
    https.start();
    ASSERT_TRUE(https.url().startsWith(u"https://"));
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET web_service_url = :url WHERE codigo_empresa = 77"),
                    {{QStringLiteral("url"), https.url("/sivirafull/Service.asmx")}});
    const QString antes = Estado(banco());
    const RespostaViagem estranho = EnviaViagemMonitoramento(banco(), true, 7710, 77);
    EXPECT_EQ(estranho.codigo, -1);
    EXPECT_TRUE(estranho.resultado.startsWith(kFalha)) << estranho.resultado.toStdString();
    EXPECT_EQ(recebidas.load(), 0);
    EXPECT_EQ(Estado(banco()), antes);

    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("monitoramento_viagem/certificados_ca"), certificado}});
    const RespostaViagem confiado = EnviaViagemMonitoramento(banco(), true, 7710, 77);
    EXPECT_EQ(confiado.resultado, "4242 - Viagem importada");
    EXPECT_EQ(recebidas.load(), 1);
    EXPECT_TRUE(Estado(banco()).startsWith(QStringLiteral("A|4242|")));
}

// The send's record and the cancellation's inside a caller's transaction: the caller's rollback
// takes them back.
TEST_F(Monitoramento, TheRecordJoinsTheCallersTransaction)
{
    const QString antes = Estado(banco());
    {
        platform::Transaction chamador(banco());
        EXPECT_EQ(EnviaViagemMonitoramento(banco(), true, 7710, 77).codigo, 9001);
        EXPECT_TRUE(Estado(banco()).startsWith(QStringLiteral("A|9001|")));
        chamador.rollback();
    }
    EXPECT_EQ(Estado(banco()), antes);
}

// The copies' own rules on a small trip: every member in order whether set or not, a date-time
// in local time, decimals shortest with ".", flags "True"/"False", only the three lists written
// out, and a reply without login.
TEST_F(Monitoramento, TheCopiesWriteEveryMemberByTheirOwnRules)
{
    const soap::Type& itemTipo = *Catalogo().type(NamespaceServico(), u"Item");
    soap::Value item(itemTipo);
    item.setUnsignedByte(u"Sequencia", 255);
    item.setText(u"Codigo", QStringLiteral("A&B"));
    item.setDecimal(u"Quantidade", soap::Decimal::parse(u"20.10"));
    item.setDecimal(u"PesoUnitario", soap::Decimal::parse(u"-0.5000"));
    const QDateTime quando(QDate(2026, 3, 20), QTime(7, 0), QTimeZone::utc());
    item.setDateTime(u"ValidoAte", quando);
    QString xml;
    SerializaObjetoMonitoramento(xml, item);
    EXPECT_EQ(xml, QStringLiteral("<Sequencia>255</Sequencia><Codigo>A&amp;B</Codigo><Descricao/><Unidade/><Quantidade>20.1</Quantidade>"
                                  "<ValorUnitario/><PesoUnitario>-0.5</PesoUnitario><PesoTotalBruto/><PesoTotalLiquido/><PesoLiquidoUnitario/>"
                                  "<CubagemUnitaria/><Lote/><ValidoAte>") +
                       quando.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                       QStringLiteral("</ValidoAte><FabricadoEm/><DiasValidade>0</DiasValidade>"));
    // A list other than the three is an empty element, and so is a nested contract.
    const soap::Type& planejada = *Catalogo().type(NamespaceServico(), u"ViagemPlanejada");
    soap::Value p(planejada);
    p.newList(u"Entregas").appendNew().setInt(u"Id", 5);
    p.setInt(u"Status", 2);
    xml.clear();
    SerializaObjetoMonitoramento(xml, p);
    EXPECT_TRUE(xml.endsWith(QStringLiteral("<Entregas/>"))) << xml.toStdString();
    const soap::Type& resultado = *Catalogo().type(NamespaceServico(), u"sgrAdicionarProgramacaoResult");
    soap::Value r(resultado);
    r.newContract(u"ReturnDataset");
    xml.clear();
    SerializaObjetoMonitoramento(xml, r);
    EXPECT_EQ(xml, QStringLiteral("<ReturnID>0</ReturnID><ReturnDescription/><ReturnDataset/>"));
}

// The log line of the caller's box: the text appended, bold in its colour, plain in black.
TEST_F(Monitoramento, TheLogLineIsBoldInItsColourAndPlainInBlack)
{
    QTextEdit caixa;
    exibirLogMonitoramento(&caixa, QStringLiteral("Erro: 0 - Placa não cadastrada"), QColor(Qt::red));
    exibirLogMonitoramento(&caixa, QStringLiteral("Iniciando o envio do XML da Viagem..."), QColor(Qt::black));
    const QStringList linhas = caixa.toPlainText().split(u'\n');
    ASSERT_GE(linhas.size(), 2);
    EXPECT_EQ(linhas[linhas.size() - 2], "Erro: 0 - Placa não cadastrada");
    EXPECT_EQ(linhas.last(), "Iniciando o envio do XML da Viagem...");
    const QTextBlock ultima = caixa.document()->lastBlock();
    const QTextBlock vermelha = ultima.previous();
    const QTextCharFormat fv = QTextCursor(vermelha).block().begin().fragment().charFormat();
    const QTextCharFormat fp = QTextCursor(ultima).block().begin().fragment().charFormat();
    EXPECT_EQ(fv.fontWeight(), QFont::Bold);
    EXPECT_EQ(fv.foreground().color(), QColor(Qt::red));
    EXPECT_NE(fp.fontWeight(), QFont::Bold);
    EXPECT_EQ(fp.foreground().color(), QColor(Qt::black));
    exibirLogMonitoramento(nullptr, QStringLiteral("nada"), QColor(Qt::red)); // no box: nothing
}

// Through the system's peers, on the library's session: the send recorded ("A" and its trip
// number), then its cancellation by the load's protocol ("C").
TEST_F(Monitoramento, TheSystemsPeersSendAndCancelThroughTheService)
{
    integrations::IntegracoesSistema sistema;
    const fiscal_docs::integrations::RespostaMonitoramento envio = sistema.EnviaViagemMonitoramento(7710, 77, 1);
    EXPECT_EQ(envio.codigo, 9001);
    EXPECT_EQ(envio.mensagem, "9001 - Viagem importada com sucesso.");
    EXPECT_TRUE(Estado(banco()).startsWith(QStringLiteral("A|9001|")));
    const fiscal_docs::integrations::RespostaMonitoramento cancela = sistema.CancelaViagemMonitoramento(9001, 7710, 77);
    EXPECT_EQ(cancela.codigo, 9001);
    EXPECT_TRUE(Estado(banco()).startsWith(QStringLiteral("C|9001|")));
    const auto chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[1].pedido.textoDe(QStringLiteral("Identificador")), "7710");
}

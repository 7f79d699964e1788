// The console's eight typed calls against a peer on 127.0.0.1: each request as written (golden/
// chamada-*.xml, read back by element, namespace and value), its SOAPAction, and one reply of each
// read through the envelope: no children, a nil Objeto, Itens nil or empty, a count above and
// below the items present, code 500; the caller's load handed back and a call on the wrong port
// refused before anything is sent.
#include "platform/Error.h"
#include "support/FakeHttpServer.h"
#include "tms_client/CargaIntegracao.h"
#include "tms_client/Chamadas.h"
#include "tms_client/Clientes.h"
#include "tms_client/TmsTeste.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>

using namespace tulva;

namespace {

const QString kPorta = QStringLiteral("http://tempuri.org/");
// kDoz and kVo are concatenated from this string at start-up. Objects at namespace scope in one
// translation unit are initialised in declaration order, so kDc has to stay above both.
const QString kDc = QStringLiteral("http://schemas.datacontract.org/2004/07/");
const QString kDoz = kDc + QStringLiteral("DOZ.WebService");
// Ends in a dot because the tests append the rest of the namespace directly, as in kVo +
// "WebService.Carga".
const QString kVo = kDc + QStringLiteral("Dominio.ObjetosDeValor.");

// The peer: keeps each request and answers the body set for it, or an empty envelope of the
// operation's result.
class Peer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pattern matches any path, so one handler serves the four ports and the operation is
        // told by the SOAPAction, not by the path. The handler writes what the test body reads
        // later, hence the lock on both sides. It is registered before start(), so the first
        // request already finds it.
        servidor_.post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard trava(mutex_);
            corpo_ = QByteArray::fromStdString(req.body);
            acao_ = QString::fromStdString(req.get_header_value("SOAPAction"));
            const QString op = acao_.section(u'/', -1).remove(u'"');
            // An empty resposta_ selects the default reply, so responde({}) returns to it after a
            // body has been set. The handler sets no status, so a fault is served just like an
            // ordinary reply.
            res.set_content(resposta_.isEmpty() ? Envelope(op, {}).toStdString() : resposta_.toStdString(), "text/xml; charset=utf-8");
        });
        servidor_.start();
    }

    static QByteArray Envelope(const QString& op, const QString& resultado)
    {
        // The text in resultado is put inside the Result element as it stands: it must already be
        // escaped, may use the prefixes a and i declared there, and has to declare any other
        // prefix itself, as the Itens do with b. The single arg call with three strings
        // substitutes in one pass, so a %1 inside resultado would stay as text.
        return (QStringLiteral("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><%1Response xmlns=\"%2\">")
                    .arg(op, kPorta) +
                (resultado.isEmpty() ? QStringLiteral("<%1Result xmlns:a=\"%2\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"/>").arg(op, kDoz)
                                     : QStringLiteral("<%1Result xmlns:a=\"%2\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">%3</%1Result>")
                                           .arg(op, kDoz, resultado)) +
                QStringLiteral("</%1Response></s:Body></s:Envelope>").arg(op))
            .toUtf8();
    }

    void responde(const QByteArray& corpo)
    {
        // The body stays in force for the following calls until it is replaced. It is sent
        // unchanged whatever operation is called, so its Response and Result names have to be
        // those of the call that will read it.
        std::lock_guard trava(mutex_);
        resposta_ = corpo;
    }
    QByteArray corpo()
    {
        // Hands out a copy taken under the lock, holding the last request that arrived. GoogleTest
        // builds a new fixture for each test, so an empty body means that nothing has reached the
        // peer in this test; after a first call, a call that sends nothing would leave the earlier
        // body here.
        std::lock_guard trava(mutex_);
        return corpo_;
    }
    QString acao()
    {
        std::lock_guard trava(mutex_);
        return acao_;
    }
    soap::Port porta(soap::Port (*fabrica)(bool, const QString&, std::shared_ptr<soap::HttpPort>), const char* svc)
    {
        // The client factories share one signature, so a plain function pointer covers them all.
        // The address is the running server's with the service as its path, such as /Cargas.svc;
        // SetUp has started the server before a test body gets here.
        return fabrica(false, servidor_.url(QStringLiteral("/") + QString::fromLatin1(svc)), {});
    }

    test::FakeHttpServer servidor_;
    std::mutex mutex_;
    QByteArray corpo_, resposta_;
    QString acao_;
};

// The wrapper's elements below the Body, one a line, from the text sent.
std::string Pedido(const QByteArray& texto) { return test::ElementosDe(texto).join(u'\n').toStdString(); }
// Joins the expected lines exactly as Pedido joins the elements found, so that a mismatch is
// reported by GoogleTest as a line-by-line difference of two strings.
std::string Linhas(const QStringList& l) { return l.join(u'\n').toStdString(); }

// The text of the first element of that local name in the text sent.
QString TextoDe(const QByteArray& texto, const char* nome)
{
    // Searches for the colon, the name and the closing bracket together, so "Token" finds :Token>
    // but neither :TokenNF> nor :TokensXMLNotasFiscais>. The element therefore needs a prefix and
    // no attributes; one written with i:nil or self-closed is not found.
    const QByteArray abre = QByteArray(":") + nome + '>';
    const int i = texto.indexOf(abre);
    // The missing name is returned as text, so a failed comparison says which element was absent.
    if (i < 0) return QStringLiteral("(no %1)").arg(QString::fromLatin1(nome));
    // The text ends at the first closing tag of any name, so this suits leaf elements only.
    // Entities are not resolved: an ampersand sent in a text comes back as &amp;.
    const int j = texto.indexOf("</", i);
    return QString::fromUtf8(texto.mid(i + abre.size(), j - i - abre.size()));
}

TEST_F(Peer, TheEightCallsWriteTheirRequestsAsTabled)
{
    const soap::Port cargas = porta(tms::NewCargasClient, "Cargas.svc");
    const soap::Port nfe = porta(tms::NewNFeClient, "NFe.svc");
    const soap::Port cte = porta(tms::NewCTeClient, "CTe.svc");
    const soap::Port mdfe = porta(tms::NewMDFeClient, "MDFe.svc");
    // Expected lines have the form {namespace}name, with one leading space for each level below
    // the wrapper; p stands for the operation's own namespace and wc for that of the load's
    // members.
    const QString p = u'{' + kPorta + u'}';
    const QString wc = u'{' + kVo + QStringLiteral("WebService.Carga}");

    soap::Value carga(tms::CargaIntegracao::Tipo());
    // The members are set in another order than they are written: the request must list
    // FecharCargaAutomaticamente, NumeroCarga, OrdemEntrega. The values false and 0 are chosen
    // because a member that was set has to be sent even when it equals its type's default.
    tms::CargaIntegracao(carga).setNumeroCarga(QStringLiteral("9701")).setFecharCargaAutomaticamente(false).setOrdemEntrega(0);
    tms::AdicionarCarga(cargas, carga);
    EXPECT_EQ(acao(), "\"http://tempuri.org/ICargas/AdicionarCarga\"");
    test::ConfereGoldenTms(corpo(), QStringLiteral("chamada-adicionar-carga.xml"));
    EXPECT_EQ(Pedido(corpo()), Linhas({p + QStringLiteral("AdicionarCarga"), u' ' + p + QStringLiteral("cargaIntegracao"), QStringLiteral("  ") + wc + QStringLiteral("FecharCargaAutomaticamente"),
                                            QStringLiteral("  ") + wc + QStringLiteral("NumeroCarga"), QStringLiteral("  ") + wc + QStringLiteral("OrdemEntrega")}));
    EXPECT_EQ(TextoDe(corpo(), "FecharCargaAutomaticamente"), "false");
    EXPECT_EQ(TextoDe(corpo(), "OrdemEntrega"), "0");
    EXPECT_TRUE(carga.stored(u"NumeroCarga")) << "the caller's load handed back";
    EXPECT_EQ(carga.text(u"NumeroCarga"), "9701");

    tms::BuscarSituacaoCarga(cargas, 4711);
    EXPECT_EQ(acao(), "\"http://tempuri.org/ICargas/BuscarSituacaoCarga\"");
    test::ConfereGoldenTms(corpo(), QStringLiteral("chamada-buscar-situacao-carga.xml"));
    EXPECT_EQ(Pedido(corpo()), Linhas({p + QStringLiteral("BuscarSituacaoCarga"), u' ' + p + QStringLiteral("protocolo"), QStringLiteral("  ") + wc + QStringLiteral("protocoloIntegracaoCarga")}))
        << "the load's protocol alone";
    EXPECT_EQ(TextoDe(corpo(), "protocoloIntegracaoCarga"), "4711");

    tms::SolicitarCancelamentoDaCarga(cargas, 0, QStringLiteral("Pedido desistido & refeito"), QString());
    test::ConfereGoldenTms(corpo(), QStringLiteral("chamada-solicitar-cancelamento.xml"));
    EXPECT_EQ(Pedido(corpo()), Linhas({p + QStringLiteral("SolicitarCancelamentoDaCarga"), u' ' + p + QStringLiteral("protocoloIntegracaoCarga"),
                                            u' ' + p + QStringLiteral("motivoDoCancelamento"), u' ' + p + QStringLiteral("usuarioERPSolicitouCancelamento")}));
    EXPECT_EQ(TextoDe(corpo(), "protocoloIntegracaoCarga"), "0") << "an int is written at 0";
    EXPECT_EQ(TextoDe(corpo(), "motivoDoCancelamento"), "Pedido desistido &amp; refeito");
    EXPECT_FALSE(corpo().contains("usuarioERPSolicitouCancelamento xsi:nil")) << "an empty text is an empty element";

    tms::ConsultarDetalhesCancelamentoDaCarga(cargas, 4711);
    test::ConfereGoldenTms(corpo(), QStringLiteral("chamada-consultar-cancelamento.xml"));
    EXPECT_EQ(Pedido(corpo()), Linhas({p + QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"), u' ' + p + QStringLiteral("protocoloIntegracaoCarga")}));

    // An XML text of N characters, accents and a character past the Latin range among them, as 2N bytes.
    const QString xml = QStringLiteral("<NFe>São João €</NFe>");
    tms::EnviarArquivoXMLNFe(nfe, tms::ArquivoUtf16LE(xml));
    EXPECT_EQ(acao(), "\"http://tempuri.org/INFe/EnviarArquivoXMLNFe\"");
    test::ConfereGoldenTms(corpo(), QStringLiteral("chamada-enviar-arquivo-nfe.xml"));
    EXPECT_EQ(Pedido(corpo()), Linhas({p + QStringLiteral("EnviarArquivoXMLNFe"), u' ' + p + QStringLiteral("arquivo")}));
    const QByteArray bytes = QByteArray::fromBase64(TextoDe(corpo(), "arquivo").toLatin1());
    // The text has 21 UTF-16 units: 5 for the opening tag, 10 for "São João €" and 6 for the
    // closing one, hence 42 bytes. UTF-8 would give 25. The assertion also guards the next line,
    // which reads xml.size() units from the buffer.
    ASSERT_EQ(bytes.size(), 2 * xml.size());
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), xml.size()), xml);
    // The length 2 is passed because the second byte is a NUL, at which the literal would
    // otherwise end. Checking the raw bytes fixes their order independently of the host's, which
    // the fromUtf16 comparison above does not.
    EXPECT_EQ(bytes.left(2), QByteArray("<\0", 2)) << "low byte first, no byte-order mark";

    tms::IntegrarNotasFiscais(nfe, 4711, 4712, {QStringLiteral("tok-1")});
    test::ConfereGoldenTms(corpo(), QStringLiteral("chamada-integrar-notas.xml"));
    const QString nf = u'{' + kVo + QStringLiteral("Embarcador.NFe}");
    EXPECT_EQ(Pedido(corpo()), Linhas({p + QStringLiteral("IntegrarNotasFiscais"), u' ' + p + QStringLiteral("protocolo"), QStringLiteral("  ") + wc + QStringLiteral("protocoloIntegracaoCarga"),
                                            QStringLiteral("  ") + wc + QStringLiteral("protocoloIntegracaoPedido"), u' ' + p + QStringLiteral("TokensXMLNotasFiscais"),
                                            QStringLiteral("  ") + nf + QStringLiteral("TokenNF"), QStringLiteral("   ") + nf + QStringLiteral("TipoNotaFiscalIntegrada"), QStringLiteral("   ") + nf + QStringLiteral("Token")}));
    // The call is given only the token; the note type Faturamento is filled in by
    // IntegrarNotasFiscais itself.
    EXPECT_EQ(TextoDe(corpo(), "TipoNotaFiscalIntegrada"), "Faturamento");
    EXPECT_EQ(TextoDe(corpo(), "Token"), "tok-1");

    tms::BuscarCTesPorCarga(cte, 4711, tms::TipoDocumentoRetorno::Todos, 0, 2);
    EXPECT_EQ(acao(), "\"http://tempuri.org/ICTe/BuscarCTesPorCarga\"");
    test::ConfereGoldenTms(corpo(), QStringLiteral("chamada-buscar-ctes.xml"));
    EXPECT_EQ(Pedido(corpo()), Linhas({p + QStringLiteral("BuscarCTesPorCarga"), u' ' + p + QStringLiteral("protocoloIntegracaoCarga"), u' ' + p + QStringLiteral("tipoDocumentoRetorno"),
                                            u' ' + p + QStringLiteral("inicio"), u' ' + p + QStringLiteral("limite")}));
    // The enumeration travels as its name, not as a number.
    EXPECT_EQ(TextoDe(corpo(), "tipoDocumentoRetorno"), "Todos");
    EXPECT_EQ(TextoDe(corpo(), "inicio"), "0");

    tms::BuscarMDFesPorCarga(mdfe, 4711, tms::TipoDocumentoRetorno::PDF, 0, 2);
    EXPECT_EQ(acao(), "\"http://tempuri.org/IMDFe/BuscarMDFesPorCarga\"");
    test::ConfereGoldenTms(corpo(), QStringLiteral("chamada-buscar-mdfes.xml"));
    EXPECT_EQ(TextoDe(corpo(), "tipoDocumentoRetorno"), "PDF");
    EXPECT_EQ(TextoDe(corpo(), "limite"), "2");
}

TEST_F(Peer, EachReplyIsReadThroughItsEnvelope)
{
    const soap::Port cargas = porta(tms::NewCargasClient, "Cargas.svc");
    const soap::Port cte = porta(tms::NewCTeClient, "CTe.svc");
    const soap::Port nfe = porta(tms::NewNFeClient, "NFe.svc");
    // The arg call fills %1 and leaves %2, which then becomes the lowest placeholder; a later
    // itensCTe.arg(x) therefore puts the items in its place.
    const QString itensCTe = QStringLiteral("<a:Itens xmlns:b=\"%1WebService.CTe\">%2</a:Itens>").arg(kVo);
    const QString cteItem = QStringLiteral("<b:CTe><b:Numero>%1</b:Numero></b:CTe>");

    // No children: code 0, no payload; BuscarSituacaoCarga's range starts at 0.
    responde({});
    const tms::Resposta vazia = tms::BuscarSituacaoCarga(cargas, 1);
    EXPECT_EQ(vazia.envelope().CodigoMensagem(), 0);
    EXPECT_EQ(vazia.envelope().ObjetoLista(), nullptr);
    EXPECT_TRUE(tms::Sucesso(u"BuscarSituacaoCarga", vazia.envelope().CodigoMensagem()));

    // A nil Objeto: success without the protocols, left to the console.
    responde(Envelope(QStringLiteral("AdicionarCarga"), QStringLiteral("<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto i:nil=\"true\"/>")));
    soap::Value carga(tms::CargaIntegracao::Tipo());
    const tms::Resposta nula = tms::AdicionarCarga(cargas, carga);
    EXPECT_EQ(nula.envelope().CodigoMensagem(), 200);
    EXPECT_EQ(nula.envelope().ObjetoContrato(), nullptr);

    // Code 500 with a message: accepted by AdicionarCarga and the NF-e upload, refused elsewhere.
    responde(Envelope(QStringLiteral("EnviarArquivoXMLNFe"),
                      QStringLiteral("<a:CodigoMensagem>500</a:CodigoMensagem><a:Mensagem>Nota já enviada</a:Mensagem><a:Objeto>tok-9</a:Objeto>")));
    const tms::Resposta quinhentos = tms::EnviarArquivoXMLNFe(nfe, QByteArray("x"));
    EXPECT_EQ(quinhentos.envelope().CodigoMensagem(), 500);
    EXPECT_EQ(quinhentos.envelope().ObjetoTexto(), "tok-9");
    EXPECT_TRUE(tms::Sucesso(u"EnviarArquivoXMLNFe", 500));
    EXPECT_FALSE(tms::Sucesso(u"BuscarCTesPorCarga", 500));
    EXPECT_EQ(tms::TextoFalha(500, quinhentos.envelope().Mensagem()), "Código Retorno: 500 Mensagem: Nota já enviada");

    // Each row gives the Objeto's content and what the page must report. NumeroTotalDeRegistro is
    // handed out as received, while Entradas() is the smaller of it and the items present: 3 with
    // none gives 0, 5 with two gives 2, 1 with two gives 1. temItens tells a nil Itens from an
    // empty one, though both have no entries.
    const struct {
        const char* caso;
        QString objeto;
        int total;
        qsizetype entradas;
        bool temItens;
    } paginas[] = {
        {"Itens nil", QStringLiteral("<a:Itens i:nil=\"true\"/><a:NumeroTotalDeRegistro>3</a:NumeroTotalDeRegistro>"), 3, 0, false},
        {"Itens empty", itensCTe.arg(QString()) + QStringLiteral("<a:NumeroTotalDeRegistro>3</a:NumeroTotalDeRegistro>"), 3, 0, true},
        {"count above the items", itensCTe.arg(cteItem.arg(11) + cteItem.arg(12)) + QStringLiteral("<a:NumeroTotalDeRegistro>5</a:NumeroTotalDeRegistro>"),
         5, 2, true},
        {"count below the items", itensCTe.arg(cteItem.arg(11) + cteItem.arg(12)) + QStringLiteral("<a:NumeroTotalDeRegistro>1</a:NumeroTotalDeRegistro>"),
         1, 1, true},
    };
    for (const auto& c : paginas) {
        SCOPED_TRACE(c.caso);
        responde(Envelope(QStringLiteral("BuscarCTesPorCarga"),
                          QStringLiteral("<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>%1</a:Objeto>").arg(c.objeto)));
        const tms::Resposta r = tms::BuscarCTesPorCarga(cte, 1, tms::TipoDocumentoRetorno::Todos, 0, 5);
        ASSERT_NE(r.envelope().ObjetoContrato(), nullptr);
        // The page is built on a pointer reached through r, so r is kept in a variable for the
        // whole pass.
        const tms::Paginacao pagina(r.envelope().ObjetoContrato());
        EXPECT_EQ(pagina.NumeroTotalDeRegistro(), c.total);
        EXPECT_EQ(pagina.Itens() != nullptr, c.temItens);
        ASSERT_EQ(pagina.Entradas(), c.entradas);
        // The items were numbered from 11, so this also checks that their order is kept. With a
        // count of 1, only number 11 is looked at.
        for (qsizetype i = 0; i < c.entradas; ++i) EXPECT_EQ(pagina.Entrada(i)->toInt(u"Numero"), 11 + i);
    }
}

TEST_F(Peer, ACallOnAnotherServicesPortIsRefusedAndTheLoadStaysTheCallers)
{
    const soap::Port nfe = porta(tms::NewNFeClient, "NFe.svc");
    soap::Value carga(tms::CargaIntegracao::Tipo());
    tms::CargaIntegracao(carga).setNumeroCarga(QStringLiteral("9701"));
    EXPECT_THROW(tms::AdicionarCarga(nfe, carga), platform::Error);
    EXPECT_THROW(tms::BuscarCTesPorCarga(nfe, 1, tms::TipoDocumentoRetorno::Todos, 0, 1), platform::Error);
    EXPECT_TRUE(corpo().isEmpty()) << "nothing sent";
    EXPECT_EQ(carga.text(u"NumeroCarga"), "9701");

    // A fault reaches the caller as an error, and the load is handed back all the same.
    responde("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>s:Server</faultcode>"
             "<faultstring>Carga recusada</faultstring></s:Fault></s:Body></s:Envelope>");
    const soap::Port cargas = porta(tms::NewCargasClient, "Cargas.svc");
    // The same load has now been through a refused call and a fault, so the checks below cover the
    // way back through both exceptions.
    EXPECT_THROW(tms::AdicionarCarga(cargas, carga), std::exception);
    EXPECT_EQ(carga.text(u"NumeroCarga"), "9701");
    EXPECT_TRUE(carga.stored(u"NumeroCarga"));
}

} // namespace

// Bound ports: the SOAP 1.1 and 1.2 forms on the wire, header blocks and the two hooks, the
// description mode, and binds that fail without touching the caller's object.
#include "platform/Error.h"
#include "soap/Client.h"
#include "soap/SoapTeste.h"
#include "support/FakeHttpServer.h"

#include <httplib.h>

#include <mutex>

using namespace tulva;
using namespace tulva::test;
using platform::SoapVersion;

namespace {

// One request as the server saw it. The presence of SOAPAction is kept apart from its value
// because reading an absent header gives an empty string, the same as a header sent empty.
struct Recebido {
    std::string contentType, soapAction, corpo, cookie;
    bool temSoapAction = false;
};

// A stand-in that keeps what it received and answers Consultar with code 1 in the version it
// was asked in.
class Servidor {
public:
    // Registers the route but does not start the server: the caller does that, after adding routes
    // of its own. The handler captures this, so the object has to stay where it is while the
    // server runs.
    explicit Servidor(const std::string& caminho = "/soap")
    {
        http.post(caminho, [this](const httplib::Request& req, httplib::Response& res) {
            // Handlers run on the HTTP server's threads while the test reads from its own, so the
            // list is touched under the lock on both sides.
            std::lock_guard l(m);
            Recebido r;
            r.contentType = req.get_header_value("Content-Type");
            r.temSoapAction = req.has_header("SOAPAction");
            r.soapAction = req.get_header_value("SOAPAction");
            r.cookie = req.get_header_value("Cookie");
            r.corpo = req.body;
            recebidos.push_back(r);
            // Searching backwards from position 0 can match at index 0 only, which makes this a
            // prefix test: parameters such as charset or action after the media type do not
            // matter.
            const bool v12 = r.contentType.rfind("application/soap+xml", 0) == 0;
            // Sent with each answer, so that a client which kept cookies would betray itself by
            // sending sessao=1 on its next call.
            res.set_header("Set-Cookie", "sessao=1");
            // Envelope namespace and media type both follow the version of the request. The
            // wrapper and its result are in the port's namespace, while CodigoMensagem is in that
            // of the envelopes, as the catalogue places them.
            res.set_content(std::string("<s:Envelope xmlns:s=\"") + (v12 ? platform::kSoap12Envelope : platform::kSoap11Envelope) +
                                "\"><s:Body><ConsultarResponse xmlns=\"urn:teste:porta\"><ConsultarResult xmlns:e=\"urn:teste:Envelopes\">"
                                "<e:CodigoMensagem>1</e:CodigoMensagem></ConsultarResult></ConsultarResponse></s:Body></s:Envelope>",
                            v12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8");
        });
    }
    // Returns a copy taken under the lock, so tests can inspect it without holding anything; calls
    // made later do not appear in it.
    std::vector<Recebido> lidos()
    {
        std::lock_guard l(m);
        return recebidos;
    }
    FakeHttpServer http;
    std::mutex m;
    // In order of arrival: at(1) is the second call made to this server.
    std::vector<Recebido> recebidos;
};

// Steps from the response wrapper through ConsultarResult to the code. The result must be present,
// since the pointer is followed without a check.
int Codigo(const std::unique_ptr<soap::Value>& resposta) { return resposta->contract(u"ConsultarResult")->toInt(u"CodigoMensagem"); }

TEST(ClienteSoap, SoapOneOneAndOneTwoTravelInTheirOwnForms)
{
    struct Caso {
        SoapVersion versao;
        std::string contentType;
        bool temSoapAction;
        const char* envelope;
    };
    // SOAP 1.1 names the action in the SOAPAction header; SOAP 1.2 drops that header and carries
    // the action as a parameter of the content type. The strings are compared whole, so the order
    // and spacing of the parameters count.
    const Caso casos[] = {
        {SoapVersion::Soap11, "text/xml; charset=utf-8", true, platform::kSoap11Envelope},
        {SoapVersion::Soap12, "application/soap+xml; charset=utf-8; action=\"urn:teste:porta/ITeste/Consultar\"", false, platform::kSoap12Envelope},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contentType);
        // A fresh server for each version, so the list holds exactly the one request of this case.
        Servidor s;
        s.http.start();
        auto http = std::make_shared<soap::HttpPort>();
        http->version = c.versao;
        // With false the address given is the endpoint itself, and the service and port names stay
        // empty because no description is read.
        const soap::Port porta = soap::Bind(CatalogoTeste(), u"ITeste", false, s.http.url("/soap"), {}, {}, http);
        EXPECT_EQ(Codigo(porta.call(u"Consultar", porta.arguments(u"Consultar"))), 1);
        const std::vector<Recebido> r = s.lidos();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].contentType, c.contentType);
        EXPECT_EQ(r[0].temSoapAction, c.temSoapAction);
        if (c.temSoapAction) {
            // The quotes are part of the header's value in SOAP 1.1, hence the escaped pair inside
            // the literal.
            EXPECT_EQ(r[0].soapAction, "\"urn:teste:porta/ITeste/Consultar\"");
        }
        // Looks for the namespace as an attribute value, whatever prefix the writer bound to it.
        EXPECT_NE(r[0].corpo.find(std::string("=\"") + c.envelope + "\""), std::string::npos) << r[0].corpo;
        // The schema check returns its errors as text, so an empty string means the request is
        // valid for that version.
        EXPECT_EQ(EsquemasTeste().erros(QByteArray::fromStdString(r[0].corpo), c.versao).toStdString(), "");
    }
}

TEST(ClienteSoap, HeaderBlocksAndBothHooksReachTheWire)
{
    Servidor s;
    s.http.start();
    auto http = std::make_shared<soap::HttpPort>();
    soap::Header token;
    token.name = QStringLiteral("Token");
    token.ns = QStringLiteral("urn:token");
    token.text = QStringLiteral("segredo-123");
    // Moved, not copied: a header may own a contract through a unique_ptr.
    http->headers.push_back(std::move(token));
    QStringList operacoes;
    QByteArray visto;
    // As the console does: the header element rewritten in the text before it is sent.
    http->beforeSend = [&](const QString& op, QByteArray& pedido) {
        operacoes << QStringLiteral("antes ") + op;
        // The 10 is the length of the opening tag, so de is the first byte of the header's content
        // and ate the first byte after it. This relies on the writer using the prefix s and
        // writing both tags plainly.
        const qsizetype de = pedido.indexOf("<s:Header>") + 10, ate = pedido.indexOf("</s:Header>");
        pedido.replace(de, ate - de, "<Token xmlns=\"Token\">segredo-123</Token>");
    };
    http->afterReceive = [&](const QString& op, QByteArray& resposta) {
        operacoes << QStringLiteral("depois ") + op;
        // Kept before the replacement below, so visto holds the answer as it came from the server.
        visto = resposta;
        // The server answers 1. Reading 2 afterwards shows that the hook's text is what gets
        // parsed.
        resposta.replace("<e:CodigoMensagem>1<", "<e:CodigoMensagem>2<");
    };
    const soap::Port porta = soap::Bind(CatalogoTeste(), u"ITeste", false, s.http.url("/soap"), {}, {}, http);
    EXPECT_EQ(Codigo(porta.call(u"Consultar", porta.arguments(u"Consultar"))), 2) << "what the after-receive hook left is read";
    // The whole list is compared, so a hook that ran twice, or in the other order, would fail
    // here.
    EXPECT_EQ(operacoes, QStringList({QStringLiteral("antes Consultar"), QStringLiteral("depois Consultar")}));
    EXPECT_TRUE(visto.contains("ConsultarResponse"));
    const std::vector<Recebido> r = s.lidos();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NE(r[0].corpo.find("<s:Header><Token xmlns=\"Token\">segredo-123</Token></s:Header><s:Body>"), std::string::npos) << r[0].corpo;

    // Without the rewrite the header block is written as given, in its namespace.
    http->beforeSend = nullptr;
    // Hooks are cleared on the shared object after the bind, and the same port honours that on its
    // next call: it looks at the object when calling, not when binding.
    http->afterReceive = nullptr;
    porta.call(u"Consultar", porta.arguments(u"Consultar"));
    const std::string segundo = s.lidos().at(1).corpo;
    // Starts at the colon, so the element must carry a prefix but the prefix itself is left open.
    EXPECT_NE(segundo.find(":Token>segredo-123</"), std::string::npos) << segundo;
    EXPECT_NE(segundo.find("=\"urn:token\""), std::string::npos) << segundo;
    EXPECT_EQ(s.lidos().at(1).cookie, "") << "nothing of one call is carried to the next";
}

// Surrounds the right address with two decoys: another service holding a port of the wanted name,
// and the wanted service holding another port first. Matching on the service alone or the port
// alone leads to /errado. The arguments are pasted in unescaped, so they must be valid XML text
// already.
std::string Wsdl(const std::string& servico, const std::string& porta, const std::string& endereco, const char* soapNs)
{
    return "<?xml version=\"1.0\"?><wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:soap=\"" + std::string(soapNs) +
           "\" targetNamespace=\"urn:teste:porta\"><wsdl:service name=\"Outro\"><wsdl:port name=\"" + porta +
           "\"><soap:address location=\"http://127.0.0.1:1/errado\"/></wsdl:port></wsdl:service><wsdl:service name=\"" + servico +
           "\"><wsdl:port name=\"Outra\"><soap:address location=\"http://127.0.0.1:1/errado\"/></wsdl:port><wsdl:port name=\"" + porta +
           "\"><soap:address location=\"" + endereco + "\"/></wsdl:port></wsdl:service></wsdl:definitions>";
}

TEST(ClienteSoap, DescriptionModeTakesTheEndpointOfTheNamedServiceAndPort)
{
    for (const char* soapNs : {"http://schemas.xmlsoap.org/wsdl/soap/", "http://schemas.xmlsoap.org/wsdl/soap12/"}) {
        SCOPED_TRACE(soapNs);
        // Calls are accepted on a path other than that of the description, so a client posting to
        // the address it was given would not be answered by this handler.
        Servidor s("/endpoint");
        // Captured by reference and filled after the server starts, because the text contains the
        // server's own address. No lock is needed, as the first request for it comes from the bind
        // further down.
        std::string wsdl;
        s.http.get("/Teste.svc", [&](const httplib::Request& req, httplib::Response& res) {
            if (req.has_param("wsdl")) res.set_content(wsdl, "text/xml");
            else res.status = 404;
        });
        s.http.start();
        wsdl = Wsdl("Teste", "BasicHttpBinding_ITeste", s.http.url("/endpoint").toStdString(), soapNs);
        auto http = std::make_shared<soap::HttpPort>();
        const QString endereco = s.http.url("/Teste.svc?wsdl");
        // With true the address is that of the description, and the service and port names choose
        // the endpoint in it.
        const soap::Port porta = soap::Bind(CatalogoTeste(), u"ITeste", true, endereco, QStringLiteral("Teste"), QStringLiteral("BasicHttpBinding_ITeste"), http);
        // After the bind, url holds the endpoint found, while wsdlLocation keeps the address the
        // description came from.
        EXPECT_EQ(http->url, s.http.url("/endpoint"));
        EXPECT_EQ(http->wsdlLocation, endereco);
        EXPECT_EQ(http->service, "Teste");
        EXPECT_EQ(http->port, "BasicHttpBinding_ITeste");
        EXPECT_EQ(Codigo(porta.call(u"Consultar", porta.arguments(u"Consultar"))), 1);
        EXPECT_EQ(s.lidos().size(), 1u);
    }
}

TEST(ClienteSoap, AFailedBindRaisesAndLeavesTheCallersObjectAlone)
{
    FakeHttpServer s;
    // Has the service Teste but no port named BasicHttpBinding_ITeste, so the lookup fails at its
    // last step.
    const std::string semPorta = Wsdl("Teste", "OutraPorta", "http://127.0.0.1:1/x", "http://schemas.xmlsoap.org/wsdl/soap/");
    s.get("/sem-porta", [&](const httplib::Request&, httplib::Response& res) { res.set_content(semPorta, "text/xml"); });
    s.get("/nao-wsdl", [](const httplib::Request&, httplib::Response& res) { res.set_content("<html/>", "text/html"); });
    // The root element is a proper definitions element; what sets this document apart is the
    // DOCTYPE with an external entity.
    s.get("/dtd", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\"/>", "text/xml");
    });
    s.get("/ausente", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    s.start();
    struct Caso {
        const char* caso;
        const char* tipoPorta;
        bool wsdl;
        QString endereco;
        const char* erro;
    };
    // Each case gives a fragment of the expected message, so a bind that fails for some other
    // reason does not pass.
    const Caso casos[] = {
        {"a port type the catalogue lacks", "IOutra", false, s.url("/soap"), "não está no catálogo"},
        {"a WSDL without the port", "ITeste", true, s.url("/sem-porta"), "não tem o endereço da porta BasicHttpBinding_ITeste"},
        {"a WSDL that is none", "ITeste", true, s.url("/nao-wsdl"), "não é uma descrição de serviço"},
        {"a WSDL with a DTD", "ITeste", true, s.url("/dtd"), "DTD"},
        {"a WSDL not found", "ITeste", true, s.url("/ausente"), "código HTTP 404"},
        {"a WSDL nobody serves", "ITeste", true, QStringLiteral("http://127.0.0.1:1/x?wsdl"), "Falha na comunicação"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        auto http = std::make_shared<soap::HttpPort>();
        // A recognisable value set before the bind; finding it unchanged afterwards shows that the
        // failure wrote nothing to the object.
        http->url = QStringLiteral("http://127.0.0.1:9/antes");
        soap::Header h;
        h.name = QStringLiteral("Token");
        http->headers.push_back(std::move(h));
        bool chamado = false;
        http->beforeSend = [&](const QString&, QByteArray&) { chamado = true; };
        try {
            soap::Bind(CatalogoTeste(), QString::fromLatin1(c.tipoPorta), c.wsdl, c.endereco, QStringLiteral("Teste"),
                       QStringLiteral("BasicHttpBinding_ITeste"), http);
            // Reached only when Bind returns, which is the failure this test looks for.
            ADD_FAILURE() << "bound";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.erro))) << e.message().toStdString();
        }
        // Back to the test's own reference: the failed bind kept no share of the object.
        EXPECT_EQ(http.use_count(), 1);
        EXPECT_EQ(http->url, "http://127.0.0.1:9/antes");
        EXPECT_EQ(http->wsdlLocation, "");
        ASSERT_EQ(http->headers.size(), 1u);
        ASSERT_TRUE(http->beforeSend);
        // Fetching the description must not run beforeSend, which is meant for operation requests.
        EXPECT_FALSE(chamado);
        // The same failures with no object of the caller's: the one made for the bind goes with it.
        EXPECT_THROW(soap::Bind(CatalogoTeste(), QString::fromLatin1(c.tipoPorta), c.wsdl, c.endereco, QStringLiteral("Teste"),
                                QStringLiteral("BasicHttpBinding_ITeste")),
                     platform::Error);
    }

    // A port lives on its object; the object outlives the port with its caller.
    auto http = std::make_shared<soap::HttpPort>();
    {
        const soap::Port porta = soap::Bind(CatalogoTeste(), u"ITeste", false, s.url("/soap"), {}, {}, http);
        // One share is the test's and one the port's, so the object stays alive as long as either
        // of them does.
        EXPECT_EQ(http.use_count(), 2);
        EXPECT_EQ(&porta.http(), http.get());
        EXPECT_THROW(porta.arguments(u"Inexistente"), platform::Error);
    }
    EXPECT_EQ(http.use_count(), 1);
    // What a successful bind wrote stays on the object after the port is gone.
    EXPECT_EQ(http->url, s.url("/soap"));
}

} // namespace

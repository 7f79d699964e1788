// The platform's factories: the default address from the deployed setting with the service's
// path, description mode against a WSDL the stand-in serves, a given address unchanged, and
// failures that leave the caller's object alone.
#include "platform/Error.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/FakeHttpServer.h"
#include "tms_client/Clientes.h"

#include <gtest/gtest.h>
#include <httplib.h>

using namespace tulva;

namespace {

TEST(FabricasTms, AnEmptyAddressTakesThePlatformAddressWithTheServicePath)
{
    const test::ConfiguracaoDaVez config({{QStringLiteral("tms/endereco"), QStringLiteral("https://tms.exemplo.com.br/")}});
    EXPECT_EQ(tms::EnderecoPadrao(tms::kCargas, false), "https://tms.exemplo.com.br/DOZ.WebService/Cargas.svc");
    EXPECT_EQ(tms::EnderecoPadrao(tms::kCargas, true), "https://tms.exemplo.com.br/DOZ.WebService/Cargas.svc?wsdl");
    auto http = std::make_shared<soap::HttpPort>();
    const soap::Port porta = tms::NewCargasClient(false, {}, http);
    EXPECT_EQ(http->url, "https://tms.exemplo.com.br/DOZ.WebService/Cargas.svc");
    EXPECT_EQ(porta.type().name, "ICargas");
    EXPECT_EQ(&porta.http(), http.get()) << "the caller's object";
    // Without an object the factory makes one, held by the port alone.
    const soap::Port propria = tms::NewCargasClient(false, {});
    EXPECT_EQ(propria.http().url, "https://tms.exemplo.com.br/DOZ.WebService/Cargas.svc");
    EXPECT_EQ(propria.httpPort().use_count(), 1);
    // A given address is used as it stands, no path added.
    EXPECT_EQ(tms::NewCargasClient(false, QStringLiteral("http://10.0.0.1:8080/Cargas.svc"), http).http().url, "http://10.0.0.1:8080/Cargas.svc");
}

TEST(FabricasTms, DescriptionModeReadsTheEndpointOfTheCargasPortFromTheWsdl)
{
    test::FakeHttpServer servidor;
    std::string wsdl;
    std::string pedido;
    servidor.get("/DOZ.WebService/Cargas.svc", [&](const httplib::Request& req, httplib::Response& res) {
        pedido = req.target;
        res.set_content(wsdl, "text/xml");
    });
    servidor.start();
    wsdl = "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\">"
           "<wsdl:service name=\"Cargas\"><wsdl:port name=\"BasicHttpBinding_ICargas\" binding=\"tns:b\"><soap:address location=\"" +
           servidor.url("/DOZ.WebService/Cargas.svc").toStdString() + "\"/></wsdl:port></wsdl:service></wsdl:definitions>";
    const test::ConfiguracaoDaVez config({{QStringLiteral("tms/endereco"), servidor.url()}});
    auto http = std::make_shared<soap::HttpPort>();
    tms::NewCargasClient(true, {}, http);
    EXPECT_EQ(pedido, "/DOZ.WebService/Cargas.svc?wsdl");
    EXPECT_EQ(http->wsdlLocation, servidor.url("/DOZ.WebService/Cargas.svc?wsdl"));
    EXPECT_EQ(http->service, "Cargas");
    EXPECT_EQ(http->port, "BasicHttpBinding_ICargas");
    EXPECT_EQ(http->url, servidor.url("/DOZ.WebService/Cargas.svc"));
}

TEST(FabricasTms, AFailedFactoryLeavesTheCallersObjectAlone)
{
    test::FakeHttpServer servidor;
    servidor.get("/DOZ.WebService/Cargas.svc", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    servidor.start();
    struct Caso {
        const char* caso;
        QString endereco;
        bool wsdl;
        const char* erro;
    };
    const Caso casos[] = {
        {"no platform address deployed", {}, false, "tms/endereco"},
        {"no platform address deployed, description mode", {}, true, "tms/endereco"},
        {"a WSDL that cannot be read", servidor.url("/DOZ.WebService/Cargas.svc?wsdl"), true, "código HTTP 500"},
    };
    const test::ConfiguracaoDaVez config({{QStringLiteral("tms/endereco"), QString()}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        auto http = std::make_shared<soap::HttpPort>();
        http->url = QStringLiteral("http://127.0.0.1:9/antes");
        http->version = platform::SoapVersion::Soap12;
        try {
            tms::NewCargasClient(c.wsdl, c.endereco, http);
            ADD_FAILURE() << "bound";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.erro))) << e.message().toStdString();
        }
        EXPECT_EQ(http.use_count(), 1);
        EXPECT_EQ(http->url, "http://127.0.0.1:9/antes");
        EXPECT_EQ(http->version, platform::SoapVersion::Soap12);
        EXPECT_EQ(http->wsdlLocation, "");
    }
}

} // namespace

// The platform's factories: the default address from the deployed setting with the service's
// path, description mode against a WSDL the stand-in serves, a given address unchanged, and
// failures that leave the caller's object alone.
#include "platform/Error.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/FakeHttpServer.h"
#include "tms_client/Clientes.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>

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

// Each service's factory with an empty address: the platform address and the service's path, and
// in description mode the WSDL beside it, read for the service's own service and port names.
TEST(FabricasTms, EachServiceBindsItsDefaultAddressWithAndWithoutTheDescription)
{
    const struct {
        soap::Port (*fabrica)(bool, const QString&, std::shared_ptr<soap::HttpPort>);
        const char* servico;
        const char* tipo;
        const char* caminho;
    } servicos[] = {
        {tms::NewCargasClient, "Cargas", "ICargas", "/DOZ.WebService/Cargas.svc"},
        {tms::NewNFeClient, "NFe", "INFe", "/DOZ.WebService/NFe.svc"},
        {tms::NewCTeClient, "CTe", "ICTe", "/DOZ.WebService/CTe.svc"},
        {tms::NewMDFeClient, "MDFe", "IMDFe", "/DOZ.WebService/MDFe.svc"},
    };
    test::FakeHttpServer servidor;
    std::mutex mutex;
    QStringList pedidos;
    for (const auto& s : servicos) {
        const std::string caminho = s.caminho, servico = s.servico, tipo = s.tipo;
        servidor.get(caminho, [&, caminho, servico, tipo](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard trava(mutex);
                pedidos << QString::fromStdString(req.target);
            }
            // The WSDL names the endpoint at another path, so that the port is seen to take it from there.
            res.set_content("<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\">"
                            "<wsdl:service name=\"" + servico + "\"><wsdl:port name=\"BasicHttpBinding_" + tipo +
                                "\" binding=\"tns:b\"><soap:address location=\"http://127.0.0.1:9" + caminho +
                                "/ponto\"/></wsdl:port></wsdl:service></wsdl:definitions>",
                            "text/xml");
        });
    }
    servidor.start();
    const test::ConfiguracaoDaVez config({{QStringLiteral("tms/endereco"), servidor.url() + u'/'}});
    for (const auto& s : servicos) {
        SCOPED_TRACE(s.servico);
        const QString caminho = QString::fromLatin1(s.caminho);
        auto http = std::make_shared<soap::HttpPort>();
        const soap::Port direta = s.fabrica(false, {}, http);
        EXPECT_EQ(direta.type().name, s.tipo);
        EXPECT_EQ(http->url, servidor.url(caminho));
        EXPECT_EQ(http->wsdlLocation, "");

        auto descrito = std::make_shared<soap::HttpPort>();
        const soap::Port porWsdl = s.fabrica(true, {}, descrito);
        EXPECT_EQ(porWsdl.type().name, s.tipo);
        EXPECT_EQ(descrito->wsdlLocation, servidor.url(caminho + QStringLiteral("?wsdl")));
        EXPECT_EQ(descrito->service, s.servico);
        EXPECT_EQ(descrito->port, QStringLiteral("BasicHttpBinding_") + QString::fromLatin1(s.tipo));
        EXPECT_EQ(descrito->url, QStringLiteral("http://127.0.0.1:9") + caminho + QStringLiteral("/ponto"));
        std::lock_guard trava(mutex);
        EXPECT_EQ(pedidos.takeLast(), caminho + QStringLiteral("?wsdl"));
    }
}

} // namespace

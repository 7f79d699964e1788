// The load the send describes (CargaIntegracao) as the console fills it through its typed
// setters: the nineteen elements the send sets, each written in the load's order and read back;
// the accessor's refusal of another contract; a second set replacing the first.
#include "platform/Error.h"
#include "soap/Reader.h"
#include "soap/Writer.h"
#include "tms_client/CargaIntegracao.h"
#include "tms_client/Catalogo.h"
#include "tms_client/TmsTeste.h"

#include <functional>
#include <memory>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.");

// A port whose AdicionarCarga carries the load as the platform's operation names it.
const char kTeste[] = R"(
namespace Teste urn:teste:tms

port ITeste
    namespace   Teste
    action      urn:teste:tms/%operationName%
    style       document
    result      %operationName%Result
    op AdicionarCarga -> string
        carga                   CargaIntegracao (WebService.Carga)
)";

const soap::Catalogue& CatalogoCarga()
{
    static const soap::Catalogue c(test::TextosTms({"Envelopes", "Frota", "Carga", "WebServiceCarga", "Cancelamento", "Pedido", "Financeiro", "Frete", "NFe", "CTe",
                                                    "WebServiceCTe", "MDFe", "WebService"},
                                                   {{"Teste", kTeste}}));
    return c;
}

const test::EsquemasSoap& Esquemas()
{
    static const test::EsquemasSoap e(CatalogoCarga(), QStringLiteral("ITeste"));
    return e;
}

const soap::PortType& Porta() { return *CatalogoCarga().port(u"ITeste"); }
const soap::Operation& Adicionar() { return *Porta().operation(u"AdicionarCarga"); }

QByteArray Escreve(const soap::Value& argumentos) { return soap::WriteRequest(Porta(), Adicionar(), argumentos, platform::SoapVersion::Soap11); }

soap::Decimal D(const char16_t* texto) { return *soap::Decimal::parse(texto); }

// The load's elements a written text carries, by name, in their order (the level below "carga").
QStringList ElementosDaCarga(const QByteArray& texto)
{
    QStringList r;
    for (const QString& l : test::ElementosDe(texto))
        if (l.startsWith(u"  {"_s) && !l.startsWith(u"   "_s)) r << l.mid(l.indexOf(u'}') + 1);
    return r;
}

// Each of the nineteen setters writes its element and nothing else; the scalars at their defaults
// (0, false, the first value of an enumeration) are written all the same, in the load's order.
TEST(CargaIntegracaoTms, EachSetterWritesItsElementAndOnlyIt)
{
    struct Caso {
        const char* elemento;
        std::function<void(tms::CargaIntegracao&)> define;
        const char* escrito; // the text the element's written form holds, or null for a contract or list
    };
    const Caso casos[] = {
        {"Destinatario", [](tms::CargaIntegracao& c) { c.novoDestinatario().setCPFCNPJ(u"11144477735"_s); }, nullptr},
        {"Distancia", [](tms::CargaIntegracao& c) { c.setDistancia(D(u"0")); }, "0"},
        {"FecharCargaAutomaticamente", [](tms::CargaIntegracao& c) { c.setFecharCargaAutomaticamente(false); }, "false"},
        {"Filial", [](tms::CargaIntegracao& c) { c.novaFilial().setCodigoIntegracao(u"0101"_s); }, nullptr},
        {"ModeloVeicular", [](tms::CargaIntegracao& c) { c.novoModeloVeicular().setCodigoIntegracao(u"BITREM"_s); }, nullptr},
        {"Motoristas", [](tms::CargaIntegracao& c) { c.novoMotorista().setCPF(u"12345678909"_s); }, nullptr},
        {"NumeroCarga", [](tms::CargaIntegracao& c) { c.setNumeroCarga(QString()); }, ""},
        {"NumeroPedidoEmbarcador", [](tms::CargaIntegracao& c) { c.setNumeroPedidoEmbarcador(u"PED-4471"_s); }, "PED-4471"},
        {"OrdemEntrega", [](tms::CargaIntegracao& c) { c.setOrdemEntrega(0); }, "0"},
        {"PesoBruto", [](tms::CargaIntegracao& c) { c.setPesoBruto(D(u"1294.380")); }, "1294.380"},
        {"PesoLiquido", [](tms::CargaIntegracao& c) { c.setPesoLiquido(D(u"1250.75")); }, "1250.75"},
        {"Produtos", [](tms::CargaIntegracao& c) { c.novoProduto().setCodigoProduto(u"10452"_s); }, nullptr},
        {"Remetente", [](tms::CargaIntegracao& c) { c.novoRemetente().setCPFCNPJ(u"12345678000195"_s); }, nullptr},
        {"TipoCargaEmbarcador", [](tms::CargaIntegracao& c) { c.novoTipoCargaEmbarcador().setCodigoIntegracao(u"RESF"_s); }, nullptr},
        {"TipoOperacao", [](tms::CargaIntegracao& c) { c.novoTipoOperacao().setCodigoIntegracao(u"VENDA"_s); }, nullptr},
        {"TipoPagamento", [](tms::CargaIntegracao& c) { c.setTipoPagamento(tms::TipoPagamento::Pago); }, "Pago"},
        {"TipoTomador", [](tms::CargaIntegracao& c) { c.setTipoTomador(tms::TipoTomador::Remetente); }, "Remetente"},
        {"TransportadoraEmitente", [](tms::CargaIntegracao& c) { c.novaTransportadoraEmitente().setCNPJ(u"98765432000110"_s); }, nullptr},
        {"Veiculo", [](tms::CargaIntegracao& c) { c.novoVeiculo().setPlaca(u"MKZ1A23"_s); }, nullptr},
    };
    ASSERT_EQ(std::size(casos), 19u);
    soap::Value todos(*Adicionar().request);
    tms::CargaIntegracao inteira(todos.newContract(u"carga"));
    QStringList nomes;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.elemento);
        soap::Value a(*Adicionar().request);
        tms::CargaIntegracao carga(a.newContract(u"carga"));
        k.define(carga);
        k.define(inteira);
        const QByteArray texto = Escreve(a);
        EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
        EXPECT_EQ(ElementosDaCarga(texto), QStringList{QString::fromLatin1(k.elemento)});
        if (k.escrito) {
            const QByteArray forma = QByteArray(k.escrito).isEmpty() ? QByteArray(":") + k.elemento + "/>" : QByteArray(":") + k.elemento + ">" + k.escrito + "</";
            EXPECT_TRUE(texto.contains(forma)) << texto.toStdString();
        }
        const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Adicionar().request, texto, 1 << 20);
        EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
        nomes << QString::fromLatin1(k.elemento);
    }
    // All nineteen at once: each once, in the catalogue's order of the load.
    const QByteArray texto = Escreve(todos);
    EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
    QStringList naOrdem;
    for (const soap::Element& e : tms::CargaIntegracao::Tipo().elements)
        if (nomes.contains(e.name)) naOrdem << e.name;
    EXPECT_EQ(ElementosDaCarga(texto), naOrdem);
}

// A contract set twice holds the last (the first freed); drivers and product lines are appended
// in order; the enumerations are written by the value name of their ordinal.
TEST(CargaIntegracaoTms, ASecondSetReplacesAndListsAppendInOrder)
{
    soap::Value a(*Adicionar().request);
    tms::CargaIntegracao carga(a.newContract(u"carga"));
    carga.novoVeiculo().setPlaca(u"AAA0A00"_s).novoReboque().setPlaca(u"AAA0A01"_s);
    carga.novoVeiculo().setPlaca(u"MKZ1A23"_s);
    carga.novoMotorista().setCPF(u"12345678909"_s);
    carga.novoMotorista().setCPF(u"98765432100"_s);
    carga.novoProduto().setCodigoProduto(u"10452"_s);
    carga.novoProduto().setCodigoProduto(u"20118"_s);
    carga.setTipoPagamento(tms::TipoPagamento::Outros).setTipoPagamento(tms::TipoPagamento::A_Pagar);
    carga.setTipoTomador(tms::TipoTomador::Destinatario);
    const QByteArray texto = Escreve(a);
    EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Adicionar().request, texto, 1 << 20);
    const soap::Value& c = *lido->contract(u"carga");
    EXPECT_EQ(c.contract(u"Veiculo")->text(u"Placa"), "MKZ1A23");
    EXPECT_FALSE(c.contract(u"Veiculo")->stored(u"Reboques")) << "the first tractor's trailers went with it";
    ASSERT_EQ(c.list(u"Motoristas")->size(), 2);
    EXPECT_EQ(c.list(u"Motoristas")->contract(0)->text(u"CPF"), "12345678909");
    EXPECT_EQ(c.list(u"Motoristas")->contract(1)->text(u"CPF"), "98765432100");
    ASSERT_EQ(c.list(u"Produtos")->size(), 2);
    EXPECT_EQ(c.list(u"Produtos")->contract(1)->text(u"CodigoProduto"), "20118");
    EXPECT_EQ(c.enumName(u"TipoPagamento"), "A_Pagar");
    EXPECT_EQ(c.enumName(u"TipoTomador"), "Destinatario");
    EXPECT_FALSE(texto.contains("AAA0A0")) << texto.toStdString();
}

// The accessor takes only the load of WebService.Carga: the complete load of the same namespace
// and an order are refused, naming the contract.
TEST(CargaIntegracaoTms, TheAccessorTakesOnlyTheLoadContract)
{
    soap::Value completa(*CatalogoCarga().typeIn(u"WebService.Carga", u"CargaIntegracaoCompleta"));
    soap::Value pedido(*CatalogoCarga().typeIn(u"WebService.Carga", u"Pedido"));
    for (soap::Value* v : {&completa, &pedido}) {
        try {
            tms::CargaIntegracao c(*v);
            ADD_FAILURE() << v->type().name.toStdString() << " taken as a load";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().contains(u"CargaIntegracao")) << e.message().toStdString();
        }
    }
    soap::Value carga(tms::CargaIntegracao::Tipo());
    EXPECT_NO_THROW(tms::CargaIntegracao{carga});
}

} // namespace

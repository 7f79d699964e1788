// The web-service layer and the Cargas service's load and cancellation contracts (WebService.Carga
// with Agrupamento and Resumo, WebService.CargaCancelamento, WebService, WebService.Pedido,
// WebService.Ocorrencia, WebService.Rest with its document-transport orders, WebService.GestaoPatio,
// the loading blocks, the justification and the result centre): each one as tabled, round-tripped with every element set and passed by the schemas
// generated from the catalogue; contracts sharing a wire name told apart by their holder.
#include "soap/Reader.h"
#include "platform/Error.h"
#include "soap/Writer.h"
#include "tms_client/Catalogo.h"
#include "tms_client/TmsTeste.h"
#include "tms_client/contracts/Textos.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <memory>

using namespace tulva;
using soap::Kind;
using namespace Qt::StringLiterals;

namespace {

// Type::ns holds the full namespace, while typeIn takes the part after this prefix. The trailing
// dot belongs to it, so a short name is appended directly: "WebService.Carga" gives the namespace
// the orders travel in.
const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.");

// A port (beside the stand-ins of what later texts bring) whose Eco carries every contract of
// these namespaces.
const char kTeste[] = R"(
namespace Teste urn:teste:tms

port ITeste
    namespace   Teste
    action      urn:teste:tms/%operationName%
    style       document
    result      %operationName%Result
    op Eco -> string
        Protocolos                         Protocolos (WebService.Carga)
        Pedidos                            list of Pedido (WebService.Carga) item Pedido
        NotaFiscal                         NotaFiscal (WebService.Carga)
        CargaIntegracaoCompleta            CargaIntegracaoCompleta (WebService.Carga)
        CodigosIntegracao                  CodigosIntegracao (WebService.Carga)
        CargaSituacao                      CargaSituacao (WebService.Carga)
        CargaCancelamento                  CargaCancelamento (WebService.Carga)
        CargaAgrupadaAguardandoIntegracao  CargaAgrupadaAguardandoIntegracao (WebService.Carga)
        CargaPreCalculoFrete               CargaPreCalculoFrete (WebService.Carga)
        CargaRotaFrete                     CargaRotaFrete (WebService.Carga)
        ValePedagio                        ValePedagio (WebService.Carga)
        DadosTransporte                    DadosTransporte (WebService.Carga)
        Carga                              Carga (WebService.Carga)
        AjusteDatasPedido                  AjusteDatasPedido (WebService.Carga)
        Agrupador                          Agrupador (WebService.Carga.Agrupamento)
        Resumo                             Carga (WebService.Carga.Resumo)
        BlocosPedidosCarregamento          BlocosPedidosCarregamento (Embarcador.Pedido)
        EnvioCancelamentoCarga             EnvioCancelamentoCarga (WebService.CargaCancelamento)
        Canceladas                         list of CargaCancelamento (WebService.CargaCancelamento) item CargaCancelamento
        MesoRegiao                         MesoRegiao (WebService)
        Filiais                            list of Filiais (WebService.Pedido) item Filiais
        Organizacao                        list of Organizacao (WebService.Pedido) item Organizacao
        Ocorrencia                         Ocorrencia (WebService.Ocorrencia)
        VeiculoRest                        Veiculo (WebService.Rest)
        MotoristasRest                     list of Motorista (WebService.Rest) item Motorista
        CargaAtualizacaoRolagem            CargaAtualizacaoRolagem (WebService.Carga)
        CargaDocumentos                    CargaDocumentos (WebService.Carga)
        AlteracaoPedido                    AlteracaoPedido (WebService.Pedido)
        RetornoAlteracaoPedido             RetornoAlteracaoPedido (WebService.Pedido)
        DocumentoTransporte                DocumentoTransporte (WebService.Rest)
        Etapas                             list of AtualizacaoStatusEtapa (WebService.GestaoPatio) item AtualizacaoStatusEtapa
        Postagens                          list of PostagemCorreios (WebService.Carga) item PostagemCorreios
        Booking                            Booking (WebService.Carga)
        CargaIntegracao                    CargaIntegracao (WebService.Carga)
        BookingPortage                     BookingPortage (WebService.Carga)
        BookingPortageFreight              BookingPortageFreight (WebService.Carga)
        RetornoBooking                     RetornoBooking (WebService.Carga)
        DadosTransporteMaritimo            DadosTransporteMaritimo (WebService.Carga)
        PortoViagem                        PortoViagem (WebService.Carga)
        NavioViagem                        NavioViagem (WebService.Carga)
        InLand                             InLand (WebService.Carga)
        ViaTransporte                      ViaTransporte (WebService.Carga)
        Especie                            Especie (WebService.Carga)
        Despachante                        Despachante (WebService.Carga)
        EmbarqueContainer                  EmbarqueContainer (WebService.Carga)
        Encaixe                            Carregamento (WebService.Carregamento.EncaixeRetira)
        Documentacao                       Documentacao (Embarcador.Documentos)
        ProtocolosDocumentacao             Protocolos (Embarcador.Documentos)
        AgrupamentoCarga                   AgrupamentoCarga (Embarcador.Carga)
        CarregamentoPreCarga               CarregamentoPreCarga (Embarcador.Carga)
        EDINotfis                          EDINotfis (Embarcador.Carga)
        FreteNegociado                     FreteNegociado (Embarcador.Carga)
        Funcionario                        Funcionario (Embarcador.Carga)
        Deposito                           Deposito (Embarcador.Pedido)
        RateioFreteProduto                 RateioFreteProduto (Embarcador.Pedido)
    op Pedidos -> string
        Pedido                             Pedido (WebService.Carga)
        Ocorrencia                         Ocorrencia (WebService.Ocorrencia)
)";

// The reduced catalogue behind the requests, schemas and round trips below. It is built once, on
// first use, and shared, which matters because types are compared by address: a pointer from here
// does not equal the pointer of the same contract in tms::Catalogo().
const soap::Catalogue& CatalogoWs()
{
    static const soap::Catalogue c(test::TextosTms({"Frota", "Carga", "WebServiceCarga", "Cancelamento", "Pedido", "Financeiro", "Frete", "NFe", "CTe", "WebServiceCTe", "WebService"},
                                                    {{"Pendentes", test::kPendentesCarga}, {"Teste", kTeste}}));
    return c;
}

// Porta and Eco dereference what the lookup returns, so the port and the operation must stay
// declared in kTeste under exactly these names.
const soap::PortType& Porta() { return *CatalogoWs().port(u"ITeste"); }
const soap::Operation& Eco() { return *Porta().operation(u"Eco"); }

// The schemas are generated once because many tests validate against them. CatalogoWs() finishes
// its construction before this object does, so at exit the catalogue is destroyed after the
// schemas built from it.
const test::EsquemasSoap& Esquemas()
{
    static const test::EsquemasSoap esquemas(CatalogoWs());
    return esquemas;
}

// The contracts of these texts with their namespace, number of elements and a class each carries;
// beside them only list types; the value elements that are nillable though their kind is not;
// the platform's spellings; the element types that tell look-alikes apart.
TEST(WebServiceTms, EachContractHasItsElementsAndOccurrencesAsTabled)
{
    const soap::Catalogue& c = tms::Catalogo();
    // A row is found by namespace and name together, because names repeat: five rows are called
    // Pedido and differ in namespace, size and class. The class must be a complete entry of the
    // type's notes; a part of one does not match.
    struct Caso {
        const char16_t* ns;
        const char16_t* nome;
        size_t elementos;
        const char16_t* classe;
    };
    const Caso casos[] = {
        {u"WebService.Carga", u"Protocolos", 6, u"WSNFe.Protocolos4"},
        {u"WebService.Carga", u"Pedido", 88, u"WSCargas.Pedido7"},
        {u"WebService.Carga", u"NotaFiscal", 15, u"WSCargas.NotaFiscal4"},
        {u"WebService.Carga", u"CargaIntegracaoCompleta", 6, u"WSCargas.CargaIntegracaoCompleta2"},
        {u"WebService.Carga", u"CodigosIntegracao", 3, u"WSCargas.CodigosIntegracao2"},
        {u"WebService.Carga", u"CargaSituacao", 4, u"WSCargas.CargaSituacao2"},
        {u"WebService.Carga", u"CargaCancelamento", 6, u"WSCargas.CargaCancelamento4"},
        {u"WebService.Carga", u"CargaAgrupadaAguardandoIntegracao", 2, u"WSCargas.CargaAgrupadaAguardandoIntegracao2"},
        {u"WebService.Carga", u"CargaFilhaAguardandoIntegracao", 1, u"WSCargas.CargaFilhaAguardandoIntegracao2"},
        {u"WebService.Carga", u"CargaPreCalculoFrete", 3, u"WSCargas.CargaPreCalculoFrete2"},
        {u"WebService.Carga", u"CargaPreCalculoFreteDadosPedido", 2, u"WSCargas.CargaPreCalculoFreteDadosPedido2"},
        {u"WebService.Carga", u"CargaRotaFrete", 4, u"WSCargas.CargaRotaFrete2"},
        {u"WebService.Carga", u"ValePedagio", 8, u"WSCargas.ValePedagio2"},
        {u"WebService.Carga", u"PracaValePedagio", 6, u"WSCargas.PracaValePedagio2"},
        {u"WebService.Carga", u"DadosTransporte", 7, u"WSCargas.DadosTransporte2"},
        {u"WebService.Carga", u"Carga", 13, u"WSCargas.Carga4"},
        {u"WebService.Carga", u"AjusteDatasPedido", 3, u"WSCargas.AjusteDatasPedido2"},
        {u"WebService.Carga", u"PostagemCorreios", 3, u"WSCargas.PostagemCorreios2"},
        {u"WebService.Carga", u"CargaIntegracao", 269, u"WSCargas.CargaIntegracao2"},
        {u"WebService.Carga", u"Booking", 8, u"WSCargas.Booking2"},
        {u"WebService.Carga", u"BookingStatus", 3, u"WSCargas.BookingStatus2"},
        {u"WebService.Carga", u"BookingStatusMaritme", 5, u"WSCargas.BookingStatusMaritme2"},
        {u"WebService.Carga", u"BookingStatusAir", 4, u"WSCargas.BookingStatusAir2"},
        {u"WebService.Carga", u"BookingPortage", 3, u"WSCargas.BookingPortage2"},
        {u"WebService.Carga", u"BookingPortageFreight", 18, u"WSCargas.BookingPortageFreight2"},
        {u"WebService.Carga", u"BookingPortageRoutingInformation", 7, u"WSCargas.BookingPortageRoutingInformation2"},
        {u"WebService.Carga", u"BookingPortageCargoDetails", 1, u"WSCargas.BookingPortageCargoDetails2"},
        {u"WebService.Carga", u"BookingContainer", 1, u"WSCargas.BookingContainer2"},
        {u"WebService.Carga", u"BookingContainerDetails", 6, u"WSCargas.BookingContainerDetails2"},
        {u"WebService.Carga", u"RetornoBooking", 4, u"WSCargas.RetornoBooking2"},
        {u"WebService.Carga", u"DadosTransporteMaritimo", 32, u"WSCargas.DadosTransporteMaritimo2"},
        {u"WebService.Carga", u"PortoViagem", 4, u"WSCargas.PortoViagem2"},
        {u"WebService.Carga", u"NavioViagem", 4, u"WSCargas.NavioViagem2"},
        {u"WebService.Carga", u"InLand", 2, u"WSCargas.InLand2"},
        {u"WebService.Carga", u"ViaTransporte", 2, u"WSCargas.ViaTransporte2"},
        {u"WebService.Carga", u"Especie", 2, u"WSCargas.Especie2"},
        {u"WebService.Carga", u"Despachante", 2, u"WSCargas.Despachante2"},
        {u"WebService.Carga", u"EmbarqueContainer", 3, u"WSCargas.EmbarqueContainer2"},
        {u"WebService.Carregamento.EncaixeRetira", u"Carregamento", 9, u"WSCargas.Carregamento4"},
        {u"WebService.Carregamento.EncaixeRetira", u"Pedido", 4, u"WSCargas.Pedido8"},
        {u"WebService.Carregamento.EncaixeRetira", u"Produto", 3, u"WSCargas.Produto4"},
        {u"Embarcador.Documentos", u"Documentacao", 13, u"WSCargas.Documentacao2"},
        {u"Embarcador.Documentos", u"Protocolos", 1, u"WSCargas.Protocolos3"},
        {u"Embarcador.Usuarios", u"PerfilAcesso", 6, u"WSCargas.PerfilAcesso2"},
        {u"WebService.Carga", u"CargaAtualizacaoRolagem", 12, u"WSCargas.CargaAtualizacaoRolagem2"},
        {u"WebService.Carga", u"CargaDocumentos", 9, u"WSCargas.CargaDocumentos2"},
        {u"WebService.Carga.Agrupamento", u"Agrupador", 7, u"WSCargas.Agrupador2"},
        {u"WebService.Carga.Agrupamento", u"PedidoAgrupamento", 10, u"WSCargas.PedidoAgrupamento2"},
        {u"WebService.Carga.Agrupamento", u"Roteirizacao", 7, u"WSCargas.Roteirizacao2"},
        {u"WebService.Carga.Resumo", u"Carga", 4, u"WSCargas.Carga3"},
        {u"WebService.Carga.Resumo", u"Pedido", 4, u"WSCargas.Pedido6"},
        {u"WebService.Carga.Resumo", u"Documento", 4, u"WSCargas.Documento2"},
        {u"Embarcador.Pedido", u"BlocosPedidosCarregamento", 2, u"WSCargas.BlocosPedidosCarregamento2"},
        {u"Embarcador.Carga.MontagemCarga", u"BlocoCarregamento", 2, u"WSCargas.BlocoCarregamento3"},
        {u"WebService.CargaCancelamento", u"EnvioCancelamentoCarga", 16, u"WSCargas.EnvioCancelamentoCarga2"},
        {u"WebService.CargaCancelamento", u"EnvioCancelamentoCTe", 9, u"WSCargas.EnvioCancelamentoCTe2"},
        {u"WebService.CargaCancelamento", u"EnvioCancelamentoAverbacaoCTe", 8, u"WSCargas.EnvioCancelamentoAverbacaoCTe2"},
        {u"WebService.CargaCancelamento", u"JustificativaCancelamento", 3, u"WSCargas.JustificativaCancelamento2"},
        {u"WebService.CargaCancelamento", u"CargaCancelamento", 5, u"WSCargas.CargaCancelamento3"},
        {u"Embarcador.Financeiro", u"Justificativa", 3, u"WSCargas.Justificativa2"},
        {u"Embarcador.Financeiro", u"CentroResultado", 2, u"WSCTe.CentroResultado4"},
        {u"WebService", u"MesoRegiao", 2, u"WSMDFe.MesoRegiao2"},
        {u"WebService", u"TipoPercurso", 2, u"WSCargas.TipoPercurso2"},
        {u"WebService", u"InformacoesAdicionais", 1, u"WSCargas.InformacoesAdicionais2"},
        {u"WebService", u"TipoDT", 2, u"WSCargas.TipoDT2"},
        {u"WebService", u"UnidadeNegocio", 2, u"WSCargas.UnidadeNegocio2"},
        {u"WebService.Pedido", u"AlteracaoPedido", 17, u"WSCargas.AlteracaoPedido2"},
        {u"WebService.Pedido", u"RetornoAlteracaoPedido", 3, u"WSCargas.RetornoAlteracaoPedido2"},
        {u"WebService.GestaoPatio", u"AtualizacaoStatusEtapa", 3, u"WSCargas.AtualizacaoStatusEtapa2"},
        {u"WebService.Pedido", u"Filiais", 4, u"WSNFe.Filiais2"},
        {u"WebService.Pedido", u"Organizacao", 6, u"WSCargas.Organizacao2"},
        {u"WebService.Ocorrencia", u"Ocorrencia", 9, u"WSCTe.Ocorrencia2"},
        {u"WebService.Ocorrencia", u"Pedido", 2, u"WSCTe.Pedido2"},
        {u"WebService.Rest", u"Veiculo", 2, u"WSCargas.Veiculo3"},
        {u"WebService.Rest", u"Motorista", 2, u"WSCargas.Motorista4"},
        {u"WebService.Rest", u"DocumentoTransporte", 18, u"WSCargas.DocumentoTransporte2"},
        {u"WebService.Rest.Unilever", u"Pedido", 3, u"WSCargas.Pedido5"},
        {u"WebService.Rest.Unilever", u"Stage", 14, u"WSCargas.Stage2"},
    };
    // The first loop fills both sets, and the two checks after it rely on them: one looks for
    // types of these namespaces that have no row, the other goes through the elements of the
    // tabled contracts.
    QSet<const soap::Type*> tabelados;
    QSet<QString> espacos;
    for (const Caso& k : casos) {
        const QString ns = QStringView(k.ns).toString();
        SCOPED_TRACE((ns + u' ' + QStringView(k.nome).toString()).toStdString());
        // A row whose type is missing ends the whole test here. The later steps dereference typeIn
        // without looking, and this assertion is what lets them do so for the tabled contracts.
        const soap::Type* t = c.typeIn(ns, k.nome);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ns, kBase + ns);
        EXPECT_EQ(t->kind, Kind::Contract);
        EXPECT_EQ(t->elements.size(), k.elementos);
        EXPECT_TRUE(t->notes.contains(QStringView(k.classe).toString())) << t->notes.join(u' ').toStdString();
        tabelados << t;
        espacos << t->ns;
    }
    // In these namespaces only the contracts tabled and list types (the products, the other
    // Embarcador.Pedido contracts and the account plan are tabled by their own test).
    for (const soap::Type* t : c.types()) {
        // What remains after these exclusions is reported, an enumeration as much as a contract.
        // The failure does not stop the loop, so one run lists all the types still lacking a row.
        if (!espacos.contains(t->ns) || tabelados.contains(t) || t->kind == Kind::List) continue;
        // The first exemption takes in the whole of Embarcador.Pedido, the second PlanoDeConta
        // alone, so another type appearing in Embarcador.Financeiro is still reported.
        if (t->ns == kBase + u"Embarcador.Pedido"_s || (t->ns == kBase + u"Embarcador.Financeiro"_s && t->name == u"PlanoDeConta")) continue;
        ADD_FAILURE() << t->name.toStdString() << " in " << t->ns.toStdString() << " is not tabled";
    }

    // The keys are contract and element without the namespace, so a key covers all contracts of
    // that name. CargaCancelamento.DataCancelamento matches two: a dateTime in one namespace,
    // which needs the entry, and a text in the other, which is nillable anyway.
    QSet<QString> valoresNulaveis = {
        u"Pedido.ExecaoCap"_s,           u"Pedido.TipoServicoCarga"_s,      u"CargaIntegracaoCompleta.FecharCargaAutomaticamente"_s,
        u"CargaRotaFrete.TipoUltimoPontoRoteirizacao"_s,                     u"EnvioCancelamentoCarga.DataCancelamento"_s,
        u"EnvioCancelamentoCTe.DataAnulacao"_s,                              u"EnvioCancelamentoCTe.DataCancelamento"_s,
        u"EnvioCancelamentoCTe.DataRetornoSefaz"_s,                          u"EnvioCancelamentoAverbacaoCTe.DataRetorno"_s,
        u"CargaCancelamento.DataCancelamento"_s,                             u"CargaIntegracao.ExecaoCab"_s};
    // The load's enumerations are nillable but IndicativoColetaEntrega, SituacaoCarga, TipoPagamento,
    // TipoRateioProdutos and TipoTomador.
    for (const char* e : {"AcondicionamentoCarga", "FormaAverbacaoCTE", "PagamentoMaritimo", "StatusEXP", "StatusPedidoEmbarcador", "TipoCalculoCargaFracionada",
                          "TipoDocumentoAverbacao", "TipoPedido", "TipoProbe", "TipoPropostaFeeder", "TipoServicoCarga"})
        valoresNulaveis << u"CargaIntegracao."_s + QString::fromLatin1(e);
    // Both occurrences are compared as booleans, so an element that is nillable without being
    // expected fails just like one that should be and is not. The eleven enumerations added above
    // are the eleven nillable ones counted in the load's own test.
    for (const soap::Type* t : tabelados)
        for (const soap::Element& e : t->elements) {
            const QString nome = t->name + u'.' + e.name;
            // These kinds are expected nillable wherever they occur; a number, boolean, date or
            // enumeration only when its key is in the set. So CargaIntegracao.ExecaoCab, a boolean
            // with a key, must be nillable, and CargaIntegracao.SituacaoCarga, an enumeration
            // without one, must not.
            const bool referencia = e.type->kind == Kind::String || e.type->kind == Kind::Contract || e.type->kind == Kind::List ||
                                    e.type->kind == Kind::Undeclared;
            // The booking contracts' elements are all required; every other one is optional.
            EXPECT_EQ(soap::isOptional(e.occurs), !t->name.startsWith(u"Booking")) << nome.toStdString();
            // The CargaCancelamento of WebService.Carga dates with a text, nillable as texts are.
            EXPECT_EQ(soap::isNillable(e.occurs), referencia || valoresNulaveis.contains(nome)) << nome.toStdString();
        }

    // Searches a contract's elements by exact name and gives a pointer into the catalogue, or null
    // when there is none. The contract itself must exist. Most uses below read through the result
    // at once, so they suit elements known to be there; those that test for presence compare the
    // pointer with null.
    const auto elemento = [&](const char16_t* ns, const char16_t* contrato, const char16_t* nome) -> const soap::Element* {
        for (const soap::Element& e : c.typeIn(ns, contrato)->elements)
            if (e.name == nome) return &e;
        return nullptr;
    };
    // The order has ExecaoCap where the load, CargaIntegracao, has ExecaoCab. Names are matched
    // letter by letter on the wire, so the spelling that belongs to the other contract is checked
    // to be absent here.
    EXPECT_NE(elemento(u"WebService.Carga", u"Pedido", u"ExecaoCap"), nullptr);
    EXPECT_EQ(elemento(u"WebService.Carga", u"Pedido", u"ExecaoCab"), nullptr);
    EXPECT_EQ(elemento(u"WebService.Carga", u"Pedido", u"TipoRateio")->type, c.typeIn(u"Embarcador.Enumeradores", u"TipoEmissaoCTeDocumentos"));
    // Two contracts are called Empresa, and this order uses both. Comparing the type's address,
    // not its name, is what shows that each element points to the right one.
    EXPECT_EQ(elemento(u"WebService.Carga", u"Pedido", u"EmpresaResponsavel")->type, c.typeIn(u"Dominio.ObjetosDeValor", u"Empresa"));
    EXPECT_EQ(elemento(u"WebService.Carga", u"Pedido", u"TransportadoraEmitentePedido")->type, c.typeIn(u"Embarcador.Pessoas", u"Empresa"));
    // For a list element, type is the list and type->item is the type of what it holds, so the
    // contract inside is reached through one more step than for a plain contract element.
    EXPECT_EQ(elemento(u"WebService.Carga", u"Pedido", u"Produtos")->type->item, c.typeIn(u"Embarcador.Carga", u"CargaPedidoProduto"));
    EXPECT_EQ(elemento(u"WebService.Carga", u"Pedido", u"NotasFiscais")->type->item, c.typeIn(u"WebService.Carga", u"NotaFiscal"));
    EXPECT_EQ(elemento(u"WebService.Carga", u"NotaFiscal", u"DataEmissao")->type->kind, Kind::DateTime);
    // Three holders have a list called Pedidos, and each must resolve to the Pedido of its own
    // namespace. Resolving by name alone would give all three the same order.
    EXPECT_EQ(elemento(u"WebService.Carga", u"Carga", u"Pedidos")->type->item, c.typeIn(u"WebService.Carga", u"Pedido"));
    EXPECT_EQ(elemento(u"WebService.Carga.Resumo", u"Carga", u"Pedidos")->type->item, c.typeIn(u"WebService.Carga.Resumo", u"Pedido"));
    EXPECT_EQ(elemento(u"WebService.Ocorrencia", u"Ocorrencia", u"Pedidos")->type->item, c.typeIn(u"WebService.Ocorrencia", u"Pedido"));
    // The same element name has two kinds: setText fits the first contract and setDateTime the
    // second, so a value cannot be carried from one to the other without converting it.
    EXPECT_EQ(elemento(u"WebService.Carga", u"CargaCancelamento", u"DataCancelamento")->type->kind, Kind::String);
    EXPECT_EQ(elemento(u"WebService.CargaCancelamento", u"CargaCancelamento", u"DataCancelamento")->type->kind, Kind::DateTime);
    EXPECT_EQ(elemento(u"WebService.Carga", u"DadosTransporte", u"Reboque2")->type, c.typeIn(u"Embarcador.Frota", u"Veiculo"));
    // Three orders travel as "Pedido": the document transport's is that of WebService.Rest.Unilever,
    // its seals texts, its vehicle and drivers the short ones of WebService.Rest.
    EXPECT_EQ(elemento(u"WebService.Rest", u"DocumentoTransporte", u"Pedido")->type->item, c.typeIn(u"WebService.Rest.Unilever", u"Pedido"));
    // The item of the element is the name its entries take on the wire, a string; the item of its
    // type, checked just above, is the contract they are read as. The two are declared separately
    // and can differ.
    EXPECT_EQ(elemento(u"WebService.Rest", u"DocumentoTransporte", u"Pedido")->item, "Pedido");
    EXPECT_EQ(elemento(u"WebService.Rest", u"DocumentoTransporte", u"Lacres")->type, c.typeIn(u"Arrays", u"ArrayOfstring"));
    EXPECT_EQ(elemento(u"WebService.Rest", u"DocumentoTransporte", u"Lacres")->item, "string");
    EXPECT_EQ(elemento(u"WebService.Rest", u"DocumentoTransporte", u"Veiculo")->type, c.typeIn(u"WebService.Rest", u"Veiculo"));
    EXPECT_EQ(elemento(u"WebService.Rest", u"DocumentoTransporte", u"Motoristas")->type->item, c.typeIn(u"WebService.Rest", u"Motorista"));
    EXPECT_EQ(elemento(u"WebService.Rest", u"DocumentoTransporte", u"Filial")->type, c.typeIn(u"Dominio.ObjetosDeValor", u"Filial"));
    EXPECT_NE(elemento(u"WebService.Rest", u"DocumentoTransporte", u"ExternalID1"), nullptr);
    // The order's route kind is a contract, its stage's an enumeration.
    EXPECT_EQ(elemento(u"WebService.Rest.Unilever", u"Pedido", u"TipoPercurso")->type, c.typeIn(u"WebService", u"TipoPercurso"));
    EXPECT_EQ(elemento(u"WebService.Rest.Unilever", u"Stage", u"TipoPercurso")->type, c.typeIn(u"Embarcador.Enumeradores", u"Vazio"));
    EXPECT_EQ(elemento(u"WebService.Rest.Unilever", u"Stage", u"Expedidor")->type, c.typeIn(u"Dominio.ObjetosDeValor", u"Cliente"));
    EXPECT_EQ(elemento(u"WebService.Carga", u"CargaAtualizacaoRolagem", u"Transbordo")->type->item, c.typeIn(u"Embarcador.Carga", u"Transbordo"));
    EXPECT_EQ(elemento(u"WebService.Carga", u"CargaDocumentos", u"Conhecimentos")->type->item, c.typeIn(u"WebService.CTe", u"CTe"));
    EXPECT_EQ(elemento(u"WebService.Carga", u"ValePedagio", u"TipoIntegradora")->type, c.typeIn(u"Embarcador.Enumeradores", u"TipoIntegracao"));
    // These names look misspelt but are the names that travel. Correcting one in the contract text
    // would change what is written and what is recognised when read.
    EXPECT_NE(elemento(u"WebService.Carga.Agrupamento", u"PedidoAgrupamento", u"NotasFiscal"), nullptr);
    EXPECT_NE(elemento(u"WebService.CargaCancelamento", u"JustificativaCancelamento", u"CodigoIntegradao"), nullptr);
    EXPECT_NE(elemento(u"Embarcador.Financeiro", u"Justificativa", u"CodigoIntegradao"), nullptr);
    // The two elements share one list type and the entry name Documento, so nothing inside an
    // entry says which it is: the name of the element around the list is the only distinction.
    const soap::Element* resumoCTe = elemento(u"WebService.Carga.Resumo", u"Pedido", u"CTe");
    const soap::Element* resumoNFSe = elemento(u"WebService.Carga.Resumo", u"Pedido", u"NFSe");
    EXPECT_EQ(resumoCTe->type, resumoNFSe->type);
    EXPECT_EQ(resumoCTe->item, "Documento");
    EXPECT_EQ(resumoNFSe->item, "Documento");
    const soap::Type& protocolos = *c.typeIn(u"WebService.Carga", u"Protocolos");
    // Elements are written in the order they are declared, and capitals come before small letters:
    // R is 0x52 and p is 0x70, so Remetente precedes the two protocol numbers although a
    // case-blind sort would put it after them.
    EXPECT_EQ(protocolos.elements[3].name, "Remetente");
    EXPECT_EQ(protocolos.elements[4].name, "protocoloIntegracaoCarga");
    EXPECT_EQ(protocolos.elements[5].name, "protocoloIntegracaoPedido");
    EXPECT_EQ(protocolos.elements[5].type->kind, Kind::Int);

    // The Pessoa's meso-region is this one now.
    for (const soap::Element& e : c.typeIn(u"Embarcador.Pessoas", u"Pessoa")->elements) {
        if (e.name == u"MesoRegiao") {
            EXPECT_EQ(e.type, c.typeIn(u"WebService", u"MesoRegiao"));
        }
    }
}

// Each contract, every element set, as a parameter of the stand-in port: the request passes the
// schemas generated from the catalogue and reads back equal. Eco carries every contract of these
// texts, directly or in its holder.
TEST(WebServiceTms, EachContractRoundTripsWithEveryElementSet)
{
    EXPECT_TRUE(CatalogoWs().undeclared().isEmpty()) << CatalogoWs().undeclared().join(u'\n').toStdString();
    QSet<const soap::Type*> alcancados;
    // Collects the contracts reachable from a type. The lambda receives itself as self because it
    // has no name to call within its own body. A contract is recorded before its elements are
    // visited; contracts can lead back to themselves, as a person does through the holder of a
    // bank account, and the walk would otherwise not end.
    const auto anda = [&](const auto& self, const soap::Type* t) -> void {
        // A list counts as what it holds, so a contract that occurs just as a list's item is still
        // reached.
        if (t->kind == Kind::List) t = t->item;
        if (t->kind != Kind::Contract || alcancados.contains(t)) return;
        alcancados << t;
        for (const soap::Element& e : t->elements) self(self, e.type);
    };
    // The walk starts at the parameters and not at the request, so the wrapper of the operation is
    // not counted among the contracts.
    for (const soap::Element& p : Eco().request->elements) anda(anda, p.type);
    // Each namespace is compared whole, so "WebService" does not take in "WebService.Carga", and
    // both must be named. A new contract in one of these needs a parameter in Eco, or a holder
    // already reached from it, to be covered by the round trip below.
    const QStringList espacos = {u"WebService.Carga"_s,  u"WebService.Carga.Agrupamento"_s, u"WebService.Carga.Resumo"_s,
                                 u"WebService.CargaCancelamento"_s, u"WebService"_s, u"WebService.Pedido"_s,
                                 u"WebService.Ocorrencia"_s, u"WebService.Rest"_s, u"WebService.Rest.Unilever"_s,
                                 u"WebService.GestaoPatio"_s, u"Embarcador.Carga.MontagemCarga"_s, u"WebService.Carregamento.EncaixeRetira"_s,
                                 u"Embarcador.Documentos"_s, u"Embarcador.Usuarios"_s};
    for (const soap::Type* t : CatalogoWs().types())
        if (t->kind == Kind::Contract && std::any_of(espacos.begin(), espacos.end(), [&](const QString& n) { return t->ns == kBase + n; })) {
            EXPECT_TRUE(alcancados.contains(t)) << t->name.toStdString() << " of " << t->ns.toStdString() << " is not reached from Eco";
        }

    // One parameter is filled at a time in fresh arguments, so a failure is traced to a single
    // contract and one message does not have to hold all of them filled.
    for (const soap::Element& p : Eco().request->elements) {
        SCOPED_TRACE(p.name.toStdString());
        soap::Value argumentos(*Eco().request);
        if (p.type->kind == Kind::List) {
            soap::List& l = argumentos.newList(p.name);
            // The two items are filled from different levels so that they differ: an int in third
            // place is 3 in the first and 1003 in the second, and items swapped or repeated on the
            // way show up. Starting at 1 also makes the second item one level shallower, since
            // contracts become nil below level 2.
            test::Preenche(l.appendNew(), 0);
            test::Preenche(l.appendNew(), 1);
        } else {
            test::Preenche(argumentos.newContract(p.name), 0);
        }
        const QByteArray texto = soap::WriteRequest(Porta(), Eco(), argumentos, platform::SoapVersion::Soap11);
        // Checked apart from the reading, because a writer and a reader making the same mistake
        // would still agree with each other. The result is the list of errors as text, so a
        // failure prints what the schema objected to.
        EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
        const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Eco().request, texto, 1 << 26);
        // The difference is taken against the arguments as they were set, not against the text, so
        // an element dropped by the writer is found as well as one misread.
        EXPECT_EQ(test::DiferencaSoap(argumentos, *lido).toStdString(), "");
    }
}

// The web-service order and the occurrence's order travel as "Pedido" in two namespaces: the
// declared type of the element that holds one decides what is written and read. An order whose
// recipient is set to no contract writes it nil; an invoice list set empty is written, present.
TEST(WebServiceTms, TheTwoOrdersOfOneWireNameAreToldApartByTheirHolder)
{
    // This operation has just these two parameters, so the expected listing below can be complete;
    // Eco would add a line for each of its unset ones.
    const soap::Operation& op = *Porta().operation(u"Pedidos");
    soap::Value a(*op.request);
    soap::Value& pedido = a.newContract(u"Pedido");
    // The two orders are given the same number and protocol on purpose: with equal values, the
    // names and namespaces are the only things that can tell them apart in the text. The elements
    // are set in another order than they are declared, which the writer must not follow.
    pedido.setText(u"NumeroPedidoEmbarcador", QStringLiteral("PED-4471"));
    pedido.setInt(u"Protocolo", 88120);
    // Setting no contract differs from setting nothing: the element is stored and written nil,
    // whereas one never touched is left out. In the same way the list created on the next line
    // exists although it has no items.
    pedido.setContract(u"Destinatario", nullptr);
    pedido.newList(u"NotasFiscais");
    soap::Value& ocorrencia = a.newContract(u"Ocorrencia");
    ocorrencia.setInt(u"ProtocoloCarga", 5531);
    // The new item takes its type from the list that creates it, so it is the occurrence's short
    // order without the test naming a type.
    soap::Value& dela = ocorrencia.newList(u"Pedidos").appendNew();
    dela.setText(u"NumeroEmbarcador", QStringLiteral("PED-4471"));
    dela.setInt(u"Protocolo", 88120);

    const QByteArray texto = soap::WriteRequest(Porta(), op, a, platform::SoapVersion::Soap11);
    EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
    // The listing starts below the envelope and its body, with one space of indent a level.
    // Shortening the namespaces keeps the expected text readable while leaving the part that tells
    // the two orders apart.
    QString lidos = test::ElementosDe(texto).join(u'\n');
    lidos.replace(kBase, QString()).replace(u"{urn:teste:tms}"_s, u"{Teste}"_s);
    // Declared order, not the order of the calls: Destinatario comes first though it was set
    // third. Of the 88 elements tabled for this order just the four that were set appear, since
    // the others are optional.
    EXPECT_EQ(lidos.toStdString(), "{Teste}Pedidos\n"
                                   " {Teste}Pedido\n"
                                   "  {WebService.Carga}Destinatario\n"
                                   "  {WebService.Carga}NotasFiscais\n"
                                   "  {WebService.Carga}NumeroPedidoEmbarcador\n"
                                   "  {WebService.Carga}Protocolo\n"
                                   " {Teste}Ocorrencia\n"
                                   "  {WebService.Ocorrencia}Pedidos\n"
                                   "   {WebService.Ocorrencia}Pedido\n"
                                   "    {WebService.Ocorrencia}NumeroEmbarcador\n"
                                   "    {WebService.Ocorrencia}Protocolo\n"
                                   "  {WebService.Ocorrencia}ProtocoloCarga");
    // The listing above gives names alone, in which a nil element and an empty one look alike, so
    // the text itself is searched. The pattern leaves the namespace prefixes open and also demands
    // that the two elements follow each other directly.
    EXPECT_TRUE(QRegularExpression(u":Destinatario \\w+:nil=\"true\"/><\\w+:NotasFiscais/>"_s).match(QString::fromUtf8(texto)).hasMatch())
        << texto.toStdString();

    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*op.request, texto, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
    const soap::Value& lidoPedido = *lido->contract(u"Pedido");
    EXPECT_EQ(lidoPedido.type().ns, kBase + u"WebService.Carga"_s);
    // Stored together with a null contract is how a received nil reads; for an element that did
    // not arrive, stored() would be false. A caller that must tell "cleared" from "not sent" needs
    // both calls.
    EXPECT_TRUE(lidoPedido.stored(u"Destinatario"));
    EXPECT_EQ(lidoPedido.contract(u"Destinatario"), nullptr);
    // An empty list that was present comes back as a list without items, not as null, so the
    // pointer is asserted first and its size looked at afterwards.
    ASSERT_NE(lidoPedido.list(u"NotasFiscais"), nullptr);
    EXPECT_TRUE(lidoPedido.list(u"NotasFiscais")->isEmpty());
    const soap::Value& lidoDela = *lido->contract(u"Ocorrencia")->list(u"Pedidos")->contract(0);
    EXPECT_EQ(lidoDela.type().ns, kBase + u"WebService.Ocorrencia"_s);
    // The namespace and the size together show which contract the reader chose: this Pedido has
    // two elements, while the one read above is tabled with 88.
    EXPECT_EQ(lidoDela.type().elements.size(), 2u);
    EXPECT_EQ(lidoDela.text(u"NumeroEmbarcador"), "PED-4471");
}

// A load's transport data and a web-service order with invoices holding products, every element
// set, destroyed whole: the drivers, the tractor with its trailers and theirs, the carrier, the
// invoices with their products and parties. The sanitizer build sees a leak or a second free
// otherwise.
TEST(WebServiceTms, DestroyingTransportDataAndAnOrderFreesEachOfTheirObjectsOnce)
{
    const soap::Catalogue& c = CatalogoWs();
    // Held by a unique_ptr so that the moment of destruction is the reset() below, within the
    // test, and not the end of the scope together with the other two values.
    auto dados = std::make_unique<soap::Value>(*c.typeIn(u"WebService.Carga", u"DadosTransporte"));
    test::Preenche(*dados, 0);
    // These assertions make the destruction meaningful: if the filling had left the parts out,
    // reset() would have next to nothing to free and the test would pass without showing anything.
    ASSERT_EQ(dados->list(u"Motoristas")->size(), 2);
    ASSERT_NE(dados->contract(u"Veiculo")->list(u"Reboques"), nullptr);
    ASSERT_NE(dados->contract(u"Reboque1"), nullptr);
    ASSERT_NE(dados->contract(u"Reboque2"), nullptr);
    ASSERT_NE(dados->contract(u"Transportador"), nullptr);
    // Two elements of the same type must hold two objects. One object held under both names would
    // be freed twice.
    EXPECT_NE(dados->contract(u"Reboque1"), dados->contract(u"Reboque2"));
    dados.reset();

    auto pedido = std::make_unique<soap::Value>(*c.typeIn(u"WebService.Carga", u"Pedido"));
    test::Preenche(*pedido, 0);
    ASSERT_EQ(pedido->list(u"NotasFiscais")->size(), 2);
    // The filling starts at level 0, so the invoices are at level 1 and their products at level 2,
    // the deepest level still filled; contracts inside a product are nil. Two invoices with two
    // products each make four product objects to free.
    ASSERT_EQ(pedido->list(u"NotasFiscais")->contract(0)->list(u"Produtos")->size(), 2);
    ASSERT_NE(pedido->contract(u"ViagemLongoCurso"), nullptr);
    pedido.reset();

    auto envio = std::make_unique<soap::Value>(*c.typeIn(u"WebService.CargaCancelamento", u"EnvioCancelamentoCarga"));
    test::Preenche(*envio, 0);
    // Lists of two different contracts and a single contract hang from the same owner here, so its
    // destruction has to go through both ways of holding a part.
    ASSERT_EQ(envio->list(u"CTes")->size(), 2);
    ASSERT_EQ(envio->list(u"AverbacaoCTes")->size(), 2);
    ASSERT_NE(envio->contract(u"JustificativaCancelamento"), nullptr);
    envio.reset();
}

// A booking is written whole whatever was set: its eight elements in the platform's order, the
// texts empty, the parts nil, the numbers 0; an unset carriage writes its three parts nil in their
// order; a freight part whose dates were never set has no written form, and the writer refuses the
// message naming the first such element.
TEST(WebServiceTms, ABookingIsWrittenWholeAndAnUnsetDateIsRefused)
{
    // Writes an Eco request with one parameter, filled by the given function. The name must be
    // both a parameter of Eco and spelt as in kTeste. An exception from the writer passes through
    // to the caller, which is what the two refusals below catch.
    const auto escreve = [](const char16_t* nome, const std::function<void(soap::Value&)>& enche) {
        soap::Value a(*Eco().request);
        enche(a.newContract(nome));
        return soap::WriteRequest(Porta(), Eco(), a, platform::SoapVersion::Soap11);
    };
    // The parameter's element and those below it; the unset parameters are written nil beside it.
    const auto bloco = [](const QByteArray& xml, const char16_t* nome) {
        // Skipping three levels drops the envelope, the body and the operation, so a parameter
        // stands without indent and the elements in it with at least one space. The indent is all
        // that bloco uses to find where a parameter ends.
        const QStringList todos = test::ElementosDe(xml, 3);
        QStringList r;
        for (const QString& l : todos) {
            // Once a block has begun, the next line without indent is the following parameter and
            // closes it. For Booking that is CargaIntegracao, the next one Eco declares.
            if (!r.isEmpty() && !l.startsWith(u' ')) break;
            // The opening line is compared whole, because other parameters begin alike: a prefix
            // test for Booking would also accept BookingPortage. If the name does not occur the
            // result is empty and the comparisons of the callers fail.
            if (!r.isEmpty() || l == u"{urn:teste:tms}"_s + QStringView(nome).toString()) r << l;
        }
        return r;
    };
    const QString ns = kBase + u"WebService.Carga"_s;

    // Nothing at all is set, so whatever appears in the text comes from the occurrences declared
    // for the contract: required elements are written with a neutral value, whereas an optional
    // one would be left out.
    const QByteArray booking = escreve(u"Booking", [](soap::Value&) {});
    EXPECT_EQ(Esquemas().erros(booking).toStdString(), "") << "the booking's schema admits it";
    const QStringList elementos = bloco(booking, u"Booking");
    // The parameter's own element is in the namespace of the port, its children in that of the
    // contract, so the expected lines mix the two.
    QStringList esperados = {u"{urn:teste:tms}Booking"_s};
    for (const char* e : {"ProtocolReferenceIntegration", "ClientReference", "Reference", "ModeOfTransport", "TypeOfTransport", "Status", "Portage", "Container"})
        esperados << u" {"_s + ns + u'}' + QString::fromLatin1(e);
    EXPECT_EQ(elementos.join(u'\n').toStdString(), esperados.join(u'\n').toStdString());
    // The colon before the name ties the search to the start of a local name. Without it, looking
    // for Reference would be satisfied by the end of ClientReference.
    for (const char* vazio : {"ProtocolReferenceIntegration", "ClientReference", "Reference"})
        EXPECT_TRUE(booking.contains(QByteArray(":") + vazio + "/>")) << vazio << " empty in " << booking.toStdString();
    for (const char* nulo : {"Status", "Portage", "Container"})
        EXPECT_TRUE(booking.contains(QByteArray(":") + nulo + " i:nil=\"true\"/>")) << nulo << " nil in " << booking.toStdString();
    // A required number has neither an empty form nor a nil one here, so an unset value goes out
    // as 0, and the receiver cannot tell it from a 0 set on purpose.
    EXPECT_TRUE(booking.contains(":ModeOfTransport>0</")) << booking.toStdString();
    EXPECT_TRUE(booking.contains(":TypeOfTransport>0</")) << booking.toStdString();

    const QStringList carreto = bloco(escreve(u"BookingPortage", [](soap::Value&) {}), u"BookingPortage");
    EXPECT_EQ(carreto.join(u'\n').toStdString(),
              QStringList({u"{urn:teste:tms}BookingPortage"_s, u" {"_s + ns + u"}Freight"_s, u" {"_s + ns + u"}RoutingInformation"_s,
                           u" {"_s + ns + u"}CargoDetails"_s}).join(u'\n').toStdString());

    // Without dates: refused, naming BookingDate, the first of them.
    try {
        // One number is set and no date. A date has no neutral value like the empty text or 0, and
        // these are required, so the writer has to throw; the line after this one is reached only
        // if it did not.
        escreve(u"BookingPortageFreight", [](soap::Value& f) { f.setInt(u"BookingNumber", 4471); });
        ADD_FAILURE() << "a freight part without its dates was written";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains(u"BookingDate")) << e.message().toStdString();
    }
    // With its dates but the last: refused naming DraftDeadline.
    try {
        // The dates are found by their kind in the contract, not listed by name, so a date added
        // to it later is set here too and DraftDeadline stays the one missing.
        escreve(u"BookingPortageFreight", [](soap::Value& f) {
            for (const soap::Element& e : f.type().elements)
                if (e.type->kind == Kind::DateTime && e.name != u"DraftDeadline") f.setDateTime(e.name, QDateTime(QDate(2024, 5, 10), QTime(9, 0), QTimeZone(0)));
        });
        ADD_FAILURE() << "a freight part without DraftDeadline was written";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains(u"DraftDeadline")) << e.message().toStdString();
        // Together with the line above this shows that the message names the element really
        // missing: a writer that reported the first date whatever the cause would pass the earlier
        // case and fail here.
        EXPECT_FALSE(e.message().contains(u"BookingDate")) << e.message().toStdString();
    }
    // Every date set: its eighteen elements, BookingDate first and DraftDeadline last.
    const QStringList frete = bloco(escreve(u"BookingPortageFreight", [](soap::Value& f) {
        // Again only the dates are set. The remaining elements are required as well and have a
        // neutral or nil form, so this is the least that gets a freight part written.
        for (const soap::Element& e : f.type().elements)
            if (e.type->kind == Kind::DateTime) f.setDateTime(e.name, QDateTime(QDate(2024, 5, 10), QTime(9, 0), QTimeZone(0)));
    }), u"BookingPortageFreight");
    // Nineteen lines are the parameter's own element and its eighteen children, so index 1 is the
    // first child and index 18 the last. The size is asserted first because the next two lines
    // index the list directly.
    ASSERT_EQ(frete.size(), 19);
    EXPECT_EQ(frete[1], u" {"_s + ns + u"}BookingDate"_s);
    EXPECT_EQ(frete[18], u" {"_s + ns + u"}DraftDeadline"_s);
}

// The ten booking contracts hold their elements in the platform's own order, name for name,
// with its spellings kept (PortOfoadingLocation, PortOfDischargLocation); the sea leg's
// DataDeadLCarga and SegundaDataDeadLineDraf keep theirs too.
TEST(WebServiceTms, TheBookingContractsKeepThePlatformsOrderAndSpellings)
{
    const soap::Catalogue& c = CatalogoWs();
    // Gives the names in declared order, which is the order of writing. The contract must exist:
    // the loop below asserts that before it calls this, and the last four checks rely on it.
    const auto nomes = [&](const char16_t* contrato) {
        QStringList r;
        for (const soap::Element& e : c.typeIn(u"WebService.Carga", contrato)->elements) r << e.name;
        return r;
    };
    struct Caso {
        const char16_t* contrato;
        QStringList elementos;
    };
    // The order follows no rule that could be computed, for Portage stands before Container and
    // Status after TypeOfTransport, so the names are written out in full. Moving one is a failure
    // just as much as renaming it.
    const Caso casos[] = {
        {u"Booking", {u"ProtocolReferenceIntegration"_s, u"ClientReference"_s, u"Reference"_s, u"ModeOfTransport"_s, u"TypeOfTransport"_s,
                      u"Status"_s, u"Portage"_s, u"Container"_s}},
        {u"BookingStatus", {u"ShipmentStatus"_s, u"StatusMaritme"_s, u"StatusAir"_s}},
        {u"BookingStatusMaritme", {u"StatusCode"_s, u"StatusDateTime"_s, u"UTCTimeDifference"_s, u"StatusLocation"_s, u"StatusRemarks"_s}},
        {u"BookingStatusAir", {u"StatusCode"_s, u"StatusDateTime"_s, u"UTCTimeDifference"_s, u"StatusLocation"_s}},
        {u"BookingPortage", {u"Freight"_s, u"RoutingInformation"_s, u"CargoDetails"_s}},
        {u"BookingPortageFreight", {u"BookingDate"_s, u"BookingNumber"_s, u"Despachante"_s, u"PortOfLoading"_s, u"PortOfLoadingETS"_s,
                                    u"PortOfDischargeETA"_s, u"RevisionOfDeparture"_s, u"Departure"_s, u"RevisionArrival"_s, u"FinalArrival"_s,
                                    u"GateOutDestination"_s, u"ShippingLineSCACCode"_s, u"OceanBLNo"_s, u"VoyageNo"_s, u"VesselName"_s,
                                    u"ShipmentMovement"_s, u"CargoDeadline"_s, u"DraftDeadline"_s}},
        {u"BookingPortageRoutingInformation", {u"RoutingCode"_s, u"VoyageNo"_s, u"VesselName"_s, u"PortOfoadingLocation"_s, u"PortOfLoading"_s,
                                               u"PortOfDischargLocation"_s, u"PortOfDischarge"_s}},
        {u"BookingPortageCargoDetails", {u"TotalNumberOfPackages"_s}},
        {u"BookingContainer", {u"ContainerDetails"_s}},
        {u"BookingContainerDetails", {u"EmptyGate"_s, u"TerminalName"_s, u"ContainerAtCY"_s, u"ContainerNumber"_s, u"SealNumber"_s,
                                      u"EmptyGateInDestination"_s}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(QString::fromUtf16(k.contrato).toStdString());
        ASSERT_NE(c.typeIn(u"WebService.Carga", k.contrato), nullptr);
        // Joined with spaces, which no element name contains, the texts are equal exactly when the
        // lists are, and a failure prints both sequences for comparison.
        EXPECT_EQ(nomes(k.contrato).join(u' ').toStdString(), k.elementos.join(u' ').toStdString());
    }
    // The search is for a complete name, so each pair says both that the shortened spelling is
    // there and that the regular one is not. A contract holding both would fail.
    EXPECT_TRUE(nomes(u"NavioViagem").contains(u"DataDeadLCarga"_s));
    EXPECT_FALSE(nomes(u"NavioViagem").contains(u"DataDeadLineCarga"_s));
    EXPECT_TRUE(nomes(u"DadosTransporteMaritimo").contains(u"SegundaDataDeadLineDraf"_s));
    EXPECT_FALSE(nomes(u"DadosTransporteMaritimo").contains(u"SegundaDataDeadLineDraft"_s));
}

// The load's 269 elements by kind, with their occurrences: all optional; texts, contracts and
// lists nillable, ExecaoCab the one nillable boolean, five enumerations not nillable; the elements
// the platform places out of case-blind order where code-point order puts them.
TEST(WebServiceTms, TheLoadHasItsElementsByKind)
{
    const soap::Type& carga = *tms::Catalogo().typeIn(u"WebService.Carga", u"CargaIntegracao");
    ASSERT_EQ(carga.elements.size(), 269u);
    // Both maps are counted up in one pass: operator[] starts a new kind at 0, and value(), used
    // below, gives 0 for a kind that was not met. That is how the kinds without nillable elements
    // can expect 0.
    QMap<Kind, int> porTipo, nulaveis;
    QStringList nomes;
    for (const soap::Element& e : carga.elements) {
        EXPECT_TRUE(soap::isOptional(e.occurs)) << e.name.toStdString();
        ++porTipo[e.type->kind];
        if (soap::isNillable(e.occurs)) ++nulaveis[e.type->kind];
        nomes << e.name;
    }
    struct Caso {
        Kind tipo;
        int elementos, nulaveis;
    };
    // The counts add up to the whole load: 106 + 29 + 21 + 1 + 24 + 16 + 61 + 11 = 269. Since the
    // total is asserted above, an element of a kind not listed here would leave one of these
    // counts short.
    for (const Caso& k : {Caso{Kind::String, 106, 106}, Caso{Kind::Boolean, 29, 1}, Caso{Kind::Int, 21, 0}, Caso{Kind::Long, 1, 0},
                          Caso{Kind::Decimal, 24, 0}, Caso{Kind::Enumeration, 16, 11}, Caso{Kind::Contract, 61, 61}, Caso{Kind::List, 11, 11}}) {
        SCOPED_TRACE(int(k.tipo));
        EXPECT_EQ(porTipo.value(k.tipo), k.elementos);
        EXPECT_EQ(nulaveis.value(k.tipo), k.nulaveis);
    }
    // Code-point order compares capitals before small letters: T is 0x54 and a is 0x61, so CTes
    // precedes CanalEntrega, where a case-blind sort would reverse them. IMOUnidade before
    // IdAutorizacao is the same case, M being 0x4D and d 0x64.
    EXPECT_LT(nomes.indexOf(u"CTes"_s), nomes.indexOf(u"CanalEntrega"_s));
    EXPECT_LT(nomes.indexOf(u"CFOP"_s), nomes.indexOf(u"CNPJsDestinatariosNaoAutorizados"_s));
    EXPECT_LT(nomes.indexOf(u"IMOUnidade"_s), nomes.indexOf(u"IdAutorizacao"_s));
    EXPECT_LT(nomes.indexOf(u"IDLoteTrizy"_s), nomes.indexOf(u"IMOUnidade"_s));
    for (const soap::Element& e : carga.elements)
        if (e.name == u"ExecaoCab") { EXPECT_EQ(e.occurs, soap::Occurs::OptionalNillable); }
    // Its dates and times are the platform's texts, passed unchanged: the 22 Data... elements,
    // ETA, ETS, HoraPrevisaoEntrega and PrevisaoEntregaTransportador; no dateTime among them.
    int datas = 0;
    for (const soap::Element& e : carga.elements) {
        EXPECT_NE(e.type->kind, Kind::DateTime) << e.name.toStdString();
        // The kind is checked for each name with this prefix, and their number at the end. The
        // number catches a date that was dropped or renamed, which the loop alone would pass over.
        if (e.name.startsWith(u"Data"_s)) {
            ++datas;
            EXPECT_EQ(e.type->kind, Kind::String) << e.name.toStdString();
        }
    }
    EXPECT_EQ(datas, 22);
    for (const char16_t* hora : {u"ETA", u"ETS", u"HoraPrevisaoEntrega", u"PrevisaoEntregaTransportador"}) {
        // An absent name gives a negative index, and the assertion must come before the cast: -1
        // turned into size_t would be a huge position far beyond the elements.
        const int i = carga.elementIndex(hora);
        ASSERT_GE(i, 0) << QStringView(hora).toString().toStdString();
        EXPECT_EQ(carga.elements[size_t(i)].type->kind, Kind::String) << QStringView(hora).toString().toStdString();
    }
}

// A filled booking destroyed whole: its status with both details, its carriage with its three
// parts, its container with its details. The sanitizer build sees a leak or a second free otherwise.
TEST(WebServiceTms, DestroyingAFilledBookingFreesEachOfItsPartsOnce)
{
    auto booking = std::make_unique<soap::Value>(*CatalogoWs().typeIn(u"WebService.Carga", u"Booking"));
    // The status, the carriage and the container are filled at level 1 and the contracts inside
    // them at level 2, which is as deep as the filling goes, so the parts of those parts exist
    // when the booking is destroyed.
    test::Preenche(*booking, 0);
    ASSERT_NE(booking->contract(u"Status"), nullptr);
    ASSERT_NE(booking->contract(u"Portage"), nullptr);
    // Reaching the freight goes through the carriage, which the line above has asserted; the order
    // of these checks keeps a missing part from being dereferenced.
    ASSERT_NE(booking->contract(u"Portage")->contract(u"Freight"), nullptr);
    ASSERT_NE(booking->contract(u"Container"), nullptr);
    booking.reset();
}

// The groups only the Cargas service carries: an empty grouping written without children; an
// employee's access profile set to nothing written nil; a received apportionment with its
// components and a grouping's protocols read in order; the pick-up order's integration code an
// int, the product's a text; the documentation's protocol past 32 bits.
TEST(WebServiceTms, TheCargasOnlyGroupsAreWrittenAndReadAsDeclared)
{
    const soap::Catalogue& c = CatalogoWs();
    {
        soap::Value a(*Eco().request);
        // The contract is created and none of its elements set. They are optional, so the writer
        // leaves them out and the element stands empty, unlike a booking, whose required elements
        // are written whether set or not.
        a.newContract(u"AgrupamentoCarga");
        const QByteArray texto = soap::WriteRequest(Porta(), Eco(), a, platform::SoapVersion::Soap11);
        EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
        // A nil element would have an attribute between its name and the closing, which the
        // pattern does not allow, so this tells an empty grouping from an absent one.
        EXPECT_TRUE(QRegularExpression(u":AgrupamentoCarga\\s*/>"_s).match(QString::fromUtf8(texto)).hasMatch()) << texto.toStdString();
    }
    {
        soap::Value a(*Eco().request);
        soap::Value& f = a.newContract(u"Funcionario");
        f.setText(u"Nome", u"Ana Souza"_s);
        // The same employee shows both ways of having no value: the profile set to nothing is
        // stored and must be written nil, while the CPF is never touched and must not appear at
        // all.
        f.setContract(u"PerfilAcesso", nullptr);
        const QByteArray texto = soap::WriteRequest(Porta(), Eco(), a, platform::SoapVersion::Soap11);
        EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
        EXPECT_TRUE(texto.contains(":PerfilAcesso i:nil=\"true\"/>")) << texto.toStdString();
        EXPECT_FALSE(texto.contains(":CPF")) << "an unset element is left out";
    }
    // Read back from what a peer would send: the apportionment's components and the grouping's
    // protocols in their order.
    {
        soap::Value a(*Eco().request);
        soap::Value& r = a.newContract(u"RateioFreteProduto");
        r.setText(u"ChaveNFe", u"42240512345678000195550010000044711000044710"_s);
        // The amounts are parsed from text because neither 1234.56 nor 10.05 has an exact binary
        // form; passed through a double they could come out with other digits. The text and the
        // value read back are compared digit for digit below.
        r.setDecimal(u"ValorRateado", soap::Decimal::parse(u"1234.56"_s));
        soap::List& l = r.newList(u"ListaRateioComponentes");
        // The codes are deliberately not in alphabetical order. Sorting them would bring ADVALOREM
        // to the front, and the check of the first component after reading would fail.
        for (const char* codigo : {"PEDAGIO", "ADVALOREM", "DESCARGA"}) {
            soap::Value& k = l.appendNew();
            k.setText(u"CodigoIntegracaoComponente", QString::fromLatin1(codigo));
            k.setDecimal(u"ValorRateadoComponete", soap::Decimal::parse(u"10.05"_s));
        }
        soap::List& g = a.newContract(u"AgrupamentoCarga").newList(u"ProtocoloCargasAgrupadas");
        // Neither rising nor falling, so sorting the protocols in either direction would change at
        // least one of the three positions checked below.
        for (int p : {88130, 88121, 88125}) g.appendInt(p);
        const QByteArray texto = soap::WriteRequest(Porta(), Eco(), a, platform::SoapVersion::Soap11);
        EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
        EXPECT_TRUE(texto.contains(":ValorRateadoComponete>10.05</")) << texto.toStdString();
        // Both parameters were filled in one request, and each is looked up by name in the value
        // read. The sizes are asserted before the items are indexed.
        const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Eco().request, texto, 1 << 26);
        const soap::List& componentes = *lido->contract(u"RateioFreteProduto")->list(u"ListaRateioComponentes");
        ASSERT_EQ(componentes.size(), 3);
        EXPECT_EQ(componentes.contract(0)->text(u"CodigoIntegracaoComponente"), "PEDAGIO");
        EXPECT_EQ(componentes.contract(2)->text(u"CodigoIntegracaoComponente"), "DESCARGA");
        // Compared as text and not as a number, so a change in the written digits shows even where
        // the value would count as equal.
        EXPECT_EQ(lido->contract(u"RateioFreteProduto")->decimal(u"ValorRateado")->text(), "1234.56");
        const soap::List& protocolos = *lido->contract(u"AgrupamentoCarga")->list(u"ProtocoloCargasAgrupadas");
        ASSERT_EQ(protocolos.size(), 3);
        EXPECT_EQ(protocolos.toInt(0), 88130);
        EXPECT_EQ(protocolos.toInt(1), 88121);
        EXPECT_EQ(protocolos.toInt(2), 88125);
    }
    // Gives the kind of an element, or Undeclared when the contract has none of that name. As no
    // check below expects Undeclared, a renamed element fails its comparison instead of leading to
    // a null pointer; the contract itself must exist.
    const auto tipo = [&](const char16_t* ns, const char16_t* contrato, const char16_t* nome) {
        for (const soap::Element& e : c.typeIn(ns, contrato)->elements)
            if (e.name == nome) return e.type->kind;
        return Kind::Undeclared;
    };
    // One name, two kinds within the same loading: the order's code is set and read as an int, the
    // product's as a text. Code that handles both must choose the accessor by contract and not by
    // element name.
    EXPECT_EQ(tipo(u"WebService.Carregamento.EncaixeRetira", u"Pedido", u"CodigoIntegracao"), Kind::Int);
    EXPECT_EQ(tipo(u"WebService.Carregamento.EncaixeRetira", u"Produto", u"CodigoIntegracao"), Kind::String);
    EXPECT_EQ(tipo(u"Embarcador.Carga", u"Funcionario", u"CodigoIntegracao"), Kind::String);
    EXPECT_EQ(tipo(u"Embarcador.Pedido", u"Deposito", u"CodigoIntegracao"), Kind::String);
    // The round trip exercises this width: the filling gives this element, the first of its
    // contract, 3000000000 + 1 at level 0, which is past 2147483647, the largest value an int of
    // 32 bits holds.
    EXPECT_EQ(tipo(u"Embarcador.Documentos", u"Protocolos", u"Protocolo"), Kind::Long);
    // The pick-up order list is its own namespace's, not the web-service order's.
    const soap::Type* pedidos = nullptr;
    // The list type itself is needed here, not just its kind, so it is looked for separately; it
    // stays null if the loading has no such element, and the assertion after the loop stops the
    // test before it is used.
    for (const soap::Element& e : c.typeIn(u"WebService.Carregamento.EncaixeRetira", u"Carregamento")->elements)
        if (e.name == u"Pedidos") pedidos = e.type;
    ASSERT_NE(pedidos, nullptr);
    // Both levels are compared: the item shows which order the list holds, and the list shows that
    // it is not the one of WebService.Carga, although both hold a contract called Pedido.
    EXPECT_EQ(pedidos->item, c.typeIn(u"WebService.Carregamento.EncaixeRetira", u"Pedido"));
    EXPECT_NE(pedidos, c.typeIn(u"WebService.Carga", u"ArrayOfPedido"));
}

// A received pick-up loading, every element set, destroyed whole (its orders with their products,
// the carrier, the vehicle and the driver).
TEST(WebServiceTms, DestroyingAPickUpLoadingFreesEachOfItsObjectsOnce)
{
    auto encaixe = std::make_unique<soap::Value>(*CatalogoWs().typeIn(u"WebService.Carregamento.EncaixeRetira", u"Carregamento"));
    // Filled from level 0, the loading has two orders at level 1, each with two products at level
    // 2. The sizes below confirm that this tree exists before it is destroyed.
    test::Preenche(*encaixe, 0);
    ASSERT_EQ(encaixe->list(u"Pedidos")->size(), 2);
    ASSERT_EQ(encaixe->list(u"Pedidos")->contract(0)->list(u"Produtos")->size(), 2);
    encaixe.reset();
}

} // namespace

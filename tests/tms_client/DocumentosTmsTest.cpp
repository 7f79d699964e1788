// The CT-e and MDF-e contracts (Embarcador.CTe, WebService.CTe, CTe, WebService.MDFe, MDFe): each
// as tabled, round-tripped with every element set and passed by the schemas generated from the
// catalogue; the look-alikes of five wire names told apart by namespace; a carried CT-e with its
// key, number and date, its two observation wrappers (golden/cte-carga-observacoes.xml), a long
// air number and a nil pipeline date; the fetch's pages of CT-e and MDF-e read through the typed
// accessors (golden/ctes-carga-resposta.xml, golden/mdfes-carga-resposta.xml), a page of large
// PDFs within the size limit and refused past it; a filled carried CT-e and a waterway manifest
// destroyed whole.
#include "platform/Error.h"
#include "soap/Reader.h"
#include "soap/Writer.h"
#include "tms_client/Catalogo.h"
#include "tms_client/Documentos.h"
#include "tms_client/Retorno.h"
#include "tms_client/TmsTeste.h"

#include <QSet>

#include <memory>

using namespace tulva;
using soap::Kind;
using namespace Qt::StringLiterals;

namespace {

// Ends in a dot: the short keys used throughout, such as "Embarcador.CTe", are appended to it to
// form the full namespace, and removing it from written text gives the keys back.
const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.");

// A port whose Eco carries every contract of these namespaces as a parameter of its own (beside
// the stand-ins of the list types the envelopes' text declares), and Cte a carried CT-e.
const char kTeste[] = R"(
namespace Teste urn:teste:tms

port ITeste
    namespace   Teste
    action      urn:teste:tms/%operationName%
    style       document
    result      %operationName%Result
    op Eco -> string
        CTe                                  CTe (Embarcador.CTe)
        CTeAnulacao                          CTeAnulacao (Embarcador.CTe)
        CTeComplementar                      CTeComplementar (Embarcador.CTe)
        CTeSubstituicao                      CTeSubstituicao (Embarcador.CTe)
        Duplicata                            Duplicata (Embarcador.CTe)
        InformacaoCarga                      InformacaoCarga (Embarcador.CTe)
        InformacaoModal                      InformacaoModal (Embarcador.CTe)
        ModalAereo                           ModalAereo (Embarcador.CTe)
        ModalAereoManuseio                   ModalAereoManuseio (Embarcador.CTe)
        ModalAquaviario                      ModalAquaviario (Embarcador.CTe)
        ModalAquaviarioBalsa                 ModalAquaviarioBalsa (Embarcador.CTe)
        ModalAquaviarioContainer             ModalAquaviarioContainer (Embarcador.CTe)
        ModalAquaviarioContainerDocumento    ModalAquaviarioContainerDocumento (Embarcador.CTe)
        ModalDutoviario                      ModalDutoviario (Embarcador.CTe)
        ModalFerroviario                     ModalFerroviario (Embarcador.CTe)
        ModalFerroviarioFerrovia             ModalFerroviarioFerrovia (Embarcador.CTe)
        ModalMultimodal                      ModalMultimodal (Embarcador.CTe)
        ModalMultimodalContainer             ModalMultimodalContainer (Embarcador.CTe)
        ModalMultimodalContainerDocumento    ModalMultimodalContainerDocumento (Embarcador.CTe)
        ModalRodoviario                      ModalRodoviario (Embarcador.CTe)
        DocumentoAnterior                    DocumentoAnterior (Embarcador.CTe)
        DocumentoAnteriorPapel               DocumentoAnteriorPapel (Embarcador.CTe)
        NFe                                  NFe (Embarcador.CTe)
        NotaFiscal                           NotaFiscal (Embarcador.CTe)
        OutroDocumento                       OutroDocumento (Embarcador.CTe)
        Observacao                           Observacao (Embarcador.CTe)
        ProdutoPerigoso                      ProdutoPerigoso (Embarcador.CTe)
        QuantidadeCarga                      QuantidadeCarga (Embarcador.CTe)
        UnidadeMedida                        UnidadeMedida (Embarcador.CTe)
        Seguro                               Seguro (Embarcador.CTe)
        DadosAverbacao                       DadosAverbacao (Embarcador.CTe)
        ApoliceSeguro                        ApoliceSeguro (Embarcador.CTe)
        Seguradora                           Seguradora (Embarcador.CTe)
        TokenCte                             TokenCte (Embarcador.CTe)
        WsCTe                                CTe (WebService.CTe)
        WsDocumentosCTe                      DocumentosCTe (WebService.CTe)
        WsCTeAnterior                        CTeAnterior (WebService.CTe)
        WsCTeAnteriorNota                    CTeAnteriorNota (WebService.CTe)
        CTeObservacao                        Observacao (CTe)
        WsCTeComplementar                    CTeComplementar (WebService.CTe)
        WsCTeAverbacao                       CTeAverbacao (WebService.CTe)
        WsCTeFatura                          CTeFatura (WebService.CTe)
        WsFaturasCTe                         FaturasCTe (WebService.CTe)
        WsFaturas                            Faturas (WebService.CTe)
        WsTitulo                             Titulo (WebService.CTe)
        WsSituacaoCTe                        SituacaoCTe (WebService.CTe)
        WsCCe                                CCe (WebService.CTe)
        WsCamposCCe                          CamposCCe (WebService.CTe)
        WsCampoCCe                           CampoCCe (WebService.CTe)
        WsDadosCTes                          DadosCTes (WebService.CTe)
        WsDadosDoMercante                    DadosDoMercante (WebService.CTe)
        WsRequestAnulacaoGerencial           RequestAnulacaoGerencial (WebService.CTe)
        MDFe                                 MDFe (WebService.MDFe)
        MDFeManual                           MDFeManual (WebService.MDFe)
        ProtocoloMDFeManual                  ProtocoloMDFeManual (WebService.MDFe)
        MDFeAquaviario                       MDFeAquaviario (WebService.MDFe)
        MdfeCIOT                             CIOT (MDFe)
        MdfeValePedagio                      ValePedagio (MDFe)
    op Cte -> string
        cte                                  CTe (Embarcador.CTe)
    op Documentos -> string
        cargaDocumentos                      CargaDocumentos (WebService.Carga)
)";

// The fetch's two operations as the document ports will declare them, over the platform's
// envelopes.
const char kRespostas[] = R"(
port IDocumentosTeste
    namespace   Porta
    action      http://tempuri.org/ICTe/%operationName%
    style       document
    result      %operationName%Result
    op BuscarCTesPorCarga -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    op BuscarMDFesPorCarga -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
)";

const soap::Catalogue& CatalogoDocumentos()
{
    // Built on the first call and kept for the whole run, because the tests compare types by
    // address and hold references into it. Types of tms::Catalogo() or of PortaRespostas() belong
    // to other catalogues and are other objects, even where name and namespace agree.
    static const soap::Catalogue c(test::TextosTms({"Frota", "Carga", "WebServiceCarga", "Cancelamento", "Pedido", "Financeiro", "Frete", "NFe", "CTe", "WebServiceCTe", "MDFe", "WebService"},
                                                    {{"Pendentes", test::kPendentesCarga}, {"Teste", kTeste}}));
    return c;
}

const soap::PortType& Porta() { return *CatalogoDocumentos().port(u"ITeste"); }
// One operation with a parameter for each contract: its request's elements are both the list the
// round trip walks through and the place where a single contract can be written alone.
const soap::Operation& Eco() { return *Porta().operation(u"Eco"); }

const test::EsquemasSoap& Esquemas()
{
    // Generated from the same catalogue that the requests are written with, so a request is
    // checked against the declarations that shaped it.
    static const test::EsquemasSoap esquemas(CatalogoDocumentos());
    return esquemas;
}

const soap::PortType& PortaRespostas()
{
    // A catalogue of its own, since the text "Envelopes" declares the list types for which
    // CatalogoDocumentos takes kPendentesCarga; here the real text is loaded and that one is left
    // out. The reference returned points into the static object and stays valid.
    static const soap::Catalogue c(test::TextosTms({"Envelopes", "Frota", "Carga", "WebServiceCarga", "Cancelamento", "Pedido", "Financeiro", "Frete", "NFe", "CTe", "WebServiceCTe", "MDFe", "WebService"},
                                                    {{"Respostas", kRespostas}}));
    return *c.port(u"IDocumentosTeste");
}

std::unique_ptr<soap::Value> Resposta(const char16_t* operacao, const QByteArray& texto, qint64 limite = 1 << 20)
{
    // The limit is 1 << 20 (1048576) unless the caller passes another, as the test with large PDFs
    // does. The caller owns the value returned and must keep it as long as a Retorno, a page or a
    // view made from it is in use.
    return soap::ReadResponse(*PortaRespostas().operation(operacao), texto, 200, limite, QStringLiteral("CTe"));
}

const QStringList kEspacos = {u"Embarcador.CTe"_s, u"WebService.CTe"_s, u"CTe"_s, u"WebService.MDFe"_s, u"MDFe"_s};

bool NosEspacos(const soap::Type* t)
{
    // Compares the whole namespace. The key "CTe" is also the ending of "Embarcador.CTe" and
    // "WebService.CTe", so a match by ending would mix up the look-alikes these tests tell apart.
    return std::any_of(kEspacos.begin(), kEspacos.end(), [&](const QString& n) { return t->ns == kBase + n; });
}

const soap::Element* Elemento(const soap::Catalogue& c, const char16_t* ns, const char16_t* contrato, const char16_t* nome)
{
    // Null means that the contract has no element of exactly this name, upper and lower case
    // included. The contract itself must exist, as the result of typeIn is used directly. The
    // pointer leads into the catalogue passed in.
    for (const soap::Element& e : c.typeIn(ns, contrato)->elements)
        if (e.name == nome) return &e;
    return nullptr;
}

// The elements written below the parameter `parametro`, one a line, namespaces by their key.
QString EscritoSo(const soap::Operation& op, const soap::Value& argumentos, const QString& parametro)
{
    const QByteArray texto = soap::WriteRequest(Porta(), op, argumentos, platform::SoapVersion::Soap11);
    EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
    QStringList r;
    bool dentro = false;
    // The lines come indented by depth. One without a leading space is a parameter of the
    // operation, and it decides whether the indented lines after it are kept until the next such
    // line.
    for (const QString& linha : test::ElementosDe(texto, 3)) {
        if (!linha.startsWith(u' ')) {
            dentro = linha == u"{urn:teste:tms}"_s + parametro;
            continue;
        }
        // Works on a copy, because replace changes the string in place. Namespaces shrink to their
        // keys and mid(1) drops one space, so the parameter's direct children start at the margin:
        // a Chave one level down becomes {Embarcador.CTe}Chave, and its siblings' children keep
        // their relative depth.
        if (dentro) r << QString(linha).replace(kBase, QString()).replace(u"{http://schemas.microsoft.com/2003/10/Serialization/Arrays}"_s, u"{Arrays}"_s).mid(1);
    }
    return r.join(u'\n');
}

// The contracts of these namespaces with their number of elements and a class each carries;
// beside them only list types; the value elements that are nillable though their kind is not;
// the platform's spellings and the kinds that differ between look-alikes.
TEST(DocumentosTms, EachContractHasItsElementsAndOccurrencesAsTabled)
{
    const soap::Catalogue& c = tms::Catalogo();
    // One row of the table: the key of the namespace, the contract's name, its number of elements
    // and a class name that has to appear among the notes kept with the type.
    struct Caso {
        const char16_t* ns;
        const char16_t* nome;
        size_t elementos;
        const char16_t* classe;
    };
    const Caso casos[] = {
        {u"Embarcador.CTe", u"CTe", 67, u"WSCargas.CTe3"},
        {u"Embarcador.CTe", u"CTeAnulacao", 2, u"WSCargas.CTeAnulacao2"},
        {u"Embarcador.CTe", u"CTeComplementar", 1, u"WSCargas.CTeComplementar2"},
        {u"Embarcador.CTe", u"CTeSubstituicao", 11, u"WSCargas.CTeSubstituicao2"},
        {u"Embarcador.CTe", u"Duplicata", 3, u"WSCargas.Duplicata2"},
        {u"Embarcador.CTe", u"InformacaoCarga", 9, u"WSCargas.InformacaoCarga2"},
        {u"Embarcador.CTe", u"InformacaoModal", 25, u"WSCargas.InformacaoModal2"},
        {u"Embarcador.CTe", u"ModalAereo", 8, u"WSCargas.ModalAereo2"},
        {u"Embarcador.CTe", u"ModalAereoManuseio", 1, u"WSCargas.ModalAereoManuseio2"},
        {u"Embarcador.CTe", u"ModalAquaviario", 6, u"WSCargas.ModalAquaviario2"},
        {u"Embarcador.CTe", u"ModalAquaviarioBalsa", 1, u"WSCargas.ModalAquaviarioBalsa2"},
        {u"Embarcador.CTe", u"ModalAquaviarioContainer", 6, u"WSCargas.ModalAquaviarioContainer2"},
        {u"Embarcador.CTe", u"ModalAquaviarioContainerDocumento", 5, u"WSCargas.ModalAquaviarioContainerDocumento2"},
        {u"Embarcador.CTe", u"ModalDutoviario", 3, u"WSCargas.ModalDutoviario2"},
        {u"Embarcador.CTe", u"ModalFerroviario", 7, u"WSCargas.ModalFerroviario2"},
        {u"Embarcador.CTe", u"ModalFerroviarioFerrovia", 1, u"WSCargas.ModalFerroviarioFerrovia2"},
        {u"Embarcador.CTe", u"ModalMultimodal", 3, u"WSCargas.ModalMultimodal2"},
        {u"Embarcador.CTe", u"ModalMultimodalContainer", 5, u"WSCargas.ModalMultimodalContainer2"},
        {u"Embarcador.CTe", u"ModalMultimodalContainerDocumento", 5, u"WSCargas.ModalMultimodalContainerDocumento2"},
        {u"Embarcador.CTe", u"ModalRodoviario", 6, u"WSCargas.ModalRodoviario2"},
        {u"Embarcador.CTe", u"DocumentoAnterior", 2, u"WSCargas.DocumentoAnterior2"},
        {u"Embarcador.CTe", u"DocumentoAnteriorPapel", 5, u"WSCargas.DocumentoAnteriorPapel2"},
        {u"Embarcador.CTe", u"NFe", 16, u"WSCargas.NFe2"},
        {u"Embarcador.CTe", u"NotaFiscal", 17, u"WSCargas.NotaFiscal6"},
        {u"Embarcador.CTe", u"OutroDocumento", 11, u"WSCargas.OutroDocumento2"},
        {u"Embarcador.CTe", u"Observacao", 2, u"WSCargas.Observacao3"},
        {u"Embarcador.CTe", u"ProdutoPerigoso", 9, u"WSCargas.ProdutoPerigoso2"},
        {u"Embarcador.CTe", u"QuantidadeCarga", 4, u"WSCargas.QuantidadeCarga2"},
        {u"Embarcador.CTe", u"UnidadeMedida", 2, u"WSCargas.UnidadeMedida3"},
        {u"Embarcador.CTe", u"Seguro", 6, u"WSCargas.Seguro2"},
        {u"Embarcador.CTe", u"DadosAverbacao", 23, u"WSCTe.DadosAverbacao2"},
        {u"Embarcador.CTe", u"ApoliceSeguro", 13, u"WSCTe.ApoliceSeguro2"},
        {u"Embarcador.CTe", u"Seguradora", 3, u"WSCTe.Seguradora2"},
        {u"Embarcador.CTe", u"TokenCte", 1, u"WSCTe.TokenCte2"},
        {u"WebService.CTe", u"CTe", 127, u"WSCargas.CTe4"},
        {u"WebService.CTe", u"DocumentosCTe", 11, u"WSCargas.DocumentosCTe2"},
        {u"WebService.CTe", u"CTeAnterior", 11, u"WSCargas.CTeAnterior2"},
        {u"WebService.CTe", u"CTeAnteriorNota", 7, u"WSCargas.CTeAnteriorNota2"},
        {u"CTe", u"Observacao", 2, u"WSCargas.Observacao4"},
        {u"WebService.CTe", u"CTeComplementar", 3, u"WSCTe.CTeComplementar3"},
        {u"WebService.CTe", u"CTeAverbacao", 6, u"WSCTe.CTeAverbacao2"},
        {u"WebService.CTe", u"CTeFatura", 25, u"WSCTe.CTeFatura2"},
        {u"WebService.CTe", u"FaturasCTe", 20, u"WSCTe.FaturasCTe2"},
        {u"WebService.CTe", u"Faturas", 6, u"WSCTe.Faturas2"},
        {u"WebService.CTe", u"Titulo", 5, u"WSCTe.Titulo2"},
        {u"WebService.CTe", u"SituacaoCTe", 3, u"WSCTe.SituacaoCTe2"},
        {u"WebService.CTe", u"CCe", 11, u"WSCTe.CCe2"},
        {u"WebService.CTe", u"CamposCCe", 1, u"WSCTe.CamposCCe2"},
        {u"WebService.CTe", u"CampoCCe", 10, u"WSCTe.CampoCCe2"},
        {u"WebService.CTe", u"DadosCTes", 2, u"WSCTe.DadosCTes2"},
        {u"WebService.CTe", u"DadosDoMercante", 4, u"WSCTe.DadosDoMercante2"},
        {u"WebService.CTe", u"RequestAnulacaoGerencial", 3, u"WSCTe.RequestAnulacaoGerencial2"},
        {u"WebService.MDFe", u"MDFe", 16, u"WSMDFe.MDFe2"},
        {u"WebService.MDFe", u"MDFeManual", 5, u"WSMDFe.MDFeManual2"},
        {u"WebService.MDFe", u"ProtocoloMDFeManual", 1, u"WSMDFe.ProtocoloMDFeManual2"},
        {u"WebService.MDFe", u"MDFeAquaviario", 12, u"WSMDFe.MDFeAquaviario2"},
        {u"MDFe", u"CIOT", 2, u"WSMDFe.CIOT2"},
        {u"MDFe", u"ValePedagio", 7, u"WSNFe.ValePedagio2"},
    };
    // Holds addresses, so a contract entered twice counts once. The size check after the loop
    // would then fall below 58, the number of rows: 34 of Embarcador.CTe, 17 of WebService.CTe, 1
    // of CTe, 4 of WebService.MDFe and 2 of MDFe.
    QSet<const soap::Type*> tabelados;
    for (const Caso& k : casos) {
        const QString ns = QStringView(k.ns).toString();
        SCOPED_TRACE((ns + u' ' + QStringView(k.nome).toString()).toStdString());
        const soap::Type* t = c.typeIn(ns, k.nome);
        // Stops the test here, since the lines below read through the pointer.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ns, kBase + ns);
        EXPECT_EQ(t->kind, Kind::Contract);
        EXPECT_EQ(t->elements.size(), k.elementos);
        EXPECT_TRUE(t->notes.contains(QStringView(k.classe).toString())) << t->notes.join(u' ').toStdString();
        tabelados << t;
    }
    EXPECT_EQ(tabelados.size(), 58);
    for (const soap::Type* t : c.types()) {
        // The other direction of the table: a type in these namespaces that has no row must be a
        // list. A contract added to the catalogue therefore fails here until it gets a row and the
        // total of 58 is raised.
        if (!NosEspacos(t) || tabelados.contains(t)) continue;
        EXPECT_EQ(t->kind, Kind::List) << t->name.toStdString() << " in " << t->ns.toStdString();
    }

    // The key is contract and element without the namespace, so an entry counts for each contract
    // of that name: CTe.DataCancelamento speaks for the CTe of Embarcador.CTe as well as that of
    // WebService.CTe.
    const QSet<QString> valoresNulaveis = {
        u"CTe.DataCancelamento"_s,           u"CTe.IndicadorIETomador"_s,          u"ModalAereo.NumeroMinuta"_s,
        u"ModalAereo.NumeroOperacionalConhecimentoAereo"_s,                        u"ModalAereo.ValorTarifa"_s,
        u"ModalAquaviario.ValorAdicionalAfrmm"_s,                                  u"ModalAquaviario.ValorPrestacaoAfrmm"_s,
        u"ModalDutoviario.DataFimPrestacaoServico"_s,                              u"ModalDutoviario.DataInicioPrestacaoServico"_s,
        u"ModalDutoviario.ValorTarifa"_s,    u"ModalFerroviario.FerroviaEmitente"_s, u"ModalFerroviario.ResponsavelFaturamento"_s,
        u"ModalMultimodal.IndicadorNegociavel"_s,                                  u"ProdutoPerigoso.QuantidadeTotal"_s,
        u"ProdutoPerigoso.UnidadeDeMedida"_s, u"DadosAverbacao.DataRetorno"_s,     u"DadosAverbacao.Percentual"_s,
        u"ApoliceSeguro.DataUltimoAlerta"_s, u"CTeFatura.DataEmissaoFatura"_s,     u"CTeFatura.SituacaoFatura"_s,
        u"Faturas.DataEmissaoFatura"_s,      u"Faturas.SituacaoFatura"_s,          u"CCe.DataEmissao"_s,
        u"CCe.DataRetornoSefaz"_s,           u"ValePedagio.TipoCompra"_s};
    for (const soap::Type* t : tabelados)
        for (const soap::Element& e : t->elements) {
            const QString nome = t->name + u'.' + e.name;
            // Texts, contracts and lists can be absent as values and are expected to be nillable
            // without being named in the set; numbers, dates and enumerations are so only by an
            // entry there.
            const bool referencia = e.type->kind == Kind::String || e.type->kind == Kind::Contract || e.type->kind == Kind::List;
            EXPECT_NE(e.type->kind, Kind::Undeclared) << nome.toStdString();
            EXPECT_TRUE(soap::isOptional(e.occurs)) << nome.toStdString();
            // An equality, so it catches both errors: a value element that is nillable but not in
            // the set, and one in the set that is not nillable.
            EXPECT_EQ(soap::isNillable(e.occurs), referencia || valoresNulaveis.contains(nome)) << t->ns.toStdString() << " " << nome.toStdString();
        }

    // The platform's spellings, letter for letter.
    struct Grafia {
        const char16_t* ns;
        const char16_t* contrato;
        const char16_t* nome;
    };
    // The names are looked up exactly as given, because an element spelt otherwise is another
    // element to the peer. The same key is not even spelt alike across contracts: ChaveCte in
    // DadosDoMercante, ChaveCTe in CCe and SituacaoCTe.
    for (const Grafia& g : {Grafia{u"Embarcador.CTe", u"CTe", u"ChaveCTEReferenciado"}, Grafia{u"Embarcador.CTe", u"CTe", u"NFEs"},
                            Grafia{u"Embarcador.CTe", u"DadosAverbacao", u"NummeroBooking"}, Grafia{u"Embarcador.CTe", u"DadosAverbacao", u"tentativasIntegracao"},
                            Grafia{u"WebService.CTe", u"CTe", u"InticativoRetencaoIss"}, Grafia{u"WebService.CTe", u"CTe", u"FlagIsendoContribuicoes"},
                            Grafia{u"WebService.CTe", u"CTe", u"Containeres"}, Grafia{u"WebService.CTe", u"DadosDoMercante", u"ChaveCte"},
                            Grafia{u"WebService.CTe", u"RequestAnulacaoGerencial", u"ChaveCte"}, Grafia{u"WebService.CTe", u"CCe", u"ChaveCTe"},
                            Grafia{u"WebService.CTe", u"SituacaoCTe", u"ChaveCTe"}, Grafia{u"WebService.MDFe", u"ProtocoloMDFeManual", u"protocoloMDFeManual"}}) {
        EXPECT_NE(Elemento(c, g.ns, g.contrato, g.nome), nullptr) << QStringView(g.nome).toString().toStdString();
    }
    // The counterpart of the spellings above: the variant used by CCe must not exist in this
    // contract.
    EXPECT_EQ(Elemento(c, u"WebService.CTe", u"DadosDoMercante", u"ChaveCTe"), nullptr);

    // The kinds that differ between look-alikes.
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"CTe", u"Serie")->type->kind, Kind::String);
    // The carried CT-e has its series as text, the fetched one as an int, so a value cannot be
    // passed from one to the other without conversion.
    EXPECT_EQ(Elemento(c, u"WebService.CTe", u"CTe", u"Serie")->type->kind, Kind::Int);
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"CTe", u"DataEmissao")->type->kind, Kind::DateTime);
    EXPECT_FALSE(soap::isNillable(Elemento(c, u"Embarcador.CTe", u"CTe", u"DataEmissao")->occurs));
    // In the fetched CT-e the date is plain text, which is why the test of the fetch expects
    // "14/03/2025 10:22:31" and not a date value.
    EXPECT_EQ(Elemento(c, u"WebService.CTe", u"CTe", u"DataEmissao")->type->kind, Kind::String);
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"CTe", u"CFOP")->type->kind, Kind::Int);
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"NFe", u"CFOP")->type->kind, Kind::String);
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"ModalAereo", u"NumeroMinuta")->type->kind, Kind::Long);
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"CTeSubstituicao", u"Emitente")->type->kind, Kind::Double);
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"ModalFerroviarioFerrovia", u"Ferrovia")->type->kind, Kind::Double);
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"ModalRodoviario", u"DataEntrega")->type->kind, Kind::String);
    // Two neighbouring elements whose types share the name UnidadeMedida: Unidade takes the one of
    // Dominio.Enumeradores, UnidadeMedida the contract of Embarcador.CTe. Looking the type up by
    // name alone would confuse them.
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"QuantidadeCarga", u"Unidade")->type, c.typeIn(u"Dominio.Enumeradores", u"UnidadeMedida"));
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"QuantidadeCarga", u"UnidadeMedida")->type, c.typeIn(u"Embarcador.CTe", u"UnidadeMedida"));
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"CTe", u"TipoModal")->type, c.typeIn(u"Embarcador.Enumeradores", u"TipoModal"));
    // The general observation is a single Observacao, while the tax authority's is a list of them,
    // so the first is filled with newContract and the second with newList.
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"CTe", u"ObservacoesGeral")->type, c.typeIn(u"Embarcador.CTe", u"Observacao"));
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"CTe", u"ObservacoesFisco")->type->item, c.typeIn(u"Embarcador.CTe", u"Observacao"));
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"CTe", u"NotasFiscais")->type->item, c.typeIn(u"Embarcador.CTe", u"NotaFiscal"));
    EXPECT_EQ(Elemento(c, u"Embarcador.CTe", u"ModalRodoviario", u"Motoristas")->type->item, c.typeIn(u"Dominio.ObjetosDeValor", u"Motorista"));
    // The list has the same name as in the carried CT-e, but its items are the Observacao of the
    // namespace CTe.
    EXPECT_EQ(Elemento(c, u"WebService.CTe", u"CTe", u"ObservacoesContribuinte")->type->item, c.typeIn(u"CTe", u"Observacao"));
    EXPECT_EQ(Elemento(c, u"WebService.CTe", u"CTe", u"ProtocolosDePedidos")->type, c.typeIn(u"Arrays", u"ArrayOfint"));
    EXPECT_EQ(Elemento(c, u"WebService.CTe", u"CTe", u"PDF")->type->kind, Kind::String);
    EXPECT_EQ(Elemento(c, u"WebService.CTe", u"CTe", u"XML")->type->kind, Kind::String);
    EXPECT_EQ(Elemento(c, u"WebService.CTe", u"DadosCTes", u"ListaCte")->type->item, c.typeIn(u"Embarcador.CTe", u"CTe"));
    // The type's item is the type of the entries; the element's item is the name they are written
    // under. Both have to be right for the list to be read.
    EXPECT_EQ(Elemento(c, u"WebService.CTe", u"DadosCTes", u"ListaCte")->item, "CTe");
    EXPECT_EQ(Elemento(c, u"WebService.CTe", u"Titulo", u"CTe")->type, c.typeIn(u"WebService.CTe", u"CTe"));
    // Here and in MDFeAquaviario the element has the same name but a different Empresa, each from
    // its own namespace.
    EXPECT_EQ(Elemento(c, u"WebService.MDFe", u"MDFe", u"TransportadoraEmitente")->type, c.typeIn(u"Embarcador.Pessoas", u"Empresa"));
    EXPECT_EQ(Elemento(c, u"WebService.MDFe", u"MDFeAquaviario", u"TransportadoraEmitente")->type, c.typeIn(u"Dominio.ObjetosDeValor", u"Empresa"));
    EXPECT_EQ(Elemento(c, u"WebService.MDFe", u"MDFeManual", u"ListaValePedagio")->type->item, c.typeIn(u"MDFe", u"ValePedagio"));
    // Different addresses prove that equal names did not collapse into one type. The lists are
    // compared as well, since ArrayOfValePedagio exists in both namespaces too.
    EXPECT_NE(c.typeIn(u"MDFe", u"ValePedagio"), c.typeIn(u"WebService.Carga", u"ValePedagio"));
    EXPECT_NE(c.typeIn(u"MDFe", u"ArrayOfValePedagio"), c.typeIn(u"WebService.Carga", u"ArrayOfValePedagio"));
    EXPECT_NE(c.typeIn(u"Embarcador.CTe", u"CTeComplementar"), c.typeIn(u"WebService.CTe", u"CTeComplementar"));
    EXPECT_NE(c.typeIn(u"Embarcador.CTe", u"NotaFiscal"), c.typeIn(u"Embarcador.NFe", u"NotaFiscal"));
}

// Each contract, every element set, as a parameter of the stand-in port of its own: the request
// passes the schemas generated from the catalogue and reads back equal.
TEST(DocumentosTms, EachContractRoundTripsWithEveryElementSet)
{
    // Types that are referred to but never declared are listed in the message; with one of them
    // left, a filled contract could not be written in full.
    EXPECT_TRUE(CatalogoDocumentos().undeclared().isEmpty()) << CatalogoDocumentos().undeclared().join(u'\n').toStdString();
    QSet<const soap::Type*> cobertos;
    // Collected first so that a contract of these namespaces without a parameter in kTeste is
    // reported, instead of simply never being round-tripped.
    for (const soap::Element& p : Eco().request->elements) cobertos << p.type;
    for (const soap::Type* t : CatalogoDocumentos().types())
        if (t->kind == Kind::Contract && NosEspacos(t)) {
            EXPECT_TRUE(cobertos.contains(t)) << t->name.toStdString() << " of " << t->ns.toStdString() << " is no parameter of Eco";
        }

    for (const soap::Element& p : Eco().request->elements) {
        SCOPED_TRACE(p.name.toStdString());
        // A fresh argument for each parameter, so the request holds one contract and a failure
        // belongs to the parameter named in the trace.
        soap::Value argumentos(*Eco().request);
        test::Preenche(argumentos.newContract(p.name), 0);
        const QByteArray texto = soap::WriteRequest(Porta(), Eco(), argumentos, platform::SoapVersion::Soap11);
        EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
        // The limit is 1 << 26, 64 MiB, far above the one used for the small messages, so that the
        // size of a fully filled contract does not decide the result. An empty difference means
        // that both trees are equal.
        const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Eco().request, texto, 1 << 26);
        EXPECT_EQ(test::DiferencaSoap(argumentos, *lido).toStdString(), "");
    }
}

// A carried CT-e with its key, number and date writes them in wire order (the date between);
// its general observation is one Observacao, its taxpayer's and tax authority's two wrappers of
// Observacao items (golden/cte-carga-observacoes.xml, read back by element and value); an air
// number past 32 bits is written whole; a pipeline date marked with no value is written nil, one
// never set is left out.
TEST(DocumentosTms, ACarriedCTeIsWrittenWithExactlyWhatIsSet)
{
    const soap::Operation& op = *Porta().operation(u"Cte");
    soap::Value a(*op.request);
    soap::Value& cte = a.newContract(u"cte");
    // Set as number, key, date, yet expected as Chave, DataEmissao, Numero: the order comes from
    // the contract's declaration, not from the calls.
    cte.setInt(u"Numero", 1234);
    cte.setText(u"Chave", u"42250312345678000195570010000012341000012345"_s);
    // The offset is given in seconds: -3 * 3600 is -10800, three hours behind UTC. 10:22:31 there
    // is 13:22:31Z, the value expected in the golden text.
    cte.setDateTime(u"DataEmissao", QDateTime(QDate(2025, 3, 14), QTime(10, 22, 31), QTimeZone(-3 * 3600)));
    EXPECT_EQ(EscritoSo(op, a, u"cte"_s).toStdString(), "{Embarcador.CTe}Chave\n{Embarcador.CTe}DataEmissao\n{Embarcador.CTe}Numero");

    struct Observacao {
        const char16_t* lista;
        const char* campo;
        const char* texto;
    };
    const Observacao observacoes[] = {
        {u"ObservacoesContribuinte", "PEDIDO", "Pedido 4471 do cliente"},
        {u"ObservacoesContribuinte", "ROMANEIO", "Romaneio 88120"},
        {u"ObservacoesFisco", "REGIME", "ICMS diferido conforme RICMS/SC"},
    };
    for (const Observacao& o : observacoes) {
        // The list does not exist before its first item, so it is created once and found again
        // afterwards. The three rows thus give two wrappers: ObservacoesContribuinte with two
        // items and ObservacoesFisco with one. Calling newList on each pass would not add to the
        // list already there.
        soap::List* l = cte.list(o.lista);
        if (!l) l = &cte.newList(o.lista);
        soap::Value& item = l->appendNew();
        item.setText(u"Campo", QString::fromUtf8(o.campo));
        item.setText(u"Texto", QString::fromUtf8(o.texto));
    }
    // Only Texto is set, so the general observation has no Campo in the expected text, unlike the
    // items of the two lists.
    cte.newContract(u"ObservacoesGeral").setText(u"Texto", u"Carga refrigerada a -18 °C"_s);
    const QByteArray texto = soap::WriteRequest(Porta(), op, a, platform::SoapVersion::Soap11);
    test::ConfereGoldenTms(texto, QStringLiteral("cte-carga-observacoes.xml"));
    // From here on the golden text is examined instead of the one just written, so the stored file
    // has to satisfy the schemas and read back equal to the values set above.
    const QByteArray golden = test::GoldenTms(QStringLiteral("cte-carga-observacoes.xml")).toUtf8();
    EXPECT_EQ(Esquemas().erros(golden).toStdString(), "");
    QString lidos = test::ElementosDe(golden).join(u'\n');
    lidos.replace(kBase, QString()).replace(u"{urn:teste:tms}"_s, u"{Teste}"_s);
    EXPECT_EQ(lidos.toStdString(), "{Teste}Cte\n"
                                   " {Teste}cte\n"
                                   "  {Embarcador.CTe}Chave\n"
                                   "  {Embarcador.CTe}DataEmissao\n"
                                   "  {Embarcador.CTe}Numero\n"
                                   "  {Embarcador.CTe}ObservacoesContribuinte\n"
                                   "   {Embarcador.CTe}Observacao\n"
                                   "    {Embarcador.CTe}Campo\n"
                                   "    {Embarcador.CTe}Texto\n"
                                   "   {Embarcador.CTe}Observacao\n"
                                   "    {Embarcador.CTe}Campo\n"
                                   "    {Embarcador.CTe}Texto\n"
                                   "  {Embarcador.CTe}ObservacoesFisco\n"
                                   "   {Embarcador.CTe}Observacao\n"
                                   "    {Embarcador.CTe}Campo\n"
                                   "    {Embarcador.CTe}Texto\n"
                                   "  {Embarcador.CTe}ObservacoesGeral\n"
                                   "   {Embarcador.CTe}Texto");
    EXPECT_TRUE(golden.contains(":DataEmissao>2025-03-14T13:22:31Z</")) << "the date in UTC";
    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*op.request, golden, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
    const soap::Value& lidoCte = *lido->contract(u"cte");
    // One position for each list, chosen by the bool: index 0 counts the taxpayer's items and
    // index 1 the tax authority's. The rows are read as 0, 1 of the first list and then 0 of the
    // second.
    qsizetype i[2] = {0, 0};
    for (const Observacao& o : observacoes) {
        const bool fisco = QStringView(o.lista) == u"ObservacoesFisco";
        const soap::Value& item = *lidoCte.list(o.lista)->contract(i[fisco]++);
        EXPECT_EQ(item.text(u"Campo"), QString::fromUtf8(o.campo));
        EXPECT_EQ(item.text(u"Texto"), QString::fromUtf8(o.texto));
    }
    EXPECT_EQ(lidoCte.list(u"ObservacoesContribuinte")->size(), 2);
    EXPECT_EQ(lidoCte.list(u"ObservacoesFisco")->size(), 1);

    soap::Value b(*Eco().request);
    // The value lies above 2147483647, the largest 32-bit int, so a narrowing anywhere on the way
    // would show in the text. EscritoSo reports names only, hence the second check on the raw
    // request.
    b.newContract(u"ModalAereo").setLong(u"NumeroMinuta", 3000000000LL);
    EXPECT_EQ(EscritoSo(Eco(), b, u"ModalAereo"_s).toStdString(), "{Embarcador.CTe}NumeroMinuta");
    EXPECT_TRUE(soap::WriteRequest(Porta(), Eco(), b, platform::SoapVersion::Soap11).contains(":NumeroMinuta>3000000000</"));
    soap::Value d(*Eco().request);
    soap::Value& duto = d.newContract(u"ModalDutoviario");
    // Setting an empty optional differs from not setting at all: this element is written with
    // i:nil, while its neighbour DataFimPrestacaoServico, never touched, does not appear.
    duto.setDateTime(u"DataInicioPrestacaoServico", std::nullopt);
    EXPECT_EQ(EscritoSo(Eco(), d, u"ModalDutoviario"_s).toStdString(), "{Embarcador.CTe}DataInicioPrestacaoServico");
    EXPECT_TRUE(soap::WriteRequest(Porta(), Eco(), d, platform::SoapVersion::Soap11).contains(":DataInicioPrestacaoServico i:nil=\"true\"/>"));
}

// A load's documents with its protocol and one CT-e holding only its key write the list of CT-e
// items of WebService.CTe before the protocol; the CT-e's order protocols are int items of the
// serialization-arrays namespace.
TEST(DocumentosTms, ALoadsDocumentsWriteTheirCTeBeforeTheProtocol)
{
    const soap::Operation& op = *Porta().operation(u"Documentos");
    soap::Value a(*op.request);
    soap::Value& documentos = a.newContract(u"cargaDocumentos");
    // Set before the list but expected after it, as Conhecimentos comes first in the contract.
    documentos.setInt(u"ProtocoloCarga", 88120);
    // The entry is written under the name CTe in the namespace WebService.CTe, although the list
    // that holds it belongs to WebService.Carga.
    soap::Value& cte = documentos.newList(u"Conhecimentos").appendNew();
    cte.setText(u"Chave", u"42250312345678000195570010000012341000012345"_s);
    EXPECT_EQ(EscritoSo(op, a, u"cargaDocumentos"_s).toStdString(),
              "{WebService.Carga}Conhecimentos\n {WebService.CTe}CTe\n  {WebService.CTe}Chave\n{WebService.Carga}ProtocoloCarga");
    // The reference still leads into the argument tree, which the first writing left unchanged, so
    // the second text differs from the first by the protocols alone.
    soap::List& protocolos = cte.newList(u"ProtocolosDePedidos");
    protocolos.appendInt(10);
    protocolos.appendInt(20);
    EXPECT_EQ(EscritoSo(op, a, u"cargaDocumentos"_s).toStdString(),
              "{WebService.Carga}Conhecimentos\n {WebService.CTe}CTe\n  {WebService.CTe}Chave\n  {WebService.CTe}ProtocolosDePedidos\n"
              "   {Arrays}int\n   {Arrays}int\n{WebService.Carga}ProtocoloCarga");
    const QByteArray texto = soap::WriteRequest(Porta(), op, a, platform::SoapVersion::Soap11);
    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*op.request, texto, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
    const tms::CTeRecebido recebido(lido->contract(u"cargaDocumentos")->list(u"Conhecimentos")->contract(0));
    // With 10 and 20 in the list, the accessor gives the first. The view points into lido, which
    // has to outlive it.
    EXPECT_EQ(recebido.ProtocoloPedido(), 10);
}

// The fetch's page of the load's CT-e (golden/ctes-carga-resposta.xml): the first authorised,
// with its XML, its PDF as Base64 text and its orders' protocols, of which the first is the
// order's; the second in ContingenciaFSDA without files or protocols (a nil PDF read empty but
// present). The page of the load's MDF-e (golden/mdfes-carga-resposta.xml): its six elements.
TEST(DocumentosTms, TheFetchReadsThePagesOfTheLoadsCTeAndMDFe)
{
    // r owns the whole reply; the Retorno, the page and the views below are ways into it. It is
    // therefore held until the end of the test.
    const auto r = Resposta(u"BuscarCTesPorCarga", test::GoldenTms(QStringLiteral("ctes-carga-resposta.xml")).toUtf8());
    const tms::Retorno retorno = tms::Retorno::DaResposta(r.get());
    EXPECT_EQ(retorno.CodigoMensagem(), 200);
    const tms::Paginacao pagina(retorno.ObjetoContrato());
    EXPECT_EQ(pagina.NumeroTotalDeRegistro(), 2);
    // Stops the test if an entry is missing, since the lines below ask for entries 0 and 1.
    ASSERT_EQ(pagina.Entradas(), 2);

    const tms::CTeRecebido autorizado(pagina.Entrada(0));
    EXPECT_EQ(autorizado.Chave(), "42250312345678000195570010000012341000012345");
    EXPECT_EQ(autorizado.DataEmissao(), "14/03/2025 10:22:31");
    EXPECT_EQ(autorizado.Numero(), 1234);
    EXPECT_EQ(autorizado.Serie(), 1);
    EXPECT_TRUE(autorizado.temProtocoloPedido());
    EXPECT_EQ(autorizado.ProtocoloPedido(), 301774);
    EXPECT_EQ(autorizado.SituacaoCTeSefaz(), "Autorizada");
    // Ordinal 0 is a real status, Autorizada, so it cannot serve as a sign of absence;
    // temSituacaoCTeSefaz is what tells the two apart.
    EXPECT_EQ(autorizado.SituacaoCTeSefazOrdinal(), 0);
    EXPECT_TRUE(autorizado.temSituacaoCTeSefaz());
    EXPECT_TRUE(autorizado.temXML());
    EXPECT_EQ(autorizado.XML(), "<cteProc versao=\"4.00\"><CTe><infCte Id=\"CTe42250312345678000195570010000012341000012345\"/></CTe></cteProc>");
    EXPECT_TRUE(autorizado.temPDF());
    // PDF() gives the Base64 text as received; decoding it is left to the caller.
    EXPECT_EQ(QByteArray::fromBase64(autorizado.PDF().toLatin1()), QByteArray("%PDF-1.4\n% CT-e 1234\n%%EOF\n"));

    const tms::CTeRecebido contingencia(pagina.Entrada(1));
    EXPECT_EQ(contingencia.Numero(), 1235);
    EXPECT_EQ(contingencia.SituacaoCTeSefaz(), "ContingenciaFSDA");
    EXPECT_EQ(contingencia.SituacaoCTeSefazOrdinal(), 16);
    EXPECT_FALSE(contingencia.temXML());
    EXPECT_EQ(contingencia.XML(), "");
    // For the nil PDF the element was in the reply, so it counts as present although its text is
    // empty. The XML just above is missing altogether: the same empty text, but not present.
    EXPECT_TRUE(contingencia.temPDF()) << "nil, present";
    EXPECT_EQ(contingencia.PDF(), "");
    EXPECT_FALSE(contingencia.temProtocoloPedido());
    // Without protocols the number is 0, so a caller has to ask temProtocoloPedido before relying
    // on it.
    EXPECT_EQ(contingencia.ProtocoloPedido(), 0);

    // A view may be built on null and then answers with defaults. The status reads Autorizada even
    // here, although no CT-e exists, so the check of its presence must come first.
    const tms::CTeRecebido nenhum(nullptr);
    EXPECT_EQ(nenhum.SituacaoCTeSefaz(), "Autorizada");
    EXPECT_FALSE(nenhum.temSituacaoCTeSefaz());
    EXPECT_EQ(nenhum.Numero(), 0);

    const auto m = Resposta(u"BuscarMDFesPorCarga", test::GoldenTms(QStringLiteral("mdfes-carga-resposta.xml")).toUtf8());
    // The Retorno is a temporary that ends with this statement; the page goes on using the
    // contract because that belongs to the tree held by m.
    const tms::Paginacao paginaMDFe(tms::Retorno::DaResposta(m.get()).ObjetoContrato());
    EXPECT_EQ(paginaMDFe.NumeroTotalDeRegistro(), 1);
    ASSERT_EQ(paginaMDFe.Entradas(), 1);
    const tms::MDFeRecebido mdfe(paginaMDFe.Entrada(0));
    EXPECT_EQ(mdfe.Chave(), "42250312345678000195580010000000881000000882");
    EXPECT_EQ(mdfe.DataEmissao(), "14/03/2025 10:58:12");
    EXPECT_EQ(mdfe.Numero(), 88);
    EXPECT_EQ(mdfe.Serie(), 1);
    EXPECT_EQ(mdfe.StatusMDFe(), "Autorizado");
    EXPECT_EQ(mdfe.StatusMDFeOrdinal(), 4);
    EXPECT_TRUE(mdfe.temStatusMDFe());
    EXPECT_EQ(QByteArray::fromBase64(mdfe.PDF().toLatin1()), QByteArray("%PDF-1.4\n% MDF-e 88\n%%EOF\n"));
    const tms::MDFeRecebido semStatus(nullptr);
    EXPECT_EQ(semStatus.StatusMDFe(), "Todos");
    EXPECT_FALSE(semStatus.temStatusMDFe());

    // The views take only their own contract.
    EXPECT_THROW(tms::CTeRecebido{paginaMDFe.Entrada(0)}, platform::Error);
    soap::Value carregado(*CatalogoDocumentos().typeIn(u"Embarcador.CTe", u"CTe"));
    // Both contracts are called CTe, so the view has to tell them by more than the name: the
    // carried one of Embarcador.CTe is refused where the one of WebService.CTe is taken.
    EXPECT_THROW(tms::CTeRecebido{&carregado}, platform::Error);
    EXPECT_THROW(tms::MDFeRecebido{pagina.Entrada(0)}, platform::Error);
}

// A page of two CT-e each with a PDF of 2 MB as Base64 reads within a limit above its size, each
// text held once (the accessor hands out the page's own text), and is refused past it.
TEST(DocumentosTms, APageOfLargePDFsIsReadWithinTheLimitAndRefusedPastIt)
{
    // The letter A belongs to the Base64 alphabet, so the text is a plausible PDF field. Each is
    // 2097152 characters long, and the two together make 4194304, which is exactly 4 << 20.
    const QByteArray pdf = QByteArray(2 * 1024 * 1024, 'A');
    QByteArray itens;
    for (int n : {1234, 1235})
        itens += "<b:CTe><b:Numero>" + QByteArray::number(n) + "</b:Numero><b:PDF>" + pdf + "</b:PDF></b:CTe>";
    const QByteArray texto =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><BuscarCTesPorCargaResponse xmlns=\"http://tempuri.org/\">"
        "<BuscarCTesPorCargaResult xmlns:a=\"http://schemas.datacontract.org/2004/07/DOZ.WebService\"><a:CodigoMensagem>200</a:CodigoMensagem>"
        "<a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe\">" +
        itens + "</a:Itens><a:NumeroTotalDeRegistro>2</a:NumeroTotalDeRegistro></a:Objeto></BuscarCTesPorCargaResult>"
                "</BuscarCTesPorCargaResponse></s:Body></s:Envelope>";
    {
        // With 8 << 20 (8388608) the message fits with room to spare. The inner block releases
        // this page before the second reading begins.
        const auto r = Resposta(u"BuscarCTesPorCarga", texto, 8 << 20);
        const tms::Paginacao pagina(tms::Retorno::DaResposta(r.get()).ObjetoContrato());
        ASSERT_EQ(pagina.Entradas(), 2);
        for (qsizetype i = 0; i < 2; ++i) {
            const tms::CTeRecebido cte(pagina.Entrada(i));
            EXPECT_EQ(cte.Numero(), 1234 + i);
            const QString lido = cte.PDF();
            EXPECT_EQ(lido.size(), pdf.size());
            // QString shares its buffer between copies, and constData never detaches it, so equal
            // addresses prove that the accessor did not build a text of its own. With 2 MB for
            // each PDF, a copy at every call would be costly.
            EXPECT_EQ(lido.constData(), cte.PDF().constData()) << "the page's text, not a copy";
            EXPECT_EQ(lido.constData(), pagina.Entrada(i)->text(u"PDF").constData());
        }
    }
    // The two PDFs alone fill 4 << 20, so the envelope and the tags around them push the message
    // past the limit.
    EXPECT_THROW(Resposta(u"BuscarCTesPorCarga", texto, 4 << 20), platform::Error);
}

// A carried CT-e filled to its leaves (its quantities with their unit and decimal, its six modes
// with their barges, containers, documents, railways and handling items, its carried and previous
// documents, insurance) and a waterway manifest with its manifest and terminals, destroyed whole:
// the sanitizer build sees a leak or a second free otherwise.
TEST(DocumentosTms, DestroyingACarriedCTeAndAWaterwayManifestFreesEachOfTheirObjectsOnce)
{
    const soap::Catalogue& c = CatalogoDocumentos();
    // Held by a unique_ptr so that the destruction takes place at the reset below, within the
    // test.
    auto cte = std::make_unique<soap::Value>(*c.typeIn(u"Embarcador.CTe", u"CTe"));
    test::Preenche(*cte, 0);
    // The checks before the reset make sure that the branches were really filled; an empty tree
    // would be destroyed without a complaint and show nothing.
    for (const char16_t* modal : {u"ModalAereo", u"ModalAquaviario", u"ModalDutoviario", u"ModalFerroviario", u"ModalMultimodal", u"ModalRodoviario"}) {
        ASSERT_NE(cte->contract(modal), nullptr) << QStringView(modal).toString().toStdString();
    }
    // Below the two levels the filling reaches: each multimodal container's documents.
    soap::List& containers = *cte->contract(u"ModalMultimodal")->list(u"Containers");
    ASSERT_EQ(containers.size(), 2);
    // Each container is filled again from level 1, which reaches its Documentos. Without this the
    // deepest objects would not exist when the tree is destroyed.
    for (qsizetype i = 0; i < containers.size(); ++i) test::Preenche(*containers.contract(i), 1);
    ASSERT_EQ(containers.contract(1)->list(u"Documentos")->size(), 2);
    // A reference into the tree, like containers above; neither may be used once cte has been
    // reset.
    const soap::Value& quantidade = *cte->list(u"QuantidadesCarga")->contract(0);
    ASSERT_NE(quantidade.contract(u"UnidadeMedida"), nullptr);
    ASSERT_TRUE(quantidade.decimal(u"Quantidade").has_value());
    for (const char16_t* lista : {u"Containers", u"DocumentosAnteriores", u"DocumentosAnterioresDePapel", u"NFEs", u"NotasFiscais", u"ObservacoesContribuinte",
                                  u"ObservacoesFisco", u"OutrosDocumentos", u"ProdutosPerigosos", u"QuantidadesCarga", u"Seguros"}) {
        ASSERT_EQ(cte->list(lista)->size(), 2) << QStringView(lista).toString().toStdString();
    }
    // Destroys the CT-e with its modes, lists and items through this one owner.
    cte.reset();

    auto aquaviario = std::make_unique<soap::Value>(*c.typeIn(u"WebService.MDFe", u"MDFeAquaviario"));
    test::Preenche(*aquaviario, 0);
    // Shows that the filling went down to the issuer inside the manifest before the whole is
    // released.
    ASSERT_NE(aquaviario->contract(u"MDFe")->contract(u"TransportadoraEmitente"), nullptr);
    ASSERT_EQ(aquaviario->list(u"TerminaisOrigem")->size(), 2);
    aquaviario.reset();
}

} // namespace

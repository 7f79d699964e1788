// The products, freight values and notes of the platform (Embarcador.Pedido, Embarcador.Produtos,
// Embarcador.Frete, Embarcador.Financeiro, Embarcador.NFe, WebService.NFe, Embarcador.ICMS,
// Embarcador.ISS, Embarcador.ConfiguracaoContabil, Embarcador.Escrituracao): each contract as
// tabled, round-tripped with every element set (untyped values among them) and passed by the
// schemas generated from the catalogue; a note with its key and number, a note's containers, a
// product purpose's two account plans, a route freight read without its situation and its untyped
// values written back as read; a transport document, an order with products and a note with two
// containers destroyed whole.
#include "soap/Reader.h"
#include "soap/Writer.h"
#include "tms_client/Catalogo.h"
#include "tms_client/TmsTeste.h"
#include "tms_client/contracts/Textos.h"

#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <memory>

using namespace tulva;
using soap::Kind;
using namespace Qt::StringLiterals;

namespace {

// The tests name a namespace by the part after this prefix, its key: "Embarcador.NFe" is what
// typeIn takes, and kBase + key is what a type's ns holds. The trailing dot belongs to the prefix,
// so the two join without a separator and Escritos can cut it off again.
const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.");

// A port whose Eco carries every contract of these namespaces (beside the stand-ins of the list
// types the envelopes' text declares).
const char kTeste[] = R"(
namespace Teste urn:teste:tms

port ITeste
    namespace   Teste
    action      urn:teste:tms/%operationName%
    style       document
    result      %operationName%Result
    op Eco -> string
        Produtos                   list of Produto (Embarcador.Pedido) item Produto
        CanalEntrega               CanalEntrega (Embarcador.Pedido)
        CanalVenda                 CanalVenda (Embarcador.Pedido)
        BlocosPedidosCarregamento  BlocosPedidosCarregamento (Embarcador.Pedido)
        Deposito                   Deposito (Embarcador.Pedido)
        RateioFreteProduto         RateioFreteProduto (Embarcador.Pedido)
        FreteValor                 FreteValor (Embarcador.Frete)
        FreteRota                  FreteRota (Embarcador.Frete)
        CentroResultado            CentroResultado (Embarcador.Financeiro)
        Justificativa              Justificativa (Embarcador.Financeiro)
        NotasFiscais               list of NotaFiscal (Embarcador.NFe) item NotaFiscal
        CanhotoAvulso              CanhotoAvulso (Embarcador.NFe)
        CanhotoNotaFiscal          CanhotoNotaFiscal (Embarcador.NFe)
        TokensXMLNotasFiscais      list of TokenNF (Embarcador.NFe) item TokenNF
        NotasFiscaisChaves         list of NotaFiscalChave (Embarcador.NFe) item NotaFiscalChave
        DadosNotaFiscal            DadosNotaFiscal (WebService.NFe)
        CentroResultadoContabil    CentroResultado (Embarcador.ConfiguracaoContabil)
        ContasContabeis            list of ContaContabil (Embarcador.ConfiguracaoContabil) item ContaContabil
        RetornoIntegracaoPagamento RetornoIntegracaoPagamento (Embarcador.Escrituracao)
    op Unico -> string
        Produto                    Produto (Embarcador.Pedido)
        FreteValor                 FreteValor (Embarcador.Frete)
        TokenNF                    TokenNF (Embarcador.NFe)
        CargaAtualizacaoRolagem    CargaAtualizacaoRolagem (WebService.Carga)
    op Nota -> string
        NotaFiscal                 NotaFiscal (Embarcador.NFe)
    op Rota -> string
        FreteRota                  FreteRota (Embarcador.Frete)
)";

// Built on the first call and kept for the rest of the run, so the types, port and operations
// handed out by reference or pointer stay valid between tests. Values made from these types rely
// on that.
const soap::Catalogue& CatalogoNotas()
{
    // The named texts are joined with two given here: test::kPendentesCarga and the port of
    // kTeste. A contract named in a signature must be declared in one of them; the round-trip test
    // starts by checking that nothing is left undeclared.
    static const soap::Catalogue c(test::TextosTms({"Frota", "Carga", "WebServiceCarga", "Cancelamento", "Pedido", "Financeiro", "Frete", "NFe", "CTe", "WebServiceCTe", "WebService"},
                                                    {{"Pendentes", test::kPendentesCarga}, {"Teste", kTeste}}));
    return c;
}

// Both lookups are dereferenced at once, so the names ITeste and Eco here must stay those declared
// in kTeste.
const soap::PortType& Porta() { return *CatalogoNotas().port(u"ITeste"); }
const soap::Operation& Eco() { return *Porta().operation(u"Eco"); }

// The schemas are generated once from CatalogoNotas() and shared by the tests. The catalogue is
// completed while this static is being initialised, so it is destroyed after the schemas and
// outlives them.
const test::EsquemasSoap& Esquemas()
{
    static const test::EsquemasSoap esquemas(CatalogoNotas());
    return esquemas;
}

// This list sets how much the tests demand. A key added here makes the first test want a table row
// for each contract of that namespace, and the round-trip test want each of them reachable from
// Eco.
const QStringList kEspacos = {u"Embarcador.Pedido"_s, u"Embarcador.Produtos"_s,  u"Embarcador.Frete"_s,
                              u"Embarcador.Financeiro"_s, u"Embarcador.NFe"_s, u"WebService.NFe"_s,
                              u"Embarcador.ICMS"_s, u"Embarcador.ISS"_s, u"Embarcador.ConfiguracaoContabil"_s,
                              u"Embarcador.Escrituracao"_s};

// Compares the whole namespace, not a prefix or a suffix: WebService.NFe counts because it has its
// own entry, while WebService.Pedido does not, though Embarcador.Pedido is listed.
bool NosEspacos(const soap::Type* t)
{
    return std::any_of(kEspacos.begin(), kEspacos.end(), [&](const QString& n) { return t->ns == kBase + n; });
}

// Finds an element by its exact, case-sensitive wire name. The contract itself must exist, since
// the result of typeIn is dereferenced; a missing element gives null, which the spelling checks
// use to prove that a name is absent. Callers that go on to ->type need the element to be there.
const soap::Element* Elemento(const soap::Catalogue& c, const char16_t* ns, const char16_t* contrato, const char16_t* nome)
{
    for (const soap::Element& e : c.typeIn(ns, contrato)->elements)
        if (e.name == nome) return &e;
    return nullptr;
}

// The elements a request writes below its parameter, one a line, namespaces by their key.
QString Escritos(const QByteArray& texto)
{
    // The four levels left out are Envelope, Body, the operation and its parameter, so a member of
    // the parameter starts at the margin and each level below it is indented by one more space.
    QString r = test::ElementosDe(texto, 4).join(u'\n');
    return r.replace(kBase, QString()).replace(u"{urn:teste:tms}"_s, u"{Teste}"_s);
}

// The contracts of these namespaces with their number of elements and a class each carries;
// beside them only list types; the
// value elements that are nillable though their kind is not; the platform's spellings and the
// types that tell look-alikes apart.
TEST(ProdutosNotasTms, EachContractHasItsElementsAndOccurrencesAsTabled)
{
    // This test looks at tms::Catalogo(), not at the catalogue with the test port. Types are
    // compared by address further down, so both sides of such a comparison must come from this
    // same c.
    const soap::Catalogue& c = tms::Catalogo();
    // The namespace is given by its key, without kBase. The class is not a field of the type: it
    // is looked for among the type's notes.
    struct Caso {
        const char16_t* ns;
        const char16_t* nome;
        size_t elementos;
        const char16_t* classe;
    };
    // The namespace column is needed because a wire name can occur twice: CentroResultado has one
    // row in Embarcador.Financeiro and another in Embarcador.ConfiguracaoContabil. An element
    // added to or taken from a contract must be followed by its count here.
    const Caso casos[] = {
        {u"Embarcador.Pedido", u"Produto", 63, u"WSCargas.Produto3"},
        {u"Embarcador.Pedido", u"ProdutoDivisaoCapacidade", 7, u"WSNFe.ProdutoDivisaoCapacidade2"},
        {u"Embarcador.Pedido", u"TipoEmbalagem", 2, u"WSCargas.TipoEmbalagem2"},
        {u"Embarcador.Pedido", u"MarcaProduto", 2, u"WSCargas.MarcaProduto2"},
        {u"Embarcador.Pedido", u"LinhaSeparacao", 5, u"WSCargas.LinhaSeparacao2"},
        {u"Embarcador.Pedido", u"FinalidadeProduto", 4, u"WSCargas.FinalidadeProduto2"},
        {u"Embarcador.Pedido", u"CanalEntrega", 3, u"WSCargas.CanalEntrega2"},
        {u"Embarcador.Pedido", u"CanalVenda", 3, u"WSCargas.CanalVenda2"},
        {u"Embarcador.Pedido", u"BlocosPedidosCarregamento", 2, u"WSCargas.BlocosPedidosCarregamento2"},
        {u"Embarcador.Pedido", u"Deposito", 2, u"WSCargas.Deposito2"},
        {u"Embarcador.Pedido", u"RateioFreteProduto", 10, u"WSCargas.RateioFreteProduto2"},
        {u"Embarcador.Pedido", u"RateioFreteProdutoComponentes", 3, u"WSCargas.RateioFreteProdutoComponentes2"},
        {u"Embarcador.Produtos", u"EnderecoProduto", 4, u"WSCargas.EnderecoProduto2"},
        {u"Embarcador.Frete", u"FreteValor", 8, u"WSCTe.FreteValor2"},
        {u"Embarcador.Frete", u"ComponenteAdicional", 4, u"WSCargas.ComponenteAdicional2"},
        {u"Embarcador.Frete", u"Componente", 3, u"WSNFe.Componente2"},
        {u"Embarcador.Frete", u"FreteRota", 16, u"WSCargas.FreteRota2"},
        {u"Embarcador.Financeiro", u"PlanoDeConta", 4, u"WSCargas.PlanoDeConta2"},
        {u"Embarcador.Financeiro", u"CentroResultado", 2, u"WSCargas.CentroResultado3"},
        {u"Embarcador.Financeiro", u"Justificativa", 3, u"WSCargas.Justificativa2"},
        {u"Embarcador.NFe", u"NotaFiscal", 90, u"WSCargas.NotaFiscal5"},
        {u"Embarcador.NFe", u"Volume", 7, u"WSCargas.Volume2"},
        {u"Embarcador.NFe", u"Lote", 4, u"WSCargas.Lote2"},
        {u"Embarcador.NFe", u"NotaFiscalContabilizacao", 18, u"WSCargas.NotaFiscalContabilizacao2"},
        {u"Embarcador.NFe", u"Canhoto", 12, u"WSCargas.Canhoto2"},
        {u"Embarcador.NFe", u"CanhotoAvulso", 5, u"WSNFe.CanhotoAvulso2"},
        {u"Embarcador.NFe", u"CanhotoNotaFiscal", 2, u"WSNFe.CanhotoNotaFiscal2"},
        {u"Embarcador.NFe", u"TokenNF", 3, u"WSNFe.TokenNF2"},
        {u"Embarcador.NFe", u"NotaFiscalChave", 4, u"WSNFe.NotaFiscalChave2"},
        {u"WebService.NFe", u"DadosNotaFiscal", 6, u"WSNFe.DadosNotaFiscal2"},
        {u"Embarcador.ICMS", u"ICMS", 12, u"WSCargas.ICMS2"},
        {u"Embarcador.ISS", u"ISS", 6, u"WSCargas.ISS2"},
        {u"Embarcador.ConfiguracaoContabil", u"CentroResultado", 2, u"WSCargas.CentroResultado4"},
        {u"Embarcador.ConfiguracaoContabil", u"ContaContabil", 1, u"WSCargas.ContaContabil2"},
        {u"Embarcador.Escrituracao", u"RetornoIntegracaoPagamento", 3, u"WSCTe.RetornoIntegracaoPagamento2"},
    };
    // Holds addresses rather than names, which keeps the two CentroResultado apart. It serves the
    // reverse check and the occurrence check below.
    QSet<const soap::Type*> tabelados;
    for (const Caso& k : casos) {
        const QString ns = QStringView(k.ns).toString();
        SCOPED_TRACE((ns + u' ' + QStringView(k.nome).toString()).toStdString());
        const soap::Type* t = c.typeIn(ns, k.nome);
        // An assertion that ends the test, because t is dereferenced right after; the checks below
        // then do not run for a contract that is not found.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ns, kBase + ns);
        EXPECT_EQ(t->kind, Kind::Contract);
        EXPECT_EQ(t->elements.size(), k.elementos);
        EXPECT_TRUE(t->notes.contains(QStringView(k.classe).toString())) << t->notes.join(u' ').toStdString();
        tabelados << t;
    }
    QStringList listas;
    // The reverse direction: the table proves that each row exists, this loop that nothing else
    // does. A contract added to Embarcador.Frete without a row fails here, and so does an
    // enumeration declared in one of these namespaces, since only lists may go untabled.
    for (const soap::Type* t : c.types()) {
        if (!NosEspacos(t) || tabelados.contains(t)) continue;
        if (t->kind == Kind::List) {
            listas << t->name + u" of "_s + t->item->name;
            continue;
        }
        ADD_FAILURE() << t->name.toStdString() << " in " << t->ns.toStdString() << " is not tabled";
    }
    // Sorting frees the comparison from the order of the declarations. The expected text has to
    // follow the same order: "ArrayOfProduto of Produto" precedes "ArrayOfProdutoDivisaoCapacidade
    // of ..." because a space sorts before a letter.
    listas.sort();
    EXPECT_EQ(listas.join(u", ").toStdString(),
              "ArrayOfBlocosPedidosCarregamento of BlocosPedidosCarregamento, ArrayOfCanhoto of Canhoto, ArrayOfCanhotoAvulso of CanhotoAvulso, "
              "ArrayOfComponenteAdicional of ComponenteAdicional, ArrayOfContaContabil of ContaContabil, ArrayOfDadosNotaFiscal of DadosNotaFiscal, "
              "ArrayOfLote of Lote, ArrayOfNotaFiscal of NotaFiscal, ArrayOfNotaFiscalChave of NotaFiscalChave, ArrayOfProduto of Produto, "
              "ArrayOfProdutoDivisaoCapacidade of ProdutoDivisaoCapacidade, ArrayOfRateioFreteProduto of RateioFreteProduto, ArrayOfRateioFreteProdutoComponentes of RateioFreteProdutoComponentes, "
              "ArrayOfTokenNF of TokenNF, ArrayOfVolume of Volume");

    // The keys are contract and element joined by a dot, built the same way as nome below. They
    // carry no namespace, so an entry would cover two contracts of the same name.
    const QSet<QString> valoresNulaveis = {u"Produto.Imuno"_s, u"ProdutoDivisaoCapacidade.Coluna"_s, u"ProdutoDivisaoCapacidade.Piso"_s,
                                           u"NotaFiscal.ClassificacaoNFe"_s};
    for (const soap::Type* t : tabelados)
        for (const soap::Element& e : t->elements) {
            const QString nome = t->name + u'.' + e.name;
            // These four kinds must be nillable; the other kinds must not be, unless listed above.
            // So NotaFiscal.DataEmissao, a text, has to be nillable, and Lote.DataValidade, a
            // dateTime, must not be.
            const bool referencia = e.type->kind == Kind::String || e.type->kind == Kind::Contract || e.type->kind == Kind::List ||
                                    e.type->kind == Kind::AnyType;
            EXPECT_NE(e.type->kind, Kind::Undeclared) << nome.toStdString();
            EXPECT_TRUE(soap::isOptional(e.occurs)) << nome.toStdString();
            // An equality and not an implication, so it fails both ways: for a reference that lost
            // its nillable mark and for a number, date, flag or enumeration that gained one
            // without being listed.
            EXPECT_EQ(soap::isNillable(e.occurs), referencia || valoresNulaveis.contains(nome)) << nome.toStdString();
        }

    // The platform's spellings, letter for letter.
    for (const auto& [contrato, nome] : {std::pair{u"Produto", u"MetroCubito"}, std::pair{u"Produto", u"CodigocEAN"}, std::pair{u"Produto", u"CodigoEAN"},
                                         std::pair{u"Produto", u"QtdPalet"}, std::pair{u"Produto", u"QuantidadePallet"}}) {
        EXPECT_NE(Elemento(c, u"Embarcador.Pedido", contrato, nome), nullptr) << QStringView(nome).toString().toStdString();
    }
    // Produto has MetroCubito and NotaFiscal has MetroCubico. Bringing the two into line would
    // change the name on the wire, so the tidier spelling must stay absent here.
    EXPECT_EQ(Elemento(c, u"Embarcador.Pedido", u"Produto", u"MetroCubico"), nullptr);
    for (const char16_t* nome : {u"MetroCubico", u"DataHoraCriacaoEmbrcador", u"ChaveCTe", u"Ultimos7DigitosNumeroPedido"}) {
        EXPECT_NE(Elemento(c, u"Embarcador.NFe", u"NotaFiscal", nome), nullptr) << QStringView(nome).toString().toStdString();
    }
    // The same guard for the note: DataHoraCriacaoEmbrcador is the name in the contract, and the
    // form with the extra letter must not appear beside it.
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"NotaFiscal", u"DataHoraCriacaoEmbarcador"), nullptr);
    EXPECT_NE(Elemento(c, u"Embarcador.Escrituracao", u"RetornoIntegracaoPagamento", u"ProtolocoIntegracao"), nullptr);

    // The note's dates are texts, the batch's dateTimes; the route freight's lower-case names last,
    // two of them untyped.
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"NotaFiscal", u"DataEmissao")->type->kind, Kind::String);
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"NotaFiscal", u"PesoMiligrama")->type->kind, Kind::String);
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"Lote", u"DataValidade")->type->kind, Kind::DateTime);
    // The indexes 13 to 15 are the last three of the 16 elements tabled for FreteRota. Their
    // position matters as well as their presence, since elements are written in the contract's
    // order.
    const soap::Type& rota = *c.typeIn(u"Embarcador.Frete", u"FreteRota");
    EXPECT_EQ(rota.elements[13].name, "rotaSemFrete");
    EXPECT_EQ(rota.elements[13].type->kind, Kind::AnyType);
    EXPECT_EQ(rota.elements[14].name, "situacao");
    EXPECT_EQ(rota.elements[14].type, c.typeIn(u"Embarcador.Enumeradores", u"SituacaoRetornoFreteRota"));
    EXPECT_EQ(rota.elements[15].name, "tabelas");
    EXPECT_EQ(rota.elements[15].type->kind, Kind::AnyType);

    // What the contracts hold, by namespace where a wire name is shared.
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"NotaFiscal", u"Containeres")->type->item, c.typeIn(u"Embarcador.Carga", u"Container"));
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"NotaFiscal", u"Containeres")->item, "Container");
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"NotaFiscal", u"Produtos")->type->item, c.typeIn(u"Embarcador.Pedido", u"Produto"));
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"NotaFiscal", u"Transportador")->type, c.typeIn(u"Embarcador.Pessoas", u"Empresa"));
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"NotaFiscal", u"Veiculo")->type, c.typeIn(u"Embarcador.Frota", u"Veiculo"));
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"NotaFiscal", u"TipoCarga")->type, c.typeIn(u"Embarcador.Carga", u"TipoCargaEmbarcador"));
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"NotaFiscal", u"ModalidadeFrete")->type, c.typeIn(u"Embarcador.Enumeradores", u"ModalidadePagamentoFrete"));
    EXPECT_EQ(Elemento(c, u"Embarcador.Pedido", u"Produto", u"ProdutoLotes")->type->item, c.typeIn(u"Embarcador.NFe", u"Lote"));
    EXPECT_EQ(Elemento(c, u"Embarcador.Pedido", u"Produto", u"ProdutoLotes")->item, "Lote");
    EXPECT_EQ(Elemento(c, u"Embarcador.Pedido", u"Produto", u"Filiais")->type->item, c.typeIn(u"WebService.Pedido", u"Filiais"));
    EXPECT_EQ(Elemento(c, u"Embarcador.Pedido", u"Produto", u"EnderecoProduto")->type, c.typeIn(u"Embarcador.Produtos", u"EnderecoProduto"));
    EXPECT_EQ(Elemento(c, u"Embarcador.Pedido", u"ProdutoDivisaoCapacidade", u"UnidadeDeMedida")->type, c.typeIn(u"Embarcador.Carga", u"UnidadeDeMedida"));
    EXPECT_EQ(Elemento(c, u"Embarcador.Pedido", u"LinhaSeparacao", u"Filial")->type, c.typeIn(u"Embarcador.Filial", u"Filial"));
    EXPECT_EQ(Elemento(c, u"Embarcador.Pedido", u"FinalidadeProduto", u"PlanoContaCredito")->type, c.typeIn(u"Embarcador.Financeiro", u"PlanoDeConta"));
    EXPECT_EQ(Elemento(c, u"Embarcador.Pedido", u"FinalidadeProduto", u"PlanoContaDebito")->type, c.typeIn(u"Embarcador.Financeiro", u"PlanoDeConta"));
    EXPECT_EQ(Elemento(c, u"Embarcador.Frete", u"FreteValor", u"ICMS")->type, c.typeIn(u"Embarcador.ICMS", u"ICMS"));
    EXPECT_EQ(Elemento(c, u"Embarcador.Frete", u"FreteValor", u"ISS")->type, c.typeIn(u"Embarcador.ISS", u"ISS"));
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"TokenNF", u"AverbacaoNF")->type, c.typeIn(u"Embarcador.Carga", u"Averbacao"));
    EXPECT_EQ(Elemento(c, u"Embarcador.NFe", u"TokenNF", u"TipoNotaFiscalIntegrada")->type->values.front(), "Faturamento");
    // Guards against a lookup that goes by name alone: that would give one type for both
    // namespaces, and the checks by address would no longer tell them apart.
    EXPECT_NE(c.typeIn(u"Embarcador.Financeiro", u"CentroResultado"), c.typeIn(u"Embarcador.ConfiguracaoContabil", u"CentroResultado"));
    EXPECT_EQ(Elemento(c, u"Embarcador.ConfiguracaoContabil", u"CentroResultado", u"Valor")->type->kind, Kind::Decimal);
    EXPECT_NE(c.typeIn(u"Embarcador.NFe", u"NotaFiscal"), c.typeIn(u"WebService.Carga", u"NotaFiscal"));

    // The orders and loads that carry them hold these contracts now.
    EXPECT_EQ(Elemento(c, u"WebService.Carga", u"Pedido", u"ProdutosPedido")->type->item, c.typeIn(u"Embarcador.Pedido", u"Produto"));
    EXPECT_EQ(Elemento(c, u"WebService.Carga", u"Pedido", u"ValorFrete")->type, c.typeIn(u"Embarcador.Frete", u"FreteValor"));
    EXPECT_EQ(Elemento(c, u"WebService.Carga.Agrupamento", u"PedidoAgrupamento", u"NotasFiscal")->type->item, c.typeIn(u"Embarcador.NFe", u"NotaFiscal"));
}

// Each contract, every element set (the route freight's untyped values a number and a text), as a
// parameter of the stand-in port: the request passes the schemas generated from the catalogue and
// reads back equal. Eco carries every contract of these namespaces, directly or in its holder.
TEST(ProdutosNotasTms, EachContractRoundTripsWithEveryElementSet)
{
    // Checked first because a name without a declaration has no elements to fill or walk, and the
    // list of such names explains a later failure better than the failure itself.
    EXPECT_TRUE(CatalogoNotas().undeclared().isEmpty()) << CatalogoNotas().undeclared().join(u'\n').toStdString();
    QSet<const soap::Type*> alcancados;
    // Walks the types below a parameter and collects the contracts it meets. The lambda receives
    // itself as self, since it cannot name itself while being defined. The set is also the
    // stopping rule: a contract already in it is not entered again, so contracts that refer to
    // each other do not loop.
    const auto anda = [&](const auto& self, const soap::Type* t) -> void {
        // A list stands for its items: NotasFiscais leads to NotaFiscal, and a list of plain
        // values ends at the next line.
        if (t->kind == Kind::List) t = t->item;
        if (t->kind != Kind::Contract || alcancados.contains(t)) return;
        alcancados << t;
        for (const soap::Element& e : t->elements) self(self, e.type);
    };
    for (const soap::Element& p : Eco().request->elements) anda(anda, p.type);
    // A contract missing here would have no way into the messages below. Giving Eco a parameter
    // that holds it, in kTeste, is what satisfies this check. The walk follows declared types
    // only; how deep a value is filled is up to Preenche.
    for (const soap::Type* t : CatalogoNotas().types())
        if (t->kind == Kind::Contract && NosEspacos(t)) {
            EXPECT_TRUE(alcancados.contains(t)) << t->name.toStdString() << " of " << t->ns.toStdString() << " is not reached from Eco";
        }

    // One message for each parameter, the others left unset, so a schema error or a difference
    // belongs to the parameter named in the trace.
    for (const soap::Element& p : Eco().request->elements) {
        SCOPED_TRACE(p.name.toStdString());
        soap::Value argumentos(*Eco().request);
        if (p.type->kind == Kind::List) {
            // Two items filled from different numbers, 0 and 1, so that items swapped or one read
            // twice would show as a difference.
            soap::List& l = argumentos.newList(p.name);
            test::Preenche(l.appendNew(), 0);
            test::Preenche(l.appendNew(), 1);
        } else {
            test::Preenche(argumentos.newContract(p.name), 0);
        }
        const QByteArray texto = soap::WriteRequest(Porta(), Eco(), argumentos, platform::SoapVersion::Soap11);
        // An empty text means the schemas found nothing to report. Comparing with it, rather than
        // testing for emptiness, makes a failure print the messages.
        EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
        const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Eco().request, texto, 1 << 26);
        EXPECT_EQ(test::DiferencaSoap(argumentos, *lido).toStdString(), "");
        // Pins two literal values beside the general comparison. An untyped value must come back
        // with its type: the text "14" would not equal QVariant(14).
        if (p.name == u"FreteRota") {
            EXPECT_EQ(lido->contract(u"FreteRota")->any(u"rotaSemFrete"), QVariant(14));
            EXPECT_EQ(lido->contract(u"FreteRota")->any(u"tabelas"), QVariant(u"tabelas nº 0"_s));
        }
    }
}

// A note with its key and number writes those two, the key first; its containers are the list
// Containeres of Container items of Embarcador.Carga; a product purpose holding one account plan
// for credit and debit holds two objects, written twice.
TEST(ProdutosNotasTms, ANoteAndAPurposeAreWrittenWithExactlyWhatIsSet)
{
    const soap::Operation& nota = *Porta().operation(u"Nota");
    soap::Value a(*nota.request);
    soap::Value& nf = a.newContract(u"NotaFiscal");
    // Numero is set before Chave on purpose for the check below: the writer follows the order of
    // the contract, not the order of the calls, and the key comes out first.
    nf.setInt(u"Numero", 4471);
    nf.setText(u"Chave", QStringLiteral("42240512345678000195550010000044711000044710"));
    QByteArray texto = soap::WriteRequest(Porta(), nota, a, platform::SoapVersion::Soap11);
    EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
    EXPECT_EQ(Escritos(texto).toStdString(), "{Embarcador.NFe}Chave\n{Embarcador.NFe}Numero");

    // nf still refers into a, so the same note is extended and written a second time. Containeres
    // then appears between Chave and Numero, its place in the contract.
    soap::List& containeres = nf.newList(u"Containeres");
    // Each container gets nothing but its number, so exactly one line is expected below each
    // Container.
    containeres.appendNew().setText(u"Numero", QStringLiteral("MSKU1234565"));
    containeres.appendNew().setText(u"Numero", QStringLiteral("TGHU7654321"));
    texto = soap::WriteRequest(Porta(), nota, a, platform::SoapVersion::Soap11);
    EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
    EXPECT_EQ(Escritos(texto).toStdString(), "{Embarcador.NFe}Chave\n"
                                             "{Embarcador.NFe}Containeres\n"
                                             " {Embarcador.Carga}Container\n"
                                             "  {Embarcador.Carga}Numero\n"
                                             " {Embarcador.Carga}Container\n"
                                             "  {Embarcador.Carga}Numero\n"
                                             "{Embarcador.NFe}Numero");

    soap::Value b(*Eco().request);
    // Each call returns a reference to the new part inside b, which lets the path from list to
    // product to purpose be built in one chain.
    soap::Value& finalidade = b.newList(u"Produtos").appendNew().newContract(u"FinalidadeProduto");
    // Both plans get the same contents deliberately: only then does the text show that equal plans
    // are still written out in full under each element.
    for (const char16_t* plano : {u"PlanoContaCredito", u"PlanoContaDebito"}) {
        soap::Value& p = finalidade.newContract(plano);
        p.setInt(u"Codigo", 311);
        p.setText(u"Plano", QStringLiteral("3.1.1"));
    }
    // Compares addresses. With equal contents, one object held under both names could give the
    // same text, so the text alone would not prove that there are two.
    EXPECT_NE(finalidade.contract(u"PlanoContaCredito"), finalidade.contract(u"PlanoContaDebito"));
    texto = soap::WriteRequest(Porta(), Eco(), b, platform::SoapVersion::Soap11);
    EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
    const QString escritos = Escritos(texto);
    // Looks for a piece, as only the plans matter here. The indentation counts from the list's
    // items: Produto has no space, FinalidadeProduto one, the plans two, and their Codigo and
    // Plano three.
    EXPECT_TRUE(escritos.contains(u"  {Embarcador.Pedido}PlanoContaCredito\n   {Embarcador.Financeiro}Codigo\n   {Embarcador.Financeiro}Plano\n"
                                  u"  {Embarcador.Pedido}PlanoContaDebito\n   {Embarcador.Financeiro}Codigo\n   {Embarcador.Financeiro}Plano"_s))
        << escritos.toStdString();
}

// What is set is written and nothing else: a contract with nothing set is an empty element; an
// empty component list no component; a component without Componente, its flags false, writes
// them; a freight component's kind unset is left out, set to the first value it is written; a
// roll-over update with its container and load protocol writes the container first.
TEST(ProdutosNotasTms, WhatIsSetIsWrittenAndNothingElse)
{
    const soap::Operation& op = *Porta().operation(u"Unico");
    // preenche receives the parameter's new, empty contract; escritos lists what must then be
    // written below that parameter, one element a line, without the parameter itself.
    struct Caso {
        const char* nome;
        const char16_t* parametro;
        std::function<void(soap::Value&)> preenche;
        const char* escritos;
        const char* trecho; // a piece of the text, or none
    };
    // An empty escritos would also result if the parameter were not written at all. For the two
    // cases with nothing set, the piece ending in "/>" is therefore what proves that the empty
    // element is there.
    const Caso casos[] = {
        {"a product with nothing set", u"Produto", [](soap::Value&) {}, "", ":Produto/>"},
        {"a token with nothing set", u"TokenNF", [](soap::Value&) {}, "", ":TokenNF/>"},
        {"a freight value with its components empty", u"FreteValor",
         [](soap::Value& v) {
             // Creating the list is what sets it: with no item appended, the element is still
             // expected in the text, with nothing below it.
             v.newList(u"ComponentesAdicionais");
             // The zero is given with two decimals and must be written as 0.00, not 0: the decimal
             // keeps the scale it was parsed with.
             v.setDecimal(u"ValorTotalAReceber", soap::Decimal::parse(u"0.00"));
         },
         "{Embarcador.Frete}ComponentesAdicionais\n{Embarcador.Frete}ValorTotalAReceber", ":ValorTotalAReceber>0.00<"},
        {"a component without Componente, its flags false", u"FreteValor",
         [](soap::Value& v) {
             // A flag set to false is a value that was set, and must be written; the component's
             // other elements, never touched, must not be.
             soap::Value& c = v.newList(u"ComponentesAdicionais").appendNew();
             c.setBoolean(u"DescontarValorTotalAReceber", false);
             c.setBoolean(u"IncluirBaseCalculoICMS", false);
         },
         "{Embarcador.Frete}ComponentesAdicionais\n {Embarcador.Frete}ComponenteAdicional\n  {Embarcador.Frete}DescontarValorTotalAReceber\n"
         "  {Embarcador.Frete}IncluirBaseCalculoICMS",
         ":IncluirBaseCalculoICMS>false<"},
        {"a component's kind unset", u"FreteValor",
         [](soap::Value& v) { v.newList(u"ComponentesAdicionais").appendNew().newContract(u"Componente").setText(u"CodigoIntegracao", u"PED"_s); },
         "{Embarcador.Frete}ComponentesAdicionais\n {Embarcador.Frete}ComponenteAdicional\n  {Embarcador.Frete}Componente\n"
         "   {Embarcador.Frete}CodigoIntegracao",
         nullptr},
        {"a component's kind set to the first value", u"FreteValor",
         [](soap::Value& v) { v.newList(u"ComponentesAdicionais").appendNew().newContract(u"Componente").setOrdinal(u"TipoComponenteFrete", 0); },
         "{Embarcador.Frete}ComponentesAdicionais\n {Embarcador.Frete}ComponenteAdicional\n  {Embarcador.Frete}Componente\n"
         "   {Embarcador.Frete}TipoComponenteFrete",
         nullptr},
        {"a roll-over update with its container and load protocol", u"CargaAtualizacaoRolagem",
         [](soap::Value& v) {
             // Again set in the opposite order to the one expected, so the container coming first
             // is owed to the contract.
             v.setInt(u"ProtocoloCarga", 88120);
             v.newContract(u"Container").setText(u"Numero", u"MSKU1234565"_s);
         },
         "{WebService.Carga}Container\n {Embarcador.Carga}Numero\n{WebService.Carga}ProtocoloCarga", nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        soap::Value a(*op.request);
        k.preenche(a.newContract(k.parametro));
        const QByteArray texto = soap::WriteRequest(Porta(), op, a, platform::SoapVersion::Soap11);
        EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
        QStringList escritos;
        // True while the lines belong to the parameter under test. With three levels left out,
        // parameters stand at the margin and their contents are indented, so each unindented line
        // opens or closes the collecting.
        bool dentro = false;
        for (const QString& linha : test::ElementosDe(texto, 3)) {
            if (!linha.startsWith(u' ')) {
                // The lines still carry full namespaces at this point, hence the comparison with
                // "{urn:teste:tms}FreteValor" and the like; kBase is removed only from the lines
                // kept.
                dentro = linha == u"{urn:teste:tms}"_s + QStringView(k.parametro).toString();
                continue;
            }
            // Works on a copy, as replace changes its string. Dropping the first character moves
            // the parameter's members to the margin: " {Embarcador.Frete}Componente" loses its one
            // space and deeper lines keep the rest.
            if (dentro) escritos << QString(linha).replace(kBase, QString()).mid(1);
        }
        EXPECT_EQ(escritos.join(u'\n').toStdString(), k.escritos);
        if (k.trecho) { EXPECT_TRUE(texto.contains(k.trecho)) << texto.toStdString(); }
        const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*op.request, texto, 1 << 20);
        EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
    }
}

// A route freight received without its situation reads it unset, at Todos; its untyped values come
// back with the type they arrived with and are written back as they were read.
TEST(ProdutosNotasTms, ARouteFreightReadIsWrittenBackUnchanged)
{
    const soap::Operation& op = *Porta().operation(u"Rota");
    // Written by hand, so the reader meets prefixes it did not choose and must resolve them, xs
    // inside i:type included, which is declared as far up as the Envelope. The elements follow the
    // contract's order; situacao would stand between rotaSemFrete and tabelas.
    const QByteArray recebido =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body><t:Rota xmlns:t=\"urn:teste:tms\"><t:FreteRota "
        "xmlns:f=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete\">"
        "<f:Codigo>R-88</f:Codigo><f:ValorFrete>1250.50</f:ValorFrete>"
        "<f:rotaSemFrete i:type=\"xs:boolean\">true</f:rotaSemFrete><f:tabelas i:type=\"xs:string\">TAB-SC 2024</f:tabelas>"
        "</t:FreteRota></t:Rota></s:Body></s:Envelope>";
    // Makes sure the sample itself conforms, so that what follows tests the reader and not a
    // malformed message.
    EXPECT_EQ(Esquemas().erros(recebido).toStdString(), "");
    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*op.request, recebido, 1 << 20);
    const soap::Value& rota = *lido->contract(u"FreteRota");
    // stored tells an element that was absent from one that was sent with its first value; ordinal
    // alone gives 0 for both.
    EXPECT_FALSE(rota.stored(u"situacao"));
    EXPECT_EQ(rota.ordinal(u"situacao"), 0);
    // Index 14 is situacao, as the first test tables it. Its first value is what the 0 above
    // stands for.
    EXPECT_EQ(rota.type().elements[14].type->values.front(), "Todos");
    EXPECT_EQ(rota.decimal(u"ValorFrete")->text(), "1250.50");
    // The value follows its i:type: xs:boolean gives a true flag, not the text "true".
    EXPECT_EQ(rota.any(u"rotaSemFrete"), QVariant(true));
    EXPECT_EQ(rota.any(u"tabelas"), QVariant(u"TAB-SC 2024"_s));

    const QByteArray escrito = soap::WriteRequest(Porta(), op, *lido, platform::SoapVersion::Soap11);
    EXPECT_EQ(Esquemas().erros(escrito).toStdString(), "");
    EXPECT_EQ(Escritos(escrito).toStdString(), "{Embarcador.Frete}Codigo\n{Embarcador.Frete}ValorFrete\n{Embarcador.Frete}rotaSemFrete\n{Embarcador.Frete}tabelas");
    const QString t = QString::fromUtf8(escrito);
    // The prefixes are left open, as the writer is free to choose them; the local name of the type
    // and the value are fixed.
    EXPECT_TRUE(QRegularExpression(u":rotaSemFrete \\w+:type=\"\\w+:boolean\">true<"_s).match(t).hasMatch()) << t.toStdString();
    EXPECT_TRUE(QRegularExpression(u":tabelas \\w+:type=\"\\w+:string\">TAB-SC 2024<"_s).match(t).hasMatch()) << t.toStdString();
    // Closes the circle: what was read, written and read again must equal the first reading.
    const std::unique_ptr<soap::Value> relido = soap::ReadMessage(*op.request, escrito, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(*lido, *relido).toStdString(), "");
}

// A transport document, a web-service order with products and a note with two containers, every
// element set, destroyed whole: the drivers, orders with their stages, the products with their
// purposes' two plans, batches and divisions, the containers with their types. The sanitizer build
// sees a leak or a second free otherwise.
TEST(ProdutosNotasTms, DestroyingATransportDocumentAnOrderAndANoteFreesEachOfTheirObjectsOnce)
{
    const soap::Catalogue& c = CatalogoNotas();
    // Held by pointer so that the destruction happens at a chosen reset, inside the test. The
    // types belong to the catalogue and outlive the values.
    auto documento = std::make_unique<soap::Value>(*c.typeIn(u"WebService.Rest", u"DocumentoTransporte"));
    test::Preenche(*documento, 0);
    // These are preconditions: if the lists or nested contracts had stayed empty, destroying the
    // document would prove little. They end the test at the first one that fails.
    ASSERT_EQ(documento->list(u"Motoristas")->size(), 2);
    ASSERT_EQ(documento->list(u"Pedido")->size(), 2);
    ASSERT_EQ(documento->list(u"Pedido")->contract(0)->list(u"Stage")->size(), 2);
    ASSERT_NE(documento->list(u"Pedido")->contract(0)->contract(u"TipoPercurso"), nullptr);
    for (const char16_t* e : {u"Filial", u"InformacoesAdicionais", u"TipoCargaEmbarcador", u"TipoDT", u"TipoOperacao", u"TransportadoraEmitente",
                              u"UnidadeNegocio", u"Veiculo"}) {
        ASSERT_NE(documento->contract(e), nullptr) << QStringView(e).toString().toStdString();
    }
    // One call has to release the whole tree, since nothing below the document is freed separately
    // here.
    documento.reset();

    auto pedido = std::make_unique<soap::Value>(*c.typeIn(u"WebService.Carga", u"Pedido"));
    test::Preenche(*pedido, 0);
    // A reference into the order, not a copy: what is added to it below belongs to the order and
    // goes with it. It must not be used after pedido.reset().
    soap::Value& produto = *pedido->list(u"ProdutosPedido")->contract(0);
    // Three levels down: the purpose of the order's product with both its plans.
    test::Preenche(produto.newContract(u"FinalidadeProduto"), 1);
    // Counts the products again after the purpose was added to the first of them, so the order
    // destroyed holds both.
    ASSERT_EQ(pedido->list(u"ProdutosPedido")->size(), 2);
    ASSERT_NE(produto.contract(u"FinalidadeProduto")->contract(u"PlanoContaCredito"), nullptr);
    ASSERT_NE(produto.contract(u"FinalidadeProduto")->contract(u"PlanoContaDebito"), nullptr);
    ASSERT_EQ(produto.list(u"ProdutoLotes")->size(), 2);
    ASSERT_NE(pedido->contract(u"ValorFrete")->list(u"ComponentesAdicionais"), nullptr);
    pedido.reset();

    auto nota = std::make_unique<soap::Value>(*c.typeIn(u"Embarcador.NFe", u"NotaFiscal"));
    test::Preenche(*nota, 0);
    ASSERT_EQ(nota->list(u"Containeres")->size(), 2);
    // Both containers are checked, as a type present in the first alone would leave the second
    // item's nested object untested.
    ASSERT_NE(nota->list(u"Containeres")->contract(0)->contract(u"TipoContainer"), nullptr);
    ASSERT_NE(nota->list(u"Containeres")->contract(1)->contract(u"TipoContainer"), nullptr);
    ASSERT_EQ(nota->list(u"Volumes")->size(), 2);
    nota.reset();
}

} // namespace

// The catalogue's text: what it declares, how names resolve, the instances' wire names checked,
// the parameters' registrations, and every fault named with its line.
#include "platform/Error.h"
#include "soap/Catalogue.h"
#include "soap/SoapTeste.h"

using namespace tulva;
using namespace tulva::test;
using soap::Kind;
using soap::Occurs;

namespace {

const char kBase[] = R"(
namespace A    urn:a
namespace B    urn:b
namespace E    urn:e
suffix A       sA
in A
contract Veiculo
    Placa      string      optional
in B
contract Veiculo
    Placa      string      optional
contract Pessoa
    Nome       string      optional
in E
shape RetornoOf T
    Objeto     T           optional nillable?
)";

// Reads the text after kBase in the same catalogue, so the cases can use its namespaces and types.
// An accepted text gives "(no fault)", which fails the caller's prefix check and shows in its
// message.
QString Falha(const char* texto)
{
    try {
        soap::Catalogue c({{"base", kBase}, {"teste", texto}});
    } catch (const platform::Error& e) {
        return e.message();
    }
    return QStringLiteral("(no fault)");
}

TEST(CatalogoSoap, EveryFaultOfATextIsNamedWithItsLine)
{
    struct Caso {
        const char* texto;
        int linha;
        const char* erro;
    };
    // An instance's name is checked against shape, argument and suffix: RetornoOf + Veiculo + sA
    // gives RetornoOfVeiculosA, so the plain RetornoOfVeiculo is refused.
    const Caso casos[] = {
        {"in A\ncontrato X\n", 2, "diretiva desconhecida: contrato"},
        {"in A\ncontract X\n    Nome string\n", 3, "falta a ocorrência de Nome"},
        {"in A\ncontract X\n    Nome string sometimes\n", 3, "ocorrência desconhecida: sometimes"},
        {"in A\ncontract X\n    Nome string optional nillable extra\n", 3, "palavra a mais: extra"},
        {"in A\ncontract X\n    Dono Ninguem optional\n", 3, "Ninguem não está declarado"},
        {"in E\ncontract X\n    Carro Veiculo optional\n", 3, "Veiculo existe em mais de um namespace"},
        {"in A\ncontract Veiculo\n", 2, "Veiculo (A) declarado duas vezes, a outra em base:7"},
        {"in A\ncontract X\n    Nome string optional\n    Nome int optional\n", 4, "elemento Nome repetido em X"},
        {"in E\nRetornoOf RetornoOfVeiculo Veiculo (A)\n", 2, "se chama RetornoOfVeiculosA"},
        {"in E\nRetornoOf RetornoOfPessoa Pessoa (B)\n", 2, "não tem sufixo"},
        {"in A\ncontract X\n    Itens list of int optional\n", 3, "precisa do nome de seus itens"},
        {"in A\nlist ArrayOfPlaca string\ncontract X\n    Itens ArrayOfPlaca optional\n", 4, "é uma lista: dê o nome de seus itens"},
        {"in A\ncontract X\n    Nome string item y optional\n", 3, "não é uma lista"},
        {"in C\n", 1, "namespace C não declarado"},
        {"contract X\n", 1, "antes de um \"in\""},
        {"in A\nenum Cor\n    Azul Verde\n    Azul\n", 4, "valor Azul repetido"},
        {"in A\nenum Cor\n", 2, "não tem valores"},
        {"    contract X\n", 1, "fora de um bloco"},
        {"namespace A urn:outro\n", 1, "namespace A declarado duas vezes"},
        {"port P\n    namespace A\n    style rpc\n", 3, "só o estilo document"},
        {"port P\n    style document\n", 1, "não diz seu namespace"},
        {"port P\n    namespace A\n    style document\n    op X -> int\n        n int nillable\n", 5, "o parâmetro n não pode ser nillable"},
        {"port P\n    namespace A\n    style document\n    op X -> int\n        n int\n        n string\n", 6, "parâmetro n repetido"},
        {"port P\n    namespace A\n    style document\n    op X -> int\n    op X -> int\n", 5, "operação X declarada duas vezes"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString erro = Falha(c.texto);
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Catálogo SOAP, teste linha %1: ").arg(c.linha))) << erro.toStdString();
        // The expected words carry accents in UTF-8; read as Latin-1, "ocorrência" would not
        // match.
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << erro.toStdString();
    }
}

TEST(CatalogoSoap, NamesResolveToTheirNamespaceAndALaterTypeIsNamedByItsOwn)
{
    const soap::Catalogue c({{"base", kBase},
                             {"teste", R"(
in A
contract Carga
    Carro           Veiculo                             optional
    Motorista       Pessoa                              optional
    Depois          Documento (B)                       optional nillable
    Documentos      list of Documento (B) item Doc      optional nillable
)"}});
    const soap::Type& carga = *c.typeIn(u"A", u"Carga");
    // Pointers are compared, not names: B has a Veiculo too, and only identity tells the two
    // apart.
    EXPECT_EQ(carga.elements[0].type, c.typeIn(u"A", u"Veiculo")) << "the declaration's own namespace first";
    EXPECT_EQ(carga.elements[1].type, c.typeIn(u"B", u"Pessoa")) << "else the one declaration of that name";
    // A name given with its namespace may lack a declaration and is kept as Undeclared; the bare
    // Ninguem in the fault table is an error instead.
    EXPECT_EQ(carga.elements[2].type->kind, Kind::Undeclared);
    EXPECT_EQ(carga.elements[3].type->name, "ArrayOfDocumento");
    // The list takes the namespace of its item type, B, not that of Carga, the contract that uses
    // it.
    EXPECT_EQ(carga.elements[3].type->ns, "urn:b");
    EXPECT_EQ(carga.elements[3].item, "Doc");
    EXPECT_EQ(c.typeIn(u"B", u"Documento"), nullptr);
    EXPECT_EQ(c.undeclared(), QStringList({QStringLiteral("Documento (urn:b), named at teste:6"), QStringLiteral("ArrayOfDocumento (urn:b), named at teste:7")}));
}

// Whether Objeto may be nil depends on the argument: int, boolean and Situacao stay Optional,
// while string, Tudo, ArrayOfVeiculo and PaginacaoOfint, itself an instance, give
// OptionalNillable.
TEST(CatalogoSoap, InstancesTakeTheirShapeOverTheirArgument)
{
    const soap::Catalogue& c = CatalogoTeste();
    struct Caso {
        const char* instancia;
        const char* tipoObjeto;
        Occurs ocorrencia;
    };
    const Caso casos[] = {
        {"RetornoOfint", "int", Occurs::Optional},
        {"RetornoOfboolean", "boolean", Occurs::Optional},
        {"RetornoOfSituacaoeNum3r", "Situacao", Occurs::Optional},
        {"RetornoOfstring", "string", Occurs::OptionalNillable},
        {"RetornoOfTudocAd4stRo", "Tudo", Occurs::OptionalNillable},
        {"RetornoOfArrayOfVeiculofR0ta", "ArrayOfVeiculo", Occurs::OptionalNillable},
        {"RetornoOfPaginacaoOfint51p1vPsU", "PaginacaoOfint", Occurs::OptionalNillable},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.instancia);
        const soap::Type* t = c.typeIn(u"Envelopes", QString::fromLatin1(k.instancia));
        // An ASSERT, because the lines below read through t and a null one has to end the test
        // here.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->shape, "RetornoOf");
        QStringList nomes;
        for (const soap::Element& e : t->elements) nomes << e.name;
        // This also fixes the order, on which index 3 for Objeto in the next checks rests.
        EXPECT_EQ(nomes.join(u' '), "CodigoMensagem DataRetorno Mensagem Objeto Status");
        EXPECT_EQ(t->elements[3].type->name, k.tipoObjeto);
        EXPECT_EQ(t->elements[3].occurs, k.ocorrencia);
    }
    const soap::Type& pagina = *c.typeIn(u"Envelopes", u"PaginacaoOfPessoacAd4stRo");
    EXPECT_EQ(pagina.elements[0].name, "Itens");
    // The list comes from another namespace than the page: Cadastro for Pessoa, Arrays for int.
    EXPECT_EQ(pagina.elements[0].type, c.typeIn(u"Cadastro", u"ArrayOfPessoa"));
    EXPECT_EQ(pagina.elements[0].item, "Pessoa");
    EXPECT_EQ(c.typeIn(u"Envelopes", u"PaginacaoOfint")->elements[0].item, "int");
    EXPECT_EQ(c.typeIn(u"Envelopes", u"PaginacaoOfint")->elements[0].type, c.typeIn(u"Arrays", u"ArrayOfint"));
    EXPECT_TRUE(c.undeclared().isEmpty()) << c.undeclared().join(u'\n').toStdString();
    EXPECT_EQ(c.typeIn(u"Cadastro", u"Tudo")->notes, QStringList({QStringLiteral("a"), QStringLiteral("note")}));
}

// The registrations of the parameters: texts, contracts and lists nillable, a dateTime where the
// table says so, the other kinds never; the wrapper and result in the port namespace.
TEST(CatalogoSoap, OperationsRegisterTheirParametersAndResultByTheRule)
{
    const soap::Operation& op = OperacaoTeste("Consultar");
    EXPECT_EQ(op.action, "urn:teste:porta/ITeste/Consultar");
    EXPECT_EQ(op.resultElement, "ConsultarResult");
    EXPECT_EQ(op.request->name, "Consultar");
    EXPECT_EQ(op.request->ns, "urn:teste:porta");
    EXPECT_EQ(op.response->name, "ConsultarResponse");
    // Stops the test before elements[0] would be read from an empty vector.
    ASSERT_EQ(op.response->elements.size(), 1u);
    EXPECT_EQ(op.response->elements[0].occurs, Occurs::OptionalNillable);
    EXPECT_EQ(op.response->elements[0].type->name, "RetornoOfboolean");
    QStringList registros;
    // Only RequiredNillable adds the word, and the joined text also checks the parameters' order,
    // which is not alphabetical.
    for (const soap::Element& e : op.request->elements)
        registros << e.name + (e.occurs == Occurs::RequiredNillable ? QStringLiteral(" nillable") : QString());
    EXPECT_EQ(registros.join(u", "), "codigo, nome nillable, quando nillable, ativa, situacao, codigos nillable, pessoa nillable");
    EXPECT_EQ(PortaTeste().identifier, "{5E1F0C2A-0000-4000-8000-000000000001}");
    // An operation without parameters still has its request wrapper, with no elements in it.
    EXPECT_TRUE(OperacaoTeste("Veiculos").request->elements.empty());
}

} // namespace

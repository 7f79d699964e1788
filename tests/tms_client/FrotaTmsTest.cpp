// The fleet contracts (Embarcador.Frota): each one as tabled, round-tripped with every element set
// and passed by the schemas generated from the catalogue; a tractor with two trailers written with
// exactly the elements set, the trailers as items "Veiculo" of the fleet namespace.
#include "soap/Reader.h"
#include "soap/Writer.h"
#include "tms_client/Catalogo.h"
#include "tms_client/TmsTeste.h"
#include "tms_client/contracts/Textos.h"

#include <QSet>

#include <memory>

using namespace tulva;
using soap::Kind;
using namespace Qt::StringLiterals;

namespace {

const QString kFrota = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota");

// Stand-ins of what later texts bring (the load's attachments, vehicle models, drivers and
// operation types, the result centre, the meso-region of a person), so that schemas can be
// generated; and a port whose Eco carries every fleet contract, Trator a load's tractor.
const char kTeste[] = R"(
namespace Teste urn:teste:tms

in Embarcador.Carga
contract Anexo
    NomeArquivo         string      optional nillable
contract ModeloVeicular
    CodigoIntegracao    string      optional nillable
contract Motorista
    CPF                 string      optional nillable
contract TipoOperacao
    CodigoIntegracao    string      optional nillable
list ArrayOfAnexo           Anexo
list ArrayOfModeloVeicular  ModeloVeicular
list ArrayOfMotorista       Motorista
list ArrayOfTipoOperacao    TipoOperacao

in Embarcador.Financeiro
contract CentroResultado
    Codigo              int         optional
    Descricao           string      optional nillable

in WebService
contract MesoRegiao
    CodigoIntegracao    string      optional nillable

port ITeste
    namespace   Teste
    action      urn:teste:tms/%operationName%
    style       document
    result      %operationName%Result
    op Eco -> string
        Veiculo                    Veiculo (Embarcador.Frota)
        Veiculos                   list of Veiculo (Embarcador.Frota) item Veiculo
        Equipamento                Equipamento (Embarcador.Frota)
        Modelo                     Modelo (Embarcador.Frota)
        Marca                      Marca (Embarcador.Frota)
        Proprietario               Proprietario (Embarcador.Frota)
        SegmentoVeiculo            SegmentoVeiculo (Embarcador.Frota)
        TecnologiaRastreador       TecnologiaRastreador (Embarcador.Frota)
        TipoComunicacaoRastreador  TipoComunicacaoRastreador (Embarcador.Frota)
    op Trator -> string
        Veiculo                    Veiculo (Embarcador.Frota)
)";

const soap::Catalogue& CatalogoFrota()
{
    static const soap::Catalogue c(test::TextosTms({"Frota"}, {{"Teste", kTeste}}));
    return c;
}

const soap::PortType& Porta() { return *CatalogoFrota().port(u"ITeste"); }
const soap::Operation& Eco() { return *Porta().operation(u"Eco"); }

// The eight contracts with their number of elements and a class each carries, and beside them in
// the namespace only the two list types; the value elements that are nillable though their kind
// is not; the decimals; the lists' items and their namespaces.
TEST(FrotaTms, EachContractHasItsElementsAndOccurrencesAsTabled)
{
    const soap::Catalogue& c = tms::Catalogo();
    struct Caso {
        const char16_t* nome;
        size_t elementos;
        const char16_t* classe;
    };
    const Caso casos[] = {
        {u"Veiculo", 54, u"WSCargas.Veiculo4"},
        {u"Equipamento", 17, u"WSCargas.Equipamento2"},
        {u"Modelo", 7, u"WSCargas.Modelo2"},
        {u"Marca", 4, u"WSCargas.Marca2"},
        {u"Proprietario", 7, u"WSCargas.Proprietario2"},
        {u"SegmentoVeiculo", 2, u"WSCargas.SegmentoVeiculo2"},
        {u"TecnologiaRastreador", 3, u"WSCargas.TecnologiaRastreador2"},
        {u"TipoComunicacaoRastreador", 2, u"WSCargas.TipoComunicacaoRastreador2"},
    };
    QSet<const soap::Type*> tabelados;
    for (const Caso& k : casos) {
        SCOPED_TRACE(QStringView(k.nome).toString().toStdString());
        const soap::Type* t = c.typeIn(u"Embarcador.Frota", k.nome);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ns, kFrota);
        EXPECT_EQ(t->kind, Kind::Contract);
        EXPECT_EQ(t->elements.size(), k.elementos);
        EXPECT_TRUE(t->notes.contains(QStringView(k.classe).toString())) << t->notes.join(u' ').toStdString();
        tabelados << t;
    }
    QStringList listas;
    for (const soap::Type* t : c.types()) {
        if (t->ns != kFrota || tabelados.contains(t)) continue;
        EXPECT_EQ(t->kind, Kind::List) << t->name.toStdString();
        listas << t->name + u" of "_s + t->item->name;
    }
    listas.sort();
    EXPECT_EQ(listas.join(u", "), "ArrayOfEquipamento of Equipamento, ArrayOfVeiculo of Veiculo");

    const QSet<QString> valoresNulaveis = {u"Veiculo.PossuiTagValePedagio"_s, u"Veiculo.TipoTagValePedagio"_s};
    QStringList decimais;
    for (const soap::Type* t : tabelados)
        for (const soap::Element& e : t->elements) {
            const QString nome = t->name + u'.' + e.name;
            // A type named until a later text brings it is a contract (the result centre, the load's vehicle model).
            const bool referencia = e.type->kind == Kind::String || e.type->kind == Kind::Contract || e.type->kind == Kind::List ||
                                    e.type->kind == Kind::Undeclared;
            EXPECT_TRUE(soap::isOptional(e.occurs)) << nome.toStdString();
            EXPECT_EQ(soap::isNillable(e.occurs), referencia || valoresNulaveis.contains(nome)) << nome.toStdString();
            if (e.type->kind == Kind::Decimal) decimais << nome;
        }
    decimais.sort();
    EXPECT_EQ(decimais.join(u' '), "Equipamento.CapacidadeTanque Equipamento.Hodometro Equipamento.Horimetro Proprietario.ValorValePedagio "
                                   "Veiculo.CapacidadeMaximaTanque Veiculo.ValorContainerAverbacao");

    // The lists of Veiculo, by item element and the namespace of the items (those of the load's
    // contracts with the stand-ins of their list types); the spellings of the platform letter for
    // letter.
    const soap::Type& veiculo = *CatalogoFrota().typeIn(u"Embarcador.Frota", u"Veiculo");
    const soap::Type& equipamento = *c.typeIn(u"Embarcador.Frota", u"Equipamento");
    QStringList itens;
    for (const soap::Element& e : veiculo.elements)
        if (e.type->kind == Kind::List) itens << e.name + u':' + e.item + u'@' + e.type->ns.section(u'.', -1);
    EXPECT_EQ(itens.join(u' ').toStdString(), "Anexos:Anexo@Carga Equipamentos:Equipamento@Frota Motoristas:Motorista@Carga Reboques:Veiculo@Frota");
    const auto tem = [](const soap::Type& t, const char16_t* nome) {
        return std::any_of(t.elements.begin(), t.elements.end(), [&](const soap::Element& e) { return e.name == nome; });
    };
    EXPECT_TRUE(tem(veiculo, u"Renavam") && tem(veiculo, u"RNTC") && tem(veiculo, u"KilometragemAtual") && tem(veiculo, u"XCampo"));
    EXPECT_TRUE(tem(equipamento, u"Renavan") && !tem(equipamento, u"Renavam"));
}

// Each fleet contract, every element set, as a parameter of the stand-in port: the request passes
// the schemas generated from the catalogue and reads back equal, specified flags and decimals'
// texts included. Eco carries every contract of the namespace.
TEST(FrotaTms, EachContractRoundTripsWithEveryElementSet)
{
    EXPECT_TRUE(CatalogoFrota().undeclared().isEmpty()) << CatalogoFrota().undeclared().join(u'\n').toStdString();
    QSet<QString> cobertos;
    for (const soap::Element& p : Eco().request->elements) cobertos << (p.type->kind == Kind::List ? p.type->item : p.type)->name;
    for (const soap::Type* t : CatalogoFrota().types())
        if (t->kind == Kind::Contract && t->ns == kFrota) {
            EXPECT_TRUE(cobertos.contains(t->name)) << t->name.toStdString() << " is no parameter of Eco";
        }

    static const test::EsquemasSoap esquemas(CatalogoFrota());
    for (const soap::Element& p : Eco().request->elements) {
        SCOPED_TRACE(p.name.toStdString());
        soap::Value argumentos(*Eco().request);
        if (p.type->kind == Kind::List) {
            soap::List& l = argumentos.newList(p.name);
            test::Preenche(l.appendNew(), 0);
            test::Preenche(l.appendNew(), 1);
        } else {
            test::Preenche(argumentos.newContract(p.name), 0);
        }
        const QByteArray texto = soap::WriteRequest(Porta(), Eco(), argumentos, platform::SoapVersion::Soap11);
        EXPECT_EQ(esquemas.erros(texto).toStdString(), "");
        const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Eco().request, texto, 1 << 24);
        EXPECT_EQ(test::DiferencaSoap(argumentos, *lido).toStdString(), "");
    }
}

// A tractor as a load carries it, with two trailers: exactly the elements set, in the order of
// the table (Reboques between RNTC and Renavam), each trailer an item "Veiculo" of the fleet
// namespace holding its own elements; CapacidadeKG set to 0 written, left unset absent.
TEST(FrotaTms, ATractorWithTwoTrailersIsWrittenWithExactlyItsElements)
{
    const auto preenche = [](soap::Value& v, const QString& placa, std::optional<int> capacidade, int tipoVeiculo) {
        v.setBoolean(u"Ativo", true);
        if (capacidade) v.setInt(u"CapacidadeKG", *capacidade);
        v.newContract(u"ModeloVeicular").setText(u"CodigoIntegracao", QStringLiteral("BITREM"));
        v.setText(u"Placa", placa);
        v.setText(u"RNTC", QStringLiteral("012345678"));
        v.setText(u"Renavam", QStringLiteral("00987654321"));
        v.setOrdinal(u"TipoCarroceria", 1);
        v.setOrdinal(u"TipoPropriedadeVeiculo", 0);
        v.setOrdinal(u"TipoRodado", 2);
        v.setOrdinal(u"TipoVeiculo", tipoVeiculo);
        v.setText(u"UF", QStringLiteral("SC"));
    };
    const soap::Operation& trator = *Porta().operation(u"Trator");
    soap::Value a(*trator.request);
    soap::Value& tracao = a.newContract(u"Veiculo");
    preenche(tracao, QStringLiteral("MKZ1A23"), 0, 0);
    soap::List& reboques = tracao.newList(u"Reboques");
    preenche(reboques.appendNew(), QStringLiteral("MKZ2B34"), 25000, 1);
    preenche(reboques.appendNew(), QStringLiteral("MKZ3C45"), std::nullopt, 1);

    const QByteArray texto = soap::WriteRequest(Porta(), trator, a, platform::SoapVersion::Soap11);
    static const test::EsquemasSoap esquemas(CatalogoFrota());
    EXPECT_EQ(esquemas.erros(texto).toStdString(), "");

    QString lidos = test::ElementosDe(texto).join(u'\n');
    lidos.replace(u"{urn:teste:tms}"_s, u"{Teste}"_s)
        .replace(u'{' + kFrota + u'}', u"{Frota}"_s)
        .replace(u"{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga}"_s, u"{Carga}"_s);
    const auto veiculo = [](const QString& recuo, bool capacidade, const QString& reboques) {
        QString r = recuo + u"{Frota}Ativo\n"_s;
        if (capacidade) r += recuo + u"{Frota}CapacidadeKG\n"_s;
        r += recuo + u"{Frota}ModeloVeicular\n"_s + recuo + u" {Carga}CodigoIntegracao\n"_s + recuo + u"{Frota}Placa\n"_s + recuo + u"{Frota}RNTC\n"_s;
        r += reboques;
        for (const char16_t* e : {u"Renavam", u"TipoCarroceria", u"TipoPropriedadeVeiculo", u"TipoRodado", u"TipoVeiculo", u"UF"})
            r += recuo + u"{Frota}"_s + QStringView(e).toString() + u'\n';
        return r;
    };
    const QString trailers = u"  {Frota}Reboques\n   {Frota}Veiculo\n"_s + veiculo(u"    "_s, true, {}) + u"   {Frota}Veiculo\n"_s +
                             veiculo(u"    "_s, false, {});
    const QString esperado = u"{Teste}Trator\n {Teste}Veiculo\n"_s + veiculo(u"  "_s, true, trailers);
    EXPECT_EQ(lidos.toStdString(), esperado.trimmed().toStdString());

    EXPECT_TRUE(texto.contains(":CapacidadeKG>0<")) << "set to 0, written";
    EXPECT_TRUE(texto.contains(":CapacidadeKG>25000<"));
    EXPECT_EQ(texto.count(":TipoVeiculo>Tracao<"), 1) << texto.toStdString();
    EXPECT_EQ(texto.count(":TipoVeiculo>Reboque<"), 2);

    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*trator.request, texto, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
    const soap::List& lidas = *lido->contract(u"Veiculo")->list(u"Reboques");
    ASSERT_EQ(lidas.size(), 2);
    EXPECT_EQ(lidas.contract(0)->text(u"Placa"), "MKZ2B34");
    EXPECT_FALSE(lidas.contract(1)->stored(u"CapacidadeKG"));
    EXPECT_FALSE(lidas.contract(0)->stored(u"Reboques"));
}

// A tractor with every element set (trailers holding their own, equipment with their result
// centres and decimals, drivers, the model with its brand, the owner with its persons and firm)
// destroyed whole; the sanitizer build sees a leak or a second free otherwise. A trailer handed
// to a tractor is held by it alone: the list holds that very object and frees it with the tractor.
TEST(FrotaTms, DestroyingATractorFreesEachOfItsObjectsOnce)
{
    const soap::Type& tipo = *CatalogoFrota().typeIn(u"Embarcador.Frota", u"Veiculo");
    auto tracao = std::make_unique<soap::Value>(tipo);
    test::Preenche(*tracao, 0);
    ASSERT_EQ(tracao->list(u"Reboques")->size(), 2);
    ASSERT_EQ(tracao->list(u"Reboques")->contract(0)->list(u"Reboques")->size(), 2);
    ASSERT_EQ(tracao->list(u"Equipamentos")->size(), 2);
    ASSERT_EQ(tracao->list(u"Motoristas")->size(), 2);
    ASSERT_NE(tracao->contract(u"Modelo")->contract(u"Marca"), nullptr);
    ASSERT_NE(tracao->contract(u"Proprietario")->contract(u"TransportadorTerceiro"), nullptr);
    ASSERT_NE(tracao->list(u"Equipamentos")->contract(1)->contract(u"CentroResultado"), nullptr);

    auto reboque = std::make_unique<soap::Value>(tipo);
    reboque->setText(u"Placa", QStringLiteral("MKZ4D56"));
    const soap::Value* entregue = reboque.get();
    EXPECT_EQ(tracao->list(u"Reboques")->append(std::move(reboque)), entregue);
    EXPECT_EQ(tracao->list(u"Reboques")->size(), 3);
    EXPECT_EQ(tracao->list(u"Reboques")->contract(2), entregue);
    tracao.reset();
}

} // namespace

// The contracts of addresses, localities, general values, persons, firms, bank data and branches:
// each one as tabled, round-tripped with every element set and passed by the schemas generated
// from the catalogue; the load's parties written as the send fills them (golden/partes-carga.xml),
// read back against the tables; the typed setters.
#include "platform/Error.h"
#include "soap/Reader.h"
#include "soap/Writer.h"
#include "tms_client/Catalogo.h"
#include "tms_client/Partes.h"
#include "tms_client/TmsTeste.h"
#include "tms_client/contracts/Textos.h"

#include <QSet>
#include <QTimeZone>

#include <memory>

using namespace tulva;
using soap::Kind;
using namespace Qt::StringLiterals;

namespace {

const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/");

// The stand-ins of what later texts bring, one or two elements each, so that schemas can be
// generated from a catalogue of this share's texts: the vehicle models and operation types of a
// group of persons, the meso-region of a person. And a port whose operations carry the share's
// contracts: Eco every one of them, Carga the parties of a load as the load's contract names them.
const char kTeste[] = R"(
namespace Teste urn:teste:tms

in Embarcador.Carga
contract ModeloVeicular
    CodigoIntegracao    string      optional nillable
contract TipoOperacao
    CodigoIntegracao    string      optional nillable
list ArrayOfModeloVeicular  ModeloVeicular
list ArrayOfTipoOperacao    TipoOperacao

in WebService
contract MesoRegiao
    CodigoIntegracao    string      optional nillable
    Descricao           string      optional nillable

port ITeste
    namespace   Teste
    action      urn:teste:tms/%operationName%
    style       document
    result      %operationName%Result
    op Eco -> string
        Endereco                    Endereco (Embarcador.Localidade)
        EnderecoDadosComplementares EnderecoDadosComplementares (Embarcador.Localidade)
        Pais                        Pais (Embarcador.Localidade)
        Regiao                      Regiao (Embarcador.Localidade)
        EmpresaValores              Empresa (Dominio.ObjetosDeValor)
        Localidade                  Localidade (Dominio.ObjetosDeValor)
        Motorista                   Motorista (Dominio.ObjetosDeValor)
        Motoristas                  list of Motorista (Dominio.ObjetosDeValor) item Motorista
        Cliente                     Cliente (Dominio.ObjetosDeValor)
        FilialValores               Filial (Dominio.ObjetosDeValor)
        Pessoa                      Pessoa (Embarcador.Pessoas)
        Empresa                     Empresa (Embarcador.Pessoas)
        GrupoPessoa                 GrupoPessoa (Embarcador.Pessoas)
        DadosBancarios              DadosBancarios (Embarcador.Pessoas)
        ListaDadosBancarios         list of DadosBancarios (Embarcador.Pessoas) item DadosBancarios
        Banco                       Banco (Embarcador.Pessoas)
        Certificado                 Certificado (Embarcador.Pessoas)
        Filial                      Filial (Embarcador.Filial)
        SubareaCliente              SubareaCliente (Embarcador.Logistica)
        Subareas                    list of SubareaCliente (Embarcador.Logistica) item SubareaCliente
        Fronteira                   Fronteira (Embarcador.Logistica)
    op Carga -> string
        Destinatario                Pessoa (Embarcador.Pessoas)
        Filial                      Filial (Embarcador.Filial)
        Remetente                   Pessoa (Embarcador.Pessoas)
        TransportadoraEmitente      Empresa (Embarcador.Pessoas)
)";

const soap::Catalogue& CatalogoPartes()
{
    static const soap::Catalogue c(test::TextosTms({}, {{"Teste", kTeste}}));
    return c;
}

const test::EsquemasSoap& EsquemasPartes()
{
    static const test::EsquemasSoap e(CatalogoPartes());
    return e;
}

const soap::PortType& Porta() { return *CatalogoPartes().port(u"ITeste"); }

QByteArray Escreve(const char16_t* operacao, const soap::Value& argumentos)
{
    return soap::WriteRequest(Porta(), *Porta().operation(operacao), argumentos, platform::SoapVersion::Soap11);
}

// The namespaces this share fills.
const char16_t* const kEspacos[] = {u"Embarcador.Localidade", u"Dominio.ObjetosDeValor", u"Embarcador.Pessoas", u"Embarcador.Filial",
                                    u"Embarcador.Logistica"};

using test::Preenche;

// The contracts of the share with their number of elements as tabled and a class each carries,
// and nothing else declared in their namespaces; the value elements that are nillable though
// their kind is not (texts, contracts and lists are always).
TEST(PartesTms, EachContractHasItsElementsAndOccurrencesAsTabled)
{
    const soap::Catalogue& c = tms::Catalogo();
    struct Caso {
        const char16_t* chave;
        const char16_t* nome;
        size_t elementos;
        const char16_t* classe;
    };
    const Caso casos[] = {
        {u"Embarcador.Localidade", u"Endereco", 18, u"WSCargas.Endereco2"},
        {u"Embarcador.Localidade", u"EnderecoDadosComplementares", 4, u"WSCargas.EnderecoDadosComplementares2"},
        {u"Embarcador.Localidade", u"Pais", 3, u"WSCargas.Pais2"},
        {u"Embarcador.Localidade", u"Regiao", 4, u"WSCargas.Regiao2"},
        {u"Dominio.ObjetosDeValor", u"Empresa", 37, u"WSCargas.Empresa4"},
        {u"Dominio.ObjetosDeValor", u"Localidade", 9, u"WSCargas.Localidade2"},
        {u"Dominio.ObjetosDeValor", u"Motorista", 5, u"WSCargas.Motorista5"},
        {u"Dominio.ObjetosDeValor", u"Cliente", 46, u"WSCargas.Cliente2"},
        {u"Dominio.ObjetosDeValor", u"Filial", 4, u"WSCargas.Filial3"},
        {u"Embarcador.Pessoas", u"Pessoa", 43, u"WSCargas.Pessoa2"},
        {u"Embarcador.Pessoas", u"Empresa", 19, u"WSCargas.Empresa3"},
        {u"Embarcador.Pessoas", u"GrupoPessoa", 4, u"WSCargas.GrupoPessoa2"},
        {u"Embarcador.Pessoas", u"DadosBancarios", 6, u"WSCargas.DadosBancarios2"},
        {u"Embarcador.Pessoas", u"Banco", 2, u"WSCargas.Banco2"},
        {u"Embarcador.Pessoas", u"Certificado", 3, u"WSCargas.Certificado2"},
        {u"Embarcador.Filial", u"Filial", 7, u"WSCargas.Filial4"},
        {u"Embarcador.Logistica", u"SubareaCliente", 5, u"WSCargas.SubareaCliente2"},
        {u"Embarcador.Logistica", u"Fronteira", 5, u"WSCargas.Fronteira2"},
    };
    QSet<const soap::Type*> tabelados;
    for (const Caso& k : casos) {
        SCOPED_TRACE(QStringView(k.nome).toString().toStdString());
        const soap::Type* t = c.typeIn(k.chave, k.nome);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->kind, Kind::Contract);
        EXPECT_EQ(t->elements.size(), k.elementos);
        EXPECT_TRUE(t->notes.contains(QStringView(k.classe).toString())) << t->notes.join(u' ').toStdString();
        tabelados << t;
    }
    // Beside them only their list types.
    QStringList listas;
    for (const soap::Type* t : c.types()) {
        bool daParte = false;
        for (const char16_t* chave : kEspacos) daParte |= t->ns == c.namespaceOf(chave);
        if (!daParte || tabelados.contains(t)) continue;
        EXPECT_EQ(t->kind, Kind::List) << t->name.toStdString();
        listas << t->name + u" of "_s + t->item->name;
    }
    listas.sort();
    EXPECT_EQ(listas.join(u", "), "ArrayOfDadosBancarios of DadosBancarios, ArrayOfMotorista of Motorista, ArrayOfSubareaCliente of SubareaCliente");

    const QSet<QString> valoresNulaveis = {u"Pessoa.ExigeAgendamento"_s,
                                           u"Pessoa.GerarCIOT"_s,
                                           u"Pessoa.IndicadorIE"_s,
                                           u"Pessoa.NaoEObrigatorioInformarNfeNaColeta"_s,
                                           u"Pessoa.NaoExigePreenchimentoDeChecklistEntrega"_s,
                                           u"Pessoa.TipoFavorecidoCIOT"_s,
                                           u"Pessoa.TipoPagamentoCIOT"_s,
                                           u"Empresa.Ativo"_s,
                                           u"Empresa.OptanteSimplesNacional"_s};
    int nulaveis = 0;
    for (const soap::Type* t : tabelados)
        for (const soap::Element& e : t->elements) {
            const QString nome = t->name + u'.' + e.name;
            // A type named until a later text brings it is a contract (the web-service layer's MesoRegiao).
            const bool referencia = e.type->kind == Kind::String || e.type->kind == Kind::Contract || e.type->kind == Kind::List ||
                                    e.type->kind == Kind::Undeclared;
            EXPECT_TRUE(soap::isOptional(e.occurs)) << nome.toStdString();
            EXPECT_EQ(soap::isNillable(e.occurs), referencia || valoresNulaveis.contains(nome)) << nome.toStdString();
            nulaveis += !referencia && soap::isNillable(e.occurs);
        }
    EXPECT_EQ(nulaveis, 9);
}

// Each contract of the share, every element set, as a parameter of the stand-in port: the
// request passes the schemas generated from the catalogue and reads back equal, specified flags
// included. The port carries every contract of the share.
TEST(PartesTms, EachContractRoundTripsWithEveryElementSet)
{
    const soap::Operation& eco = *Porta().operation(u"Eco");
    QSet<QString> cobertos;
    for (const soap::Element& p : eco.request->elements) {
        const soap::Type* t = p.type->kind == Kind::List ? p.type->item : p.type;
        cobertos << t->ns + u'|' + t->name;
    }
    for (const soap::Type* t : CatalogoPartes().types()) {
        if (t->kind != Kind::Contract) continue;
        bool daParte = false;
        for (const char16_t* chave : kEspacos) daParte |= t->ns == CatalogoPartes().namespaceOf(chave);
        if (daParte) {
            EXPECT_TRUE(cobertos.contains(t->ns + u'|' + t->name)) << t->name.toStdString() << " is no parameter of Eco";
        }
    }
    EXPECT_TRUE(CatalogoPartes().undeclared().isEmpty()) << CatalogoPartes().undeclared().join(u'\n').toStdString();

    for (const soap::Element& p : eco.request->elements) {
        SCOPED_TRACE(p.name.toStdString());
        soap::Value argumentos(*eco.request);
        if (p.type->kind == Kind::List) {
            soap::List& l = argumentos.newList(p.name);
            Preenche(l.appendNew(), 0);
            Preenche(l.appendNew(), 1);
        } else {
            Preenche(argumentos.newContract(p.name), 0);
        }
        const QByteArray texto = Escreve(u"Eco", argumentos);
        EXPECT_EQ(EsquemasPartes().erros(texto).toStdString(), "");
        const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*eco.request, texto, 1 << 24);
        EXPECT_EQ(test::DiferencaSoap(argumentos, *lido).toStdString(), "");
    }

    // What the notes of the tables single out: the city's elements in Dominio.ObjetosDeValor
    // inside an address of Embarcador.Localidade; a customer's untyped cities as anyType items of
    // the serialization arrays, each with its own type; the text latitude of an address beside
    // the double one of a customer.
    soap::Value a(*eco.request);
    Preenche(a.newContract(u"Cliente"), 1);
    soap::Value& endereco = a.newContract(u"Endereco");
    endereco.newContract(u"Cidade").setInt(u"IBGE", 0);
    endereco.setText(u"Latitude", QStringLiteral("-26.9194"));
    const QByteArray texto = Escreve(u"Eco", a);
    EXPECT_EQ(EsquemasPartes().erros(texto).toStdString(), "");
    const QStringList nomes = test::ElementosDe(texto);
    const QString arrays = QStringLiteral("{http://schemas.microsoft.com/2003/10/Serialization/Arrays}anyType");
    EXPECT_EQ(nomes.filter(arrays).size(), 2) << nomes.join(u'\n').toStdString();
    EXPECT_TRUE(texto.contains("i:type=\"xs:int\">4202404<")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("i:type=\"xs:string\">Blumenau<"));
    const qsizetype cidade = nomes.indexOf(u"  {"_s + kBase + u"Dominio.ObjetosDeValor.Embarcador.Localidade}Cidade"_s);
    ASSERT_GE(cidade, 0) << nomes.join(u'\n').toStdString();
    EXPECT_EQ(nomes.value(cidade + 1), u"   {"_s + kBase + u"Dominio.ObjetosDeValor}IBGE"_s) << "set to 0, written";
    EXPECT_EQ(nomes.value(cidade + 2), u"  {"_s + kBase + u"Dominio.ObjetosDeValor.Embarcador.Localidade}Latitude"_s);
}

// The load's addressee (a natural person, not abroad), shipper and carrier as the send fills
// them, and its branch by code.
soap::Value PartesDaCarga()
{
    soap::Value a(*Porta().operation(u"Carga")->request);
    tms::Pessoa destinatario(a.newContract(u"Destinatario"));
    tms::Endereco e = destinatario.novoEndereco();
    e.setBairro(QStringLiteral("Centro")).setCEP(QStringLiteral("89010000"));
    e.novaCidade().setDescricao(QStringLiteral("Blumenau")).setIBGE(4202404);
    e.setInscricaoEstadual(QStringLiteral("ISENTO")).setLogradouro(QStringLiteral("Rua das Palmeiras")).setNumero(QStringLiteral("120"));
    destinatario.setCPFCNPJ(QStringLiteral("11144477735"))
        .setClienteExterior(false)
        .setCodigoAtividade(3)
        .setNumeroCartaoCIOT(QStringLiteral("0"))
        .setRGIE(QStringLiteral("ISENTO"))
        .setRazaoSocial(QStringLiteral("Maria da Conceição"))
        .setTipoPessoa(tms::TipoPessoa::Fisica);

    tms::Filial(a.newContract(u"Filial")).setCodigoIntegracao(QStringLiteral("0101"));

    tms::Pessoa remetente(a.newContract(u"Remetente"));
    tms::Endereco r = remetente.novoEndereco();
    r.setBairro(QStringLiteral("Distrito Industrial")).setCEP(QStringLiteral("88704000"));
    r.novaCidade().setDescricao(QStringLiteral("Tubarão")).setIBGE(4218707);
    r.setInscricaoEstadual(QStringLiteral("251234567")).setLogradouro(QStringLiteral("Rodovia SC-370")).setNumero(QStringLiteral("km 12"));
    remetente.setAtualizarEnderecoPessoa(true)
        .setCPFCNPJ(QStringLiteral("12345678000195"))
        .setCodigoAtividade(2)
        .setNomeFantasia(QStringLiteral("Frigorífico Tulva"))
        .setNumeroCartaoCIOT(QStringLiteral("0"))
        .setRGIE(QStringLiteral("251234567"))
        .setRazaoSocial(QStringLiteral("Frigorífico Tulva S.A."))
        .setTipoPessoa(tms::TipoPessoa::Juridica);

    tms::Empresa transportadora(a.newContract(u"TransportadoraEmitente"));
    tms::Endereco t = transportadora.novoEndereco();
    t.setBairro(QStringLiteral("Vila Nova")).setCEP(QStringLiteral("89035300"));
    t.novaCidade().setDescricao(QStringLiteral("Blumenau")).setIBGE(4202404);
    t.setInscricaoEstadual(QStringLiteral("254987321")).setLogradouro(QStringLiteral("Rua dos Caminhoneiros")).setNumero(QStringLiteral("45"));
    transportadora.setCNPJ(QStringLiteral("98765432000110"))
        .setLiberacaoParaPagamentoAutomatico(false)
        .setNomeFantasia(QStringLiteral("Rápido Sul"))
        .setRNTRC(QStringLiteral("012345678"))
        .setRazaoSocial(QStringLiteral("Transportes Rápido Sul Ltda"));
    return a;
}

// The golden request holds the four parties in the elements and order of the tables: exactly
// the elements the send sets, each in the namespace of the contract that declares it, the
// city's in Dominio.ObjetosDeValor; ClienteExterior false, TipoPessoa at its first value and the
// carrier's flag false all written; Cliente, Fornecedor and the rest never set left out.
TEST(PartesTms, TheLoadsPartiesAreWrittenAsTheSendFillsThem)
{
    const soap::Value a = PartesDaCarga();
    const QByteArray texto = Escreve(u"Carga", a);
    test::ConfereGoldenTms(texto, QStringLiteral("partes-carga.xml"));
    EXPECT_EQ(EsquemasPartes().erros(texto).toStdString(), "");
    EXPECT_EQ(EsquemasPartes().erros(test::GoldenTms(QStringLiteral("partes-carga.xml")).toUtf8()).toStdString(), "");

    // The tables' rows, the namespaces written as the tables' short forms.
    const char* const esperado = R"(
{Teste}Carga
 {Teste}Destinatario
  {Pessoas}CPFCNPJ
  {Pessoas}ClienteExterior
  {Pessoas}CodigoAtividade
  {Pessoas}Endereco
   {Localidade}Bairro
   {Localidade}CEP
   {Localidade}Cidade
    {ObjetosDeValor}Descricao
    {ObjetosDeValor}IBGE
   {Localidade}InscricaoEstadual
   {Localidade}Logradouro
   {Localidade}Numero
  {Pessoas}NumeroCartaoCIOT
  {Pessoas}RGIE
  {Pessoas}RazaoSocial
  {Pessoas}TipoPessoa
 {Teste}Filial
  {Filial}CodigoIntegracao
 {Teste}Remetente
  {Pessoas}AtualizarEnderecoPessoa
  {Pessoas}CPFCNPJ
  {Pessoas}CodigoAtividade
  {Pessoas}Endereco
   {Localidade}Bairro
   {Localidade}CEP
   {Localidade}Cidade
    {ObjetosDeValor}Descricao
    {ObjetosDeValor}IBGE
   {Localidade}InscricaoEstadual
   {Localidade}Logradouro
   {Localidade}Numero
  {Pessoas}NomeFantasia
  {Pessoas}NumeroCartaoCIOT
  {Pessoas}RGIE
  {Pessoas}RazaoSocial
  {Pessoas}TipoPessoa
 {Teste}TransportadoraEmitente
  {Pessoas}CNPJ
  {Pessoas}Endereco
   {Localidade}Bairro
   {Localidade}CEP
   {Localidade}Cidade
    {ObjetosDeValor}Descricao
    {ObjetosDeValor}IBGE
   {Localidade}InscricaoEstadual
   {Localidade}Logradouro
   {Localidade}Numero
  {Pessoas}LiberacaoParaPagamentoAutomatico
  {Pessoas}NomeFantasia
  {Pessoas}RNTRC
  {Pessoas}RazaoSocial
)";
    QString lidos = test::ElementosDe(test::GoldenTms(QStringLiteral("partes-carga.xml")).toUtf8()).join(u'\n');
    lidos.replace(u"{urn:teste:tms}"_s, u"{Teste}"_s)
        .replace(u'{' + kBase + u"Dominio.ObjetosDeValor.Embarcador.Pessoas}"_s, u"{Pessoas}"_s)
        .replace(u'{' + kBase + u"Dominio.ObjetosDeValor.Embarcador.Localidade}"_s, u"{Localidade}"_s)
        .replace(u'{' + kBase + u"Dominio.ObjetosDeValor.Embarcador.Filial}"_s, u"{Filial}"_s)
        .replace(u'{' + kBase + u"Dominio.ObjetosDeValor}"_s, u"{ObjetosDeValor}"_s);
    EXPECT_EQ(lidos.toStdString(), QString::fromUtf8(esperado).trimmed().toStdString());

    // The values the send's defaults give, written all the same.
    for (const char* escrito : {":ClienteExterior>false<", ":TipoPessoa>Fisica<", ":TipoPessoa>Juridica<", ":LiberacaoParaPagamentoAutomatico>false<",
                                ":IBGE>4218707<", ":Descricao>Tubarão<", ":AtualizarEnderecoPessoa>true<"})
        EXPECT_TRUE(texto.contains(escrito)) << escrito;

    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Porta().operation(u"Carga")->request, texto, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
    EXPECT_FALSE(lido->contract(u"Destinatario")->stored(u"Cliente"));
    EXPECT_FALSE(lido->contract(u"Destinatario")->stored(u"Fornecedor"));
}

// Each setter takes only its own contract, told apart by namespace where two share a wire name;
// the types its accessors make come from the platform's catalogue.
TEST(PartesTms, AnAccessorTakesOnlyItsOwnContract)
{
    const soap::Catalogue& c = tms::Catalogo();
    EXPECT_EQ(&tms::Pessoa::Tipo(), c.typeIn(u"Embarcador.Pessoas", u"Pessoa"));
    EXPECT_EQ(&tms::Empresa::Tipo(), c.typeIn(u"Embarcador.Pessoas", u"Empresa"));
    EXPECT_EQ(&tms::Endereco::Tipo(), c.typeIn(u"Embarcador.Localidade", u"Endereco"));
    EXPECT_EQ(&tms::Localidade::Tipo(), c.typeIn(u"Dominio.ObjetosDeValor", u"Localidade"));
    EXPECT_EQ(&tms::Filial::Tipo(), c.typeIn(u"Embarcador.Filial", u"Filial"));

    soap::Value empresaValores(*c.typeIn(u"Dominio.ObjetosDeValor", u"Empresa"));
    soap::Value filialValores(*c.typeIn(u"Dominio.ObjetosDeValor", u"Filial"));
    soap::Value pessoa(tms::Pessoa::Tipo());
    EXPECT_THROW(tms::Empresa{empresaValores}, platform::Error);
    EXPECT_THROW(tms::Filial{filialValores}, platform::Error);
    EXPECT_THROW(tms::Empresa{pessoa}, platform::Error);
    EXPECT_THROW(tms::Localidade{pessoa}, platform::Error);

    // A new address replaces the one held; its city likewise.
    tms::Pessoa p(pessoa);
    p.novoEndereco().novaCidade().setIBGE(1);
    tms::Endereco segundo = p.novoEndereco();
    EXPECT_EQ(&segundo.valor(), pessoa.contract(u"Endereco"));
    EXPECT_FALSE(segundo.valor().stored(u"Cidade"));
    EXPECT_FALSE(pessoa.stored(u"TipoPessoa"));
    p.setTipoPessoa(tms::TipoPessoa::Fisica);
    EXPECT_TRUE(pessoa.stored(u"TipoPessoa"));
    EXPECT_EQ(pessoa.enumName(u"TipoPessoa"), "Fisica");
}

} // namespace

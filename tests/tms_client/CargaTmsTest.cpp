// The load contracts (Embarcador.Carga): each one as tabled, round-tripped with every element set
// and passed by the schemas generated from the catalogue; a driver with only its CPF and a cargo
// type with its code and description written with exactly those elements; the mark, not the
// value, deciding what is written; a filled voyage and driver destroyed whole.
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

const QString kCarga = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga");

// Stand-ins of what other texts bring (the list types the envelopes' text declares, the
// meso-region of a person, an order's loading blocks), so that schemas can be generated; and a
// port whose Eco carries every load contract.
const char kTeste[] = R"(
namespace Teste urn:teste:tms

in Embarcador.Carga
list ArrayOfModeloVeicular  ModeloVeicular
list ArrayOfTipoOperacao    TipoOperacao

in WebService
contract MesoRegiao
    CodigoIntegracao    string      optional nillable

in Embarcador.Pedido
contract BlocosPedidosCarregamento
    ProtocoloPedido     int         optional
list ArrayOfBlocosPedidosCarregamento  BlocosPedidosCarregamento

port ITeste
    namespace   Teste
    action      urn:teste:tms/%operationName%
    style       document
    result      %operationName%Result
    op Eco -> string
        Motorista                        Motorista (Embarcador.Carga)
        Motoristas                       list of Motorista (Embarcador.Carga) item Motorista
        MotoristaContato                 MotoristaContato (Embarcador.Carga)
        ModeloVeicular                   ModeloVeicular (Embarcador.Carga)
        DivisaoCapacidadeModeloVeicular  DivisaoCapacidadeModeloVeicular (Embarcador.Carga)
        UnidadeDeMedida                  UnidadeDeMedida (Embarcador.Carga)
        TipoOperacao                     TipoOperacao (Embarcador.Carga)
        TipoCargaEmbarcador              TipoCargaEmbarcador (Embarcador.Carga)
        CentroCusto                      CentroCusto (Embarcador.Carga)
        PropostaComercial                PropostaComercial (Embarcador.Carga)
        Averbacao                        Averbacao (Embarcador.Carga)
        Produtos                         list of CargaPedidoProduto (Embarcador.Carga) item CargaPedidoProduto
        Anexos                           list of Anexo (Embarcador.Carga) item Anexo
        AgrupamentoCarga                 AgrupamentoCarga (Embarcador.Carga)
        CarregamentoPreCarga             CarregamentoPreCarga (Embarcador.Carga)
        EDINotfis                        EDINotfis (Embarcador.Carga)
        FreteNegociadoAprovador          FreteNegociadoAprovador (Embarcador.Carga)
        FreteNegociado                   FreteNegociado (Embarcador.Carga)
        Funcionario                      Funcionario (Embarcador.Carga)
        Navio                            Navio (Embarcador.Carga)
        Porto                            Porto (Embarcador.Carga)
        Terminais                        list of TerminalPorto (Embarcador.Carga) item TerminalPorto
        Viagem                           Viagem (Embarcador.Carga)
        Schedule                         Schedule (Embarcador.Carga)
        Transbordo                       list of Transbordo (Embarcador.Carga) item Transbordo
        Containeres                      list of Container (Embarcador.Carga) item Container
        TipoContainer                    TipoContainer (Embarcador.Carga)
        Carregamento                     Carregamento (Embarcador.Carga)
        BlocosCarregamento               list of BlocoCarregamento (Embarcador.Carga) item BlocoCarregamento
        Distribuicoes                    list of Distribuicao (Embarcador.Carga) item Distribuicao
        TipoDetalhe                      TipoDetalhe (Embarcador.Carga)
        FaixaTemperatura                 FaixaTemperatura (Embarcador.Carga)
        EmpresaResponsavel               EmpresaResponsavel (Embarcador.Carga)
        Doca                             Doca (Embarcador.Carga)
    op Divisao -> string
        DivisaoCapacidadeModeloVeicular  DivisaoCapacidadeModeloVeicular (Embarcador.Carga)
)";

const soap::Catalogue& CatalogoCarga()
{
    static const soap::Catalogue c(test::TextosTms({"Frota", "Carga", "Financeiro"}, {{"Teste", kTeste}}));
    return c;
}

const soap::PortType& Porta() { return *CatalogoCarga().port(u"ITeste"); }
const soap::Operation& Eco() { return *Porta().operation(u"Eco"); }

const test::EsquemasSoap& Esquemas()
{
    static const test::EsquemasSoap esquemas(CatalogoCarga());
    return esquemas;
}

// The elements of the parameter `parametro` of Eco as written (the others are nil), one a line
// below it, namespaces by their last word.
QString EscritoSo(const soap::Value& argumentos, const QString& parametro)
{
    const QByteArray texto = soap::WriteRequest(Porta(), Eco(), argumentos, platform::SoapVersion::Soap11);
    EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
    QStringList r;
    bool dentro = false;
    for (const QString& linha : test::ElementosDe(texto, 3)) {
        if (!linha.startsWith(u' ')) {
            dentro = linha == u"{urn:teste:tms}"_s + parametro;
            continue;
        }
        if (dentro) r << QString(linha).replace(u'{' + kCarga + u'}', u"{Carga}"_s).mid(1);
    }
    return r.join(u'\n');
}

// The twenty-seven contracts with their number of elements and a class each carries; beside them in the
// namespace only list types; the value elements that are nillable though their kind is not; the
// integration codes and tares of two kinds; the platform's spellings.
TEST(CargaTms, EachContractHasItsElementsAndOccurrencesAsTabled)
{
    const soap::Catalogue& c = tms::Catalogo();
    struct Caso {
        const char16_t* nome;
        size_t elementos;
        const char16_t* classe;
    };
    const Caso casos[] = {
        {u"Motorista", 30, u"WSCargas.Motorista6"},
        {u"MotoristaContato", 6, u"WSCargas.MotoristaContato2"},
        {u"ModeloVeicular", 7, u"WSCargas.ModeloVeicular2"},
        {u"DivisaoCapacidadeModeloVeicular", 6, u"WSMDFe.DivisaoCapacidadeModeloVeicular2"},
        {u"UnidadeDeMedida", 3, u"WSCTe.UnidadeDeMedida2"},
        {u"TipoOperacao", 11, u"WSCargas.TipoOperacao2"},
        {u"TipoCargaEmbarcador", 7, u"WSCargas.TipoCargaEmbarcador2"},
        {u"CentroCusto", 2, u"WSNFe.CentroCusto2"},
        {u"PropostaComercial", 2, u"WSCargas.PropostaComercial2"},
        {u"Averbacao", 5, u"WSNFe.Averbacao2"},
        {u"CargaPedidoProduto", 8, u"WSCargas.CargaPedidoProduto2"},
        {u"Anexo", 3, u"WSCTe.Anexo2"},
        {u"Navio", 10, u"WSCargas.Navio2"},
        {u"Porto", 13, u"WSMDFe.Porto2"},
        {u"TerminalPorto", 12, u"WSCargas.TerminalPorto2"},
        {u"Viagem", 16, u"WSCargas.Viagem2"},
        {u"Schedule", 9, u"WSNFe.Schedule2"},
        {u"Transbordo", 6, u"WSCargas.Transbordo2"},
        {u"Container", 15, u"WSCTe.Container2"},
        {u"TipoContainer", 13, u"WSCargas.TipoContainer2"},
        {u"Carregamento", 14, u"WSCargas.Carregamento3"},
        {u"BlocoCarregamento", 2, u"WSCargas.BlocoCarregamento4"},
        {u"Distribuicao", 3, u"WSCargas.Distribuicao2"},
        {u"TipoDetalhe", 2, u"WSCargas.TipoDetalhe2"},
        {u"FaixaTemperatura", 2, u"WSCargas.FaixaTemperatura2"},
        {u"EmpresaResponsavel", 2, u"WSCargas.EmpresaResponsavel2"},
        {u"Doca", 1, u"WSCargas.Doca2"},
        {u"AgrupamentoCarga", 2, u"WSCargas.AgrupamentoCarga2"},
        {u"CarregamentoPreCarga", 4, u"WSCargas.CarregamentoPreCarga2"},
        {u"EDINotfis", 3, u"WSCargas.EDINotfis2"},
        {u"FreteNegociado", 3, u"WSCargas.FreteNegociado2"},
        {u"FreteNegociadoAprovador", 2, u"WSCargas.FreteNegociadoAprovador2"},
        {u"Funcionario", 10, u"WSCargas.Funcionario2"},
    };
    QSet<const soap::Type*> tabelados;
    for (const Caso& k : casos) {
        SCOPED_TRACE(QStringView(k.nome).toString().toStdString());
        const soap::Type* t = c.typeIn(u"Embarcador.Carga", k.nome);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ns, kCarga);
        EXPECT_EQ(t->kind, Kind::Contract);
        EXPECT_EQ(t->elements.size(), k.elementos);
        EXPECT_TRUE(t->notes.contains(QStringView(k.classe).toString())) << t->notes.join(u' ').toStdString();
        tabelados << t;
    }
    EXPECT_EQ(tabelados.size(), 33);
    QStringList listas;
    for (const soap::Type* t : c.types()) {
        if (t->ns != kCarga || tabelados.contains(t)) continue;
        EXPECT_EQ(t->kind, Kind::List) << t->name.toStdString();
        if (t->kind == Kind::List) listas << t->name + u" of "_s + t->item->name;
    }
    listas.sort();
    // Those of the loads being built and of EDINotfis come with the envelopes.
    EXPECT_EQ(listas.join(u", ").toStdString(),
              "ArrayOfAnexo of Anexo, ArrayOfBlocoCarregamento of BlocoCarregamento, ArrayOfCargaPedidoProduto of CargaPedidoProduto, "
              "ArrayOfCarregamento of Carregamento, ArrayOfContainer of Container, ArrayOfDistribuicao of Distribuicao, "
              "ArrayOfDivisaoCapacidadeModeloVeicular of DivisaoCapacidadeModeloVeicular, "
              "ArrayOfEDINotfis of EDINotfis, ArrayOfFreteNegociadoAprovador of FreteNegociadoAprovador, ArrayOfModeloVeicular of ModeloVeicular, ArrayOfMotorista of Motorista, "
              "ArrayOfMotoristaContato of MotoristaContato, ArrayOfSchedule of Schedule, ArrayOfTerminalPorto of TerminalPorto, "
              "ArrayOfTipoCargaEmbarcador of TipoCargaEmbarcador, ArrayOfTipoOperacao of TipoOperacao, ArrayOfTransbordo of Transbordo");

    const QSet<QString> valoresNulaveis = {u"Motorista.Ativo"_s,
                                           u"Motorista.Escolaridade"_s,
                                           u"Motorista.EstadoCivil"_s,
                                           u"Motorista.OrgaoEmissorRG"_s,
                                           u"DivisaoCapacidadeModeloVeicular.Coluna"_s,
                                           u"DivisaoCapacidadeModeloVeicular.Piso"_s,
                                           u"Porto.DiasAntesDoPodParaEnvioDaDocumentacao"_s};
    QStringList codigosInt, codigosTexto;
    for (const soap::Type* t : tabelados)
        for (const soap::Element& e : t->elements) {
            const QString nome = t->name + u'.' + e.name;
            const bool referencia = e.type->kind == Kind::String || e.type->kind == Kind::Contract || e.type->kind == Kind::List;
            EXPECT_NE(e.type->kind, Kind::Undeclared) << nome.toStdString();
            EXPECT_TRUE(soap::isOptional(e.occurs)) << nome.toStdString();
            EXPECT_EQ(soap::isNillable(e.occurs), referencia || valoresNulaveis.contains(nome)) << nome.toStdString();
            if (e.name == u"CodigoIntegracao") (e.type->kind == Kind::Int ? codigosInt : codigosTexto) << t->name;
        }
    codigosInt.sort();
    codigosTexto.sort();
    EXPECT_EQ(codigosInt.join(u' '), "Container Navio Porto PropostaComercial TerminalPorto TipoContainer Transbordo Viagem");
    EXPECT_EQ(codigosTexto.join(u' '), "BlocoCarregamento CentroCusto Doca EmpresaResponsavel FaixaTemperatura Funcionario ModeloVeicular Motorista "
                                       "TipoCargaEmbarcador TipoDetalhe TipoOperacao");

    const auto elemento = [&](const char16_t* contrato, const char16_t* nome) -> const soap::Element* {
        const soap::Type& t = *c.typeIn(u"Embarcador.Carga", contrato);
        for (const soap::Element& e : t.elements)
            if (e.name == nome) return &e;
        return nullptr;
    };
    ASSERT_NE(elemento(u"Container", u"Tara"), nullptr);
    EXPECT_EQ(elemento(u"Container", u"Tara")->type->kind, Kind::Int);
    EXPECT_EQ(elemento(u"TipoContainer", u"Tara")->type->kind, Kind::Decimal);
    EXPECT_NE(elemento(u"Container", u"DencidadeProduto"), nullptr);
    EXPECT_EQ(elemento(u"Container", u"DensidadeProduto"), nullptr);
    EXPECT_EQ(c.typeIn(u"Embarcador.Carga", u"Motorista")->elements.back().name, "tipoMotorista");
    // The pre-load protocol is a text where the load's other protocols are ints; the orders' a list of ints.
    EXPECT_EQ(elemento(u"Carregamento", u"ProtocoloPreCarga")->type->kind, Kind::String);
    EXPECT_EQ(elemento(u"Carregamento", u"ProtocoloCarregamento")->type->kind, Kind::Int);
    EXPECT_EQ(elemento(u"Carregamento", u"ProtocolosPedidos")->type, c.typeIn(u"Arrays", u"ArrayOfint"));
    EXPECT_EQ(elemento(u"Carregamento", u"ProtocolosPedidos")->item, "int");
    EXPECT_EQ(elemento(u"Carregamento", u"BlocosPedidosCarregamento")->type->item, c.typeIn(u"Embarcador.Pedido", u"BlocosPedidosCarregamento"));
    EXPECT_EQ(elemento(u"Distribuicao", u"TransportadorDistribuidor")->type, c.typeIn(u"Embarcador.Pessoas", u"Empresa"));
    EXPECT_EQ(elemento(u"Porto", u"Localidade")->type, c.typeIn(u"Embarcador.Localidade", u"Endereco"));
    EXPECT_EQ(elemento(u"Motorista", u"Transportador")->type, c.typeIn(u"Embarcador.Pessoas", u"Empresa"));
    EXPECT_EQ(elemento(u"Motorista", u"OrgaoEmissorRG")->type, c.typeIn(u"Enumerador", u"OrgaoEmissorRG"));
    EXPECT_EQ(elemento(u"UnidadeDeMedida", u"UnidadeMedida")->type, c.typeIn(u"Dominio.Enumeradores", u"UnidadeMedida"));
    EXPECT_EQ(elemento(u"TipoOperacao", u"CNPJsDaOperacao")->type, c.typeIn(u"Arrays", u"ArrayOfstring"));
    EXPECT_EQ(elemento(u"TipoOperacao", u"CNPJsDaOperacao")->item, "string");
    EXPECT_EQ(elemento(u"Motorista", u"ListaDadosBancarios")->type, c.typeIn(u"Embarcador.Pessoas", u"ArrayOfDadosBancarios"));

    // The vehicle's drivers, attachments and model are these contracts, not the short driver of
    // Dominio.ObjetosDeValor.
    const soap::Type& veiculo = *c.typeIn(u"Embarcador.Frota", u"Veiculo");
    for (const soap::Element& e : veiculo.elements) {
        if (e.name == u"Motoristas") {
            EXPECT_EQ(e.type->item, c.typeIn(u"Embarcador.Carga", u"Motorista"));
        } else if (e.name == u"Anexos") {
            EXPECT_EQ(e.type->item, c.typeIn(u"Embarcador.Carga", u"Anexo"));
        } else if (e.name == u"ModeloVeicular") {
            EXPECT_EQ(e.type, c.typeIn(u"Embarcador.Carga", u"ModeloVeicular"));
        }
    }
}

// Each load contract, every element set, as a parameter of the stand-in port: the request passes
// the schemas generated from the catalogue and reads back equal, specified flags, decimals' texts
// and lists of texts included. Eco carries every contract of the namespace.
TEST(CargaTms, EachContractRoundTripsWithEveryElementSet)
{
    EXPECT_TRUE(CatalogoCarga().undeclared().isEmpty()) << CatalogoCarga().undeclared().join(u'\n').toStdString();
    QSet<QString> cobertos;
    for (const soap::Element& p : Eco().request->elements) cobertos << (p.type->kind == Kind::List ? p.type->item : p.type)->name;
    int contratos = 0;
    for (const soap::Type* t : CatalogoCarga().types())
        if (t->kind == Kind::Contract && t->ns == kCarga) {
            ++contratos;
            EXPECT_TRUE(cobertos.contains(t->name)) << t->name.toStdString() << " is no parameter of Eco";
        }
    EXPECT_EQ(contratos, 33);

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
        EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
        const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Eco().request, texto, 1 << 24);
        EXPECT_EQ(test::DiferencaSoap(argumentos, *lido).toStdString(), "");
    }
}

// What the load send sets is all that is written: a driver with only its CPF carries that one
// element, a cargo type its code then its description (its CNPJ list never set, absent), an
// operation type its two; a contract with nothing set is written empty.
TEST(CargaTms, AContractIsWrittenWithExactlyTheElementsSet)
{
    soap::Value a(*Eco().request);
    a.newContract(u"Motorista").setText(u"CPF", QStringLiteral("12345678909"));
    EXPECT_EQ(EscritoSo(a, u"Motorista"_s).toStdString(), "{Carga}CPF");

    soap::Value b(*Eco().request);
    soap::Value& tipoCarga = b.newContract(u"TipoCargaEmbarcador");
    tipoCarga.setText(u"Descricao", QStringLiteral("Carne bovina resfriada"));
    tipoCarga.setText(u"CodigoIntegracao", QStringLiteral("RESF"));
    EXPECT_EQ(EscritoSo(b, u"TipoCargaEmbarcador"_s).toStdString(), "{Carga}CodigoIntegracao\n{Carga}Descricao");

    soap::Value c(*Eco().request);
    soap::Value& operacao = c.newContract(u"TipoOperacao");
    operacao.setText(u"CodigoIntegracao", QStringLiteral("VENDA"));
    operacao.setText(u"Descricao", QStringLiteral("Venda de mercadoria"));
    EXPECT_EQ(EscritoSo(c, u"TipoOperacao"_s).toStdString(), "{Carga}CodigoIntegracao\n{Carga}Descricao");

    soap::Value d(*Eco().request);
    d.newContract(u"Viagem");
    EXPECT_EQ(EscritoSo(d, u"Viagem"_s).toStdString(), "");
    const QByteArray vazia = soap::WriteRequest(Porta(), Eco(), d, platform::SoapVersion::Soap11);
    EXPECT_TRUE(vazia.contains(":Viagem/>") || vazia.contains(":Viagem></")) << vazia.toStdString();

    // The wire text itself: the values as set, and the reply's reading of the driver.
    const QByteArray texto = soap::WriteRequest(Porta(), Eco(), a, platform::SoapVersion::Soap11);
    EXPECT_TRUE(texto.contains(":CPF>12345678909</")) << texto.toStdString();
    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Eco().request, texto, 1 << 20);
    const soap::Value& motorista = *lido->contract(u"Motorista");
    EXPECT_EQ(motorista.text(u"CPF"), "12345678909");
    EXPECT_FALSE(motorista.stored(u"Nome"));
    EXPECT_FALSE(motorista.stored(u"tipoMotorista"));
}

// The mark decides, not the value: an int set to 0 and a boolean set to false are written with
// those values, an enumeration set to its first value too; unset, all are absent. A nil read in
// a nillable int (a compartment's column) is specified, zero.
TEST(CargaTms, ZeroAndFalseSetAreWrittenAndTheNilOfANillableIntIsReadAsSpecified)
{
    soap::Value a(*Eco().request);
    soap::Value& navio = a.newContract(u"Navio");
    navio.setInt(u"CodigoIntegracao", 0);
    navio.setBoolean(u"InativarCadastro", false);
    navio.setOrdinal(u"TipoEmbarcacao", 0);
    EXPECT_EQ(EscritoSo(a, u"Navio"_s).toStdString(), "{Carga}CodigoIntegracao\n{Carga}InativarCadastro\n{Carga}TipoEmbarcacao");
    const QByteArray texto = soap::WriteRequest(Porta(), Eco(), a, platform::SoapVersion::Soap11);
    EXPECT_TRUE(texto.contains(":CodigoIntegracao>0</"));
    EXPECT_TRUE(texto.contains(":InativarCadastro>false</"));

    const QByteArray nulo =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<s:Body><t:Divisao xmlns:t=\"urn:teste:tms\"><t:DivisaoCapacidadeModeloVeicular "
        "xmlns:c=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\">"
        "<c:Capacidade>12.5</c:Capacidade><c:Coluna i:nil=\"true\"/><c:Piso>2</c:Piso>"
        "</t:DivisaoCapacidadeModeloVeicular></t:Divisao></s:Body></s:Envelope>";
    EXPECT_EQ(Esquemas().erros(nulo).toStdString(), "");
    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Porta().operation(u"Divisao")->request, nulo, 1 << 20);
    const soap::Value& divisao = *lido->contract(u"DivisaoCapacidadeModeloVeicular");
    EXPECT_TRUE(divisao.stored(u"Coluna"));
    EXPECT_EQ(divisao.toInt(u"Coluna"), 0);
    EXPECT_EQ(divisao.toInt(u"Piso"), 2);
    EXPECT_EQ(divisao.decimal(u"Capacidade")->text(), "12.5");
    EXPECT_FALSE(divisao.stored(u"UnidadeDeMedida"));
}

// A voyage with every element set (its ship, port of call with its firm and address, terminal
// with its own port and person, port calls with theirs) and a driver with contacts, bank data,
// address and carrier, destroyed whole; a partly filled voyage frees what it holds. The sanitizer
// build sees a leak or a second free otherwise. Two places naming one port hold two objects.
TEST(CargaTms, DestroyingAVoyageAndADriverFreesEachOfTheirObjectsOnce)
{
    const soap::Catalogue& c = CatalogoCarga();
    auto viagem = std::make_unique<soap::Value>(*c.typeIn(u"Embarcador.Carga", u"Viagem"));
    test::Preenche(*viagem, 0);
    ASSERT_EQ(viagem->list(u"Schedules")->size(), 2);
    ASSERT_NE(viagem->contract(u"TerminalAtracacao")->contract(u"Porto"), nullptr);
    ASSERT_NE(viagem->contract(u"PortoAtracacao")->contract(u"Localidade"), nullptr);
    EXPECT_NE(viagem->contract(u"PortoAtracacao"), viagem->contract(u"TerminalAtracacao")->contract(u"Porto"));
    viagem.reset();

    auto parcial = std::make_unique<soap::Value>(*c.typeIn(u"Embarcador.Carga", u"Viagem"));
    parcial->newContract(u"Navio").setText(u"Descricao", QStringLiteral("Mar de Santos"));
    parcial->setContract(u"PortoAtracacao", nullptr);
    parcial->newList(u"Schedules").appendNew().newContract(u"TerminalAtracacao");
    parcial.reset();

    auto motorista = std::make_unique<soap::Value>(*c.typeIn(u"Embarcador.Carga", u"Motorista"));
    test::Preenche(*motorista, 0);
    ASSERT_EQ(motorista->list(u"ListaContatos")->size(), 2);
    ASSERT_EQ(motorista->list(u"ListaDadosBancarios")->size(), 2);
    ASSERT_NE(motorista->contract(u"Transportador"), nullptr);
    ASSERT_NE(motorista->contract(u"Endereco"), nullptr);
    motorista.reset();
}

} // namespace

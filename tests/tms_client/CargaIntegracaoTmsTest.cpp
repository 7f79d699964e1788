// The load the send describes (CargaIntegracao) as the console fills it through its typed
// setters: the nineteen elements the send sets, each written in the load's order and read back;
// the accessor's refusal of another contract; a second set replacing the first; the load of one
// note of a fixture romaneio as the send fills it (golden/carga-integracao.xml) and one with
// nothing set (golden/carga-integracao-vazia.xml), each read back against the rows it came from;
// the page and the result envelope of the load's protocols round-tripped; a load, a received
// pick-up loading and the two protocol envelopes destroyed whole, many times over.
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
const QString kDoz = QStringLiteral("http://schemas.datacontract.org/2004/07/DOZ.WebService");

// A port whose AdicionarCarga carries the load as the platform's operation names it,
// GerarEncaixeRetira a pick-up loading, and Protocolos the page and the result envelope of the
// load's protocols.
const char kTeste[] = R"(
namespace Teste urn:teste:tms

port ITeste
    namespace   Teste
    action      urn:teste:tms/%operationName%
    style       document
    result      %operationName%Result
    op AdicionarCarga -> string
        carga                   CargaIntegracao (WebService.Carga)
    op GerarEncaixeRetira -> string
        carregamento            Carregamento (WebService.Carregamento.EncaixeRetira)
    op Protocolos -> string
        pagina                  PaginacaoOfProtocolosVQbIXuKl (DOZ.WebService)
        retorno                 RetornoOfArrayOfProtocolosVQbIXuKl (DOZ.WebService)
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

// One note of a fixture romaneio as the send reads it: the load, its note with addressee and
// order, the company as shipper, the carrier, the tractor with its trailer (the tractor carrying
// the trailer's model), the driver, and the note's item lines. The note's weights are the sums of
// its lines (quantity times the unit weights); the cargo type is the last line's.
struct LinhaRomaneio {
    const char* numero;      // SEQUENCIAL_ROMANEIO
    const char16_t* km;      // TOTAL_KM
    const char* cpfMotorista;
    const char* filial;      // CODIGO_FILIAL_INTEG_MULTI_CTE
    const char* operacao;    // the operation type's integration code
    const char* descricaoOperacao;
    int tipoTransporte;      // TIPO_TRANSPORTE: 0 own fleet, 1 third parties
};
const LinhaRomaneio kRomaneio = {"88412", u"412.5", "12345678909", "0101", "VENDA", "Venda de mercadoria", 1};

// A party's row as the addressee, shipper and carrier queries give it.
struct LinhaEntidade {
    const char* cpfCnpj;
    const char* razao;
    const char* fantasia;
    const char* logradouro;
    const char* numero;
    const char* bairro;
    const char* cep;
    const char* cidade;
    int ibge;
    const char* inscricao;   // INSCRICAO_ESTADUAL
};
const LinhaEntidade kDestinatario = {"11144477735", "Maria da Conceição", "", "Rua XV de Novembro", "1020", "Centro", "89010001", "Blumenau", 4202404, "ISENTO"};
const LinhaEntidade kRemetente = {"12345678000195", "Frigorífico Tulva S.A.", "Tulva Carnes", "Rodovia BR-470 Km 12", "S/N", "Distrito Industrial", "89160000", "Rio do Sul", 4214805, "254123987"};
const LinhaEntidade kTransportadora = {"98765432000110", "Transportes Rápido Sul Ltda", "Rápido Sul", "Avenida Brasil", "455", "Vila Nova", "88301000", "Itajaí", 4208203, "256778190"};
const int kCodigoAtividadeDestinatario = 3; // the constants the queries give
const int kCodigoAtividadeRemetente = 2;
const char kCartaoCIOT[] = "0";

struct LinhaNota {
    qint64 sequencialPedido; // SEQUENCIAL_PEDIDO
    int ordem;               // ORDEM_CARREGAMENTO
    const char16_t* pesoBruto;
    const char16_t* pesoLiquido;
};
const LinhaNota kNota = {4471, 2, u"1320.40125", u"1270.750"};

// A vehicle row of the load, with its fleet type as the model; the ordinals are the platform's.
struct LinhaVeiculo {
    const char* placa;
    const char* tipoVeiculo;   // the enumeration's name the ordinal below gives
    int rodado;                // TIPO_RODADO
    const char* nomeRodado;
    int carroceria;            // TIPO_CARROCERIA
    const char* nomeCarroceria;
    const char* renavam;
    const char* rntrc;
    int capacidade;            // CAPACIDADE_CARGA
    const char* uf;            // UF_PLACA
    const char* modelo;        // CODIGO_MODELO_VEICULAR
    const char* descricaoModelo;
    int tipoModelo;            // TIPO_MODELO_VEICULAR_CARGA: 4 tractor, 3 trailer
};
const LinhaVeiculo kTracao = {"MKZ1A23", "Tracao", 3, "CavaloMecanico", 0, "NaoAplicavel", "01234567890", "045123678", 0, "SC", "CAVALO-6X2", "Cavalo mecânico 6x2", 4};
const LinhaVeiculo kCarreta = {"MKZ2B34", "Reboque", 6, "Outros", 2, "FechadaBau", "09876543210", "045123678", 27000, "SC", "BAU-FRIGO", "Baú frigorífico 3 eixos", 3};

struct LinhaProduto {
    const char* codigo;
    const char* descricao;
    const char16_t* quantidade;
    const char* unidade;
    const char16_t* pesoLiquido; // unit
    const char16_t* pesoBruto;   // unit
    const char16_t* valorUnitario;
    const char* grupo;           // CODIGO_GRUPO
    const char* descricaoGrupo;
    const char* tipoCarga;       // CODIGO_TIPO_CARGA of the line
    const char* descricaoTipoCarga;
};
const LinhaProduto kProdutos[] = {
    {"10452", "Contrafilé bovino resfriado", u"1250.750", "KG", u"1.000", u"1.0350", u"38.9000", "101", "CORTES BOVINOS", "1", "RESFRIADO"},
    {"20118", "Costela suína congelada cx 20kg", u"1", "CX", u"20.000", u"25.8750", u"312.50", "205", "CORTES SUINOS", "2", "CONGELADO"},
};

void PreencheEndereco(tms::Endereco e, const LinhaEntidade& l)
{
    e.novaCidade().setDescricao(QString::fromUtf8(l.cidade)).setIBGE(l.ibge);
    e.setBairro(QString::fromUtf8(l.bairro))
        .setCEP(QString::fromLatin1(l.cep))
        .setInscricaoEstadual(QString::fromLatin1(l.inscricao))
        .setLogradouro(QString::fromUtf8(l.logradouro))
        .setNumero(QString::fromLatin1(l.numero));
}

void PreencheVeiculo(tms::Veiculo v, const LinhaVeiculo& l, const LinhaVeiculo& modelo)
{
    v.setAtivo(true)
        .setTipoVeiculo(QByteArray(l.tipoVeiculo) == "Tracao" ? tms::TipoVeiculo::Tracao : tms::TipoVeiculo::Reboque)
        .setTipoRodado(l.rodado)
        .setTipoCarroceria(l.carroceria)
        .setTipoPropriedadeVeiculo(kRomaneio.tipoTransporte)
        .setPlaca(QString::fromLatin1(l.placa))
        .setRenavam(QString::fromLatin1(l.renavam))
        .setRNTC(QString::fromLatin1(l.rntrc))
        .setCapacidadeKG(l.capacidade)
        .setUF(QString::fromLatin1(l.uf));
    v.novoModeloVeicular()
        .setCodigoIntegracao(QString::fromLatin1(modelo.modelo))
        .setDescricao(QString::fromUtf8(modelo.descricaoModelo))
        .setTipoModeloVeicular(modelo.tipoModelo);
}

soap::Value CargaDaNota()
{
    soap::Value a(*Adicionar().request);
    tms::CargaIntegracao c(a.newContract(u"carga"));
    tms::Pessoa destinatario = c.novoDestinatario();
    PreencheEndereco(destinatario.novoEndereco(), kDestinatario);
    destinatario.setCPFCNPJ(QString::fromLatin1(kDestinatario.cpfCnpj))
        .setCodigoAtividade(kCodigoAtividadeDestinatario)
        .setNumeroCartaoCIOT(QString::fromLatin1(kCartaoCIOT))
        .setRGIE(QString::fromLatin1(kDestinatario.inscricao))
        .setRazaoSocial(QString::fromUtf8(kDestinatario.razao))
        .setTipoPessoa(tms::TipoPessoa::Fisica)
        .setClienteExterior(false);
    c.novaFilial().setCodigoIntegracao(QString::fromLatin1(kRomaneio.filial));
    c.novoMotorista().setCPF(QString::fromLatin1(kRomaneio.cpfMotorista));
    c.setNumeroCarga(QString::fromLatin1(kRomaneio.numero)).setNumeroPedidoEmbarcador(QString::number(kNota.sequencialPedido));
    c.setPesoBruto(D(kNota.pesoBruto)).setPesoLiquido(D(kNota.pesoLiquido));
    c.setTipoPagamento(tms::TipoPagamento::Pago).setTipoTomador(tms::TipoTomador::Remetente);
    tms::Pessoa remetente = c.novoRemetente();
    PreencheEndereco(remetente.novoEndereco(), kRemetente);
    remetente.setAtualizarEnderecoPessoa(true)
        .setCPFCNPJ(QString::fromLatin1(kRemetente.cpfCnpj))
        .setCodigoAtividade(kCodigoAtividadeRemetente)
        .setNumeroCartaoCIOT(QString::fromLatin1(kCartaoCIOT))
        .setRGIE(QString::fromLatin1(kRemetente.inscricao))
        .setRazaoSocial(QString::fromUtf8(kRemetente.razao))
        .setNomeFantasia(QString::fromUtf8(kRemetente.fantasia))
        .setTipoPessoa(tms::TipoPessoa::Juridica);
    c.setOrdemEntrega(kNota.ordem).setDistancia(D(kRomaneio.km));
    for (const LinhaProduto& l : kProdutos)
        c.novoProduto()
            .setCodigoProduto(QString::fromLatin1(l.codigo))
            .setDescricaoProduto(QString::fromUtf8(l.descricao))
            .setCodigoGrupoProduto(QString::fromLatin1(l.grupo))
            .setDescricaoGrupoProduto(QString::fromLatin1(l.descricaoGrupo))
            .setAltura(D(u"0"))
            .setLargura(D(u"0"))
            .setMetroCubito(D(u"0"))
            .setPesoLiquidoUnitario(D(l.pesoLiquido))
            .setPesoUnitario(D(l.pesoBruto))
            .setQuantidade(D(l.quantidade))
            .setUnidadeMedida(QString::fromLatin1(l.unidade))
            .setValorUnitario(D(l.valorUnitario))
            .setProdutoLotesVazio();
    c.novoTipoOperacao().setCodigoIntegracao(QString::fromLatin1(kRomaneio.operacao)).setDescricao(QString::fromUtf8(kRomaneio.descricaoOperacao));
    const LinhaProduto& ultima = kProdutos[std::size(kProdutos) - 1];
    c.novoTipoCargaEmbarcador().setCodigoIntegracao(QString::fromLatin1(ultima.tipoCarga)).setDescricao(QString::fromLatin1(ultima.descricaoTipoCarga));
    tms::Empresa transportadora = c.novaTransportadoraEmitente();
    PreencheEndereco(transportadora.novoEndereco(), kTransportadora);
    transportadora.setCNPJ(QString::fromLatin1(kTransportadora.cpfCnpj))
        .setLiberacaoParaPagamentoAutomatico(true)
        .setNomeFantasia(QString::fromUtf8(kTransportadora.fantasia))
        .setRNTRC(u"045123678"_s)
        .setRazaoSocial(QString::fromUtf8(kTransportadora.razao));
    // The tractor carries the model of its last trailer; the load the tractor's model code alone.
    tms::Veiculo tracao = c.novoVeiculo();
    PreencheVeiculo(tracao, kTracao, kCarreta);
    PreencheVeiculo(tracao.novoReboque(), kCarreta, kCarreta);
    c.novoModeloVeicular().setCodigoIntegracao(QString::fromLatin1(kCarreta.modelo));
    c.setFecharCargaAutomaticamente(true);
    return a;
}

// The sum of quantity times a unit weight over the lines read back, as an exact decimal text
// compared by value.
double Soma(const soap::List& produtos, const char16_t* unitario)
{
    double s = 0;
    for (qsizetype i = 0; i < produtos.size(); ++i)
        s += produtos.contract(i)->decimal(u"Quantidade")->text().toDouble() * produtos.contract(i)->decimal(unitario)->text().toDouble();
    return s;
}

// A party's address read back against its row.
void ConfereEndereco(const soap::Value& pessoa, const LinhaEntidade& l)
{
    SCOPED_TRACE(l.cpfCnpj);
    const soap::Value* e = pessoa.contract(u"Endereco");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->contract(u"Cidade")->text(u"Descricao"), QString::fromUtf8(l.cidade));
    EXPECT_EQ(e->contract(u"Cidade")->toInt(u"IBGE"), l.ibge);
    EXPECT_EQ(e->text(u"Bairro"), QString::fromUtf8(l.bairro));
    EXPECT_EQ(e->text(u"CEP"), QString::fromLatin1(l.cep));
    EXPECT_EQ(e->text(u"InscricaoEstadual"), QString::fromLatin1(l.inscricao));
    EXPECT_EQ(e->text(u"Logradouro"), QString::fromUtf8(l.logradouro));
    EXPECT_EQ(e->text(u"Numero"), QString::fromLatin1(l.numero));
}

// A vehicle read back against its row and the model it carries.
void ConfereVeiculo(const soap::Value& v, const LinhaVeiculo& l, const LinhaVeiculo& modelo)
{
    SCOPED_TRACE(l.placa);
    EXPECT_TRUE(v.toBoolean(u"Ativo"));
    EXPECT_EQ(v.text(u"Placa"), QString::fromLatin1(l.placa));
    EXPECT_EQ(v.enumName(u"TipoVeiculo"), QString::fromLatin1(l.tipoVeiculo));
    EXPECT_EQ(v.enumName(u"TipoRodado"), QString::fromLatin1(l.nomeRodado));
    EXPECT_EQ(v.enumName(u"TipoCarroceria"), QString::fromLatin1(l.nomeCarroceria));
    EXPECT_EQ(v.enumName(u"TipoPropriedadeVeiculo"), kRomaneio.tipoTransporte == 1 ? u"Terceiros"_s : u"Proprio"_s);
    EXPECT_EQ(v.text(u"Renavam"), QString::fromLatin1(l.renavam));
    EXPECT_EQ(v.text(u"RNTC"), QString::fromLatin1(l.rntrc));
    EXPECT_EQ(v.toInt(u"CapacidadeKG"), l.capacidade);
    EXPECT_EQ(v.text(u"UF"), QString::fromLatin1(l.uf));
    const soap::Value* m = v.contract(u"ModeloVeicular");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(u"CodigoIntegracao"), QString::fromLatin1(modelo.modelo));
    EXPECT_EQ(m->text(u"Descricao"), QString::fromUtf8(modelo.descricaoModelo));
    EXPECT_EQ(m->enumName(u"TipoModeloVeicular"), modelo.tipoModelo == 3 ? u"Reboque"_s : u"Tracao"_s);
}

// The golden load holds the nineteen elements in the load's order and nothing else; read back,
// each value is the fixture's, the note's weights the sums of its lines, the cargo type the last
// line's, the trailer under the tractor and its model on both, the scalars at their
// enumerations' names.
TEST(CargaIntegracaoTms, ANotesLoadIsWrittenAsTheSendFillsIt)
{
    const soap::Value a = CargaDaNota();
    const QByteArray texto = Escreve(a);
    test::ConfereGoldenTms(texto, QStringLiteral("carga-integracao.xml"));
    const QByteArray golden = test::GoldenTms(QStringLiteral("carga-integracao.xml")).toUtf8();
    EXPECT_EQ(Esquemas().erros(golden).toStdString(), "");
    EXPECT_EQ(ElementosDaCarga(golden),
              (QStringList{u"Destinatario"_s, u"Distancia"_s, u"FecharCargaAutomaticamente"_s, u"Filial"_s, u"ModeloVeicular"_s, u"Motoristas"_s,
                           u"NumeroCarga"_s, u"NumeroPedidoEmbarcador"_s, u"OrdemEntrega"_s, u"PesoBruto"_s, u"PesoLiquido"_s, u"Produtos"_s,
                           u"Remetente"_s, u"TipoCargaEmbarcador"_s, u"TipoOperacao"_s, u"TipoPagamento"_s, u"TipoTomador"_s,
                           u"TransportadoraEmitente"_s, u"Veiculo"_s}));

    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Adicionar().request, golden, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
    const soap::Value& c = *lido->contract(u"carga");
    EXPECT_EQ(c.text(u"NumeroCarga"), QString::fromLatin1(kRomaneio.numero));
    EXPECT_EQ(c.text(u"NumeroPedidoEmbarcador").toLongLong(), kNota.sequencialPedido);
    EXPECT_EQ(c.text(u"NumeroPedidoEmbarcador"), u"4471"_s);
    EXPECT_EQ(c.toInt(u"OrdemEntrega"), kNota.ordem);
    EXPECT_EQ(c.decimal(u"Distancia")->text(), QStringView(kRomaneio.km));
    EXPECT_TRUE(c.toBoolean(u"FecharCargaAutomaticamente"));
    EXPECT_EQ(c.enumName(u"TipoPagamento"), "Pago");
    EXPECT_EQ(c.enumName(u"TipoTomador"), "Remetente");
    EXPECT_EQ(c.contract(u"Filial")->text(u"CodigoIntegracao"), QString::fromLatin1(kRomaneio.filial));
    EXPECT_EQ(c.contract(u"TipoOperacao")->text(u"CodigoIntegracao"), QString::fromLatin1(kRomaneio.operacao));
    EXPECT_EQ(c.contract(u"TipoOperacao")->text(u"Descricao"), QString::fromUtf8(kRomaneio.descricaoOperacao));
    EXPECT_EQ(c.list(u"Motoristas")->size(), 1);
    EXPECT_EQ(c.list(u"Motoristas")->contract(0)->text(u"CPF"), QString::fromLatin1(kRomaneio.cpfMotorista));

    const soap::Value& destinatario = *c.contract(u"Destinatario");
    ConfereEndereco(destinatario, kDestinatario);
    EXPECT_EQ(destinatario.text(u"CPFCNPJ"), QString::fromLatin1(kDestinatario.cpfCnpj));
    EXPECT_EQ(destinatario.text(u"RazaoSocial"), QString::fromUtf8(kDestinatario.razao));
    EXPECT_EQ(destinatario.toInt(u"CodigoAtividade"), kCodigoAtividadeDestinatario);
    EXPECT_EQ(destinatario.text(u"NumeroCartaoCIOT"), QString::fromLatin1(kCartaoCIOT));
    EXPECT_EQ(destinatario.text(u"RGIE"), QString::fromLatin1(kDestinatario.inscricao));
    EXPECT_EQ(destinatario.enumName(u"TipoPessoa"), "Fisica");
    EXPECT_TRUE(destinatario.stored(u"ClienteExterior"));
    EXPECT_FALSE(destinatario.toBoolean(u"ClienteExterior"));
    EXPECT_FALSE(destinatario.stored(u"AtualizarEnderecoPessoa"));
    EXPECT_FALSE(destinatario.stored(u"NomeFantasia"));

    const soap::Value& remetente = *c.contract(u"Remetente");
    ConfereEndereco(remetente, kRemetente);
    EXPECT_TRUE(remetente.toBoolean(u"AtualizarEnderecoPessoa"));
    EXPECT_EQ(remetente.text(u"CPFCNPJ"), QString::fromLatin1(kRemetente.cpfCnpj));
    EXPECT_EQ(remetente.toInt(u"CodigoAtividade"), kCodigoAtividadeRemetente);
    EXPECT_EQ(remetente.text(u"NumeroCartaoCIOT"), QString::fromLatin1(kCartaoCIOT));
    EXPECT_EQ(remetente.text(u"RGIE"), QString::fromLatin1(kRemetente.inscricao));
    EXPECT_EQ(remetente.text(u"RazaoSocial"), QString::fromUtf8(kRemetente.razao));
    EXPECT_EQ(remetente.text(u"NomeFantasia"), QString::fromUtf8(kRemetente.fantasia));
    EXPECT_EQ(remetente.enumName(u"TipoPessoa"), "Juridica");
    EXPECT_FALSE(remetente.stored(u"ClienteExterior"));

    const soap::Value& transportadora = *c.contract(u"TransportadoraEmitente");
    ConfereEndereco(transportadora, kTransportadora);
    EXPECT_EQ(transportadora.text(u"CNPJ"), QString::fromLatin1(kTransportadora.cpfCnpj));
    EXPECT_TRUE(transportadora.toBoolean(u"LiberacaoParaPagamentoAutomatico"));
    EXPECT_EQ(transportadora.text(u"NomeFantasia"), QString::fromUtf8(kTransportadora.fantasia));
    EXPECT_EQ(transportadora.text(u"RNTRC"), u"045123678"_s);
    EXPECT_EQ(transportadora.text(u"RazaoSocial"), QString::fromUtf8(kTransportadora.razao));

    const soap::Value& tracao = *c.contract(u"Veiculo");
    ConfereVeiculo(tracao, kTracao, kCarreta);
    ASSERT_EQ(tracao.list(u"Reboques")->size(), 1);
    ConfereVeiculo(*tracao.list(u"Reboques")->contract(0), kCarreta, kCarreta);
    EXPECT_EQ(c.contract(u"ModeloVeicular")->text(u"CodigoIntegracao"), tracao.contract(u"ModeloVeicular")->text(u"CodigoIntegracao"));
    EXPECT_FALSE(c.contract(u"ModeloVeicular")->stored(u"Descricao"));

    const soap::List& produtos = *c.list(u"Produtos");
    ASSERT_EQ(produtos.size(), qsizetype(std::size(kProdutos)));
    for (qsizetype i = 0; i < produtos.size(); ++i) {
        SCOPED_TRACE(kProdutos[i].codigo);
        const soap::Value& p = *produtos.contract(i);
        EXPECT_EQ(p.text(u"CodigoProduto"), QString::fromLatin1(kProdutos[i].codigo));
        EXPECT_EQ(p.text(u"DescricaoProduto"), QString::fromUtf8(kProdutos[i].descricao));
        EXPECT_EQ(p.text(u"CodigoGrupoProduto"), QString::fromLatin1(kProdutos[i].grupo));
        EXPECT_EQ(p.text(u"DescricaoGrupoProduto"), QString::fromLatin1(kProdutos[i].descricaoGrupo));
        EXPECT_EQ(p.text(u"UnidadeMedida"), QString::fromLatin1(kProdutos[i].unidade));
        for (const char16_t* medida : {u"Altura", u"Largura", u"MetroCubito"}) {
            ASSERT_TRUE(p.decimal(medida).has_value()) << QString::fromUtf16(medida).toStdString();
            EXPECT_EQ(p.decimal(medida)->text(), u"0"_s);
        }
        EXPECT_EQ(p.decimal(u"Quantidade")->text(), QStringView(kProdutos[i].quantidade));
        EXPECT_EQ(p.decimal(u"PesoLiquidoUnitario")->text(), QStringView(kProdutos[i].pesoLiquido));
        EXPECT_EQ(p.decimal(u"PesoUnitario")->text(), QStringView(kProdutos[i].pesoBruto));
        EXPECT_EQ(p.decimal(u"ValorUnitario")->text(), QStringView(kProdutos[i].valorUnitario));
        EXPECT_TRUE(p.list(u"ProdutoLotes")->isEmpty());
    }
    const soap::Value& tipoCarga = *c.contract(u"TipoCargaEmbarcador");
    EXPECT_EQ(tipoCarga.text(u"CodigoIntegracao"), QString::fromLatin1(kProdutos[produtos.size() - 1].tipoCarga));
    EXPECT_EQ(tipoCarga.text(u"Descricao"), QString::fromLatin1(kProdutos[produtos.size() - 1].descricaoTipoCarga));
    EXPECT_NEAR(c.decimal(u"PesoLiquido")->text().toDouble(), Soma(produtos, u"PesoLiquidoUnitario"), 1e-9);
    EXPECT_NEAR(c.decimal(u"PesoBruto")->text().toDouble(), Soma(produtos, u"PesoUnitario"), 1e-9);
}

// A load with nothing set is written as the empty element, and read back holds nothing.
TEST(CargaIntegracaoTms, ALoadWithNothingSetIsWrittenEmpty)
{
    soap::Value a(*Adicionar().request);
    a.newContract(u"carga");
    const QByteArray texto = Escreve(a);
    test::ConfereGoldenTms(texto, QStringLiteral("carga-integracao-vazia.xml"));
    const QByteArray golden = test::GoldenTms(QStringLiteral("carga-integracao-vazia.xml")).toUtf8();
    EXPECT_EQ(Esquemas().erros(golden).toStdString(), "");
    EXPECT_EQ(ElementosDaCarga(golden), QStringList{});
    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Adicionar().request, golden, 1 << 20);
    const soap::Value& c = *lido->contract(u"carga");
    for (const soap::Element& e : c.type().elements) EXPECT_FALSE(c.stored(e.name)) << e.name.toStdString();
}

// The page of protocols and the result holding a list of them, every element set (the items'
// addressee and shipper filled a level down): each passes the schemas and reads back equal.
TEST(CargaIntegracaoTms, TheProtocolEnvelopesRoundTripWithEveryElementSet)
{
    const soap::Operation& protocolos = *Porta().operation(u"Protocolos");
    for (const char16_t* nome : {u"pagina", u"retorno"}) {
        SCOPED_TRACE(QString::fromUtf16(nome).toStdString());
        soap::Value argumentos(*protocolos.request);
        soap::Value& envelope = argumentos.newContract(nome);
        test::Preenche(envelope, 0);
        const soap::List& itens = *envelope.list(QStringView(nome) == u"pagina" ? u"Itens" : u"Objeto");
        ASSERT_EQ(itens.size(), 2);
        ASSERT_NE(itens.contract(1)->contract(u"Destinatario"), nullptr);
        ASSERT_NE(itens.contract(1)->contract(u"Remetente"), nullptr);
        const QByteArray texto = soap::WriteRequest(Porta(), protocolos, argumentos, platform::SoapVersion::Soap11);
        EXPECT_EQ(Esquemas().erros(texto).toStdString(), "");
        EXPECT_TRUE(texto.contains(":protocoloIntegracaoPedido>")) << texto.toStdString();
        const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*protocolos.request, texto, 1 << 22);
        EXPECT_EQ(test::DiferencaSoap(argumentos, *lido).toStdString(), "");
    }
}

// A load with everything the send hangs below it, its parts replaced once (the replaced ones
// freed), then filled whole, a pick-up loading received (read from a written text, with its
// orders and their products), and the two protocol envelopes filled (their items' addressee and
// shipper held), each destroyed whole; many times over, so that a leak grows past
// the sanitizer build's notice and a second free stops it.
TEST(CargaIntegracaoTms, DestroyingALoadAndAReceivedPickUpLoadingFreesEverythingOnce)
{
    const soap::Operation& encaixe = *Porta().operation(u"GerarEncaixeRetira");
    soap::Value enviado(*encaixe.request);
    test::Preenche(enviado.newContract(u"carregamento"), 0);
    const QByteArray texto = soap::WriteRequest(Porta(), encaixe, enviado, platform::SoapVersion::Soap11);
    for (int vez = 0; vez < 200; ++vez) {
        auto a = std::make_unique<soap::Value>(CargaDaNota());
        tms::CargaIntegracao carga(*a->contract(u"carga"));
        carga.novoVeiculo().setPlaca(QString::fromLatin1(kTracao.placa)).novoReboque().novoModeloVeicular();
        carga.novoDestinatario().novoEndereco().novaCidade();
        carga.novaTransportadoraEmitente().novoEndereco();
        ASSERT_EQ(a->contract(u"carga")->list(u"Produtos")->size(), qsizetype(std::size(kProdutos)));
        a.reset();

        auto cheia = std::make_unique<soap::Value>(tms::CargaIntegracao::Tipo());
        test::Preenche(*cheia, 0);
        ASSERT_EQ(cheia->list(u"NotasFiscais")->size(), 2);
        ASSERT_NE(cheia->contract(u"Veiculo")->contract(u"ModeloVeicular"), nullptr);
        cheia.reset();

        std::unique_ptr<soap::Value> recebido = soap::ReadMessage(*encaixe.request, texto, 1 << 22);
        const soap::Value& c = *recebido->contract(u"carregamento");
        ASSERT_EQ(c.list(u"Pedidos")->size(), 2);
        ASSERT_EQ(c.list(u"Pedidos")->contract(1)->list(u"Produtos")->size(), 2);
        recebido.reset();

        for (const char* envelope : {"PaginacaoOfProtocolosVQbIXuKl", "RetornoOfArrayOfProtocolosVQbIXuKl"}) {
            auto cheio = std::make_unique<soap::Value>(*CatalogoCarga().type(kDoz, QString::fromLatin1(envelope)));
            test::Preenche(*cheio, 0);
            const soap::List& itens = *cheio->list(QByteArray(envelope).startsWith("Paginacao") ? u"Itens" : u"Objeto");
            ASSERT_EQ(itens.size(), 2);
            ASSERT_NE(itens.contract(0)->contract(u"Destinatario"), nullptr);
            ASSERT_NE(itens.contract(0)->contract(u"Remetente"), nullptr);
            cheio.reset();
        }
    }
}

} // namespace

// What the console fills and reads of a load through the typed accessors: the tractor with two
// trailers, the driver, the operation and cargo types and the protocols as the send builds them
// (golden/veiculo-carga.xml, read back by element, namespace and value); the protocols of
// AdicionarCarga's answer, a BuscarSituacaoCarga answer's situations and the cancellation
// details (golden/*-resposta.xml), with and without their enumeration elements.
#include "platform/Error.h"
#include "soap/Reader.h"
#include "soap/Writer.h"
#include "tms_client/Carga.h"
#include "tms_client/Catalogo.h"
#include "tms_client/Retorno.h"
#include "tms_client/TmsTeste.h"
#include "tms_client/contracts/Textos.h"

#include <memory>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.");

// A port (beside the stand-ins of what later texts bring) whose Carga carries the load's pieces as the load's contract
// names them, Situacao the protocols BuscarSituacaoCarga takes.
const char kEnvio[] = R"(
namespace Teste urn:teste:tms

port ITeste
    namespace   Teste
    action      urn:teste:tms/%operationName%
    style       document
    result      %operationName%Result
    op Carga -> string
        ModeloVeicular         ModeloVeicular (Embarcador.Carga)
        Motoristas             list of Motorista (Embarcador.Carga) item Motorista
        TipoCargaEmbarcador    TipoCargaEmbarcador (Embarcador.Carga)
        TipoOperacao           TipoOperacao (Embarcador.Carga)
        Veiculo                Veiculo (Embarcador.Frota)
    op Situacao -> string
        protocolo              Protocolos (WebService.Carga)
    op Notas -> string
        protocolo              Protocolos (WebService.Carga)
)";

const soap::Catalogue& CatalogoEnvio()
{
    static const soap::Catalogue c(test::TextosTms({"Frota", "Carga", "WebServiceCarga", "Cancelamento", "Pedido", "Financeiro", "Frete", "NFe", "CTe", "WebServiceCTe", "WebService"},
                                                    {{"Pendentes", test::kPendentesCarga}, {"Teste", kEnvio}}));
    return c;
}

const test::EsquemasSoap& Esquemas()
{
    static const test::EsquemasSoap e(CatalogoEnvio());
    return e;
}

const soap::PortType& Porta() { return *CatalogoEnvio().port(u"ITeste"); }

// The answers' side: the platform's texts with their envelopes, and the three operations of the
// load service whose answers the console reads, as the load port will declare them.
const char kRespostas[] = R"(
port ICargasTeste
    namespace   Porta
    action      http://tempuri.org/ICargas/%operationName%
    style       document
    result      %operationName%Result
    op AdicionarCarga -> RetornoOfProtocolosVQbIXuKl
    op BuscarSituacaoCarga -> RetornoOfArrayOfCargaSituacaoVQbIXuKl
        protocolo              Protocolos (WebService.Carga)
    op ConsultarDetalhesCancelamentoDaCarga -> RetornoOfCargaCancelamentoVQbIXuKl
        protocoloCarga         int
)";

const soap::PortType& PortaRespostas()
{
    static const soap::Catalogue c(test::TextosTms({"Envelopes", "Frota", "Carga", "WebServiceCarga", "Cancelamento", "Financeiro", "WebService"}, {{"Respostas", kRespostas}}));
    return *c.port(u"ICargasTeste");
}

std::unique_ptr<soap::Value> Resposta(const char16_t* operacao, const QByteArray& texto)
{
    return soap::ReadResponse(*PortaRespostas().operation(operacao), texto, 200, 1 << 20, QStringLiteral("Cargas"));
}

// The body of an answer whose result envelope holds `objeto`, in the envelope's namespace.
QByteArray RespostaCom(const char* operacao, const QByteArray& objeto)
{
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + QByteArray(operacao) +
           "Response xmlns=\"http://tempuri.org/\"><" + operacao +
           "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/DOZ.WebService\" "
           "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
           "<a:CodigoMensagem>200</a:CodigoMensagem>" +
           objeto + "</" + operacao + "Result></" + operacao + "Response></s:Body></s:Envelope>";
}

// The vehicle rows of a load as the send reads them, in ORDEM order: the tractor first, then its
// trailers; the codes of the body, wheel set and model kind are the platform's ordinals.
struct LinhaVeiculo {
    const char* placa;
    tms::TipoVeiculo tipo;
    int rodado;
    int carroceria;
    int capacidade;
    const char* renavam;
    const char* modelo;
    const char* descricaoModelo;
    int tipoModelo;
};
const LinhaVeiculo kVeiculos[] = {
    {"MKZ1A23", tms::TipoVeiculo::Tracao, 3, 0, 0, "00987654321", "CAVALO", "Cavalo mecânico 6x2", 4},
    {"MKZ2B34", tms::TipoVeiculo::Reboque, 0, 2, 25000, "00987654322", "BAU-FRIGO", "Semirreboque baú frigorífico", 3},
    {"MKZ3C45", tms::TipoVeiculo::Reboque, 0, 1, 18000, "00987654323", "BITREM", "Semirreboque bitrem", 3},
};

void PreencheVeiculo(tms::Veiculo v, const LinhaVeiculo& l)
{
    v.setAtivo(true).setCapacidadeKG(l.capacidade);
    v.novoModeloVeicular()
        .setCodigoIntegracao(QString::fromUtf8(l.modelo))
        .setDescricao(QString::fromUtf8(l.descricaoModelo))
        .setTipoModeloVeicular(l.tipoModelo);
    v.setPlaca(QString::fromLatin1(l.placa))
        .setRNTC(QStringLiteral("012345678"))
        .setRenavam(QString::fromLatin1(l.renavam))
        .setTipoCarroceria(l.carroceria)
        .setTipoPropriedadeVeiculo(1)
        .setTipoRodado(l.rodado)
        .setTipoVeiculo(l.tipo)
        .setUF(QStringLiteral("SC"));
}

// The load's pieces as the send fills them: the tractor with its trailers, the load's model (the
// last trailer's code), the driver by CPF, the operation and cargo types by code and description.
soap::Value PecasDaCarga()
{
    soap::Value a(*Porta().operation(u"Carga")->request);
    tms::Veiculo tracao(a.newContract(u"Veiculo"));
    PreencheVeiculo(tracao, kVeiculos[0]);
    for (size_t i = 1; i < std::size(kVeiculos); ++i) PreencheVeiculo(tracao.novoReboque(), kVeiculos[i]);
    tms::ModeloVeicular(a.newContract(u"ModeloVeicular")).setCodigoIntegracao(QString::fromUtf8(kVeiculos[2].modelo));
    tms::Motorista(a.newList(u"Motoristas").appendNew()).setCPF(QStringLiteral("12345678909"));
    tms::TipoCargaEmbarcador(a.newContract(u"TipoCargaEmbarcador"))
        .setDescricao(QStringLiteral("Carne bovina resfriada"))
        .setCodigoIntegracao(QStringLiteral("RESF"));
    tms::TipoOperacao(a.newContract(u"TipoOperacao")).setCodigoIntegracao(QStringLiteral("VENDA")).setDescricao(QStringLiteral("Venda de mercadoria"));
    return a;
}

// The golden request holds exactly what the send sets, in the tables' order and namespaces: each
// vehicle's eleven elements with its model in the load namespace, the trailers as items
// "Veiculo" of the fleet namespace between RNTC and Renavam in ORDEM order, the driver with only
// its CPF, the cargo type's code before its description. Each value is read back by position and
// compared with the rows it came from.
TEST(CargaConsoleTms, TheLoadsVehicleDriverAndTypesAreWrittenAsTheSendFillsThem)
{
    const soap::Value a = PecasDaCarga();
    const QByteArray texto = soap::WriteRequest(Porta(), *Porta().operation(u"Carga"), a, platform::SoapVersion::Soap11);
    test::ConfereGoldenTms(texto, QStringLiteral("veiculo-carga.xml"));
    const QByteArray golden = test::GoldenTms(QStringLiteral("veiculo-carga.xml")).toUtf8();
    EXPECT_EQ(Esquemas().erros(golden).toStdString(), "");

    const auto veiculo = [](const QString& r, bool tracao) {
        QString s = r + u"{Frota}Ativo\n"_s + r + u"{Frota}CapacidadeKG\n"_s + r + u"{Frota}ModeloVeicular\n"_s + r + u" {Carga}CodigoIntegracao\n"_s + r +
                    u" {Carga}Descricao\n"_s + r + u" {Carga}TipoModeloVeicular\n"_s + r + u"{Frota}Placa\n"_s + r + u"{Frota}RNTC\n"_s;
        if (tracao) s += u"@reboques"_s;
        for (const char16_t* e : {u"Renavam", u"TipoCarroceria", u"TipoPropriedadeVeiculo", u"TipoRodado", u"TipoVeiculo", u"UF"})
            s += r + u"{Frota}"_s + QStringView(e).toString() + u'\n';
        return s;
    };
    QString esperado = u"{Teste}Carga\n {Teste}ModeloVeicular\n  {Carga}CodigoIntegracao\n {Teste}Motoristas\n  {Carga}Motorista\n   {Carga}CPF\n"
                       " {Teste}TipoCargaEmbarcador\n  {Carga}CodigoIntegracao\n  {Carga}Descricao\n"
                       " {Teste}TipoOperacao\n  {Carga}CodigoIntegracao\n  {Carga}Descricao\n {Teste}Veiculo\n"_s +
                       veiculo(u"  "_s, true);
    esperado.replace(u"@reboques"_s, u"  {Frota}Reboques\n   {Frota}Veiculo\n"_s + veiculo(u"    "_s, false) + u"   {Frota}Veiculo\n"_s + veiculo(u"    "_s, false));
    QString lidos = test::ElementosDe(golden).join(u'\n');
    lidos.replace(u"{urn:teste:tms}"_s, u"{Teste}"_s)
        .replace(u'{' + kBase + u"Embarcador.Frota}"_s, u"{Frota}"_s)
        .replace(u'{' + kBase + u"Embarcador.Carga}"_s, u"{Carga}"_s);
    EXPECT_EQ(lidos.toStdString(), esperado.trimmed().toStdString());

    // The values, read back from the golden text, against the rows.
    const std::unique_ptr<soap::Value> lido = soap::ReadMessage(*Porta().operation(u"Carga")->request, golden, 1 << 20);
    EXPECT_EQ(test::DiferencaSoap(a, *lido).toStdString(), "");
    const soap::Value& tracao = *lido->contract(u"Veiculo");
    const soap::List& reboques = *tracao.list(u"Reboques");
    ASSERT_EQ(reboques.size(), 2);
    for (size_t i = 0; i < std::size(kVeiculos); ++i) {
        SCOPED_TRACE(kVeiculos[i].placa);
        const LinhaVeiculo& l = kVeiculos[i];
        const soap::Value& v = i == 0 ? tracao : *reboques.contract(qsizetype(i - 1));
        EXPECT_EQ(v.text(u"Placa"), QString::fromLatin1(l.placa));
        EXPECT_EQ(v.enumName(u"TipoVeiculo"), l.tipo == tms::TipoVeiculo::Tracao ? "Tracao" : "Reboque");
        EXPECT_EQ(v.ordinal(u"TipoRodado"), l.rodado);
        EXPECT_EQ(v.ordinal(u"TipoCarroceria"), l.carroceria);
        EXPECT_EQ(v.enumName(u"TipoPropriedadeVeiculo"), "Terceiros");
        EXPECT_EQ(v.toInt(u"CapacidadeKG"), l.capacidade);
        EXPECT_TRUE(v.stored(u"CapacidadeKG"));
        EXPECT_EQ(v.text(u"Renavam"), QString::fromLatin1(l.renavam));
        EXPECT_EQ(v.contract(u"ModeloVeicular")->text(u"CodigoIntegracao"), QString::fromUtf8(l.modelo));
        EXPECT_EQ(v.contract(u"ModeloVeicular")->text(u"Descricao"), QString::fromUtf8(l.descricaoModelo));
        EXPECT_EQ(v.contract(u"ModeloVeicular")->ordinal(u"TipoModeloVeicular"), l.tipoModelo);
    }
    EXPECT_TRUE(golden.contains(":CapacidadeKG>0</")) << "the tractor's capacity 0 written";
    EXPECT_TRUE(golden.contains(":TipoRodado>CavaloMecanico</"));
    EXPECT_TRUE(golden.contains(":TipoCarroceria>FechadaBau</"));
    EXPECT_TRUE(golden.contains(":TipoModeloVeicular>Tracao</"));
    EXPECT_EQ(lido->contract(u"ModeloVeicular")->text(u"CodigoIntegracao"), "BITREM");
    EXPECT_EQ(lido->list(u"Motoristas")->contract(0)->text(u"CPF"), "12345678909");
    EXPECT_EQ(lido->contract(u"TipoCargaEmbarcador")->text(u"Descricao"), "Carne bovina resfriada");
    EXPECT_EQ(lido->contract(u"TipoOperacao")->text(u"CodigoIntegracao"), "VENDA");
}

// The protocols sent: the load's alone writes that one element; the order's set to 0 is written
// all the same. Read from AdicionarCarga's answer, a protocol left out reads 0 unflagged.
TEST(CargaConsoleTms, ProtocolsAreWrittenAsSetAndReadWithTheirFlags)
{
    soap::Value s(*Porta().operation(u"Situacao")->request);
    tms::Protocolos(s.newContract(u"protocolo")).setProtocoloIntegracaoCarga(88120);
    const QByteArray situacao = soap::WriteRequest(Porta(), *Porta().operation(u"Situacao"), s, platform::SoapVersion::Soap11);
    EXPECT_EQ(Esquemas().erros(situacao).toStdString(), "");
    EXPECT_EQ(test::ElementosDe(situacao).join(u'\n').replace(kBase, QString()).toStdString(),
              "{urn:teste:tms}Situacao\n {urn:teste:tms}protocolo\n  {WebService.Carga}protocoloIntegracaoCarga");
    EXPECT_TRUE(situacao.contains(":protocoloIntegracaoCarga>88120</"));

    soap::Value n(*Porta().operation(u"Notas")->request);
    tms::Protocolos(n.newContract(u"protocolo")).setProtocoloIntegracaoCarga(88120).setProtocoloIntegracaoPedido(0);
    const QByteArray notas = soap::WriteRequest(Porta(), *Porta().operation(u"Notas"), n, platform::SoapVersion::Soap11);
    EXPECT_EQ(Esquemas().erros(notas).toStdString(), "");
    EXPECT_TRUE(notas.contains(":protocoloIntegracaoPedido>0</")) << notas.toStdString();

    struct Caso {
        const char* nome;
        QByteArray objeto;
        qint32 carga, pedido;
        bool temCarga, temPedido;
    };
    const Caso casos[] = {
        {"both", "<a:Objeto><b:protocoloIntegracaoCarga>88120</b:protocoloIntegracaoCarga>"
                 "<b:protocoloIntegracaoPedido>301774</b:protocoloIntegracaoPedido></a:Objeto>",
         88120, 301774, true, true},
        {"order left out", "<a:Objeto><b:protocoloIntegracaoCarga>88120</b:protocoloIntegracaoCarga></a:Objeto>", 88120, 0, true, false},
        {"no Objeto", "", 0, 0, false, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const auto r = Resposta(u"AdicionarCarga", RespostaCom("AdicionarCarga", k.objeto));
        const tms::ProtocolosRecebidos p(tms::Retorno::DaResposta(r.get()).ObjetoContrato());
        EXPECT_EQ(p.protocoloIntegracaoCarga(), k.carga);
        EXPECT_EQ(p.protocoloIntegracaoPedido(), k.pedido);
        EXPECT_EQ(p.temProtocoloIntegracaoCarga(), k.temCarga);
        EXPECT_EQ(p.temProtocoloIntegracaoPedido(), k.temPedido);
    }
}

// A BuscarSituacaoCarga answer (golden/situacao-carga-resposta.xml): its list of situations in
// order; the first without SituacaoCarga reads NaLogistica unflagged, the second its value.
// An answer without entries reads as the first value too.
TEST(CargaConsoleTms, ASituationAnswerReadsItsEntriesWithAndWithoutTheirSituation)
{
    const auto r = Resposta(u"BuscarSituacaoCarga", test::GoldenTms(QStringLiteral("situacao-carga-resposta.xml")).toUtf8());
    const tms::Retorno retorno = tms::Retorno::DaResposta(r.get());
    EXPECT_EQ(retorno.CodigoMensagem(), 200);
    const soap::List* lista = retorno.ObjetoLista();
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->size(), 2);

    const tms::CargaSituacao primeira = tms::CargaSituacao::Primeira(lista);
    EXPECT_EQ(primeira.SituacaoCarga(), "NaLogistica");
    EXPECT_EQ(primeira.SituacaoCargaOrdinal(), 0);
    EXPECT_FALSE(primeira.temSituacaoCarga());
    EXPECT_EQ(primeira.NumeroCarga(), "4471");
    EXPECT_EQ(primeira.ProtocoloCarga(), 88120);
    EXPECT_EQ(primeira.Mensagem(), "Carga aguardando a roteirização");

    const tms::CargaSituacao segunda(lista->contract(1));
    EXPECT_EQ(segunda.SituacaoCarga(), "EmTransporte");
    EXPECT_EQ(segunda.SituacaoCargaOrdinal(), 8);
    EXPECT_TRUE(segunda.temSituacaoCarga());
    EXPECT_EQ(segunda.Mensagem(), "");

    const auto vazia = Resposta(u"BuscarSituacaoCarga", RespostaCom("BuscarSituacaoCarga", "<a:Objeto/>"));
    const tms::CargaSituacao nenhuma = tms::CargaSituacao::Primeira(tms::Retorno::DaResposta(vazia.get()).ObjetoLista());
    EXPECT_EQ(nenhuma.SituacaoCarga(), "NaLogistica");
    EXPECT_FALSE(nenhuma.temSituacaoCarga());
}

// The cancellation details (golden/cancelamento-carga-resposta.xml): date as the platform's text,
// user, reason, situation and rejection reason; without SituacaoCancelamento, Cancelada unflagged.
TEST(CargaConsoleTms, TheCancellationDetailsReadWithAndWithoutTheirSituation)
{
    const auto r = Resposta(u"ConsultarDetalhesCancelamentoDaCarga", test::GoldenTms(QStringLiteral("cancelamento-carga-resposta.xml")).toUtf8());
    const tms::CargaCancelamento c(tms::Retorno::DaResposta(r.get()).ObjetoContrato());
    EXPECT_EQ(c.DataCancelamento(), "14/03/2025 10:05:00");
    EXPECT_EQ(c.UsuarioERP(), "joao.silva");
    EXPECT_EQ(c.MotivoCancelamento(), "Pedido cancelado pelo cliente");
    EXPECT_EQ(c.SituacaoCancelamento(), tms::SituacaoCancelamento::CancelamentoRejeitado);
    EXPECT_TRUE(c.temSituacaoCancelamento());
    EXPECT_EQ(c.MotivoRejeicaoCancelamento(), "CT-e já autorizado para a carga");

    const auto semSituacao = Resposta(u"ConsultarDetalhesCancelamentoDaCarga",
                                      RespostaCom("ConsultarDetalhesCancelamentoDaCarga",
                                                  "<a:Objeto><b:MotivoCancelamento>Erro de digitação</b:MotivoCancelamento></a:Objeto>"));
    const tms::CargaCancelamento s(tms::Retorno::DaResposta(semSituacao.get()).ObjetoContrato());
    EXPECT_EQ(s.SituacaoCancelamento(), tms::SituacaoCancelamento::Cancelada);
    EXPECT_FALSE(s.temSituacaoCancelamento());
    EXPECT_EQ(s.MotivoCancelamento(), "Erro de digitação");
    EXPECT_EQ(s.DataCancelamento(), "");

    const tms::CargaCancelamento nenhum(nullptr);
    EXPECT_EQ(nenhum.SituacaoCancelamento(), tms::SituacaoCancelamento::Cancelada);
    EXPECT_FALSE(nenhum.temSituacaoCancelamento());
}

// Each accessor takes only its own contract (the two CargaCancelamento and the three Motorista
// differ by namespace); an ordinal the enumeration lacks is refused; a second trailer is
// appended after the first, never replacing it.
TEST(CargaConsoleTms, AnAccessorTakesOnlyItsOwnContractAndOrdinal)
{
    const soap::Catalogue& c = tms::Catalogo();
    EXPECT_EQ(&tms::Veiculo::Tipo(), c.typeIn(u"Embarcador.Frota", u"Veiculo"));
    EXPECT_EQ(&tms::Motorista::Tipo(), c.typeIn(u"Embarcador.Carga", u"Motorista"));
    EXPECT_EQ(&tms::Protocolos::Tipo(), c.typeIn(u"WebService.Carga", u"Protocolos"));

    soap::Value curto(*c.typeIn(u"Dominio.ObjetosDeValor", u"Motorista"));
    soap::Value rest(*c.typeIn(u"WebService.Rest", u"Motorista"));
    soap::Value veiculoRest(*c.typeIn(u"WebService.Rest", u"Veiculo"));
    const soap::Value canceladas(*c.typeIn(u"WebService.CargaCancelamento", u"CargaCancelamento"));
    EXPECT_THROW(tms::Motorista{curto}, platform::Error);
    EXPECT_THROW(tms::Motorista{rest}, platform::Error);
    EXPECT_THROW(tms::Veiculo{veiculoRest}, platform::Error);
    EXPECT_THROW(tms::CargaCancelamento{&canceladas}, platform::Error);
    EXPECT_THROW(tms::CargaSituacao{&canceladas}, platform::Error);

    soap::Value v(tms::Veiculo::Tipo());
    tms::Veiculo tracao(v);
    EXPECT_THROW(tracao.setTipoRodado(7), platform::Error) << "TipoRodado lists 7 values";
    EXPECT_THROW(tracao.setTipoCarroceria(-1), platform::Error);
    EXPECT_FALSE(v.stored(u"TipoRodado"));
    tracao.novoReboque().setPlaca(QStringLiteral("MKZ2B34"));
    tracao.novoReboque().setPlaca(QStringLiteral("MKZ3C45"));
    ASSERT_EQ(v.list(u"Reboques")->size(), 2);
    EXPECT_EQ(v.list(u"Reboques")->contract(0)->text(u"Placa"), "MKZ2B34");
    EXPECT_EQ(v.list(u"Reboques")->contract(1)->text(u"Placa"), "MKZ3C45");
}

} // namespace

// The transport-management platform's stand-in (host::ServicoSoapLocal) through the typed calls:
// one load walked from its two orders to its cancellation, a wrong token refused, a request out of
// its declared names and namespaces refused, every other declared operation answered, the CT-e
// versions asked for, and each scripted failure reaching the caller as the port raises it.
#include "host/ServicoSoapLocal.h"
#include "platform/Error.h"
#include "platform/Http.h"
#include "platform/XmlSchema.h"
#include "tms_client/CargaIntegracao.h"
#include "tms_client/Carga.h"
#include "tms_client/Catalogo.h"
#include "tms_client/Chamadas.h"
#include "tms_client/Clientes.h"
#include "tms_client/Documentos.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTimeZone>

#include <functional>

using namespace tulva;

namespace {

const QString kToken = QStringLiteral("tk-9f2c-plataforma");

class Plataforma : public ::testing::Test {
protected:
    void SetUp() override { servico.defineToken(kToken); }

    static std::shared_ptr<soap::HttpPort> comToken(const QString& token)
    {
        auto h = std::make_shared<soap::HttpPort>();
        h->headers.push_back(soap::Header{QStringLiteral("Token"), QStringLiteral("Token"), token, nullptr});
        return h;
    }
    // The console's address form: the platform's URL, "/" and the service's file.
    // Each port its own HTTP port object, carrying the token.
    soap::Port cargas(std::shared_ptr<soap::HttpPort> h = {})
    {
        return tms::NewCargasClient(false, servico.urlTms() + QStringLiteral("/Cargas.svc"), h ? h : comToken(kToken));
    }
    soap::Port nfe() { return tms::NewNFeClient(false, servico.urlTms() + QStringLiteral("/NFe.svc"), comToken(kToken)); }
    soap::Port cte() { return tms::NewCTeClient(false, servico.urlTms() + QStringLiteral("/CTe.svc"), comToken(kToken)); }
    soap::Port mdfe() { return tms::NewMDFeClient(false, servico.urlTms() + QStringLiteral("/MDFe.svc"), comToken(kToken)); }

    static tms::Resposta adiciona(const soap::Port& porta, const char* carga, const char* pedido, bool fecha)
    {
        soap::Value v(tms::CargaIntegracao::Tipo());
        tms::CargaIntegracao(v)
            .setNumeroCarga(QString::fromLatin1(carga))
            .setNumeroPedidoEmbarcador(QString::fromLatin1(pedido))
            .setFecharCargaAutomaticamente(fecha);
        return tms::AdicionarCarga(porta, v);
    }
    static QString situacao(const tms::Resposta& r)
    {
        const soap::List* l = r.envelope().ObjetoLista();
        return l && l->size() > 0 ? tms::CargaSituacao(l->contract(0)).SituacaoCarga() : QStringLiteral("(none)");
    }

    host::ServicoSoapLocal servico{QStringLiteral("urn:teste:monitoramento")};
};

TEST_F(Plataforma, OneLoadFromItsOrdersToItsCancellation)
{
    // Two orders of one load, the second closing it.
    const tms::Resposta primeira = adiciona(cargas(), "9701", "97011", false);
    ASSERT_TRUE(tms::Sucesso(u"AdicionarCarga", primeira.envelope().CodigoMensagem())) << primeira.envelope().Mensagem().toStdString();
    const tms::ProtocolosRecebidos p1(primeira.envelope().ObjetoContrato());
    const tms::Resposta segunda = adiciona(cargas(), "9701", "97012", true);
    ASSERT_TRUE(tms::Sucesso(u"AdicionarCarga", segunda.envelope().CodigoMensagem()));
    const tms::ProtocolosRecebidos p2(segunda.envelope().ObjetoContrato());
    EXPECT_EQ(p2.protocoloIntegracaoCarga(), p1.protocoloIntegracaoCarga()) << "one load";
    EXPECT_NE(p2.protocoloIntegracaoPedido(), p1.protocoloIntegracaoPedido()) << "an order each";
    const qint32 carga = p1.protocoloIntegracaoCarga();
    EXPECT_EQ(situacao(tms::BuscarSituacaoCarga(cargas(), carga)), "AgNFe");
    // A third order on the closed load is refused.
    EXPECT_FALSE(tms::Sucesso(u"AdicionarCarga", adiciona(cargas(), "9701", "97013", false).envelope().CodigoMensagem()));

    // Two NF-e uploaded, their bytes kept as sent, and integrated one an order.
    const QString xml1 = QStringLiteral("<NFe><infNFe Id=\"NFe1\">São Paulo</infNFe></NFe>"), xml2 = QStringLiteral("<NFe>Ijuí</NFe>");
    QStringList tokens;
    for (const QString& x : {xml1, xml2}) {
        const tms::Resposta r = tms::EnviarArquivoXMLNFe(nfe(), tms::ArquivoUtf16LE(x));
        ASSERT_TRUE(tms::Sucesso(u"EnviarArquivoXMLNFe", r.envelope().CodigoMensagem()));
        tokens << r.envelope().ObjetoTexto();
        EXPECT_EQ(servico.arquivoNFe(tokens.last()), tms::ArquivoUtf16LE(x));
    }
    EXPECT_NE(tokens[0], tokens[1]);
    const tms::Resposta integra1 = tms::IntegrarNotasFiscais(nfe(), carga, p1.protocoloIntegracaoPedido(), {tokens[0]});
    EXPECT_TRUE(tms::Sucesso(u"IntegrarNotasFiscais", integra1.envelope().CodigoMensagem()));
    EXPECT_TRUE(integra1.envelope().ObjetoBoolean());
    EXPECT_EQ(situacao(tms::BuscarSituacaoCarga(cargas(), carga)), "AgNFe") << "an order still without its note";
    EXPECT_TRUE(tms::Sucesso(u"IntegrarNotasFiscais",
                             tms::IntegrarNotasFiscais(nfe(), carga, p2.protocoloIntegracaoPedido(), {tokens[1]}).envelope().CodigoMensagem()));
    EXPECT_EQ(situacao(tms::BuscarSituacaoCarga(cargas(), carga)), "ProntoTransporte");
    // A token nobody uploaded is refused.
    EXPECT_FALSE(tms::Sucesso(u"IntegrarNotasFiscais",
                              tms::IntegrarNotasFiscais(nfe(), carga, p2.protocoloIntegracaoPedido(), {QStringLiteral("nfe-9999")}).envelope().CodigoMensagem()));

    // The CT-e page: one a order, its XML the authorised cteProc with its own key, its PDF.
    const tms::Resposta ctes = tms::BuscarCTesPorCarga(cte(), carga, tms::TipoDocumentoRetorno::Todos, 0, 2);
    ASSERT_TRUE(tms::Sucesso(u"BuscarCTesPorCarga", ctes.envelope().CodigoMensagem()));
    const tms::Paginacao paginaCTe(ctes.envelope().ObjetoContrato());
    EXPECT_EQ(paginaCTe.NumeroTotalDeRegistro(), 2);
    ASSERT_EQ(paginaCTe.Entradas(), 2);
    QStringList chaves;
    for (qsizetype i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const tms::CTeRecebido c(paginaCTe.Entrada(i));
        EXPECT_EQ(c.ProtocoloPedido(), i == 0 ? p1.protocoloIntegracaoPedido() : p2.protocoloIntegracaoPedido());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{44}$")).match(c.Chave()).hasMatch()) << c.Chave().toStdString();
        EXPECT_EQ(c.Numero(), c.Chave().mid(25, 9).toInt());
        EXPECT_EQ(c.SituacaoCTeSefaz(), "Autorizada");
        EXPECT_TRUE(c.XML().contains(QStringLiteral("Id=\"CTe") + c.Chave() + u'"'));
        EXPECT_EQ(platform::schemaErrors(c.XML(), QStringLiteral("cte-PL_CTe_400/procCTe_v4.00.xsd")).toStdString(), "");
        const QByteArray pdf = QByteArray::fromBase64(c.PDF().toLatin1());
        EXPECT_TRUE(pdf.startsWith("%PDF-1.4"));
        EXPECT_TRUE(pdf.contains(("DACTE " + c.Chave()).toLatin1()));
        chaves << c.Chave();
    }
    EXPECT_NE(chaves[0], chaves[1]);
    // A page of one from the second.
    const tms::Resposta segundaPagina = tms::BuscarCTesPorCarga(cte(), carga, tms::TipoDocumentoRetorno::Nenhum, 1, 5);
    const tms::Paginacao umaSo(segundaPagina.envelope().ObjetoContrato());
    ASSERT_EQ(umaSo.Entradas(), 1);
    EXPECT_EQ(tms::CTeRecebido(umaSo.Entrada(0)).Chave(), chaves[1]);
    EXPECT_FALSE(tms::CTeRecebido(umaSo.Entrada(0)).temXML()) << "no documents asked for";

    // The load's one MDF-e, its PDF alone.
    const tms::Resposta mdfes = tms::BuscarMDFesPorCarga(mdfe(), carga, tms::TipoDocumentoRetorno::PDF, 0, 2);
    ASSERT_TRUE(tms::Sucesso(u"BuscarMDFesPorCarga", mdfes.envelope().CodigoMensagem()));
    const tms::Paginacao paginaMDFe(mdfes.envelope().ObjetoContrato());
    ASSERT_EQ(paginaMDFe.Entradas(), 1);
    const tms::MDFeRecebido m(paginaMDFe.Entrada(0));
    EXPECT_EQ(m.StatusMDFe(), "Autorizado");
    EXPECT_EQ(m.Chave().mid(20, 2), "58");
    EXPECT_TRUE(QByteArray::fromBase64(m.PDF().toLatin1()).contains(("DAMDFE " + m.Chave()).toLatin1()));
    EXPECT_FALSE(paginaMDFe.Entrada(0)->stored(u"XML"));

    // The cancellation: requested, awaiting approval, then done as the test sets it.
    const tms::Resposta pede = tms::SolicitarCancelamentoDaCarga(cargas(), carga, QStringLiteral("Pedido desistido"), QStringLiteral("maria"));
    ASSERT_TRUE(tms::Sucesso(u"SolicitarCancelamentoDaCarga", pede.envelope().CodigoMensagem()));
    EXPECT_EQ(pede.envelope().ObjetoEnum(), "AguardandoAprovacao");
    const tms::Resposta detalhe = tms::ConsultarDetalhesCancelamentoDaCarga(cargas(), carga);
    ASSERT_TRUE(tms::Sucesso(u"ConsultarDetalhesCancelamentoDaCarga", detalhe.envelope().CodigoMensagem()));
    const tms::CargaCancelamento aguarda(detalhe.envelope().ObjetoContrato());
    EXPECT_EQ(aguarda.SituacaoCancelamento(), tms::SituacaoCancelamento::AguardandoAprovacao);
    EXPECT_EQ(aguarda.UsuarioERP(), "maria");
    EXPECT_EQ(aguarda.MotivoCancelamento(), "Pedido desistido");
    EXPECT_FALSE(aguarda.DataCancelamento().isEmpty());
    servico.defineCancelamento(carga, QStringLiteral("Cancelada"));
    const tms::Resposta feito = tms::ConsultarDetalhesCancelamentoDaCarga(cargas(), carga);
    EXPECT_EQ(tms::CargaCancelamento(feito.envelope().ObjetoContrato()).SituacaoCancelamento(), tms::SituacaoCancelamento::Cancelada);
    EXPECT_EQ(situacao(tms::BuscarSituacaoCarga(cargas(), carga)), "Cancelada");

    // Every call carried the token, and none was kept with it.
    for (const host::ServicoSoapLocal::Chamada& c : servico.chamadas()) {
        EXPECT_TRUE(c.loginAceito) << c.operacao.toStdString();
        EXPECT_FALSE(c.corpo.contains(kToken.toUtf8())) << c.operacao.toStdString();
    }
}

TEST_F(Plataforma, AWrongOrMissingTokenIsRefusedAndChangesNothing)
{
    for (const QString& token : {QStringLiteral("outro"), QString()}) {
        const tms::Resposta r = adiciona(cargas(comToken(token)), "9702", "97021", true);
        EXPECT_EQ(r.envelope().CodigoMensagem(), 401);
        EXPECT_EQ(r.envelope().Mensagem(), "Token de integração inválido.");
        EXPECT_FALSE(tms::Sucesso(u"AdicionarCarga", r.envelope().CodigoMensagem()));
    }
    EXPECT_TRUE(servico.cargasTms().isEmpty());
    ASSERT_EQ(servico.chamadas().size(), 2);
    EXPECT_FALSE(servico.chamadas()[0].loginAceito);
    EXPECT_FALSE(servico.chamadas()[0].corpo.contains("outro"));
}

// The console's object may ask for SOAP 1.2: the action travels in the content type and the
// answer comes in the same version.
TEST_F(Plataforma, ASoap12CallIsAnsweredInItsVersion)
{
    auto h = comToken(kToken);
    h->version = platform::SoapVersion::Soap12;
    QByteArray resposta;
    h->afterReceive = [&](const QString&, QByteArray& texto) { resposta = texto; };
    const tms::Resposta r = adiciona(cargas(h), "9704", "97041", true);
    EXPECT_EQ(r.envelope().CodigoMensagem(), 200) << r.envelope().Mensagem().toStdString();
    EXPECT_TRUE(resposta.contains(platform::kSoap12Envelope));
    ASSERT_EQ(servico.chamadas().size(), 1);
    EXPECT_EQ(servico.chamadas()[0].acao, "http://tempuri.org/ICargas/AdicionarCarga");
    EXPECT_EQ(servico.cargasTms().size(), 1);

    // A fault in that version too, its reason reaching the caller.
    host::ServicoSoapLocal::Resposta falha;
    falha.forma = host::ServicoSoapLocal::Resposta::Forma::Falha;
    falha.falha = QStringLiteral("Carga bloqueada");
    servico.responde(QStringLiteral("BuscarSituacaoCarga"), falha);
    try {
        tms::BuscarSituacaoCarga(cargas(h), 1);
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"Carga bloqueada")) << e.what();
    }
    EXPECT_TRUE(resposta.contains(platform::kSoap12Envelope));
}

// Every declared operation of the four ports reaches the stand-in as its catalogue writes it and
// is answered with its envelope; those without a state of their own with code 200.
TEST_F(Plataforma, EveryOtherDeclaredOperationAnswersAnEmptyEnvelope)
{
    const QStringList comEstado{QStringLiteral("AdicionarCarga"), QStringLiteral("BuscarSituacaoCarga"),
                                QStringLiteral("SolicitarCancelamentoDaCarga"), QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"),
                                QStringLiteral("EnviarArquivoXMLNFe"), QStringLiteral("IntegrarNotasFiscais"),
                                QStringLiteral("BuscarCTesPorCarga"), QStringLiteral("BuscarMDFesPorCarga")};
    const soap::Port portas[] = {cargas(), nfe(), cte(), mdfe()};
    int chamadas = 0;
    for (const soap::Port& porta : portas)
        for (const soap::Operation& op : porta.type().operations) {
            if (comEstado.contains(op.name)) continue;
            SCOPED_TRACE(op.name.toStdString());
            soap::Value a = porta.arguments(op.name);
            for (const soap::Element& e : op.request->elements)
                if (e.type->kind == soap::Kind::Decimal && !soap::isNillable(e.occurs)) a.setDecimal(e.name, soap::Decimal::parse(u"0"));
                else if (e.type->kind == soap::Kind::DateTime && !soap::isNillable(e.occurs))
                    a.setDateTime(e.name, QDateTime(QDate(2026, 12, 18), QTime(10, 30), QTimeZone::utc()));
            const std::unique_ptr<soap::Value> r = porta.call(op.name, a);
            const tms::Retorno envelope = tms::Retorno::DaResposta(r.get());
            ASSERT_NE(envelope.envelope(), nullptr);
            EXPECT_EQ(envelope.CodigoMensagem(), 200);
            EXPECT_FALSE(envelope.envelope()->stored(u"Objeto"));
            ++chamadas;
        }
    EXPECT_EQ(chamadas, 188 - 8);
    for (const host::ServicoSoapLocal::Chamada& c : servico.chamadas()) EXPECT_TRUE(c.erros.isEmpty()) << c.erros.join(u';').toStdString();
}

// The request is read against the operation's declaration: a parameter outside the port's
// namespace, a contract's element outside the contract's, a list item outside the list type's or
// an element the contract does not declare is refused with a fault naming it, and changes nothing.
TEST_F(Plataforma, ARequestOutOfItsDeclaredNamesAndNamespacesIsRefused)
{
    // The element moved to ns (a prefix of its own, declared on it), or renamed.
    const auto paraNamespace = [](const char* elemento, const QString& ns) {
        return [=](QByteArray& pedido) {
            const QString n = QString::fromLatin1(elemento);
            QString t = QString::fromUtf8(pedido);
            t.replace(QRegularExpression(QStringLiteral("<\\w+:%1([ >/])").arg(n)), QStringLiteral("<outro:%1 xmlns:outro=\"%2\"\\1").arg(n, ns));
            t.replace(QRegularExpression(QStringLiteral("</\\w+:%1>").arg(n)), QStringLiteral("</outro:%1>").arg(n));
            pedido = t.toUtf8();
        };
    };
    const auto renomeia = [](QByteArray& pedido) { pedido.replace(":NumeroCarga>", ":NumeroDaCarga>"); };
    const QString portaNs = cargas().type().ns;
    const auto adicionaCarga = [this](const std::shared_ptr<soap::HttpPort>& h) { adiciona(cargas(h), "9705", "97051", true); };
    const auto integraNotas = [this](const std::shared_ptr<soap::HttpPort>& h) {
        tms::IntegrarNotasFiscais(tms::NewNFeClient(false, servico.urlTms() + QStringLiteral("/NFe.svc"), h), 1001, 5002, {QStringLiteral("nfe-0001")});
    };
    const struct {
        const char* caso;
        std::function<void(const std::shared_ptr<soap::HttpPort>&)> chama;
        std::function<void(QByteArray&)> reescreve;
        QString trecho; // in the fault and in the kept call's errors
    } casos[] = {
        {"a parameter in another namespace", adicionaCarga, paraNamespace("cargaIntegracao", QStringLiteral("urn:outro")),
         QStringLiteral("AdicionarCarga/cargaIntegracao no namespace \"urn:outro\"")},
        {"a contract's element in the port's namespace", adicionaCarga, paraNamespace("NumeroCarga", portaNs),
         QStringLiteral("AdicionarCarga/cargaIntegracao/NumeroCarga no namespace \"%1\"").arg(portaNs)},
        {"an element the contract does not declare", adicionaCarga, renomeia,
         QStringLiteral("AdicionarCarga/cargaIntegracao/NumeroDaCarga não é elemento de")},
        {"a list item in the port's namespace", integraNotas, paraNamespace("TokenNF", portaNs),
         QStringLiteral("IntegrarNotasFiscais/TokensXMLNotasFiscais/TokenNF no namespace \"%1\"").arg(portaNs)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const qsizetype antes = servico.chamadas().size();
        auto h = comToken(kToken);
        h->beforeSend = [&](const QString&, QByteArray& pedido) { c.reescreve(pedido); };
        try {
            c.chama(h);
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.trecho)) << e.what();
        }
        ASSERT_EQ(servico.chamadas().size(), antes + 1);
        EXPECT_TRUE(servico.chamadas().back().erros.join(u';').contains(c.trecho)) << servico.chamadas().back().erros.join(u';').toStdString();
    }
    EXPECT_TRUE(servico.cargasTms().isEmpty());
    // The same calls as written are accepted.
    adicionaCarga(comToken(kToken));
    EXPECT_EQ(servico.cargasTms().size(), 1);
    EXPECT_TRUE(servico.chamadas().back().erros.isEmpty()) << servico.chamadas().back().erros.join(u';').toStdString();
}

// A CT-e asked for in an earlier layout version comes in that version; the MDF-e XML when asked.
TEST_F(Plataforma, TheCTeVersionAskedForIsTheOneHandedOut)
{
    const tms::Resposta adicionada = adiciona(cargas(), "9703", "97031", true);
    const tms::ProtocolosRecebidos p(adicionada.envelope().ObjetoContrato());
    const QString token = tms::EnviarArquivoXMLNFe(nfe(), tms::ArquivoUtf16LE(QStringLiteral("<NFe/>"))).envelope().ObjetoTexto();
    tms::IntegrarNotasFiscais(nfe(), p.protocoloIntegracaoCarga(), p.protocoloIntegracaoPedido(), {token});
    for (const char* versao : {"3.00", "2.00", "4.00"}) {
        SCOPED_TRACE(versao);
        servico.defineVersaoCTe(QString::fromLatin1(versao));
        const tms::Resposta r = tms::BuscarCTesPorCarga(cte(), p.protocoloIntegracaoCarga(), tms::TipoDocumentoRetorno::XML, 0, 1);
        ASSERT_EQ(tms::Paginacao(r.envelope().ObjetoContrato()).Entradas(), 1);
        const tms::CTeRecebido c(tms::Paginacao(r.envelope().ObjetoContrato()).Entrada(0));
        EXPECT_EQ(platform::xmlAttribute(c.XML().toUtf8(), QStringLiteral("infCte"), QStringLiteral("versao")), versao);
        EXPECT_FALSE(c.temPDF());
    }
    const tms::Resposta m = tms::BuscarMDFesPorCarga(mdfe(), p.protocoloIntegracaoCarga(), tms::TipoDocumentoRetorno::XML, 0, 1);
    const soap::Value* manifesto = tms::Paginacao(m.envelope().ObjetoContrato()).Entrada(0);
    ASSERT_NE(manifesto, nullptr);
    EXPECT_TRUE(manifesto->text(u"XML").contains(manifesto->text(u"Chave")));
}

// Each scripted failure reaches the caller as the port raises it: a code and message read from the
// envelope, a fault, a malformed body, an answer too late, a connection closed mid-answer.
TEST_F(Plataforma, EachScriptedFailureReachesTheCaller)
{
    using R = host::ServicoSoapLocal::Resposta;
    R codigo;
    codigo.id = 503;
    codigo.mensagem = QStringLiteral("Serviço em manutenção");
    servico.responde(QStringLiteral("BuscarSituacaoCarga"), codigo);
    const tms::Resposta r = tms::BuscarSituacaoCarga(cargas(), 1);
    EXPECT_EQ(r.envelope().CodigoMensagem(), 503);
    EXPECT_FALSE(tms::Sucesso(u"BuscarSituacaoCarga", 503));
    EXPECT_EQ(tms::TextoFalha(503, r.envelope().Mensagem()), "Código Retorno: 503 Mensagem: Serviço em manutenção");

    R falha;
    falha.forma = R::Forma::Falha;
    falha.falha = QStringLiteral("Carga bloqueada pelo embarcador");
    R malformado;
    malformado.forma = R::Forma::Corpo;
    malformado.corpo = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><BuscarSituacaoCargaResponse";
    R atrasado;
    atrasado.atrasoMs = 60000; // past the port's time-out; the stand-in's end cuts it short
    R cortado;
    cortado.id = 200;
    cortado.cortaNoMeio = true;
    // What the port raises: an error of the answer read (a fault, a body that is not XML), or the
    // HTTP call's own, with its kind.
    enum class Levanta { Leitura, Tempo, Comunicacao };
    const struct {
        const char* caso;
        R resposta;
        Levanta levanta;
        const char* trecho; // in the error's text
    } casos[] = {
        {"a SOAP fault", falha, Levanta::Leitura, "Carga bloqueada pelo embarcador"},
        {"a malformed body", malformado, Levanta::Leitura, "bem formado"},
        {"an answer too late", atrasado, Levanta::Tempo, "não respondeu a tempo"},
        {"a connection closed mid-answer", cortado, Levanta::Comunicacao, "Falha na comunicação"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        servico.responde(QStringLiteral("BuscarSituacaoCarga"), c.resposta);
        auto h = comToken(kToken);
        // Only the late answer meets the short time-out: the others keep the port's own, so a
        // loaded machine cannot turn a fault or a bad body into a time-out.
        if (c.levanta == Levanta::Tempo) h->timeoutMs = 1500;
        try {
            tms::BuscarSituacaoCarga(cargas(h), 1);
            ADD_FAILURE() << "no error";
        } catch (const platform::HttpError& e) {
            EXPECT_NE(c.levanta, Levanta::Leitura) << e.what();
            EXPECT_EQ(e.kind() == platform::HttpError::Kind::TimedOut, c.levanta == Levanta::Tempo) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.trecho))) << e.what();
        } catch (const platform::Error& e) {
            EXPECT_EQ(c.levanta, Levanta::Leitura) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.trecho))) << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not the port's error: " << e.what();
        }
    }
    servico.restaura(QStringLiteral("BuscarSituacaoCarga"));
}

} // namespace

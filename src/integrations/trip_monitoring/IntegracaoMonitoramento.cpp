// The trip-monitoring sender: settings, the two calls, their copies and the load's record.
#include "integrations/trip_monitoring/IntegracaoMonitoramento.h"

#include "integrations/trip_monitoring/Catalogo.h"
#include "integrations/trip_monitoring/Copia.h"
#include "integrations/trip_monitoring/MontaViagem.h"

#include "frame/RegistraLog.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Settings.h"

#include <limits>
#include <optional>

namespace tulva::integrations::trip_monitoring {

namespace {

// Put in front of what the senders' catch blocks report. The refusals of Recusa go out without it,
// so the text tells a missing setting from a failed attempt.
const QString kFalha = QStringLiteral("Falha no envio do XML. Erro: ");

// The company's monitoring settings as the senders read them.
struct Parametros {
    // False by default, so a company without a settings row is treated like one with monitoring
    // off.
    bool ativo = false; // monitoring on and this service the company's layout
    QString url, usuario, senha, codigoCancelamento;
};

// Called by both senders ahead of their try blocks, so an error in this query is not turned into a
// result text as later ones are.
Parametros LeParametros(platform::Connection& banco, double empresa)
{
    // The first column is read by its position below and the others by name:
    // utiliza_monitoramento_viagem must stay first in the SELECT.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT utiliza_monitoramento_viagem, web_service_host, web_service_url, web_service_usuario, web_service_senha,
               caminho_exportacao_xml, codigo_cancelamento, tipo_monitoramento, layout_integracao
          FROM tulva_ven.parametros
         WHERE codigo_empresa = :codigo_empresa)"),
                                          {{QStringLiteral("codigo_empresa"), empresa}});
    Parametros p;
    if (r.rowCount() == 0) return p;
    // The layout is compared exactly: "r" is not this service.
    p.ativo = !r.isNull(0, 0) && r.value(0, 0).toDouble() == 1 && r.value(0, QStringLiteral("layout_integracao")).toString() == u"R";
    // Trimmed here, so an address made of blanks counts as missing in Recusa and stray blanks do
    // not reach the port.
    p.url = r.value(0, QStringLiteral("web_service_url")).toString().trimmed();
    // Kept as stored. Recusa trims a copy for its test, but the login sent keeps its blanks.
    p.usuario = r.value(0, QStringLiteral("web_service_usuario")).toString();
    p.senha = r.value(0, QStringLiteral("web_service_senha")).toString();
    p.codigoCancelamento = r.value(0, QStringLiteral("codigo_cancelamento")).toString();
    return p;
}

// The text of a settings row that keeps the senders from working; empty when they may.
QString Recusa(const Parametros& p)
{
    // The checks stop at the first setting missing, so one text is given even when several are
    // empty. An empty cancellation code is not refused: CancelaViagemMonitoramento sends it as it
    // is.
    if (p.url.isEmpty()) return QStringLiteral("URL do webservice não está parametrizado!");
    if (p.usuario.trimmed().isEmpty()) return QStringLiteral("O Usuário do webservice não está parametrizado!");
    if (p.senha.isEmpty()) return QStringLiteral("A Senha do webservice não está parametrizado!");
    return {};
}

// The port bound by the company's address, with the deployed time limit and authorities.
soap::Port Porta(const Parametros& p)
{
    auto http = std::make_shared<soap::HttpPort>();
    bool ok = false;
    // In seconds, turned to milliseconds: "120" gives 120000. A text that is no number, zero or a
    // negative value leaves the port's own limit in place. The cap of 3600000, one hour, also
    // keeps the conversion to int in range.
    const double segundos = platform::setting(QStringLiteral("monitoramento_viagem/tempo_limite"), QStringLiteral("120")).toDouble(&ok);
    if (ok && segundos > 0) http->timeoutMs = int(std::min(segundos * 1000, 3600000.0));
    http->caFile = platform::setting(QStringLiteral("monitoramento_viagem/certificados_ca"));
    // The limit and the authorities are set before this line because it moves the transport into
    // the port.
    return GetSiviraFullWebServiceSoap(false, p.url, std::move(http));
}

// The failure's text as the caller gets it, the password never in it (a peer may echo what it got).
QString Falha(const std::exception& e, const Parametros& p)
{
    QString m = platform::MensagemDe(e);
    // Done before the prefix is added, so kFalha itself is not altered. With the password "abc1",
    // "login abc1 recusado" becomes "login *** recusado".
    if (p.senha.size() >= 3) m.replace(p.senha, QStringLiteral("***"));
    return kFalha + m;
}

// The Retorno the operation answered; an answer without one is a failure.
const soap::Value& Retorno(const soap::Value& resposta, const QString& operacao)
{
    // The member is the operation's name with "Result" after it, as "ImportarViagemResult". The
    // reference returned points into the answer, so the caller has to keep the answer while using
    // it.
    const soap::Value* r = resposta.contract(operacao + QStringLiteral("Result"));
    if (!r) throw platform::Error(QStringLiteral("O serviço não devolveu o retorno de %1.").arg(operacao));
    return *r;
}

} // namespace

RespostaViagem EnviaViagemMonitoramento(platform::Connection& banco, bool grava, double romaneio, double empresa)
{
    RespostaViagem r;
    const Parametros p = LeParametros(banco, empresa);
    if (!p.ativo) return r;
    r.resultado = Recusa(p);
    if (!r.resultado.isEmpty()) return r;
    // Empty until the reply's Id is read. The catch block uses it to tell a failure before the
    // answer (-1) from one after it (the Id).
    std::optional<int> recebido;
    try {
        const soap::Port porta = Porta(p);
        soap::Value argumentos = porta.arguments(u"ImportarViagem");
        argumentos.setText(u"Login", p.usuario);
        argumentos.setText(u"Senha", p.senha);
        soap::Value& viagem = argumentos.newContract(u"Viagem");
        MontaViagemMonitoramento(banco, viagem, romaneio);
        // MontaViagemMonitoramento returns without setting a member when its query finds no row,
        // so a missing Identificador is the sign of that. Without this test an empty trip would be
        // sent.
        if (!viagem.stored(u"Identificador"))
            throw platform::Error(QStringLiteral("O romaneio %1 não foi encontrado com a empresa e seus parâmetros de vendas.").arg(qint64(romaneio)));
        // The copy's operation element takes the service address as its namespace. The function is
        // given the login but not the password.
        r.xmlEnvio = GeraXMLMonitoramento(viagem, p.usuario, p.url, false, TServico::ImportarViagem);
        // Held until the end of the block because retorno below refers into it.
        const std::unique_ptr<soap::Value> resposta = porta.call(u"ImportarViagem", argumentos);
        const soap::Value& retorno = Retorno(*resposta, QStringLiteral("ImportarViagem"));
        r.xmlRetorno = GeraXMLMonitoramento(retorno, {}, {}, true, TServico::ImportarViagem);
        // Kept before the recording, so that an error there still hands the caller the Id the
        // service gave.
        recebido = retorno.toInt(u"Id");
        r.codigo = *recebido;
        // Id 4512 with the message "OK" gives "4512 - OK".
        r.resultado = QString::number(r.codigo) + QStringLiteral(" - ") + retorno.text(u"Mensagem");
        // Comes last, once both copies and the code exist. A code of 0 or below is recorded too,
        // as status "P".
        if (grava) GravaEnvioMonitoramento(banco, r.xmlEnvio, r.xmlRetorno, r.codigo, romaneio);
    } catch (const platform::Abort&) {
        // Passed on ahead of the general handler, so an Abort reaches the caller as an exception
        // and is not reported as a failed send.
        throw;
    } catch (const std::exception& e) {
        // A code above 0 together with a failure text means that the service took the trip but the
        // load's row was not updated.
        r.codigo = recebido.value_or(-1);
        r.resultado = Falha(e, p);
    }
    return r;
}

RespostaViagem CancelaViagemMonitoramento(platform::Connection& banco, qint64 idViagem, const QString& identificador, const QString& cnpj,
                                          bool grava, double empresa)
{
    RespostaViagem r;
    const Parametros p = LeParametros(banco, empresa);
    if (!p.ativo) return r;
    r.resultado = Recusa(p);
    if (!r.resultado.isEmpty()) return r;
    std::optional<int> recebido;
    try {
        // What the record needs is checked before the call: a trip cancelled at the service
        // with its load left "A" here would never be cancelled again.
        double romaneio = 0;
        // Without grava the identifier is not parsed and any text goes to the service. With it, "
        // 1234 " finds load 1234, while the text sent below keeps its blanks.
        if (grava) {
            bool ok = false;
            romaneio = identificador.trimmed().toLongLong(&ok);
            if (!ok) throw platform::Error(QStringLiteral("\"%1\" não é um número de romaneio válido.").arg(identificador));
        }
        // Tested with or without grava, and before the cast below: 4294967297 cast to 32 bits
        // would become 1, another trip's number.
        if (idViagem < std::numeric_limits<qint32>::min() || idViagem > std::numeric_limits<qint32>::max())
            throw platform::Error(QStringLiteral("O protocolo %1 não é um número de viagem do serviço.").arg(idViagem));
        const soap::Port porta = Porta(p);
        soap::Value argumentos = porta.arguments(u"CancelarViagem");
        argumentos.setText(u"Login", p.usuario);
        argumentos.setText(u"Senha", p.senha);
        argumentos.setInt(u"IdViagem", qint32(idViagem));
        argumentos.setText(u"Identificador", identificador);
        argumentos.setText(u"Cnpj", cnpj);
        argumentos.setText(u"Anomalia", p.codigoCancelamento);
        const std::unique_ptr<soap::Value> resposta = porta.call(u"CancelarViagem", argumentos);
        const soap::Value& retorno = Retorno(*resposta, QStringLiteral("CancelarViagem"));
        r.xmlRetorno = GeraXMLMonitoramento(retorno, {}, {}, true, TServico::CancelarViagem);
        recebido = retorno.toInt(u"Id");
        r.codigo = *recebido;
        r.resultado = QString::number(r.codigo) + QStringLiteral(" - ") + retorno.text(u"Mensagem");
        if (grava) GravaCancelamentoMonitoramento(banco, r.codigo, romaneio);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        r.codigo = recebido.value_or(-1);
        r.resultado = Falha(e, p);
    }
    return r;
}

// The copies are written whatever the code is. Code 4512 stores "A" and the protocol "4512"; code
// 0 stores "P", and the CASEs without ELSE clear the date, user and protocol of an earlier send.
void GravaEnvioMonitoramento(platform::Connection& banco, const QString& xmlEnvio, const QString& xmlRetorno, int codigo, double romaneio)
{
    platform::Transaction unidade(banco);
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_ven.romaneio
           SET xml_envio_monitoramento = :xml_envio,
               xml_retorno_monitoramento = :xml_retorno,
               status_monitoramento = CASE WHEN :codigo > 0 THEN 'A' ELSE 'P' END,
               data_envio_monitoramento = CASE WHEN :codigo > 0 THEN localtimestamp(0) END,
               usuario_envio_monitoramento = CASE WHEN :codigo > 0 THEN tulva.usuario_banco() END,
               protocolo_envio_moni = CASE WHEN :codigo > 0 THEN CAST(:codigo AS varchar) END
         WHERE sequencial_romaneio = :sequencial_romaneio)"),
                  {{QStringLiteral("xml_envio"), xmlEnvio},
                   {QStringLiteral("xml_retorno"), xmlRetorno},
                   {QStringLiteral("codigo"), codigo},
                   {QStringLiteral("sequencial_romaneio"), romaneio}});
    unidade.commit();
}

// Writes neither the copies nor the protocol, so those of the send stay readable after a
// cancellation.
void GravaCancelamentoMonitoramento(platform::Connection& banco, int codigo, double romaneio)
{
    platform::Transaction unidade(banco);
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_ven.romaneio
           SET status_monitoramento = CASE WHEN :codigo > 0 THEN 'C' END,
               data_cancelamento_moni = CASE WHEN :codigo > 0 THEN localtimestamp(0) END,
               usuario_cancelamento_moni = CASE WHEN :codigo > 0 THEN tulva.usuario_banco() END
         WHERE sequencial_romaneio = :sequencial_romaneio)"),
                  {{QStringLiteral("codigo"), codigo}, {QStringLiteral("sequencial_romaneio"), romaneio}});
    unidade.commit();
}

void exibirLogMonitoramento(QTextEdit* log, const QString& texto, const QColor& cor) { frame::RegistraLog(log, texto, cor); }

} // namespace tulva::integrations::trip_monitoring

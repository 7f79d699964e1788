/*
 * Supplies what a call to the platform needs around it: the service address, an HTTP transport
 * that adds the token and captures both messages, the typed client, and the log entry. CriaHttpRio
 * makes the transport that PortaMultiCTe takes over, and its hooks fill the shared CapturaXml
 * during the call. Those texts can then go through TextoLog, which masks the token, before
 * GravaLogIntegracaoMultiCTe stores a log line.
 */
#include "integrations/tms_console/ChamadaMultiCTe.h"

#include "integrations/registry/LogIntegracao.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "tms_client/Clientes.h"

namespace tulva::integrations::tms_console {

namespace {
const QString kMascara = QStringLiteral("********");
}

QString ServicoMultiCTeArquivo(ServicoMultiCTe servico)
{
    switch (servico) {
    case ServicoMultiCTe::Cargas: return QStringLiteral("Cargas.svc");
    case ServicoMultiCTe::NFe: return QStringLiteral("NFe.svc");
    case ServicoMultiCTe::CTe: return QStringLiteral("CTe.svc");
    case ServicoMultiCTe::MDFe: return QStringLiteral("MDFe.svc");
    }
    return {};
}

// The slash is added here, so a configured url that already ends in one would yield two in a row.
QString UrlServicoMultiCTe(const QString& url, ServicoMultiCTe servico)
{
    return url + u'/' + ServicoMultiCTeArquivo(servico);
}

std::shared_ptr<soap::HttpPort> CriaHttpRio(const QString& token, std::shared_ptr<CapturaXml> captura, int tempoLimiteMs)
{
    auto http = std::make_shared<soap::HttpPort>();
    http->headers.push_back(soap::Header{QStringLiteral("Token"), QStringLiteral("Token"), token, nullptr});
    http->timeoutMs = tempoLimiteMs;
    // Each call starts with empty texts, so a call that fails before its answer keeps no answer
    // of the call before.
    http->beforeSend = [captura](const QString&, QByteArray& request) {
        // The hooks hold a shared pointer to captura, so it lives as long as the transport does,
        // even if the caller lets go of it.
        captura->request = request;
        captura->response.clear();
    };
    http->afterReceive = [captura](const QString&, QByteArray& response) { captura->response = response; };
    return http;
}

soap::Port PortaMultiCTe(ServicoMultiCTe servico, const QString& url, std::shared_ptr<soap::HttpPort> http)
{
    const QString endereco = UrlServicoMultiCTe(url, servico);
    switch (servico) {
    case ServicoMultiCTe::Cargas: return tms::NewCargasClient(false, endereco, std::move(http));
    case ServicoMultiCTe::NFe: return tms::NewNFeClient(false, endereco, std::move(http));
    case ServicoMultiCTe::CTe: return tms::NewCTeClient(false, endereco, std::move(http));
    case ServicoMultiCTe::MDFe: return tms::NewMDFeClient(false, endereco, std::move(http));
    }
    throw platform::Error(QStringLiteral("Serviço desconhecido."));
}

QString TextoLog(const QByteArray& texto, const QString& token)
{
    QString s = QString::fromUtf8(texto);
    // The test is needed because QString::replace with an empty search text matches at every
    // position and would scatter the mask through the whole log.
    if (!token.isEmpty())
        s.replace(token, kMascara);
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

// Only a success gets the default text: code 7 with no message reads "7 - Integração realizada com
// sucesso!", but on failure just "7 - ".
QString MensagemRetorno(int codigo, const QString& mensagem, bool sucesso)
{
    return QString::number(codigo) + QStringLiteral(" - ")
           + (sucesso && mensagem.isEmpty() ? QStringLiteral("Integração realizada com sucesso!") : mensagem);
}

void GravaLogIntegracaoMultiCTe(platform::Connection& conexao, double idApi, const LogMultiCTe& log)
{
    // max() yields one row even without a match; its null reads as 0 and leads to the error below.
    const platform::Result r = conexao.exec(QStringLiteral(R"(
        SELECT max(id_integracao_recurso)
          FROM tulva_mat.integracao_recurso
         WHERE id_integracao_api = :id_integracao_api
           AND upper(nome_recurso) = upper(:nome_recurso))"),
        {{QStringLiteral("id_integracao_api"), idApi}, {QStringLiteral("nome_recurso"), log.recurso}});
    const double idRecurso = r.value(0, 0).toDouble();
    if (!(idRecurso > 0))
        throw platform::Error(QStringLiteral("Não foi possível gerar log do recurso:") + log.recurso
                              + QStringLiteral(". Verifique se está cadastrado no Console de Integração."));
    registry::LinhaLog linha;
    linha.idRecurso = idRecurso;
    linha.chave = log.chave;
    linha.identificador = log.identificador;
    linha.mensagem = log.mensagem;
    linha.pendente = log.pendente;
    linha.envio = log.envio;
    linha.retorno = log.retorno;
    registry::GravaLogIntegracao(conexao, linha, registry::OpcoesLog::MultiCTe());
}

} // namespace tulva::integrations::tms_console

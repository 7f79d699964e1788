// The webhook connection: its own database connection, the call and its log.
#include "integrations/registry/TConexao.h"

#include "integrations/registry/ChamadaRest.h"
#include "integrations/registry/LogIntegracao.h"

#include "frame/Rotinas.h"
#include "frame/Sessao.h"
#include "platform/AnotherConnection.h"
#include "platform/Connection.h"
#include "platform/Error.h"

namespace tulva::integrations::registry {

// Sends a JSON document to a registered API and logs how it went. RequestJson reads the address
// and login, makes the call, has the reply normalised, checked and read, and logs through the
// member GravaLogIntegracao. Two connections share the work: the session answers the lookups of
// names and gives the log's ids, while the object's own connection reads the API's data and writes
// the log. Failures inside the try are logged and thrown again as platform::Error; HTTP error
// statuses leave it as ordinary answers.
struct TConexao::DadosApi {
    QString url; // without its trailing "/"
    QString usuario;
    QString senha;
};

namespace {

// The headers the webhook peers have always received (some check them).
const platform::HttpHeaders kCabecalhos = {
    {"Content-Encoding", "UTF-8"},
    {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
    {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"},
};

} // namespace

// The session is held by reference and must outlive this object; the second connection is owned
// and closes with it.
TConexao::TConexao(platform::Connection& sessao) : sessao_(sessao), conexao_(platform::openAnotherConnection(sessao))
{
    frame::HabilitaPapel(*conexao_);
}

// Defined here because destroying the unique_ptr needs the complete Connection type, which the
// header only declares.
TConexao::~TConexao() = default;

bool TConexao::RecursoHabilitado(const QString& nomeApi, const QString& nomeRecurso)
{
    return frame::IntegracaoApiAtiva(sessao_, nomeApi, nomeRecurso);
}

// The API's name is matched as a part of the stored one, so "ABC" also finds "ABC Matriz";
// LeDadosApi instead wants the whole name. Among several matches the lowest resource id wins.
QString TConexao::RetornaNomeServico(const QString& nomeApi, const QString& nomeRecurso)
{
    const platform::Result r = sessao_.exec(QStringLiteral(R"(
        SELECT r.stored_procedure
          FROM tulva_mat.integracao_api a
          JOIN tulva_mat.integracao_recurso r ON r.id_integracao_api = a.id_integracao_api
         WHERE strpos(upper(a.nome), upper(:nome_api)) > 0
           AND upper(r.nome_recurso) = upper(:nome_recurso)
           AND coalesce(trim(a.url), '') <> ''
         ORDER BY r.id_integracao_recurso
         LIMIT 1)"),
        {{QStringLiteral("nome_api"), nomeApi}, {QStringLiteral("nome_recurso"), nomeRecurso}});
    // A null path counts as none, but an empty one is returned as it is.
    if (r.rowCount() == 0 || r.isNull(0, 0)) return nomeRecurso;
    return r.value(0, 0).toString();
}

// No row gives nullopt, and a row with a blank address gives an empty url; RequestJson tests for
// both.
std::optional<TConexao::DadosApi> TConexao::LeDadosApi(const QString& nomeApi)
{
    const platform::Result r = conexao_->exec(QStringLiteral(R"(
        SELECT trim(url), trim(usuario), trim(senha)
          FROM tulva_mat.integracao_api
         WHERE upper(nome) = upper(:nome_api)
         ORDER BY id_integracao_api
         LIMIT 1)"),
        {{QStringLiteral("nome_api"), nomeApi}});
    if (r.rowCount() == 0) return std::nullopt;
    DadosApi api;
    api.url = r.value(0, 0).toString();
    // Only one slash is removed: "/api/" becomes "/api", and "/api//" becomes "/api/".
    if (api.url.endsWith(u'/')) api.url.chop(1);
    api.usuario = r.value(0, 1).toString();
    api.senha = r.value(0, 2).toString();
    return api;
}

// Finds the resource in two steps, the name by its path on the session and then the id by name and
// path on the own connection, and passes the row to the shared writer.
void TConexao::GravaLogIntegracao(const QString& servico, const QString& metodoLog, const std::optional<QString>& mensagem,
                                  const QString& nomeApi, const QString& retorno, const QString& envio, const QString& chave,
                                  int status)
{
    // The operation's name by its path, among the enabled APIs of that name (the session's view).
    const platform::Result nome = sessao_.exec(QStringLiteral(R"(
        SELECT r.nome_recurso
          FROM tulva_mat.integracao_api a
          JOIN tulva_mat.integracao_recurso r ON r.id_integracao_api = a.id_integracao_api
         WHERE upper(r.stored_procedure) = upper(:servico)
           AND strpos(upper(a.nome), upper(:nome_api)) > 0
           AND coalesce(trim(a.url), '') <> ''
         ORDER BY r.id_integracao_recurso
         LIMIT 1)"),
        {{QStringLiteral("servico"), servico}, {QStringLiteral("nome_api"), nomeApi}});
    // When the session finds no name, the path itself serves as the name in the next query.
    const QString nomeRecurso = nome.rowCount() > 0 ? nome.value(0, 0).toString() : servico;
    const platform::Result recurso = conexao_->exec(QStringLiteral(R"(
        SELECT id_integracao_recurso
          FROM tulva_mat.integracao_recurso
         WHERE upper(nome_recurso) = upper(:nome_recurso)
           AND upper(stored_procedure) LIKE '%' || upper(:servico) || '%'
         ORDER BY id_integracao_recurso
         LIMIT 1)"),
        {{QStringLiteral("nome_recurso"), nomeRecurso}, {QStringLiteral("servico"), servico}});
    if (recurso.rowCount() == 0) return; // a call of an operation the registry does not hold is not logged
    LinhaLog linha;
    linha.idRecurso = recurso.value(0, 0).toDouble();
    // The id comes from the session although the row is written on the other connection. Sequence
    // values are not given back on a rollback, so a caller that rolls back cannot have the same id
    // issued again.
    linha.idLog = frame::ProximoSequencial(sessao_, kSequenciaLog);
    linha.metodoLog = metodoLog;
    linha.chave = chave;
    linha.status = status;
    linha.envio = envio;
    linha.retorno = retorno;
    linha.mensagem = mensagem;
    // The qualifier is needed because the member of the same name hides the free function. With
    // the default options the new row resolves the earlier pending ones of its kind and key.
    registry::GravaLogIntegracao(*conexao_, linha);
}

QString TConexao::RequestJson(const QString& nomeApi, const QString& operacao, const QString& servico,
                              const QString& idIntegracao, const Json& json, int& statusCode, const QString& metodoLog,
                              const QString& jsonRetorno, int tempoLimiteMs)
{
    // Serialised once, so the text logged as envio comes from the very bytes handed to the
    // request.
    const QByteArray corpo = CorpoJson(json);
    const QString envio = QString::fromUtf8(corpo);
    const QByteArray metodo = OperacaoDaLetra(operacao).metodoWebhook;
    const std::optional<DadosApi> api = LeDadosApi(nomeApi);
    if (!api || api->url.isEmpty()) return DocumentoErro(QStringLiteral("URL API não informado."));

    std::optional<QString> lembrada; // a reply outside the expected form, answered as received
    // Carries an HTTP error out of the try, so that logging it further down does not run into the
    // catch and get logged again as 404.
    std::optional<RespostaRest> erroHttp;
    try {
        QString resposta;
        // With no method, as for "G", the reply stays empty and fails the form check below: the
        // call is logged with 404, the form message is thrown and statusCode keeps its value.
        if (!metodo.isEmpty()) {
            RequisicaoRest requisicao;
            requisicao.metodo = metodo;
            requisicao.endereco = EnderecoServico(api->url, servico);
            requisicao.corpo = corpo;
            requisicao.tipoConteudo = "application/json";
            requisicao.cabecalhos = kCabecalhos;
            requisicao.usuario = api->usuario;
            requisicao.senha = api->senha;
            requisicao.tempoLimiteMs = tempoLimiteMs;
            const RespostaRest r = ChamaRest(requisicao);
            statusCode = r.status;
            // Redirects count as errors here too: a 302 that reaches this point is returned with
            // its body, not followed.
            if (r.status < 200 || r.status > 299) erroHttp = r;
            else resposta = QString::fromUtf8(r.corpo);
        }
        if (!erroHttp) {
            resposta = NormalizaResposta(resposta);
            if (!RespostaNoPadrao(resposta)) {
                // Remembered before the throw, so the catch can log the reply as received instead
                // of an error document.
                lembrada = resposta;
                throw platform::Error(MensagemForaDoPadrao());
            }
            // Logged before the status is read. A 200 reply with "status" "Erro" and "message" "x"
            // therefore leaves two rows: this one with 200, concluded, and the one from the catch
            // with 404, pending, holding the error document for "x".
            GravaLogIntegracao(servico, metodoLog, std::nullopt, nomeApi, resposta, envio, idIntegracao, statusCode);
            const LeituraResposta leitura = LeResposta(resposta, jsonRetorno);
            if (leitura.falha) throw platform::Error(*leitura.falha);
            return leitura.resposta;
        }
    } catch (const std::exception& e) {
        const QString mensagem = platform::MensagemDe(e);
        const QString resposta = lembrada.value_or(DocumentoErro(mensagem));
        // Only a peer that refused the connection is logged as refused; the failure's kind says so,
        // never its text.
        const auto* http = dynamic_cast<const platform::HttpError*>(&e);
        // Both codes leave the row pending: 404 falls in the 300-414 range, and 10061 has its own
        // row in the status table.
        const int statusLog = http && http->kind() == platform::HttpError::Kind::Refused ? kStatusConexaoRecusada : 404;
        try {
            // For a remembered reply the message column gets the reason for the failure; otherwise
            // it is left unset and the writer repeats the error document there.
            GravaLogIntegracao(servico, metodoLog, lembrada ? std::optional<QString>(mensagem) : std::nullopt, nomeApi,
                               resposta, envio, idIntegracao, statusLog);
        } catch (const std::exception&) {
            // the call's own failure is what the caller is told (a failing log fails the same way)
        }
        // Only the text travels on; the kind of an HttpError is not passed to the caller.
        throw platform::Error(mensagem);
    }
    // An HTTP error status is an answer: its body (or the document of a bare 403), logged with it.
    const QString corpoErro = QString::fromUtf8(erroHttp->corpo);
    // This point is reached only with erroHttp set, as the other paths through the try return or
    // throw. A 403 body of nothing but spaces counts as empty.
    const QString resposta = erroHttp->status == 403 && corpoErro.trimmed().isEmpty()
                                 ? DocumentoErro(QStringLiteral("403 : Permissão negada"))
                                 : corpoErro;
    // This runs outside the try, so if the log cannot be written its exception reaches the caller
    // in place of the peer's answer. A status such as 422 is logged as unknown and pending.
    GravaLogIntegracao(servico, metodoLog, std::nullopt, nomeApi, resposta, envio, idIntegracao, erroHttp->status);
    return resposta;
}

} // namespace tulva::integrations::registry

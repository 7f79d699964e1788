// The card checkout's connection: its own database connection, the call and its log.
#include "integrations/checkout/TTelvarroCheckoutConn.h"

#include "integrations/checkout/RegrasCheckout.h"
#include "integrations/registry/ChamadaRest.h"
#include "integrations/registry/LogIntegracao.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/Sessao.h"
#include "frame/TDataModule_Library.h"
#include "platform/AnotherConnection.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

#include <optional>

namespace tulva::integrations::checkout {

namespace {

// Gives the default constructor the data module's current connection. The module pointer is tested
// before it is used, so a missing module and a module without a connection both end in the same
// error.
platform::Connection& SessaoDoModulo()
{
    platform::Connection* sessao =
        frame::DataModule_Library ? frame::DataModule_Library->Data_Base.currentConnection() : nullptr;
    if (!sessao) throw platform::Error(QStringLiteral("Não foi possível conectar ao banco de dados."));
    return *sessao;
}

// Stricter than the parse in RecursoHabilitado: text that is not an integer raises here. What
// follows depends on the caller: RetornaNomeServico lets the error out, GravaLogIntegracao
// swallows it and RequestJson turns it into an error document.
qint64 IdDaApi(const QString& idApi)
{
    const std::optional<qint64> id = platform::parseInteger(idApi.trimmed());
    if (!id) throw platform::Error(QStringLiteral("'%1' não é um número inteiro válido.").arg(idApi));
    return *id;
}

// One row of tulva_mat.integracao_api. With no row every field stays empty, so an unknown API and
// one with a blank url are refused by the same test in RequestJson.
struct DadosApi {
    QString url; // without its trailing "/"
    QString usuario, senha, token;
};

} // namespace

TTelvarroCheckoutConn::TTelvarroCheckoutConn() : TTelvarroCheckoutConn(SessaoDoModulo()) {}

// The given connection only serves to open another, which this object uses from then on. The role
// and the NLS parameters are set on that new connection before any query of this class runs; an
// error in either step leaves the constructor.
TTelvarroCheckoutConn::TTelvarroCheckoutConn(platform::Connection& sessao) : conexao_(platform::openAnotherConnection(sessao))
{
    frame::HabilitaPapel(*conexao_);
    conexao_->execute(QStringLiteral("CALL tulva.set_nls_parameters()"));
}

TTelvarroCheckoutConn::~TTelvarroCheckoutConn() = default;

// True only when the API has a resource of this name, in any letter case, and a url that is not
// blank. An id that is not an integer answers false instead of raising.
bool TTelvarroCheckoutConn::RecursoHabilitado(const QString& idApi, const QString& nomeRecurso)
{
    const std::optional<qint64> id = platform::parseInteger(idApi.trimmed());
    if (!id) return false;
    return conexao_->scalar(QStringLiteral(R"(
        SELECT EXISTS (SELECT 1
                         FROM tulva_mat.integracao_api a
                         JOIN tulva_mat.integracao_recurso r ON r.id_integracao_api = a.id_integracao_api
                        WHERE a.id_integracao_api = :id_api
                          AND upper(r.nome_recurso) = upper(:nome_recurso)
                          AND coalesce(trim(a.url), '') <> ''))"),
                            {{QStringLiteral("id_api"), *id}, {QStringLiteral("nome_recurso"), nomeRecurso}})
        .toBool();
}

QString TTelvarroCheckoutConn::RetornaNomeServico(const QString& idApi, const QString& nomeRecurso)
{
    const platform::Result r = conexao_->exec(QStringLiteral(R"(
        SELECT r.stored_procedure
          FROM tulva_mat.integracao_recurso r
         WHERE r.id_integracao_api = :id_api
           AND upper(r.nome_recurso) = upper(:nome_recurso)
         ORDER BY r.id_integracao_recurso
         LIMIT 1)"),
        {{QStringLiteral("id_api"), IdDaApi(idApi)}, {QStringLiteral("nome_recurso"), nomeRecurso}});
    // Without a matching row, or with a null stored_procedure, the resource's own name serves as
    // the service name. Among duplicates the lowest id_integracao_recurso wins.
    if (r.rowCount() == 0 || r.isNull(0, 0)) return nomeRecurso;
    return r.value(0, 0).toString();
}

void TTelvarroCheckoutConn::GravaLogIntegracao(const QString& idApi, const QString& recurso, const QString& metodoLog,
                                               const QString& chave, int status, const QString& envio,
                                               const QString& retorno)
{
    if (recurso.isEmpty()) return;
    try {
        const platform::Result r = conexao_->exec(QStringLiteral(R"(
            SELECT id_integracao_recurso
              FROM tulva_mat.integracao_recurso
             WHERE upper(nome_recurso) = upper(:nome_recurso)
               AND id_integracao_api = :id_api
             ORDER BY id_integracao_recurso
             LIMIT 1)"),
            {{QStringLiteral("nome_recurso"), recurso}, {QStringLiteral("id_api"), IdDaApi(idApi)}});
        // A resource not registered for this API gets no log line, and the test comes before the
        // sequence is read, so no number is spent on it.
        if (r.rowCount() == 0) return;
        registry::LinhaLog linha;
        linha.idRecurso = r.value(0, 0).toDouble();
        linha.idLog = frame::ProximoSequencial(*conexao_, registry::kSequenciaLog);
        linha.metodoLog = metodoLog;
        linha.chave = chave;
        linha.status = status;
        linha.envio = envio;
        linha.retorno = retorno;
        registry::GravaLogIntegracao(*conexao_, linha, registry::OpcoesLog::Checkout());
    } catch (const std::exception&) {
        // the log is a record of the call: failing to write it never changes the call's answer
    }
}

QString TTelvarroCheckoutConn::RequestJson(const QString& idApi, const QString& operacao, const QString& servico,
                                           const QString& recurso, const QString& idIntegracao, const Json& json,
                                           const QStringList& parametro, int& statusCode, QString& jsonRetorno,
                                           const QString& metodoLog, TAutenticacao autenticacao, bool verificaVigencia,
                                           bool dataVigente, const QString& consulta)
{
    jsonRetorno.clear();
    QByteArray corpo;
    try {
        corpo = registry::CorpoJson(json);
    } catch (const std::exception& e) {
        // A body that can't be built ends here, before any call: nothing is logged and statusCode
        // keeps the caller's value.
        return registry::DocumentoErro(platform::MensagemDe(e));
    }
    const QString envio = QString::fromUtf8(corpo);
    QString falha;
    // Kept apart from statusCode because the two can differ: a refused connection changes only the
    // logged status. A failure before any reply otherwise logs the value the caller passed in.
    int statusLog = statusCode;
    try {
        const platform::Result r = conexao_->exec(QStringLiteral(R"(
            SELECT trim(url), trim(usuario), trim(senha), trim(token)
              FROM tulva_mat.integracao_api
             WHERE id_integracao_api = :id_api)"),
            {{QStringLiteral("id_api"), IdDaApi(idApi)}});
        DadosApi api;
        if (r.rowCount() > 0) {
            api.url = r.value(0, 0).toString();
            // Removes a single slash: a url ending in "v1//" still ends in "v1/".
            if (api.url.endsWith(u'/')) api.url.chop(1);
            api.usuario = r.value(0, 1).toString();
            api.senha = r.value(0, 2).toString();
            api.token = r.value(0, 3).toString();
        }
        if (api.url.isEmpty()) {
            // No request has been sent at this point; the 500 is set locally. jsonRetorno is
            // filled before the throw because the outer catch sets only falha.
            statusCode = statusLog = 500;
            jsonRetorno = registry::DocumentoErro(QStringLiteral("URL API não informado."));
            throw platform::Error(QStringLiteral("URL API não informado."));
        }
        registry::RequisicaoRest requisicao;
        requisicao.metodo = registry::OperacaoDaLetra(operacao).metodoCheckout;
        requisicao.endereco = registry::EnderecoSegmentos(api.url, servico, parametro, consulta);
        requisicao.corpo = corpo;
        requisicao.tipoConteudo = "application/json";
        requisicao.seguirRedirecionamentos = true;
        // BASIC sends the user and password; every other value of autenticacao sends the stored
        // token.
        if (autenticacao == TAutenticacao::BASIC) {
            requisicao.usuario = api.usuario;
            requisicao.senha = api.senha;
        } else {
            requisicao.token = api.token;
        }
        registry::RespostaRest resposta;
        try {
            resposta = registry::ChamaRest(requisicao);
        } catch (const platform::HttpError& e) {
            // The transport error's own text is replaced by the short message below, so a refused
            // connection can be told from other failures only by the logged status. jsonRetorno
            // stays empty.
            if (e.kind() == platform::HttpError::Kind::Refused) statusLog = registry::kStatusConexaoRecusada;
            throw platform::Error(QStringLiteral("Erro ao executar "));
        }
        // Stored before the status is judged, so the caller has the provider's reply even when the
        // call fails.
        jsonRetorno = QString::fromUtf8(resposta.corpo);
        statusCode = statusLog = resposta.status;
        if (resposta.status > 299) {
            // The one error status that counts as success: an empty 404, when the caller asked for
            // the validity check and the date is no longer current. The answer is then "OK" with
            // the expired document, while statusCode remains 404. The same 404 with a body, or
            // with dataVigente true, is an error.
            if (verificaVigencia && resposta.corpo.isEmpty() && resposta.status == 404 && !dataVigente) {
                jsonRetorno = RetornoExpirado();
            } else {
                throw platform::Error(QStringLiteral("Erro ao executar ") + jsonRetorno);
            }
        }
    } catch (const std::exception& e) {
        falha = platform::MensagemDe(e);
    }
    if (falha.isEmpty()) {
        GravaLogIntegracao(idApi, recurso, metodoLog, idIntegracao, statusLog, envio, jsonRetorno);
        return QStringLiteral("OK");
    }
    // The returned text and the log both carry this error document; the provider's raw reply, if
    // there was one, reaches the caller through jsonRetorno.
    const QString documento = registry::DocumentoErro(falha);
    GravaLogIntegracao(idApi, recurso, metodoLog, idIntegracao, statusLog, envio, documento);
    return documento;
}

} // namespace tulva::integrations::checkout

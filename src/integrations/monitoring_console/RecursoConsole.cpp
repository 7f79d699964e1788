// The monitoring console's resource lookup, token validity and log writer.
#include "integrations/monitoring_console/RecursoConsole.h"

#include "integrations/registry/LogIntegracao.h"

#include "frame/Rotinas.h"
#include "frame/Sessao.h"
#include "platform/AnotherConnection.h"
#include "platform/Connection.h"

namespace tulva::integrations::monitoring_console {

namespace {

// Keeps a null column apart from an empty text, a difference that toString alone would lose.
std::optional<QString> Texto(const QVariant& v)
{
    if (v.isNull()) return std::nullopt;
    return v.toString();
}

} // namespace

// Both names are compared in upper case, and if several rows match, the one with the lowest
// resource id is taken, so repeated calls agree on the row. Q_ValidaToken uses the same filter and
// order and therefore reads the same resource; change the two together.
RecursoConsole Q_ParametrosIntegracao(platform::Connection& banco, double idApi, const QString& nomeRecurso)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT a.id_integracao_api, a.nome, trim(a.dominio), trim(a.usuario), trim(a.senha), trim(a.token),
               upper(r.nome_recurso), coalesce(a.url, '') || coalesce(r.stored_procedure, ''),
               r.id_integracao_recurso,
               to_char(to_timestamp(r.ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss'), 'dd/mm/yyyy hh24:mi:ss')
          FROM tulva_mat.integracao_recurso r
          JOIN tulva_mat.integracao_api a ON a.id_integracao_api = r.id_integracao_api
         WHERE r.id_integracao_api = :id_integracao_api
           AND upper(r.nome_recurso) = upper(:nome_recurso)
         ORDER BY r.id_integracao_recurso
         LIMIT 1)"),
        {{QStringLiteral("id_integracao_api"), idApi}, {QStringLiteral("nome_recurso"), nomeRecurso}});
    // The column numbers below follow the order of the SELECT list, so a column added in the
    // middle shifts all the later reads.
    RecursoConsole c;
    if (r.rowCount() == 0) return c;
    c.existe = true;
    c.idIntegracaoApi = r.value(0, 0).toDouble();
    c.integracao = r.value(0, 1).toString();
    c.operador = r.value(0, 2).toString();
    c.usuario = Texto(r.value(0, 3));
    c.senha = Texto(r.value(0, 4));
    c.token = Texto(r.value(0, 5));
    c.nomeRecurso = r.value(0, 6).toString();
    c.recurso = r.value(0, 7).toString();
    c.idIntegracaoRecurso = r.value(0, 8).toDouble();
    c.dataInicial = r.value(0, 9).toString();
    return c;
}

// The token belongs to the API but the pointer to the resource, so resources of one API share a
// token and may still see different validities. The 120 minutes are added in the database: a
// pointer at 10:00:00 gives a validity until 12:00:00.
ValidadeToken Q_ValidaToken(platform::Connection& banco, double idApi, const QString& nomeRecurso)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT trim(a.token),
               to_char(to_timestamp(r.ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') + interval '120' minute,
                       'dd/mm/yyyy hh24:mi:ss')
          FROM tulva_mat.integracao_recurso r
          JOIN tulva_mat.integracao_api a ON a.id_integracao_api = r.id_integracao_api
         WHERE r.id_integracao_api = :id_integracao_api
           AND upper(r.nome_recurso) = upper(:nome_recurso)
         ORDER BY r.id_integracao_recurso
         LIMIT 1)"),
        {{QStringLiteral("id_integracao_api"), idApi}, {QStringLiteral("nome_recurso"), nomeRecurso}});
    ValidadeToken v;
    if (r.rowCount() == 0) return v;
    v.token = Texto(r.value(0, 0));
    if (!r.value(0, 1).isNull()) {
        // Qt writes the month as MM and the minutes as mm, unlike the mm and mi of the SQL mask;
        // swapping them would misread the text. A text that does not parse leaves validade empty,
        // which TokenValido treats as not valid.
        const QDateTime d = QDateTime::fromString(r.value(0, 1).toString(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        if (d.isValid()) v.validade = d;
    }
    return v;
}

bool TokenValido(const ValidadeToken& v, const QDateTime& agora)
{
    // The optionals are tested before they are read. A token that is null or empty, or one without
    // a validity, is refused. The limit itself still counts: with a validity of 12:00:00, 12:00:00
    // passes and 12:00:01 does not.
    return v.token && !v.token->isEmpty() && v.validade && agora <= *v.validade;
}

QString IdentificadorLog(const QString& descricao, int tipo)
{
    static const char* const kPalavras[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
    // A kind outside 0 to 4 gives no word and leaves the description as it is. "Rota" with kind 2
    // becomes "Rota CONSULTA", and with kind 7 stays "Rota".
    const QString palavra = tipo >= 0 && tipo < 5 ? QString::fromUtf8(kPalavras[tipo]) : QString();
    if (palavra.isEmpty()) return descricao;
    return descricao.isEmpty() ? palavra : descricao + u' ' + palavra;
}

LogConsole::LogConsole(platform::Connection& sessao) : conexao_(platform::openAnotherConnection(sessao))
{
    // Called for the new connection itself, before a lookup or write goes through it.
    frame::HabilitaPapel(*conexao_);
}

// Defined here because the header only declares Connection, and unique_ptr needs the complete type
// to delete it.
LogConsole::~LogConsole() = default;

void LogConsole::GravarLogIntegracao(const QString& nomeRecurso, int tipo, const QString& descricao,
                                     const QString& resposta, const QString& envio, const QString& chave, int status,
                                     double idApi)
{
    // Looked up on the console's own connection too: a session whose transaction a failed
    // statement spoiled still gets its row.
    const RecursoConsole recurso = Q_ParametrosIntegracao(*conexao_, idApi, nomeRecurso);
    // An unknown resource ends the call quietly before a sequence number is drawn; the caller gets
    // no sign that no row was written.
    if (!recurso.existe) return;
    registry::LinhaLog linha;
    linha.idRecurso = recurso.idIntegracaoRecurso;
    linha.idLog = frame::ProximoSequencial(*conexao_, registry::kSequenciaLog);
    linha.identificador = IdentificadorLog(descricao, tipo);
    linha.chave = chave;
    linha.status = status;
    linha.envio = envio;
    linha.retorno = resposta;
    registry::GravaLogIntegracao(*conexao_, linha, registry::OpcoesLog::Console());
}

// Writes the API's row, so the new or cleared token applies to all its resources. The resource's
// pointer, from which Q_ValidaToken derives the validity, is not touched here.
void LogConsole::GravaToken(double idIntegracaoApi, const std::optional<QString>& token)
{
    // An absent token is bound as a null of text type, which sets the column to null rather than
    // to an empty text.
    conexao_->exec(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = :token WHERE id_integracao_api = :id_integracao_api"),
                   {{QStringLiteral("token"), token ? QVariant(*token) : QVariant(QMetaType::fromType<QString>())},
                    {QStringLiteral("id_integracao_api"), idIntegracaoApi}});
}

} // namespace tulva::integrations::monitoring_console

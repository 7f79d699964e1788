// The integration log's writer.
#include "integrations/registry/LogIntegracao.h"

#include "integrations/registry/RegistroIntegracao.h"

#include "platform/Connection.h"

#include <QDateTime>

namespace tulva::integrations::registry {

// Records one call in the log through one of three statements, chosen by opcoes.pendentes. The
// values the forms share (situation, kind, message) are worked out first, then each branch runs a
// single exec and returns; the code after the two branches serves ResolvidosPeloNovo. In each
// statement the data-modifying WITH parts run to completion even when the outer query does not
// read them, so the insert needs no statement of its own. Except in the Atualizados form, the
// caller must have drawn linha.idLog from the sequence beforehand.
int GravaLogIntegracao(platform::Connection& conexao, const LinhaLog& linha, const OpcoesLog& opcoes)
{
    // Status 404, for instance, gives "Integração Pendente (Cliente)" and resolveIntegracao 1. The
    // Atualizados form does not write these texts: it reads only resolveIntegracao, and only when
    // linha.pendente is unset.
    const SituacaoStatus situacao = SituacaoDoStatus(linha.status, opcoes.tabela);
    // The clock is read once, so the row's time and the resource's pointer name the same moment.
    // In the ResolvidosPeloNovo form the row keeps the milliseconds and the pointer stops at the
    // second.
    const QDateTime agora = QDateTime::currentDateTime();
    // The letter must match exactly: "I" gives INCLUSÃO, while "i" or an empty metodoLog gives
    // PATCH. An identificador that is set wins even when it is empty.
    const QString identificador = linha.identificador.value_or(OperacaoDaLetra(linha.metodoLog).identificador);
    // Only an unset message falls back to the reply; a message set to an empty text is stored
    // empty.
    QString mensagem = linha.mensagem.value_or(linha.retorno);
    // The cut counts UTF-16 units and leaves a shorter text as it is: with limit 2000, 2500 units
    // become 2000 and 300 stay 300. It works on the copy, so json_retorno still receives
    // linha.retorno whole.
    if (opcoes.limiteMensagem > 0) mensagem.truncate(opcoes.limiteMensagem);
    // This form matches pending rows by resource and key alone, so a row of another kind is taken
    // too and receives this call's identificador. The insert must test the RETURNING rows of
    // atualizados, because parts of one statement do not see each other's changes in the table.
    // Two pending rows and a success: both become concluded, nothing is inserted, and 2 is
    // returned.
    if (opcoes.pendentes == OpcoesLog::Pendentes::Atualizados) {
        // The caller's own judgement outranks the status: pendente false with status 500 is stored
        // as concluded. Both situacao and resolve_integracao are bound from this one flag, so they
        // cannot disagree.
        const bool pendente = linha.pendente.value_or(situacao.resolveIntegracao == 1);
        // One statement: the pending rows of the key updated, or, when there was none, the new row.
        const platform::Result r = conexao.exec(QStringLiteral(R"(
            WITH atualizados AS (
              UPDATE tulva_mat.integracao_log
                 SET timestamp_log = localtimestamp, identificador = :identificador, situacao = :situacao,
                     json_retorno = :json_retorno, mensagem_retorno = :mensagem_retorno,
                     resolve_integracao = :resolve_integracao, json_envio = :json_envio
               WHERE chave = :chave
                 AND id_integracao_recurso = :id_integracao_recurso
                 AND resolve_integracao = 1
              RETURNING 1),
            novo AS (
              INSERT INTO tulva_mat.integracao_log
                     (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,
                      json_envio, json_retorno, mensagem_retorno, resolve_integracao, campo1,
                      id_resolve_integracao, data_criacao_log)
              SELECT nextval('tulva_mat.sq_integracao_log'), :id_integracao_recurso, localtimestamp,
                     :identificador, :chave, :situacao, :json_envio, :json_retorno, :mensagem_retorno,
                     :resolve_integracao, NULL, NULL, localtimestamp(0)
               WHERE NOT EXISTS (SELECT 1 FROM atualizados))
            SELECT count(*) FROM atualizados)"),
            {{QStringLiteral("id_integracao_recurso"), linha.idRecurso},
             {QStringLiteral("identificador"), identificador},
             {QStringLiteral("chave"), linha.chave},
             {QStringLiteral("situacao"), pendente ? kIntegracaoPendente : kIntegracaoConcluida},
             {QStringLiteral("json_envio"), linha.envio},
             {QStringLiteral("json_retorno"), linha.retorno},
             {QStringLiteral("mensagem_retorno"), mensagem},
             {QStringLiteral("resolve_integracao"), pendente ? 1 : 0}});
        // An aggregate without GROUP BY yields one row even when nothing matched, so cell (0, 0)
        // exists. Zero means that a new row was inserted.
        return r.value(0, 0).toInt();
    }
    // Here timestamp_log is parsed from the pointer's own text, so the two agree to the second.
    // With grava_ultima 0 the CASE assigns ultima_mensagem to itself, which leaves it unchanged.
    if (opcoes.pendentes == OpcoesLog::Pendentes::Mantidos) {
        // The row and the pointer in one statement; the pointer is the text that
        // 'dd/mm/yyyy hh24:mi:ss' reads back, as a token's validity is reckoned from it.
        conexao.exec(QStringLiteral(R"(
            WITH novo AS (
              INSERT INTO tulva_mat.integracao_log
                     (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,
                      json_envio, json_retorno, mensagem_retorno, resolve_integracao)
              VALUES (:id_integracao_log, :id_integracao_recurso, to_timestamp(:ponteiro, 'dd/mm/yyyy hh24:mi:ss'),
                      :identificador, :chave, :situacao, :json_envio, :json_retorno, :mensagem_retorno,
                      :resolve_integracao))
            UPDATE tulva_mat.integracao_recurso
               SET ponteiro_integracao = :ponteiro,
                   ultima_mensagem = CASE WHEN :grava_ultima = 1 THEN :ultima_mensagem ELSE ultima_mensagem END
             WHERE id_integracao_recurso = :id_integracao_recurso)"),
            {{QStringLiteral("id_integracao_log"), linha.idLog},
             {QStringLiteral("id_integracao_recurso"), linha.idRecurso},
             {QStringLiteral("identificador"), identificador},
             {QStringLiteral("chave"), linha.chave},
             {QStringLiteral("situacao"), situacao.situacao},
             {QStringLiteral("json_envio"), linha.envio},
             {QStringLiteral("json_retorno"), linha.retorno},
             {QStringLiteral("mensagem_retorno"), mensagem},
             {QStringLiteral("resolve_integracao"), situacao.resolveIntegracao},
             {QStringLiteral("ponteiro"), agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))},
             {QStringLiteral("grava_ultima"), opcoes.ultimaMensagem ? 1 : 0},
             {QStringLiteral("ultima_mensagem"), situacao.ultimaMensagem}});
        // This form touches no earlier row, so the count is zero however many are still pending.
        return 0;
    }
    // One statement: the superseded rows, the new row and the resource are written together, so a
    // failure leaves no pending row pointing to a row that was never written.
    const platform::Result r = conexao.exec(QStringLiteral(R"(
        WITH resolvidos AS (
          UPDATE tulva_mat.integracao_log
             SET id_resolve_integracao = :id_integracao_log, resolve_integracao = 0
           WHERE id_integracao_recurso = :id_integracao_recurso
             AND id_integracao_log < :id_integracao_log
             AND identificador = :identificador
             AND resolve_integracao = 1
             AND chave = :chave
          RETURNING 1),
        novo AS (
          INSERT INTO tulva_mat.integracao_log
                 (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,
                  json_envio, json_retorno, mensagem_retorno, resolve_integracao)
          VALUES (:id_integracao_log, :id_integracao_recurso, CAST(:agora AS timestamp), :identificador, :chave,
                  :situacao, :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao)),
        recurso AS (
          UPDATE tulva_mat.integracao_recurso
             SET ponteiro_integracao = :ponteiro, ultima_mensagem = :ultima_mensagem
           WHERE id_integracao_recurso = :id_integracao_recurso
             AND NOT EXISTS (SELECT 1 FROM resolvidos))
        SELECT count(*) FROM resolvidos)"),
        {{QStringLiteral("id_integracao_log"), linha.idLog},
         {QStringLiteral("id_integracao_recurso"), linha.idRecurso},
         {QStringLiteral("agora"), agora.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))},
         {QStringLiteral("identificador"), identificador},
         {QStringLiteral("chave"), linha.chave},
         {QStringLiteral("situacao"), situacao.situacao},
         {QStringLiteral("json_envio"), linha.envio},
         {QStringLiteral("json_retorno"), linha.retorno},
         {QStringLiteral("mensagem_retorno"), mensagem},
         {QStringLiteral("resolve_integracao"), situacao.resolveIntegracao},
         {QStringLiteral("ponteiro"), agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))},
         {QStringLiteral("ultima_mensagem"), situacao.ultimaMensagem}});
    // The same count steers the resource inside the statement: 0 lets recurso move the pointer and
    // the last message, 1 or more holds them. Only rows with a smaller id and the same
    // identificador are resolved, so a pending INCLUSÃO stays open when an ALTERAÇÃO of that key
    // is logged.
    return r.value(0, 0).toInt();
}

} // namespace tulva::integrations::registry

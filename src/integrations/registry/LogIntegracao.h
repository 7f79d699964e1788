#pragma once

// The one writer of the integration log (TULVA_MAT.INTEGRACAO_LOG): a call's row, what becomes
// of the earlier pending rows of the same resource, kind and key, and the resource's pointer and
// last message. Each caller finds the resource and takes the row's id from
// TULVA_MAT.SQ_INTEGRACAO_LOG as its own rules say; the writer's differences between callers are
// its options.

#include "integrations/registry/RegistroIntegracao.h"

#include <QString>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::registry {

// The name of the log's sequence, as the system names it.
inline const QString kSequenciaLog = QStringLiteral("tulva_mat.sq_integracao_log");

struct LinhaLog {
    double idRecurso = 0;   // INTEGRACAO_RECURSO.ID_INTEGRACAO_RECURSO
    double idLog = 0;       // the new row's ID_INTEGRACAO_LOG
    QString metodoLog;      // its first letter gives IDENTIFICADOR (OperacaoDaLetra)
    QString chave;          // the business key of the document sent
    int status = 0;         // gives SITUACAO, RESOLVE_INTEGRACAO and the outcome (SituacaoDoStatus)
    QString envio;          // JSON_ENVIO
    QString retorno;        // JSON_RETORNO
    std::optional<QString> mensagem; // MENSAGEM_RETORNO; none: the reply
    std::optional<QString> identificador; // IDENTIFICADOR; none: the letter's (metodoLog)
    // The transport-management console's form judges the reply itself: true "Integração
    // Pendente", false "Integração Concluída" (status is then only the caller's).
    std::optional<bool> pendente;
};

struct OpcoesLog {
    // The webhook connection's form: the earlier pending rows of the same resource, kind and key
    // are resolved by the new row (RESOLVE_INTEGRACAO 0, ID_RESOLVE_INTEGRACAO the new id), and
    // the resource's PONTEIRO_INTEGRACAO and ULTIMA_MENSAGEM move only when none was.
    enum class Pendentes { ResolvidosPeloNovo, Mantidos, Atualizados };
    Pendentes pendentes = Pendentes::ResolvidosPeloNovo;
    TabelaStatus tabela = TabelaStatus::Conexao;
    int limiteMensagem = 0; // MENSAGEM_RETORNO cut to this many characters; 0: whole
    bool ultimaMensagem = false; // with Pendentes::Mantidos: ULTIMA_MENSAGEM moves with the pointer

    // The monitoring console's form: earlier pending rows stay pending, the pointer moves with
    // every row and ULTIMA_MENSAGEM is never written, 999 reads as a failure, and the message is
    // the answer's first 2,000 characters (JSON_RETORNO keeps it whole).
    static OpcoesLog Console() { return {Pendentes::Mantidos, TabelaStatus::Console, 2000}; }

    // The card checkout's form: earlier pending rows stay pending, and the resource's pointer and
    // last message move with every row.
    static OpcoesLog Checkout() { return {Pendentes::Mantidos, TabelaStatus::Conexao, 0, true}; }

    // The transport-management console's form: every pending row of the same resource and key is
    // updated in place with this call (a later success turns it concluded, a repeated failure
    // refreshes it); only when there is none a new row is written, its id then taken from the
    // sequence in the same statement (idLog is not read). Stamped with the database's time; the
    // resource's pointer and last message are not touched; LinhaLog::pendente decides the row's
    // situation.
    static OpcoesLog MultiCTe() { return {Pendentes::Atualizados, TabelaStatus::Conexao, 0}; }
};

// The situations of the transport-management console's rows.
inline const QString kIntegracaoConcluida = QStringLiteral("Integração Concluída");
inline const QString kIntegracaoPendente = QStringLiteral("Integração Pendente");

// Writes the row on conexao as one statement (the pending rows, the new row and the resource
// together or not at all), stamped with this machine's local date and time (TIMESTAMP_LOG, and
// PONTEIRO_INTEGRACAO as "dd/mm/yyyy hh:nn:ss"). Database errors reach the caller. Returns how
// many earlier pending rows the new one resolved (with OpcoesLog::MultiCTe, how many it updated).
int GravaLogIntegracao(platform::Connection& conexao, const LinhaLog& linha, const OpcoesLog& opcoes = {});

} // namespace tulva::integrations::registry

#pragma once

// The integration registry's rules as data: what a logged call's status makes of its log row and
// resource, what an operation letter makes of a request and of the log, the common head of a
// webhook document, the error document, how a webhook's reply is normalised, checked and read, and
// the search of a field anywhere in an answer.

#include "frame/CamposJson.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace tulva::integrations::registry {

using Json = nlohmann::ordered_json;

// A logged call's status code (bounds inclusive): 200-299 concluded; 300-414 pending on the
// client's side; 500-511 pending on the server's; 10061 a connection refused; any other code
// (below 200, 415-499, 512 and above) unknown and pending. The monitoring console's table has no
// refused row and reads 999 (a failure found before or without a call) as its own.
enum class TabelaStatus { Conexao, Console };
struct SituacaoStatus {
    QString situacao;       // INTEGRACAO_LOG.SITUACAO
    QString ultimaMensagem; // INTEGRACAO_RECURSO.ULTIMA_MENSAGEM
    int resolveIntegracao;  // INTEGRACAO_LOG.RESOLVE_INTEGRACAO: 1 pending, 0 concluded
};
SituacaoStatus SituacaoDoStatus(int status, TabelaStatus tabela = TabelaStatus::Conexao);

// The status the monitoring console logs a failure found before or without a call with.
constexpr int kStatusFalha = 999;

// The status a refused connection is logged with.
constexpr int kStatusConexaoRecusada = 10061;

// The kind of a call, named by the first character of a text (the exact upper-case letter):
// "I" inclusion, "U" alteration, "G" consultation, "D" exclusion, any other a patch.
struct Operacao {
    QByteArray metodoWebhook;  // the webhook connection's method; empty: no request is sent ("G", other)
    QByteArray metodoCheckout; // the card-checkout connection's method
    QString identificador;     // the log's IDENTIFICADOR
};
Operacao OperacaoDaLetra(const QString& texto);

// "delete" for a text starting with "D", "insert" for "I", "update" for anything else.
QString RetornaOperacao(const QString& operacao);

// {"documento": documento, "operacao": operacao, "id_integracao": the id as a JSON number}: the
// head of every webhook document. An id that is no number is written 0, as the documents read it.
Json RetornaHeadJson(const QString& documento, const QString& operacao, const QString& idIntegracao);

// An id handed in as text, as the queries bind it: a whole number, a decimal, or 0 when it is no
// number.
Json NumeroDoId(const QString& id);

// {"errorCode": "404", "status": "Erro", "message": mensagem}, three strings in that order,
// whatever the call's real status: the answer in place of a reply.
QString DocumentoErro(const QString& mensagem);

// The message a reply outside the expected form fails with.
QString MensagemForaDoPadrao();

// A webhook's reply as it is checked: the first "mensagem" (with its quotes) written "message"
// (with quotes), so that a peer naming its message in Portuguese is accepted.
QString NormalizaResposta(const QString& resposta);
// True when the reply holds both words "status" and "message" (plain text search, any place).
bool RespostaNoPadrao(const QString& resposta);

// What a checked reply answers: in mode "N" its "status" ("OK" answers "OK"; none answers the
// reply itself), in any other mode the reply itself. falha is set when mode "N" cannot accept it:
// a "status" other than "OK" fails with the reply's "message", a reply that is no JSON object
// fails with a text saying so.
struct LeituraResposta {
    QString resposta;
    std::optional<QString> falha;
};
LeituraResposta LeResposta(const QString& resposta, const QString& modo);

// The field search of the peers' answers (frame/CamposJson.h), shared with the rooms outside
// the integrations.
using frame::getCamposJsonString;

} // namespace tulva::integrations::registry

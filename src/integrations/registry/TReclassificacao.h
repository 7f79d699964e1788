#pragma once

// The item-reclassification document: when goods change identity inside the plant (invoiced out
// of a batch booked under another product, an entry note of products composed of other materials,
// a production order that reclassifies or breaks down a product), the document that moves the
// quantities from the origin product to the destination product, posted through the webhook
// connection to the operation "Reclassificacao" of the API "TelvarroWebhooks".

#include "integrations/registry/RegistroIntegracao.h"

#include <QString>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::registry {

// The header query (dataset TReclassificacao): codigo_empresa, data and documento of the event
// :id_reclassificacao of the kind :tipo ("OP" a production table of operation "C", "NF" an entry
// note, "FAT" a romaneio's orders, "EP" a boning production table), ordered by data and
// documento; only the branch of :tipo yields rows.
extern const char* const SqlReclassificacao;
// The items query (dataset TItemReclassificacao), same parameters: one row per origin,
// destination and warehouse, with its quantity and weight; a row whose origin is its destination
// is left out; ordered by origin and destination.
extern const char* const SqlItemReclassificacao;

// The document of an event, from the two queries run on sessao (the caller's transaction sees
// what it has written): {"documento": "Reclassificacao", "operacao": RetornaOperacao(operacao),
// "id_integracao": id, "dados": the header query's first row with "itens" (the items query's rows)
// added last}. nullopt when the header query finds nothing (nothing to send); platform::Error
// "Não foi encontrado o item para a Reclassificacao informada: <id>" when it has no item. An id
// that is no number is read as 0.
std::optional<Json> DocumentoReclassificacao(platform::Connection& sessao, const QString& idReclassificacao,
                                             const QString& operacao, const QString& tipoReclassificacao);

class TReclassificacao {
public:
    // sessao: the library's session (frame::Data_Base).
    explicit TReclassificacao(platform::Connection& sessao) : sessao_(sessao) {}

    // Posts the event's document, always as a POST: the kind of the event travels in "operacao"
    // and in the log's kind (operacao's letter: "I" inclusion, "D" exclusion), the log's key is
    // the id; jsonRetorno is handed to TConexao::RequestJson ("N" in every call of the system).
    // Answers "OK" when the operation is not enabled or there is nothing to send, the answer of
    // RequestJson, or the text of any failure while building or posting the document (past
    // tempoLimiteMs among them; 0: [integracoes] tempo_limite). Only a failure to open the webhook
    // connection or to read the registry is thrown.
    QString Post_Reclassificacao(const QString& idReclassificacao, const QString& operacao,
                                 const QString& tipoReclassificacao, const QString& jsonRetorno, int tempoLimiteMs = 0);

private:
    platform::Connection& sessao_;
};

} // namespace tulva::integrations::registry

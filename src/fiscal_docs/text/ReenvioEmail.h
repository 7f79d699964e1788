#pragma once

#include "fiscal_docs/console/ClienteEdoc.h"
#include "fiscal_docs/text/RegrasEmail.h"

namespace tulva::fiscal_docs::text {

// The requests of one document's e-mail, one per address, each carrying only its own address.
// No address: the family's red line (none for the MDF-e). A server error is written in red and
// ends this document's requests; false then.
bool EnviaEmailDocumento(console::ClienteEdoc& cliente, FamiliaEmail familia, const PedidoEmail& base,
                         const QStringList& enderecos, const QString& nome);

// The NF-e re-send over the selected notes (ids): key, recipient name, number and the recipient's
// billing addresses read in one query, then each note's requests; a failed note does not stop the
// next.
void gerenciaReenvioemails(console::ClienteEdoc& cliente, platform::Connection& banco, const QList<qint64>& notas);

// The CT-e re-send over the selected CT-e (ids): key, number, and the name and billing addresses of
// the entity in the tomador's role (none for another role value), read in one query; a failed CT-e
// does not stop the next.
void gerenciaReenvioEmailsCte(console::ClienteEdoc& cliente, platform::Connection& banco, const QList<qint64>& ctes);

} // namespace tulva::fiscal_docs::text

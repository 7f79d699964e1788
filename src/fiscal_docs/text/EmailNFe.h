#pragma once

#include <QStringList>

namespace tulva::fiscal_docs::text {

// The e-mail lines of an NF-e's block, written after its items and payment groups and before
// "SALVAR": the addresses the emission server mails the authorised document to (the recipient's
// billing addresses, the carrier's in copy; none, no line). The lists are joined by ",".
void montarEmailNFe(QStringList& lista, const QString& destinatarios, const QString& transportadora,
                    const QString& numero);

// The e-mail lines of an NFS-e's RPS: the same choice of addresses, ";" between them, the service
// note's subject and text, no PDF line.
void montarEmailNFSe(QStringList& lista, const QString& destinatarios, const QString& transportadora,
                     const QString& numero);

} // namespace tulva::fiscal_docs::text

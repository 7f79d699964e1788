#pragma once

#include "fiscal_docs/console/TNFe.h"

#include <QStringList>

namespace tulva::fiscal_docs::text {

// The e-mail lines of an NF-e's block, written after its items and payment groups and before
// "SALVAR": the addresses the emission server mails the document to. The fiscal document e-mail
// fills it; until then it writes nothing.
void montarEmailNFe(QStringList& lista, const console::TNFe& nfe);

} // namespace tulva::fiscal_docs::text

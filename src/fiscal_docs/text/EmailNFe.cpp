// The e-mail lines of an NF-e's block (none yet).
#include "fiscal_docs/text/EmailNFe.h"

namespace tulva::fiscal_docs::text {

void montarEmailNFe(QStringList& /*lista*/, const console::TNFe& /*nfe*/) {}

} // namespace tulva::fiscal_docs::text

#pragma once

// The Documents run on the document manager's "Documentos" buttons.

#include "fiscal_docs/outputs/ExecucaoDocumentos.h"

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::outputs {

// Sets the window's documentosFacade: on the CT-e, trip and MDF-e tabs the CT-e branch, on the
// others the NF-e run over the selected notes, with the window's buttons turned off and on and the
// window's variable handed to the layouts. The call points the caller gives in `passos` are kept
// (the lead's wiring of the web boletos, the homologation check, the CT-e dialog ...). A refusal
// ends the click silently after its message. Unless `passos` fills them, the CT-e branch writes
// the selected CT-e to key 16, opens the CT-e documents dialog (its freight letters and fuel
// orders printed by this console's routines) and then makes the entry notes of the letters it
// printed, through one freight-letter object for the console's life.
void InstalaDocumentos(console::TF_eDoc& janela, PassosDocumentos passos = {});

} // namespace tulva::fiscal_docs::outputs

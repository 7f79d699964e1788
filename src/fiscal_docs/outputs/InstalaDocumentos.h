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
// With CONFIG_TULVA.CODIGO_PAIS_EMPRESA 5860 the run turns the print panel's buttons off and on
// instead of the operation buttons; without a voucher call point, the last note's voucher
// (VisualizaVoucher). "Desfazer Faturamento" of the Romaneio tab runs DesfazerFaturamentoRomaneio.
void InstalaDocumentos(console::TF_eDoc& janela, PassosDocumentos passos = {});

// "Desfazer Faturamento" over the Romaneio tab's ticked rows, in grid order: btnDesfazerClick with
// the window's reclassification webhook (enviarReclassificacaoWebhook; none: not called) and its
// buttons; the grid read again afterwards, also when a row fails (whose error then reaches the
// caller); a refusal or a No ends silently.
void DesfazerFaturamentoRomaneio(console::TF_eDoc& janela);

} // namespace tulva::fiscal_docs::outputs

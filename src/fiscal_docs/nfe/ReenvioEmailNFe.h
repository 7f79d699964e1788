#pragma once

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::nfe {

// "Reenvia Email" on the NF-e, romaneio and purchase-order tabs: the selected notes checked
// (only A or C, at least one; else the warning and a silent abort), the question, then one
// request per billing address through text::gerenciaReenvioemails; when the company e-mails
// boletos, the boleto question and the console's `gerarBoletosNFe`. The buttons are disabled while
// it runs and enabled at its end. The other families' tabs are left to their rooms.
void reenviarEmailFacade(console::TF_eDoc& janela);

// Puts it on the console's `reenviarEmailFacade` (called by InstalaNFe).
void InstalaReenvioEmail(console::TF_eDoc& janela);

} // namespace tulva::fiscal_docs::nfe

#pragma once

// The console's "Observações" of its romaneio and cattle-purchase tabs: the selected notes
// checked, then the observation dialog over them.

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::dialogs {

// Puts the run on the console's `observacoesFacade`.
void InstalaObservacoes(console::TF_eDoc& janela);

} // namespace tulva::fiscal_docs::dialogs

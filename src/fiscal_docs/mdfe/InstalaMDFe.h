#pragma once

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::mdfe {

// Puts the MDF-e lifecycle on the console's buttons for its MDF-e tab: "Envia", "Resolve",
// "Cancela" (the cancellation dialog's justification), "Encerra", "Exporta XML" and the tab's
// status query; on any other tab each button does what it did before. Call after the other
// families' rooms installed theirs (nfe::InstalaNFe).
void InstalaMDFe(console::TF_eDoc& janela);

} // namespace tulva::fiscal_docs::mdfe

#pragma once

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::cte {

// Puts the CT-e send and resolve on the console's CT-e tab ("Envia" and "Resolve" run them there):
// the ticked CT-e written to selection key 1, the selection checks (each warning shown, then
// nothing), the status query, the operation through CicloCTe with the console's mode and reason,
// and the tab read again with the same CT-e ticked. The console must outlive nothing it installs.
void InstalaCTe(console::TF_eDoc& janela);

} // namespace tulva::fiscal_docs::cte

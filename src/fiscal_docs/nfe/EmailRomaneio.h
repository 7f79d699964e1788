#pragma once

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::nfe {

// After "Envia" and "Reenvia Email" on the romaneio tab: the selected notes read again (their
// situations as the send left them), then the carrier e-mail of their romaneios, its lines in the
// console's log, then the customers' shipping-data files (each note with its own order's number).
// Puts them on the console's `EnviarEmailTransportadora` and `enviarArquivoExpedicao` (called by
// InstalaNFe).
void InstalaEmailRomaneio(console::TF_eDoc& janela);

} // namespace tulva::fiscal_docs::nfe

#pragma once

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::invoicing {

// What the document manager console needs for the outgoing notes it is handed from invoicing or
// from the manual-note list: the NF-e send and resolve, the outside peers' steps with the peers
// the library installed, the delivery proofs, the certificates (unavailable), print and preview,
// the boleto steps and the Documents run. A caller adds what is its own (invoicing, the CT-e of a
// romaneio's trip).
void InstalaPassosConsole(fiscal_docs::console::TF_eDoc& edoc);

} // namespace tulva::invoicing

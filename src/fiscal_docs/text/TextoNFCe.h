#pragma once

#include "fiscal_docs/console/TNFe.h"
#include "fiscal_docs/text/BlocosTx2.h"
#include "platform/Connection.h"

#include <QString>
#include <vector>

namespace tulva::fiscal_docs::text {

// What the caller gives the receipt's text besides the receipt.
struct ContextoNFCe {
    QString rotuloAmbiente; // the manager's environment label; "P" when empty
};

// The document text of one point-of-sale receipt, sent as NFC-e or, for TipoEnvio TeNFE, as NF-e:
// "INCLUIR", the header and totals, one item block per item, the payment groups (always for an
// NFC-e, for an NF-e only in layout 4.00), the server printer, the e-mail lines, "SALVAR", and for
// layout 3.10 the change ("ValorTroco") after it. `pdv` is the point-of-sale connection (the
// frame's collection connection, frame::PassoCobranca). Fills nfce.NFCe and nfce.chave_acesso
// (ID_A03 without its prefix). A payment code 16 to 19 before note 2020.006 is in force throws
// MeioPagamentoNaoVigente, its text the log's red line; a database error passes on with its text.
void GerarTX2NFCe(platform::Connection& pdv, console::TNFCe& nfce, const ContextoNFCe& contexto = {});
// The same as one step on the collection connection (within a step already begun, on its
// connection).
void GerarTX2NFCe(console::TNFCe& nfce, const ContextoNFCe& contexto = {});

// The receipt blocks as tables, in the order of the text (header, totals, items, payments, YB).
const std::vector<Bloco>& BlocosNFCe();

} // namespace tulva::fiscal_docs::text

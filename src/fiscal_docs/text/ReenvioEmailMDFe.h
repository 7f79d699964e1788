#pragma once

#include "fiscal_docs/console/ClienteEdoc.h"
#include "fiscal_docs/console/TNFe.h"
#include "platform/Connection.h"

#include <QList>
#include <QString>

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::text {

// The MDF-e re-send over the selected manifests (ids, in their order): key, number and the
// distinct billing addresses of the recipients of the manifest's CT-e, of its notes, of its other
// documents and of its emitter, read in one query; then one request per address, each carrying
// only its own. A manifest without an address sends nothing and logs nothing; a server error ends
// that manifest's requests only.
void gerenciaReenvioEmailsMDFe(console::ClienteEdoc& cliente, platform::Connection& banco, const QList<qint64>& manifestos);

using console::ManifestoSelecionado;

// "Reenvia Email" on the MDF-e tab over its selection: the check (only A or C, at least one; else
// the warning and a silent abort), "Deseja reenviar o email da MDFe?", then with the log cleared
// and the buttons disabled the re-send; the buttons are enabled at the end. The tab that hands
// the selection calls it.
void reenviarEmailMDFe(console::TF_eDoc& janela, platform::Connection& banco, const QList<ManifestoSelecionado>& selecao);

} // namespace tulva::fiscal_docs::text

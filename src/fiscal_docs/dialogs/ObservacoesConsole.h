#pragma once

// The console's "Observações" of its romaneio, cattle-purchase, trip and MDF-e tabs: the
// selection of the tab's family checked, then the observation dialog over it.

#include "fiscal_docs/dialogs/RegrasObservacao.h"

#include <QStringList>
#include <QVariantList>

class QWidget;

namespace tulva::platform {
class Query;
}

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::dialogs {

// The family of the console's active tab: CT-e on the CT-e and trip tabs, manifests on the
// MDF-e tab, notes otherwise.
FamiliaObservacao FamiliaDaAba(const console::TF_eDoc& janela);

// The ticked rows (SEL 1) of a tab's list in its order, with their situations: ID_CTE and
// SITUACAO for CT-e, ID_MDFE and SITUACAO_MDFE (SITUACAO when the list has no such column)
// for manifests. No list: none.
struct DocumentosSelecionados {
    QVariantList ids;
    QStringList situacoes;
};
DocumentosSelecionados SelecionadosDaLista(platform::Query* lista, FamiliaObservacao familia);

// The refusal of the selection (a warning, then platform::Abort), else the dialog over it.
void AbreObservacoes(QWidget* dono, FamiliaObservacao familia, const DocumentosSelecionados& selecao);

// Puts the run on the console's `observacoesFacade`: the notes through the console's NF-e
// selection, CT-e and manifests through the ticked rows of the active tab's list.
void InstalaObservacoes(console::TF_eDoc& janela);

} // namespace tulva::fiscal_docs::dialogs

#pragma once

#include <QString>

#include <optional>

namespace tulva::entry_notes::detail {

// What `ativaDesativaTela` looks at: the status it is called with, the note's situation letter,
// whether the note came imported (IMPORTADA = 1) and is being inserted, the category's
// PERMITIR_DIGITACAO_MANUAL ("1" permits; a note without category does not), the form's
// `v_credito_icms_ativo_permanente`, the other taxes' current row, and the state the window's
// groups and guards are in before the call.
struct EntradaHabilitacao {
    bool status = true;
    QString situacao;
    bool importada = false;
    bool inserindo = false;
    bool permiteDigitacaoManual = false;
    int creditoIcmsAtivoPermanente = 0;
    bool possuiOutraTributacao = false;
    QString origemOutraTributacao; // ORIGEM of the current other-tax row
    bool grupoOrdemCompraHabilitado = true; // GroupBox1, as FormShow's origin step left it
    bool grupoOrdemGadoHabilitado = true;   // the cattle-order group before the call
    bool comandosOrdemCompraAtivos = true;  // the purchase-order add/delete act on a click
    bool comandosOrdemGadoAtivos = true;    // the cattle-order add/delete act on a click
    // What the opening's layout left of the instalment commands (off for a note of a cattle
    // reception and for a new note under the financial distribution) and of item add and delete
    // (off for a reception's note): enabling the editing areas never gives them back.
    bool parcelasPermitidas = true;
    bool incluirExcluirItemPermitido = true;
};

// The enabled state of each control the rule sets, and the close command's captions. A control
// the rule leaves as it was in a case is an empty optional.
struct HabilitacaoDetalhe {
    QString legendaFechar;     // "&Fechar Nota" or "&Reabrir Nota"
    QString legendaMenuFechar; // "Fechar Nota" or "Reabrir Nota"

    // The editing areas (top panel, item buttons, search group, item grid, tax panels and grids,
    // freight and financial distribution, titles grid, search box, other-tax delete, CFOP box,
    // the conference, equipment-history and invoice tabs, the attachment buttons, the
    // identification panel and the related-documents buttons) take the status.
    bool areasEdicao = false;

    bool incluirParcela = false;  // add and delete instalment, with their menu items
    bool modificarParcela = false;
    bool modificarItem = false;
    bool modificarDistribuicao = false;
    bool incluirItem = false;
    bool excluirItem = false;

    std::optional<bool> abaDocumentosRelacionados; // unchanged on a closed note
    // Add, modify and delete of the related documents take the status after the tab's rule
    // (the window then turns off those whose sub-window is missing).
    bool botoesDocumentosRelacionados = false;

    bool baixarDivergencias = false; // b_baixar and menu "Baixar Divergências"
    bool reabrirDivergencias = false;
    bool protocolo = false; // btnProtocolo and menu "Protocolo"

    bool contratoDespesa = false; // contract, instalment, due date and their buttons

    bool incluirOutraTributacao = false;
    bool modificarOutraTributacao = false;
    bool excluirOutraTributacao = false;

    bool incluirOrdemCompra = false;
    // An imported note being edited: rural property, access key, transport, accounting, weights
    // (`DBEdit20`, `DBEdit21`), energy, reception, agent account and volume panels locked.
    bool paineisImportadaTravados = false;
    std::optional<bool> valorIpi; // DBEdit27 enabled and editable

    bool grupoOrdemGado = false;
    bool incluirExcluirOrdemGado = false;
    // Whether a click on the purchase-order and cattle-order add/delete buttons does anything.
    // An imported note being edited keeps the buttons' look but they act only once their group
    // is enabled again.
    bool comandosOrdemCompraAtivos = true;
    bool comandosOrdemGadoAtivos = true;
};

// The enable rule of the detail window (`ativaDesativaTela`), as data: the window applies it.
HabilitacaoDetalhe RegraAtivaDesativaTela(const EntradaHabilitacao& e);

// Whether FormShow calls the rule with status true: not for "F", "C", "R" or "O".
bool StatusAoAbrir(const QString& situacao);

} // namespace tulva::entry_notes::detail

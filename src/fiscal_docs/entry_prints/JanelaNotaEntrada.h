#pragma once

#include "platform/printing/PrintServices.h"

#include <QString>

class QWidget;

namespace tulva::platform {
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::fiscal_docs::entry_prints {

// What the entry-note prints use of the entry-note window that opens them, which implements this
// beside its own base: its note query on the current note and that query's data source, the two
// fields the print dialogs write for the window's own note print, and its print dialog.
class JanelaNotaEntrada {
public:
    virtual ~JanelaNotaEntrada() = default;

    // The window itself, the parent of the dialogs it opens.
    virtual QWidget* janelaNotaEntrada() = 0;
    // Q_Nota_Entrada: every column of TULVA_MAT.NOTA_ENTRADA and the joined RAZAO_SOCIAL_EMPRESA,
    // RAZAO_SOCIAL_CLIENTE, CGC_CLIENTE and CGC_FORNECEDOR, with cached updates and an update
    // object that writes the note's own columns; on the note to print.
    virtual platform::Query& Q_Nota_Entrada() = 0;
    virtual platform::DataSource& DS_Nota_Entrada() = 0;
    // The window's print dialog, starting from escolha's answers; false when the user cancelled
    // it (escolha then as it was).
    virtual bool ExecutaPrintDialogNotaEntrada(platform::PrinterChoice& escolha) = 0;

    // The rural property chosen for the note's print, 0 when none (or the choice was cancelled).
    double id_propriedade = 0;
    // "I" for a note with a customer, "G" without one; set only under the billing method A.
    QString situacao_impressao;
};

} // namespace tulva::fiscal_docs::entry_prints

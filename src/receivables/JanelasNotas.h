#pragma once

#include <QDialog>
#include <QPointer>

namespace tulva::receivables {

// The note windows the titles list relates a saved title to. Each is set by the window that
// creates it (src/invoicing/ and the manual notes include this header, never the other way
// round); as QPointers they clear themselves when their window is released, and a cleared
// reference counts as a window never created. The list reads their note through the dataset's
// name (findChild).
extern QPointer<QDialog> F_Nota_Faturada;          // invoiced notes: dataset Q_Nota_Fiscal
extern QPointer<QDialog> F_Faturamento_Nota_Saida; // "Detalhes Nota Fiscal"
extern QPointer<QDialog> F_Nota_Avulsa;            // manual notes: dataset Q_Nota_Saida

} // namespace tulva::receivables

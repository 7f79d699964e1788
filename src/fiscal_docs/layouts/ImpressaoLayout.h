#pragma once

// The console's print panel "Imprime" for companies without electronic notes: each selected note
// printed on its category's layout (a page-report description stored in
// TULVA_FIS.LAYOUT_NOTA_FISCAL) on the custom paper form, then marked printed ("A").

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::layouts {

// The paper form "Custom" of 18 x 18 cm the layouts are drawn on: every page of a layout print
// takes this size.
inline constexpr double kFormaCustomCm = 18;
QSizeF FormaCustomMm();

// The refusal of a layout print over the selected notes' situations (empty: none): at least one
// note, at most 50, all in typing.
QString RecusaImpressaoLayout(const QStringList& situacoes);
// The stop at a note whose category has no layout.
QString MensagemSemLayout(const QString& categoria);

// The run on the console: refusal, number check of the first note, then note by note in
// selection order; a failure is shown and ends the run, the notes printed before it stay "A";
// the tab's list is read again with its marks at the end.
void ImprimeNotasLayout(console::TF_eDoc& janela);

// Puts the run on the console's `imprimeLayoutFacade`.
void InstalaImpressaoLayout(console::TF_eDoc& janela);

} // namespace tulva::fiscal_docs::layouts

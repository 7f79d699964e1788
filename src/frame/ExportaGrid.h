#pragma once

#include <QString>

class QAbstractItemView;

namespace tulva::frame {

// Exports a grid to a spreadsheet chosen in a save dialog: .XLSX, or .XLS (any case). Both get
// the same Office Open XML workbook: .XLS keeps the name the user chose, and the spreadsheet
// programs open it by its contents (no writer of the binary .xls format is at hand). Another
// extension gives "Extensão de arquivo não suportada!"; the end, "Exportação do grid
// concluída."; a cancelled dialog does nothing.
void ExportaGrid(QAbstractItemView* grid);

// The workbook itself: one sheet, the titles of the grid's visible columns in the order shown
// (bold), then every row of its model; numbers and dates as typed cells, everything else as the
// grid shows it. Written beside the target and renamed when complete, so that a failure leaves
// an existing file as it was; failures throw platform::Error.
void GravaPlanilhaGrid(QAbstractItemView* grid, const QString& arquivo);

} // namespace tulva::frame

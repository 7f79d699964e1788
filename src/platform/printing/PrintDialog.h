#pragma once

#include "platform/printing/PrintServices.h"

namespace tulva::platform {

class MatrixPrinter;

// A window's printer dialog (a form's PrintDialog1): the answers of its last showing, kept from
// one showing to the next. Reports print with it as their PrinterChoice.
class PrintDialog : public PrinterChoice {
public:
    // Shows the installed printer dialog from the answers kept (the pages to print asked when
    // offerPages); false when the user cancelled, the answers then as they were. Without a dialog
    // installed the answers stand and the answer is true.
    bool Execute(bool offerPages = true);
    // The chosen queue becomes a matrix printer's port (its job goes there) and the copies its
    // copies; an empty choice keeps a port that names no queue (LPT1: the default queue).
    void applyTo(MatrixPrinter& printer) const;
};

} // namespace tulva::platform

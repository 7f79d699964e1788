// A window's printer dialog and its kept answers.
#include "platform/printing/PrintDialog.h"

#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/RawPrint.h"

#include <algorithm>

namespace tulva::platform {

bool PrintDialog::Execute(bool offerPages)
{
    PrintServices* services = printServices();
    if (!services) return true;
    // The dialog works on a copy, so a cancel cannot leave half-changed answers here.
    PrinterChoice choice = *this;
    if (!services->choosePrinter(choice, false, offerPages)) return false;
    static_cast<PrinterChoice&>(*this) = choice;
    return true;
}

void PrintDialog::applyTo(MatrixPrinter& printer) const
{
    // With nothing chosen, a port naming a queue is cleared, which means the default queue, while
    // LPT1 is kept.
    if (!this->printer.isEmpty() || !queueForPort(printer.PortaComunicacao).isEmpty())
        printer.PortaComunicacao = this->printer;
    printer.NumerodeCopias = std::max(1, copies);
}

} // namespace tulva::platform

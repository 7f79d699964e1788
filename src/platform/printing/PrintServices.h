#pragma once

#include "platform/printing/PageSource.h"

#include <QString>

#include <optional>

namespace tulva::platform {

// What the user answered in a printer dialog.
struct PrinterChoice {
    QString printer;   // print queue; empty: the system's default queue
    int copies = 1;
    bool preview = false;
    // The pages to print, counted from 1; 0 is from the first page, or up to the last.
    int fromPage = 0;
    int toPage = 0;
};

// The printer dialog and the preview window belong to the windows layer, which installs them
// here; tests install their own answers. The printing layer only asks.
class PrintServices {
public:
    virtual ~PrintServices() = default;
    // Shows the printer dialog starting from `choice` and writes the answer into it; false when
    // the user cancelled. `offerPreview` lets the user choose preview instead of paper;
    // `offerPages` lets the user choose the pages to print (fromPage, toPage).
    virtual bool choosePrinter(PrinterChoice& choice, bool offerPreview, bool offerPages = false) = 0;
    // Shows the pages modally. With `canPrint` false the window offers no print button. Returns
    // the printer chosen from the window when the user printed, nullopt when it was just closed.
    virtual std::optional<PrinterChoice> preview(const PageSource& pages, const QString& caption,
                                                 bool canPrint) = 0;
    // Sends the pages to the print system (printOnSystem); every printed page of the process
    // passes here, so a test can keep the print jobs instead of needing a printer.
    virtual void print(const PageSource& pages, const PrinterChoice& choice, const QString& title);
};

// Not owned; nullptr removes them. Without services a printer dialog keeps the current choice
// (printing needs no window), and a preview is refused with an error.
void setPrintServices(PrintServices* services);
PrintServices* printServices();

// Shows `pages` through the installed preview; throws platform::Error when none is installed.
std::optional<PrinterChoice> showPreview(const PageSource& pages, const QString& caption, bool canPrint);

} // namespace tulva::platform

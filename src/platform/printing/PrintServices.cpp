// The printer dialog and preview services the windows layer installs.
#include "platform/printing/PrintServices.h"

#include "platform/Error.h"
#include "platform/printing/Report.h"

namespace tulva::platform {

namespace {
// A borrowed pointer: whoever installs the services must keep them alive until they are replaced
// or removed.
PrintServices* installed = nullptr;
}

void PrintServices::print(const PageSource& pages, const PrinterChoice& choice, const QString& title)
{
    printOnSystem(pages, choice, title);
}

void setPrintServices(PrintServices* services) { installed = services; }

PrintServices* printServices() { return installed; }

std::optional<PrinterChoice> showPreview(const PageSource& pages, const QString& caption, bool canPrint)
{
    // Raised instead of returning nullopt, which callers would take for a preview the user closed
    // without printing.
    if (!installed)
        throw Error(QStringLiteral("A visualização de impressão não está disponível."));
    return installed->preview(pages, caption, canPrint);
}

} // namespace tulva::platform

#pragma once

#include <QStringList>

namespace tulva::platform {
class Dataset;
}

namespace tulva::payables::titles {

// The amounts shown as the value is: each column of `campos` the title's row has takes VALOR's
// display format (the list's new title, the detail's show step and its currency exit).
void FormatoDoValor(platform::Dataset& titulo, const QStringList& campos);

} // namespace tulva::payables::titles

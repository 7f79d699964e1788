#pragma once

#include "layouts/base/ContratoImpressaoHost.h"

#include <QString>

#include <functional>

namespace tulva::platform {
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

// The library's printer a call prints on, given the host's printer's settings: geometry, default
// font, print manager, port, copies and preview as the host has them. A value the printer cannot
// take (lines per inch other than 6 or 8, an unknown pitch) is refused with platform::Error
// naming it, before anything is opened.
void AplicaConfiguracaoHost(platform::MatrixPrinter& impressora, const ConfiguracaoImpressoraHost& configuracao);

// The body of a two-argument layout export: `rotina` prints on a printer of the library's made
// from the host's printer `impressora` (an ImpressoraHost*); a missing printer is refused with
// platform::Error `semImpressora` before anything runs.
void NaImpressoraDoHost(void* impressora, const QString& semImpressora,
                        const std::function<void(platform::MatrixPrinter&)>& rotina);

} // namespace tulva::layouts

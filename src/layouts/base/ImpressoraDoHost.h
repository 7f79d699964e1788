#pragma once

#include "layouts/base/ContratoImpressaoHost.h"

namespace tulva::platform {
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

// The library's printer a call prints on, given the host's printer's settings: geometry, default
// font, print manager, port, copies and preview as the host has them. A value the printer cannot
// take (lines per inch other than 6 or 8, an unknown pitch) is refused with platform::Error
// naming it, before anything is opened.
void AplicaConfiguracaoHost(platform::MatrixPrinter& impressora, const ConfiguracaoImpressoraHost& configuracao);

} // namespace tulva::layouts

#include "integrations/tms_console/EnvioMultiCTe.h"

namespace tulva::integrations::tms_console {

void EnvioMultiCTe::ImportaCTesPendentes()
{
    // The import pass: each stored CT-e of the load imported as an entry note.
}

} // namespace tulva::integrations::tms_console

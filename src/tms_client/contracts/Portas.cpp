// The platform's port types: namespace, action pattern, style and the rule of their results;
// their operations come with the ports' own texts.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

extern const char* const kPortas = R"(
# The load service ("Cargas"). The platform's BasicHttpBinding ports speak SOAP 1.1.
port ICargas {84AE44A1-D31A-3469-0250-07F89224BC94}
    namespace   Porta
    action      http://tempuri.org/ICargas/%operationName%
    style       document
    encoding    utf-8
    result      %operationName%Result
)";

} // namespace tulva::tms::contracts

// The freight-payment service's transactional contract: one generic operation taking a context
// and key/value fields and answering key/value fields. Declared so that it is known; no factory
// binds it and nothing calls it. Its target namespace is the service's own, published with it:
// the value here stands in until a client of the service is built from its documentation.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

extern const char* const kPamCard = R"(
namespace PamCard urn:WS_PamCard

in PamCard
contract fieldTO                                            WS_PamCard.fieldTO
    key         string                          optional
    value       string                          optional

list responseTO fieldTO                                     WS_PamCard.responseTO

# Each field travels as an element "fields" of its own, with no list element around them.
contract requestTO                                          WS_PamCard.requestTO
    context     string                          optional
    fields      responseTO item fields inline   optional

port WSTransacional
    namespace   PamCard
    action      -
    style       document
    op execute -> responseTO item fields result return
        arg0    requestTO
)";

} // namespace tulva::tms::contracts

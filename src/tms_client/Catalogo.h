#pragma once

// The transport-management platform's catalogue: its namespaces, enumerations and the contracts
// of the texts so far, result envelopes and pages, list types and port types, with the
// registration-only ports of the invoice-care and freight-payment services (README.md).

#include "soap/Catalogue.h"

#include <vector>

namespace tulva::tms {

// Read once, at the first call; a fault of its texts raises platform::Error at every call.
const soap::Catalogue& Catalogo();

// The texts Catalogo() reads, in their order (a test reads some of them beside its own).
const std::vector<soap::Catalogue::Text>& TextosCatalogo();

} // namespace tulva::tms

#pragma once

// The traceability service's SOAP port as catalogue rows: `LeitorCarnesWS`, one operation `xml`
// (the document, the company code and the password, answering a text). It is registered only:
// no factory binds it, the documents travel through the outside library.

#include "soap/Catalogue.h"

namespace tulva::integrations::traceability {

// The namespace the port is registered in.
inline constexpr char kNamespaceSafeTrace[] = "urn:LeitorCarnesWS";

// Read once, at the first call.
const soap::Catalogue& CatalogoSafeTrace();

} // namespace tulva::integrations::traceability

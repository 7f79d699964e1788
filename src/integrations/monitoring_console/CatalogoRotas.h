#pragma once

// The routing service's SOAP port type VisiLog_Rotas_PRO_WSSoap as catalogue rows: its three
// operations of text parameters and a text result in the WCF default namespace, document style,
// "utf-8", each action the namespace and the operation's name. Registered only: nothing binds or
// calls it (the routes come back over REST, PassosRotas).

#include "soap/Catalogue.h"

namespace tulva::integrations::monitoring_console {

// Read once, at the first call; a fault of its text raises platform::Error at every call.
const soap::Catalogue& CatalogoRotas();

} // namespace tulva::integrations::monitoring_console

#pragma once

// Rows of a query as JSON, the one converter of the integration documents: each column under its
// name in lower case, in select-list order; integer and decimal columns as JSON numbers (a whole
// value as an integer, a fraction as a double: 15 significant digits come back as written), texts
// as strings,
// date-and-time columns as "yyyy-mm-dd hh:nn:ss", a date as "yyyy-mm-dd", flags as true and
// false, Null as null; any other type as the server's text.

#include "integrations/registry/RegistroIntegracao.h"

namespace tulva::platform {
class Result;
}

namespace tulva::integrations::registry {

Json LinhaJson(const platform::Result& linhas, int linha);
// Every row, as an array of LinhaJson.
Json LinhasJson(const platform::Result& linhas);

} // namespace tulva::integrations::registry

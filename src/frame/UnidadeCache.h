#pragma once

// A cached query's change in a unit of its own (a grid's delete, a link added beside a record's
// save): the change is made on the query's rows, applied and committed together with what must go
// with it; on any failure the unit is rolled back and the query's pending updates dropped, so its
// rows are again what the database holds, and the error goes on to the caller.
#include <functional>

namespace tulva::platform {
class Connection;
class Query;
} // namespace tulva::platform

namespace tulva::frame {

// `muda` changes the rows (append and post, remove); `junto`, when given, runs after the updates
// are applied, inside the same unit. Committed, the updates are marked done.
void AplicaEmUnidade(platform::Connection& banco, platform::Query& tabela, const std::function<void()>& muda,
                     const std::function<void()>& junto = {});

} // namespace tulva::frame

#pragma once


namespace tulva::platform {
class Query;
}

namespace tulva::receivables {

// RecarregaTituloReceber: the list's current title read again from the database (the list's own
// query on its key: every column, the names beside the codes and VALOR_ATUALIZADO) into the
// list's row, which then equals the stored title; nothing is written. Runs on the list's
// connection, so inside an instruction's save it sees what that save (and the database's own
// rules on instructions) changed; the list's save checks do not run on values read back. A title no longer stored leaves the row as it was. Whatever
// happens, the row is left in edit, as the title detail works on it; a failure passes on.
void RecarregaTituloReceber(platform::Query& lista);

} // namespace tulva::receivables

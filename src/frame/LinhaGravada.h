#pragma once

#include <QVariantMap>

namespace tulva::platform {
class Query;
}

namespace tulva::frame {

// Values the database already holds put into a list's current row without writing them: the row
// is put in edit, every data field named in `valores` (upper-case names) takes its value, the row
// is posted with its before-post checks off and its change forgotten as written
// (platform::Dataset::commitRecord: the other rows' pending changes are left as they are), then
// put in edit again. Shared by the receivable and payable detail windows, which read a title
// back after the database changed it.
void DefineLinhaGravada(platform::Query& lista, const QVariantMap& valores);

// The same with the current row of another query: every column of `lida` whose name the list's
// row holds, but those named in `exceto` (upper case).
void DefineLinhaGravada(platform::Query& lista, const platform::Query& lida, const QStringList& exceto = {});

} // namespace tulva::frame

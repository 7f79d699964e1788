#pragma once

#include <QString>

namespace tulva::platform {
class Connection;
}

namespace tulva::frame {

// A database link named in configuration (a unit's or a company's DBLINK) resolved to the schema
// of its foreign tables: the name checked as a plain SQL name (NomeSQL), a foreign server of that
// name with the schema of the same name. The schema quoted for a statement ("master"), or empty
// when no such link exists; a name that is no plain name is refused (platform::Error).
QString EsquemaDoLink(platform::Connection& banco, const QString& dblink);

} // namespace tulva::frame

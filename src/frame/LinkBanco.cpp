// A configured database link resolved to its foreign tables' schema.
#include "frame/LinkBanco.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Sql.h"

namespace tulva::frame {

QString EsquemaDoLink(platform::Connection& banco, const QString& dblink)
{
    const QString nome = NomeSQL(dblink).toLower();
    if (nome.contains(u'.')) return {};
    const bool existe = banco.exec(QStringLiteral("SELECT 1 FROM pg_foreign_server s"
                                                  " JOIN pg_namespace n ON n.nspname = s.srvname"
                                                  " WHERE s.srvname = :nome"),
                                   {{QStringLiteral("nome"), nome}})
                            .rowCount() > 0;
    return existe ? platform::quotedName(nome) : QString();
}

} // namespace tulva::frame

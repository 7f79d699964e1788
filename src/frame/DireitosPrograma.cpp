// The insert, update and delete rights of the current program.
#include "frame/DireitosPrograma.h"

#include "platform/Connection.h"

namespace tulva::frame {

DireitosPrograma LeDireitosPrograma(platform::Connection& banco)
{
    platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT coalesce(tulva_pkg_tulva.get_no_insert(), 0) = 1,
               coalesce(tulva_pkg_tulva.get_no_update(), 0) = 1,
               coalesce(tulva_pkg_tulva.get_no_delete(), 0) = 1)"));
    return {r.value(0, 0).toBool(), r.value(0, 1).toBool(), r.value(0, 2).toBool()};
}

} // namespace tulva::frame

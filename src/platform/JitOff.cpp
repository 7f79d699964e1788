// A session's JIT compilation switched off for the statements of a scope.
#include "platform/JitOff.h"

#include "platform/Connection.h"

namespace tulva::platform {

JitOff::JitOff(Connection& connection) : connection_(connection)
{
    before_ = connection_.scalar(QStringLiteral("SELECT current_setting('jit')")).toString();
    connection_.scalar(QStringLiteral("SELECT set_config('jit', 'off', false)"));
}

JitOff::~JitOff()
{
    try {
        connection_.scalar(QStringLiteral("SELECT set_config('jit', :valor, false)"), {{QStringLiteral("valor"), before_}});
    } catch (...) {
        // A lost connection takes its setting with it.
    }
}

} // namespace tulva::platform

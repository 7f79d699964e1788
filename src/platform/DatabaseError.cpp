// platform::DatabaseError, a failure reported by the server or by libpq.
#include "platform/DatabaseError.h"

namespace tulva::platform {

DatabaseError::DatabaseError(const QString& sqlState, const QString& message)
    : std::runtime_error(message.toStdString()), sqlState_(sqlState), message_(message)
{
}

} // namespace tulva::platform

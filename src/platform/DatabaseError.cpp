#include "platform/DatabaseError.h"

namespace tulva::platform {

DatabaseError::DatabaseError(const QString& sqlState, const QString& message)
    : std::runtime_error(message.toStdString()), sqlState_(sqlState), message_(message)
{
}

Error::Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

} // namespace tulva::platform

// platform::Error, the failure of our own code whose text is shown as it stands.
#include "platform/Error.h"

namespace tulva::platform {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

} // namespace tulva::platform

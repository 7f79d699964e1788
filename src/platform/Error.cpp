// platform::Error, the failure of our own code whose text is shown as it stands.
#include "platform/Error.h"

#include "platform/DatabaseError.h"

namespace tulva::platform {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

QString MensagemDe(const std::exception& e)
{
    if (const auto* p = dynamic_cast<const Error*>(&e)) return p->message();
    if (const auto* d = dynamic_cast<const DatabaseError*>(&e)) return d->message();
    return QString::fromUtf8(e.what());
}

} // namespace tulva::platform

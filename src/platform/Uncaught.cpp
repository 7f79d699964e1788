// What happens to an exception a control's event handler lets out.
#include "platform/Uncaught.h"

#include "platform/Abort.h"
#include "platform/DatabaseError.h"
#include "platform/Messages.h"

namespace tulva::platform {

namespace {

UncaughtHandler& handler()
{
    static UncaughtHandler h;
    return h;
}

} // namespace

void setUncaughtHandler(UncaughtHandler h) { handler() = std::move(h); }

void ReportUncaught(const std::exception& error)
{
    if (dynamic_cast<const Abort*>(&error)) return;
    if (handler()) {
        handler()(error);
        return;
    }
    if (auto* e = dynamic_cast<const Error*>(&error)) Messages::erro(e->message());
    else if (auto* d = dynamic_cast<const DatabaseError*>(&error)) Messages::erro(d->message());
    else Messages::erro(QString::fromUtf8(error.what()));
}

bool Guarded(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        ReportUncaught(e);
    }
    return false;
}

} // namespace tulva::platform

// The one guard of event handlers and the application's handler of what they let out.
#include "platform/Uncaught.h"

#include <utility>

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

QString textOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        return e.message();
    } catch (const DatabaseError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido");
    }
}

bool silent(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Abort&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

UncaughtHandler setUncaughtHandler(UncaughtHandler h) { return std::exchange(handler(), std::move(h)); }

void ReportUncaught(std::exception_ptr error) noexcept
{
    if (!error || silent(error)) return;
    try {
        if (handler()) handler()(error);
        else Messages::erro(textOf(error));
    } catch (...) {
        // The handler of last resort has nowhere further to send a failure of its own.
    }
}

bool Guarded(const std::function<void()>& f) noexcept
{
    try {
        f();
        return true;
    } catch (...) {
        ReportUncaught(std::current_exception());
    }
    return false;
}

} // namespace tulva::platform

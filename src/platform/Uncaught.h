#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace tulva::platform {

// The one guard of event handlers. Qt's event loop cannot carry an exception, so every handler a
// window, a control or a base runs (a click, a control being left, a grid row being chosen, a
// window's show step, a window export's body) runs through Guarded, which catches whatever it
// lets out, std::exception or not, and hands it to the application's handler. A library installs
// its error window there; until then the error is shown as an ".:: Erro ::." box. Abort is the
// silent abort and shows nothing.
using UncaughtHandler = std::function<void(std::exception_ptr)>;
// Installs the handler and gives back the one it replaces.
UncaughtHandler setUncaughtHandler(UncaughtHandler handler);
// Shows the exception through the installed handler (or the box). Never throws.
void ReportUncaught(std::exception_ptr error) noexcept;

// Runs the handler; returns false when it failed (the failure already reported). Never throws.
bool Guarded(const std::function<void()>& handler) noexcept;

// QObject::connect through Guarded: the handler takes the signal's arguments, or none.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection Connect(Sender* sender, Signal signal, const QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto&&... args) {
        Guarded([&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>) handler(args...);
            else handler();
        });
    });
}

} // namespace tulva::platform

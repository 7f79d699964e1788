#pragma once

#include <exception>
#include <functional>

namespace tulva::platform {

// What happens to an exception that a handler of a control's event lets out (a control being
// left, a grid row being chosen, a tool-bar button): Qt's event loop must not see it, so our
// controls and bases run their handlers through Guarded, which hands the exception to the
// application's handler. A library installs its error window there; until then the error is
// shown as an ".:: Erro ::." box. Abort is the silent abort and shows nothing.
using UncaughtHandler = std::function<void(const std::exception&)>;
void setUncaughtHandler(UncaughtHandler handler);
void ReportUncaught(const std::exception& error);

// Runs the handler; returns false when it failed (the failure already reported).
bool Guarded(const std::function<void()>& handler);

} // namespace tulva::platform

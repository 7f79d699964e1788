// The wait cursor shown while a scope runs: set on construction, given back however the scope ends.
#pragma once

#include <QApplication>

namespace tulva::platform {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace tulva::platform

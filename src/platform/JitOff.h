#pragma once

#include <QString>

namespace tulva::platform {

class Connection;

// The session's JIT compilation switched off while the guard lives, and its setting given back
// when it goes (quietly when the connection was lost meanwhile). For a query opened once over
// thousands of rows, compiling its many expressions costs the server more than it saves.
class JitOff {
public:
    explicit JitOff(Connection& connection);
    ~JitOff();
    JitOff(const JitOff&) = delete;
    JitOff& operator=(const JitOff&) = delete;

private:
    Connection& connection_;
    QString before_;
};

} // namespace tulva::platform

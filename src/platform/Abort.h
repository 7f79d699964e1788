#pragma once

#include <exception>

namespace tulva::platform {

// The silent abort: a handler that has already told the user what is wrong (or that simply
// declines an action) throws this to stop the action. Every caller lets it pass, datasets undo
// what the aborted step began, and the error form shows nothing for it.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operação abortada"; }
};

[[noreturn]] inline void abortSilently() { throw Abort(); }

} // namespace tulva::platform

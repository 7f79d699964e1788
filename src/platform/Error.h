#pragma once

#include <QString>

#include <stdexcept>

namespace tulva::platform {

// A failure of our own code that the user must read (bad input, a missing setting). Its text is
// meant to be shown as it stands.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

// The text of any failure to show: an Error's or a DatabaseError's message as it holds it, else
// what() read as UTF-8.
QString MensagemDe(const std::exception& e);

} // namespace tulva::platform

#pragma once

#include "platform/Error.h" // handlers of the server's failures usually handle our own too

#include <QString>

#include <stdexcept>

namespace tulva::platform {

// Failure reported by the database server or by libpq. Carries the server's SQLSTATE ("" when
// the failure is the client's, such as a lost connection) and the message as the server wrote it.
// Messages never carry a password: whoever builds one from a connection attempt scrubs it first.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& sqlState, const QString& message);

    const QString& sqlState() const { return sqlState_; }
    const QString& message() const { return message_; }

private:
    QString sqlState_;
    QString message_;
};

} // namespace tulva::platform

#pragma once

#include "platform/Connection.h"

#include <QString>

#include <memory>

namespace tulva::platform {

// A new connection of our own to the server and database of an open one (ours or the host's),
// built from libpq's record of how that one was opened:
// - without a user: with the same login and password (never shown), for work that must commit
//   apart from the open connection's transaction;
// - with a user: with that login and the given password alone (never the other login's password
//   nor a password file; an empty password is refused, and so is a server that let the login
//   in without asking for it), to check typed credentials.
// Failures throw DatabaseError with a text that shows no password.
std::unique_ptr<Connection> openAnotherConnection(const Connection& base, const QString& user = {},
                                                  const QString& password = {});

} // namespace tulva::platform

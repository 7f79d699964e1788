#pragma once

#include "platform/Database.h"

#include <memory>

namespace tulva::frame {

// The collection connection of the libraries: tulvacob's connection module (DBXConnection) is
// made with it, and tulvafin opens one for each step of its collection work (PassoCobranca).
// Its database (a libpq connection string or a database name), login and password are the
// deployed settings cobranca/servidor, cobranca/usuario and cobranca/senha, named here alone and
// never shown. After every connect the session gets the application role, the language
// settings and the company of the database's "DEFAULT COMPANY" parameter.
void ConfiguraConexaoCobranca(platform::Database& database);

// Company of the "DEFAULT COMPANY" parameter of a collection connection: 0 when it is absent,
// empty or not a number (the data module's Data_Base defaults to 1).
double EmpresaConexaoCobranca(const platform::Database& database);

// One step on the collection connection, for a library that has no such connection of its own:
// the first step opens one from the deployed settings when it begins and closes it when it ends,
// on success and on failure alike, so that nothing of it survives between two steps (work left
// uncommitted is rolled back with the close). A step begun inside another (on the same thread)
// works on the outer step's connection, which stays open until the outer step ends: the inner
// step's statements see the outer step's work, and a statement the outer step prepared still
// finds its connection.
//
// The connection opens in the constructor, before the step does anything elsewhere. A missing
// cobranca/servidor is refused with platform::Error naming the setting and the file; a connection
// or session the server refuses is platform::DatabaseError naming the settings, with the server's
// reason and never the password.
class PassoCobranca {
public:
    PassoCobranca();
    ~PassoCobranca();
    PassoCobranca(const PassoCobranca&) = delete;
    PassoCobranca& operator=(const PassoCobranca&) = delete;

    platform::Connection& conexao() { return *conexao_; }

private:
    std::unique_ptr<platform::Database> banco_; // the outermost step's own; empty in an inner one
    platform::Connection* conexao_ = nullptr;
};

} // namespace tulva::frame

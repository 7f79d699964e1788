#pragma once

#include "platform/Database.h"

#include <memory>

namespace tulva::frame {

// Puts a freshly connected session into the state the product's schemas expect: the
// application role enabled with its password (a deployment setting), the session's language
// settings, and the company. A failing step stops the sequence and its error passes on.
void PreparaSessao(platform::Connection& connection, double empresa);

// Enables the application role with its password (a deployment setting), bound as a parameter.
void HabilitaPapel(platform::Connection& connection);

// A second connection of our own (same server, database and login) in the state the given
// session is in: its role (enabled through HabilitaPapel when the session runs under another
// role than its login), search path, date style, time zone, NLS date format and company. For
// work that runs beside the session's own, in a transaction of its own. Throws when a step
// fails or the role does not come out the same.
std::unique_ptr<platform::Connection> AbreConexaoDaSessao(platform::Connection& connection);

// TULVA.PKG_TULVA.SET_EMPRESA on a connection.
void DefineEmpresa(platform::Connection& connection, double empresa);

// Language of the windows of this library: 1 Portuguese (the default), 2 Spanish, 3 English.
int Idioma();
void DefineIdioma(int idioma);

// Short date format of the library ("dd/mm/yyyy", in the notation of the display masks).
QString FormatoData();

} // namespace tulva::frame

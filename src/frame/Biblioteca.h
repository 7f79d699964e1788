#pragma once

typedef struct pg_conn PGconn;

#include <QStringList>

namespace tulva::platform {
class Connection;
}

namespace tulva::frame {

class TDataModule_Library;
class TF_Erro;
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// Objects of tulvafat and tulvafin created at load and kept until LibExit.
extern TDataModule_Library* DataModule_Library;
extern TF_Erro* F_Erro;
extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

// Start-up of the library: creates the shared objects (no database work). Runs at load when the
// host already has its application object, else at the first entry point.
void IniciaBiblioteca();

// DBSync: takes over the host's connection, reads and deletes its "*BDE*" session rows, applies
// them as the parameters of Data_Base and connects it (role, language settings, company).
void DBSync(PGconn* handle);

// LibExit: frees what start-up created, but the report lookup dialog, which is freed at unload.
void FinalizaBiblioteca();
void DescarregaBiblioteca();

// The "*BDE*" rows of the session, as NAME=value lines ordered by n_value, deleted in the same
// step. Malformed rows (a name without a parameter, a LANGUAGE or DEFAULT COMPANY that is not a
// number) are refused and then left where they were.
QStringList LeParametrosSessao(platform::Connection& connection);

} // namespace tulva::frame

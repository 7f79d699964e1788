// The shared data module of tulvafat and tulvafin: Data_Base on the host's connection.
#include "frame/TDataModule_Library.h"

#include "frame/Sessao.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

namespace tulva::frame {

// Ties session preparation to the connect itself: each time Data_Base connects, the handler reads
// the company from the session parameters and passes it with the connection to PreparaSessao.
TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Data_Base.setAfterConnect([](platform::Database& db) {
        PreparaSessao(db.connection(), EmpresaDosParametros(db));
    });
}

double EmpresaDosParametros(const platform::Database& database)
{
    if (!database.hasParam(QStringLiteral("DEFAULT COMPANY"))) return 1;
    const QString texto = database.param(QStringLiteral("DEFAULT COMPANY"));
    const auto empresa = platform::parseDecimal(texto);
    // The throw leaves the after-connect handler before PreparaSessao is called, so no session is
    // prepared for a guessed company.
    if (!empresa)
        throw platform::Error(QStringLiteral("Empresa padrão inválida nos parâmetros de sessão: \"%1\"").arg(texto));
    return *empresa;
}

} // namespace tulva::frame

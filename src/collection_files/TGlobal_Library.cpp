#include "collection_files/TGlobal_Library.h"

#include "frame/Sessao.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

namespace tulva::cob {

TGlobal_Library::TGlobal_Library(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Global_Library"));
    // The values the connection carries until the host's DBSyncXE replaces them: a window export
    // called first connects with these. They are deployment settings, never written in the code
    // nor shown.
    DBXConnection.setServer(platform::setting(QStringLiteral("cobranca/servidor")),
                            platform::setting(QStringLiteral("cobranca/usuario")),
                            platform::setting(QStringLiteral("cobranca/senha")));
    DBXConnection.setAfterConnect([](platform::Database& db) {
        frame::PreparaSessao(db.connection(), EmpresaPadrao7(db));
    });
}

double EmpresaPadrao7(const platform::Database& database)
{
    return platform::parseDecimal(database.param(QStringLiteral("DEFAULT COMPANY"))).value_or(0);
}

} // namespace tulva::cob

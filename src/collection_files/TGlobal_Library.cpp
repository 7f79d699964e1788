#include "collection_files/TGlobal_Library.h"

#include "frame/Sessao.h"
#include "platform/Numbers.h"

namespace tulva::cob {

TGlobal_Library::TGlobal_Library(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Global_Library"));
    DBXConnection.setAfterConnect([](platform::Database& db) {
        frame::PreparaSessao(db.connection(), EmpresaPadrao7(db));
    });
}

double EmpresaPadrao7(const platform::Database& database)
{
    return platform::parseDecimal(database.param(QStringLiteral("DEFAULT COMPANY"))).value_or(0);
}

} // namespace tulva::cob

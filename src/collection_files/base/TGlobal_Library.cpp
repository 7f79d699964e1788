// tulvacob's connection module: DBXConnection and the grids' shared style.
#include "collection_files/base/TGlobal_Library.h"

#include "frame/ConexaoCobranca.h"
#include "frame/Controles.h"
#include "platform/DBGrid.h"

#include <QHeaderView>

namespace tulva::cob {

TGlobal_Library::TGlobal_Library(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Global_Library"));
    // The deployed connection until the host's DBSyncXE replaces it: a window export called
    // first connects with it.
    frame::ConfiguraConexaoCobranca(DBXConnection);
}

void TGlobal_Library::Default(platform::DBGrid& grade) { frame::EstiloDefault(grade); }
void TGlobal_Library::Default2(platform::DBGrid& grade) { frame::EstiloDefault2(grade); }

} // namespace tulva::cob

// The console's "Inutiliza": the family's inutilization dialog through the console's client.
#include "fiscal_docs/console/TF_Inutilizacao_CTe.h"
#include "fiscal_docs/console/TF_Inutilizacao_eDoc.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "frame/Rotinas.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QTabWidget>

namespace tulva::fiscal_docs::console {

void TF_eDoc::btnInutilizaClick()
{
    cliente_->limpaLog();
    QWidget* aba = PageControl->currentWidget();
    // The company the client speaks for; a console whose client was never configured (a company
    // printing its own notes) offers the session's.
    const double empresa = empresaConfigurada_ > 0 ? empresaConfigurada_ : platform::valueOrZero(frame::EmpresaAtual());
    if (aba == TabSheetMDFe) {
        platform::Messages::informacao(QStringLiteral("Falta Desenvolver!"));
        return;
    }
    if (aba == TabSheetCTe || aba == TabSheetViagem) {
        TF_Inutilizacao_CTe cte(*cliente_, empresa, 0, this);
        platform::Dialogs::exec(cte);
        return;
    }
    TF_Inutilizacao_eDoc dialogo(*cliente_, empresa, this);
    dialogo.setarTipoInutilizacao(aba == TabSheetNFSe ? 1 : 0);
    platform::Dialogs::exec(dialogo);
}

} // namespace tulva::fiscal_docs::console

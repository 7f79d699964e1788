// The list of failures of a run, shown in a small window.
#include "collection_files/base/TF_RelacaoFalhas.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QCloseEvent>

namespace tulva::cob {

// Shows the error messages stored for one remittance in a read-and-close window. The constructor
// only prepares the query and its grid; MostraErros binds the number, opens the query and runs the
// window modally. Closing the window closes the query, and the same window can then be used for
// another remittance.
TF_RelacaoFalhas::TF_RelacaoFalhas(QWidget* parent) : TCF_Single_Form7(parent)
{
    setObjectName(QStringLiteral("F_RelacaoFalhas"));
    setWindowTitle(QStringLiteral("Relação de Falhas - Remessa"));
    // Global_Library is dereferenced here, so it must exist before this window is created.
    platform::FormBuilder ui(this, &Global_Library->DBXConnection);
    SDS_RelacaoFalhas = ui.query("SDS_RelacaoFalhas", "SELECT ERP.ERRO FROM TULVA_FIN.ERROS_REMESSA_PLUGBOLETO ERP "
                                                      "WHERE ERP.SEQUENCIAL_REMESSA = :SEQUENCIAL_REMESSA");
    cxGrid1DBTableView1 = ui.area(Corpo, platform::Arrange::Column)
                              .grid("cxGrid1DBTableView1", ui.source({}, SDS_RelacaoFalhas), {{"ERRO", "Mensagem", 600}});
    resize(680, 360);
}

void TF_RelacaoFalhas::MostraErros(int ASQRemessa)
{
    // Closed first so that the new number takes effect: the open below then fetches its rows, not
    // those of the last remittance.
    SDS_RelacaoFalhas->close();
    SDS_RelacaoFalhas->bind(QStringLiteral("SEQUENCIAL_REMESSA"), ASQRemessa);
    SDS_RelacaoFalhas->open();
    platform::Dialogs::exec(*this);
}

void TF_RelacaoFalhas::closeEvent(QCloseEvent* event)
{
    SDS_RelacaoFalhas->close();
    TCF_Single_Form7::closeEvent(event);
}

} // namespace tulva::cob

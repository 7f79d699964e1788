#include "collection_files/base/TF_RelacaoFalhas.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Query.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace tulva::cob {

TF_RelacaoFalhas::TF_RelacaoFalhas(QWidget* parent) : TCF_Single_Form7(parent)
{
    setObjectName(QStringLiteral("F_RelacaoFalhas"));
    setWindowTitle(QStringLiteral("Relação de Falhas - Remessa"));
    SDS_RelacaoFalhas = new platform::Query(Global_Library->DBXConnection, this);
    SDS_RelacaoFalhas->setObjectName(QStringLiteral("SDS_RelacaoFalhas"));
    SDS_RelacaoFalhas->setSql(QStringLiteral("SELECT ERP.ERRO FROM TULVA_FIN.ERROS_REMESSA_PLUGBOLETO ERP "
                                             "WHERE ERP.SEQUENCIAL_REMESSA = :SEQUENCIAL_REMESSA"));
    auto* corpo = new QVBoxLayout(Corpo);
    cxGrid1DBTableView1 = new platform::DBGrid(Corpo);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(new platform::DataSource(SDS_RelacaoFalhas, this));
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setColumns({{QStringLiteral("ERRO"), QStringLiteral("Mensagem"), 600}});
    corpo->addWidget(cxGrid1DBTableView1);
    resize(680, 360);
}

void TF_RelacaoFalhas::MostraErros(int ASQRemessa)
{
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

// "Detalhes Container": the container window of the manual note's header.
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Container.h"

#include "manual_notes/TF_Nota_Avulsa_Detalhe.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

// Builds the window that edits one container of a manual note and keeps its list of types current.
// The controls write into the header's current container row through DS_Container, so no container
// row is held or stored here. The type list is the only query created here, and it is run again
// when the window is shown.
QPointer<TF_Nota_Avulsa_Detalhe_Container> F_Nota_Avulsa_Detalhe_Container;

TF_Nota_Avulsa_Detalhe_Container::TF_Nota_Avulsa_Detalhe_Container(TF_Nota_Avulsa_Detalhe* cabecalho) : TF_DetailGrid2(cabecalho)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Avulsa_Detalhe_Container"_s);
    setWindowTitle(u"Detalhes Container"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    // The pointer is copied once, so the header must have created DS_Container before it builds
    // this window.
    platform::DataSource* fonte = cabecalho->DS_Container;
    platform::Area a = ui.area(Corpo, Arrange::GridCaptionsAbove);
    edtNumeroOS = a.edit(u"edtNumeroOS"_s, {fonte, u"NUMERO_OS"_s}, u"Número OS"_s, at(1, 0));
    edtNumeroContainer = a.edit(u"edtNumeroContainer"_s, {fonte, u"NUMERO_CONTAINER"_s}, u"Número Container"_s, at(1, 1));
    cbTipoContainer = a.make<platform::DBLookupComboBox>(u"cbTipoContainer"_s, u"Tipo Container"_s, at(1, 2));
    a.stretchColumn(2);
    Q_TipoContainer = ui.query(u"Q_TipoContainer"_s, u"SELECT t.codigo, t.descricao FROM tulva_fis.v_tipo_container t ORDER BY t.descricao"_s);
    DS_TipoContainer = ui.source(u"DS_TipoContainer"_s, Q_TipoContainer);
    // The combo uses two sources: DS_Container takes the chosen code into TIPO_CONTAINER,
    // DS_TipoContainer supplies the codes and descriptions to pick from.
    cbTipoContainer->setDataSource(fonte);
    cbTipoContainer->setDataField(u"TIPO_CONTAINER"_s);
    cbTipoContainer->keyField = u"CODIGO"_s;
    cbTipoContainer->listField = u"DESCRICAO"_s;
    cbTipoContainer->setListSource(DS_TipoContainer);
    cbTipoContainer->setMinimumWidth(200);
    FirstTabField = edtNumeroOS;
    resize(560, 160);
}

void TF_Nota_Avulsa_Detalhe_Container::FormShow()
{
    // Dropping the old result first makes types registered since the last show appear.
    Q_TipoContainer->close();
    Q_TipoContainer->open();
}

} // namespace tulva::manual_notes

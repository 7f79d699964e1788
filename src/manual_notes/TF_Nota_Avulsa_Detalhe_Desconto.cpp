// "Detalhes Desconto": the discount window of the manual note's header.
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Desconto.h"

#include "manual_notes/TF_Nota_Avulsa_Detalhe.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

// Builds the window that types one discount of a manual note into the header's current discount
// row, through DS_Desconto. The percentage drives the value: leaving its edit recalculates VALOR
// from the products total in the header's MainTable, and nothing here works back from value to
// percentage.
QPointer<TF_Nota_Avulsa_Detalhe_Desconto> F_Nota_Avulsa_Detalhe_Desconto;

TF_Nota_Avulsa_Detalhe_Desconto::TF_Nota_Avulsa_Detalhe_Desconto(TF_Nota_Avulsa_Detalhe* cabecalho)
    : TF_DetailGrid2(cabecalho), cabecalho_(cabecalho)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Avulsa_Detalhe_Desconto"_s);
    setWindowTitle(u"Detalhes Desconto"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::DataSource* fonte = cabecalho->DS_Desconto;
    platform::Area a = ui.area(Corpo, Arrange::GridCaptionsAbove);
    rgTipo = a.radioGroup(u"rgTipo"_s, {fonte, u"TIPO_DESCONTO"_s}, u"Tipo"_s, {}, at(1, 0, 1, 3));
    // The two lists pair by position: the third label, "Concedido", stores CO. Keep both in the
    // same order and length.
    rgTipo->setItems({u"Promocional"_s, u"Especial"_s, u"Concedido"_s, u"Troca"_s}, {u"PR"_s, u"ES"_s, u"CO"_s, u"TR"_s});
    rgTipo->setColumns(4); // the four kinds side by side
    edtPercentual = a.edit(u"edtPercentual"_s, {fonte, u"PERCENTUAL"_s}, u"Percentual"_s, at(3, 0));
    edtValor = a.edit(u"edtValor"_s, {fonte, u"VALOR"_s}, u"Valor"_s, at(3, 1));
    a.stretchColumn(2);
    FirstTabField = rgTipo;
    edtPercentual->onExit = [this](QWidget&) { edtPercentualExit(); };
    resize(420, 240);
}

void TF_Nota_Avulsa_Detalhe_Desconto::edtPercentualExit()
{
    platform::Dataset& d = *cabecalho_->Q_Desconto;
    // Tabbing through a row that is only being viewed must not write to it.
    if (!d.editing()) return;
    const double produtos = cabecalho_->MainTable->field(u"TOTAL_PRODUTOS"_s).asFloat();
    // No rounding is applied here: 5 percent of products worth 1,200.00 gives 60.00. The result
    // replaces a value typed by hand.
    d.field(u"VALOR"_s).setValue(d.field(u"PERCENTUAL"_s).asFloat() * produtos / 100.0);
}

} // namespace tulva::manual_notes

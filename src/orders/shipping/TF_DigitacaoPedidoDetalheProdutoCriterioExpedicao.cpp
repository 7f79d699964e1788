// "Detalhes Critério Expedição": one expedition criterion of an order item.
#include "orders/shipping/TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"

#include "orders/shipping/PaginasExpedicaoItem.h"
#include "orders/shipping/RegrasExpedicaoItem.h"
#include "frame/Recusa.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QPushButton>
#include <QRadioButton>

namespace tulva::orders::shipping {

using namespace Qt::StringLiterals;

// Edits one expedition criterion straight in the page's Q_CriterioExpedicao through its data
// source, so the page and this window share the same current row. The constructor binds dates,
// batch number and quantity to that row. FormShow then reads the page's radio buttons to decide
// whether the date panel appears, and B_GravaClick uses the panel's visibility to tell
// ChecaCriterio which kind of criterion it has before handing over to the base save.
TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(PaginasExpedicaoItem& p,
                                                                                                     QWidget* parent)
    : TF_DetailGrid5(parent), paginas(p)
{
    using platform::Arrange;
    setObjectName(u"F_DigitacaoPedidoDetalheProdutoCriterioExpedicao"_s);
    setWindowTitle(u"Detalhes Critério Expedição"_s);
    EscondeBotao(B_Novo);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::DataSource* fonte = paginas.DS_CriterioExpedicao;
    const auto f = [fonte](const char* nome) { return platform::Bound{fonte, QString::fromLatin1(nome)}; };
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area datas = corpo.panel(u"pnlData"_s, Arrange::Form);
    pnlData = datas.widget();
    edtDataInicial = datas.dateEdit(u"edtDataInicial"_s, f("DATA_INICIAL"), u"Data Inicial"_s);
    edtDataFinal = datas.dateEdit(u"edtDataFinal"_s, f("DATA_FINAL"), u"Data Final"_s);
    platform::Area lote = corpo.panel(u"pnlNumeroLote"_s, Arrange::Form);
    pnlNumeroLote = lote.widget();
    edtNumeroLote = lote.edit(u"edtNumeroLote"_s, f("NUMERO_LOTE"), u"Número Lote"_s);
    platform::Area qtde = corpo.panel(u"pnlQuantidade"_s, Arrange::Form);
    edtQuantidade = qtde.numEdit(u"edtQuantidade"_s, f("QUANTIDADE"), u"Quantidade"_s);
    edtQuantidade->Decimals = 3;
    corpo.stretch();
    FirstTabField = edtDataInicial;
    resize(360, 220);
}

// The kind is read at each show, not in the constructor: production date or expiry date checked on
// the page shows the date range, any other choice hides it.
void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow()
{
    TF_DetailGrid5::FormShow();
    pnlData->setVisible(paginas.RBDataProducao->isChecked() || paginas.RbDataValidade->isChecked());
    // The constructor's first field sits on the hidden panel in this case, so the batch number
    // takes its place.
    if (!pnlData->isVisible()) FirstTabField = edtNumeroLote;
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick()
{
    // Runs before the check because the check reads the dataset's fields, not the controls.
    ExecutaOnExit();
    platform::Query& q = *paginas.Q_CriterioExpedicao;
    if (const auto recusa = ChecaCriterio(pnlData->isVisible(), q.field(u"DATA_INICIAL"_s).value(), q.field(u"DATA_FINAL"_s).value(),
                                          q.field(u"NUMERO_LOTE"_s).value().toString())) {
        // Turns the refused field into the name of its control: DATA_FINAL gives edtDataFinal, and
        // anything that is not one of the two dates falls to edtNumeroLote.
        const QString campo = recusa->campo == u"DATA_INICIAL" ? u"edtDataInicial"_s
                              : recusa->campo == u"DATA_FINAL" ? u"edtDataFinal"_s
                                                                : u"edtNumeroLote"_s;
        frame::MostraRecusa(this, {recusa->texto, {}, campo, QMessageBox::Information, {}});
    }
    TF_DetailGrid5::B_GravaClick();
}

} // namespace tulva::orders::shipping

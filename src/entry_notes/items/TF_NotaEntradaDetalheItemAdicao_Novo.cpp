#include "entry_notes/items/TF_NotaEntradaDetalheItemAdicao_Novo.h"

#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(TF_Nota_Entrada_Detalhe_Item_Novo& item)
    : TF_DetailGrid5(&item), item_(item)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_NotaEntradaDetalheItemAdicao_Novo"_s);
    setWindowTitle(u"Adição"_s);
    platform::FormBuilder ui(this, item.MainTable ? item.MainTable->database() : nullptr);
    platform::DataSource* fonte = item.DS_Adicao;
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };

    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    DBEdit1 = corpo.edit(u"DBEdit1"_s, campo("NUMERO_ADICAO"), u"Número Adição"_s, at(0, 1));
    DBEdit1->setMaxLength(3);
    DBEdtCodFabricante = corpo.edit(u"DBEdtCodFabricante"_s, campo("CODIGO_FORNECEDOR"), u"Código Fabricante"_s, at(1, 1));
    B_CodFabricante = corpo.lookupButton(u"B_CodFabricante"_s, at(1, 2));
    DBTxtEsportador = corpo.make<platform::DBText>(u"DBTxtEsportador"_s, {}, at(1, 3));
    DBTxtEsportador->setDataSource(fonte);
    DBTxtEsportador->setDataField(u"RAZAO_SOCIAL_FABRICANTE"_s);
    DBTxtEsportador->setMinimumWidth(260);
    DBEdit3 = corpo.edit(u"DBEdit3"_s, campo("DESCONTO"), u"Desconto"_s, at(2, 1));
    corpo.stretchColumn(3);
    FirstTabField = DBEdit1;

    ui.on(B_CodFabricante, [this] { B_CodFabricanteClick(); });
    DBEdtCodFabricante->onExit = [this](QWidget&) { DBEdtCodFabricanteExit(); };
    DBEdtCodFabricante->installEventFilter(this);
}

bool TF_NotaEntradaDetalheItemAdicao_Novo::eventFilter(QObject* objeto, QEvent* evento)
{
    // F3 in the manufacturer's code clicks its lookup while the button is enabled.
    if (objeto == DBEdtCodFabricante && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            if (B_CodFabricante->isEnabled()) B_CodFabricante->click();
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(objeto, evento);
}

void TF_NotaEntradaDetalheItemAdicao_Novo::B_CodFabricanteClick()
{
    if (DBEdtCodFabricante->isEnabled() && DBEdtCodFabricante->isVisible()) DBEdtCodFabricante->setFocus(Qt::OtherFocusReason);
    const QVariant codigo = item_.PesquisaFornecedorAtivo();
    if (platform::isNull(codigo) || !MainTable) return;
    if (!MainTable->editing()) MainTable->edit();
    MainTable->field(u"CODIGO_FORNECEDOR"_s).setValue(codigo);
    DBEdtCodFabricanteExit();
}

void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteExit()
{
    if (!MainTable || !MainTable->editing()) return;
    // Not found: both cleared without a message, so that the post refuses the row.
    const auto fornecedor = item_.FornecedorAtivo(MainTable->field(u"CODIGO_FORNECEDOR"_s).value().toString());
    MainTable->field(u"RAZAO_SOCIAL_FABRICANTE"_s).setValue(fornecedor ? QVariant(fornecedor->first) : QVariant());
    MainTable->field(u"CODIGO_FABRICANTE"_s).setValue(fornecedor ? fornecedor->second : QVariant());
}

} // namespace tulva::entry_notes::items

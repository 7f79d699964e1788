// "Cortar Produto do Pedido": a cut of the order detail's current item.
#include "orders/TF_DigitacaoPedidoCorteProduto.h"

#include "orders/CortesPedido.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "platform/DBControls.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {
constexpr int kTamanhoJustificativa = 100;
}

TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(TF_DigitacaoPedidoDetalhe& d, QWidget* parent)
    : TF_Single_Form5(parent), detalhe(d)
{
    setObjectName(u"F_DigitacaoPedidoCorteProduto"_s);
    setWindowTitle(u"Cortar Produto do Pedido"_s);
    btnCortarProduto = AdicionaBotao(u"btnCortarProduto"_s, u"&Cortar Produto"_s, u"Cortar Produto"_s, B_Sair);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Form);
    lblProduto = corpo.display(u"lblProduto"_s, u"Produto"_s);
    lblQuantidade = corpo.display(u"lblQuantidade"_s, u"Quantidade"_s);
    lblValorUnitario = corpo.display(u"lblValorUnitario"_s, u"Valor Unitário"_s);
    lblQuantidadeOriginal = corpo.display(u"lblQuantidadeOriginal"_s, u"Quantidade Original"_s);
    lblQuantidadeCortada = corpo.display(u"lblQuantidadeCortada"_s, u"Quantidade Já Cortada"_s);
    // Typed as the rest of the system's numbers ("2,5", "1.250,000"), with thousands separators.
    nedtQtdeCortar = corpo.numEdit(u"nedtQtdeCortar"_s, {}, u"Quantidade à Cortar"_s);
    nedtQtdeCortar->ShowSeparator = true;
    nedtQtdeCortar->MinValue = 0;
    nedtQtdeCortar->MaxValue = 999999999;
    lblUnidadeCortar = corpo.display(u"lblUnidadeCortar"_s, u"Unidade"_s);
    mmJustificativa = corpo.make<QPlainTextEdit>(u"mmJustificativa"_s, u"Justificativa"_s);
    // At most 100 characters, the column's size: what is typed beyond is dropped.
    ui.on(mmJustificativa, &QPlainTextEdit::textChanged, [this] {
        const QString t = mmJustificativa->toPlainText();
        if (t.size() <= kTamanhoJustificativa) return;
        mmJustificativa->setPlainText(t.left(kTamanhoJustificativa));
        mmJustificativa->moveCursor(QTextCursor::End);
    });
    QMenu* menu = ui.menu(u"PopupMenu1"_s);
    CortarProduto1 = ui.item(menu, u"CortarProduto1"_s, u"Cortar Produto"_s);
    ui.on(CortarProduto1, [this] { btnCortarProdutoClick(); });
    ui.on(btnCortarProduto, [this] { btnCortarProdutoClick(); });
    resize(460, 330);
}

void TF_DigitacaoPedidoCorteProduto::FormShow()
{
    TF_Single_Form5::FormShow();
    platform::Dataset& i = *detalhe.Q_Item_Pedido;
    const auto texto = [&i](const char* c) {
        const platform::Field* f = i.findField(QString::fromLatin1(c));
        return f ? platform::textOf(f->value()) : QString();
    };
    const auto numero = [&i](const char* c) {
        const platform::Field* f = i.findField(QString::fromLatin1(c));
        return f ? platform::valueOrZero(f->value()) : 0.0;
    };
    const QString tipo = texto("TIPO_UNIDADE_MEDIDA");
    const bool peso = tipo == u"P" || tipo == u"KG";
    const QString mascara = peso ? u"###,##0.000"_s : u"###,##0"_s;
    const QString unidade = texto("DESC_UNIDADE");
    lblProduto->setText(texto("CODIGO_PRODUTO") + u" - "_s + texto("NOME"));
    lblQuantidade->setText(platform::formatFloat(mascara, numero("QUANTIDADE")) + u" "_s + unidade);
    lblValorUnitario->setText(platform::formatFloat(u"###,##0.0000"_s, numero("VALOR_UNITARIO")));
    lblQuantidadeOriginal->setText(platform::formatFloat(mascara, numero("QUANTIDADE_ORIGINAL")));
    lblQuantidadeCortada->setText(platform::formatFloat(mascara, numero("QUANTIDADE_CORTE")));
    lblUnidadeCortar->setText(unidade);
    nedtQtdeCortar->Decimals = peso ? 3 : 0;
    nedtQtdeCortar->clear();
    mmJustificativa->clear();
    nedtQtdeCortar->setFocus();
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick()
{
    if (!btnCortarProduto->isEnabled()) return;
    const QVariant item = detalhe.Q_Item_Pedido->field(u"SEQUENCIAL_ITEM_PEDIDO"_s).value();
    const auto recusa = CortaItem(frame::DataModule_Library->Data_Base.connection(), item, QuantidadeCortar(),
                                  mmJustificativa->toPlainText());
    if (recusa) {
        frame::AvisaRecusa(this, *recusa);
        return;
    }
    close();
}

double TF_DigitacaoPedidoCorteProduto::QuantidadeCortar() const
{
    // A text that is no number is refused by the box's own message.
    return frame::ArredondaDecimais(unsigned(nedtQtdeCortar->Decimals), nedtQtdeCortar->Value());
}

void TF_DigitacaoPedidoCorteProduto::keyReleaseEvent(QKeyEvent* event)
{
    const bool tecla = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab;
    double quantidade = 0;
    if (tecla) platform::Guarded([&] { quantidade = QuantidadeCortar(); });
    if (tecla && quantidade > 0 && !mmJustificativa->toPlainText().isEmpty()) {
        btnCortarProduto->click();
        return;
    }
    TF_Single_Form5::keyReleaseEvent(event);
}

} // namespace tulva::orders

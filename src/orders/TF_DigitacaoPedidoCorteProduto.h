#pragma once

#include "frame/TF_Single_Form.h"

class QLabel;
class QPlainTextEdit;

namespace tulva::platform {
class TNumEdit;
}

namespace tulva::orders {

class TF_DigitacaoPedidoDetalhe;

// "Cortar Produto do Pedido": cuts a quantity from the order detail's current item. It shows the
// item (product, quantity and unit, unit value, the quantity first ordered, what was cut before)
// and takes the quantity to cut (whole units for an item sold by units, kilos to 3 places for one
// sold by weight) and a justification of up to 100 characters. "&Cortar Produto" (also Enter or
// Tab with both filled) cuts in one unit (CortaItem: the item re-read under its lock and checked
// against what is stored); a refusal leaves the item and the window open, a cut closes it.
class TF_DigitacaoPedidoCorteProduto : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoCorteProduto(TF_DigitacaoPedidoDetalhe& detalhe, QWidget* parent = nullptr);

    TF_DigitacaoPedidoDetalhe& detalhe;
    QPushButton* btnCortarProduto = nullptr;
    QAction* CortarProduto1 = nullptr;
    QLabel* lblProduto = nullptr;
    QLabel* lblQuantidade = nullptr;
    QLabel* lblValorUnitario = nullptr;
    QLabel* lblQuantidadeOriginal = nullptr;
    QLabel* lblQuantidadeCortada = nullptr;
    platform::TNumEdit* nedtQtdeCortar = nullptr;
    QLabel* lblUnidadeCortar = nullptr;
    QPlainTextEdit* mmJustificativa = nullptr;

    void btnCortarProdutoClick();

private:
    // The typed quantity at the box's decimals, as the cut takes it.
    double QuantidadeCortar() const;

protected:
    void FormShow() override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace tulva::orders

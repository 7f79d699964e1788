#pragma once

#include "frame/TF_Single_Form.h"

class QComboBox;

namespace tulva::platform {
class Query;
}

namespace tulva::orders {

// "Motivo Cancelamento Pedido": the reason an order is cancelled for. The reasons
// (TULVA_VEN.MOTIVO_CANCELAMENTO, but reason 1) follow a blank entry 0, chosen at each show.
// "&Confirmar" refuses the blank entry ("É Necessário Informar o Motivo de Cancelamento!", the
// window stays); then the order's card step runs (CancelaLinkPagamentoCartao over the installed
// checkout peers), and only when it lets the order go is the order cancelled
// (TULVA_VEN.PKG_PEDIDO.CANCELAR at the server's date and time, with the reason) in one unit, and
// the window closes. A card step that stops raises its text: nothing is cancelled and the window
// stays open.
class TF_DigitacaoPedidoCancelamento : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoCancelamento(QWidget* parent = nullptr);

    double sequencial_pedido = 0; // set by the opener
    platform::Query* Q_Motivo = nullptr;
    QPushButton* B_Confirmar = nullptr;
    QComboBox* cbMotivo = nullptr; // data: SEQUENCIAL_MOTIVO_CANCELAMENTO

    void B_ConfirmarClick();

protected:
    void FormShow() override;
};

} // namespace tulva::orders

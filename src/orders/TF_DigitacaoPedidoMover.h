#pragma once

#include "frame/TF_Single_Form.h"

#include <QString>

#include <optional>

class QComboBox;
class QLabel;

namespace tulva::platform {
class Query;
}

namespace tulva::orders {

class TF_DigitacaoPedido;

// "Mover Pedido": the list's current order moved to another company of the user. It shows the
// order ("Pedido Origem": company, number, agent, customer, category, total) and lists the
// companies the user may see but the order's; "&Confirmar" asks, then cancels the order in its
// company and recreates it in the chosen one (TULVA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA) in one
// unit, and closes. With no other company the list is empty and "&Confirmar" stays disabled, so
// the package is never called without a destination. A failure reaches the error form and the
// window stays open with nothing committed.
class TF_DigitacaoPedidoMover : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoMover(TF_DigitacaoPedido& lista, QWidget* parent = nullptr);

    TF_DigitacaoPedido& lista;
    platform::Query* Q_Empresa = nullptr; // the destination companies
    QPushButton* B_Confirmar = nullptr;
    QComboBox* cbEmpresa = nullptr;
    QLabel* lblEmpresa = nullptr;
    QLabel* lblPedido = nullptr;
    QLabel* lblAgente = nullptr;
    QLabel* lblCliente = nullptr;
    QLabel* lblCategoria = nullptr;
    QLabel* lblTotal = nullptr;

    void ExibeDadosPedido();
    void B_ConfirmarClick();

protected:
    void FormShow() override;
};

// "&Mover" on the list: the refusal of an order that may not move (in a romaneio, cancelled,
// open, tested in that order), none when it may.
std::optional<QString> RecusaMoverPedido(double romaneio, const QString& condicaoPedido, int fechado);

} // namespace tulva::orders

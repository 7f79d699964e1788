#pragma once

#include "frame/TF_Single_Form.h"

class QLabel;

namespace tulva::platform {
class DataSource;
class DBGrid;
class Query;
class TNumEdit;
class UpdateSql;
}

namespace tulva::receivables::devolucoes {

// "Exportação dos Produtos Expedidos - Manual": the shipped quantity and weight of each item of
// an order saved during the goods return (the orders listed under selection key 0), typed by hand.
// Each row is written when it is posted; the quantity to invoice follows the shipped quantity.
// No checks of its own: any quantity or weight is accepted.
class TF_DevolucaoExportacaoProdutosManual : public frame::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_DevolucaoExportacaoProdutosManual(QWidget* parent = nullptr);
    ~TF_DevolucaoExportacaoProdutosManual() override;

    platform::TNumEdit* edtPedido = nullptr;
    QPushButton* btnPesquisaPedido = nullptr;
    QLabel* lblCliente = nullptr;
    platform::Query* Q_Item_Pedido = nullptr;
    platform::DataSource* DS_Item_Pedido = nullptr;
    platform::UpdateSql* Upd_Item = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;

    // The order edit's exit: a row being edited is posted first; an order found shows its
    // customer and its items, one not found leaves the label and the grid as they were.
    void edtPedidoExit();

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void btnPesquisaPedidoClick();
};

} // namespace tulva::receivables::devolucoes

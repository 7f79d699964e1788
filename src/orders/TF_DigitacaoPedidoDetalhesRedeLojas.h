#pragma once

#include "frame/TF_Single_Form.h"

namespace tulva::platform {
class DBGrid;
class Query;
}

namespace tulva::orders {

class TF_DigitacaoPedidoDetalhe;

// "Redes Lojas": the stores of the order customer's network (the customers of its head office's
// CNPJ, or of its own when it is the head office), those already in the order's distribution
// ticked and first by their column. A blocked store or a 51st is refused when ticked, its box
// reset; the blocked ones are drawn red. "&Confirmar" writes the change in one unit
// (GravaLojasSelecionadas) and closes; "&Sair" closes writing nothing.
class TF_DigitacaoPedidoDetalhesRedeLojas : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoDetalhesRedeLojas(TF_DigitacaoPedidoDetalhe& detalhe, QWidget* parent = nullptr);

    TF_DigitacaoPedidoDetalhe& detalhe;
    platform::Query* Q_RedesLojas = nullptr;
    platform::DBGrid* cxGridRedesLojas = nullptr;
    QPushButton* B_Adicionar = nullptr;
    int qtdeAdicionada = 0; // the stores selected while the dialog is open

    void B_AdicionarClick();

protected:
    void FormShow() override;

private:
    void Q_RedesLojasBeforePost();
};

} // namespace tulva::orders

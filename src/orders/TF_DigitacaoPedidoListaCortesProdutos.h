#pragma once

#include "frame/TF_Single_Form.h"

class QRadioButton;
class QTabWidget;

namespace tulva::platform {
class DBGrid;
class Query;
}

namespace tulva::orders {

class TF_DigitacaoPedidoDetalhe;

// "Lista de Cortes de Produtos": the pending and the discarded cuts of the customer of the order
// being edited, of all its orders ("Todos") or of that order only ("Meu Pedido"). The lists show
// what is left of each cut (cut less rescued) in boxes and kilos (Figuras), its value and the
// product's available stock; only the tick column is editable, ticks live in the list. "&Descartar"
// discards the ticked cuts after a question (DescartaCortes); "&Recuperar" rescues the ticked cuts
// with stock into the order (ResgataCortes, the detail's credit-check sequence on their value; a
// refusal shown after the unit's rollback leaves everything and the window open) and closes.
class TF_DigitacaoPedidoListaCortesProdutos : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoListaCortesProdutos(TF_DigitacaoPedidoDetalhe& detalhe, QWidget* parent = nullptr);

    TF_DigitacaoPedidoDetalhe& detalhe;
    platform::Query* Q_Pendentes = nullptr;
    platform::Query* Q_Descartados = nullptr;
    platform::DBGrid* grdPendentes = nullptr;
    platform::DBGrid* grdDescartados = nullptr;
    QPushButton* btnRecuperar = nullptr;
    QPushButton* btnDescartar = nullptr;
    QAction* Recuperar1 = nullptr;
    QAction* Descartar1 = nullptr;
    QRadioButton* rbTodos = nullptr;
    QRadioButton* rbMeuPedido = nullptr;
    QTabWidget* pgcCortes = nullptr;
    QWidget* pnlBotoes = nullptr;
    QPushButton* btnSelecionarTodos = nullptr;
    QPushButton* btnDesmarcarTodos = nullptr;
    QPushButton* btnInverterSelecao = nullptr;

    int filtro() const; // 0 "Todos", 1 "Meu Pedido"
    void AbreListas();
    void Q_PendentesAfterOpen();
    void btnDescartarClick();
    void btnRecuperarClick();

protected:
    void FormShow() override;

private:
    // The keys of the ticked pending rows.
    QVariantList marcados() const;
};

} // namespace tulva::orders

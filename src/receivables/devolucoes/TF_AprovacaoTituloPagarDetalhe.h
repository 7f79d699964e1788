#pragma once

#include "frame/TF_Single_Form.h"

class QLabel;
class QTabWidget;

namespace tulva::platform {
class DataSource;
class DBEdit;
class DBGrid;
class Query;
}

namespace tulva::receivables::devolucoes {

// "Detalhes da Devolução": what a goods return did to the receivable title it touched, read-only:
// the title with its order, notes and agent (Q_Detalhes: only a title with an agent is found, and a
// title related to two orders fails to open), its collection instructions, the order's returned
// items with their discounts and the agent's commission account of the order. "&Título Receber"
// opens the title in its detail window, read-only.
//
// Only the history mode is built: the opener sets titulo_historico, the return's title and the
// return order's order, then shows the window.
class TF_AprovacaoTituloPagarDetalhe : public frame::TF_Consult_Form {
    Q_OBJECT
public:
    explicit TF_AprovacaoTituloPagarDetalhe(QWidget* parent = nullptr);

    bool titulo_historico = false;
    double sequencialTituloReceber = 0; // the return's title
    double sequencialPedido = 0;        // the return order's order

    // Opens one title of the company read-only in the title detail, through a titles list made for
    // it and released afterwards, also on failure.
    void AbreTituloReceberConsulta(double empresa, double titulo);
    void b_detalheClick();

    QPushButton* b_detalhe = nullptr;
    QPushButton* b_imprime = nullptr;
    platform::Query* Q_Detalhes = nullptr;
    platform::Query* Q_Instrucao = nullptr;
    platform::Query* Q_Comissao = nullptr;
    platform::Query* Q_ContaCorrente = nullptr;
    platform::DBEdit* edtPedido = nullptr;
    platform::DBEdit* edtNotaFiscal = nullptr;
    platform::DBEdit* edtTitulo = nullptr;
    platform::DBEdit* edtAgente = nullptr;
    // The order's totals over its account rows, as "##,###,##0.00".
    QLabel* lblTotalValorBase = nullptr;
    QLabel* lblComissao = nullptr;
    QLabel* lblExtornoComissao = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* tsInstrucoes = nullptr;
    platform::DBGrid* grdInstrucoes = nullptr;
    platform::DBGrid* grdItensDevolvidos = nullptr;
    platform::DBGrid* grdContaCorrente = nullptr;

protected:
    void FormShow() override;
};

} // namespace tulva::receivables::devolucoes

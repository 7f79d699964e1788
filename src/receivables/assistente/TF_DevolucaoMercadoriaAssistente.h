#pragma once

#include "frame/TF_Global_Form.h"
#include "receivables/devolucoes/ContextoDevolucao.h"
#include "receivables/devolucoes/PedidoDevolucao.h"
#include "receivables/devolucoes/RegrasAssistenteDevolucao.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace tulva::receivables::assistente {

// "Assistente - Devolução Mercadoria": the steps after a goods return was described, one page
// each, the page sequence by the return's type and extent (devolucoes::Avanca and Volta). Each
// step opens the window that does the work with its presets. The wizard runs inside the unit of
// work of ExecutaAssistenteDevolucao; each step's writes are savepoints in it, so cancelling
// undoes everything and concluding keeps everything.
class TF_DevolucaoMercadoriaAssistente : public frame::TF_Global_Form {
    Q_OBJECT
public:
    TF_DevolucaoMercadoriaAssistente(devolucoes::ContextoDevolucao& contexto, QWidget* parent = nullptr);

    double pedido = 0;                       // the order made at the order step
    // The return's order dataset (Q_Pedido with UPD_Pedido), which the order entry edits.
    devolucoes::PedidoDevolucao* Pedido = nullptr;
    double sequencial_pedido_abatimento = 0; // the order chosen for an abatement, 0 when none
    bool atualiza_item = false;              // the order update succeeded
    double gerou_titulo = 0;                 // the payable launched, 0 when none
    QString tipo_devolucao;                  // the type letter sent by the order update

    struct Pagina {
        QWidget* folha = nullptr;
        QPushButton* voltar = nullptr;   // "< &Voltar" (none on page 6)
        QPushButton* avancar = nullptr;  // "&Avançar >" or the finishing "&Concluir"
        QPushButton* cancelar = nullptr; // "&Cancelar"
    };
    std::array<Pagina, 12> paginas;
    QStackedWidget* PageControl1 = nullptr;

    QLineEdit* EditMotivo = nullptr;
    QPushButton* B_PesquisaMotivo = nullptr;
    QLabel* LbMotivo = nullptr;
    QPushButton* B_AtualizaPedido = nullptr;
    std::array<QPushButton*, 12> B_Instrucao{}; // on pages 1, 2, 5 and 9
    QPushButton* B_BaixaTitulo = nullptr;
    QPushButton* B_GerarPedido = nullptr;
    QPushButton* B_ExportacaoExpedidos = nullptr;
    QPushButton* B_ExportacaoManual = nullptr;
    QPushButton* B_TituloPagar = nullptr;   // page 9
    QPushButton* B_TituloReceber = nullptr; // page 7
    QLineEdit* EditPedidoAbatimento = nullptr;
    QPushButton* B_PesquisaPedido = nullptr;
    QRadioButton* RbInstrucao = nullptr;    // page 11
    QRadioButton* RbTituloPagar = nullptr;

    int paginaAtual() const;

    // The steps, as the buttons run them.
    void AvancarClick();
    void VoltarClick();
    void CancelarClick();
    void EditMotivoExit();
    void B_AtualizaPedidoClick();
    void InstrucaoClick(int pagina);
    void B_BaixaTituloClick();
    void B_ExportacaoManualClick();
    void B_GerarPedidoClick();
    void B_ExportacaoExpedidosClick();
    void B_TituloReceberClick();
    // The payable of the return (page 0 of type 7, page 9's "&Título Pagar", page 11's "Título a
    // Pagar"): the payables list held hidden in return mode, its detail on a new title; the title
    // saved is linked to the return (TULVA_VEN.DEVOLUCAO_PEDIDO_PAGAR) and the page's buttons
    // follow whether one was made.
    void TituloPagar(int pagina);
    void PedidoAbatimentoInformado(double pedido);

protected:
    void FormShow() override;

private:
    void vaiPara(int pagina);
    void conclui();
    devolucoes::ContextoDevolucao& c;
};

// Runs the wizard for a goods return in one unit of work: a platform::Transaction on the
// library's connection begun before the wizard shows, committed when the wizard is concluded
// (finished flag 1) and rolled back when it is cancelled or fails, so that a cancelled return
// leaves the database as it was before the wizard. Returns the finished flag.
int ExecutaAssistenteDevolucao(devolucoes::ContextoDevolucao& contexto, QWidget* parent = nullptr);

} // namespace tulva::receivables::assistente

#pragma once

#include "frame/TF_Single_Form.h"
#include "receivables/devolucoes/TransferenciaCaixas.h"

class QLabel;

namespace tulva::platform {
class DataSource;
class DBGrid;
class Query;
class TNumEdit;
}

namespace tulva::receivables::devolucoes {

// "Exportação de Produtos Expedidos": moves shipped boxes between an origin and a destination
// order, each local or only in the master (TransfereCaixas). Driven by hand, by the goods return
// (executandoDevolucao), by the fiscal-document cancellation (SetarPedidoOrigemDestino, and its
// undo DesfazerTransferenciaPedidoOrigemDestino). A move runs inside the caller's transaction when
// there is one (as a savepoint: the caller's commit or rollback decides), in its own otherwise.
class TF_ExportacaoProdutosExpedidos : public frame::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_ExportacaoProdutosExpedidos(QWidget* parent = nullptr);

    bool executandoDevolucao = false;
    bool executandoCancelamentoNFe = false;
    bool vFinalizadaTransferencia = false; // after closing in cancellation mode: the origin order is empty

    // The cancellation's move: the two orders in the edits, then shown modally (the show moves
    // every box at once when the origin is simple). Nothing when either number is 0.
    void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
    // The cancellation's undo, without showing the window: true at once when either number is 0;
    // a simple origin gets every box of the destination back; a composed or similar origin is
    // refused (false) while the destination still holds boxes.
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

    // The edits' exit steps and the move buttons.
    void edtPedidoOrigemExit();
    void edtPedidoDestinoExit();
    void edtItemOrigemExit();
    void edtItemDestinoExit();
    void btnInsereClick();       // ">"
    void btnInsereTodosClick();  // ">>"
    void btnRetornaClick();      // "<"
    void btnRetornaTodosClick(); // "<<"
    void HabilitarBotoesTransferencia();

    platform::TNumEdit* edtPedidoOrigem = nullptr;
    platform::TNumEdit* edtItemOrigem = nullptr;
    platform::TNumEdit* edtPedidoDestino = nullptr;
    platform::TNumEdit* edtItemDestino = nullptr;
    QLabel* lblClienteOrigem = nullptr;
    QLabel* lblProdutoOrigem = nullptr;
    QLabel* lblClienteDestino = nullptr;
    QLabel* lblProdutoDestino = nullptr;
    QPushButton* btnPesquisaPedidoOrigem = nullptr;
    QPushButton* btnPesquisaItemOrigem = nullptr;
    QPushButton* btnPesquisaPedidoDestino = nullptr;
    QPushButton* btnPesquisaItemDestino = nullptr;
    QWidget* pnlOrigem = nullptr;
    QWidget* pnlDestino = nullptr;
    QWidget* pnlTransferencia = nullptr;
    QPushButton* btnInsere = nullptr;
    QPushButton* btnInsereTodos = nullptr;
    QPushButton* btnRetorna = nullptr;
    QPushButton* btnRetornaTodos = nullptr;
    platform::Query* Q_Origem = nullptr;
    platform::Query* Q_Destino = nullptr;
    platform::DataSource* DS_Origem = nullptr;
    platform::DataSource* DS_Destino = nullptr;
    platform::DBGrid* DBGridOrigem = nullptr;
    platform::DBGrid* DBGridDestino = nullptr;

    Link link_PedidoOrigem() const { return linkOrigem_; }
    Link link_PedidoDestino() const { return linkDestino_; }
    int nTodos() const { return nTodos_; }

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;

private:
    // One side's controls.
    struct Lado {
        platform::TNumEdit* pedido;
        platform::TNumEdit* item;
        QLabel* cliente;
        QLabel* produto;
        platform::Query* caixas;
        platform::DBGrid* grade;
    };
    Lado origem() const;
    Lado destino() const;
    void saidaPedido(bool ehOrigem);
    void saidaItem(bool ehOrigem);
    void abreCaixas(const Lado& lado, Link link, double produto);
    void TransferirCaixas(bool daOrigem, bool todos);
    void ShowPasso();
    void pesquisaPedido(bool ehOrigem);
    void pesquisaItem(bool ehOrigem);
    bool mostrando() const;
    [[noreturn]] void recusa(const QString& texto, QWidget* foco = nullptr);

    double pedidoOrigemAntigo_ = 0;
    double pedidoDestinoAntigo_ = 0;
    double nSeqItemPedidoOrigem_ = 0;
    double nSeqItemPedidoDestino_ = 0;
    int nTodos_ = 0;
    Link linkOrigem_ = Link::Nenhum;
    Link linkDestino_ = Link::Nenhum;
    bool vSimilarComposicao_ = true; // set at creation; the cancellation reads it from the origin order
    bool vDesfazerTransferenciaPedido_ = false;
};

} // namespace tulva::receivables::devolucoes

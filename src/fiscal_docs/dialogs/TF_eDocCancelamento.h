#pragma once

// "Cancelamento": the justification of a cancellation request of the document manager and, for
// romaneio notes whose orders were loaded by barcode reader, the commercial reason and what
// happens to the shipped goods: "Desistência da Venda" (a closed physical reception may be
// required) or "Novo Faturamento" (the shipped boxes moved to a destination order through the
// shipped-items transfer window, undone when the dialog is left without confirming). The
// console creates one for a request, shows it once and reads `dados()` afterwards; the per-note
// values of the several-notes view stay in the console's selected notes (Q_NFeSelecionada).

#include "fiscal_docs/dialogs/RegrasCancelamento.h"
#include "frame/TF_Single_Form.h"

#include <QSet>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QGroupBox;

namespace tulva::platform {
class DataSource;
class DBGrid;
class Query;
} // namespace tulva::platform

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::dialogs {

// What the dialog hands the console.
struct DadosCancelamento {
    QString justificativa;
    QString motivo = QStringLiteral("D");
    int reimprime = 0;
    double id_recepcao_produto = 0;
    double sequencial_pedido_destino = 0;
    bool cancelamento_nota = false;
};

class TF_eDocCancelamento : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_eDocCancelamento(console::TF_eDoc& console, QWidget* parent = nullptr);
    ~TF_eDocCancelamento() override;

    // Kept for the callers' sake: it decides nothing.
    void validaReimpressao(const QString& tipo);
    const DadosCancelamento& dados() const { return dados_; }

    int imprime = 0;
    bool vVariosDocumentosComLeitor = false;
    bool vConfirma = false;
    bool vNotaFaturamento = false;
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vRecepcaoAutomatica = false;
    bool vExistePedidoItensLeitor = false;
    int vQtdNfeSelecComLeitor = 0;
    double oldPedido = 0, newPedido = 0;

    // The handlers, public for the tests that drive the dialog headless.
    void B_OKClick();
    void B_SairClick() override;
    void rdbDesistenciaVendaClick();
    void rdbNovoFaturamentoClick();
    void edtRecepcaoFisicaExit();
    void edtPedidoDestinoExit();
    void btnTransferirExpedicaoClick();
    // The several-notes grid: the current row's transfer button, Enter in its reason column, and
    // the ellipsis searches.
    void transferirLinha();
    void enterNaGrade();
    void pesquisaRecepcao();
    void pesquisaPedidoDestino();
    // The undo of the transfers made here; false as soon as one fails.
    bool desfazerTransferencias();

    QPlainTextEdit* MemoJustificativaCancelamento = nullptr;
    QGroupBox* pnlMotivo = nullptr;
    QRadioButton *rdbDesistenciaVenda = nullptr, *rdbNovoFaturamento = nullptr;
    QWidget *pnlRecepcao = nullptr, *pnlDestino = nullptr, *pnlTransferencia = nullptr;
    QLineEdit *edtRecepcaoFisica = nullptr, *edtPedidoDestino = nullptr;
    QPushButton *btnPesquisaRecepcao = nullptr, *btnPesquisaPedido = nullptr, *btnTransferirExpedicao = nullptr;
    QCheckBox* chkTransferencia = nullptr;
    QGroupBox* pnlVariosDocumentos = nullptr;
    platform::DBGrid* DBGridDocumentos = nullptr;
    QPushButton* B_OK = nullptr;

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Query& notas() const;
    bool notasAbertas() const;
    SituacaoCancelamento situacao() const;
    void aplicaPaineis();
    void colunas(const PaineisCancelamento& p);
    void tomaValores();
    double empresa() const;
    double pedidoDaNota() const;
    void ValidarRecepcaoFisica();
    void ValidaPedidoDestino(bool daGrade);
    bool validaPedido(double origem, double destino, double anterior);
    FigurasPedido figuras(double pedido) const;
    bool transfere(double origem, double destino);
    bool desfaz(double origem, double destino);

    console::TF_eDoc& console_;
    platform::DataSource* DS_Notas = nullptr;
    DadosCancelamento dados_;
    QString vMotivoCancelamento = QStringLiteral("D");
    double vRecepcaoFisica = 0, vPedidoDestino = 0;
    bool fechando_ = false;
    double pedidoTransferido_ = 0; // the single-note view's destination of the transfer made here
    QSet<double> linhasTransferidas_; // the several-notes view's origin orders moved here
};

// The cancellation dialog of a CT-e or MDF-e selection: only the justification (no reprint, no
// print), shown once; its answer (cancelamento_nota 0 when the user gave it up).
DadosCancelamento PedeJustificativaCancelamento(console::TF_eDoc& console);

} // namespace tulva::fiscal_docs::dialogs

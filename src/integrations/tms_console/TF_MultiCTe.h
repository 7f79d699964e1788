#pragma once

// The transport-management console's window ("Multi CTe") over one romaneio: the header, the
// load's notes in two bands with their tick box, the selection buttons, the operation groups and
// the progress pane, over EnvioMultiCTe. Its opener sets SequencialRomaneio before showing it.

#include "integrations/tms_console/DocumentosPdfMultiCTe.h"
#include "integrations/tms_console/EnvioMultiCTe.h"

#include "frame/TF_Single_Form.h"

#include <memory>

class QLabel;
class QPushButton;
class QTextEdit;

namespace tulva::platform {
class Connection;
class DBGrid;
class DataSource;
class MemDataset;
} // namespace tulva::platform

namespace tulva::integrations::tms_console {

class TF_MultiCTe : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    TF_MultiCTe(platform::Connection& banco, QWidget* parent = nullptr);
    ~TF_MultiCTe() override;

    // The load shown; set by the opener before the window is shown.
    double SequencialRomaneio = 0;

    void FormShow() override;
    void B_LocalizaClick();
    void b_SelecionarTodosClick() { MarcaTodos(1); }
    void b_DesmarcarTodosClick() { MarcaTodos(0); }
    void b_InverterSelecaoClick();
    void btnEnviarNFeClick();
    void btnResolveNFeClick();
    void btnCancelaNFeClick();
    // One line of the progress pane.
    void exibirLog(const QString& texto, const QColor& cor);
    // The grid's ticked notes.
    int QuantidadeSelecionados() const;
    // The CT-e and MDF-e PDFs merged and opened or printed, each only while its button is enabled;
    // a failure is the pane's red line.
    void btnVisualizaCTeClick();
    void btnImprimeCTeClick();
    void btnVisualizaMDFeClick();
    void btnImprimeMDFeClick();

    EnvioMultiCTe* console() { return console_.get(); }

    QPushButton* B_Localiza = nullptr;
    QLabel* lblRomaneio = nullptr;
    QLabel* lblTransportador = nullptr;
    QLabel* lblPlaca = nullptr;
    QLabel* lblSituacaoCarga = nullptr;
    QLabel* lblMDFeNumero = nullptr;
    QLabel* lblMDFeSituacao = nullptr;
    platform::MemDataset* Q_NotasFiscais = nullptr;
    platform::DataSource* DS_NotasFiscais = nullptr;
    platform::DBGrid* grdNotasFiscais = nullptr;
    QPushButton* b_SelecionarTodos = nullptr;
    QPushButton* b_DesmarcarTodos = nullptr;
    QPushButton* b_InverterSelecao = nullptr;
    QPushButton* btnEnviarNFe = nullptr;
    QPushButton* btnResolveNFe = nullptr;
    QPushButton* btnCancelaNFe = nullptr;
    QPushButton* btnVisualizaCTe = nullptr;
    QPushButton* btnImprimeCTe = nullptr;
    QPushButton* btnVisualizaMDFe = nullptr;
    QPushButton* btnImprimeMDFe = nullptr;
    QTextEdit* RichProgresso = nullptr;

private:
    void MarcaTodos(int valor);
    void documentoPdf(QPushButton* botao, AcaoPdf acao, DocumentoPdf tipo, const QString& erro);
    void mostra();
    QVector<NotaSelecao> selecao() const;
    void aplicaSelecao(const QVector<NotaSelecao>& notas);

    platform::Connection& banco_;
    std::unique_ptr<EnvioMultiCTe> console_;
};

} // namespace tulva::integrations::tms_console

#pragma once

// The trip-monitoring console's window ("Integração Monitoramento de Viagens"): the romaneio's
// header, the progress log and the operation buttons over OperacoesConsole. Its openers (the
// invoicing console, shown modally; the document manager, unattended: FormShow then
// btn_EnviaClick) set the company, the romaneio and vForm, and read the log's text and
// vViagemFaturada afterwards.

#include "integrations/monitoring_console/OperacoesConsole.h"

#include "frame/TF_Single_Form.h"

#include <memory>

class QLabel;
class QPushButton;
class QTextEdit;

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::monitoring_console {

class TF_IntegracaoMonitoramentoViagens : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    TF_IntegracaoMonitoramentoViagens(platform::Connection& banco, QWidget* parent = nullptr);
    ~TF_IntegracaoMonitoramentoViagens() override;

    double vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    QString vForm;

    // The parameters and the header; the document manager calls it itself before btn_EnviaClick.
    void FormShow() override;
    void btn_EnviaClick();
    void btnCorrigeClick();
    void btnCancelaClick();
    // The invoicing console's delivery-monitoring opening: "Resolve" hidden and "Cancela" moved
    // into its place.
    void OcultaResolve();

    bool vViagemFaturada() const { return console_->vViagemFaturada; }
    ConsoleMonitoramento& console() { return *console_; }
    // The operations FormShow made (none before it ran).
    OperacoesConsole* operacoes() { return operacoes_.get(); }

    QLabel* lblRomaneio = nullptr;
    QLabel* lblCodigoMotorista = nullptr;
    QLabel* lblNomeMotorista = nullptr;
    QLabel* lblPlaca = nullptr;
    QTextEdit* memoRetorno = nullptr;
    QPushButton* btn_Envia = nullptr;
    QPushButton* btnCorrige = nullptr;
    QPushButton* btnCancela = nullptr;
    QPushButton* btnEnviaCarga = nullptr;
    QPushButton* btnEnviaPedidos = nullptr;
    QPushButton* btnProcessaRetorno = nullptr;
    QPushButton* btnCancelaRota = nullptr;
    QPushButton* Button1 = nullptr;

private:
    void Q_Romaneio();

    platform::Connection& banco_;
    std::unique_ptr<ConsoleMonitoramento> console_;
    std::unique_ptr<OperacoesConsole> operacoes_;
};

} // namespace tulva::integrations::monitoring_console

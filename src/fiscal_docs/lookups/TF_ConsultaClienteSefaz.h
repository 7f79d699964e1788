#pragma once

#include "fiscal_docs/lookups/ConsultaClienteSefaz.h"
#include "fiscal_docs/lookups/ConsultaSefaz.h"
#include "frame/TF_Global_Form.h"

#include <memory>

class QLabel;
class QProgressBar;
class QTextEdit;

namespace tulva::fiscal_docs::lookups {

// "Consulta Cliente Sefaz": the batch customer check of one romaneio, shown while it runs. One
// class for both twins (TF_FaturamentoConsultaClienteSefaz before invoicing,
// TF_ExpedicaoNovoConsultaClienteSefaz for shipping); Diferencas(gemeo) holds what differs. The
// caller creates it, calls gerenciaConsultaClienteSefaz, reads bloqueado, sMsg and
// qtdeNaoConsultado (offering validarPedidosSemConsulta when some were not consulted) and
// releases it. The check runs once each time the dialog is shown.
class TF_ConsultaClienteSefaz : public frame::TF_Global_Form {
    Q_OBJECT
public:
    TF_ConsultaClienteSefaz(GemeoConsulta gemeo, platform::Connection& banco, QWidget* parent = nullptr);
    ~TF_ConsultaClienteSefaz() override;

    QLabel* lblConsultandoRomaneio = nullptr;
    QProgressBar* barraProgressoConsulta = nullptr;
    QTextEdit* redtResultado = nullptr;

    double romaneioConsulta = 0;
    bool bloqueado = false;
    double qtdeNaoConsultado = 0;
    QString sMsg;

    // Shows the dialog modally when the romaneio has orders to check; otherwise clears the
    // fields without showing anything.
    void gerenciaConsultaClienteSefaz(double romaneio);
    void executaConsultaSefaz();
    // The release of the orders not consulted: the supervisor login, then the release flag
    // (LIBERA_PEDIDO_SEM_SINTEGRA) of the user who authenticated; without it "Usuário sem
    // permissão para Liberar Romaneio". False refuses the caller's operation.
    bool validarPedidosSemConsulta();

protected:
    void FormShow() override;
    void hideEvent(QHideEvent* event) override;

private:
    GemeoConsulta gemeo_;
    platform::Connection& banco_;
    std::unique_ptr<ConsultaSefaz> registro_;
    bool consultado_ = false; // the check of this showing has run
};

} // namespace tulva::fiscal_docs::lookups

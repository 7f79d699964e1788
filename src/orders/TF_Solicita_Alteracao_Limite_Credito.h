#pragma once

#include "frame/TF_EntryGrid2.h"

#include <QPointer>

#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;

namespace tulva::platform {
class Query;
}

namespace tulva::orders {

class TF_Solicita_Alteracao_Limite_Credito_Detalhe;

// "Solicitação de Limite de Crédito": the credit-limit requests (TULVA_FIN.LIMITE_SOLICITACAO with
// their customer) of a period, of one customer or all ("< Todos >"), in a banded grid (the
// request, its approval; pending ones in red). "&Novo" opens the detail on a new request
// ('MA'), "&Altera" on the current one, "&Exclui" asks and deletes it. Only a user who may ask
// for credit of a company that controls credit analysis uses it: anyone else is told why and the
// window closes itself.
//
// The order detail creates it only as the holder of the request query and opens the detail on a
// new request of the order's customer ('PD'). The detail is created with the list and goes with
// it, so it never edits a query that is gone.
class TF_Solicita_Alteracao_Limite_Credito : public frame::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Solicita_Alteracao_Limite_Credito(QWidget* parent = nullptr);
    ~TF_Solicita_Alteracao_Limite_Credito() override;

    platform::Query* Q_ValidaUsuario = nullptr;
    QLineEdit* edtCliente = nullptr; // 0: every customer
    QPushButton* B_ClienteSolicitaLimite = nullptr;
    QLabel* lblCliente = nullptr;
    QDateEdit* edtDataInicial = nullptr;
    QDateEdit* edtDataFinal = nullptr;
    QAction* Localiza1 = nullptr; // "&Localiza", F9

    TF_Solicita_Alteracao_Limite_Credito_Detalhe& detalhe() const { return *detalhe_; }

    void ValidaPermissaoSolicitacao();
    // The current request's origin with its text.
    void DefineOrigem(const QString& origem);
    void B_ClienteSolicitaLimiteClick();
    // False when the typed customer does not exist (the warning shown, the filter cleared).
    bool edtClienteExit();
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
    void MainTableAfterOpen() override;
    bool eventFilter(QObject* watched, QEvent* event) override; // F3 in the customer filter

private:
    platform::Connection& banco() const;
    double clienteFiltro() const;
    void MainTableAfterInsert();

    std::unique_ptr<TF_Solicita_Alteracao_Limite_Credito_Detalhe> detalhe_;
};

// The window's global reference, while one exists.
extern QPointer<TF_Solicita_Alteracao_Limite_Credito> F_Solicita_Alteracao_Limite_Credito;

// The customer lookup of the request windows (every customer by "Código", "Razão Social",
// "CNPJ", ordered by the name, searched by word): the chosen code, or Null.
QVariant PesquisaClienteSolicitacao();

} // namespace tulva::orders

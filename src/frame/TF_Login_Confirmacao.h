#pragma once

#include "frame/TFilter.h"

#include <QString>

class QLineEdit;

namespace tulva::platform {
class Connection;
}

namespace tulva::frame {

// Supervisor confirmation ("Login"): the user field proposes the logged-on login (the caller may
// disable it); OK opens a second connection to the same server with the user and password as
// typed. Confirmed: conectou = 1, current_user = the login the server confirmed, the dialog
// closes. Not confirmed: conectou = 0, "Senha e usuário não combinam !", the dialog stays with
// the password selected. Cancel leaves conectou at 0. The second connection is closed at once:
// it only proves the password.
class TF_Login_Confirmacao : public TFilter {
    Q_OBJECT
public:
    // banco: the connection whose server is asked (the library's Data_Base when none is given).
    explicit TF_Login_Confirmacao(QWidget* parent = nullptr, platform::Connection* banco = nullptr);

    QLineEdit* Usuario = nullptr;
    QLineEdit* Senha = nullptr;

    int conectou = 0;
    QString current_user;
    // PERMITE_CLIENTE_DEV_ROMANEIO of the confirmed user (not of the one logged on).
    bool permiteClienteDevRomaneio = false;

    // A per-user flag of TULVA_RH.FUNCIONARIO for the confirmed user; Null when nobody was
    // confirmed or the user has no row.
    QVariant PermissaoConfirmada(const QString& coluna);

protected:
    void B_OKClick() override;
    void B_CancelaClick() override;

private:
    platform::Connection& banco();
    platform::Connection* banco_;
};

} // namespace tulva::frame

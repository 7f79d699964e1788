#pragma once

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

namespace tulva::platform {
class Connection;
}

namespace tulva::payments {

// "Login": the typed user and password of an administrator, asked before the general collection
// parameters are unlocked or stored and locked. OK (Accepted) means that the server accepted the
// user with that password and that the user holds a direct grant of TULVA_ADMIN.
//
// The password is checked on a second connection to the same server and database (closed again
// at once), taken exactly as typed; the role is asked on the library's connection for the typed
// user. A wrong user or password: "Senha e usuário não combinam !", the dialog stays. A user
// without the role: "Você não possui permissões para realizar essa operação." and Cancel. A role
// query that fails is reported as an error and the dialog stays, never taken as a refusal.
class TF_Login_ParametrosCobranca : public QDialog {
    Q_OBJECT
public:
    explicit TF_Login_ParametrosCobranca(platform::Connection& banco, QWidget* parent = nullptr);

    QLineEdit* EDT_User = nullptr;
    QLineEdit* EDT_PW = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancel = nullptr;

    void B_OKClick();
    void B_CancelClick() { reject(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    platform::Connection& banco_;
};

extern QPointer<TF_Login_ParametrosCobranca> F_Login_ParametrosCobranca;

} // namespace tulva::payments

#pragma once

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

namespace tulva::platform {
class Connection;
}

namespace tulva::payments {

// "Login Homologação": the connected user confirms the password before a collection account's
// boleto homologation is finalised or undone. OK (Accepted) means that the server accepted the
// typed user with the password as typed and that the user is the one connected.
//
// The password is checked on a second connection to the same server and database (closed again
// at once, frame::ConfirmaUsuario). A wrong user or password: "Senha e usuário não combinam !",
// the dialog stays. Another user than the connected one, with the right password: "Credenciais
// incompatíveis. Tente novamente." and Cancel. Enter presses OK, Escape Cancel, from the form
// and from both edits.
class TF_Login_Homologacao : public QDialog {
    Q_OBJECT
public:
    explicit TF_Login_Homologacao(platform::Connection& banco, QWidget* parent = nullptr);

    QLineEdit* EDT_User = nullptr;
    QLineEdit* EDT_PW = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancel = nullptr;
    QString FUser; // the connected user, read when the dialog is made

    void B_OKClick();
    void B_CancelClick() { reject(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    platform::Connection& banco_;
};

extern QPointer<TF_Login_Homologacao> F_Login_Homologacao;

} // namespace tulva::payments

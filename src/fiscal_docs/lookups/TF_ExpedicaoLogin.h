#pragma once

#include "frame/TFilter.h"

#include <QString>

class QLineEdit;

namespace tulva::platform {
class Connection;
}

namespace tulva::fiscal_docs::lookups {

// The supervisor login of the release of orders not consulted ("Login"): the user proposed is
// the logged-on one (upper case), the password as typed. OK ends the modal run first, so a
// failed attempt also closes the dialog; then a second connection proves the user and password
// (frame::ConfirmaUsuario). Proved: Conectou, Current_User the user who authenticated and
// Codigo_User that login's numeric id. Not proved: "Senha e usuário não combinam !".
class TF_ExpedicaoLogin : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_ExpedicaoLogin(platform::Connection& banco, QWidget* parent = nullptr);

    QLineEdit* Usuario = nullptr;
    QLineEdit* Senha = nullptr;

    bool Conectou = false;
    QString Current_User;
    qint64 Codigo_User = 0;

protected:
    void FormShow() override;
    void B_OKClick() override;
    void B_CancelaClick() override;

private:
    platform::Connection& banco_;
    bool tentou_ = false; // the attempt of this showing was made
};

} // namespace tulva::fiscal_docs::lookups

// The supervisor login of the batch customer checks' release.
#include "fiscal_docs/lookups/TF_ExpedicaoLogin.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tulva::fiscal_docs::lookups {

TF_ExpedicaoLogin::TF_ExpedicaoLogin(platform::Connection& banco, QWidget* parent) : frame::TFilter(parent), banco_(banco)
{
    setObjectName(QStringLiteral("F_ExpedicaoLogin"));
    setWindowTitle(QStringLiteral("Login"));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Form);
    corpo.label({}, QStringLiteral("Digite o nome do usuário e a senha"));
    Usuario = corpo.lineEdit(QStringLiteral("Usuario"), QStringLiteral("Usuário"));
    Senha = corpo.lineEdit(QStringLiteral("Senha"), QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    Usuario->setMinimumWidth(200);
    B_Cancela->setShortcut(Qt::Key_Escape);
    Usuario->setText(banco_.user().toUpper());
    ui.on(Usuario, &QLineEdit::editingFinished, [this] { Usuario->setText(Usuario->text().toUpper()); });
    // Leaving the password with a text confirms, as OK does.
    ui.on(Senha, &QLineEdit::editingFinished, [this] {
        if (!Senha->text().isEmpty() && !tentou_ && isVisible()) B_OK->click();
    });
}

void TF_ExpedicaoLogin::FormShow()
{
    Usuario->setText(banco_.user().toUpper());
    Conectou = false;
    tentou_ = false;
    Senha->setFocus();
}

void TF_ExpedicaoLogin::B_OKClick()
{
    // One attempt a showing: leaving the password for the OK button presses it once, not twice.
    if (tentou_) return;
    tentou_ = true;
    // The modal run ends first: a failed attempt closes the dialog too.
    accept();
    const QString usuario = Usuario->text().trimmed();
    Conectou = frame::ConfirmaUsuario(banco_, usuario, Senha->text());
    if (Conectou) {
        Current_User = usuario.toUpper();
        Codigo_User = banco_.scalar(QStringLiteral("SELECT oid::bigint FROM pg_catalog.pg_roles WHERE rolname = lower(:usuario)"),
                                    {{QStringLiteral("usuario"), usuario}})
                          .toLongLong();
    } else {
        Current_User.clear();
        Codigo_User = 0;
        platform::Messages::erro(QStringLiteral("Senha e usuário não combinam !"));
    }
}

void TF_ExpedicaoLogin::B_CancelaClick()
{
    Conectou = false;
    reject();
}

} // namespace tulva::fiscal_docs::lookups

// The administrator's login of the general collection parameters: password, then the role.
#include "payments/collection_parameters/TF_Login_ParametrosCobranca.h"

#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tulva::payments {

QPointer<TF_Login_ParametrosCobranca> F_Login_ParametrosCobranca;

TF_Login_ParametrosCobranca::TF_Login_ParametrosCobranca(platform::Connection& banco, QWidget* parent)
    : QDialog(parent), banco_(banco)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_Login_ParametrosCobranca"));
    setWindowTitle(QStringLiteral("Login"));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(this, Arrange::Column);
    platform::Area topo = corpo.panel(QStringLiteral("PNL_Top"), Arrange::Grid);
    topo.label({}, QStringLiteral("Digite o nome e a Senha do Usuário"), at(0, 0, 1, 2));
    EDT_User = topo.lineEdit(QStringLiteral("EDT_User"), QStringLiteral("Usuário"), at(1, 1));
    EDT_PW = topo.lineEdit(QStringLiteral("EDT_PW"), QStringLiteral("Senha"), at(2, 1));
    EDT_PW->setEchoMode(QLineEdit::Password);
    platform::Area botoes = topo.nested(Arrange::Row, at(3, 1));
    B_OK = botoes.button(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancel = botoes.button(QStringLiteral("B_Cancel"), QStringLiteral("&Cancel"));
    // Enter confirms, Esc cancels, from the form and from both edits.
    B_OK->setDefault(true);
    B_OK->setAutoDefault(true);
    frame::UsuarioEmMaiusculas(EDT_User);
    ui.on(B_OK, [this] { B_OKClick(); });
    ui.on(B_Cancel, [this] { B_CancelClick(); });
}

void TF_Login_ParametrosCobranca::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    EDT_User->setText(frame::UsuarioBanco(banco_));
    if (!EDT_User->text().isEmpty()) EDT_PW->setFocus();
}

void TF_Login_ParametrosCobranca::B_OKClick()
{
    const QString usuario = EDT_User->text().trimmed();
    if (!frame::ConfereSenhaDigitada(banco_, usuario, EDT_PW)) return;
    // A failing role query reaches the caller's error report and the dialog stays.
    if (frame::UsuarioPossuiRole(banco_, QStringLiteral("TULVA_ADMIN"), usuario)) {
        accept();
        return;
    }
    platform::Messages::padrao(QStringLiteral("Você não possui permissões para realizar essa operação."), QMessageBox::Critical);
    reject();
}

} // namespace tulva::payments

// The login that confirms the connected user's password before a homologation is finalised or undone.
#include "payments/collection_parameters/TF_Login_Homologacao.h"

#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace tulva::payments {

QPointer<TF_Login_Homologacao> F_Login_Homologacao;

TF_Login_Homologacao::TF_Login_Homologacao(platform::Connection& banco, QWidget* parent) : QDialog(parent), banco_(banco)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_Login_Homologacao"));
    setWindowTitle(QStringLiteral("Login Homologação"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(this, Arrange::Column);
    platform::Area topo = corpo.panel(QStringLiteral("PNL_Top"), Arrange::Row);
    B_OK = topo.button(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancel = topo.button(QStringLiteral("B_Cancel"), QStringLiteral("&Cancel"));
    topo.stretch();
    platform::Area dados = corpo.panel(QStringLiteral("PNL_Dados"), Arrange::Grid);
    auto* imagem = dados.label(QStringLiteral("Image1"), {}, at(0, 0, 3, 1));
    imagem->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    dados.label({}, QStringLiteral("Digite o nome e a Senha do Usuário"), at(0, 1, 1, 2));
    EDT_User = dados.lineEdit(QStringLiteral("EDT_User"), QStringLiteral("Usuário"), at(1, 2));
    EDT_PW = dados.lineEdit(QStringLiteral("EDT_PW"), QStringLiteral("Senha"), at(2, 2));
    EDT_PW->setEchoMode(QLineEdit::Password);
    dados.stretchColumn(2);
    frame::UsuarioEmMaiusculas(EDT_User);
    // Enter confirms, Esc cancels, from the form and from both edits.
    B_OK->setDefault(true);
    B_OK->setAutoDefault(true);
    ui.on(B_OK, [this] { B_OKClick(); });
    ui.on(B_Cancel, [this] { B_CancelClick(); });
    resize(445, 162);
    FUser = frame::UsuarioBanco(banco_);
}

void TF_Login_Homologacao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    EDT_User->setText(FUser);
    if (!EDT_User->text().trimmed().isEmpty()) EDT_PW->setFocus();
}

void TF_Login_Homologacao::B_OKClick()
{
    const QString usuario = EDT_User->text().trimmed();
    if (!frame::ConfereSenhaDigitada(banco_, usuario, EDT_PW)) return;
    // Only the connected user may confirm: the login checks the password of whoever is working.
    if (usuario.compare(FUser.trimmed(), Qt::CaseInsensitive) != 0) {
        platform::Messages::padrao(QStringLiteral("Credenciais incompatíveis. Tente novamente."), QMessageBox::Critical);
        reject();
        return;
    }
    accept();
}

} // namespace tulva::payments

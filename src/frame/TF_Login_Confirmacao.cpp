// The login confirmation dialog: a user and password checked by a second connection.
#include "frame/TF_Login_Confirmacao.h"

#include "frame/Rotinas.h"
#include "platform/AnotherConnection.h"
#include "platform/Connection.h"
#include "platform/DatabaseError.h"
#include "platform/Messages.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace tulva::frame {

TF_Login_Confirmacao::TF_Login_Confirmacao(QWidget* parent, platform::Connection* banco)
    : TFilter(parent), banco_(banco)
{
    setObjectName(QStringLiteral("F_Login_Confirmacao"));
    setWindowTitle(QStringLiteral("Login"));
    auto* layout = new QFormLayout(Corpo);
    layout->setContentsMargins(12, 12, 12, 12);
    Usuario = new QLineEdit(Corpo);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Senha = new QLineEdit(Corpo);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    layout->addRow(QStringLiteral("&Usuário"), Usuario);
    layout->addRow(QStringLiteral("S&enha"), Senha);
    Usuario->setMinimumWidth(220);
    // The login as the server knows it, which is what a second connection must be opened with.
    Usuario->setText(this->banco().user());
    Senha->setFocus();
}

platform::Connection& TF_Login_Confirmacao::banco() { return banco_ ? *banco_ : Data_Base(); }

void TF_Login_Confirmacao::B_OKClick()
{
    conectou = 0;
    current_user.clear();
    permiteClienteDevRomaneio = false;
    QString confirmado;
    try {
        confirmado = platform::openAnotherConnection(banco(), Usuario->text(), Senha->text())->user();
    } catch (const platform::DatabaseError&) {
        platform::Messages::padrao(QStringLiteral("Senha e usuário não combinam !"), QMessageBox::Critical);
        Senha->setFocus();
        Senha->selectAll();
        return;
    }
    // The flag is read before the confirmation is recorded: a failure leaves the dialog open and
    // nothing confirmed.
    permiteClienteDevRomaneio =
        PermissaoFuncionario(banco(), QStringLiteral("permite_cliente_dev_romaneio"), confirmado).toInt() == 1;
    current_user = confirmado;
    conectou = 1;
    accept();
}

void TF_Login_Confirmacao::B_CancelaClick()
{
    conectou = 0;
    reject();
}

QVariant TF_Login_Confirmacao::PermissaoConfirmada(const QString& coluna)
{
    if (conectou != 1) return {};
    return PermissaoFuncionario(banco(), coluna, current_user);
}

} // namespace tulva::frame

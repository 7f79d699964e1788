// The login confirmation: a password the server checked, and every way it is refused.
#include "frame/TF_Login_Confirmacao.h"
#include "libraries/ConnectTestSupport.h"
#include "support/ScriptedUi.h"
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

using namespace tulva;
using namespace tulva::frame;

namespace {

// Every refusal in this file expects this one text, so the message does not tell the user whether
// the name or the password was wrong.
const QString kNaoCombinam = "Senha e usuário não combinam !";

// `permite` is bound to both rights columns, so one argument grants or denies the two rights
// together. `codigo` is the key by which the test deletes the rows afterwards.
void Funcionario(platform::Connection& banco, int codigo, const QString& usuario, int permite)
{
    banco.execute("INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, permite_cliente_dev_romaneio, "
                  "libera_pedido_sem_sintegra) VALUES (:codigo, :usuario, :permite, :permite)",
                  {{"codigo", codigo}, {"usuario", usuario}, {"permite", permite}});
}

TEST(TF_Login_Confirmacao, ConfirmsTheTypedLoginAndReadsItsOwnRights)
{
    auto banco = test::SessaoPreparada();
    test::ScratchLogin supervisor(false); // no application role: it only has to authenticate
    // The user logged on may; the supervisor may not: the dialog must read the supervisor's row.
    Funcionario(*banco, 9101, " OPERADOR ", 1);
    // Stored in upper case while the login is typed as name() gives it, so the rights are found
    // only if the employee lookup ignores case.
    Funcionario(*banco, 9102, supervisor.name().toUpper(), 0);

    test::ScriptedUi ui;
    TF_Login_Confirmacao login(nullptr, banco.get());
    EXPECT_EQ(login.windowTitle(), QString("Login"));
    EXPECT_EQ(login.Usuario->text(), QString("operador"));
    login.show();
    login.Usuario->setText(supervisor.name());
    login.Senha->setText(supervisor.password());
    test::SalvaRetrato(login, "login-confirmacao.png");
    login.B_OK->click();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
    EXPECT_EQ(login.conectou, 1);
    EXPECT_EQ(login.current_user, supervisor.name());
    EXPECT_FALSE(login.permiteClienteDevRomaneio);
    // A null QVariant also converts to 0, so the zero alone does not tell a denied right from a
    // missing row. The second confirmation below, where the right turns true, settles that the row
    // is found.
    EXPECT_EQ(login.PermissaoConfirmada("libera_pedido_sem_sintegra").toInt(), 0);
    EXPECT_EQ(login.result(), QDialog::Accepted);

    banco->execute("UPDATE tulva_rh.funcionario SET permite_cliente_dev_romaneio = 1 WHERE codigo_funcionario = 9102");
    // Neither field is filled in again, so this run relies on the texts typed before. The right
    // has to be read anew at each confirmation, or the value from the first run would still be
    // false.
    login.show();
    login.B_OK->click();
    EXPECT_EQ(login.conectou, 1);
    EXPECT_TRUE(login.permiteClienteDevRomaneio);
    banco->execute("DELETE FROM tulva_rh.funcionario WHERE codigo_funcionario IN (9101, 9102)");
}

TEST(TF_Login_Confirmacao, RefusesWhatDoesNotProveThePasswordAndStaysOpen)
{
    auto banco = test::SessaoPreparada();
    test::ScratchLogin supervisor(false);
    // The upper-case entry contrasts with the test above: the employee row is matched without
    // regard to case, but PostgreSQL takes the role name of a connection exactly as given.
    const struct {
        const char* caso;
        QString usuario;
        QString senha;
    } casos[] = {
        {"wrong password", supervisor.name(), supervisor.password() + "x"},
        {"empty password (never the password file)", "operador", ""},
        {"user typed in another case", supervisor.name().toUpper(), supervisor.password()},
        {"unknown user", "ninguem_aqui", "segredo"},
        // The server lets this login in by peer authentication, without reading the password.
        {"login the server does not ask a password of", "postgres", "qualquer"},
    };
    for (const auto& c : casos) {
        // One ScriptedUi per case, so that messages()[0] is this case's message and not an earlier
        // one.
        test::ScriptedUi ui;
        TF_Login_Confirmacao login(nullptr, banco.get());
        login.show();
        login.Usuario->setText(c.usuario);
        login.Senha->setText(c.senha);
        login.B_OK->click();
        ASSERT_EQ(ui.messages().size(), 1) << c.caso;
        EXPECT_EQ(ui.messages()[0].text, kNaoCombinam) << c.caso;
        EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Critical) << c.caso;
        // The message must not repeat the typed password. Every string contains the empty string,
        // so for the empty password a control character that the message does not have is searched
        // for instead.
        EXPECT_FALSE(ui.messages()[0].text.contains(c.senha.isEmpty() ? "\x01" : c.senha)) << c.caso;
        EXPECT_EQ(login.conectou, 0) << c.caso;
        EXPECT_TRUE(login.current_user.isEmpty()) << c.caso;
        EXPECT_TRUE(login.isVisible()) << c.caso;
        // Null means that nobody was confirmed, as distinct from the 0 that a confirmed user
        // without the right gets in the test above.
        EXPECT_TRUE(login.PermissaoConfirmada("permite_cliente_dev_romaneio").isNull()) << c.caso;
    }

    test::ScriptedUi ui;
    TF_Login_Confirmacao login(nullptr, banco.get());
    login.show();
    login.B_Cancela->click();
    EXPECT_EQ(login.conectou, 0);
    EXPECT_EQ(login.result(), QDialog::Rejected);
}

} // namespace

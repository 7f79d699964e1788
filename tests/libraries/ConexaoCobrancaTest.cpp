// The collection connection from the deployed settings: a step of its own, and tulvacob's module.
#include "ConnectTestSupport.h"

#include "collection_files/base/TGlobal_Library.h"
#include "frame/ConexaoCobranca.h"
#include "platform/DatabaseError.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <QThread>

#include <stdexcept>

using namespace tulva;
using tulva::test::Scalar;
using tulva::test::ScratchLogin;
using tulva::test::ScopedSettings;

namespace {

// Deployed settings with the collection connection given and the application role's password of
// the run.
QByteArray Configuracao(const QString& servidor, const QString& usuario, const QString& senha)
{
    return "[database]\nrole_password=" + platform::setting(QStringLiteral("database/role_password")).toUtf8()
        + "\n[cobranca]\nservidor=" + servidor.toUtf8() + "\nusuario=" + usuario.toUtf8() + "\nsenha=" + senha.toUtf8() + "\n";
}

// Whether the server still has a backend of that process id, waiting a little for a closed
// connection's backend to go.
bool BackendVivo(int pid)
{
    auto admin = test::TestDatabase::instance().connectAdmin();
    for (int i = 0; i < 100; ++i) {
        if (admin->scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = :pid"), {{QStringLiteral("pid"), pid}})
                .toInt() == 0)
            return false;
        QThread::msleep(20);
    }
    return true;
}

int Pid(platform::Connection& c) { return Scalar(c, "SELECT pg_backend_pid()").toInt(); }

TEST(ConexaoCobranca, StepRunsOnAConnectionOfItsOwnClosedWhenItEndsEvenOnFailure)
{
    ScratchLogin login(true);
    ScopedSettings configuracao(Configuracao(ScratchLogin::server(), login.name(), login.password()));

    int pid = 0;
    {
        frame::PassoCobranca passo;
        platform::Connection& c = passo.conexao();
        pid = Pid(c);
        EXPECT_EQ(Scalar(c, "SELECT session_user").toString(), login.name());
        EXPECT_EQ(Scalar(c, "SELECT current_user").toString(), QStringLiteral("tulva_user"));
        EXPECT_EQ(Scalar(c, "SELECT tulva_pkg_tulva.get_empresa()").toInt(), 0);
        c.begin();
        c.execute(QStringLiteral("CREATE TEMP TABLE passo (n int)"));
        c.execute(QStringLiteral("INSERT INTO passo VALUES (1)"));
        {
            // A step inside the step: the same session, which sees the outer step's work and
            // stays open after the inner step ends.
            frame::PassoCobranca interno;
            EXPECT_EQ(Pid(interno.conexao()), pid);
            EXPECT_EQ(Scalar(interno.conexao(), "SELECT count(*) FROM passo").toInt(), 1);
        }
        EXPECT_EQ(Scalar(c, "SELECT count(*) FROM passo").toInt(), 1);
        EXPECT_TRUE(c.inTransaction());
    }
    EXPECT_FALSE(BackendVivo(pid)) << "the step's connection is closed when it ends";

    // A step that fails closes its connection too; the next one opens another.
    try {
        frame::PassoCobranca passo;
        pid = Pid(passo.conexao());
        throw std::runtime_error("falhou no meio");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(BackendVivo(pid));
    frame::PassoCobranca seguinte;
    EXPECT_NE(Pid(seguinte.conexao()), pid);
    EXPECT_EQ(Scalar(seguinte.conexao(), "SELECT to_regclass('pg_temp.passo') IS NULL").toBool(), true)
        << "nothing of an earlier step survives";
}

TEST(ConexaoCobranca, StepIsRefusedClearlyWhenTheSettingsAreMissingOrWrongNeverShowingThePassword)
{
    ScratchLogin comPapel(true);
    ScratchLogin semPapel(false);
    const QString senhaErrada = QStringLiteral("Senha-Errada-987");
    const struct {
        QString servidor, usuario, senha;
        const char* motivo; // in the message besides the settings' names
        bool doServidor;    // a refusal of the server's (DatabaseError)
    } casos[] = {
        {QString(), comPapel.name(), comPapel.password(), "não está configurada", false},
        {ScratchLogin::server(), comPapel.name(), senhaErrada, "password authentication failed", true},
        {ScratchLogin::server(), semPapel.name(), semPapel.password(), "tulva_user", true},
        {QStringLiteral("host='aberto password=") + senhaErrada, comPapel.name(), comPapel.password(), "Cadeia de conexão inválida", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.servidor.toStdString() + " " + caso.usuario.toStdString());
        ScopedSettings configuracao(Configuracao(caso.servidor, caso.usuario, caso.senha));
        QString mensagem;
        bool doServidor = false;
        try {
            frame::PassoCobranca passo;
            ADD_FAILURE() << "the step began";
        } catch (const platform::DatabaseError& e) {
            mensagem = e.message();
            doServidor = true;
        } catch (const platform::Error& e) {
            mensagem = e.message();
        }
        EXPECT_EQ(doServidor, caso.doServidor) << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(QStringLiteral("cobranca/servidor")) && mensagem.contains(platform::settingsFile()))
            << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(QString::fromUtf8(caso.motivo))) << mensagem.toStdString();
        EXPECT_FALSE(mensagem.contains(caso.senha) || mensagem.contains(senhaErrada)) << mensagem.toStdString();
    }

    // A refused step leaves no step open behind it: the next one opens a connection of its own.
    ScopedSettings certa(Configuracao(ScratchLogin::server(), comPapel.name(), comPapel.password()));
    int pid = 0;
    {
        frame::PassoCobranca passo;
        pid = Pid(passo.conexao());
    }
    EXPECT_FALSE(BackendVivo(pid));
}

TEST(ConexaoCobranca, CollectionModuleConnectsWithTheSameSettings)
{
    ScratchLogin login(true);
    ScopedSettings configuracao(Configuracao(ScratchLogin::server(), login.name(), login.password()));
    cob::TGlobal_Library modulo;
    EXPECT_EQ(Scalar(modulo.DBXConnection.connection(), "SELECT session_user").toString(), login.name());
    EXPECT_EQ(Scalar(modulo.DBXConnection.connection(), "SELECT current_user").toString(), QStringLiteral("tulva_user"));
    modulo.DBXConnection.setParam(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("5"));
    modulo.DBXConnection.close();
    EXPECT_EQ(Scalar(modulo.DBXConnection.connection(), "SELECT tulva_pkg_tulva.get_empresa()").toInt(), 5);
    modulo.DBXConnection.close();
}

} // namespace

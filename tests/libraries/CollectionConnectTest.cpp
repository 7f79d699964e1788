// DBSyncXE and SetEmpresa of tulvacob: its own connection from the host's connection text.
#include "ConnectTestSupport.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "platform/DatabaseError.h"

#include <gtest/gtest.h>

using namespace tulva;
using tulva::test::Scalar;
using tulva::test::TestDatabase;

namespace {

// Checks how the collection library turns a text of NAME=value lines into its own database
// session. The connecting tests hand such a text to DBSyncXE and then ask the server which company
// and users the session really has, instead of trusting the library's own state. The library's
// global objects are created before each test and freed after it, so parameters carry over only
// between calls inside one test, where the same connection object is reused.
class CollectionConnect : public ::testing::Test {
protected:
    void SetUp() override { cob::IniciaBiblioteca7(); }
    void TearDown() override { cob::FinalizaBiblioteca7(); }

    // Usable only between IniciaBiblioteca7 and FinalizaBiblioteca7, since the global pointer is
    // null afterwards.
    static platform::Connection& Session() { return cob::Global_Library->DBXConnection.connection(); }
    static QByteArray Server() { return TestDatabase::instance().conninfo().toLocal8Bit(); }
};

TEST_F(CollectionConnect, ConnectionTextLinesAreReadWhateverTheBreaksAndCase)
{
    // Names come out in upper case while values keep theirs, and only the first "=" separates
    // them, so the password stays "a=b". The empty line and "junk" of the third text are dropped.
    const QStringList expected = {"SERVER NAME=db", "USER NAME=u", "PASSWORD=a=b", "DEFAULT COMPANY=12"};
    for (const char* text : {"SERVER NAME=db\r\nUSER NAME=u\r\nPASSWORD=a=b\r\nDEFAULT COMPANY=12",
                             "server name=db\nuser name=u\npassword=a=b\ndefault company=12\n",
                             "Server Name=db\rUSER NAME=u\r\rPASSWORD=a=b\rjunk\rDEFAULT COMPANY=12"}) {
        EXPECT_EQ(cob::LinhasConexao(text), expected) << text;
    }
}

TEST_F(CollectionConnect, CompanyComesFromDefaultCompanyOrIsZero)
{
    const struct { QByteArray line; int company; } cases[] = {
        {"DEFAULT COMPANY=12\r\n", 12}, {"default company=7\n", 7}, {"DEFAULT COMPANY=abc\r\n", 0},
        {"DEFAULT COMPANY=\r\n", 0}, {"", 0},
    };
    // The cases run on one connection object without closing it, so each call must replace the
    // company before it: 12, then 7, then 0 for "abc", which is no number yet does not stop the
    // connection.
    for (const auto& c : cases) {
        const QByteArray text = "SERVER NAME=" + Server() + "\r\n" + c.line;
        cob::DBSyncXE(text.constData());
        EXPECT_EQ(Scalar(Session(), "SELECT tulva_pkg_tulva.get_empresa()").toInt(), c.company) << c.line.constData();
        // In PostgreSQL session_user stays the login while current_user follows the role taken on,
        // so the pair proves both the login and the switch.
        EXPECT_EQ(Scalar(Session(), "SELECT current_user").toString(), QString("tulva_user"));
        EXPECT_EQ(Scalar(Session(), "SELECT session_user").toString(), QString("operador"));
    }
}

TEST_F(CollectionConnect, TextWithoutDefaultCompanyDropsTheEarlierOne)
{
    cob::DBSyncXE(("SERVER NAME=" + Server() + "\nDEFAULT COMPANY=9").constData());
    EXPECT_TRUE(cob::Global_Library->DBXConnection.hasParam("DEFAULT COMPANY"));
    // Parameters outlive a call, so a missing line has to remove the stored 9; otherwise this
    // session would open for company 9.
    cob::DBSyncXE(("SERVER NAME=" + Server()).constData());
    EXPECT_FALSE(cob::Global_Library->DBXConnection.hasParam("DEFAULT COMPANY"));
    EXPECT_EQ(Scalar(Session(), "SELECT tulva_pkg_tulva.get_empresa()").toInt(), 0);
}

TEST_F(CollectionConnect, SetEmpresaSwitchesAndReconnectRestoresTheDefault)
{
    cob::DBSyncXE(("SERVER NAME=" + Server() + "\nDEFAULT COMPANY=3").constData());
    // This changes the open session only: the stored default stays 3, so the reopened session
    // below answers 3 and not 45.
    cob::SetEmpresa(45);
    EXPECT_EQ(Scalar(Session(), "SELECT tulva_pkg_tulva.get_empresa()").toInt(), 45);
    cob::Global_Library->DBXConnection.close();
    // A closed connection opens again on first use, and the after-connect statements run again.
    EXPECT_EQ(Scalar(Session(), "SELECT tulva_pkg_tulva.get_empresa()").toInt(), 3);
    // The role belongs to the session and is lost on closing, so it must be taken again along with
    // the company.
    EXPECT_EQ(Scalar(Session(), "SELECT current_user").toString(), QString("tulva_user"));
}

TEST_F(CollectionConnect, UserAndPasswordOfTheTextAreTheLogin)
{
    test::ScratchLogin login(true);
    const QByteArray text = "SERVER NAME=" + test::ScratchLogin::server().toLocal8Bit() + "\nUSER NAME="
        + login.name().toLocal8Bit() + "\nPASSWORD=" + login.password().toLocal8Bit() + "\nDEFAULT COMPANY=2";
    cob::DBSyncXE(text.constData());
    EXPECT_EQ(Scalar(Session(), "SELECT session_user").toString(), login.name());
    EXPECT_EQ(Scalar(Session(), "SELECT tulva_pkg_tulva.get_empresa()").toInt(), 2);
    // The scratch login is destroyed at the end of this body, before TearDown runs, so its session
    // is ended here first.
    cob::Global_Library->DBXConnection.close();
}

TEST_F(CollectionConnect, WrongPasswordFailsWithoutShowingIt)
{
    const QByteArray text = "SERVER NAME=" + test::ScratchLogin::server().toLocal8Bit()
        + "\nUSER NAME=operador\nPASSWORD=Senha-Errada-987\n";
    try {
        cob::DBSyncXE(text.constData());
        FAIL() << "connected with a wrong password";
    } catch (const platform::DatabaseError& e) {
        // The server's reason must reach the user, but the password from the text must not.
        EXPECT_FALSE(e.message().contains("Senha-Errada-987")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("password authentication failed")) << e.message().toStdString();
    }
    EXPECT_FALSE(cob::Global_Library->DBXConnection.connected());
}

TEST_F(CollectionConnect, LoginWithoutTheRoleIsRefusedAndDisconnected)
{
    test::ScratchLogin login(false);
    const QByteArray text = "SERVER NAME=" + test::ScratchLogin::server().toLocal8Bit() + "\nUSER NAME="
        + login.name().toLocal8Bit() + "\nPASSWORD=" + login.password().toLocal8Bit() + "\n";
    // The password is right this time, so the refusal comes after the login; the session already
    // opened must then be closed, not left without its role.
    EXPECT_THROW(cob::DBSyncXE(text.constData()), platform::DatabaseError);
    EXPECT_FALSE(cob::Global_Library->DBXConnection.connected());
}

TEST_F(CollectionConnect, BadConnectionTextsAreRefusedClearly)
{
    // No text, or one without a server: a clear error, never libpq's defaults.
    for (const char* text : {static_cast<const char*>(nullptr), "", "USER NAME=operador\r\njunk\r\n=x\r\n"}) {
        try {
            cob::DBSyncXE(text);
            FAIL() << "connected without a server";
        } catch (const platform::DatabaseError&) {
            // Handlers are tried in order, so this one must stay ahead of the Error one: the
            // refusal has to come before any connection attempt.
            FAIL() << "reached the database";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("sem servidor configurado")) << e.what();
        }
        EXPECT_FALSE(cob::Global_Library->DBXConnection.connected());
    }
    // A malformed connection string is reported without quoting it (it may hold a password).
    try {
        // The quote after host= is never closed, so the password falls inside the unreadable
        // value, where an error echoing its input would show it.
        cob::DBSyncXE("SERVER NAME=host='aberto password=Segredo-77\r\n");
        FAIL() << "a malformed connection string was accepted";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).find("Segredo-77"), std::string::npos) << e.what();
    }
    // Names in the ANSI code page: a company with an accented letter is no number, so company 0.
    const QByteArray text = "SERVER NAME=" + Server() + "\r\nDEFAULT COMPANY=\xe9\r\n";
    // The byte E9 alone is not valid UTF-8, so reading the text as UTF-8 would lose the letter.
    EXPECT_EQ(cob::LinhasConexao(text).last(), QString::fromUtf8("DEFAULT COMPANY=\u00e9"));
    cob::DBSyncXE(text.constData());
    EXPECT_EQ(Scalar(Session(), "SELECT tulva_pkg_tulva.get_empresa()").toInt(), 0);
}

TEST_F(CollectionConnect, LibExitWithoutConnectingFreesTheStartUpObjects)
{
    ASSERT_NE(cob::Global_Library, nullptr);
    // TearDown calls this again after the test, so a second call with the objects already freed
    // must do no harm.
    cob::FinalizaBiblioteca7();
    EXPECT_EQ(cob::Global_Library, nullptr);
    EXPECT_EQ(cob::F_PesquisaGlobal7, nullptr);
}

} // namespace

// DBSync of tulvafat and tulvafin: the host's connection, its session rows, role and company.
#include "ConnectTestSupport.h"

#include "frame/Biblioteca.h"
#include "frame/Sessao.h"
#include "frame/TDataModule_Library.h"
#include "platform/DatabaseError.h"

#include <gtest/gtest.h>

using namespace tulva;
using tulva::test::Scalar;
using tulva::test::TestDatabase;

namespace {

// Runs frame::DBSync on a real database session and checks what it takes from the host's
// connection and what it leaves there. A test opens the host connection, in most cases writes rows
// to tulva.tulva_session, hands the raw handle to DBSync, and then asks the same connection for
// its role, its company and the rows still present. The fixture calls IniciaBiblioteca before a
// test and FinalizaBiblioteca after it, because the tests read the global DataModule_Library. The
// row writer numbers n_value from 1 in list order, since that column decides the order of the
// parameters.
void WriteSessionRows(platform::Connection& host, const std::vector<std::pair<QString, QString>>& rows)
{
    double order = 1;
    for (const auto& [name, value] : rows)
        host.execute("INSERT INTO tulva.tulva_session (name, n_value, value) VALUES (:n, :o, :v)",
                     {{"n", name}, {"o", order++}, {"v", value}});
}

class DataModuleConnect : public ::testing::Test {
protected:
    void SetUp() override { frame::IniciaBiblioteca(); }
    void TearDown() override { frame::FinalizaBiblioteca(); }
};

TEST_F(DataModuleConnect, SessionRowsBecomeParametersAndAreDeleted)
{
    auto host = TestDatabase::instance().connect();
    // Written out of order: n_value decides.
    host->execute("INSERT INTO tulva.tulva_session (name, n_value, value) VALUES "
                  "('*BDE*DEFAULT COMPANY', 2, '12'), ('*BDE*LANGUAGE', 1, '2'), ('OTHER', 0, 'kept')");
    frame::DBSync(host->handle());

    // The "*BDE*" prefix is cut off and the rest kept as NAME=value. LANGUAGE has n_value 1 and
    // comes first, although it was inserted second; the row named OTHER becomes no parameter.
    EXPECT_EQ(frame::DataModule_Library->Data_Base.params(), QStringList({"LANGUAGE=2", "DEFAULT COMPANY=12"}));
    EXPECT_EQ(frame::Idioma(), 2);
    EXPECT_EQ(Scalar(*host, "SELECT count(*) FROM tulva.tulva_session WHERE name LIKE '*BDE*%'").toInt(), 0);
    // The row left is OTHER: only rows with the prefix are consumed.
    EXPECT_EQ(Scalar(*host, "SELECT count(*) FROM tulva.tulva_session").toInt(), 1);
    // One session for host and library: the role and the company are the host's too.
    EXPECT_EQ(Scalar(*host, "SELECT current_user").toString(), QString("tulva_user"));
    EXPECT_EQ(Scalar(*host, "SELECT tulva_pkg_tulva.get_empresa()").toInt(), 12);
    EXPECT_EQ(&frame::DataModule_Library->Data_Base.connection(), &frame::DataModule_Library->Data_Base.connection());
    EXPECT_EQ(frame::DataModule_Library->Data_Base.connection().handle(), host->handle());
}

TEST_F(DataModuleConnect, WithoutSessionRowsCompanyAndLanguageAreOne)
{
    auto host = TestDatabase::instance().connect();
    // A language other than 1 is set first, so the 1 expected below can only come from DBSync
    // resetting it.
    frame::DefineIdioma(3);
    frame::DBSync(host->handle());
    EXPECT_EQ(frame::Idioma(), 1);
    EXPECT_EQ(Scalar(*host, "SELECT tulva_pkg_tulva.get_empresa()").toInt(), 1);
    EXPECT_EQ(Scalar(*host, "SELECT current_user").toString(), QString("tulva_user"));
}

TEST_F(DataModuleConnect, RowsOfAnotherSessionAreNeitherReadNorDeleted)
{
    auto other = TestDatabase::instance().connect();
    WriteSessionRows(*other, {{"*BDE*DEFAULT COMPANY", "77"}, {"*BDE*PASSWORD", "not yours"}});
    auto host = TestDatabase::instance().connect();
    frame::DBSync(host->handle());
    EXPECT_EQ(Scalar(*host, "SELECT tulva_pkg_tulva.get_empresa()").toInt(), 1);
    EXPECT_EQ(Scalar(*other, "SELECT count(*) FROM tulva.tulva_session").toInt(), 2);
}

TEST_F(DataModuleConnect, MalformedSessionRowsAreRefusedAndLeftInPlace)
{
    // The last case puts a valid row before the bad one. Both must still be there after the
    // refusal, so no row may be deleted until the whole set has been accepted.
    const struct {
        std::vector<std::pair<QString, QString>> rows;
        const char* message;
    } cases[] = {
        {{{"*BDE*DEFAULT COMPANY", "abc"}}, "Empresa padrão inválida"},
        {{{"*BDE*LANGUAGE", "inglês"}}, "Idioma inválido"},
        {{{"*BDE*LANGUAGE", "0"}}, "Idioma inválido"},
        {{{"*BDE*", "x"}}, "Parâmetro de sessão inválido"},
        {{{"*BDE*USER NAME", "u"}, {"*BDE*A=B", "x"}}, "Parâmetro de sessão inválido"},
    };
    for (const auto& c : cases) {
        auto host = TestDatabase::instance().connect();
        WriteSessionRows(*host, c.rows);
        try {
            frame::DBSync(host->handle());
            ADD_FAILURE() << "accepted " << c.message;
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
        EXPECT_EQ(Scalar(*host, "SELECT count(*) FROM tulva.tulva_session").toInt(), int(c.rows.size()));
        EXPECT_EQ(Scalar(*host, "SELECT current_user").toString(), QString("operador"));
        // With true as its second argument current_setting gives NULL for a setting never made,
        // and coalesce turns that into the same empty text as a cleared one.
        EXPECT_EQ(Scalar(*host, "SELECT coalesce(current_setting('tulva.empresa', true), '')").toString(), QString());
        EXPECT_FALSE(frame::DataModule_Library->Data_Base.connected());
    }
}

TEST_F(DataModuleConnect, RowsAreReadInsideTheHostsOpenTransaction)
{
    auto host = TestDatabase::instance().connect();
    host->begin();
    // The row is not committed, so DBSync can refuse it only by reading on the host's own session.
    // The count afterwards also shows that the transaction still accepts statements, which
    // PostgreSQL denies once one has failed in it.
    WriteSessionRows(*host, {{"*BDE*DEFAULT COMPANY", "x"}});
    EXPECT_THROW(frame::DBSync(host->handle()), platform::Error);
    EXPECT_TRUE(host->inTransaction());
    EXPECT_EQ(Scalar(*host, "SELECT count(*) FROM tulva.tulva_session").toInt(), 1);
    host->rollback();
}

TEST_F(DataModuleConnect, WrongRolePasswordLeavesTheSessionWithoutTheRole)
{
    test::ScopedSettings settings("[database]\nrole_password=errada\n");
    auto host = TestDatabase::instance().connect();
    WriteSessionRows(*host, {{"*BDE*DEFAULT COMPANY", "5"}});
    try {
        frame::DBSync(host->handle());
        FAIL() << "connected with a wrong role password";
    } catch (const platform::DatabaseError& e) {
        // 28P01 is PostgreSQL's code for an invalid password. The refusal must leave the login's
        // own role, no company and an unconnected library.
        EXPECT_EQ(e.sqlState(), QString("28P01"));
        EXPECT_FALSE(e.message().contains("errada"));
    }
    EXPECT_EQ(Scalar(*host, "SELECT current_user").toString(), QString("operador"));
    EXPECT_EQ(Scalar(*host, "SELECT coalesce(current_setting('tulva.empresa', true), '')").toString(), QString());
    EXPECT_FALSE(frame::DataModule_Library->Data_Base.connected());
}

TEST_F(DataModuleConnect, MissingRoleSettingIsAClearError)
{
    test::ScopedSettings settings("[database]\n");
    auto host = TestDatabase::instance().connect();
    try {
        frame::DBSync(host->handle());
        FAIL() << "connected without a role password";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains("Senha do papel TULVA_USER não configurada"));
    }
}

TEST_F(DataModuleConnect, LoginWithoutTheRoleIsRefused)
{
    test::ScratchLogin login(false);
    auto host = platform::Connection::open(test::ScratchLogin::server(), login.name(), login.password());
    try {
        frame::DBSync(host->handle());
        FAIL() << "a login without the role got it";
    } catch (const platform::DatabaseError& e) {
        // 42501 is PostgreSQL's insufficient privilege: this login was created without a grant of
        // tulva_user.
        EXPECT_EQ(e.sqlState(), QString("42501"));
    }
    EXPECT_EQ(Scalar(*host, "SELECT current_user").toString(), login.name());
}

TEST_F(DataModuleConnect, ClosedHandleIsRefused)
{
    EXPECT_THROW(frame::DBSync(nullptr), platform::DatabaseError);
}

} // namespace

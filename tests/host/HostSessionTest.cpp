#include "host/HostSession.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QProcess>

using tulva::test::TestDatabase;

namespace {

struct HostRun {
    int code;
    QString out;
    QString err;
};

HostRun RunHostProgram(const QStringList& args)
{
    QProcess host;
    host.start(TULVA_HOST, args);
    host.waitForFinished(60000);
    return {host.exitCode(), QString::fromUtf8(host.readAllStandardOutput()), QString::fromUtf8(host.readAllStandardError())};
}

TEST(Host, LoadsAndConnectsEachLibrary)
{
    const QString db = TestDatabase::instance().conninfo();
    const struct { const char* library; const char* connected; } cases[] = {
        {"tulvafat", "DBSync: connected on the host's session as operador with role tulva_user, company 3, language 2; session rows left: 0"},
        {"tulvafin", "DBSync: connected on the host's session as operador with role tulva_user, company 3, language 2; session rows left: 0"},
        {"tulvacob", "DBSyncXE: connected on its own session, company 3"},
    };
    for (const auto& c : cases) {
        const HostRun run = RunHostProgram({"--database", db, "--company", "3", "--language", "2", c.library});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QString("lib%1.so: loaded").arg(c.library))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(c.connected)) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("LibExit: done")) << run.out.toStdString();
    }
}

TEST(Host, ReportsFailuresWithAnExitCode)
{
    const HostRun missing = RunHostProgram({"--database", TestDatabase::instance().conninfo(), "/nonexistent/libnada.so"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains("Não foi possível carregar")) << missing.err.toStdString();

    const HostRun routine = RunHostProgram({"--database", TestDatabase::instance().conninfo(), "tulvacob", "ex_gera_remessa_cobranca_itau"});
    EXPECT_EQ(routine.code, 1);
    EXPECT_TRUE(routine.err.contains("não é uma janela")) << routine.err.toStdString();

    const HostRun usage = RunHostProgram({});
    EXPECT_EQ(usage.code, 2);
}

TEST(Host, LibraryPathOfABareName)
{
    EXPECT_TRUE(tulva::host::LibraryPath("tulvacob").endsWith("/lib/libtulvacob.so"));
    EXPECT_EQ(tulva::host::LibraryPath("./x/libtulvafat.so"), QString("./x/libtulvafat.so"));
}

} // namespace

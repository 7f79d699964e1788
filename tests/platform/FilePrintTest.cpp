// Files handed to the print queue, and the queue's jobs counted and waited for.
#include "platform/printing/RawPrint.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace tulva::platform;

namespace {

// Puts small shell scripts in place of lp and lpstat, kept in a temporary folder with the files
// they read and write, so the tests need no printer or print system.
class FilePrintTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& data, bool program = false) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        f.close();
        // Execute permission is needed for files that the code under test starts as programs.
        if (program) QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void TearDown() override
    {
        // The program names outlast a test, so they are set back; otherwise later code would try
        // to start a script from a deleted folder.
        setRawPrintProgram(QStringLiteral("lp"));
        setQueueStatusProgram(QStringLiteral("lpstat"));
    }
};

TEST_F(FilePrintTest, AFileGoesToTheQueueFilteredAsArgumentsOrToTheSettingsFolder)
{
    write("lp", QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1/args'\n").arg(dir.path()).toUtf8(), true);
    setRawPrintProgram(path("lp"));
    // The spaces and the semicolon would break the name apart if the command went through a shell.
    // It has to arrive whole, as one argument after "--".
    write("carta; rm -rf x.pdf", "%PDF-1.4 carta");
    sendFileToQueue(path("carta; rm -rf x.pdf"), QStringLiteral("escritorio"), 2, QStringLiteral("Contrato"));
    EXPECT_EQ(QString::fromUtf8(read("args")).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{"-d", "escritorio", "-n", "2", "-t", "Contrato", "--", path("carta; rm -rf x.pdf")}));

    const QByteArray antes = qgetenv("TULVA_CONFIG");
    write("tulva.ini", QStringLiteral("[impressao]\npasta_arquivos=%1\n").arg(path("impressos")).toUtf8());
    qputenv("TULVA_CONFIG", path("tulva.ini").toLocal8Bit());
    // Removes the list left by the first send, or the last check would find it even if no program
    // was started.
    QFile::remove(path("args"));
    sendFileToQueue(path("carta; rm -rf x.pdf"), QStringLiteral("escritorio"), 2, QStringLiteral("Contrato"));
    qputenv("TULVA_CONFIG", antes);
    // The test never creates the "impressos" folder, so sending the file has to do it.
    EXPECT_EQ(read("impressos/tulva-0001.pdf"), QByteArray("%PDF-1.4 carta"));
    EXPECT_FALSE(QFile::exists(path("args")));   // nothing reached the print system
}

TEST_F(FilePrintTest, TheQueueWaitEndsWhenTheJobsLeaveOrAtItsLimit)
{
    // A stand-in for lpstat listing as many jobs as the file "fila" holds lines, one fewer each call.
    write("lpstat", QStringLiteral("#!/bin/sh\n[ \"$1\" = -o ] && [ \"$2\" = escritorio ] || exit 1\n"
                                   "cat '%1/fila'; sed -i '1d' '%1/fila'\n").arg(dir.path()).toUtf8(), true);
    setQueueStatusProgram(path("lpstat"));
    // The first count reads three lines and its call removes one, so the wait begins with two jobs
    // left.
    write("fila", "escritorio-1 tulva 1024\nescritorio-2 tulva 1024\nescritorio-3 tulva 1024\n");
    EXPECT_EQ(jobsInQueue(QStringLiteral("escritorio")), 3);
    EXPECT_TRUE(waitForQueue(QStringLiteral("escritorio"), 60000));   // 2, then 1, then 0 jobs
    EXPECT_EQ(jobsInQueue(QStringLiteral("outra")), 0);               // a queue that cannot be asked

    // Overwrites the script at the same path, so the program set above now reports one job for
    // ever.
    write("lpstat", "#!/bin/sh\necho 'escritorio-9 tulva 1024'\n", true);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(waitForQueue(QStringLiteral("escritorio"), 1200));   // a job that never leaves
    EXPECT_GE(clock.elapsed(), 1200);
    // A wide margin for slow machines: it only has to show that the wait does end.
    EXPECT_LT(clock.elapsed(), 30000);
    setQueueStatusProgram(path("nao-existe"));
    // A status program that cannot be started counts as an empty queue, so a wait would not hang
    // on it.
    EXPECT_EQ(jobsInQueue(QStringLiteral("escritorio")), 0);
}

} // namespace

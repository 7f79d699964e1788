// Entry point of every test program: a real Qt application (offscreen), a temporary folder of the
// program's own and the program's own database, made before the first test and dropped after the
// last.
#include "platform/GuiEnvironment.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace {

class DatabaseEnvironment : public ::testing::Environment {
public:
    void SetUp() override { tulva::test::TestDatabase::instance().create(); }
    void TearDown() override { tulva::test::TestDatabase::instance().drop(); }
};

// Every folder the code derives from the temporary area (the user's private folder, the PDF
// folder, the runtime folder) then lies inside this run's own, so that no two programs, nor two
// runs of one suite side by side, share a file. Made before anything reads TMPDIR.
QByteArray PastaTemporariaDoPrograma(const char* programa)
{
    const QByteArray base = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
    QByteArray modelo = base + "/tulva-test-" + QFileInfo(QString::fromLocal8Bit(programa)).fileName().toLocal8Bit()
                        + "-XXXXXX";
    if (!mkdtemp(modelo.data())) {
        perror("mkdtemp");
        std::exit(2);
    }
    qputenv("TMPDIR", modelo);
    qunsetenv("XDG_RUNTIME_DIR");
    return modelo;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray pasta = PastaTemporariaDoPrograma(argv[0]);
    tulva::platform::PrepareGuiEnvironment();
    int resultado = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        ::testing::AddGlobalTestEnvironment(new DatabaseEnvironment);
        resultado = RUN_ALL_TESTS();
    }
    QDir(QString::fromLocal8Bit(pasta)).removeRecursively();
    return resultado;
}

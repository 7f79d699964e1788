// The real .so files, loaded as the host loads them.
#include "ConnectTestSupport.h"

#include "platform/Currency.h"
#include "platform/PluginLibrary.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QProcess>

#include <set>

using namespace tulva;
using tulva::test::Scalar;
using tulva::test::TestDatabase;

namespace {

QString LibraryFile(const char* name) { return QString(TULVA_LIB_DIR "/lib%1.so").arg(name); }

// The names the library exports: its global dynamic symbols (nm's upper-case types, and "u", "v"
// and "w", unique and weak). A local entry of the dynamic table (nm's lower-case "d", "r", "t")
// is no export: the dynamic linker never binds another object's reference to it. The linker can
// leave some there as the targets of the library's own relocations (the standard library's type
// information of a shared pointer's control block, once the SOAP client is linked in).
std::set<std::string> DynamicSymbols(const QString& file)
{
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", file});
    EXPECT_TRUE(nm.waitForFinished());
    std::set<std::string> names;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() != 3 || parts[1].size() != 1) continue;
        const char type = parts[1][0];
        if ((type >= 'A' && type <= 'Z') || type == 'u' || type == 'v' || type == 'w') names.insert(parts[2].toStdString());
    }
    return names;
}

#define TULVA_EXPORT(kind, ret, name, params) #name,
#define TULVA_ROTINA(kind, body) "ex_" #body,
const std::set<std::string> kFatExports = {
#include "tulvafat/Exports.inc"
};
const std::set<std::string> kFinExports = {
#include "tulvafin/Exports.inc"
};
const std::set<std::string> kCobExports = {
#include "tulvacob/Exports.inc"
};
#undef TULVA_ROTINA
#undef TULVA_EXPORT

TEST(LoadedLibraries, ExportExactlyTheirEntryPoints)
{
    EXPECT_EQ(DynamicSymbols(LibraryFile("tulvafat")), kFatExports);
    EXPECT_EQ(DynamicSymbols(LibraryFile("tulvafin")), kFinExports);
    EXPECT_EQ(DynamicSymbols(LibraryFile("tulvacob")), kCobExports);
}

// What a library does while it is loaded (its start-up objects, made before any of its units'
// own objects may be) says nothing: a setting read there with a key not yet made warned and read
// the default.
QStringList gAvisosDaCarga;
void GuardaAviso(QtMsgType tipo, const QMessageLogContext&, const QString& texto)
{
    if (tipo != QtDebugMsg && tipo != QtInfoMsg) gAvisosDaCarga << texto;
}

TEST(LoadedLibraries, LoadingWarnsNothing)
{
    // As the host does, before it loads a library.
    platform::registerCurrencyType();
    for (const char* name : {"tulvafat", "tulvafin", "tulvacob"}) {
        gAvisosDaCarga.clear();
        const QtMessageHandler anterior = qInstallMessageHandler(GuardaAviso);
        {
            platform::PluginLibrary library(LibraryFile(name));
            qInstallMessageHandler(anterior);
            auto libExit = library.function<void (*)()>("LibExit");
            ASSERT_TRUE(libExit);
            libExit();
        }
        EXPECT_TRUE(gAvisosDaCarga.isEmpty()) << name << ": " << gAvisosDaCarga.join(u'|').toStdString();
    }
}

TEST(LoadedLibraries, DataModuleLibrariesConnectOnTheHostsHandle)
{
    for (const char* name : {"tulvafat", "tulvafin"}) {
        auto host = TestDatabase::instance().connect();
        host->execute("INSERT INTO tulva.tulva_session (name, n_value, value) VALUES ('*BDE*DEFAULT COMPANY', 1, '8')");
        platform::PluginLibrary library(LibraryFile(name));
        auto dbsync = library.function<void (*)(PGconn*)>("DBSync");
        auto libExit = library.function<void (*)()>("LibExit");
        ASSERT_TRUE(dbsync && libExit) << name;
        dbsync(host->handle());
        EXPECT_EQ(Scalar(*host, "SELECT tulva_pkg_tulva.get_empresa()").toInt(), 8) << name;
        EXPECT_EQ(Scalar(*host, "SELECT count(*) FROM tulva.tulva_session").toInt(), 0) << name;
        libExit();
        // The host's connection outlives the library.
        EXPECT_EQ(Scalar(*host, "SELECT 1").toInt(), 1);
    }
}

TEST(LoadedLibraries, ErrorsReachTheHostAsExceptions)
{
    platform::PluginLibrary library(LibraryFile("tulvafat"));
    auto host = TestDatabase::instance().connect();
    host->execute("INSERT INTO tulva.tulva_session (name, n_value, value) VALUES ('*BDE*DEFAULT COMPANY', 1, 'abc')");
    auto dbsync = library.function<void (*)(PGconn*)>("DBSync");
    try {
        dbsync(host->handle());
        FAIL() << "bad company accepted";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Empresa padrão inválida"), std::string::npos) << e.what();
    }
    library.function<void (*)()>("LibExit")();
}

TEST(LoadedLibraries, CollectionLibraryConnectsWithItsOwnLogin)
{
    platform::PluginLibrary library(LibraryFile("tulvacob"));
    auto dbsyncxe = library.function<void (*)(void*, void*, const char*)>("DBSyncXE");
    auto setEmpresa = library.function<void (*)(double)>("SetEmpresa");
    auto libExit = library.function<void (*)()>("LibExit");
    ASSERT_TRUE(dbsyncxe && setEmpresa && libExit);
    const QByteArray text = "SERVER NAME=" + TestDatabase::instance().conninfo().toLocal8Bit() + "\r\nDEFAULT COMPANY=4\r\n";
    dbsyncxe(nullptr, nullptr, text.constData());
    setEmpresa(5);
    const QByteArray wrong = "SERVER NAME=" + test::ScratchLogin::server().toLocal8Bit()
        + "\r\nUSER NAME=operador\r\nPASSWORD=Nao-Vale-123\r\n";
    try {
        dbsyncxe(nullptr, nullptr, wrong.constData());
        FAIL() << "wrong password accepted";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).find("Nao-Vale-123"), std::string::npos);
    }
    libExit();
}

TEST(LoadedLibraries, CollectionWindowExportsOpenTheirConsolesAndUnloadingFreesThem)
{
    // Modeless runs only: a modal run would wait for a user, and the loaded library's own copy of
    // the dialog services takes no test script.
    QList<QPointer<QWidget>> opened;
    {
        platform::PluginLibrary library(LibraryFile("tulvacob"));
        auto dbsyncxe = library.function<void (*)(void*, void*, const char*)>("DBSyncXE");
        auto libExit = library.function<void (*)()>("LibExit");
        ASSERT_TRUE(dbsyncxe && libExit);
        const QByteArray text = "SERVER NAME=" + TestDatabase::instance().conninfo().toLocal8Bit() + "\r\n";
        dbsyncxe(nullptr, nullptr, text.constData());
        for (const char* name : {"Ex_F_ArquivoRemessa", "Ex_F_ArquivoRetorno"}) {
            auto exporta = library.function<void (*)(void*, bool)>(name);
            ASSERT_TRUE(exporta) << name;
            const auto before = QApplication::topLevelWidgets();
            try {
                exporta(nullptr, false);
            } catch (const std::exception& e) {
                // A console this build does not have yet says so; it never reports success.
                EXPECT_NE(std::string(e.what()).find("não está disponível"), std::string::npos) << e.what();
                continue;
            }
            int shown = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!before.contains(w) && w->isVisible()) {
                    ++shown;
                    opened << w;
                }
            EXPECT_EQ(shown, 1) << name;
        }
        libExit();
    }
    for (const auto& w : opened) EXPECT_TRUE(w.isNull()) << "a window outlived its library";
}

TEST(LoadedLibraries, CollectionWindowExportsRaiseWhenNoServerAnswers)
{
    platform::PluginLibrary library(LibraryFile("tulvacob"));
    auto remessa = library.function<void (*)(void*, bool)>("Ex_F_ArquivoRemessa");
    auto retorno = library.function<void (*)(void*, bool)>("Ex_F_ArquivoRetorno");
    auto dbsyncxe = library.function<void (*)(void*, void*, const char*)>("DBSyncXE");
    auto libExit = library.function<void (*)()>("LibExit");
    ASSERT_TRUE(remessa && retorno && dbsyncxe && libExit);
    // Both consoles read the server's clock first: with no server reachable the export raises to
    // the host and shows no window.
    const QByteArray text = "SERVER NAME=host=/nonexistent-socket-dir dbname=x\r\n";
    try {
        dbsyncxe(nullptr, nullptr, text.constData());
    } catch (const std::exception&) {
        // the connection is refused here already
    }
    for (auto exporta : {remessa, retorno})
        for (bool modal : {true, false}) EXPECT_THROW(exporta(nullptr, modal), std::exception);
    libExit();
}

} // namespace

// The stand-in host's session: database, session rows, library, export and roteiro.
#include "host/HostSession.h"

#include "host/PagamentoEletronico.h"
#include "host/ProcessarRetorno.h"
#include "host/Roteiro.h"
#include "host/TF_Devolucao_Nota_Saida.h"
#include "layouts/base/ContratoImpressaoHost.h"

#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/PluginLibrary.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

namespace tulva::host {

namespace {

using DBSyncFn = void (*)(PGconn*);
using DBSyncXEFn = void (*)(void*, void*, const char*);
using SetEmpresaFn = void (*)(double);
using LibExitFn = void (*)();
using WindowFn = void (*)(void* owner, bool modal);

bool isWindowExport(const QString& name)
{
    return name.startsWith(QStringLiteral("Ex_F_")) || name == u"executa_faturamento" || name == u"ex_nota_avulsa"
        || name == u"ex_titulo_receber" || name == u"ex_impressao_cheque_brovanta";
}

// A manual-note layout: called with the host's owner and printer once the notes are under key 0.
bool isNotaAvulsaExport(const QString& name) { return name.startsWith(QStringLiteral("ex_impressao_nota_avulsa_")); }

// The host's matrix printer as it hands it to a manual-note layout: its settings as the host's
// component has them by default (print manager, LPT1, no preview).
class ImpressoraDoHost : public layouts::ImpressoraHost {
public:
    layouts::ConfiguracaoImpressoraHost configuracao() const override { return {}; }
};

// The host's own windows, which a run opens in place of a library's window export: the
// payment window, whose password window calls the library's payment-file writers, the return
// window, which calls its payment return readers, and the returns screen, which calls the
// return-note layout the installation names.
bool isHostWindow(const QString& name)
{
    return name == u"TF_Enviar_Pagamento_Banco" || name == u"TF_Processar_Retorno" || name == u"TF_Devolucao_Nota_Saida";
}

QString envValue(const QString& file, const QString& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(key + u'=')) return line.mid(key.size() + 1);
    }
    return {};
}

// Session rows the host writes before handing its connection to tulvafat or tulvafin.
void writeSessionRows(platform::Connection& db, const HostOptions& o)
{
    const QString sql = QStringLiteral("INSERT INTO tulva.tulva_session (name, n_value, value) VALUES (:name, :ordem, :value)");
    db.execute(sql, {{"name", QStringLiteral("*BDE*LANGUAGE")}, {"ordem", 1}, {"value", QString::number(o.language)}});
    db.execute(sql, {{"name", QStringLiteral("*BDE*DEFAULT COMPANY")}, {"ordem", 2}, {"value", QString::number(o.company, 'g', 15)}});
}

} // namespace

QString LibraryPath(const QString& nameOrPath)
{
    if (nameOrPath.contains(u'/')) return nameOrPath;
    const QString base = nameOrPath.startsWith(QStringLiteral("lib")) ? nameOrPath : QStringLiteral("lib") + nameOrPath;
    const QString file = base.endsWith(QStringLiteral(".so")) ? base : base + QStringLiteral(".so");
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/") + file;
}

QString DefaultDatabase()
{
    const QString configured = qEnvironmentVariable("TULVA_DATABASE");
    if (!configured.isEmpty()) return configured;
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral(TULVA_SOURCE_DIR "/scripts/tulva-db"), {QStringLiteral("start"), QStringLiteral("main")});
    if (!tool.waitForFinished(300000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        throw platform::Error(QStringLiteral("Não foi possível iniciar o banco de dados privado"));
    const QString envFile = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    const QString conninfo = envValue(envFile, QStringLiteral("TULVA_DATABASE"));
    if (conninfo.isEmpty()) throw platform::Error(QStringLiteral("Banco de dados privado sem configuração: %1").arg(envFile));
    return conninfo;
}

QWidget* OpenWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* last = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !w->inherits("QMenu")) last = w;
    return last;
}

void SaveScreenshot(QWidget& window, const QString& file)
{
    QCoreApplication::processEvents();
    if (!window.grab().save(file, "PNG"))
        throw platform::Error(QStringLiteral("Não foi possível gravar a imagem da janela em %1").arg(file));
}

QObject* ScreenshotWhenModalShows(const QString& file, QString* error, int timeoutMs)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QObject::destroyed, [clock] { delete clock; });
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, file, error, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (clock->elapsed() > timeoutMs) timer->stop();
            return;
        }
        timer->stop();
        try {
            SaveScreenshot(*modal, file);
        } catch (const std::exception& e) {
            if (error) *error = QString::fromUtf8(e.what());
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
    });
    timer->start(100);
    return timer;
}

int RunHost(const HostOptions& o, QTextStream& out, QTextStream& err)
{
    try {
        if (!o.screenshot.isEmpty() && o.exportName.isEmpty())
            throw platform::Error(QStringLiteral("--screenshot precisa de uma janela para abrir"));
        if (!o.roteiro.isEmpty() && o.exportName.isEmpty())
            throw platform::Error(QStringLiteral("--roteiro precisa de uma janela para abrir"));
        if (!o.roteiro.isEmpty() && !o.screenshot.isEmpty())
            throw platform::Error(QStringLiteral("--roteiro e --screenshot não andam juntos"));
        // Read before anything is loaded: a roteiro that cannot run changes nothing.
        std::unique_ptr<Roteiro> roteiro;
        if (!o.roteiro.isEmpty()) roteiro = std::make_unique<Roteiro>(ReadRoteiro(o.roteiro), out, o.stepLimitMs);
        const QString conninfo = o.database.isEmpty() ? DefaultDatabase() : o.database;
        auto db = platform::Connection::open(conninfo);
        // The host's own money type is known to Qt before a library's copy of it.
        platform::registerCurrencyType();
        const QString path = LibraryPath(o.library);
        platform::PluginLibrary library(path);
        const QString name = QFileInfo(path).fileName();
        out << name << ": loaded" << Qt::endl;

        if (auto dbsync = library.function<DBSyncFn>("DBSync")) {
            writeSessionRows(*db, o);
            dbsync(db->handle());
            const qlonglong left = db->scalar(QStringLiteral("SELECT count(*) FROM tulva.tulva_session")).toLongLong();
            platform::Result s = db->exec(QStringLiteral("SELECT current_user, tulva_pkg_tulva.get_empresa()"));
            out << "  DBSync: connected on the host's session as " << db->user() << " with role "
                << s.value(0, 0).toString() << ", company " << s.value(0, 1).toString() << ", language "
                << o.language << "; session rows left: " << left << Qt::endl;
        } else if (auto dbsyncxe = library.function<DBSyncXEFn>("DBSyncXE")) {
            QByteArray text = "SERVER NAME=" + conninfo.toLocal8Bit() + "\r\nDEFAULT COMPANY="
                + QByteArray::number(o.company, 'g', 15) + "\r\n";
            if (!o.user.isEmpty()) text += "USER NAME=" + o.user.toLocal8Bit() + "\r\n";
            if (!o.password.isEmpty()) text += "PASSWORD=" + o.password.toLocal8Bit() + "\r\n";
            dbsyncxe(nullptr, nullptr, text.constData());
            out << "  DBSyncXE: connected on its own session, company " << o.company << Qt::endl;
            if (auto setEmpresa = library.function<SetEmpresaFn>("SetEmpresa")) {
                setEmpresa(o.company);
                out << "  SetEmpresa(" << o.company << "): done" << Qt::endl;
            }
        } else {
            throw platform::Error(QStringLiteral("%1 exporta nem DBSync nem DBSyncXE").arg(name));
        }

        // The host's windows query on its own session, which it lent the library.
        platform::Database hostBase(QStringLiteral("Host_Base"));
        hostBase.attach(db->handle());
        QPointer<QWidget> hostWindow;
        // A host window still up when the run ends goes before the session it queries.
        const auto closeHostWindow = qScopeGuard([&hostWindow] { delete hostWindow.data(); });
        if (isNotaAvulsaExport(o.exportName)) {
            auto layout = library.function<layouts::ExportImpressaoNotaAvulsa>(o.exportName.toLatin1().constData());
            if (!layout) throw platform::Error(QStringLiteral("%1 não exporta %2").arg(name, o.exportName));
            QVariantList notas;
            for (double n : o.notas) notas << n;
            db->execute(QStringLiteral("DELETE FROM tulva.clausula_in WHERE chave = 0"));
            db->execute(QStringLiteral("INSERT INTO tulva.clausula_in (chave, numero) SELECT 0, unnest(CAST(:notas AS numeric[]))"),
                        {{QStringLiteral("notas"), platform::arrayLiteral(notas)}});
            ImpressoraDoHost impressora;
            // A roteiro answers the layout's printer dialog, played inside the call's modal loop.
            if (roteiro) roteiro->start();
            layout(nullptr, &impressora);
            out << "  " << o.exportName << ": printed " << notas.size() << " note(s)" << Qt::endl;
            if (roteiro) {
                roteiro->waitUntilOver();
                out << "  roteiro: " << roteiro->stepsDone() << " steps, " << roteiro->messages().size() << " messages" << Qt::endl;
                if (!roteiro->error().isEmpty()) {
                    err << "tulva-host: " << roteiro->error() << Qt::endl;
                    if (auto libExit = library.function<LibExitFn>("LibExit")) libExit();
                    return 1;
                }
            }
        } else if (!o.exportName.isEmpty()) {
            std::function<void(void*, bool)> window;
            if (isHostWindow(o.exportName)) {
                const bool retorno = o.exportName == u"TF_Processar_Retorno";
                const bool devolucoes = o.exportName == u"TF_Devolucao_Nota_Saida";
                window = [&hostBase, &library, &hostWindow, retorno, devolucoes](void*, bool modal) {
                    static ImpressoraDoHost impressora;
                    QDialog* w = nullptr;
                    if (devolucoes)
                        w = new TF_Devolucao_Nota_Saida(hostBase, [&library](const QString& rotina) {
                            return library.function<layouts::ExportImpressaoNotaDevolucao>(rotina.toLatin1().constData());
                        }, impressora);
                    else if (retorno)
                        w = new TF_Processar_Retorno(hostBase, [&library](const QString& rotina) {
                            return library.function<payments::ExportRetornoPagamento>(rotina.toLatin1().constData());
                        });
                    else
                        w = new TF_Enviar_Pagamento_Banco(hostBase, [&library](const QString& rotina) {
                            return library.function<payments::ExportPagamentoEletronico>(rotina.toLatin1().constData());
                        });
                    hostWindow = w;
                    w->setAttribute(Qt::WA_DeleteOnClose);
                    if (modal) platform::Dialogs::exec(*w);
                    else w->show();
                };
            } else {
                if (!isWindowExport(o.exportName))
                    throw platform::Error(QStringLiteral("%1 não é uma janela: rotinas recebem objetos do chamador").arg(o.exportName));
                window = library.function<WindowFn>(o.exportName.toLatin1().constData());
                if (!window) throw platform::Error(QStringLiteral("%1 não exporta %2").arg(name, o.exportName));
            }
            const bool display = QGuiApplication::platformName() != u"offscreen";
            QString shotError;
            std::unique_ptr<QObject> modalShot;
            if (o.modal && !o.screenshot.isEmpty()) modalShot.reset(ScreenshotWhenModalShows(o.screenshot, &shotError));
            if (roteiro) {
                // The roteiro fills Qt's own file dialog; a desktop's native one is out of its reach.
                QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
                roteiro->start();
            }
            window(nullptr, o.modal);
            out << "  " << o.exportName << ": opened" << (display ? "" : " offscreen") << Qt::endl;
            if (roteiro) {
                roteiro->waitUntilOver();
                out << "  roteiro: " << roteiro->stepsDone() << " steps, " << roteiro->messages().size() << " messages" << Qt::endl;
                if (!roteiro->error().isEmpty()) {
                    err << "tulva-host: " << roteiro->error() << Qt::endl;
                    if (auto libExit = library.function<LibExitFn>("LibExit")) libExit();
                    out << "  LibExit: done" << Qt::endl;
                    return 1;
                }
            } else if (!o.screenshot.isEmpty()) {
                if (!o.modal) {
                    QWidget* shown = OpenWindow();
                    if (!shown) throw platform::Error(QStringLiteral("%1 não abriu janela").arg(o.exportName));
                    SaveScreenshot(*shown, o.screenshot);
                } else if (!shotError.isEmpty()) {
                    throw platform::Error(shotError);
                } else if (!QFileInfo::exists(o.screenshot)) {
                    throw platform::Error(QStringLiteral("%1 não abriu janela").arg(o.exportName));
                }
                out << "  screenshot: " << o.screenshot << Qt::endl;
            } else if (!o.modal && display && OpenWindow()) {
                // A modeless window on a real display lives until the user closes it.
                QApplication::exec();
            }
        }

        if (auto libExit = library.function<LibExitFn>("LibExit")) libExit();
        out << "  LibExit: done" << Qt::endl;
        return 0;
    } catch (const platform::Abort&) {
        // A silent abort: the routine has said what it had to say.
        return 1;
    } catch (const std::exception& e) {
        err << "tulva-host: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
}

} // namespace tulva::host

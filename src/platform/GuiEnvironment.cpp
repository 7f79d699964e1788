// The GUI environment set before the application object exists.
#include "platform/GuiEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace tulva::platform {

namespace {

QtMessageHandler gPrevious = nullptr;

// The offscreen platform says, for every window it lays out, that it cannot pass size hints on:
// true and of no use to anyone reading a run's output.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    if (gPrevious) gPrevious(type, context, message);
}

} // namespace

void PrepareGuiEnvironment()
{
    if (!gPrevious) gPrevious = qInstallMessageHandler(quietOffscreen);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(getuid());
        mkdir(dir.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
}

} // namespace tulva::platform

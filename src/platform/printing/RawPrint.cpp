// Raw print jobs handed to the print system.
#include "platform/printing/RawPrint.h"

#include "platform/Error.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace tulva::platform {

namespace {
QString program = QStringLiteral("lp");
}

void setRawPrintProgram(const QString& p) { program = p; }

QString rawPrintProgram() { return program; }

QString queueForPort(const QString& port)
{
    const QString p = port.trimmed();
    static const QRegularExpression windowsPort(QStringLiteral("^(LPT\\d|COM\\d|PRN)\\:?$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (p.isEmpty() || windowsPort.match(p).hasMatch())
        return {};
    if (p.startsWith(QLatin1String("\\\\")))
        return p.section(QLatin1Char('\\'), -1);
    return p;
}

namespace {

// The job as the next free numbered file of the folder; a name is taken only when it is free, so
// two jobs never share a file.
void writeToFolder(const QString& folder, const QByteArray& data)
{
    if (!QDir().mkpath(folder))
        throw Error(QStringLiteral("Não foi possível imprimir na pasta %1: a pasta não pôde ser criada.").arg(folder));
    for (int n = 1; n < 100000; ++n) {
        QFile file(QDir(folder).filePath(QStringLiteral("tulva-%1.prn").arg(n, 4, 10, QLatin1Char('0'))));
        if (file.exists())
            continue;
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;   // taken meanwhile
            throw Error(QStringLiteral("Não foi possível imprimir no arquivo %1: %2").arg(file.fileName(), file.errorString()));
        }
        if (file.write(data) != data.size() || !file.flush())
            throw Error(QStringLiteral("Não foi possível imprimir no arquivo %1: %2").arg(file.fileName(), file.errorString()));
        return;
    }
    throw Error(QStringLiteral("Não foi possível imprimir na pasta %1: não há nome livre.").arg(folder));
}

} // namespace

void sendRawToQueue(const QByteArray& data, const QString& queue, int copies, const QString& title)
{
    if (const QString folder = setting(QStringLiteral("impressao/pasta_arquivos")).trimmed(); !folder.isEmpty()) {
        writeToFolder(folder, data);
        return;
    }
    QStringList args;
    if (!queue.isEmpty())
        args << QStringLiteral("-d") << queue;
    args << QStringLiteral("-n") << QString::number(std::max(1, copies)) << QStringLiteral("-o")
         << QStringLiteral("raw");
    if (!title.isEmpty())
        args << QStringLiteral("-t") << title;

    const QString where = queue.isEmpty() ? QStringLiteral("impressora padrão") : queue;
    QProcess lp;
    lp.start(program, args);
    if (!lp.waitForStarted(10000))
        throw Error(QStringLiteral("Não foi possível imprimir em %1: o programa de impressão (%2) não pôde ser iniciado.")
                        .arg(where, program));
    lp.write(data);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(120000)) {
        lp.kill();
        lp.waitForFinished(5000);
        throw Error(QStringLiteral("Não foi possível imprimir em %1: o sistema de impressão não respondeu.").arg(where));
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        throw Error(QStringLiteral("Não foi possível imprimir em %1: %2")
                        .arg(where, reason.isEmpty() ? QStringLiteral("o sistema de impressão recusou o trabalho.") : reason));
    }
}

} // namespace tulva::platform

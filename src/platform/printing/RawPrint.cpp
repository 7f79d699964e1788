// Raw print jobs handed to the print system.
#include "platform/printing/RawPrint.h"

#include "platform/Error.h"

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

void sendRawToQueue(const QByteArray& data, const QString& queue, int copies, const QString& title)
{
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

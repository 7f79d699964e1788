// Raw print jobs handed to the print system.
#include "platform/printing/RawPrint.h"

#include "platform/Error.h"
#include "platform/Settings.h"
#include "platform/printing/PrintSystem.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QProcess>
#include <QRegularExpression>

namespace tulva::platform {

namespace {
// "lp", the print system's own client, stands for the print system: its jobs go through the
// library (PrintSystem.h), no program started. Any other program is started per job.
const QString kPrintSystem = QStringLiteral("lp");
// Built from kPrintSystem, which must stay defined above it, since statics of one file are
// initialized in order of definition. Sends compare it with kPrintSystem to pick the library or a
// started process.
QString program = kPrintSystem;
QString statusProgram = QStringLiteral("lpstat");
}

void setRawPrintProgram(const QString& p) { program = p; }

QString rawPrintProgram() { return program; }

QString queueForPort(const QString& port)
{
    const QString p = port.trimmed();
    // Anchored at both ends with one digit: "lpt1:" is a Windows port, while "LPT10" falls through
    // and is taken as a queue name.
    static const QRegularExpression windowsPort(QStringLiteral("^(LPT\\d|COM\\d|PRN)\\:?$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (p.isEmpty() || windowsPort.match(p).hasMatch())
        return {};
    // The literal is two backslashes. The part after the last one is the queue:
    // "\\servidor\matricial" gives "matricial".
    if (p.startsWith(QLatin1String("\\\\")))
        return p.section(QLatin1Char('\\'), -1);
    return p;
}

namespace {

// The job as the next free numbered file of the folder; a name is taken only when it is free, so
// two jobs never share a file.
void writeToFolder(const QString& folder, const QByteArray& data, const QString& suffix = QStringLiteral("prn"))
{
    if (!QDir().mkpath(folder))
        throw Error(QStringLiteral("Não foi possível imprimir na pasta %1: a pasta não pôde ser criada.").arg(folder));
    // Four digits is the least width, not a limit: the names run tulva-0001, tulva-0002 and so on
    // to tulva-99999.
    for (int n = 1; n < 100000; ++n) {
        QFile file(QDir(folder).filePath(QStringLiteral("tulva-%1.%2").arg(n, 4, 10, QLatin1Char('0')).arg(suffix)));
        if (file.exists())
            continue;
        // NewOnly makes the open fail on an existing file, so one created between the exists()
        // test and this line is skipped and not overwritten.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;   // taken meanwhile
            throw Error(QStringLiteral("Não foi possível imprimir no arquivo %1: %2").arg(file.fileName(), file.errorString()));
        }
        // QFile buffers its writes, so a full disk may show only at the flush; checking the byte
        // count alone would miss it.
        if (file.write(data) != data.size() || !file.flush())
            throw Error(QStringLiteral("Não foi possível imprimir no arquivo %1: %2").arg(file.fileName(), file.errorString()));
        return;
    }
    throw Error(QStringLiteral("Não foi possível imprimir na pasta %1: não há nome livre.").arg(folder));
}

} // namespace

namespace {

// Runs the print program with `args`, `data` on its input; a refusal is raised with its reason.
void runPrintProgram(const QStringList& args, const QByteArray& data, const QString& queue)
{
    const QString where = queue.isEmpty() ? QStringLiteral("impressora padrão") : queue;
    QProcess lp;
    lp.start(program, args);
    if (!lp.waitForStarted(10000))
        throw Error(QStringLiteral("Não foi possível imprimir em %1: o programa de impressão (%2) não pôde ser iniciado.")
                        .arg(where, program));
    lp.write(data);
    // Gives the program its end of input once the pending bytes are written. One that reads to the
    // end would otherwise sit waiting until the 120 s limit below.
    lp.closeWriteChannel();
    if (!lp.waitForFinished(120000)) {
        lp.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed by the throw.
        lp.waitForFinished(5000);
        throw Error(QStringLiteral("Não foi possível imprimir em %1: o sistema de impressão não respondeu.").arg(where));
    }
    // The exit code means something only after a normal exit, so a crash is tested first. The
    // reason shown is the program's error output, or a fixed text when it printed none.
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        throw Error(QStringLiteral("Não foi possível imprimir em %1: %2")
                        .arg(where, reason.isEmpty() ? QStringLiteral("o sistema de impressão recusou o trabalho.") : reason));
    }
}

// Example: queue "matricial", 2 copies, title "Nota" and options "-o raw" give -d matricial -n 2
// -o raw -t Nota. Zero or negative copies become 1, and an empty queue or title leaves its switch
// out.
QStringList queueArgs(const QString& queue, int copies, const QString& title, const QStringList& options)
{
    QStringList args;
    if (!queue.isEmpty())
        args << QStringLiteral("-d") << queue;
    args << QStringLiteral("-n") << QString::number(std::max(1, copies)) << options;
    if (!title.isEmpty())
        args << QStringLiteral("-t") << title;
    return args;
}

} // namespace

void sendRawToQueue(const QByteArray& data, const QString& queue, int copies, const QString& title)
{
    // Read again for each job and ahead of the program choice, so a configured folder wins over
    // both roads.
    if (const QString folder = setting(QStringLiteral("impressao/pasta_arquivos")).trimmed(); !folder.isEmpty()) {
        writeToFolder(folder, data);
        return;
    }
    if (program == kPrintSystem) {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        sendToPrintSystem(buffer, {queue, copies, title, title, {}, true});
        return;
    }
    runPrintProgram(queueArgs(queue, copies, title, {QStringLiteral("-o"), QStringLiteral("raw")}), data, queue);
}

void sendFileToQueue(const QString& path, const QString& queue, int copies, const QString& title, const QStringList& options)
{
    // Opened before the road is chosen, so an unreadable file is reported here even when a started
    // program would read the path itself.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível imprimir o arquivo %1: %2").arg(path, file.errorString()));
    if (const QString folder = setting(QStringLiteral("impressao/pasta_arquivos")).trimmed(); !folder.isEmpty()) {
        const QString suffix = QFileInfo(path).suffix();
        writeToFolder(folder, file.readAll(), suffix.isEmpty() ? QStringLiteral("prn") : suffix);
        return;
    }
    if (program == kPrintSystem) {
        // lp's "-o name=value" pairs are the job's options.
        QStringList jobOptions;
        for (qsizetype i = 0; i < options.size(); ++i) {
            // Takes both spellings: "-o", "media=Custom.180x180mm", "-oraw" becomes
            // "media=Custom.180x180mm", "raw". The extra ++i consumes the value; arguments that
            // don't start with "-o" are dropped.
            if (options[i] == u"-o" && i + 1 < options.size()) jobOptions << options[++i];
            else if (options[i].startsWith(u"-o")) jobOptions << options[i].mid(2);
        }
        sendToPrintSystem(file, {queue, copies, title, QFileInfo(path).fileName(), jobOptions, false});
        return;
    }
    // After "--" a path that begins with a dash is still read as a file. The input stays empty
    // because the program opens the path.
    runPrintProgram(queueArgs(queue, copies, title, options) << QStringLiteral("--") << path, {}, queue);
}

void setQueueStatusProgram(const QString& p) { statusProgram = p; }

int jobsInQueue(const QString& queue)
{
    // "lpstat -o queue" lists one line a job; the default queue is named by "lpstat -d".
    QString name = queue;
    QProcess p;
    if (name.isEmpty()) {
        p.start(statusProgram, {QStringLiteral("-d")});
        if (!p.waitForFinished(10000) || p.exitCode() != 0) return 0;
        // Keeps what follows the first colon: "system default destination: matricial" gives
        // "matricial". Output without a colon gives an empty name, counted as no jobs.
        name = QString::fromLocal8Bit(p.readAllStandardOutput()).section(u':', 1).trimmed();
        if (name.isEmpty()) return 0;
    }
    p.start(statusProgram, {QStringLiteral("-o"), name});
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(5000);
        return 0;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return 0;
    int jobs = 0;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty()) ++jobs;
    return jobs;
}

// With limitMs 1200 and quick answers the queue is asked at about 500, 1000 and 1200 ms, then once
// more at the limit. A limit of 0 asks once without waiting. Since jobsInQueue counts a failure as
// 0, true also comes back when the queue could not be asked.
bool waitForQueue(const QString& queue, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qint64 left = limitMs - clock.elapsed();
        if (left <= 0) return jobsInQueue(queue) == 0;
        // A nested event loop: the caller's other timers and slots can run before this function
        // returns, so the caller must be ready for re-entry.
        QEventLoop loop;
        QTimer::singleShot(std::min<qint64>(500, left), &loop, &QEventLoop::quit);
        loop.exec();
        if (jobsInQueue(queue) == 0) return true;
    }
}

} // namespace tulva::platform

// Conversions through the office suite run headless.
#include "platform/Office.h"

#include "platform/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace tulva::platform {

namespace {
QString program = QStringLiteral("soffice");
}

void setOfficeProgram(const QString& p) { program = p; }

QString officeProgram() { return program; }

bool officeAvailable()
{
    return !QStandardPaths::findExecutable(program).isEmpty() || QFileInfo(program).isExecutable();
}

QString convertWithOffice(const QString& file, const QString& format, const QString& outputFolder)
{
    const QString name = QFileInfo(file).fileName();
    if (!QFileInfo(file).isFile())
        throw Error(QStringLiteral("Não foi possível converter %1: o arquivo não existe.").arg(name));
    QTemporaryDir profile;
    if (!profile.isValid())
        throw Error(QStringLiteral("Não foi possível converter %1: %2").arg(name, profile.errorString()));
    const QString target = QDir(outputFolder).filePath(QFileInfo(file).completeBaseName() + u'.' + format);
    QFile::remove(target);
    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                           format, QStringLiteral("--outdir"), outputFolder, file});
    if (!office.waitForStarted(10000))
        throw Error(QStringLiteral("Não foi possível converter %1: o programa %2 não pôde ser iniciado.").arg(name, program));
    if (!office.waitForFinished(180000)) {
        office.kill();
        office.waitForFinished(5000);
        throw Error(QStringLiteral("Não foi possível converter %1: o programa %2 não respondeu.").arg(name, program));
    }
    const QString said = QString::fromLocal8Bit(office.readAll()).trimmed();
    if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0 || !QFileInfo(target).isFile())
        throw Error(QStringLiteral("Não foi possível converter %1: %2")
                        .arg(name, said.isEmpty() ? QStringLiteral("o programa não gerou o arquivo.") : said));
    return target;
}

} // namespace tulva::platform

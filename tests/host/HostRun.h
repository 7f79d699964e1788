#pragma once

// Runs the real tulva-host binary and keeps what it said, for the host's test programs.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tulva::test {

struct HostRun {
    int code;
    QString out;
    QString err;
};

inline HostRun RunHostProgram(const QStringList& args, int limiteMs = 120000,
                              const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment())
{
    QProcess host;
    host.setProcessEnvironment(ambiente);
    host.start(QStringLiteral(TULVA_HOST), args);
    host.waitForFinished(limiteMs);
    return {host.exitCode(), QString::fromUtf8(host.readAllStandardOutput()), QString::fromUtf8(host.readAllStandardError())};
}

} // namespace tulva::test

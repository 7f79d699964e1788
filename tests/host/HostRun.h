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

// Runs a program of the build and keeps what it said. A program still running at the limit is
// killed and answers -1, so that a hang never reads as the exit code 0 of a finished run.
inline HostRun RunProgram(const QString& programa, const QStringList& args, int limiteMs = 120000,
                          const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment())
{
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.start(programa, args);
    const bool terminou = processo.waitForFinished(limiteMs);
    if (!terminou) {
        processo.kill();
        processo.waitForFinished();
    }
    QString err = QString::fromUtf8(processo.readAllStandardError());
    if (!terminou) err += QStringLiteral("\n%1 did not end within %2 ms").arg(programa).arg(limiteMs);
    return {terminou && processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            QString::fromUtf8(processo.readAllStandardOutput()), err};
}

inline HostRun RunHostProgram(const QStringList& args, int limiteMs = 120000,
                              const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment())
{
    return RunProgram(QStringLiteral(TULVA_HOST), args, limiteMs, ambiente);
}

} // namespace tulva::test

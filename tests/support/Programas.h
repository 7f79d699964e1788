#pragma once

// The opener and the spooler of the tests, in place of the desktop's programs while it lives.
#include "support/ConfiguracaoDaVez.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <initializer_list>
#include <optional>

namespace tulva::test {

// The opener and the spooler of the tests: each writes down the files it was given. Only the
// programs named are replaced ("abre_arquivo" alone leaves printing to the deployed spooler).
class Programas {
public:
    explicit Programas(std::initializer_list<const char*> programas = {"abre_arquivo", "imprime_arquivo"})
    {
        QList<QPair<QString, QVariant>> valores;
        for (const char* programa : programas) {
            const QString script = pasta_.filePath(QString::fromLatin1(programa) + QStringLiteral(".sh"));
            QFile f(script);
            f.open(QIODevice::WriteOnly);
            f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(registro(programa)).toUtf8());
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            valores.append({QStringLiteral("programas/") + QString::fromLatin1(programa), script});
        }
        configuracao_.emplace(valores);
    }

    // The files the program was given so far, waiting for the count asked.
    QStringList dados(const char* programa, int quantos)
    {
        QStringList linhas;
        for (int i = 0; i < 100 && linhas.size() < quantos; ++i) {
            QFile f(registro(programa));
            if (f.open(QIODevice::ReadOnly)) linhas = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
            if (linhas.size() < quantos) QThread::msleep(50);
        }
        return linhas;
    }

private:
    QString registro(const char* programa) const { return pasta_.filePath(QString::fromLatin1(programa) + QStringLiteral(".txt")); }
    QTemporaryDir pasta_;
    std::optional<ConfiguracaoDaVez> configuracao_;
};

} // namespace tulva::test

#pragma once

// The writers' golden files, one folder per kind of file under golden/ (cnab400/, cnab240/),
// named in a test's table as "cnab400/itau.txt". A ".txt" golden file holds one record a line in
// UTF-8, so that a reviewer reads it beside the bank's table; the writer's file is the same text
// in Windows-1252 with CR LF after every record. A ".rem" golden file is the writer's file itself,
// byte for byte. TULVA_UPDATE_GOLDEN=1 rewrites them from the writers' output, to be read against
// the bank's layout (each record by its positions) before it is committed.

#include "platform/Ansi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace tulva::test {

inline void ComparaComGolden(const QByteArray& escrito, const QString& nome)
{
    QFile golden(QStringLiteral(TULVA_REMESSA_GOLDEN "/") + nome);
    const bool texto = nome.endsWith(QStringLiteral(".txt"));
    const QString escritoTexto = platform::fromAnsi(escrito).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (qEnvironmentVariableIsSet("TULVA_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate)) << golden.fileName().toStdString();
        golden.write(texto ? escritoTexto.toUtf8() : escrito);
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    const QByteArray conteudo = golden.readAll();
    const QString esperadoTexto = texto ? QString::fromUtf8(conteudo) : platform::fromAnsi(conteudo).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QByteArray esperado = texto ? platform::toAnsi(QString(esperadoTexto).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))) : conteudo;
    if (escrito == esperado) return;
    // The file written, beside the build's tests, and the first record that differs.
    const QString saida = QDir::current().filePath(QString(nome).replace(u'/', u'_'));
    QFile arquivo(saida);
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) arquivo.write(texto ? escritoTexto.toUtf8() : escrito);
    const QStringList w = escritoTexto.split(u'\n'), e = esperadoTexto.split(u'\n');
    for (qsizetype i = 0; i < qMax(w.size(), e.size()); ++i) {
        const QString a = w.value(i), b = e.value(i);
        if (a == b) continue;
        qsizetype p = 0;
        while (p < a.size() && p < b.size() && a[p] == b[p]) ++p;
        ADD_FAILURE() << nome.toStdString() << ": record " << i + 1 << " differs from position " << p + 1 << " (written to "
                      << saida.toStdString() << ")\n  got:  " << a.mid(p, 40).toStdString() << "\n  want: " << b.mid(p, 40).toStdString();
        return;
    }
    ADD_FAILURE() << nome.toStdString() << ": the bytes differ (code page or line ends); written to " << saida.toStdString();
}

} // namespace tulva::test

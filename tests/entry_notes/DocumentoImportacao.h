#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

// A supplier document of the import's fixtures (tests/entry_notes/fixtures/xml/, TULVA_XML_FIXTURES),
// empty with a test failure when it is missing.
inline QByteArray Documento(const char* nome)
{
    QFile f(QStringLiteral(TULVA_XML_FIXTURES "/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << nome;
    return f.readAll();
}

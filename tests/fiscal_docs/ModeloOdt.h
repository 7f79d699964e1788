#pragma once

// A small office document made from its XML, for the document-model tests and benchmark.
#include "platform/Zip.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace tulva::test {

// An ODT whose one paragraph per entry of paragrafos is the given XML text, written as pasta/nome;
// its bytes returned.
inline QByteArray ModeloOdt(const QString& pasta, const QStringList& paragrafos,
                            const QString& nome = QStringLiteral("fixture.odt"))
{
    QString corpo;
    for (const QString& p : paragrafos) corpo += QStringLiteral("<text:p>%1</text:p>").arg(p);
    const QString arquivo = QDir(pasta).filePath(nome);
    platform::WriteZip(arquivo,
        {{"mimetype", "application/vnd.oasis.opendocument.text"},
         {"META-INF/manifest.xml",
          R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">)"
          R"(<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/>)"
          R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/></manifest:manifest>)"},
         {"content.xml",
          (R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
           R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2"><office:body><office:text>)"
           + corpo + "</office:text></office:body></office:document-content>").toUtf8()}},
        platform::ZipNames::Folders);
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace tulva::test

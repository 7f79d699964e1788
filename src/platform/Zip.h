#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tulva::platform {

struct ZipEntry {
    QString name;       // name inside the archive (no folders, no "..")
    QByteArray content;
};

// Writes a ZIP archive with the entries, to a temporary name beside the target that is renamed
// when complete: a failure leaves no partial archive at the final path. Throws Error.
void WriteZip(const QString& path, const QList<ZipEntry>& entries);

// The entries of an archive, for checks.
QList<ZipEntry> ReadZip(const QString& path);

} // namespace tulva::platform

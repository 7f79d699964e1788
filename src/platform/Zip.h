#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tulva::platform {

struct ZipEntry {
    QString name;       // name inside the archive (no "..", folders only with ZipNames::Folders)
    QByteArray content;
};

// Flat: every name a plain file name (archives of notes handed to users). Folders: relative
// paths of plain names joined by "/" (an office document's parts), never absolute, never "..",
// a name ending in "/" a folder's own entry; an entry "mimetype" is then stored uncompressed, as
// an ODF package needs it.
enum class ZipNames { Flat, Folders };

// Writes a ZIP archive with the entries in their order, to a temporary name beside the target
// that is renamed when complete: a failure leaves no partial archive at the final path. Throws Error.
void WriteZip(const QString& path, const QList<ZipEntry>& entries, ZipNames names = ZipNames::Flat);

// The entries of an archive, for checks.
QList<ZipEntry> ReadZip(const QString& path);

} // namespace tulva::platform

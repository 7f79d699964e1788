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

// The most an archive read may hold unpacked: one entry, and all its entries together.
struct ZipLimits {
    qint64 entryBytes = 0;
    qint64 archiveBytes = 0;
};

// The limits of the deployed settings: "zip/limite_entrada_mb" and "zip/limite_total_mb"
// (megabytes; 256 and 1024 when unset or not a positive number).
ZipLimits ZipReadLimits();

// The entries of an archive (an office model, a file handed in), in their order. Throws Error,
// before anything is unpacked, for an unreadable directory, two entries of one name, or an
// entry or the whole declaring more than the limits; and for an entry that holds more than the
// limits or other than it declared once read. Nothing is allocated by a declared size: the
// entries are read in pieces.
QList<ZipEntry> ReadZip(const QString& path);
QList<ZipEntry> ReadZip(const QString& path, const ZipLimits& limits);

} // namespace tulva::platform

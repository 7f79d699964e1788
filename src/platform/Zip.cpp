// Writes a ZIP archive, renamed into place when complete.
#include "platform/Zip.h"

#include "platform/Error.h"

#include <QFile>
#include <QSaveFile>

#include <zip.h>

#include <memory>

namespace tulva::platform {

namespace {

bool safePart(QStringView name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u".." && name != u".";
}

bool safeName(const QString& name, ZipNames names)
{
    if (names == ZipNames::Flat) return safePart(name);
    QStringView path(name);
    if (path.endsWith(u'/')) path.chop(1);   // a folder's own entry, as word processors write them
    if (path.isEmpty()) return false;
    for (QStringView part : path.split(u'/'))
        if (!safePart(part)) return false;
    return true;
}

} // namespace

void WriteZip(const QString& path, const QList<ZipEntry>& entries, ZipNames names)
{
    for (const ZipEntry& e : entries)
        if (!safeName(e.name, names)) throw Error(QStringLiteral("Nome de arquivo inválido para o ZIP: %1").arg(e.name));

    // An archive without entries is its end record alone (libzip writes no file for it).
    if (entries.isEmpty()) {
        QSaveFile file(path);
        const QByteArray vazio = QByteArray("PK\x05\x06") + QByteArray(18, '\0');
        if (!file.open(QIODevice::WriteOnly) || file.write(vazio) != vazio.size() || !file.commit())
            throw Error(QStringLiteral("Não foi possível gravar %1: %2").arg(path, file.errorString()));
        return;
    }

    // Built in memory, then saved atomically.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) throw Error(QStringLiteral("Não foi possível criar o ZIP"));
    zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(buffer, zip_source_free);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) throw Error(QStringLiteral("Não foi possível criar o ZIP"));
    for (const ZipEntry& e : entries) {
        const QByteArray name = e.name.toUtf8();
        if (names == ZipNames::Folders && e.name.endsWith(u'/')) {
            if (zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8) < 0) {
                zip_discard(archive);
                throw Error(QStringLiteral("Não foi possível incluir %1 no ZIP").arg(e.name));
            }
            continue;
        }
        zip_source_t* data = zip_source_buffer(archive, e.content.constData(), static_cast<zip_uint64_t>(e.content.size()), 0);
        const zip_int64_t index = data ? zip_file_add(archive, name.constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            if (data) zip_source_free(data);
            zip_discard(archive);
            throw Error(QStringLiteral("Não foi possível incluir %1 no ZIP").arg(e.name));
        }
        if (names == ZipNames::Folders && e.name == u"mimetype")
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) < 0) {
        zip_discard(archive);
        throw Error(QStringLiteral("Não foi possível gravar o ZIP"));
    }
    zip_stat_t st;
    if (zip_source_stat(buffer, &st) < 0 || zip_source_open(buffer) < 0)
        throw Error(QStringLiteral("Não foi possível gravar o ZIP"));
    QByteArray bytes(static_cast<qsizetype>(st.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), st.size);
    zip_source_close(buffer);
    if (read != static_cast<zip_int64_t>(st.size)) throw Error(QStringLiteral("Não foi possível gravar o ZIP"));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(QStringLiteral("Não foi possível gravar %1: %2").arg(path, file.errorString()));
}

QList<ZipEntry> ReadZip(const QString& path)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) throw Error(QStringLiteral("Não foi possível abrir o ZIP %1").arg(path));
    std::unique_ptr<zip_t, decltype(&zip_discard)> guard(archive, zip_discard);
    QList<ZipEntry> out;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        zip_file_t* f = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!f) throw Error(QStringLiteral("ZIP danificado: %1").arg(path));
        QByteArray content(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        const zip_int64_t n = zip_fread(f, content.data(), st.size);
        zip_fclose(f);
        if (n != static_cast<zip_int64_t>(st.size)) throw Error(QStringLiteral("ZIP danificado: %1").arg(path));
        out.append({QString::fromUtf8(st.name), content});
    }
    return out;
}

} // namespace tulva::platform

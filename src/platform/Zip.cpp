// Writes a ZIP archive, renamed into place when complete.
#include "platform/Zip.h"

#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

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

ZipLimits ZipReadLimits()
{
    const auto megabytes = [](const QString& key, qint64 fallback) {
        const auto n = parseInteger(setting(key).trimmed());
        return (n && *n > 0 && *n <= (qint64(1) << 20)) ? *n << 20 : fallback << 20;
    };
    return {megabytes(QStringLiteral("zip/limite_entrada_mb"), 256), megabytes(QStringLiteral("zip/limite_total_mb"), 1024)};
}

QList<ZipEntry> ReadZip(const QString& path)
{
    return ReadZip(path, ZipReadLimits());
}

QList<ZipEntry> ReadZip(const QString& path, const ZipLimits& limits)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) throw Error(QStringLiteral("Não foi possível abrir o ZIP %1").arg(path));
    std::unique_ptr<zip_t, decltype(&zip_discard)> guard(archive, zip_discard);
    const auto danificado = [&path] { return Error(QStringLiteral("ZIP danificado: %1").arg(path)); };
    const auto grandeDemais = [&path, &limits](const QString& nome) {
        return Error(QStringLiteral("O ZIP %1 tem a entrada %2 maior que o limite de %3 MB de uma entrada.")
                         .arg(path, nome)
                         .arg(limits.entryBytes >> 20));
    };
    const auto totalDemais = [&path, &limits] {
        return Error(QStringLiteral("O ZIP %1 passa do limite de %2 MB descompactado.").arg(path).arg(limits.archiveBytes >> 20));
    };

    // The central directory first: every entry's name and declared size checked before a byte
    // is unpacked, so a small file declaring gigabytes is refused at once.
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) throw danificado();
    struct Declarada { QString name; zip_uint64_t size; };
    QList<Declarada> declaradas;
    QSet<QString> nomes;
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) < 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            throw danificado();
        const QString nome = QString::fromUtf8(st.name);
        // Two entries of one name: a reader would take either, and writing the parts back
        // would keep only the last.
        if (nomes.contains(nome)) throw Error(QStringLiteral("O ZIP %1 tem duas entradas com o nome %2.").arg(path, nome));
        nomes.insert(nome);
        if (st.size > zip_uint64_t(limits.entryBytes)) throw grandeDemais(nome);
        total += st.size;   // each below the entry limit: no overflow
        if (total > zip_uint64_t(limits.archiveBytes)) throw totalDemais();
        declaradas.append({nome, st.size});
    }

    // Each entry read in pieces to its end: the bytes read, not the declared size, are what the
    // limits bound, and an entry holding more or less than it declared is damage.
    QList<ZipEntry> out;
    out.reserve(declaradas.size());
    qint64 lidos = 0;
    char pedaco[64 * 1024];
    for (zip_int64_t i = 0; i < count; ++i) {
        const Declarada& d = declaradas[i];
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> f(zip_fopen_index(archive, zip_uint64_t(i), 0), zip_fclose);
        if (!f) throw danificado();
        QByteArray content;
        for (;;) {
            const zip_int64_t n = zip_fread(f.get(), pedaco, sizeof pedaco);
            if (n < 0) throw danificado();
            if (n == 0) break;
            if (content.size() + n > limits.entryBytes) throw grandeDemais(d.name);
            lidos += n;
            if (lidos > limits.archiveBytes) throw totalDemais();
            content.append(pedaco, qsizetype(n));
        }
        if (zip_uint64_t(content.size()) != d.size) throw danificado();
        out.append({d.name, content});
    }
    return out;
}

} // namespace tulva::platform

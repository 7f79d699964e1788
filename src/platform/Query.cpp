// A query on a database, with its parameters, update object and cached updates.
#include "platform/Query.h"

#include "platform/DataSource.h"
#include "platform/DatabaseError.h"

#include <libpq-fe.h>

#include <QTemporaryFile>

#include <array>
#include <charconv>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>

namespace tulva::platform {

namespace {

enum : unsigned {
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
    kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTime = 1083,
    kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700,
};

enum class Conv { Text, Bool, Int, Int8, Float, Numeric, Date, Time, Timestamp, TimestampTz, OraDate, Bytea };

struct Column {
    Conv conv;
    FieldType type;
    int size = 0;
    int precision = 0;
    int scale = 0;
};

Column describe(const Result& r, int c)
{
    const unsigned oid = r.columnType(c);
    const int mod = r.columnModifier(c);
    switch (oid) {
    case kBool: return {Conv::Bool, FieldType::Boolean};
    case kBytea: return {Conv::Bytea, FieldType::Blob};
    case kInt8: return {Conv::Int8, FieldType::LargeInt};
    case kInt2: case kInt4: return {Conv::Int, FieldType::Integer};
    case kOid: return {Conv::Int8, FieldType::LargeInt};
    case kText: return {Conv::Text, FieldType::Memo};
    case kFloat4: case kFloat8: return {Conv::Float, FieldType::Float};
    case kBpchar: case kVarchar: return {Conv::Text, FieldType::String, mod >= 4 ? mod - 4 : 0};
    case kDate: return {Conv::Date, FieldType::Date};
    case kTime: return {Conv::Time, FieldType::Time};
    case kTimestamp: return {Conv::Timestamp, FieldType::DateTime};
    case kTimestampTz: return {Conv::TimestampTz, FieldType::DateTime};
    case kNumeric: {
        Column col{Conv::Numeric, FieldType::Numeric};
        if (mod >= 4) {
            col.precision = ((mod - 4) >> 16) & 0xffff;
            col.scale = (mod - 4) & 0xffff;
            // Whole numbers of up to 8 digits are integer fields (they fit an int, and routines
            // read such codes and keys as integers); wider ones and unconstrained NUMERIC stay exact decimals.
            if (col.scale == 0 && col.precision <= 8) return {Conv::Int, FieldType::Integer, 0, col.precision, 0};
        }
        return col;
    }
    default: break;
    }
    if (r.typeName(oid) == u"date") return {Conv::OraDate, FieldType::DateTime};
    return {Conv::Text, FieldType::String};
}

int digits(const char* s, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// A wall-clock time of this computer's zone as a QDateTime. A local-time QDateTime asks the C
// library for the zone at every value (tzset reads the zone file each time), which made reading
// timestamps several times slower than the rest of a row. The offset comes from localtime_r,
// which reads the zone once, and the value carries it: the same instant, the same wall time.
QDateTime localStamp(const QDate& date, const QTime& time)
{
    const qint64 wall = (date.toJulianDay() - 2440588) * 86400LL + time.msecsSinceStartOfDay() / 1000;
    const auto offsetAt = [](qint64 epoch) {
        const time_t t = static_cast<time_t>(epoch);
        tm local{};
        if (!localtime_r(&t, &local)) return 0L;
        return local.tm_gmtoff;
    };
    // Most stamps of a result fall on a few days: a day whose offset is the same at its start
    // and its end has that offset all day.
    static thread_local qint64 cachedDay = std::numeric_limits<qint64>::min();
    static thread_local long cachedOffset = 0;
    if (date.toJulianDay() == cachedDay) return QDateTime(date, time, Qt::OffsetFromUTC, static_cast<int>(cachedOffset));
    const long first = offsetAt(wall);
    const long offset = offsetAt(wall - first);
    if (offset != offsetAt(wall - offset)) return QDateTime(date, time); // a gap or overlap of the zone
    const qint64 midnight = (date.toJulianDay() - 2440588) * 86400LL;
    if (offsetAt(midnight - offset) == offset && offsetAt(midnight + 86399 - offset) == offset) {
        cachedDay = date.toJulianDay();
        cachedOffset = offset;
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, static_cast<int>(offset));
}

// "YYYY-MM-DD[ HH:MM:SS[.ffffff]]" as the server writes it in ISO style; also "DD/MM/YYYY ..."
// (orafce's DATE under the session's date format).
QDateTime parseStamp(QByteArrayView t, bool* ok)
{
    const char* s = t.data();
    const int n = static_cast<int>(t.size());
    int y, mo, d;
    int rest;
    if (n >= 10 && s[4] == '-' && s[7] == '-') { y = digits(s, 4); mo = digits(s + 5, 2); d = digits(s + 8, 2); rest = 10; }
    else if (n >= 10 && s[2] == '/' && s[5] == '/') { d = digits(s, 2); mo = digits(s + 3, 2); y = digits(s + 6, 4); rest = 10; }
    else { *ok = false; return {}; }
    QTime time(0, 0);
    if (n >= rest + 9 && s[rest + 3] == ':' && s[rest + 6] == ':') {
        int ms = 0;
        if (n > rest + 9 && s[rest + 9] == '.') {
            int scale = 100;
            for (int i = rest + 10; i < n && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10) ms += (s[i] - '0') * scale;
        }
        time = QTime(digits(s + rest + 1, 2), digits(s + rest + 4, 2), digits(s + rest + 7, 2), ms);
    }
    const QDate date(y, mo, d);
    *ok = date.isValid() && time.isValid();
    return *ok ? localStamp(date, time) : QDateTime();
}

QDate parseDate(QByteArrayView t)
{
    const char* s = t.data();
    if (t.size() >= 10 && s[4] == '-' && s[7] == '-') return QDate(digits(s, 4), digits(s + 5, 2), digits(s + 8, 2));
    return QDate::fromString(QString::fromLatin1(t), Qt::ISODate);
}

// A server integer text ("-123") of up to maxDigits digits; false for any other text, which the
// general reading then takes.
template <typename T>
bool plainInteger(QByteArrayView t, int maxDigits, T* out)
{
    const char* s = t.data();
    const qsizetype n = t.size();
    const qsizetype first = n > 0 && s[0] == '-' ? 1 : 0;
    if (n - first < 1 || n - first > maxDigits) return false;
    T v = 0;
    for (qsizetype i = first; i < n; ++i) {
        const unsigned d = static_cast<unsigned char>(s[i]) - unsigned('0');
        if (d > 9) return false;
        v = v * 10 + T(d);
    }
    *out = first ? -v : v;
    return true;
}

// A text the server sent as UTF-8, decoded here for the characters of the basic plane outside
// the specials; a four-byte character, a byte-order mark in front, a noncharacter or any broken
// sequence leaves the whole text to Qt's decoder, whose result is the reference.
QString decodeUtf8(QByteArrayView t)
{
    const auto* p = reinterpret_cast<const unsigned char*>(t.data());
    const auto* const end = p + t.size();
    if (t.size() >= 3 && p[0] == 0xef && p[1] == 0xbb && p[2] == 0xbf) return QString::fromUtf8(t);
    QString out(t.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    while (p < end) {
        // Eight plain ASCII bytes at a time, the common case.
        while (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if (w & 0x8080808080808080ULL) break;
            for (int k = 0; k < 8; ++k) d[k] = p[k];
            d += 8;
            p += 8;
        }
        if (p == end) break;
        const unsigned c = *p;
        if (c < 0x80) {
            *d++ = char16_t(c);
            ++p;
        } else if (c >= 0xc2 && c < 0xe0 && end - p >= 2 && (p[1] & 0xc0) == 0x80) {
            *d++ = char16_t(((c & 0x1f) << 6) | (p[1] & 0x3f));
            p += 2;
        } else if (c >= 0xe0 && c < 0xf0 && end - p >= 3 && (p[1] & 0xc0) == 0x80 && (p[2] & 0xc0) == 0x80) {
            const unsigned u = ((c & 0x0f) << 12) | ((p[1] & 0x3f) << 6) | (p[2] & 0x3f);
            if (u < 0x800 || (u >= 0xd800 && u < 0xe000) || u >= 0xfdd0) return QString::fromUtf8(t);
            *d++ = char16_t(u);
            p += 3;
        } else {
            return QString::fromUtf8(t);
        }
    }
    out.truncate(d - reinterpret_cast<const char16_t*>(out.constData()));
    return out;
}

// Money as the server writes it ("-1234.5"): digits, a point and up to four decimals, within the
// range; anything else goes to Currency::parse, which decides every other text.
std::optional<Currency> plainCurrency(QByteArrayView t)
{
    const char* s = t.data();
    const qsizetype n = t.size();
    qsizetype i = n > 0 && s[0] == '-' ? 1 : 0;
    const qsizetype first = i;
    std::int64_t whole = 0;
    for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (i - first >= 14) return Currency::parse(QLatin1StringView(s, n));
        whole = whole * 10 + (s[i] - '0');
    }
    if (i == first) return Currency::parse(QLatin1StringView(s, n));
    std::int64_t fraction = 0;
    int decimals = 0;
    if (i < n) {
        if (s[i] != '.') return Currency::parse(QLatin1StringView(s, n));
        for (++i; i < n; ++i, ++decimals) {
            if (s[i] < '0' || s[i] > '9' || decimals == 4) return Currency::parse(QLatin1StringView(s, n));
            fraction = fraction * 10 + (s[i] - '0');
        }
    }
    for (; decimals < 4; ++decimals) fraction *= 10;
    const std::int64_t units = whole * Currency::kScale + fraction;
    return Currency::fromUnits(first ? -units : units);
}

// The value of one field from the server's text. Integers, decimal floats, money and texts of
// the usual forms are read by the readings above; any other text (a special float, a wider
// integer, a four-byte character) goes to Qt's readings and Currency::parse, which were the only
// ones before and still decide every case they see.
QVariant convertText(QByteArrayView t, const Column& col, const Result& r, int row, int c)
{
    switch (col.conv) {
    case Conv::Text: return decodeUtf8(t);
    case Conv::Bool: return t.size() > 0 && t[0] == 't';
    case Conv::Int: {
        int v;
        if (plainInteger(t, 9, &v)) return v;
        return QByteArray::fromRawData(t.data(), t.size()).toInt();
    }
    case Conv::Int8: {
        qlonglong v;
        if (plainInteger(t, 18, &v)) return v;
        return QByteArray::fromRawData(t.data(), t.size()).toLongLong();
    }
    case Conv::Float: {
        const char* s = t.data();
        const qsizetype n = t.size();
        const qsizetype digit = n > 0 && s[0] == '-' ? 1 : 0;
        if (digit < n && s[digit] >= '0' && s[digit] <= '9') {
            double d;
            const auto res = std::from_chars(s, s + n, d);
            if (res.ec == std::errc() && res.ptr == s + n) return d;
        }
        return QByteArray::fromRawData(t.data(), t.size()).toDouble();
    }
    case Conv::Numeric: {
        if (auto cur = plainCurrency(t)) return QVariant::fromValue(*cur);
        return QByteArray::fromRawData(t.data(), t.size()).toDouble();
    }
    case Conv::Date: {
        const QDate d = parseDate(t);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case Conv::Time: return QTime::fromString(QString::fromLatin1(t), Qt::ISODateWithMs);
    case Conv::Timestamp: case Conv::OraDate: {
        bool ok = false;
        const QDateTime dt = parseStamp(t, &ok);
        return ok ? QVariant(dt) : QVariant(QDateTime::fromString(QString::fromLatin1(t), Qt::ISODateWithMs));
    }
    case Conv::TimestampTz: return r.value(row, c);
    case Conv::Bytea: return r.value(row, c);
    }
    return {};
}

// The rows of a result converted into a dataset's rows, handed to add (which stores one and
// returns its values). A column often holds the same text row after row (the account, the
// company, a total read beside every line): a value whose text equals the row above's shares
// that row's converted value instead of being converted and allocated again. A text column also
// comes back to a few values all over the list (the customer's name on each of its releases, the
// agent, the table, in date order): its last kRecentes distinct texts share their values too, so
// such a text is decoded and allocated once, not once a row; a column whose texts seldom repeat
// stops looking after kAmostra of them. Values are implicitly shared, so a change to one row's
// copy never reaches the other. Each field's text is asked of libpq once; the texts kept for the
// comparison are views into the result while the whole result lives (an open, a window), copies
// when each row comes in a result of its own (a streamed open), so the sharing holds across the
// single rows too.
template <typename Texto>
class ConverteLinhas {
public:
    ConverteLinhas(const std::vector<Column>& cols, const std::vector<int>& slotOf) : cols_(cols), slotOf_(slotOf) {}

    template <typename Add>
    void operator()(const Result& r, int count, int slotTotal, Add&& add)
    {
        const int columns = static_cast<int>(cols_.size());
        if (static_cast<int>(acima_.size()) != columns) {
            acima_.assign(columns, Texto());
            acimaNulo_.assign(columns, true);
            recentes_.assign(columns, Recentes());
            for (int c = 0; c < columns; ++c) recentes_[c].ativo = cols_[c].conv == Conv::Text;
        }
        for (int row = 0; row < count; ++row) {
            std::vector<QVariant> values(slotTotal);
            for (int c = 0; c < columns; ++c) {
                const int slot = slotOf_[c];
                // Only an empty text may be a Null: the flag is asked of libpq for those alone.
                const QByteArrayView t = r.text(row, c);
                if (t.isEmpty() && r.isNull(row, c)) {
                    acimaNulo_[c] = true;
                    continue;
                }
                Recentes& recentes = recentes_[c];
                if (!acimaNulo_[c] && t == vista(acima_[c])) values[slot] = (*linhaAcima_)[slot];
                else if (const QVariant* v = recentes.ativo ? recentes.acha(t) : nullptr) values[slot] = *v;
                else {
                    values[slot] = convertText(t, cols_[c], r, row, c);
                    if (recentes.ativo) recentes.guarda(t, values[slot]);
                }
                guarda(acima_[c], t);
                acimaNulo_[c] = false;
            }
            linhaAcima_ = &add(std::move(values));
        }
    }

private:
    static QByteArrayView vista(QByteArrayView t) { return t; }
    static QByteArrayView vista(const std::string& t) { return QByteArrayView(t.data(), static_cast<qsizetype>(t.size())); }
    static void guarda(QByteArrayView& d, QByteArrayView t) { d = t; }
    // assign keeps the string's room, so a column's copy is allocated once, not once a row.
    static void guarda(std::string& d, QByteArrayView t) { d.assign(t.data(), static_cast<size_t>(t.size())); }

    static constexpr int kRecentes = 4;
    static constexpr int kAmostra = 1024;
    // A column's last distinct texts with their values, replaced in turn.
    struct Recentes {
        bool ativo = false;
        int usados = 0, proximo = 0, buscas = 0, achados = 0;
        std::array<Texto, kRecentes> textos{};
        std::array<QVariant, kRecentes> valores{};

        const QVariant* acha(QByteArrayView t)
        {
            ++buscas;
            for (int i = 0; i < usados; ++i)
                if (t == vista(textos[i])) {
                    ++achados;
                    return &valores[i];
                }
            // Texts that come back less than once in eight are not worth the comparisons.
            if (buscas >= kAmostra && achados * 8 < buscas) {
                ativo = false;
                textos = {};
                valores = {};
            }
            return nullptr;
        }
        void guarda(QByteArrayView t, const QVariant& v)
        {
            ConverteLinhas::guarda(textos[proximo], t);
            valores[proximo] = v;
            proximo = (proximo + 1) % kRecentes;
            if (usados < kRecentes) ++usados;
        }
    };

    const std::vector<Column>& cols_;
    const std::vector<int>& slotOf_;
    std::vector<Texto> acima_;
    std::vector<bool> acimaNulo_;
    std::vector<Recentes> recentes_;
    const std::vector<QVariant>* linhaAcima_ = nullptr; // rows are held by pointer: it stays valid
};

template <typename Add>
void convertRows(const Result& r, int count, const std::vector<Column>& cols, const std::vector<int>& slotOf, int slotTotal,
                 Add&& add)
{
    ConverteLinhas<QByteArrayView>(cols, slotOf)(r, count, slotTotal, std::forward<Add>(add));
}

bool isPlainDml(const QString& sql)
{
    // The first word after blanks and comments.
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        if (sql[i].isSpace()) { ++i; continue; }
        if (sql.mid(i, 2) == u"--") { i = sql.indexOf(u'\n', i); if (i < 0) return false; continue; }
        if (sql.mid(i, 2) == u"/*") { i = sql.indexOf(u"*/", i); if (i < 0) return false; i += 2; continue; }
        break;
    }
    const QString word = sql.mid(i, 6).toUpper();
    return word == u"INSERT" || word == u"UPDATE" || word == u"DELETE";
}

// One row's texts appended to a window's block: for each column its length (-1 for Null) and
// its bytes, as the server sent them.
void appendRow(QByteArray& block, const Result& r)
{
    for (int c = 0; c < r.columnCount(); ++c) {
        const bool null = r.isNull(0, c);
        const QByteArrayView t = null ? QByteArrayView() : r.text(0, c);
        const qint32 length = null ? -1 : static_cast<qint32>(t.size());
        block.append(reinterpret_cast<const char*>(&length), sizeof length);
        if (length > 0) block.append(t.data(), t.size());
    }
}

} // namespace

// The rows of a windowed query: the columns as the first row described them, the first
// window's texts, and the later windows in a temporary file, each a block of its row count,
// its size and its rows.
struct Query::Spill {
    std::vector<Column> columns;
    std::vector<int> slotOf;
    std::vector<QByteArray> names;
    std::vector<unsigned> types;
    std::vector<int> modifiers;
    QByteArray first;
    int firstRows = 0;
    QTemporaryFile file;
    qint64 total = 0;
    qint64 windows = 0;
    qint64 current = 0;  // the window shown
    qint64 nextAt = 0;   // where the block after it starts in the file

    void writeBlock(const QByteArray& block, int rows)
    {
        if (!file.isOpen() && !file.open()) throw Error(QStringLiteral("Não foi possível criar o arquivo temporário das linhas da consulta"));
        const qint32 header[2] = {rows, 0};
        const qint64 size = block.size();
        if (file.write(reinterpret_cast<const char*>(header), sizeof header) != sizeof header
            || file.write(reinterpret_cast<const char*>(&size), sizeof size) != sizeof size || file.write(block) != size)
            throw Error(QStringLiteral("Não foi possível gravar o arquivo temporário das linhas da consulta: %1").arg(file.errorString()));
    }

    // The block at nextAt: its rows into block, their count returned.
    int readBlock(QByteArray& block)
    {
        qint32 header[2] = {0, 0};
        qint64 size = 0;
        if (!file.seek(nextAt) || file.read(reinterpret_cast<char*>(header), sizeof header) != sizeof header
            || file.read(reinterpret_cast<char*>(&size), sizeof size) != sizeof size)
            throw Error(QStringLiteral("Não foi possível ler o arquivo temporário das linhas da consulta: %1").arg(file.errorString()));
        block.resize(size);
        if (file.read(block.data(), size) != size)
            throw Error(QStringLiteral("Não foi possível ler o arquivo temporário das linhas da consulta: %1").arg(file.errorString()));
        nextAt = file.pos();
        return header[0];
    }
};

Query::Query(QObject* parent) : Dataset(parent) {}

Query::Query(Database& database, QObject* parent) : Dataset(parent), database_(&database) {}

Query::~Query()
{
    if (masterLink_) disconnect(masterLink_);
}

void Query::setDatabase(Database* database)
{
    if (database == database_) return;
    close();
    unprepare();
    database_ = database;
}

QStringList Query::paramNames() const { return parseSql(sql_).names; }

QueryParam& Query::param(const QString& name)
{
    for (QueryParam& p : params_)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0) return p;
    if (!paramNames().contains(name, Qt::CaseInsensitive))
        throw Error(QStringLiteral("%1: parâmetro '%2' não encontrado").arg(objectName(), name));
    params_.emplace_back(name);
    return params_.back();
}

Query& Query::bind(const QString& name, const QVariant& value)
{
    param(name).setValue(value);
    return *this;
}

void Query::clearParams() { params_.clear(); }

void Query::prepare()
{
    if (!database_) throw Error(QStringLiteral("%1 sem banco de dados").arg(objectName()));
    Connection& c = database_->connection();
    if (statement_ && statementSql_ == sql_ && statementSerial_ == c.serial() && statement_->valid()) return;
    unprepare();
    statement_ = c.prepare(sql_);
    statementSql_ = sql_;
    statementSerial_ = c.serial();
}

void Query::unprepare()
{
    // A statement whose connection is gone knows it and drops only itself.
    statement_.reset();
    statementSql_.clear();
}

Params Query::boundParams(const QStringList& names)
{
    Params out;
    Dataset* master = master_ ? master_->dataset() : nullptr;
    masterValues_.clear();
    for (const QString& name : names) {
        if (master) {
            if (Field* f = master->findField(name)) {
                const QVariant v = master->active() ? f->value() : QVariant();
                masterValues_ << v;
                out.bind(name, v);
                continue;
            }
        }
        QueryParam* p = nullptr;
        for (QueryParam& x : params_)
            if (x.name().compare(name, Qt::CaseInsensitive) == 0) p = &x;
        if (!p || !p->bound()) throw Error(QStringLiteral("%1: parâmetro :%2 sem valor").arg(objectName(), name));
        out.bind(name, p->value());
    }
    return out;
}

Result Query::run()
{
    prepare();
    Params params = boundParams(statement_->names());
    Result r = statement_->exec(params);
    rowsAffected_ = r.rowsAffected();
    return r;
}

qint64 Query::execSql()
{
    run();
    return rowsAffected_;
}

void Query::openCursor()
{
    if (window_ > 0) {
        openWindowed();
        return;
    }
    if (streamed_) {
        prepare();
        const Params params = boundParams(statement_->names());
        std::vector<Column> cols;
        std::vector<int> slotOf;
        ConverteLinhas<std::string> converte(cols, slotOf);
        statement_->stream(params, [&](const Result& r) {
            const int columns = r.columnCount();
            if (cols.empty() && columns > 0) {
                for (int c = 0; c < columns; ++c) {
                    cols.push_back(describe(r, c));
                    defineField(r.columnName(c), cols.back().type, cols.back().size, cols.back().precision, cols.back().scale);
                }
                endFieldDefs();
                for (int c = 0; c < columns; ++c) slotOf.push_back(field(r.columnName(c)).slot());
            }
            converte(r, r.rowCount(), slotCount(), [this](std::vector<QVariant> values) -> const std::vector<QVariant>& {
                return addRow(std::move(values)).values;
            });
        });
        rowsAffected_ = static_cast<qint64>(rows_.size());
        return;
    }
    Result r = run();
    const int columns = r.columnCount();
    std::vector<Column> cols;
    std::vector<int> slotOf(columns);
    cols.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        cols.push_back(describe(r, c));
        defineField(r.columnName(c), cols.back().type, cols.back().size, cols.back().precision, cols.back().scale);
    }
    endFieldDefs();
    for (int c = 0; c < columns; ++c) slotOf[c] = field(r.columnName(c)).slot();
    const int n = r.rowCount();
    rows_.reserve(n);
    convertRows(r, n, cols, slotOf, slotCount(), [this](std::vector<QVariant> values) -> const std::vector<QVariant>& {
        return addRow(std::move(values)).values;
    });
}

void Query::closeCursor() { spill_.reset(); }

void Query::openWindowed()
{
    for (const auto& f : fields())
        if (f->kind() == FieldKind::Calculated)
            throw Error(QStringLiteral("%1: uma consulta lida em janelas não tem campos calculados").arg(objectName()));
    prepare();
    const Params params = boundParams(statement_->names());
    auto spill = std::make_unique<Spill>();
    QByteArray block;
    int rows = 0;
    // A full window (or the last, partial one) is kept as the first or written to the file.
    const auto fechaJanela = [&] {
        if (spill->windows == 0) {
            spill->first = std::move(block);
            spill->firstRows = rows;
        } else {
            spill->writeBlock(block, rows);
        }
        ++spill->windows;
    };
    statement_->stream(params, [&](const Result& r) {
        const int columns = r.columnCount();
        if (spill->columns.empty() && columns > 0) {
            for (int c = 0; c < columns; ++c) {
                spill->columns.push_back(describe(r, c));
                const Column& col = spill->columns.back();
                defineField(r.columnName(c), col.type, col.size, col.precision, col.scale);
                spill->names.push_back(r.columnName(c).toUtf8());
                spill->types.push_back(r.columnType(c));
                spill->modifiers.push_back(r.columnModifier(c));
            }
            endFieldDefs();
            for (int c = 0; c < columns; ++c) spill->slotOf.push_back(field(r.columnName(c)).slot());
        }
        if (r.rowCount() == 0) return;
        appendRow(block, r);
        ++spill->total;
        if (++rows < window_) return;
        fechaJanela();
        block = QByteArray();
        block.reserve(spill->first.size());
        rows = 0;
    });
    if (rows > 0) fechaJanela();
    rowsAffected_ = spill->total;
    spill_ = std::move(spill);
    if (spill_->firstRows > 0) loadWindow(spill_->first, spill_->firstRows);
}

// The rows of one window, their texts converted as an open converts them.
void Query::loadWindow(const QByteArray& block, int count)
{
    Spill& s = *spill_;
    const int columns = static_cast<int>(s.columns.size());
    PGresult* res = PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK);
    std::vector<PGresAttDesc> attributes(columns);
    for (int c = 0; c < columns; ++c)
        attributes[c] = {const_cast<char*>(s.names[c].constData()), 0, 0, 0, s.types[c], -1, s.modifiers[c]};
    if (!res || !PQsetResultAttrs(res, columns, attributes.data())) {
        if (res) PQclear(res);
        throw std::bad_alloc();
    }
    Result r(res, nullptr, nullptr);
    const char* p = block.constData();
    for (int row = 0; row < count; ++row)
        for (int c = 0; c < columns; ++c) {
            qint32 length;
            std::memcpy(&length, p, sizeof length);
            p += sizeof length;
            if (!PQsetvalue(res, row, c, length < 0 ? nullptr : const_cast<char*>(p), length < 0 ? -1 : length)) throw std::bad_alloc();
            if (length > 0) p += length;
        }
    // A value whose text equals the row above's shares its converted value, as a full open does.
    convertRows(r, count, s.columns, s.slotOf, slotCount(), [this](std::vector<QVariant> values) -> const std::vector<QVariant>& {
        return addRow(std::move(values)).values;
    });
}

qint64 Query::totalRows() const { return spill_ ? spill_->total : recordCount(); }

bool Query::nextWindow()
{
    if (!spill_ || !active() || spill_->current + 1 >= spill_->windows) return false;
    checkBrowseMode();
    QByteArray block;
    const int count = spill_->readBlock(block);
    clearRows();
    ++spill_->current;
    loadWindow(block, count);
    rebuild();
    first();
    return true;
}

void Query::firstWindow()
{
    if (spill_ && active() && spill_->current != 0) {
        checkBrowseMode();
        clearRows();
        spill_->current = 0;
        spill_->nextAt = 0;
        loadWindow(spill_->first, spill_->firstRows);
        rebuild();
    }
    first();
}

void firstRow(Dataset& dataset)
{
    if (auto* q = qobject_cast<Query*>(&dataset); q && q->window() > 0 && q->active()) q->firstWindow();
    else dataset.first();
}

bool nextRow(Dataset& dataset)
{
    dataset.next();
    if (!dataset.eof()) return true;
    auto* q = qobject_cast<Query*>(&dataset);
    return q && q->window() > 0 && q->nextWindow();
}

qint64 rowCount(const Dataset& dataset)
{
    const auto* q = qobject_cast<const Query*>(&dataset);
    return q ? q->totalRows() : dataset.recordCount();
}

bool Query::canModify() const { return cachedUpdates() || updateObject_; }

Connection* Query::updateConnection() { return database_ ? &database_->connection() : nullptr; }

void Query::writeRow(const Row& row, UpdateKind kind) { applyRow(row, kind); }

void Query::applyRow(const Row& row, UpdateKind kind)
{
    if (!updateObject_) throw Error(QStringLiteral("%1 não tem objeto de atualização").arg(objectName()));
    if (!database_) throw Error(QStringLiteral("%1 sem banco de dados").arg(objectName()));
    updateObject_->apply(database_->connection(), RowImage(*this, row, kind));
}

void Query::setMasterSource(DataSource* master)
{
    if (masterLink_) disconnect(masterLink_);
    master_ = master;
    if (master) masterLink_ = connect(master, &DataSource::dataChanged, this, [this] { masterChanged(); });
}

void Query::masterChanged()
{
    if (!active() || !master_) return;
    Dataset* m = master_->dataset();
    const QStringList names = statement_ ? statement_->names() : paramNames();
    QVariantList now;
    for (const QString& name : names)
        if (m) if (Field* f = m->findField(name)) now << (m->active() ? f->value() : QVariant());
    if (now == masterValues_) return;
    close();
    open();
}

// --- UpdateSql

UpdateSql::~UpdateSql() = default;

void UpdateSql::apply(Connection& connection, const RowImage& row)
{
    const int k = static_cast<int>(row.kind());
    const QString& sql = row.kind() == UpdateKind::Insert ? insertSql : row.kind() == UpdateKind::Modify ? modifySql : deleteSql;
    if (sql.trimmed().isEmpty()) throw Error(QStringLiteral("%1 sem comando para esta alteração").arg(objectName()));
    Cached& c = cached_[k];
    if (!c.statement || c.sql != sql || c.serial != connection.serial() || !c.statement->valid()) {
        c.statement = connection.prepare(sql);
        c.sql = sql;
        c.serial = connection.serial();
    }
    Params params;
    for (const QString& name : c.statement->names()) {
        if (name.startsWith(QStringLiteral("OLD_"), Qt::CaseInsensitive)) params.bind(name, row.oldValue(name.mid(4)));
        else params.bind(name, row.value(name));
    }
    const qint64 affected = c.statement->execute(params);
    if (affected == 0 && isPlainDml(sql))
        throw DatabaseError(QString(), QStringLiteral("Falha na gravação: o registro não foi encontrado ou foi alterado por outro usuário"));
}

} // namespace tulva::platform

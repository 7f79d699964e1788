// A libpq connection: statements with bound values, results as Qt values, streaming and COPY.
#include "platform/Connection.h"

#include "platform/Currency.h"
#include "platform/DatabaseError.h"

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>

#include <QHash>
#include <QTimeZone>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace tulva::platform {

namespace {

// Type OIDs fixed by PostgreSQL.
enum : Oid {
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
    kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTime = 1083,
    kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700,
};

void ignoreNotice(void*, const char*) {}

QString scrub(QString text, const QString& password)
{
    if (!password.isEmpty()) text.replace(password, QStringLiteral("****"));
    return text.trimmed();
}

[[noreturn]] void throwResultError(PGconn* conn, PGresult* res)
{
    QString state;
    QString message;
    if (res) {
        if (const char* s = PQresultErrorField(res, PG_DIAG_SQLSTATE)) state = QString::fromLatin1(s);
        if (const char* m = PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY))
            message = QString::fromUtf8(m);
        PQclear(res);
    }
    if (message.isEmpty()) message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (state.isEmpty() && PQstatus(conn) != CONNECTION_OK) state = QStringLiteral("08006");
    throw DatabaseError(state, message);
}

// Text and Oid of one bound value. Numbers with decimals travel as NUMERIC, so that they meet
// NUMBER columns and stored procedures without losing digits; texts travel untyped and take the
// type the statement gives them, so that one text serves a VARCHAR, a DATE or a NUMBER column alike.
struct Bound {
    QByteArray text;
    Oid type = 0;
    bool null = false;
    bool binary = false;
};

Bound bindValue(const QString& name, const QVariant& v)
{
    Bound b;
    if (!v.isValid() || v.isNull()) {
        b.null = true;
        return b;
    }
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        b.text = v.value<Currency>().toString().toLatin1();
        b.type = kNumeric;
        return b;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        b.text = v.toBool() ? "t" : "f";
        b.type = kBool;
        break;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Long: case QMetaType::LongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::ULong: case QMetaType::ULongLong:
        b.text = v.toString().toLatin1();
        b.type = kInt8;
        break;
    case QMetaType::Double: case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d)) throw Error(QStringLiteral("Valor inválido no parâmetro %1").arg(name));
        b.text = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
        b.type = kNumeric;
        break;
    }
    case QMetaType::QDate:
        b.text = v.toDate().toString(Qt::ISODate).toLatin1();
        b.type = kDate;
        break;
    case QMetaType::QDateTime:
        b.text = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        b.type = kTimestamp;
        break;
    case QMetaType::QTime:
        b.text = v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
        b.type = kTime;
        break;
    case QMetaType::QByteArray:
        b.text = v.toByteArray();
        b.type = kBytea;
        b.binary = true;
        break;
    default:
        b.text = v.toString().toUtf8();
        break;
    }
    return b;
}

QByteArray decodeHexBytea(const char* s, int len)
{
    if (len >= 2 && s[0] == '\\' && s[1] == 'x') return QByteArray::fromHex(QByteArray(s + 2, len - 2));
    size_t outLen = 0;
    unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(s), &outLen);
    QByteArray out(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(outLen));
    PQfreemem(raw);
    return out;
}

// The server's text of a decimal of at most fifteen digits ("100.50", "-0.25") read in place: its
// digits make an exact integer and ten to the power of its decimals is exact too, so their quotient
// is the correctly rounded double, the one the general conversion gives. Nothing for another text.
std::optional<double> decimalCurto(const char* s, int len)
{
    const bool negativo = len > 0 && s[0] == '-';
    std::int64_t digitos = 0;
    int quantos = 0, casas = 0;
    bool ponto = false;
    for (int i = negativo ? 1 : 0; i < len; ++i) {
        const char c = s[i];
        if (c == '.' && !ponto) {
            ponto = true;
            continue;
        }
        if (c < '0' || c > '9' || ++quantos > 15) return std::nullopt;
        digitos = digitos * 10 + (c - '0');
        if (ponto) ++casas;
    }
    if (quantos == 0) return std::nullopt;
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double d = double(digitos) / kPotencias[casas];
    return negativo ? -d : d;
}

// The server's text of a date ("2026-03-10") read in place; nothing for another form (a year
// before Christ, or past 9999), which the general conversion reads.
std::optional<QDate> dataCurta(const char* s, int len)
{
    if (len != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    int partes[3] = {0, 0, 0};
    const int de[3] = {0, 5, 8}, ate[3] = {4, 7, 10};
    for (int p = 0; p < 3; ++p)
        for (int i = de[p]; i < ate[p]; ++i) {
            if (s[i] < '0' || s[i] > '9') return std::nullopt;
            partes[p] = partes[p] * 10 + (s[i] - '0');
        }
    return QDate(partes[0], partes[1], partes[2]);
}

QVariant numericValue(const char* s, int len)
{
    // Keys and counts, the most common numerics, are read straight from the server's text.
    const int sinal = len > 0 && s[0] == '-' ? 1 : 0;
    if (len > sinal && len - sinal <= 18) {
        qint64 inteiro = 0;
        int i = sinal;
        for (; i < len && s[i] >= '0' && s[i] <= '9'; ++i) inteiro = inteiro * 10 + (s[i] - '0');
        if (i == len) return qlonglong(sinal ? -inteiro : inteiro);
    }
    if (const auto d = decimalCurto(s, len)) return *d;
    const QByteArray text(s, len);
    if (text.contains('.') || text.contains('e') || text.contains('N')) return text.toDouble();
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok) return whole;
    return text.toDouble();
}

QDateTime timestampValue(const char* s, int len, QHash<QByteArray, QDateTime>* feitos)
{
    // A local time costs the C library a fresh look at the time zone each time it is made, and
    // the same timestamps come back row after row (due dates, the day of a run): the connection
    // keeps the last ones made, by their text.
    if (feitos)
        if (const auto it = feitos->constFind(QByteArray::fromRawData(s, len)); it != feitos->cend()) return *it;
    const QString text = QString::fromLatin1(s, len);
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(text, Qt::ISODate);
    if (feitos) {
        if (feitos->size() >= 4096) feitos->clear();
        feitos->insert(QByteArray(s, len), dt);
    }
    return dt;
}

} // namespace

QString arrayLiteral(const QVariantList& values)
{
    QByteArray text = "{";
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        // The element's name is only for a refusal's message: made when one is refused.
        Bound b;
        try {
            b = bindValue(QString(), values[i]);
        } catch (const Error&) {
            bindValue(QStringLiteral("[%1]").arg(i + 1), values[i]);
            throw;
        }
        if (b.binary) throw Error(QStringLiteral("Valor binário numa lista de parâmetros"));
        if (b.null) {
            text += "NULL";
            continue;
        }
        text += '"';
        // The runs between characters to escape go in whole: a list of long texts (a file's
        // records) would otherwise be copied a byte at a time.
        qsizetype inicio = 0;
        for (qsizetype j = 0; j < b.text.size(); ++j) {
            const char c = b.text[j];
            if (c != '"' && c != '\\') continue;
            text.append(b.text.constData() + inicio, j - inicio);
            text += '\\';
            inicio = j;
        }
        text.append(b.text.constData() + inicio, b.text.size() - inicio);
        text += '"';
    }
    text += '}';
    return QString::fromUtf8(text);
}

Result::Result(PGresult* result, const std::map<unsigned, QString>* typeNames,
               QHash<QByteArray, QDateTime>* timestamps)
    : result_(result), typeNames_(typeNames), timestamps_(timestamps)
{
}

Result::Result(Result&& other) noexcept
    : result_(other.result_), typeNames_(other.typeNames_), timestamps_(other.timestamps_),
      indices_(std::move(other.indices_))
{
    other.result_ = nullptr;
}

Result& Result::operator=(Result&& other) noexcept
{
    if (this != &other) {
        if (result_) PQclear(result_);
        result_ = other.result_;
        typeNames_ = other.typeNames_;
        timestamps_ = other.timestamps_;
        indices_ = std::move(other.indices_);
        other.result_ = nullptr;
    }
    return *this;
}

Result::~Result()
{
    if (result_) PQclear(result_);
}

int Result::rowCount() const { return result_ ? PQntuples(result_) : 0; }
int Result::columnCount() const { return result_ ? PQnfields(result_) : 0; }
QString Result::columnName(int column) const { return QString::fromUtf8(PQfname(result_, column)); }
unsigned Result::columnType(int column) const { return PQftype(result_, column); }

int Result::columnIndex(const QString& name) const
{
    // Callers look columns up by name for every value of every row: each name asked for is
    // resolved once. An ASCII name is compared with the server's bytes, without a QString per
    // column; other names fold case as texts do.
    if (const auto it = indices_.constFind(name); it != indices_.cend()) return *it;
    const int c = procuraColuna(name);
    indices_.insert(name, c);
    return c;
}

int Result::procuraColuna(const QString& name) const
{
    bool ascii = true;
    for (QChar ch : name) ascii = ascii && ch.unicode() < 0x80;
    if (ascii) {
        const QByteArray wanted = name.toLatin1();
        for (int c = 0; c < columnCount(); ++c)
            if (qstricmp(PQfname(result_, c), wanted.constData()) == 0) return c;
        return -1;
    }
    for (int c = 0; c < columnCount(); ++c)
        if (columnName(c).compare(name, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

bool Result::isNull(int row, int column) const { return PQgetisnull(result_, row, column); }

qint64 Result::rowsAffected() const
{
    const char* n = result_ ? PQcmdTuples(result_) : "";
    return *n ? QByteArray(n).toLongLong() : 0;
}

QVariant Result::value(int row, const QString& column) const
{
    const int c = columnIndex(column);
    if (c < 0) throw Error(QStringLiteral("Coluna %1 não encontrada").arg(column));
    return value(row, c);
}

QVariant Result::value(int row, int column) const
{
    if (PQgetisnull(result_, row, column)) return {};
    const char* s = PQgetvalue(result_, row, column);
    const int len = PQgetlength(result_, row, column);
    switch (PQftype(result_, column)) {
    case kBool: return QVariant(s[0] == 't');
    case kInt2: case kInt4: {
        int n = 0;
        if (const auto r = std::from_chars(s, s + len, n); r.ec == std::errc() && r.ptr == s + len) return QVariant(n);
        return QVariant(QByteArray(s, len).toInt());
    }
    case kInt8: case kOid: {
        qlonglong n = 0;
        if (const auto r = std::from_chars(s, s + len, n); r.ec == std::errc() && r.ptr == s + len) return QVariant(n);
        return QVariant(QByteArray(s, len).toLongLong());
    }
    case kFloat4: case kFloat8: return QVariant(QByteArray(s, len).toDouble());
    case kNumeric: return numericValue(s, len);
    case kDate:
        if (const auto d = dataCurta(s, len)) return QVariant(*d);
        return QVariant(QDate::fromString(QString::fromLatin1(s, len), Qt::ISODate));
    case kTime: return QVariant(QTime::fromString(QString::fromLatin1(s, len), Qt::ISODateWithMs));
    case kTimestamp: case kTimestampTz: return QVariant(timestampValue(s, len, timestamps_));
    case kBytea: return QVariant(decodeHexBytea(s, len));
    case kText: case kVarchar: case kBpchar: return QVariant(QString::fromUtf8(s, len));
    default: break;
    }
    if (typeNames_) {
        auto it = typeNames_->find(PQftype(result_, column));
        // orafce's DATE carries a time of day, as Oracle's does.
        if (it != typeNames_->end() && it->second == u"date")
            return QVariant(timestampValue(s, len, timestamps_));
    }
    return QVariant(QString::fromUtf8(s, len));
}

QByteArrayView Result::text(int row, int column) const
{
    return QByteArrayView(PQgetvalue(result_, row, column), PQgetlength(result_, row, column));
}

int Result::columnModifier(int column) const { return PQfmod(result_, column); }

QString Result::typeName(unsigned type) const
{
    if (!typeNames_) return {};
    auto it = typeNames_->find(type);
    return it == typeNames_->end() ? QString() : it->second;
}

namespace {
std::atomic<quint64> gSerial{0};
std::atomic<quint64> gStatementName{0};

// A prepared statement's name on the server. The host and each library it loads carry their own
// copy of this layer on one lent connection, so the names carry the copy (the address of its
// counter) besides the number: the host's statements and a library's never take each other's.
QByteArray NextStatementName()
{
    static const QByteArray prefix = "tulva_stmt_" + QByteArray::number(quintptr(&gStatementName), 36) + '_';
    return prefix + QByteArray::number(++gStatementName);
}
} // namespace

Connection::Connection(PGconn* conn, bool owned) : conn_(conn), owned_(owned), serial_(++gSerial) {}

Connection::~Connection()
{
    for (Statement* s : statements_) s->conn_ = nullptr;
    if (owned_ && conn_) PQfinish(conn_);
}

std::unique_ptr<Connection> Connection::open(const QString& conninfo, const QString& user,
                                             const QString& password)
{
    const QByteArray db = conninfo.toUtf8();
    if (conninfo.contains(u'=')) {
        // libpq's complaint about a malformed string quotes the string's words, and one of them
        // may be a password: say only that the string is wrong.
        char* error = nullptr;
        PQconninfoOption* parsed = PQconninfoParse(db.constData(), &error);
        if (error) PQfreemem(error);
        if (!parsed) throw DatabaseError(QStringLiteral("08001"), QStringLiteral("Cadeia de conexão inválida"));
        PQconninfoFree(parsed);
    }
    const QByteArray u = user.toUtf8();
    const QByteArray pw = password.toUtf8();
    std::vector<const char*> keys{"dbname", "client_encoding", "application_name"};
    std::vector<const char*> values{db.constData(), "UTF8", "tulva"};
    if (!user.isEmpty()) { keys.push_back("user"); values.push_back(u.constData()); }
    if (!password.isEmpty()) { keys.push_back("password"); values.push_back(pw.constData()); }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
    if (!conn) throw DatabaseError(QStringLiteral("08001"), QStringLiteral("sem memória para a conexão"));
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = scrub(QString::fromUtf8(PQerrorMessage(conn)), password);
        PQfinish(conn);
        throw DatabaseError(QStringLiteral("08001"), message);
    }
    PQsetNoticeProcessor(conn, ignoreNotice, nullptr);
    return std::unique_ptr<Connection>(new Connection(conn, true));
}

std::unique_ptr<Connection> Connection::borrow(PGconn* handle)
{
    if (!handle || PQstatus(handle) != CONNECTION_OK)
        throw DatabaseError(QStringLiteral("08003"), QStringLiteral("a conexão recebida não está aberta"));
    return std::unique_ptr<Connection>(new Connection(handle, false));
}

void Connection::settle()
{
    if (Pipeline* p = sent_) {
        sent_ = nullptr;
        p->collect();
    }
}

Result Connection::exec(const QString& sql, const Params& params)
{
    settle();
    const ParsedSql parsed = parseSql(sql);
    std::vector<Bound> bound;
    bound.reserve(parsed.names.size());
    for (const QString& name : parsed.names) {
        const QVariant* v = params.find(name);
        if (!v) throw Error(QStringLiteral("Parâmetro :%1 sem valor").arg(name));
        bound.push_back(bindValue(name, *v));
    }
    std::vector<Oid> types;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    for (const Bound& b : bound) {
        types.push_back(b.type);
        values.push_back(b.null ? nullptr : b.text.constData());
        lengths.push_back(static_cast<int>(b.text.size()));
        formats.push_back(b.binary ? 1 : 0);
    }
    PGresult* res = PQexecParams(conn_, parsed.text.constData(), static_cast<int>(bound.size()),
                                 types.data(), values.data(), lengths.data(), formats.data(), 0);
    return checked(res);
}

Result Connection::checked(PGresult* res, bool resolve)
{
    const ExecStatusType status = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_SINGLE_TUPLE)
        throwResultError(conn_, res);
    if (resolve) resolveTypeNames(res);
    return Result(res, &typeNames_, &timestamps_);
}

namespace {

// The values of one run, in placeholder order, as libpq takes them.
struct BoundSet {
    std::vector<Bound> bound;
    std::vector<Oid> types;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;

    BoundSet(const QStringList& names, const Params& params)
    {
        bound.reserve(names.size());
        for (const QString& name : names) {
            const QVariant* v = params.find(name);
            if (!v) throw Error(QStringLiteral("Parâmetro :%1 sem valor").arg(name));
            bound.push_back(bindValue(name, *v));
        }
        for (const Bound& b : bound) {
            types.push_back(b.type);
            values.push_back(b.null ? nullptr : b.text.constData());
            lengths.push_back(static_cast<int>(b.text.size()));
            formats.push_back(b.binary ? 1 : 0);
        }
    }
};

} // namespace

Statement::Statement(Connection* conn, ParsedSql parsed) : conn_(conn), parsed_(std::move(parsed))
{
    conn_->statements_.insert(this);
}

Statement::~Statement()
{
    if (!conn_) return;
    conn_->statements_.erase(this);
    deallocate();
}

void Statement::deallocate()
{
    if (name_.isEmpty() || !conn_) return;
    // Inside an aborted transaction this fails; the statement then lives until the session ends.
    if (!conn_->copying_ && PQpipelineStatus(conn_->conn_) == PQ_PIPELINE_OFF && PQisBusy(conn_->conn_) == 0) {
        PGresult* r = PQexec(conn_->conn_, QByteArray("DEALLOCATE " + name_).constData());
        PQclear(r);
    }
    name_.clear();
}

Result Statement::exec(const Params& params)
{
    if (!conn_) throw DatabaseError(QStringLiteral("08003"), QStringLiteral("a conexão do comando preparado foi fechada"));
    conn_->settle();
    BoundSet set(parsed_.names, params);
    std::vector<bool> nulls;
    for (const Bound& b : set.bound) nulls.push_back(b.null);
    ensurePrepared(std::vector<unsigned>(set.types.begin(), set.types.end()), nulls);
    PGresult* res = PQexecPrepared(conn_->conn_, name_.constData(), static_cast<int>(set.bound.size()),
                                   set.values.data(), set.lengths.data(), set.formats.data(), 0);
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    if (state && std::string_view(state) == "26000" && PQtransactionStatus(conn_->conn_) == PQTRANS_IDLE) {
        // The session dropped its prepared statements (DISCARD ALL by the host): prepare again.
        // Inside a transaction the failure has spoilt it, and the error must reach the caller.
        PQclear(res);
        name_.clear();
        return exec(params);
    }
    return conn_->checked(res);
}

bool Statement::preparedFor(const std::vector<unsigned>& types, const std::vector<bool>& nulls) const
{
    // Prepared with the types of its first run; a later run whose values are of other types
    // (a Null first, a number later) prepares it again, so the server never misreads a value.
    bool same = !name_.isEmpty() && types_.size() == types.size();
    for (size_t i = 0; same && i < types_.size(); ++i) same = types_[i] == types[i] || nulls[i];
    return same;
}

std::vector<unsigned> Statement::typesToPrepare(std::vector<unsigned> types, const std::vector<bool>& nulls) const
{
    // A Null keeps the type its parameter had when last prepared: statements whose items leave
    // different parameters Null (a call with or without a receipt) then settle on one prepared
    // form after the first few, instead of being prepared again whenever the pattern changes.
    if (types_.size() == types.size())
        for (size_t i = 0; i < types.size(); ++i)
            if (nulls[i]) types[i] = types_[i];
    return types;
}

void Statement::ensurePrepared(const std::vector<unsigned>& valueTypes, const std::vector<bool>& nulls)
{
    if (preparedFor(valueTypes, nulls)) return;
    deallocate();
    const std::vector<unsigned> types = typesToPrepare(valueTypes, nulls);
    const QByteArray name = NextStatementName();
    std::vector<Oid> oids(types.begin(), types.end());
    PGresult* r = PQprepare(conn_->conn_, name.constData(), parsed_.text.constData(), static_cast<int>(oids.size()), oids.data());
    conn_->checked(r);
    name_ = name;
    types_ = types;
}

void Statement::stream(const Params& params, const std::function<void(const Result&)>& perResult)
{
    if (!conn_) throw DatabaseError(QStringLiteral("08003"), QStringLiteral("a conexão do comando preparado foi fechada"));
    conn_->settle();
    BoundSet set(parsed_.names, params);
    std::vector<bool> nulls;
    for (const Bound& b : set.bound) nulls.push_back(b.null);
    ensurePrepared(std::vector<unsigned>(set.types.begin(), set.types.end()), nulls);
    PGconn* pg = conn_->conn_;
    if (!PQsendQueryPrepared(pg, name_.constData(), static_cast<int>(set.bound.size()), set.values.data(),
                             set.lengths.data(), set.formats.data(), 0))
        throwResultError(pg, nullptr);
    PQsetSingleRowMode(pg);
    // Every result must be read, also after a failure, or the connection stays busy.
    std::exception_ptr failure;
    bool first = true;
    PGresult* forgotten = nullptr;
    while (PGresult* res = PQgetResult(pg)) {
        if (failure || forgotten) { PQclear(res); continue; }
        const char* state = first ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
        if (state && std::string_view(state) == "26000") {
            // The session dropped its prepared statements (DISCARD ALL by the host); decided
            // below, once the connection is idle, as exec decides it.
            forgotten = res;
            continue;
        }
        try {
            perResult(conn_->checked(res, first));
            first = false;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (forgotten) {
        // Outside a transaction: prepare again and run. Inside one the failure has spoilt it,
        // and the server's error reaches the caller.
        if (PQtransactionStatus(pg) == PQTRANS_IDLE) {
            PQclear(forgotten);
            name_.clear();
            return stream(params, perResult);
        }
        conn_->checked(forgotten);
    }
    if (failure) std::rethrow_exception(failure);
}

Pipeline::Pipeline(Connection& connection) : conn_(connection)
{
    if (conn_.copying_) throw Error(QStringLiteral("Pipeline: a conexão está numa cópia"));
    conn_.settle();
    if (!PQenterPipelineMode(conn_.conn_)) throwResultError(conn_.conn_, nullptr);
}

Pipeline::~Pipeline()
{
    // Whatever is still owed is read and dropped, so the connection leaves pipeline mode idle.
    if (!finished_) {
        try {
            finish();
        } catch (...) {
        }
    }
    for (PGresult* r : raw_) PQclear(r);
}

void Pipeline::fail(int call, const QString& state, const QString& message)
{
    if (failed_ >= 0) return;
    failed_ = call;
    failState_ = state;
    failMessage_ = message;
}

void Pipeline::add(Statement& statement, const Params& params)
{
    if (finished_ || sent_) throw Error(QStringLiteral("Pipeline: já terminado"));
    if (statement.conn_ != &conn_) throw Error(QStringLiteral("Pipeline: comando de outra conexão"));
    BoundSet set(statement.parsed_.names, params);
    const int call = calls_++;
    if (failed_ >= 0) return; // the server would skip it anyway
    std::vector<bool> nulls;
    for (const Bound& b : set.bound) nulls.push_back(b.null);
    const std::vector<unsigned> valueTypes(set.types.begin(), set.types.end());
    PGconn* pg = conn_.conn_;
    const auto perdida = [&] { fail(call, QStringLiteral("08006"), QString::fromUtf8(PQerrorMessage(pg)).trimmed()); };
    if (!statement.preparedFor(valueTypes, nulls)) {
        // Prepared inside the pipeline; the name it had before stays on the server until the
        // session ends (DEALLOCATE has no place in a pipeline that may fail).
        const std::vector<unsigned> types = statement.typesToPrepare(valueTypes, nulls);
        const std::vector<Oid> oids(types.begin(), types.end());
        const QByteArray name = NextStatementName();
        if (!PQsendPrepare(pg, name.constData(), statement.parsed_.text.constData(), static_cast<int>(oids.size()),
                           oids.data()))
            return perdida();
        statement.name_ = name;
        statement.types_ = types;
        pending_.push_back({call, &statement});
    }
    if (!PQsendQueryPrepared(pg, statement.name_.constData(), static_cast<int>(set.bound.size()), set.values.data(),
                             set.lengths.data(), set.formats.data(), 0))
        return perdida();
    pending_.push_back({call, nullptr});
    // The answers are read while more calls go out, a window behind: neither side's buffers fill
    // up waiting for the other.
    constexpr size_t kJanela = 128;
    if (pending_.size() - next_ >= 2 * kJanela) {
        if (!PQsendFlushRequest(pg) || PQflush(pg) != 0) return perdida();
        while (pending_.size() - next_ > kJanela) readOne();
    }
}

void Pipeline::readOne()
{
    PGconn* pg = conn_.conn_;
    const Pending p = pending_[next_++];
    bool answered = false;
    while (PGresult* r = PQgetResult(pg)) {
        answered = true;
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_FATAL_ERROR) {
            const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            const char* message = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
            fail(p.call, state ? QString::fromLatin1(state) : QString(),
                 message ? QString::fromUtf8(message) : QString::fromUtf8(PQerrorMessage(pg)).trimmed());
        }
        if (!p.prepareOf && (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK)) {
            raw_.push_back(r);
        } else {
            // A prepare of our own that did not happen leaves its statement to prepare again.
            if (p.prepareOf && status != PGRES_COMMAND_OK) p.prepareOf->name_.clear();
            PQclear(r);
        }
    }
    if (!answered) fail(p.call, QStringLiteral("08006"), QString::fromUtf8(PQerrorMessage(pg)).trimmed());
}

void Pipeline::send()
{
    if (finished_ || sent_) throw Error(QStringLiteral("Pipeline: já enviado"));
    sent_ = true;
    PGconn* pg = conn_.conn_;
    // The sync closes the pipeline and, on a blocking connection, flushes it to the server.
    if (PQpipelineSync(pg) != 1) {
        if (next_ < pending_.size())
            fail(pending_[next_].call, QStringLiteral("08006"), QString::fromUtf8(PQerrorMessage(pg)).trimmed());
        collected_ = true;
        PQexitPipelineMode(pg);
        return;
    }
    conn_.sent_ = this;
}

void Pipeline::collect()
{
    if (collected_) return;
    collected_ = true;
    if (conn_.sent_ == this) conn_.sent_ = nullptr;
    PGconn* pg = conn_.conn_;
    const bool synced = sent_ || PQpipelineSync(pg) == 1;
    while (next_ < pending_.size()) {
        if (!synced || PQstatus(pg) != CONNECTION_OK) {
            fail(pending_[next_].call, QStringLiteral("08006"), QString::fromUtf8(PQerrorMessage(pg)).trimmed());
            break;
        }
        readOne();
    }
    // The sync's own answer; then the connection leaves pipeline mode.
    if (synced && PQstatus(pg) == CONNECTION_OK)
        if (PGresult* r = PQgetResult(pg)) PQclear(r);
    PQexitPipelineMode(pg);
}

std::vector<Result> Pipeline::finish()
{
    if (finished_) throw Error(QStringLiteral("Pipeline: já terminado"));
    finished_ = true;
    collect();
    PGconn* pg = conn_.conn_;
    std::vector<PGresult*> raw;
    raw.swap(raw_);
    if (failed_ >= 0) {
        for (PGresult* r : raw) PQclear(r);
        if (failState_.isEmpty() && PQstatus(pg) != CONNECTION_OK) failState_ = QStringLiteral("08006");
        throw PipelineError(failed_, failState_, failMessage_);
    }
    // Type names are looked up only now: the pipeline took no other statement.
    std::vector<Result> results;
    results.reserve(raw.size());
    for (PGresult* r : raw) {
        conn_.resolveTypeNames(r);
        results.emplace_back(r, &conn_.typeNames_);
    }
    return results;
}

std::unique_ptr<Statement> Connection::prepare(const QString& sql)
{
    return std::unique_ptr<Statement>(new Statement(this, parseSql(sql)));
}

void Connection::stream(const QString& sql, const Params& params, const std::function<void(const Result&)>& perRow)
{
    settle();
    const ParsedSql parsed = parseSql(sql);
    BoundSet set(parsed.names, params);
    if (!PQsendQueryParams(conn_, parsed.text.constData(), static_cast<int>(set.bound.size()), set.types.data(),
                           set.values.data(), set.lengths.data(), set.formats.data(), 0))
        throwResultError(conn_, nullptr);
    PQsetSingleRowMode(conn_);
    // Every result must be read, also after a failure in perRow, or the connection stays busy.
    std::exception_ptr failure;
    bool first = true;
    while (PGresult* res = PQgetResult(conn_)) {
        if (failure) { PQclear(res); continue; }
        try {
            Result r = checked(res, first);
            first = false;
            if (PQresultStatus(res) == PGRES_SINGLE_TUPLE) perRow(r);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

std::unique_ptr<CopyWriter> Connection::copyIn(const QString& table, const QStringList& columns)
{
    if (!isSqlName(table)) throw Error(QStringLiteral("Nome de tabela inválido: %1").arg(table));
    QStringList quoted;
    for (const QString& c : columns) {
        if (!isSqlName(c) || c.contains(u'.')) throw Error(QStringLiteral("Nome de coluna inválido: %1").arg(c));
        quoted << c;
    }
    const QString sql = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, quoted.join(QStringLiteral(", ")));
    settle();
    PGresult* res = PQexec(conn_, sql.toUtf8().constData());
    if (PQresultStatus(res) != PGRES_COPY_IN) throwResultError(conn_, res);
    PQclear(res);
    copying_ = true;
    return std::unique_ptr<CopyWriter>(new CopyWriter(this, static_cast<int>(columns.size())));
}

CopyWriter::CopyWriter(Connection* conn, int columns) : conn_(conn), columns_(columns)
{
    buffer_.reserve(1 << 17);
}

CopyWriter::~CopyWriter()
{
    if (done_) return;
    // Dropped unfinished (an error while the rows were made): cancel, so nothing is written.
    PQputCopyEnd(conn_->conn_, "cancelado pelo cliente");
    while (PGresult* r = PQgetResult(conn_->conn_)) PQclear(r);
    conn_->copying_ = false;
}

namespace {

void appendCopyText(QByteArray& out, const QByteArray& text)
{
    if (text.indexOf('\\') < 0 && text.indexOf('\t') < 0 && text.indexOf('\n') < 0 && text.indexOf('\r') < 0) {
        out.append(text);
        return;
    }
    for (char ch : text) {
        switch (ch) {
        case '\\': out.append("\\\\"); break;
        case '\t': out.append("\\t"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        default: out.append(ch);
        }
    }
}

} // namespace

namespace {

// The digits of a value written straight into the copy text, without a text object per value:
// exactly `width` digits, zeros in front (the parts of a date, the decimals of money).
inline char* putPadded(char* out, unsigned v, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + v % 10);
        v /= 10;
    }
    return out + width;
}

inline char* putInteger(char* out, long long v) { return std::to_chars(out, out + 24, v).ptr; }

// The copy text of a text value: UTF-8 with the copy format's escapes, encoded in one pass.
// Returns false, having written nothing, for a text with a surrogate (a character beyond the
// basic plane or a broken one): such texts keep the general conversion, whose handling of a
// broken pair is the one every bound text gets.
bool putText(QByteArray& out, const QString& text)
{
    const qsizetype at = out.size();
    // At most three bytes a UTF-16 unit outside the surrogates, two for an escape.
    out.resize(at + 3 * text.size());
    char* o = out.data() + at;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            switch (u) {
            case '\\': *o++ = '\\'; *o++ = '\\'; break;
            case '\t': *o++ = '\\'; *o++ = 't'; break;
            case '\n': *o++ = '\\'; *o++ = 'n'; break;
            case '\r': *o++ = '\\'; *o++ = 'r'; break;
            default: *o++ = char(u);
            }
        } else if (u < 0x800) {
            *o++ = char(0xc0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3f));
        } else if (u >= 0xd800 && u <= 0xdfff) {
            out.resize(at);
            return false;
        } else {
            *o++ = char(0xe0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3f));
            *o++ = char(0x80 | (u & 0x3f));
        }
    }
    out.resize(o - out.constData());
    return true;
}

} // namespace

void CopyWriter::add(const QVariantList& row)
{
    if (done_) throw Error(QStringLiteral("Cópia em massa já encerrada"));
    if (row.size() != columns_)
        throw Error(QStringLiteral("Linha %1 da cópia com %2 valores para %3 colunas").arg(rows_ + 1).arg(row.size()).arg(columns_));
    // The common types are written straight into the buffer, each as the text the general
    // conversion (that of bound values) gives it; the rest go through that conversion.
    for (int i = 0; i < columns_; ++i) {
        const QVariant& v = row[i];
        // Room for the separator and the longest value of a common type, written in place.
        constexpr int kRoom = 64;
        const qsizetype start = buffer_.size() + (i ? 1 : 0);
        buffer_.resize(start + kRoom);
        char* const text = buffer_.data() + start;
        if (i) text[-1] = '\t';
        char* o = text;
        if (!v.isValid() || v.isNull()) {
            *o++ = '\\';
            *o++ = 'N';
            buffer_.resize(o - buffer_.constData());
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Int:
            o = putInteger(o, *static_cast<const int*>(v.constData()));
            break;
        case QMetaType::LongLong:
            o = putInteger(o, *static_cast<const qlonglong*>(v.constData()));
            break;
        case QMetaType::Bool:
            *o++ = *static_cast<const bool*>(v.constData()) ? 't' : 'f';
            break;
        case QMetaType::Double: {
            // A whole number (a key, a count) as its digits: the value the shortest form gives.
            const double d = *static_cast<const double*>(v.constData());
            if (d == std::trunc(d) && std::fabs(d) < 1e15) {
                o = putInteger(o, static_cast<long long>(d));
            } else if (std::isfinite(d)) {
                // The shortest digits that give the value back, as the general conversion
                // writes them; its exponent form ("1e-05") is left to it.
                const auto r = std::to_chars(text, text + kRoom, d);
                if (r.ec == std::errc() && std::find(text, r.ptr, 'e') == r.ptr) o = r.ptr;
            }
            break;
        }
        case QMetaType::QString:
            // The text's own room; `text` is not used after this (the buffer may move).
            buffer_.resize(start);
            if (putText(buffer_, *static_cast<const QString*>(v.constData()))) continue;
            o = nullptr;
            break;
        case QMetaType::QDate: {
            const QDate d = *static_cast<const QDate*>(v.constData());
            if (!d.isValid()) break;
            int y, m, dd;
            d.getDate(&y, &m, &dd);
            if (y >= 1 && y <= 9999) {
                o = putPadded(o, y, 4); *o++ = '-'; o = putPadded(o, m, 2); *o++ = '-'; o = putPadded(o, dd, 2);
            } else {
                o += std::snprintf(text, kRoom, "%04d-%02d-%02d", y, m, dd);
            }
            break;
        }
        case QMetaType::QDateTime: {
            const QDateTime& dt = *static_cast<const QDateTime*>(v.constData());
            if (!dt.isValid()) break;
            int y, m, dd;
            dt.date().getDate(&y, &m, &dd);
            const QTime t = dt.time();
            if (y >= 1 && y <= 9999) {
                o = putPadded(o, y, 4); *o++ = '-'; o = putPadded(o, m, 2); *o++ = '-'; o = putPadded(o, dd, 2);
                *o++ = ' ';
                o = putPadded(o, t.hour(), 2); *o++ = ':'; o = putPadded(o, t.minute(), 2); *o++ = ':';
                o = putPadded(o, t.second(), 2); *o++ = '.'; o = putPadded(o, t.msec(), 3);
            } else {
                o += std::snprintf(text, kRoom, "%04d-%02d-%02d %02d:%02d:%02d.%03d", y, m, dd, t.hour(), t.minute(),
                                   t.second(), t.msec());
            }
            break;
        }
        default:
            if (v.metaType() == QMetaType::fromType<Currency>()) {
                // Currency::toString's text: the digits, and the decimals without trailing zeros.
                const std::int64_t units = v.value<Currency>().units();
                const std::uint64_t magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
                if (units < 0) *o++ = '-';
                o = std::to_chars(o, o + 24, magnitude / Currency::kScale).ptr;
                std::uint64_t fraction = magnitude % Currency::kScale;
                if (fraction) {
                    int width = 4;
                    while (fraction % 10 == 0) { fraction /= 10; --width; }
                    *o++ = '.';
                    o = putPadded(o, static_cast<unsigned>(fraction), width);
                }
            }
            break;
        }
        if (o && o != text) {
            buffer_.resize(o - buffer_.constData());
            continue;
        }
        buffer_.resize(start);
        const Bound b = bindValue(QString::number(i + 1), v);
        if (b.null) buffer_.append("\\N");
        else if (b.binary) buffer_.append("\\\\x").append(b.text.toHex());
        else appendCopyText(buffer_, b.text);
    }
    buffer_.append('\n');
    ++rows_;
    if (buffer_.size() >= (1 << 17)) flush();
}

void CopyWriter::flush()
{
    if (buffer_.isEmpty()) return;
    if (PQputCopyData(conn_->conn_, buffer_.constData(), static_cast<int>(buffer_.size())) != 1)
        throwResultError(conn_->conn_, nullptr);
    buffer_.resize(0); // keeps its room
}

qint64 CopyWriter::finish()
{
    flush();
    done_ = true;
    conn_->copying_ = false;
    if (PQputCopyEnd(conn_->conn_, nullptr) != 1) throwResultError(conn_->conn_, nullptr);
    std::exception_ptr failure;
    while (PGresult* r = PQgetResult(conn_->conn_)) {
        if (!failure && PQresultStatus(r) != PGRES_COMMAND_OK) {
            try { throwResultError(conn_->conn_, r); } catch (...) { failure = std::current_exception(); }
            continue;
        }
        PQclear(r);
    }
    if (failure) std::rethrow_exception(failure);
    return rows_;
}

void Connection::resolveTypeNames(PGresult* res)
{
    for (int c = 0; c < PQnfields(res); ++c) {
        const Oid type = PQftype(res, c);
        if (type < 10000 || typeNames_.count(type)) continue;
        const QByteArray oid = QByteArray::number(type);
        const char* values[] = {oid.constData()};
        PGresult* r = PQexecParams(conn_, "SELECT typname FROM pg_catalog.pg_type WHERE oid = $1::oid", 1,
                                   nullptr, values, nullptr, nullptr, 0);
        QString name;
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) name = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        typeNames_[type] = name;
    }
}

qint64 Connection::execute(const QString& sql, const Params& params) { return exec(sql, params).rowsAffected(); }

QVariant Connection::scalar(const QString& sql, const Params& params)
{
    Result r = exec(sql, params);
    return r.rowCount() > 0 && r.columnCount() > 0 ? r.value(0, 0) : QVariant();
}

void Connection::begin() { exec(QStringLiteral("BEGIN")); }
void Connection::commit() { exec(QStringLiteral("COMMIT")); }
void Connection::rollback() { exec(QStringLiteral("ROLLBACK")); }

bool Connection::inTransaction() const { return PQtransactionStatus(conn_) != PQTRANS_IDLE; }

QString Connection::user() const { return QString::fromUtf8(PQuser(conn_)); }

ScopedSetting::ScopedSetting(Connection& connection, const QString& name, const QString& value)
    : connection_(connection), name_(name)
{
    previous_ = connection_.scalar(QStringLiteral("SELECT current_setting(:nome)"), {{"nome", name_}});
    connection_.exec(QStringLiteral("SELECT set_config(:nome, :valor, false)"), {{"nome", name_}, {"valor", value}});
}

ScopedSetting::~ScopedSetting()
{
    // Putting it back fails only on a lost connection or a failed transaction, and that is not
    // raised over the error that may be ending the scope.
    try {
        connection_.exec(QStringLiteral("SELECT set_config(:nome, :valor, false)"),
                         {{"nome", name_}, {"valor", previous_.toString()}});
    } catch (const std::exception&) {
    }
}

} // namespace tulva::platform

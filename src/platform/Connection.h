#pragma once

#include "platform/DatabaseError.h"
#include "platform/Sql.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

// libpq's handle type, named here so that no unit outside src/platform/ includes libpq.
typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace tulva::platform {

// The rows of one statement, converted to Qt values by column type.
class Result {
public:
    Result() = default;
    Result(PGresult* result, const std::map<unsigned, QString>* typeNames,
           QHash<QByteArray, QDateTime>* timestamps = nullptr);
    Result(Result&&) noexcept;
    Result& operator=(Result&&) noexcept;
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    ~Result();

    int rowCount() const;
    int columnCount() const;
    QString columnName(int column) const;
    int columnIndex(const QString& name) const; // -1 when absent; ignores case
    unsigned columnType(int column) const;      // the server's type OID
    bool isNull(int row, int column) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& column) const;
    qint64 rowsAffected() const;

    // The server's text of one value, without conversion (empty for Null); valid while this
    // Result lives. Datasets read through this to convert each value once, in their own way.
    QByteArrayView text(int row, int column) const;
    int columnModifier(int column) const; // the type modifier: varchar length, numeric precision
    // The name of a type without a fixed OID ("date" of orafce), empty when unknown.
    QString typeName(unsigned type) const;

private:
    int procuraColuna(const QString& name) const;

    PGresult* result_ = nullptr;
    const std::map<unsigned, QString>* typeNames_ = nullptr;
    QHash<QByteArray, QDateTime>* timestamps_ = nullptr; // the connection's timestamps already read
    mutable QHash<QString, int> indices_;                 // the columns found by name
};

// One libpq connection: either our own (opened from a connection string, closed with this
// object) or one borrowed from the host, which stays open when we let it go.
class Connection;

// A statement prepared once on its connection and run many times with new values: the server
// parses and plans it once. Made by Connection::prepare; it must not outlive its connection
// (when the connection goes first, running it throws instead of touching freed memory).
class Statement {
public:
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Result exec(const Params& params = {});
    qint64 execute(const Params& params = {}) { return exec(params).rowsAffected(); }
    // Runs it and hands over each result as it arrives: one Result per row, then a last one
    // without rows (which still describes the columns).
    void stream(const Params& params, const std::function<void(const Result&)>& perResult);
    const QStringList& names() const { return parsed_.names; }
    bool valid() const { return conn_ != nullptr; }

private:
    friend class Connection;
    friend class Pipeline;
    Statement(Connection* conn, ParsedSql parsed);
    void deallocate();
    void ensurePrepared(const std::vector<unsigned>& types, const std::vector<bool>& nulls);
    bool preparedFor(const std::vector<unsigned>& types, const std::vector<bool>& nulls) const;
    std::vector<unsigned> typesToPrepare(std::vector<unsigned> types, const std::vector<bool>& nulls) const;

    Connection* conn_;
    ParsedSql parsed_;
    QByteArray name_;             // empty until prepared on the server
    std::vector<unsigned> types_; // the parameter types it was prepared with
};

// The text of a PostgreSQL array whose elements are the values given, each converted as a bound
// parameter is (Null as NULL, texts quoted): a whole list travels as one parameter, cast by the
// statement ("CAST(:chaves AS numeric[])"), so that one statement looks up many keys at once.
QString arrayLiteral(const QVariantList& values);

// Bulk writer on COPY ... FROM STDIN: rows are sent in large chunks without a round trip per
// row. Values are converted as bound parameters are. finish() ends the copy and reports the
// server's verdict; a writer dropped without finish() cancels the copy, and nothing is written.
class CopyWriter {
public:
    ~CopyWriter();
    CopyWriter(const CopyWriter&) = delete;
    CopyWriter& operator=(const CopyWriter&) = delete;

    void add(const QVariantList& row);
    qint64 finish(); // rows written
    qint64 rows() const { return rows_; }

private:
    friend class Connection;
    CopyWriter(Connection* conn, int columns);
    void flush();

    Connection* conn_;
    int columns_;
    QByteArray buffer_;
    qint64 rows_ = 0;
    bool done_ = false;
};

// Runs of prepared statements sent without waiting for each answer (libpq's pipeline mode): the
// calls travel back to back and the server answers them in order, so a thousand calls cost about
// one round trip instead of a thousand. While a Pipeline lives its connection takes nothing else
// (no exec, prepare's first run or copy); the statements it runs must outlive it.
// The calls run in the caller's transaction, one after the other. When one fails, the server
// skips every call after it: finish() then throws PipelineError, which names the failing call's
// index; the transaction is left failed (roll it or its savepoint back).
class Pipeline {
public:
    explicit Pipeline(Connection& connection);
    ~Pipeline(); // leaves pipeline mode; results not collected are dropped
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    // Queues one run of the statement with these values (preparing it first when needed).
    void add(Statement& statement, const Params& params = {});
    // Waits for the answers of every call queued and returns their results in the order of add.
    std::vector<Result> finish();
    // Sends every call queued, and the end of the pipeline, at once: the server runs them while
    // the caller does other work, and finish() then collects the answers. No call is added after
    // it. A statement run on the connection meanwhile first reads the answers owed (kept for
    // finish), so the connection is never used out of turn.
    void send();
    int size() const { return calls_; }

private:
    friend class Connection;
    struct Pending {
        int call = -1;                   // index of the caller's call it belongs to
        Statement* prepareOf = nullptr;  // set for a prepare of our own before that call
    };
    void readOne();
    void collect(); // reads every answer owed and leaves pipeline mode
    void fail(int call, const QString& state, const QString& message);

    Connection& conn_;
    std::vector<Pending> pending_; // sent, oldest first
    size_t next_ = 0;              // first of pending_ not answered yet
    std::vector<PGresult*> raw_;   // the answers so far, in order
    int calls_ = 0;
    int failed_ = -1;              // index of the first call that failed
    QString failState_;
    QString failMessage_;
    bool finished_ = false;
    bool sent_ = false;      // send() was called
    bool collected_ = false; // every answer read, pipeline mode left
};

// The failure of one call of a Pipeline: index() is the failing call's, counted from 0 in the
// order of add; the calls after it did not run.
class PipelineError : public DatabaseError {
public:
    PipelineError(int index, const QString& sqlState, const QString& message)
        : DatabaseError(sqlState, message), index_(index) {}
    int index() const { return index_; }

private:
    int index_;
};

class Connection {
public:
    // Opens a connection. conninfo is a libpq connection string or a bare database name; user
    // and password, when not empty, override what conninfo says. A failure throws DatabaseError
    // with a text that never shows the password.
    static std::unique_ptr<Connection> open(const QString& conninfo, const QString& user = {},
                                            const QString& password = {});
    // Wraps a connection someone else owns (the host's handle).
    static std::unique_ptr<Connection> borrow(PGconn* handle);

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Result exec(const QString& sql, const Params& params = {});
    qint64 execute(const QString& sql, const Params& params = {}); // rows affected
    QVariant scalar(const QString& sql, const Params& params = {}); // first column of first row

    // Prepares sql (with ":name" parameters) for repeated runs; the server sees it at the first run.
    std::unique_ptr<Statement> prepare(const QString& sql);
    // Runs sql and hands each row to perRow as it arrives (a one-row Result), so a result of any
    // size is read without holding it whole in memory.
    void stream(const QString& sql, const Params& params, const std::function<void(const Result& row)>& perRow);
    // Starts COPY table (columns) FROM STDIN. table and columns are program names (checked, never
    // values); the rows go through the returned writer.
    std::unique_ptr<CopyWriter> copyIn(const QString& table, const QStringList& columns);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Distinct for every connection of the process: tells a statement prepared on an earlier
    // connection of a Database from one prepared on the current.
    quint64 serial() const { return serial_; }
    bool owned() const { return owned_; }
    PGconn* handle() const { return conn_; }
    QString user() const;

private:
    friend class Statement;
    friend class CopyWriter;
    friend class Pipeline;
    Connection(PGconn* conn, bool owned);
    void resolveTypeNames(PGresult* result);
    // The result as a Result, or the server's error thrown; resolve looks up the names of types
    // without a fixed OID (a streamed row after the first has the first's columns).
    Result checked(PGresult* result, bool resolve = true);
    // Reads the answers of a pipeline sent and not collected yet, before another statement.
    void settle();

    PGconn* conn_;
    bool owned_;
    quint64 serial_;
    std::set<Statement*> statements_; // live statements, told when the connection goes
    bool copying_ = false;
    Pipeline* sent_ = nullptr; // a pipeline sent whose answers are still owed
    std::map<unsigned, QString> typeNames_; // names of types without a fixed OID (orafce's date)
    QHash<QByteArray, QDateTime> timestamps_; // timestamps read, by the server's text
};

// A setting of the session changed for a scope and put back as it was when the scope ends (the
// session may be the host's). Used to turn the server's just-in-time compilation off around
// statements over long key lists: their estimated cost makes the server compile them, which costs
// more than running them.
class ScopedSetting {
public:
    ScopedSetting(Connection& connection, const QString& name, const QString& value);
    ~ScopedSetting();
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    Connection& connection_;
    QString name_;
    QVariant previous_;
};

} // namespace tulva::platform

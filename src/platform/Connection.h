#pragma once

#include "platform/Sql.h"

#include <QString>
#include <QVariant>

#include <map>
#include <memory>

// libpq's handle type, named here so that no unit outside src/platform/ includes libpq.
typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace tulva::platform {

// The rows of one statement, converted to Qt values by column type.
class Result {
public:
    Result() = default;
    Result(PGresult* result, const std::map<unsigned, QString>* typeNames);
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

private:
    PGresult* result_ = nullptr;
    const std::map<unsigned, QString>* typeNames_ = nullptr;
};

// One libpq connection: either our own (opened from a connection string, closed with this
// object) or one borrowed from the host, which stays open when we let it go.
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

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    bool owned() const { return owned_; }
    PGconn* handle() const { return conn_; }
    QString user() const;

private:
    Connection(PGconn* conn, bool owned);
    void resolveTypeNames(PGresult* result);

    PGconn* conn_;
    bool owned_;
    std::map<unsigned, QString> typeNames_; // names of types without a fixed OID (orafce's date)
};

} // namespace tulva::platform

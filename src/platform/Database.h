#pragma once

#include "platform/Connection.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tulva::platform {

// A named database of a library ("Data_Base" of the data module, "DBXConnection" of the
// collection library): a connection plus the NAME=value parameter list it was given, and the
// statements that must run after every connect. Every query of a library runs on one of these.
class Database {
public:
    using AfterConnect = std::function<void(Database&)>;

    explicit Database(QString name);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& name() const { return name_; }

    // NAME=value parameters; names compare without regard to case.
    QString param(const QString& name) const;
    bool hasParam(const QString& name) const;
    void setParam(const QString& name, const QString& value);
    void removeParam(const QString& name);
    void setParams(const QStringList& lines);
    QStringList params() const { return params_; }

    // Where open() connects: a libpq connection string or a database name, and the login.
    void setServer(const QString& server, const QString& user, const QString& password);
    const QString& server() const { return server_; }
    const QString& user() const { return user_; }

    void setAfterConnect(AfterConnect handler) { afterConnect_ = std::move(handler); }

    // Opens our own connection to server(). When the after-connect statements fail the
    // connection is closed again and the error passes on.
    void open();
    // Uses a connection that someone else opened (the host's); the same after-connect rule.
    void attach(PGconn* handle);
    // Closes our own connection, or lets a borrowed one go without closing it.
    void close();
    bool connected() const { return connection_ != nullptr; }

    // The open connection; a closed database is opened first.
    Connection& connection();
    // The open connection, or nullptr; never connects.
    Connection* currentConnection() const { return connection_.get(); }

    // The database's one transaction, for a caller that owns the whole unit (a window's save).
    // startTransaction refuses a second one: work that may run inside a caller's transaction uses
    // Transaction.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

private:
    void connected(std::unique_ptr<Connection> connection);

    QString name_;
    QStringList params_;
    QString server_;
    QString user_;
    QString password_;
    AfterConnect afterConnect_;
    std::unique_ptr<Connection> connection_;
};

// A unit of work that is all or nothing: a transaction of its own when the connection has
// none, else a savepoint inside the caller's, so that the caller's commit or rollback decides.
// Destroyed without commit() it rolls back.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    explicit Transaction(Database& database) : Transaction(database.connection()) {}
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool nested() const { return !savepoint_.isEmpty(); }

private:
    Connection& connection_;
    QString savepoint_;
    bool open_ = true;
};

} // namespace tulva::platform

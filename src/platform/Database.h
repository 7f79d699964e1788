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

} // namespace tulva::platform

#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace tulva::platform {

// A connection to an ODBC data source (unixODBC), for a database that is not ours (the emission
// server's): opened by the data source's name only, so its server, user and password stay in the
// ODBC configuration (odbc.ini), never in the program; no login prompt. Statements bind every
// value, as texts in the order of the statement's "?" markers (the statement casts them).
// Failures raise DatabaseError with the driver's SQLSTATE and message.
class OdbcConnection {
public:
    static std::unique_ptr<OdbcConnection> open(const QString& dataSource);
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // Runs the statement with the values bound (an empty text stays an empty text); the rows
    // changed.
    qint64 execute(const QString& sql, const QStringList& valores);

private:
    OdbcConnection() = default;
    void* env_ = nullptr;
    void* dbc_ = nullptr;
};

} // namespace tulva::platform

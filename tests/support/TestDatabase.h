#pragma once

#include "platform/Connection.h"

#include <QString>

#include <memory>

namespace tulva::test {

// The database of one test program: made from the schema template of the run's private cluster
// when the program starts, dropped when it ends.
class TestDatabase {
public:
    static TestDatabase& instance();

    // Connection string of the test login (operador, password from the cluster's password file).
    QString conninfo() const;
    // Connection string of the superuser, for set-up that needs it (roles, grants).
    QString adminConninfo() const;
    const QString& name() const { return name_; }

    std::unique_ptr<platform::Connection> connect() const { return platform::Connection::open(conninfo()); }
    std::unique_ptr<platform::Connection> connectAdmin() const { return platform::Connection::open(adminConninfo()); }

    void create();
    void drop();

private:
    QString host_;
    QString passfile_;
    QString name_;
};

// A name no other test program uses at the same time (databases, roles).
QString UniqueName(const QString& prefix);

} // namespace tulva::test

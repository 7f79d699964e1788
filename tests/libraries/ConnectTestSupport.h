#pragma once

#include "platform/Connection.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace tulva::test {

// A login of its own for one test, without the application role unless granted.
class ScratchLogin {
public:
    explicit ScratchLogin(bool withRole)
        : name_(UniqueName("login")), password_(UniqueName("pw"))
    {
        auto admin = TestDatabase::instance().connectAdmin();
        // Both names are ours (letters, digits and underscores).
        admin->execute(QString("CREATE ROLE %1 LOGIN NOINHERIT PASSWORD '%2'").arg(name_, password_));
        if (withRole) admin->execute(QString("GRANT tulva_user TO %1").arg(name_));
    }
    ~ScratchLogin()
    {
        auto admin = TestDatabase::instance().connectAdmin();
        admin->execute(QString("DROP ROLE IF EXISTS %1").arg(name_));
    }
    const QString& name() const { return name_; }
    const QString& password() const { return password_; }
    // The test database's connection string without the password file.
    static QString server() { return TestDatabase::instance().conninfo().section(" user=", 0, 0); }

private:
    QString name_;
    QString password_;
};

// Points the deployed settings at a file of the test's own while it lives.
class ScopedSettings {
public:
    explicit ScopedSettings(const QByteArray& ini) : previous_(qgetenv("TULVA_CONFIG"))
    {
        QFile f(dir_.filePath("tulva.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(ini);
        f.close();
        qputenv("TULVA_CONFIG", dir_.filePath("tulva.ini").toLocal8Bit());
    }
    ~ScopedSettings() { qputenv("TULVA_CONFIG", previous_); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

inline QVariant Scalar(platform::Connection& c, const char* sql) { return c.scalar(QString::fromUtf8(sql)); }

} // namespace tulva::test

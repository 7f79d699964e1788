// The test program's own database, made from the run's template.
#include "support/TestDatabase.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <stdexcept>

#include <unistd.h>

namespace tulva::test {

namespace {

QString envValue(const QString& file, const QString& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read the test cluster's env file " + file.toStdString()
                                 + " (run the tests through ctest)");
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(key + u'=')) return line.mid(key.size() + 1);
    }
    throw std::runtime_error("no " + key.toStdString() + " in " + file.toStdString());
}

} // namespace

QString UniqueName(const QString& prefix)
{
    return QStringLiteral("%1_%2_%3").arg(prefix).arg(getpid()).arg(QRandomGenerator::global()->bounded(1000000));
}

TestDatabase& TestDatabase::instance()
{
    static TestDatabase db;
    return db;
}

QString TestDatabase::conninfo() const
{
    return QStringLiteral("host=%1 dbname=%2 user=operador passfile=%3").arg(host_, name_, passfile_);
}

QString TestDatabase::adminConninfo() const
{
    return QStringLiteral("host=%1 dbname=%2 user=postgres").arg(host_, name_);
}

void TestDatabase::create()
{
    const QString env = qEnvironmentVariable("TULVA_TEST_ENV");
    if (env.isEmpty()) throw std::runtime_error("TULVA_TEST_ENV is not set (run the tests through ctest)");
    host_ = envValue(env, QStringLiteral("TULVA_PG_HOST"));
    passfile_ = envValue(env, QStringLiteral("TULVA_PASSFILE"));
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower().replace(u'-', u'_');
    name_ = UniqueName(QStringLiteral("t_") + program);
    auto admin = platform::Connection::open(QStringLiteral("host=%1 dbname=postgres user=postgres").arg(host_));
    // Names come from the program file and our own counter; quoted all the same.
    admin->execute(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE tulva_template").arg(name_));
    admin->execute(QStringLiteral("ALTER DATABASE \"%1\" SET search_path = \"$user\", public, oracle").arg(name_));
}

void TestDatabase::drop()
{
    if (name_.isEmpty()) return;
    auto admin = platform::Connection::open(QStringLiteral("host=%1 dbname=postgres user=postgres").arg(host_));
    admin->execute(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name_));
    name_.clear();
}

} // namespace tulva::test

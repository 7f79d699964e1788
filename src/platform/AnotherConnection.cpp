// A second connection of our own to the server and database of an open one.
#include "platform/AnotherConnection.h"

#include "platform/DatabaseError.h"

#include <libpq-fe.h>

namespace tulva::platform {

namespace {

// One keyword='value' pair of a libpq connection string.
QString pair(const char* key, const char* value)
{
    QString v = QString::fromUtf8(value);
    v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return QString::fromLatin1(key) + QStringLiteral("='") + v + u'\'';
}

} // namespace

std::unique_ptr<Connection> openAnotherConnection(const Connection& base, const QString& user, const QString& password)
{
    const bool otherLogin = !user.isEmpty();
    if (otherLogin && password.isEmpty())
        throw DatabaseError(QStringLiteral("28P01"), QStringLiteral("senha não informada"));
    PQconninfoOption* options = PQconninfo(base.handle());
    if (!options) throw DatabaseError(QStringLiteral("08001"), QStringLiteral("sem memória para a conexão"));
    QStringList pairs;
    QString ownPassword;
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val || !*o->val) continue;
        const QByteArray key(o->keyword);
        if (key == "password") ownPassword = QString::fromUtf8(o->val);
        // The encoding and the application name are Connection::open's own.
        if (key == "client_encoding" || key == "application_name") continue;
        if (otherLogin && (key == "user" || key == "password" || key == "passfile" || key == "service")) continue;
        pairs.append(pair(o->keyword, o->val));
    }
    PQconninfoFree(options);
    try {
        auto connection = Connection::open(pairs.join(u' '), user, password);
        // Trust or peer authentication lets a login in whatever the password: that confirms nothing.
        if (otherLogin && !PQconnectionUsedPassword(connection->handle()))
            throw DatabaseError(QStringLiteral("28P01"), QStringLiteral("o servidor não pediu a senha"));
        return connection;
    } catch (const DatabaseError& e) {
        QString message = e.message();
        if (!ownPassword.isEmpty()) message.replace(ownPassword, QStringLiteral("****"));
        throw DatabaseError(e.sqlState(), message);
    }
}

} // namespace tulva::platform

// A library's named database, and the all-or-nothing unit of work Transaction.
#include "platform/Database.h"

#include "platform/Error.h"

namespace tulva::platform {

namespace {

// Holds a database connection that is opened on demand, together with its parameter lines, and
// wraps units of work in a transaction or a savepoint. The parameter methods share one lookup over
// the stored lines, in which the first matching line wins. Both open and attach hand their
// connection to the private connected, which stores it and runs the after-connect handler.
// Transaction picks its mode when constructed; commit, rollback and the destructor share one flag,
// so a unit is ended once.
qsizetype findParam(const QStringList& lines, const QString& name)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        const QStringView key = eq < 0 ? QStringView(lines[i]) : QStringView(lines[i]).left(eq);
        if (key.compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

} // namespace

Database::Database(QString name) : name_(std::move(name)) {}

Database::~Database() = default;

QString Database::param(const QString& name) const
{
    const qsizetype i = findParam(params_, name);
    if (i < 0) return {};
    // The first equals sign splits the line, so A=b=c gives b=c. A line without one counts as
    // present in hasParam but gives an empty value here.
    const qsizetype eq = params_[i].indexOf(u'=');
    return eq < 0 ? QString() : params_[i].mid(eq + 1);
}

bool Database::hasParam(const QString& name) const { return findParam(params_, name) >= 0; }

void Database::setParam(const QString& name, const QString& value)
{
    const qsizetype i = findParam(params_, name);
    const QString line = name + u'=' + value;
    if (i < 0) params_.append(line);
    else params_[i] = line;
}

void Database::removeParam(const QString& name)
{
    const qsizetype i = findParam(params_, name);
    if (i >= 0) params_.removeAt(i);
}

void Database::setParams(const QStringList& lines) { params_ = lines; }

void Database::setServer(const QString& server, const QString& user, const QString& password)
{
    server_ = server;
    user_ = user;
    password_ = password;
}

void Database::open()
{
    if (connection_) return;
    if (server_.isEmpty())
        throw Error(QStringLiteral("Banco de dados %1 sem servidor configurado").arg(name_));
    connected(Connection::open(server_, user_, password_));
}

void Database::attach(PGconn* handle)
{
    close();
    connected(Connection::borrow(handle));
}

void Database::connected(std::unique_ptr<Connection> connection)
{
    // Stored before the handler runs: a handler that calls connection() would otherwise find none
    // and open another.
    connection_ = std::move(connection);
    if (!afterConnect_) return;
    try {
        afterConnect_(*this);
    } catch (...) {
        connection_.reset();
        throw;
    }
}

void Database::close() { connection_.reset(); }

Connection& Database::connection()
{
    if (!connection_) open();
    return *connection_;
}

void Database::startTransaction()
{
    Connection& c = connection();
    if (c.inTransaction()) throw Error(QStringLiteral("Já existe uma transação ativa em %1").arg(name_));
    c.begin();
}

void Database::commit() { connection().commit(); }
void Database::rollback() { connection().rollback(); }
bool Database::inTransaction() const { return connection_ && connection_->inTransaction(); }

namespace {
int gSavepoint = 0;
}

Transaction::Transaction(Connection& connection) : connection_(connection)
{
    if (connection_.inTransaction()) {
        // The running number keeps the savepoint names of nested units apart.
        savepoint_ = QStringLiteral("tulva_sp_%1").arg(++gSavepoint);
        connection_.exec(QStringLiteral("SAVEPOINT ") + savepoint_);
    } else {
        connection_.begin();
    }
}

Transaction::~Transaction()
{
    if (!open_) return;
    try {
        rollback();
    } catch (...) {
        // The connection is gone or broken: there is nothing left to undo.
    }
}

void Transaction::commit()
{
    if (!open_) return;
    // Cleared before the statement runs, so the destructor does not attempt a rollback after a
    // failure here.
    open_ = false;
    if (nested()) connection_.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
    else connection_.commit();
}

void Transaction::rollback()
{
    if (!open_) return;
    open_ = false;
    if (nested()) {
        // ROLLBACK TO undoes the work but leaves the savepoint defined, so it is released as well.
        connection_.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint_);
        connection_.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
    } else {
        connection_.rollback();
    }
}

} // namespace tulva::platform

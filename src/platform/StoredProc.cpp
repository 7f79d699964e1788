// A call of a stored procedure.
#include "platform/StoredProc.h"

#include "platform/Error.h"

namespace tulva::platform {

StoredProc& StoredProc::addParam(const QString& name, ParamDirection direction)
{
    for (const Entry& e : params_)
        if (e.param.name().compare(name, Qt::CaseInsensitive) == 0)
            throw Error(QStringLiteral("Parâmetro %1 duplicado em %2").arg(name, procedureName));
    params_.push_back({QueryParam(name), direction});
    return *this;
}

QueryParam& StoredProc::param(const QString& name)
{
    for (Entry& e : params_)
        if (e.param.name().compare(name, Qt::CaseInsensitive) == 0) return e.param;
    throw Error(QStringLiteral("%1: parâmetro '%2' não encontrado").arg(procedureName, name));
}

StoredProc& StoredProc::bind(const QString& name, const QVariant& value)
{
    param(name).setValue(value);
    return *this;
}

QVariant StoredProc::value(const QString& name) const
{
    if (function && name.compare(QStringLiteral("Result"), Qt::CaseInsensitive) == 0) return result_;
    for (const Entry& e : params_)
        if (e.param.name().compare(name, Qt::CaseInsensitive) == 0) return e.param.value();
    throw Error(QStringLiteral("%1: parâmetro '%2' não encontrado").arg(procedureName, name));
}

void StoredProc::execProc()
{
    if (!database) throw Error(QStringLiteral("%1 sem banco de dados").arg(procedureName));
    if (!isSqlName(procedureName)) throw Error(QStringLiteral("Nome de procedimento inválido: %1").arg(procedureName));
    Params params;
    QStringList args;
    for (size_t i = 0; i < params_.size(); ++i) {
        const Entry& e = params_[i];
        const QString placeholder = QStringLiteral("a%1").arg(i + 1);
        if (function && e.direction == ParamDirection::Output) continue;
        args << u':' + placeholder;
        if (e.direction == ParamDirection::Output) {
            params.bind(placeholder, QVariant()); // PostgreSQL takes a Null in the place of an OUT argument
        } else {
            if (!e.param.bound()) throw Error(QStringLiteral("%1: parâmetro :%2 sem valor").arg(procedureName, e.param.name()));
            params.bind(placeholder, e.param.value());
        }
    }
    const QString sql = function ? QStringLiteral("SELECT %1(%2) AS result").arg(procedureName, args.join(u", "))
                                 : QStringLiteral("CALL %1(%2)").arg(procedureName, args.join(u", "));
    Result r = database->connection().exec(sql, params);
    result_ = QVariant();
    if (r.rowCount() == 0) return;
    if (function) { result_ = r.value(0, 0); return; }
    for (Entry& e : params_) {
        if (e.direction == ParamDirection::Input) continue;
        const int c = r.columnIndex(e.param.name());
        if (c >= 0) e.param.setValue(r.value(0, c));
    }
}

const ReplicationSwitch& localReplication()
{
    static const ReplicationSwitch local{QStringLiteral("CALL tulva_pkg_rpl.enable_replication_mode()"),
                                         QStringLiteral("CALL tulva_pkg_rpl.disable_replication_mode()")};
    return local;
}

void replicated(Database& database, const std::function<void()>& work)
{
    replicated(database.connection(), localReplication(), work);
}

void replicated(Connection& c, const ReplicationSwitch& mode, const std::function<void()>& work)
{
    Transaction t(c);
    try {
        c.execute(mode.enable);
        work();
        c.execute(mode.disable);
        t.commit();
    } catch (...) {
        try {
            t.rollback();
            c.execute(mode.disable);
        } catch (...) {
            // The connection is broken: the first failure is the one to report.
        }
        throw;
    }
}

} // namespace tulva::platform

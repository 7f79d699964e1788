#pragma once

#include "platform/Database.h"
#include "platform/Query.h"

#include <QObject>

#include <functional>

namespace tulva::platform {

enum class ParamDirection { Input, Output, InputOutput };

// A call of a stored procedure (a package's procedure, a PL/pgSQL procedure in the package's
// schema): parameters in the procedure's order, inputs bound, outputs read after execProc().
//
//   StoredProc p(db, "tulva_ven_pkg_devolucao_pedido.inclui_devolucao");
//   p.addParam("p_sequencial_pedido").addParam("p_id_devolucao_pedido", ParamDirection::Output);
//   p.bind("p_sequencial_pedido", pedido).execProc();
//   const double id = p.value("p_id_devolucao_pedido").toDouble();
//
// With function() set the routine is a function and its result is value("Result").
class StoredProc : public QObject {
    Q_OBJECT
public:
    explicit StoredProc(QObject* parent = nullptr) : QObject(parent) {}
    StoredProc(Database& database, const QString& procedureName, QObject* parent = nullptr)
        : QObject(parent), database(&database), procedureName(procedureName) {}

    Database* database = nullptr;
    QString procedureName;
    bool function = false;

    StoredProc& addParam(const QString& name, ParamDirection direction = ParamDirection::Input);
    StoredProc& bind(const QString& name, const QVariant& value);
    QueryParam& param(const QString& name);
    QVariant value(const QString& name) const; // an output after execProc, or the bound input
    void execProc();

private:
    struct Entry {
        QueryParam param;
        ParamDirection direction;
    };
    std::vector<Entry> params_;
    QVariant result_;
};

// Runs work as a replicated change: between TULVA.PKG_RPL's enable and disable of replication
// mode, as one unit (its own transaction, committed at the end, or a savepoint in the caller's
// transaction). On any failure the work is undone, replication mode is switched off again and
// the failure passes on.
void replicated(Database& database, const std::function<void()>& work);

// The calls that switch a replication mode on and off: TULVA.PKG_RPL's of the connection's own
// database (localReplication), or another database's stand-ins of it (the master reached
// through its link).
struct ReplicationSwitch {
    QString enable;
    QString disable;
};
const ReplicationSwitch& localReplication();
// The same as replicated(), with the switch given.
void replicated(Connection& connection, const ReplicationSwitch& mode, const std::function<void()>& work);

} // namespace tulva::platform

// An in-memory work table.
#include "platform/MemDataset.h"

#include "platform/Abort.h"

namespace tulva::platform {

MemDataset::MemDataset(QObject* parent) : Dataset(parent) { truncateStrings_ = true; }

void MemDataset::emptyTable()
{
    if (!active()) return;
    cancel();
    clearRows();
    notifyDataChanged();
}

void DatasetProvider::applyRow(Connection& connection, const Dataset& client, const RowImage& row)
{
    if (!isSqlName(updateTableName))
        throw Error(QStringLiteral("%1: tabela de atualização inválida ou não informada").arg(objectName()));
    Params params;
    int n = 0;
    const auto placeholder = [&](const QVariant& v) {
        const QString name = QStringLiteral("p%1").arg(++n);
        params.bind(name, v);
        return u':' + name;
    };
    const auto checkedName = [](const Field& f) {
        if (!isSqlName(f.name()) || f.name().contains(u'.'))
            throw Error(QStringLiteral("Nome de campo inválido para gravação: %1").arg(f.name()));
        return f.name();
    };
    const auto isNull = [](const QVariant& v) { return !v.isValid() || v.isNull(); };
    const auto where = [&]() {
        QStringList terms;
        for (const auto& f : client.fields()) {
            if (f->kind() != FieldKind::Data || f->isBlob()) continue;
            const ProviderFlags& fl = f->providerFlags;
            bool use = false;
            switch (updateMode) {
            case UpdateMode::WhereKeyOnly: use = fl.key; break;
            case UpdateMode::WhereAll: use = fl.where || fl.key; break;
            case UpdateMode::WhereChanged: use = fl.key || (fl.where && row.changed(f->name())); break;
            }
            if (!use) continue;
            const QVariant old = row.oldValue(f->name());
            terms << (isNull(old) ? checkedName(*f) + QStringLiteral(" IS NULL") : checkedName(*f) + QStringLiteral(" = ") + placeholder(old));
        }
        // Without a condition the statement would touch every row of the table.
        if (terms.isEmpty())
            throw Error(QStringLiteral("%1: nenhum campo para localizar o registro em %2").arg(objectName(), updateTableName));
        return terms.join(QStringLiteral(" AND "));
    };
    QString sql;
    switch (row.kind()) {
    case UpdateKind::Insert: {
        QStringList cols, vals;
        for (const auto& f : client.fields()) {
            if (f->kind() != FieldKind::Data || !f->providerFlags.update) continue;
            const QVariant v = row.value(f->name());
            if (isNull(v)) continue; // the column's default applies
            cols << checkedName(*f);
            vals << placeholder(v);
        }
        sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(updateTableName)
                             : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(updateTableName, cols.join(u", "), vals.join(u", "));
        break;
    }
    case UpdateKind::Modify: {
        QStringList sets;
        for (const auto& f : client.fields()) {
            if (f->kind() != FieldKind::Data || !f->providerFlags.update || !row.changed(f->name())) continue;
            sets << checkedName(*f) + QStringLiteral(" = ") + placeholder(row.value(f->name()));
        }
        if (sets.isEmpty()) return;
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(updateTableName, sets.join(u", "), where());
        break;
    }
    case UpdateKind::Delete:
        sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(updateTableName, where());
        break;
    }
    if (connection.execute(sql, params) == 0)
        throw DatabaseError(QString(), QStringLiteral("Registro não encontrado ou alterado por outro usuário"));
}

ClientDataset::ClientDataset(QObject* parent) : Dataset(parent) { setCachedUpdates(true); }

ClientDataset& ClientDataset::bind(const QString& name, const QVariant& value)
{
    if (!provider_ || !provider_->dataset()) throw Error(QStringLiteral("%1 sem provedor").arg(objectName()));
    provider_->dataset()->bind(name, value);
    return *this;
}

void ClientDataset::openCursor()
{
    if (!provider_ || !provider_->dataset()) {
        endFieldDefs();
        return; // without a provider: a client dataset of its own fields, opened empty
    }
    Query& source = *provider_->dataset();
    const bool opened = !source.active();
    // The query is read afresh each time; it closes again when it was closed before.
    if (!opened) source.close();
    source.open();
    try {
        for (const auto& f : source.fields()) {
            if (f->kind() != FieldKind::Data) continue;
            const bool existed = findField(f->name()) != nullptr;
            Field& mine = defineField(f->name(), f->type(), f->size(), f->precision(), f->scale());
            if (!existed) mine.providerFlags = f->providerFlags;
        }
        endFieldDefs();
        std::vector<std::pair<int, int>> map; // slot in the query's rows, slot in ours
        for (const auto& f : source.fields())
            if (f->kind() == FieldKind::Data) map.emplace_back(f->slot(), field(f->name()).slot());
        const std::vector<Row*>& from = viewOf(source);
        rows_.reserve(from.size());
        for (const Row* r : from) {
            std::vector<QVariant> values(slotCount());
            for (auto [a, b] : map) values[b] = r->values[a];
            addRow(std::move(values));
        }
    } catch (...) {
        if (opened) source.close();
        throw;
    }
    if (opened) source.close();
}

void ClientDataset::emptyDataSet()
{
    if (!active()) return;
    cancel();
    clearRows();
    notifyDataChanged();
}

int ClientDataset::applyUpdates(int maxErrors)
{
    checkActive();
    checkBrowseMode();
    if (!provider_) throw Error(QStringLiteral("%1 sem provedor").arg(objectName()));
    Query* source = provider_->dataset();
    if (!source || !source->database()) throw Error(QStringLiteral("%1: o provedor não tem consulta com banco de dados").arg(objectName()));
    Connection& c = source->database()->connection();
    const std::vector<const Row*> pending = pendingRows();
    if (pending.empty()) return 0;
    std::vector<std::pair<const Row*, DatabaseError>> refused;
    std::vector<const Row*> written;
    const auto kindOf = [](const Row* r) {
        return r->status == UpdateStatus::Inserted ? UpdateKind::Insert
             : r->status == UpdateStatus::Deleted  ? UpdateKind::Delete : UpdateKind::Modify;
    };
    bool tooMany = false;
    {
        Transaction t(c);
        for (const Row* r : pending) {
            // Each change in a savepoint of its own, so that one refusal does not spoil the rest.
            Transaction one(c);
            try {
                provider_->applyRow(c, *this, RowImage(*this, *r, kindOf(r)));
                one.commit();
                written.push_back(r);
            } catch (const DatabaseError& e) {
                one.rollback();
                refused.emplace_back(r, e);
                if (maxErrors >= 0 && static_cast<int>(refused.size()) > maxErrors) { tooMany = true; break; }
            }
        }
        if (tooMany) t.rollback();
        else t.commit();
    }
    if (!tooMany)
        for (const Row* r : written) markCommitted(r);
    rebuild();
    notifyDataChanged();
    const int count = static_cast<int>(refused.size());
    if (!count) return 0;
    if (!onReconcileError) throw refused.front().second;
    for (auto& [row, error] : refused) {
        if (bookmarkValid(row->id)) gotoBookmark(row->id);
        const UpdateKind kind = kindOf(row);
        const ReconcileAction action = onReconcileError(*this, error, kind);
        switch (action) {
        case ReconcileAction::Skip: case ReconcileAction::Correct: break;
        case ReconcileAction::Abort: throw Abort();
        case ReconcileAction::Merge: markCommitted(row); break;
        case ReconcileAction::Cancel: case ReconcileAction::Refresh:
            for (auto& r : rows_) if (r.get() == row) { revertRow(*r); break; }
            break;
        }
        rebuild(); // before the next refusal is looked up: a cancelled new row is gone
    }
    rebuild();
    notifyDataChanged();
    return count;
}

} // namespace tulva::platform

#pragma once

#include "platform/Dataset.h"
#include "platform/DatabaseError.h"
#include "platform/Query.h"

#include <QPointer>

namespace tulva::platform {

// A work table in memory ("RxMemoryData", "Q_Retorno"): its fields are defined with addField
// before open(), it opens empty, and closing it drops its rows. Same field, navigation, filter
// and order API as every dataset; texts longer than their field's size are cut to it, so that
// what a routine reads back is what a column of that size would hold.
class MemDataset : public Dataset {
    Q_OBJECT
public:
    explicit MemDataset(QObject* parent = nullptr);
    void emptyTable(); // removes every row; stays open

protected:
    void openCursor() override {}
};

// How a provider finds the row to change: by the fields with the where flag (all), by the key
// fields and the changed where fields (changed), or by the key fields only.
enum class UpdateMode { WhereAll, WhereChanged, WhereKeyOnly };

// The provider between a query and a client dataset ("Main_DSP"): it hands the query's rows to
// the client dataset and writes the client dataset's changes to updateTableName with INSERT,
// UPDATE and DELETE statements made from the fields' provider flags. Values are always bound;
// table and field names must be plain SQL names.
class DatasetProvider : public QObject {
    Q_OBJECT
public:
    explicit DatasetProvider(QObject* parent = nullptr) : QObject(parent) {}

    Query* dataset() const { return dataset_; }
    void setDataset(Query* dataset) { dataset_ = dataset; }
    QString updateTableName;
    UpdateMode updateMode = UpdateMode::WhereAll;

    // Writes one change of a client dataset's row on connection; nothing when a modified row
    // changed no field that is written.
    void applyRow(Connection& connection, const Dataset& client, const RowImage& row);

private:
    QPointer<Query> dataset_;
};

// What the reconcile handler decides about a change the database refused.
enum class ReconcileAction {
    Skip,    // leave the change pending
    Abort,   // stop reconciling, silently
    Merge,   // keep the row as it is, forget the change
    Correct, // the handler corrected the row; it stays pending for the next apply
    Cancel,  // give the row back its values as read
    Refresh, // the same as Cancel here
};

// A client dataset ("Main_CDS", "cdsRetorno"): the rows of its provider's query held in memory,
// edited there, and written back by applyUpdates through the provider.
class ClientDataset : public Dataset {
    Q_OBJECT
public:
    explicit ClientDataset(QObject* parent = nullptr);

    DatasetProvider* provider() const { return provider_; }
    void setProvider(DatasetProvider* provider) { provider_ = provider; }
    // Parameters of the provider's query.
    ClientDataset& bind(const QString& name, const QVariant& value);

    // Writes the pending changes in one transaction (a savepoint inside the caller's). A change
    // the database refuses is counted; with more than maxErrors refusals (-1: no limit) the
    // whole apply is rolled back and every change stays pending, else the written changes are
    // merged. Each refused change then goes to onReconcileError; without a handler the first
    // refusal is raised, so it is never lost silently. Returns the number of refusals.
    int applyUpdates(int maxErrors);
    void applyUpdates() override { applyUpdates(0); }
    int changeCount() const { return static_cast<int>(pendingRows().size()); }
    void mergeChangeLog() { commitUpdates(); }
    void emptyDataSet();

    std::function<ReconcileAction(ClientDataset&, const DatabaseError&, UpdateKind)> onReconcileError;

protected:
    void openCursor() override;

private:
    QPointer<DatasetProvider> provider_;
};

} // namespace tulva::platform

#pragma once

#include "platform/Field.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace tulva::platform {

class DataSource;
class FilterExpression;

enum class DatasetState { Inactive, Browse, Edit, Insert, CalcFields, Filter };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class UpdateKind { Modify, Insert, Delete };
// What an error handler of post or delete decides: raise the error, stop silently, try again.
enum class ErrorAction { Fail, Abort, Retry };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; // texts match when they start with the value sought
};

using Bookmark = quint64; // 0: none

// One row of a dataset, with what cached updates need to write it back.
struct Row {
    std::vector<QVariant> values;   // data fields, then calculated fields
    std::vector<QVariant> original; // the values as read, kept once the row changes; empty before
    UpdateStatus status = UpdateStatus::Unmodified;
    quint64 id = 0;                 // bookmark
    quint64 changeSeq = 0;          // order of the first pending change, for applying in order
    const QVariant& old(int slot) const { return original.empty() ? values[slot] : original[slot]; }
};

// The values of one pending change as an update statement sees them: new values by field name
// and the old ones (OLD_<name>).
class RowImage {
public:
    RowImage(const Dataset& dataset, const Row& row, UpdateKind kind) : dataset_(dataset), row_(row), kind_(kind) {}
    QVariant value(const QString& field) const;
    QVariant oldValue(const QString& field) const;
    bool changed(const QString& field) const;
    UpdateKind kind() const { return kind_; }

private:
    const Dataset& dataset_;
    const Row& row_;
    UpdateKind kind_;
};

// The common part of every dataset (queries, in-memory and client datasets): fields, a current
// row, navigation, editing states with their events in a fixed order, filters,
// sorting and cached updates. A window owns its datasets as QObject children, and a routine
// handed a window finds one with findChild<Dataset*>("MainTable").
//
// Events are plain callbacks, one per event. A before-event or onNewRecord
// may throw Abort to stop the operation silently: the dataset stays as it was before it (a
// refused post stays in edit). An exception from an after-event passes on after the operation.
class Dataset : public QObject {
    Q_OBJECT
public:
    using Event = std::function<void(Dataset&)>;

    explicit Dataset(QObject* parent = nullptr);
    ~Dataset() override;

    // --- open and close
    void open();
    void close();
    void setActive(bool active) { active ? open() : close(); }
    bool active() const { return state_ != DatasetState::Inactive; }
    DatasetState state() const { return state_; }
    // A row being edited or inserted (not yet posted).
    bool editing() const { return state_ == DatasetState::Edit || state_ == DatasetState::Insert; }

    // --- fields
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    Field& field(int index) const;
    Field& field(const QString& name) const; // throws Error when there is no such field
    Field* findField(const QString& name) const;
    Field& operator[](const QString& name) const { return field(name); }
    QStringList fieldNames() const;
    // Defines a field before opening: the columns of an in-memory dataset, or a field whose
    // settings must be in place at the first open. Calculated fields are filled by onCalcFields.
    Field& addField(const QString& name, FieldType type, int size = 0);
    Field& addCalcField(const QString& name, FieldType type, int size = 0);
    Field& addLookupField(const QString& name, FieldType type, int size, Dataset& lookup,
                          const QString& keyFields, const QString& lookupKeyFields, const QString& resultField);

    // --- navigation
    void first();
    void last();
    void next() { moveBy(1); }
    void prior() { moveBy(-1); }
    int moveBy(int distance);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty() const { return view_.empty() && state_ != DatasetState::Insert; }
    // For grids, which show rows they are not on: the value of a field in row `row` (0-based, in
    // the order shown; the row being edited shows its edit buffer) without moving, and where the
    // row being inserted stands (-1 when none).
    QVariant valueAt(int row, const Field& field) const;
    int insertPosition() const;
    Bookmark bookmarkAt(int row) const; // 0 when there is no such row
    int recordCount() const { return static_cast<int>(view_.size()); }
    int recNo() const; // 1-based; -1 when there is no current row (empty, or inserting)
    void setRecNo(int recNo);
    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark bookmark) const;
    void gotoBookmark(Bookmark bookmark);
    // Moves to the first row whose fields ("A;B") hold the values; false (and no move) when none.
    bool locate(const QString& fields, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& field, const QVariant& value, LocateOptions options = {})
    {
        return locate(field, QVariantList{value}, options);
    }
    // As locate on a key field the view holds once, trying row `recNo` (1-based, where the caller
    // saw the row last) before comparing from the first: a run over many rows it noted goes
    // straight to each while the view still holds it there.
    bool locateAt(int recNo, const QString& field, const QVariant& value);
    // The resultFields of the first matching row without moving (a QVariantList for several
    // fields); Null when none matches.
    QVariant lookup(const QString& keyFields, const QVariantList& values, const QString& resultFields) const;

    // --- editing
    void insert(); // a new row before the current one
    void append(); // a new row at the end
    void edit();   // on an empty dataset inserts, so that a window's first edit has a row
    void post();
    void cancel();
    void remove(); // deletes the current row
    bool modified() const { return modified_; }
    // Posts a row that holds changes, cancels one that holds none: what every move does first.
    void checkBrowseMode();
    virtual bool canModify() const { return true; }

    // --- data-aware controls
    void disableControls();
    void enableControls(); // the controls then show the dataset afresh
    bool controlsDisabled() const { return disabled_ > 0; }
    // Reads the rows again and returns to the current row (by its key fields when the dataset
    // has any with the key provider flag, else by position). Refused while updates are pending.
    virtual void refresh();

    // --- filtering and order
    // A filter expression as the windows write them: comparisons of a field with a literal ("NOME LIKE
    // '%ABC%'", "CODIGO = 10", "<>", "<", "<=", ">", ">=", IS NULL) joined by AND, OR, NOT and
    // parentheses. Applies, with onFilterRecord, while filtered() is on.
    void setFilter(const QString& expression);
    const QString& filter() const { return filterText_; }
    void setFiltered(bool filtered);
    bool filtered() const { return filtered_; }
    void setFilterCaseInsensitive(bool on);
    std::function<void(Dataset&, bool& accept)> onFilterRecord;
    // Keeps the rows ordered by these fields ("ProdutoPara;AgruparMaterial", ascending; Nulls
    // first); empty for the order of reading.
    void setIndexFieldNames(const QString& fields);
    const QString& indexFieldNames() const { return indexFields_; }

    // --- cached updates
    bool cachedUpdates() const { return cachedUpdates_; }
    void setCachedUpdates(bool on);
    bool updatesPending() const;
    UpdateStatus updateStatus() const; // of the current row
    // Writes the pending changes in the order they were made, all or nothing (a transaction of
    // its own, or a savepoint in the caller's). They stay pending until commitUpdates(), so that
    // a caller whose transaction fails can roll back and try again.
    virtual void applyUpdates();
    void commitUpdates(); // forgets the pending changes as written
    void cancelUpdates(); // gives every row back its values as read
    void revertRecord();  // the same for the current row
    // Forgets the current row's pending change as written, the other rows' left pending: for a
    // row whose values were read back from the database into it.
    void commitRecord();
    // True when the current row holds a change: in edit, a field whose value differs from its
    // old value (compared as text; for blobs, their contents); in insert, a field that is not Null.
    bool rowChanged() const;

    // --- events, in the order they run
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, beforeEdit, afterEdit, beforePost, afterPost;
    Event beforeCancel, afterCancel, beforeDelete, afterDelete, beforeScroll, afterScroll;
    Event onNewRecord, onCalcFields;
    std::function<ErrorAction(Dataset&, const std::exception&)> onPostError, onDeleteError;

    // Index of the current row among those shown (-1 while inserting).
    int currentIndex() const { return state_ == DatasetState::Insert ? -1 : cur_; }

    // --- for fields and data sources
    QVariant valueOf(const Field& field) const;
    bool isNullOf(const Field& field) const; // without copying the value
    QVariant oldValueOf(const Field& field) const;
    void setValueOf(Field& field, const QVariant& value);
    const std::vector<std::unique_ptr<Field>>& fields() const { return fields_; }

protected:
    // Reads the rows: defines the data fields (defineField) and adds the rows (addRow).
    virtual void openCursor() = 0;
    virtual void closeCursor() {}
    // Writes one change at once, for datasets without cached updates (a query with an update
    // object). Throws to refuse the change, which then stays in the edit buffer.
    virtual void writeRow(const Row& row, UpdateKind kind);
    // Writes one pending change during applyUpdates.
    virtual void applyRow(const Row& row, UpdateKind kind);
    // The database that applyUpdates wraps in a transaction; none for in-memory datasets.
    virtual class Connection* updateConnection() { return nullptr; }

    // Field definitions while opening: a data field that exists already (defined before, or read
    // by an earlier open) keeps its object and settings.
    void beginFieldDefs();
    Field& defineField(const QString& name, FieldType type, int size, int precision = 0, int scale = 0);
    void endFieldDefs();
    int slotCount() const { return slots_; }
    Row& addRow(std::vector<QVariant> values);
    void clearRows();
    void rebuild(const Row* keep = nullptr); // view after a change of rows, filter or order
    void notifyDataChanged();
    std::vector<const Row*> pendingRows() const; // in change order
    void markCommitted(const Row* row);           // one pending change written
    void revertRow(Row& row);
    bool truncateStrings_ = false; // in-memory texts are cut to their field's size
    void checkActive() const;
    static const std::vector<Row*>& viewOf(const Dataset& dataset) { return dataset.view_; }

    std::vector<std::unique_ptr<Row>> rows_;

private:
    friend class DataSource;
    friend class Field;
    enum class Notice { Data, Record, State, UpdateData };
    void notify(Notice notice, Field* field = nullptr);
    void fire(const Event& event) { if (event) event(*this); }
    void beginInsert(bool append);
    void internalPost();
    void internalDelete();
    void computeCalc(std::vector<QVariant>& values);
    bool accepts(const Row& row);
    bool matches(const std::vector<QVariant>& values, const std::vector<Field*>& fields,
                 const QVariantList& sought, LocateOptions options) const;
    std::vector<Field*> fieldList(const QString& names) const;
    std::vector<QVariant> indexKeys(const Row& row) const; // the row's values of the index fields
    int viewIndexOf(const Row* row) const;
    void scrollTo(int index);

    DatasetState state_ = DatasetState::Inactive;
    std::vector<std::unique_ptr<Field>> fields_;
    int slots_ = 0;
    std::vector<Row*> view_;
    int cur_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    std::vector<QVariant> buffer_;
    Row* editRow_ = nullptr;
    size_t insertAt_ = 0;
    bool appending_ = false;
    bool modified_ = false;
    std::vector<QVariant>* calcValues_ = nullptr;
    bool cachedUpdates_ = false;
    quint64 nextId_ = 0;
    quint64 changeSeq_ = 0;
    int disabled_ = 0;
    bool pendingNotice_ = false;
    QString filterText_;
    std::unique_ptr<FilterExpression> filterExpr_;
    bool filtered_ = false;
    bool filterCaseInsensitive_ = false;
    QString indexFields_;
    std::vector<DataSource*> sources_;
    std::vector<bool> defined_;
    std::vector<Field*> definedOrder_; // the fields of the result, in the result's order
    bool defining_ = false;
};

// The sum of a numeric field over every row the dataset shows (Null as 0), leaving the cursor on
// the first row: the totals the dialogs show under their grids.
double sumOf(Dataset& dataset, const QString& field);

} // namespace tulva::platform

#pragma once

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/DataSource.h"
#include "platform/Dataset.h"

#include <QPointer>

namespace tulva::platform {


class UpdateSql;

// The value of one ":name" parameter of a query, with the type the caller gave it.
class QueryParam {
public:
    explicit QueryParam(QString name) : name_(std::move(name)) {}
    const QString& name() const { return name_; }
    const QVariant& value() const { return value_; }
    bool bound() const { return bound_; }
    bool isNull() const { return !value_.isValid() || value_.isNull(); }

    void setValue(const QVariant& value) { value_ = value; bound_ = true; }
    void setAsString(const QString& v) { setValue(v); }
    void setAsInteger(qint64 v) { setValue(static_cast<qlonglong>(v)); }
    void setAsFloat(double v) { setValue(v); }
    void setAsCurrency(Currency v) { setValue(QVariant::fromValue(v)); }
    void setAsDate(const QDate& v) { setValue(v); }
    void setAsDateTime(const QDateTime& v) { setValue(v); }
    void setAsBlob(const QByteArray& v) { setValue(v); }
    void setAsBoolean(bool v) { setValue(v); }
    void clear() { setValue(QVariant()); } // Null

private:
    QString name_;
    QVariant value_;
    bool bound_ = false;
};

// A query on a database: "MainTable", "Q_Titulos", "Main_QRY". Its SQL text is an ordinary
// QString that the program may edit (the optional-block switching does); the change is seen at
// the next open or execSql, which prepares the new text. A query runs as a prepared statement
// kept for as long as its text and connection stay the same, so running it again in a loop costs
// one round trip.
//
//   auto& q = *new Query(db, this);
//   q.setObjectName("Q_Titulos");
//   q.setSql("SELECT ... WHERE t.codigo_empresa = :empresa");
//   q.bind("empresa", empresa).open();
//
// With cachedUpdates the rows are edited in memory and written by applyUpdates through the
// update object; without, a post or delete is written at once through the update object, and a
// query without one is read-only.
class Query : public Dataset {
    Q_OBJECT
public:
    explicit Query(QObject* parent = nullptr);
    explicit Query(Database& database, QObject* parent = nullptr);
    ~Query() override;

    Database* database() const { return database_; }
    void setDatabase(Database* database);

    QString& sql() { return sql_; }
    const QString& sql() const { return sql_; }
    void setSql(const QString& sql) { sql_ = sql; }

    // Parameters, matched without regard to case. A parameter the program never set is refused
    // at run time, unless the master source has a field of its name.
    QStringList paramNames() const;
    QueryParam& param(const QString& name);
    Query& bind(const QString& name, const QVariant& value);
    void clearParams(); // every parameter unset

    void prepare();   // parses and plans now, to fail early or to reuse in a loop
    void unprepare(); // drops the server's statement
    bool prepared() const { return statement_ && statement_->valid(); }
    qint64 execSql(); // for statements without rows; returns the rows affected
    // Reads the rows one at a time as the server sends them (single-row mode) instead of
    // receiving the whole result first: for results too large to hold twice in memory.
    void setStreamed(bool on) { streamed_ = on; }
    bool streamed() const { return streamed_; }
    // Holds at most `rows` rows in memory (0, the default: every row), for one pass over a
    // result too large to hold (a bank file of a million titles). The rows are read as the
    // server sends them; those past the first window wait in a temporary file of their texts,
    // removed when the query closes. open() shows the first window, nextWindow() replaces the
    // rows with the next window's (false after the last, the rows left as they were),
    // firstWindow() brings the first one back. recordCount() counts the window's rows,
    // totalRows() the result's. firstRow and nextRow (below) read such a query from its first
    // row to its last as any other dataset. A windowed query has no calculated fields, filter
    // or order of its own (each would see one window).
    void setWindow(int rows) { window_ = rows; }
    int window() const { return window_; }
    qint64 totalRows() const;
    bool nextWindow();
    void firstWindow();
    qint64 rowsAffected() const { return rowsAffected_; }

    // Master-detail: parameters named as fields of the master's dataset take that row's values,
    // and the query opens again whenever they change.
    void setMasterSource(DataSource* master);
    DataSource* masterSource() const { return master_; }

    UpdateSql* updateObject() const { return updateObject_; }
    void setUpdateObject(UpdateSql* update) { updateObject_ = update; }
    bool canModify() const override;

protected:
    void openCursor() override;
    void closeCursor() override;
    void writeRow(const Row& row, UpdateKind kind) override;
    void applyRow(const Row& row, UpdateKind kind) override;
    Connection* updateConnection() override;

private:
    struct Spill;
    Result run();
    void openWindowed();
    void loadWindow(const QByteArray& rows, int count);
    Params boundParams(const QStringList& names);
    void masterChanged();

    Database* database_ = nullptr;
    QString sql_;
    std::vector<QueryParam> params_;
    std::unique_ptr<Statement> statement_;
    QString statementSql_;
    quint64 statementSerial_ = 0;
    qint64 rowsAffected_ = 0;
    bool streamed_ = false;
    int window_ = 0;
    std::unique_ptr<Spill> spill_;
    QPointer<DataSource> master_;
    QMetaObject::Connection masterLink_;
    QVariantList masterValues_;
    QPointer<UpdateSql> updateObject_;
};

// A dataset read from its first row to its last, whatever holds its rows: a windowed query's
// windows are loaded in turn, any other dataset moves as first() and next() move it. nextRow
// returns false at the end (eof, on the last row). rowCount is the rows of the whole result.
void firstRow(Dataset& dataset);
bool nextRow(Dataset& dataset);
qint64 rowCount(const Dataset& dataset);

// The update object of a query with cached updates ("UPD_MainTable"): one statement each to
// insert, modify and delete a row. ":NAME" takes the row's new value of field NAME and
// ":OLD_NAME" the value it had when read. An INSERT, UPDATE or DELETE that touches no row is an
// error (the row was changed or removed by someone else), so a lost update is never reported
// as a success.
class UpdateSql : public QObject {
    Q_OBJECT
public:
    explicit UpdateSql(QObject* parent = nullptr) : QObject(parent) {}
    ~UpdateSql() override;

    QString insertSql;
    QString modifySql;
    QString deleteSql;

    void apply(Connection& connection, const RowImage& row);

private:
    struct Cached {
        QString sql;
        quint64 serial = 0;
        std::unique_ptr<Statement> statement;
    };
    Cached cached_[3];
};

} // namespace tulva::platform

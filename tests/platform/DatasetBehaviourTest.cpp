// Tests of the datasets' common behaviour.
#include "DatasetFixture.h"

#include "platform/Abort.h"
#include "platform/DataSource.h"
#include "platform/Query.h"

using namespace tulva::platform;
using tulva::test::DatasetTest;

namespace {

// Works on the fixture's three small tables: a test seeds them, opens a Query on db, changes it
// through the dataset calls and compares the result with expected rows or with SQL read back
// through scalar(). The two helpers carry what the tests share. openMainTable() opens the editable
// query with its update statements, and record() logs the events.
class DatasetBehaviour : public DatasetTest {
protected:
    // "MainTable" of a list window: cached updates through "UPD_MainTable".
    void openMainTable(Query& q, UpdateSql& upd)
    {
        upd.setObjectName("UPD_MainTable");
        // Three columns are written and the rest of an inserted row stays NULL. numero_titulo is
        // NOT NULL in the table, so an appended row needs it by the time it is applied.
        upd.insertSql = R"(INSERT INTO public.titulo (sequencial_titulo, numero_titulo, valor_titulo)
                           VALUES (:sequencial_titulo, :numero_titulo, :valor_titulo))";
        // The row is found by the key as it was read, through :OLD_. The SET list has no key, so a
        // new key on a stored row would not reach the table; the tests give new keys to appended
        // rows alone.
        upd.modifySql = R"(UPDATE public.titulo SET numero_titulo = :numero_titulo, valor_titulo = :valor_titulo
                            WHERE sequencial_titulo = :OLD_sequencial_titulo)";
        upd.deleteSql = "DELETE FROM public.titulo WHERE sequencial_titulo = :OLD_sequencial_titulo";
        q.setObjectName("MainTable");
        // From here post() and remove() only change the rows held in memory, and applyUpdates()
        // sends them to the server through the three statements above.
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        // Ordering by the key makes row numbers equal the seeded keys: setRecNo(3) is title 3, and
        // the row current after open() is title 1. The tests count on both.
        q.setSql("SELECT sequencial_titulo, numero_titulo, valor_titulo FROM public.titulo ORDER BY 1");
        q.open();
    }

    // Every event of a dataset, in the order they run.
    static void record(Dataset& d, QStringList& log)
    {
        // The handlers keep a reference to the caller's log, so it must still exist whenever an
        // event fires. They also replace whatever handlers the dataset had.
        d.beforeOpen = [&](Dataset&) { log << "beforeOpen"; };
        d.afterOpen = [&](Dataset&) { log << "afterOpen"; };
        d.beforeClose = [&](Dataset&) { log << "beforeClose"; };
        d.afterClose = [&](Dataset&) { log << "afterClose"; };
        d.beforeInsert = [&](Dataset&) { log << "beforeInsert"; };
        d.afterInsert = [&](Dataset&) { log << "afterInsert"; };
        d.beforeEdit = [&](Dataset&) { log << "beforeEdit"; };
        d.afterEdit = [&](Dataset&) { log << "afterEdit"; };
        d.beforePost = [&](Dataset&) { log << "beforePost"; };
        d.afterPost = [&](Dataset&) { log << "afterPost"; };
        d.beforeCancel = [&](Dataset&) { log << "beforeCancel"; };
        d.afterCancel = [&](Dataset&) { log << "afterCancel"; };
        d.beforeDelete = [&](Dataset&) { log << "beforeDelete"; };
        d.afterDelete = [&](Dataset&) { log << "afterDelete"; };
        d.beforeScroll = [&](Dataset&) { log << "beforeScroll"; };
        d.afterScroll = [&](Dataset&) { log << "afterScroll"; };
        d.onNewRecord = [&](Dataset&) { log << "onNewRecord"; };
    }
};

TEST_F(DatasetBehaviour, NavigationCountsAndBookmarks)
{
    seed();
    Query q(*db);
    q.setSql("SELECT * FROM public.titulo ORDER BY sequencial_titulo");
    q.open();
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.recordCount(), 3);
    QStringList seen;
    // EOF is set by the next() that finds no further row, not by reaching the last one. With three
    // rows next() runs three times, and the third leaves the row number at 3.
    for (q.first(); !q.eof(); q.next()) seen << q["numero_titulo"].asString();
    EXPECT_EQ(seen, (QStringList{"A-001", "B-002", "b-003"}));
    EXPECT_EQ(q.recNo(), 3); // next at the last row sets EOF and stays
    q.prior();
    EXPECT_EQ(q.recNo(), 2);
    const Bookmark mark = q.bookmark();
    q.last();
    EXPECT_TRUE(q.eof());
    // The mark was taken on row 2, so going back to it from the last row must give title 2 again.
    q.gotoBookmark(mark);
    EXPECT_EQ(q["sequencial_titulo"].asInteger(), 2);
    q.setRecNo(1);
    EXPECT_EQ(q["numero_titulo"].asString(), "A-001");
    // moveBy() returns the rows really moved. From row 1 a step of -5 moves none, gives 0 and sets
    // BOF.
    EXPECT_EQ(q.moveBy(-5), 0);
    EXPECT_TRUE(q.bof());

    Query empty(*db);
    empty.setSql("SELECT * FROM public.titulo WHERE false");
    empty.open();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.eof() && empty.bof());
    // An empty dataset has no current row: the number is -1, with BOF and EOF both set.
    EXPECT_EQ(empty.recNo(), -1);
    EXPECT_EQ(empty["numero_titulo"].asString(), ""); // every field reads empty on an empty dataset
}

TEST_F(DatasetBehaviour, LocateAndLookupWithOptions)
{
    seed();
    Query q(*db);
    q.setSql("SELECT * FROM public.titulo ORDER BY sequencial_titulo");
    q.open();
    // expected holds the key of the row to be found, with 0 for no match; no seeded title has key
    // 0.
    struct Case { QString fields; QVariantList values; LocateOptions options; int expected; };
    // The first option ignores case and the second accepts the start of a value: "B-" with both
    // matches B-002 and b-003 and stops at the first. A null matches a null, so client 10 without
    // a due date is title 3, although title 1 has the same client. Amounts compare as numbers,
    // whether given as "200,20" or 200.2, and text that is no number finds nothing instead of
    // throwing.
    const std::vector<Case> cases = {
        {"numero_titulo", {"B-003"}, {}, 0},
        {"numero_titulo", {"B-003"}, {true, false}, 3},
        {"numero_titulo", {"b-"}, {false, true}, 3},
        {"numero_titulo", {"B-"}, {true, true}, 2},
        {"codigo_cliente;data_vencimento", {10, QVariant()}, {}, 3},
        {"valor_titulo", {"200,20"}, {}, 2},
        {"valor_titulo", {200.2}, {}, 2},
        {"sequencial_titulo", {"não é número"}, {}, 0},
    };
    for (const Case& c : cases) {
        // Starting each case from row 1 keeps it independent of the one before, and lets a failed
        // search be checked as "still on row 1".
        q.first();
        const bool found = q.locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.expected != 0) << c.fields.toStdString();
        if (c.expected) EXPECT_EQ(q["sequencial_titulo"].asInteger(), c.expected) << c.fields.toStdString();
        else EXPECT_EQ(q.recNo(), 1) << "a failed locate does not move";
    }
    // locateAt: the row noted when it still holds the key there, else the key found from the
    // first row, else no move.
    struct Hint { int recNo; QVariant key; int expected; };
    // {2, 2} is a right hint. {2, 3} names a row holding another key, so the search finds row 3. 0
    // and 9 lie outside the three rows and must fall back to the search too, while key 99 exists
    // nowhere.
    const std::vector<Hint> hints = {{2, 2, 2}, {2, 3, 3}, {0, 3, 3}, {9, 1, 1}, {3, 99, 0}};
    for (const Hint& h : hints) {
        q.first();
        const bool found = q.locateAt(h.recNo, "sequencial_titulo", h.key);
        EXPECT_EQ(found, h.expected != 0) << h.recNo;
        if (h.expected) EXPECT_EQ(q["sequencial_titulo"].asInteger(), h.expected) << h.recNo;
        else EXPECT_EQ(q.recNo(), 1) << "a failed locate does not move";
    }
    q.first();
    // lookup() reads a field of another row without moving: the current row is still 1 afterwards.
    EXPECT_EQ(q.lookup("sequencial_titulo", {2}, "numero_titulo").toString(), "B-002");
    EXPECT_EQ(q.recNo(), 1);
    // A missing key gives an invalid QVariant, which a caller can tell apart from a field that is
    // found but empty.
    EXPECT_FALSE(q.lookup("sequencial_titulo", {99}, "numero_titulo").isValid());
}

TEST_F(DatasetBehaviour, EventsRunInTheirFixedOrder)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    QStringList log;
    // The handlers are set before open(), otherwise the opening events would be missed.
    record(q, log);
    openMainTable(q, upd);
    // Opening lands on the first row, which counts as a scroll after afterOpen, but no row was
    // left, so there is no beforeScroll.
    EXPECT_EQ(log, (QStringList{"beforeOpen", "afterOpen", "afterScroll"}));
    log.clear();
    q.next();
    EXPECT_EQ(log, (QStringList{"beforeScroll", "afterScroll"}));
    log.clear();
    q.insert();
    // A new row is a move as well, so the scroll events wrap it. onNewRecord runs before
    // afterInsert, which therefore sees whatever onNewRecord filled in.
    EXPECT_EQ(log, (QStringList{"beforeInsert", "beforeScroll", "onNewRecord", "afterInsert", "afterScroll"}));
    log.clear();
    q["sequencial_titulo"].setAsInteger(7);
    q["numero_titulo"].setAsString("N-7");
    q.post();
    // The log was cleared before the two fields were set, so this also shows that assigning a
    // field fires none of the recorded events.
    EXPECT_EQ(log, (QStringList{"beforePost", "afterPost"}));
    log.clear();
    q.edit();
    q.cancel();
    EXPECT_EQ(log, (QStringList{"beforeEdit", "afterEdit", "beforeCancel", "afterCancel"}));
    log.clear();
    // A move with a changed row posts it first.
    q.edit();
    q["numero_titulo"].setAsString("N-77");
    q.first();
    EXPECT_EQ(log, (QStringList{"beforeEdit", "afterEdit", "beforePost", "afterPost", "beforeScroll", "afterScroll"}));
    log.clear();
    q.remove();
    // Deleting leaves the row, so beforeScroll runs inside the delete, and afterDelete comes
    // before the scroll is reported as done.
    EXPECT_EQ(log, (QStringList{"beforeDelete", "beforeScroll", "afterDelete", "afterScroll"}));
    log.clear();
    q.close();
    EXPECT_EQ(log, (QStringList{"beforeClose", "afterClose"}));
}

TEST_F(DatasetBehaviour, SilentAbortLeavesTheDatasetAsItWas)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    openMainTable(q, upd);
    // beforeInsert runs before anything has changed, so an abort here must leave the state and the
    // count of 3 untouched.
    q.beforeInsert = [](Dataset&) { abortSilently(); };
    EXPECT_THROW(q.append(), Abort);
    EXPECT_EQ(q.state(), DatasetState::Browse);
    EXPECT_EQ(q.recordCount(), 3);

    // Without this the first handler would stop the append before onNewRecord is reached.
    q.beforeInsert = nullptr;
    q.onNewRecord = [](Dataset&) { throw Abort(); };
    EXPECT_THROW(q.append(), Abort);
    // onNewRecord runs when the insert has already begun, so here the dataset has to undo it and
    // return to Browse.
    EXPECT_EQ(q.state(), DatasetState::Browse);

    q.onNewRecord = nullptr;
    q.edit();
    q["numero_titulo"].setAsString("X");
    q.beforePost = [](Dataset& d) { if (d["numero_titulo"].asString() == "X") abortSilently(); };
    EXPECT_THROW(q.post(), Abort);
    EXPECT_EQ(q.state(), DatasetState::Edit); // the user may correct the value
    EXPECT_EQ(q["numero_titulo"].asString(), "X");
    // The refused post left the row in Edit, so the edit is given up before the delete is tried.
    q.cancel();

    q.beforeDelete = [](Dataset&) { abortSilently(); };
    EXPECT_THROW(q.remove(), Abort);
    EXPECT_EQ(q.recordCount(), 3);
    // None of the four refused calls, two appends, a post and a remove, may leave a change behind
    // for a later apply.
    EXPECT_FALSE(q.updatesPending());
}

TEST_F(DatasetBehaviour, PostErrorHandlerMayRetryOrAbort)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    openMainTable(q, upd);
    q.setCachedUpdates(false); // written at once: the server refuses the duplicate key
    q.append();
    q["sequencial_titulo"].setAsInteger(1);
    q["numero_titulo"].setAsString("dup");
    int calls = 0;
    // The first error moves the key from the taken 1 to the free 50 and asks for another try; a
    // later one gives up. The handler may write to the row because it is still being edited.
    q.onPostError = [&](Dataset& d, const std::exception&) {
        if (++calls == 1) { d["sequencial_titulo"].setAsInteger(50); return ErrorAction::Retry; }
        return ErrorAction::Abort;
    };
    q.post();
    // A single call means that the second try went through without another error.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scalar("SELECT numero_titulo FROM public.titulo WHERE sequencial_titulo = 50").toString(), "dup");
    q.append();
    q["sequencial_titulo"].setAsInteger(1);
    q["numero_titulo"].setAsString("dup");
    // With the counter already at 1 the next error makes it 2, so the handler skips the correction
    // and answers Abort, which post() turns into an Abort exception.
    calls = 1;
    EXPECT_THROW(q.post(), Abort);
}

// The detail window's save: post, apply in a transaction, commit; on error roll back and keep
// every change pending so that the user can correct and save again.
TEST_F(DatasetBehaviour, CachedUpdateSaveAndItsRollbackOnError)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    openMainTable(q, upd);
    q.edit();
    q["valor_titulo"].setAsCurrency(*Currency::parse("111.11"));
    EXPECT_TRUE(q.rowChanged());
    q.post();
    EXPECT_EQ(q.updateStatus(), UpdateStatus::Modified);
    // The value as read outlives the post. The :OLD_ parameters of the update statements depend on
    // such old values.
    EXPECT_EQ(q["valor_titulo"].oldValue().toDouble(), 100.10);
    q.append();
    q["sequencial_titulo"].setAsInteger(2); // duplicate key: the apply fails here
    q["numero_titulo"].setAsString("novo");
    q.post();
    // The appended row sits at the end as row 4, so row 3 is still title 3. The pending changes
    // are now one of each kind: title 1 modified, a row added, title 3 deleted.
    q.setRecNo(3);
    q.remove();
    EXPECT_TRUE(q.updatesPending());

    db->startTransaction();
    EXPECT_THROW(q.applyUpdates(), DatabaseError);
    // The transaction belongs to the caller, so a failed apply leaves the rollback to it. Rolling
    // back touches the database only; the dataset still holds its changes.
    db->rollback();
    // Casting to text compares the stored digits exactly, "100.10", with no rounding through a
    // double.
    EXPECT_EQ(scalar("SELECT valor_titulo::text FROM public.titulo WHERE sequencial_titulo = 1").toString(), "100.10");
    EXPECT_EQ(scalar("SELECT count(*) FROM public.titulo").toInt(), 3);
    EXPECT_TRUE(q.updatesPending());

    // Corrected, the same pending changes save.
    ASSERT_TRUE(q.locate("numero_titulo", "novo"));
    // The row is still a pending insert, so changing its key from 2 to 4 changes what the INSERT
    // will send and removes the conflict.
    q.edit();
    q["sequencial_titulo"].setAsInteger(4);
    q.post();
    db->startTransaction();
    q.applyUpdates();
    db->commit();
    // This drops the pending changes, so it comes after the database commit. Called earlier, a
    // commit that failed would leave nothing to save again.
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(scalar("SELECT valor_titulo::text FROM public.titulo WHERE sequencial_titulo = 1").toString(), "111.11");
    // Title 3 is gone and 4 was added, so all three kinds of change arrived.
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_titulo::text, ',' ORDER BY sequencial_titulo) FROM public.titulo").toString(), "1,2,4");
}

TEST_F(DatasetBehaviour, ApplyWithoutACallersTransactionIsAllOrNothing)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    openMainTable(q, upd);
    q.edit();
    q["numero_titulo"].setAsString("alterado");
    q.post();
    q.append();
    // Key 3 is already stored. With cached updates the post accepts it, and the server refuses it
    // at the apply.
    q["sequencial_titulo"].setAsInteger(3);
    q["numero_titulo"].setAsString("duplicado");
    q.post();
    // No transaction is open here, so the apply has to provide its own and end it when a statement
    // fails.
    EXPECT_THROW(q.applyUpdates(), DatabaseError);
    // Only the insert was at fault, yet the valid change of title 1 must be undone with it.
    EXPECT_EQ(scalar("SELECT numero_titulo FROM public.titulo WHERE sequencial_titulo = 1").toString(), "A-001");
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(DatasetBehaviour, UpdateThatFindsNoRowIsAnErrorNotASuccess)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    openMainTable(q, upd);
    q.edit();
    q["numero_titulo"].setAsString("meu");
    q.post();
    // Run directly on the connection, so the dataset does not notice and still holds title 1 as a
    // modified row.
    db->connection().execute("DELETE FROM public.titulo WHERE sequencial_titulo = 1"); // someone else
    // The UPDATE is valid SQL that matches 0 rows, which the server does not report as an error.
    // The dataset has to check the count, or the user's change would be lost unseen.
    EXPECT_THROW(q.applyUpdates(), DatabaseError);
    EXPECT_TRUE(q.updatesPending());
}

TEST_F(DatasetBehaviour, CancelUpdatesGivesBackTheRowsAsRead)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    openMainTable(q, upd);
    q.edit();
    q["numero_titulo"].setAsString("mudou");
    q.post();
    q.append();
    q["sequencial_titulo"].setAsInteger(9);
    // The row has no numero_titulo, which the table requires, but a cached post sends nothing to
    // the server, and this row is never applied.
    q.post();
    q.first();
    q.next();
    q.remove();
    // Three rows read, one appended and one removed: 3 + 1 - 1.
    EXPECT_EQ(q.recordCount(), 3);
    q.cancelUpdates();
    EXPECT_FALSE(q.updatesPending());
    QStringList names;
    for (q.first(); !q.eof(); q.next()) names << q["numero_titulo"].asString();
    // The edited value is restored, the appended row is gone and the deleted row is back in its
    // old place.
    EXPECT_EQ(names, (QStringList{"A-001", "B-002", "b-003"}));
}

// A row read back from the database is taken as written, alone: the other rows' changes stay
// pending and are still written by the next apply.
TEST_F(DatasetBehaviour, CommitRecordForgetsTheCurrentRowsChangeAlone)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    openMainTable(q, upd);
    q.edit();
    q["numero_titulo"].setAsString("pendente");
    q.post();
    q.next();
    q.edit();
    q["numero_titulo"].setAsString("como gravado");
    q.post();
    // Only title 2 is current here. It keeps its new value but counts as unmodified, while the
    // change of title 1 stays pending.
    q.commitRecord();
    EXPECT_EQ(q.updateStatus(), UpdateStatus::Unmodified);
    EXPECT_EQ(q["numero_titulo"].asString(), "como gravado");
    EXPECT_TRUE(q.updatesPending());
    db->startTransaction();
    q.applyUpdates();
    db->commit();
    q.commitUpdates();
    // B-002 is still in the table because the forgotten change was never sent; only "pendente" was
    // written.
    EXPECT_EQ(scalar("SELECT string_agg(numero_titulo, ',' ORDER BY sequencial_titulo) FROM public.titulo").toString(),
              "pendente,B-002,b-003");
}

TEST_F(DatasetBehaviour, RowChangedFollowsEditAndInsertStates)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    openMainTable(q, upd);
    EXPECT_FALSE(q.rowChanged()); // browsing
    q.edit();
    EXPECT_FALSE(q.rowChanged());
    // The comparison is by value: 100.1 equals the stored 100.10.
    q["valor_titulo"].setAsFloat(100.1); // the same value given again is no change
    EXPECT_FALSE(q.rowChanged());
    q["valor_titulo"].setAsString("100,11");
    EXPECT_TRUE(q.rowChanged());
    q.cancel();
    q.append();
    // A new row counts as unchanged until a field is given a value, so an untouched one can be
    // told from one with input.
    EXPECT_FALSE(q.rowChanged());
    q["numero_titulo"].setAsString("x");
    EXPECT_TRUE(q.rowChanged());
    q.cancel();
}

TEST_F(DatasetBehaviour, BadValuesAreRefusedWithTheFieldNamed)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    openMainTable(q, upd);
    q.edit();
    // The message is checked as well as the throw, so EXPECT_THROW is not enough. FAIL() ends the
    // test if the text is accepted.
    try {
        q["valor_titulo"].setAsString("doze reais");
        FAIL() << "accepted";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains("valor_titulo"));
    }
    // Without a display format the text has a decimal comma and no trailing zero: 100.10 reads
    // "100,1".
    EXPECT_EQ(q["valor_titulo"].asString(), "100,1"); // the old value stays
    // onValidate already sees the new value through the field. When it throws, the field must go
    // back to the old value, as the check for "A-001" shows.
    q["numero_titulo"].onValidate = [](Field& f) { if (f.asString().isEmpty()) throw Error("Número obrigatório"); };
    EXPECT_THROW(q["numero_titulo"].setAsString(""), Error);
    EXPECT_EQ(q["numero_titulo"].asString(), "A-001");
    q.cancel();
    // After cancel() the dataset is browsing again, and fields accept values only while a row is
    // being edited or inserted.
    EXPECT_THROW(q["numero_titulo"].setAsString("fora de edição"), Error);
}

TEST_F(DatasetBehaviour, MasterDetailFollowsTheMastersRow)
{
    seed();
    Query master(*db);
    master.setSql("SELECT sequencial_titulo FROM public.titulo ORDER BY 1");
    DataSource ds(&master, nullptr);
    Query detail(*db);
    // The parameter has the name of the master's field and takes its value from the master's
    // current row.
    detail.setSql("SELECT parcela, valor FROM public.parcela WHERE sequencial_titulo = :sequencial_titulo ORDER BY parcela");
    detail.setMasterSource(&ds);
    // The master is opened first so that the detail has a current row to take its parameter from.
    master.open();
    detail.open();
    // The seed gives title 1 two instalments, title 2 one and title 3 none, hence 2, 1 and empty
    // as the master moves on.
    EXPECT_EQ(detail.recordCount(), 2);
    master.next();
    EXPECT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail["valor"].asString(), "200,2");
    master.next();
    EXPECT_TRUE(detail.isEmpty());

    // While the master's controls are disabled the detail waits; enabling them refreshes it.
    master.disableControls();
    master.first();
    // The master is back on title 1, which has two instalments, but the detail still shows the
    // empty result of title 3.
    EXPECT_TRUE(detail.isEmpty());
    master.enableControls();
    EXPECT_EQ(detail.recordCount(), 2);
}

TEST_F(DatasetBehaviour, DataSourceSignalsTheControls)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    DataSource ds(&q, nullptr);
    int data = 0, state = 0, record = 0, update = 0;
    QObject::connect(&ds, &DataSource::dataChanged, [&] { ++data; });
    QObject::connect(&ds, &DataSource::stateChanged, [&] { ++state; });
    // The signal may carry a null field, so the pointer is tested before its name is read. Only
    // changes of numero_titulo are counted.
    QObject::connect(&ds, &DataSource::recordChanged, [&](Field* f) { if (f && f->name() == "numero_titulo") ++record; });
    QObject::connect(&ds, &DataSource::updateData, [&] { ++update; });
    openMainTable(q, upd);
    EXPECT_GE(data, 1);
    // The number of signals sent by opening is not fixed by the test, so the later checks count
    // from this point.
    const int afterOpen = data;
    ds.edit(); // autoEdit
    EXPECT_EQ(q.state(), DatasetState::Edit);
    q["numero_titulo"].setAsString("y");
    EXPECT_EQ(record, 1);
    q.post();
    EXPECT_GE(update, 1);
    EXPECT_GE(state, 2);
    q.disableControls();
    for (q.first(); !q.eof(); q.next()) {}
    // Walking all the rows with the controls disabled sends nothing, however many moves it takes.
    EXPECT_EQ(data, afterOpen + 1); // only the post
    q.enableControls();
    // Enabling the controls makes up for all the silent moves with one signal.
    EXPECT_EQ(data, afterOpen + 2);
}

TEST_F(DatasetBehaviour, FilterExpressionsAndFilterEvent)
{
    seed();
    Query q(*db);
    q.setSql("SELECT * FROM public.titulo ORDER BY 1");
    q.open();
    struct Case { QString filter; bool caseInsensitive; QStringList expected; };
    // The expected lists follow from the seeded rows. Title 2 is above 150 but belongs to client
    // 20, so the AND leaves b-003 alone. The date text is read day first: as 1 February it
    // excludes 10 January and keeps 10 February. A row without a date fails the >= comparison.
    const std::vector<Case> cases = {
        {"numero_titulo LIKE 'B%'", false, {"B-002"}},
        {"numero_titulo LIKE 'B%'", true, {"B-002", "b-003"}},
        {"valor_titulo > 150 AND codigo_cliente = 10", false, {"b-003"}},
        {"data_vencimento IS NULL OR sequencial_titulo = 1", false, {"A-001", "b-003"}},
        {"NOT (codigo_cliente = 10)", false, {"B-002"}},
        {"observacao = 'primeiro'", false, {"A-001"}},
        {"data_vencimento >= '01/02/2026'", false, {"B-002"}},
    };
    for (const Case& c : cases) {
        // From the second case on filtering is already active, so changing the filter must also
        // take effect on an open, filtered dataset.
        q.setFilterCaseInsensitive(c.caseInsensitive);
        q.setFilter(c.filter);
        q.setFiltered(true);
        QStringList got;
        for (q.first(); !q.eof(); q.next()) got << q["numero_titulo"].asString();
        EXPECT_EQ(got, c.expected) << c.filter.toStdString();
    }
    // The expression is emptied so that the event alone decides. Turning filtering off and on then
    // runs the new handler over the rows, and it rejects title 2.
    q.setFilter("");
    q.onFilterRecord = [](Dataset& d, bool& accept) { accept = d["sequencial_titulo"].asInteger() != 2; };
    q.setFiltered(false);
    q.setFiltered(true);
    EXPECT_EQ(q.recordCount(), 2);
    q.setFiltered(false);
    EXPECT_EQ(q.recordCount(), 3);
    // The expression is checked when it is set, even with filtering off as it is here: an unknown
    // field or an unfinished comparison throws at once.
    EXPECT_THROW(q.setFilter("campo_que_nao_existe = 1"), Error);
    EXPECT_THROW(q.setFilter("numero_titulo = "), Error);
}

// A posted edit re-checks its own row alone: the filter is not run again over the other rows
// (a mark posted in a list of 200,000 rows re-read them all), while an edit that takes the row
// out of the filter, or changes its index keys, still takes it out or moves it.
TEST_F(DatasetBehaviour, APostedEditRechecksItsOwnRowAlone)
{
    seed();
    Query q(*db);
    UpdateSql upd;
    openMainTable(q, upd);
    int chamadas = 0;
    q.onFilterRecord = [&](Dataset& d, bool& accept) {
        ++chamadas;
        accept = !d["numero_titulo"].asString().startsWith(u'X');
    };
    q.setFiltered(true);
    // Reads the visible rows by number and leaves the last one current, so the steps below choose
    // their row again before editing.
    const auto numeros = [&] {
        QStringList got;
        for (int r = 1; r <= q.recordCount(); ++r) {
            q.setRecNo(r);
            got << q["numero_titulo"].asString();
        }
        return got;
    };
    ASSERT_EQ(q.recordCount(), 3);

    q.setRecNo(2);
    // Switching the filter on has already called the handler for the rows, so the count starts
    // again just before the edit.
    chamadas = 0;
    q.edit();
    q["numero_titulo"].setAsString("B-002b");
    q.post();
    // One call for three rows: only the posted row was checked.
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_EQ(numeros(), (QStringList{"A-001", "B-002b", "b-003"}));

    q.setRecNo(2);
    q.edit();
    q["numero_titulo"].setAsString("X-002");
    q.post();
    // The handler rejects a leading X, so the posted row leaves the view without a new run of the
    // filter being asked for.
    EXPECT_EQ(numeros(), (QStringList{"A-001", "b-003"}));

    q.setIndexFieldNames("numero_titulo");
    q.setRecNo(1);
    q.edit();
    q["numero_titulo"].setAsString("c-001");
    q.post();
    EXPECT_EQ(q["sequencial_titulo"].asInteger(), 1);
    // In index order c-001 comes after b-003, so the row moves from 1 to 2 and stays current.
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_EQ(numeros(), (QStringList{"b-003", "c-001"}));
}

TEST_F(DatasetBehaviour, CalculatedAndLookupFields)
{
    seed();
    Query clientes(*db);
    clientes.setSql("SELECT codigo_cliente, nome FROM public.cliente");
    // The lookup field reads its names from this dataset, so it is opened before q.
    clientes.open();
    Query q(*db);
    q.setSql("SELECT sequencial_titulo, valor_titulo, codigo_cliente FROM public.titulo ORDER BY 1");
    // Both extra fields are defined before open(), so they are part of the row from the first
    // read.
    q.addCalcField("valor_com_juros", FieldType::Currency);
    // The two codigo_cliente arguments are the key on each side, matched to fetch nome. The size
    // 60 is that of the nome column.
    q.addLookupField("nome_cliente", FieldType::String, 60, clientes, "codigo_cliente", "codigo_cliente", "nome");
    q.onCalcFields = [](Dataset& d) {
        // Adds one cent to the amount, so 100.10 shows as "100,11" and 200.20 as "200,21".
        d["valor_com_juros"].setAsCurrency(d["valor_titulo"].asCurrency() + *Currency::parse("0.01"));
    };
    q.open();
    EXPECT_EQ(q["valor_com_juros"].asString(), "100,11");
    EXPECT_EQ(q["nome_cliente"].asString(), "Frigorífico Sul");
    q.next();
    EXPECT_EQ(q["valor_com_juros"].asString(), "200,21");
    EXPECT_EQ(q["nome_cliente"].asString(), "Distribuidora Norte");
    EXPECT_THROW(q["valor_com_juros"].setAsFloat(1), Error); // only onCalcFields writes it
    // Fields defined by the program survive a reopen, with their settings.
    q["valor_titulo"].displayFormat = "#,##0.00";
    q.close();
    q.open();
    EXPECT_EQ(q["valor_titulo"].displayFormat, "#,##0.00");
    EXPECT_EQ(q["valor_com_juros"].asString(), "100,11");
}

TEST_F(DatasetBehaviour, RefreshReadsAgainAndKeepsTheRow)
{
    seed();
    Query q(*db);
    q.setSql("SELECT * FROM public.titulo ORDER BY 1");
    q.open();
    // Marks the column by which a row can be recognised after a refresh.
    q["sequencial_titulo"].providerFlags.key = true;
    q.setRecNo(2);
    // Both statements go past the dataset, which still shows the old rows until refresh().
    db->connection().execute("INSERT INTO public.titulo (sequencial_titulo, numero_titulo) VALUES (0, 'zero')");
    db->connection().execute("UPDATE public.titulo SET numero_titulo = 'B-novo' WHERE sequencial_titulo = 2");
    q.refresh();
    EXPECT_EQ(q.recordCount(), 4);
    // The new title 0 sorts first and pushes title 2 from row 2 to row 3. Keeping the row number
    // would give A-001, so this shows the row was found by its key.
    EXPECT_EQ(q["numero_titulo"].asString(), "B-novo");
}

} // namespace

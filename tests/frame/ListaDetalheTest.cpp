// A list window and its detail window on the real database: saving and deleting through cached
// updates, the close question, the program's rights and the read-only lock.
#include "frame/TF_DetailGrid5.h"
#include "frame/TF_EntryGrid2.h"
#include "frame/TF_FiltroGlobal.h"
#include "frame/ImpressaoGrade.h"
#include "frame/TF_Preview.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DatabaseError.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/Report.h"
#include "support/ScriptedUi.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QApplication>
#include <QFormLayout>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace tulva::frame;
using namespace tulva::platform;

namespace {

// The detail window of a product: name and price.
class TF_ProdutoDetalhe : public TF_DetailGrid5 {
public:
    // The source watches the list's own query, so the boxes edit the list's current row itself and
    // not a copy. The window owns the source as its parent; the query is borrowed and must outlive
    // the window.
    explicit TF_ProdutoDetalhe(Query& lista) : DS_Produto(new DataSource(&lista, this))
    {
        setObjectName("F_ProdutoDetalhe");
        auto* form = new QFormLayout(Corpo);
        edtNome = new DBEdit(Corpo);
        edtNome->setObjectName("edtNome");
        edtNome->setDataSource(DS_Produto);
        edtNome->setDataField("nome");
        edtPreco = new TNumEdit(Corpo);
        edtPreco->setObjectName("edtPreco");
        edtPreco->setDataSource(DS_Produto);
        edtPreco->setDataField("preco");
        // No data is bound to this grid. It is here so that the tests can see whether the
        // read-only lock reaches a grid as well.
        Grade = new DBGrid(Corpo);
        Grade->setObjectName("Grade");
        form->addRow("Nome", edtNome);
        form->addRow("Preço", edtPreco);
        form->addRow(Grade);
        // The control that has the focus when the window opens; the test of the exit step relies
        // on it being the name.
        FirstTabField = edtNome;
    }
    DataSource* DS_Produto;
    DBEdit* edtNome;
    TNumEdit* edtPreco;
    DBGrid* Grade;
};

// The list of products, in both generations.
void ConfiguraLista(TF_EntryGrid2& l, Database& db)
{
    l.setObjectName("F_Produtos");
    l.MainTable->setDatabase(&db);
    // This is the text that the filter and the title clicks rebuild, so the order given here is
    // just the one the list starts with.
    l.MainTable->setSql("SELECT codigo, nome, preco FROM public.produto ORDER BY codigo");
    l.UPD_MainTable->insertSql = "INSERT INTO public.produto (codigo, nome, preco) VALUES (:codigo, :nome, :preco)";
    // The row is matched by :OLD_codigo, the key as it was read, and the new values go to the name
    // and the price alone.
    l.UPD_MainTable->modifySql = "UPDATE public.produto SET nome = :nome, preco = :preco WHERE codigo = :OLD_codigo";
    l.UPD_MainTable->deleteSql = "DELETE FROM public.produto WHERE codigo = :OLD_codigo";
}

// The list used by the fixture and by the tests that open a detail window on it.
class TF_Produtos : public TF_EntryGrid5 {
public:
    explicit TF_Produtos(Database& db) { ConfiguraLista(*this, db); }
};

// The same list on the earlier base, used by the filter test.
class TF_Produtos2 : public TF_EntryGrid2 {
public:
    explicit TF_Produtos2(Database& db) { ConfiguraLista(*this, db); }
};

// Each test starts from two products, Picanha at 79.90 and Alcatra at 49.90, full rights and a
// list already shown and open. Window, list and the checks in SQL share one Database, so the
// rights set by a test are the ones its windows meet.
class ListaDetalheTest : public ::testing::Test {
protected:
    // Creating tables takes the administrator's connection and is done once for the suite. The
    // tables stay in the database between runs, which is why they are created only when missing.
    static void SetUpTestSuite()
    {
        auto admin = tulva::test::TestDatabase::instance().connectAdmin();
        // The check on the price is what refuses a save in these tests. PostgreSQL names it after
        // the table and the column, and one test looks for that name, produto_preco_check, in the
        // message.
        admin->execute(R"(
            CREATE TABLE IF NOT EXISTS public.produto (
                codigo numeric PRIMARY KEY,
                nome   varchar(40) NOT NULL,
                preco  numeric(15,2) CHECK (preco >= 0))
        )");
        // The reference to the product is what makes the database refuse a delete. It names no
        // action, so a product with an item cannot be removed.
        admin->execute(R"(
            CREATE TABLE IF NOT EXISTS public.pedido_item (
                codigo_produto numeric REFERENCES public.produto (codigo))
        )");
        admin->execute("GRANT ALL ON public.produto, public.pedido_item TO operador, tulva_user");
    }

    void SetUp() override
    {
        db.setServer(tulva::test::TestDatabase::instance().conninfo(), {}, {});
        // Set before the first use of the connection, so the session already has the application
        // role when the first statement runs. The hook hangs on the connecting itself, not on this
        // one call.
        db.setAfterConnect([](Database& d) {
            d.connection().execute("CALL tulva.habilita_papel('tulva_user', :senha)",
                                   {{"senha", setting("database/role_password")}});
        });
        // Both tables go in one command: PostgreSQL does not truncate a table that another one
        // references unless that one is truncated with it.
        db.connection().execute("TRUNCATE public.produto, public.pedido_item");
        db.connection().execute("INSERT INTO public.produto VALUES (1, 'Picanha', 79.90), (2, 'Alcatra', 49.90)");
        // The rights are in place before the list is shown, because it shapes its buttons when it
        // opens.
        direitos(0, 0, 0);
        lista = std::make_unique<TF_Produtos>(db);
        lista->show();
        ASSERT_TRUE(lista->MainTable->active());
    }

    // The flags tell what is taken away: 0 leaves the right and 1 removes it, so direitos(1, 1, 1)
    // forbids inserting, changing and deleting. A window already open does not notice the change;
    // it has to be shown again.
    void direitos(int insere, int altera, int exclui)
    {
        db.connection().execute("CALL tulva_pkg_tulva.set_direitos(:i, :u, :d)", {{"i", insere}, {"u", altera}, {"d", exclui}});
    }

    // Gives the rows of the table as "Picanha=79.90", in key order. Changes still waiting in the
    // list's cache do not appear, so this shows what was really written.
    QStringList nomes() { return banco("SELECT string_agg(nome || '=' || preco, ';' ORDER BY codigo) FROM public.produto"); }
    // With no rows the aggregate is null and its text empty; skipping empty parts makes that an
    // empty list instead of a list with one empty text.
    QStringList banco(const QString& sql)
    {
        return db.connection().scalar(sql).toString().split(';', Qt::SkipEmptyParts);
    }

    // Types into the detail window's boxes as a user would (the boxes need not have the focus).
    static void Digita(TF_ProdutoDetalhe& d, const QString& nome, const QString& preco)
    {
        d.edtNome->selectAll();
        QTest::keyClicks(d.edtNome, nome);
        d.edtPreco->selectAll();
        QTest::keyClicks(d.edtPreco, preco);
    }

    // Declared before the list, so the list and its query are destroyed while their database still
    // exists.
    Database db{"Data_Base"};
    std::unique_ptr<TF_Produtos> lista;
    tulva::test::ScriptedUi ui;
};

TEST_F(ListaDetalheTest, ANewRecordIsSavedThroughTheDetailWindowAndCommitted)
{
    TF_ProdutoDetalhe detalhe(*lista->MainTable);
    ui.onModal([&](QDialog&) {
        EXPECT_EQ(lista->MainTable->state(), DatasetState::Insert);
        // The detail window has boxes for the name and the price alone, so the key is set on the
        // dataset directly.
        lista->MainTable->field("codigo").setValue(3);
        // The price is typed with a decimal comma; 39,5 has to arrive as a number, and the
        // column's two decimals make it 39.50.
        Digita(detalhe, "Fraldinha", "39,5");
        detalhe.B_Grava->click();
        return QDialog::Accepted;
    });
    detalhe.NovoRegistro(*lista->MainTable);
    EXPECT_EQ(nomes(), QStringList({"Picanha=79.90", "Alcatra=49.90", "Fraldinha=39.50"}));
    // The list works with cached updates, so writing the row is not enough. The cache must also
    // learn that the row was accepted, or it would still count as pending and could be sent again.
    EXPECT_FALSE(lista->MainTable->updatesPending());
    EXPECT_EQ(lista->MainTable->state(), DatasetState::Browse);
    // The list stays on the record just saved and does not go back to its first row.
    EXPECT_EQ(lista->MainTable->field("nome").asString(), "Fraldinha");
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ListaDetalheTest, ARefusedSaveRollsBackAndLeavesTheRowPendingInEditToBeCorrected)
{
    TF_ProdutoDetalhe detalhe(*lista->MainTable);
    int commits = 0;
    // OnCommit receives the kind of operation, 0 for a save and 1 for a delete, as the delete test
    // shows. An exception thrown from it refuses the whole save, even though the database had
    // taken the row.
    detalhe.OnCommit = [&](int operacao) {
        EXPECT_EQ(operacao, 0);
        // The hook runs inside the save: the row is already written there.
        EXPECT_EQ(db.connection().scalar("SELECT count(*) FROM public.produto").toInt(), 3);
        if (++commits == 1) throw Error("Estoque fechado");
    };
    ui.onModal([&](QDialog&) {
        lista->MainTable->field("codigo").setValue(3);
        Digita(detalhe, "Cupim", "-1");
        // The check on the price refuses -1 before the hook is reached, so this click does not
        // count in commits.
        detalhe.B_Grava->click(); // refused by the database
        EXPECT_TRUE(detalhe.isVisible());
        // The row was being inserted, but it comes back in Edit: it stays in the cache as a
        // pending row, opened again so that the user can correct it without typing everything
        // anew.
        EXPECT_EQ(lista->MainTable->state(), DatasetState::Edit);
        EXPECT_TRUE(lista->MainTable->updatesPending());
        detalhe.edtPreco->selectAll();
        QTest::keyClicks(detalhe.edtPreco, "10");
        detalhe.B_Grava->click(); // refused by the commit hook
        EXPECT_TRUE(detalhe.isVisible());
        // Nothing is typed between the two clicks. The row the hook refused was rolled back but
        // kept in the window, so the same values can simply be sent once more.
        detalhe.B_Grava->click();
        EXPECT_FALSE(detalhe.isVisible());
        return QDialog::Accepted;
    });
    detalhe.NovoRegistro(*lista->MainTable);
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages()[0].title(), ".:: Erro ::.");
    EXPECT_TRUE(ui.messages()[0].text.contains("produto_preco_check"));
    EXPECT_EQ(ui.messages()[1].text, "Estoque fechado");
    // Three saves were tried and the hook ran in two of them: the one it refused itself and the
    // one that passed.
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(nomes(), QStringList({"Picanha=79.90", "Alcatra=49.90", "Cupim=10.00"}));
    EXPECT_FALSE(lista->MainTable->updatesPending());
}

TEST_F(ListaDetalheTest, NewSavesTheRowThenStartsAnotherAndRunsTheShowStepAgain)
{
    struct Detalhe : TF_ProdutoDetalhe {
        using TF_ProdutoDetalhe::TF_ProdutoDetalhe;
        int mostrou = 0;
        // Counts how often the window's show step runs. A window that prepares its fields there
        // depends on its running for each new record, not just when the window opens.
        void FormShow() override { ++mostrou; }
    };
    Detalhe detalhe(*lista->MainTable);
    ui.onModal([&](QDialog&) {
        EXPECT_EQ(detalhe.mostrou, 1);
        lista->MainTable->field("codigo").setValue(3);
        Digita(detalhe, "Cupim", "20");
        // One click does two things in order: it saves the current row as B_Grava would, then
        // starts an empty record in the same window without closing it.
        detalhe.B_Novo->click();
        EXPECT_EQ(detalhe.mostrou, 2);
        EXPECT_EQ(lista->MainTable->state(), DatasetState::Insert);
        // The boxes must follow the dataset to the new record; the name just saved must not remain
        // on the screen.
        EXPECT_EQ(detalhe.edtNome->text(), "");
        lista->MainTable->field("codigo").setValue(4);
        Digita(detalhe, "Acem", "15");
        detalhe.B_Grava->click();
        return QDialog::Accepted;
    });
    detalhe.NovoRegistro(*lista->MainTable);
    EXPECT_EQ(nomes(), QStringList({"Picanha=79.90", "Alcatra=49.90", "Cupim=20.00", "Acem=15.00"}));
    EXPECT_FALSE(lista->MainTable->updatesPending());
}

TEST_F(ListaDetalheTest, DeletingCommitsAndARefusedDeleteGivesTheRowBack)
{
    // An item that points at product 2 is enough to have its deletion refused, while product 1
    // remains free.
    db.connection().execute("INSERT INTO public.pedido_item VALUES (2)");
    TF_ProdutoDetalhe detalhe(*lista->MainTable);
    std::vector<int> commits;
    detalhe.OnCommit = [&](int operacao) { commits.push_back(operacao); };

    // Without asking, an answer other than Yes deletes nothing.
    EXPECT_FALSE(detalhe.ExcluiRegistro(*lista->MainTable, false, QMessageBox::No));
    EXPECT_EQ(lista->MainTable->recordCount(), 2);

    // ExcluiRegistro removes the list's current record, so the row is chosen by moving to it
    // first.
    lista->MainTable->locate("codigo", 2);
    ui.answer(QMessageBox::Yes);
    // Unlike a refused save, which the window shows as a message, a refused delete goes out to the
    // caller as an exception. The only text shown is therefore the question itself.
    EXPECT_THROW(detalhe.ExcluiRegistro(*lista->MainTable, true), DatabaseError);
    EXPECT_EQ(ui.texts(), QStringList({"Deseja excluir registro?"}));
    // With cached updates the row had already left the list when the database refused. It must
    // come back, and nothing may stay pending, or the next save would try the same delete again.
    EXPECT_EQ(lista->MainTable->recordCount(), 2);
    EXPECT_FALSE(lista->MainTable->updatesPending());
    EXPECT_TRUE(commits.empty());

    lista->MainTable->locate("codigo", 1);
    // When it is told not to ask, the third argument stands in for the user's answer, so Yes
    // deletes at once.
    EXPECT_TRUE(detalhe.ExcluiRegistro(*lista->MainTable, false, QMessageBox::Yes));
    EXPECT_EQ(nomes(), QStringList({"Alcatra=49.90"}));
    EXPECT_EQ(lista->MainTable->recordCount(), 1);
    EXPECT_FALSE(lista->MainTable->updatesPending());
    EXPECT_EQ(commits, std::vector<int>({1}));
}

// One answer to the close question, with the table's rows expected afterwards and whether the
// window is still open right after the answer.
struct Fechamento {
    QMessageBox::StandardButton resposta;
    QStringList esperado;
    bool abertaDepois;
};

TEST_F(ListaDetalheTest, TheCloseQuestionSavesDiscardsOrKeepsTheWindowOpen)
{
    const Fechamento casos[] = {
        {QMessageBox::Yes, {"Picanha=79.90", "Alcatra=55.00"}, false},
        {QMessageBox::No, {"Picanha=79.90", "Alcatra=49.90"}, false},
        {QMessageBox::Cancel, {"Picanha=79.90", "Alcatra=49.90"}, true},
    };
    for (const Fechamento& caso : casos) {
        SCOPED_TRACE(caso.resposta);
        // The first case really writes 55.00, so the price is put back and the list closed and
        // opened again; otherwise the later cases would start from the wrong price.
        db.connection().execute("UPDATE public.produto SET preco = 49.90 WHERE codigo = 2");
        lista->MainTable->close();
        lista->MainTable->open();
        lista->MainTable->locate("codigo", 2);
        // A script for each case, so that texts() holds the messages of this case alone.
        tulva::test::ScriptedUi roteiro;
        TF_ProdutoDetalhe detalhe(*lista->MainTable);
        bool abertaDepois = false;
        roteiro.onModal([&](QDialog&) {
            detalhe.edtPreco->selectAll();
            QTest::keyClicks(detalhe.edtPreco, "55");
            // The answer is queued just before the click, because click() returns only after the
            // question has been asked and answered.
            roteiro.answer(caso.resposta);
            detalhe.B_Sair->click();
            // Read inside the script. Once AlteraRegistro has returned, the window is gone in all
            // three cases and the difference could not be seen.
            abertaDepois = detalhe.isVisible();
            // After Cancel the window is still open, and it is this return that ends it. The typed
            // 55 is dropped then, so the table still has 49.90.
            return QDialog::Rejected;
        });
        detalhe.AlteraRegistro(*lista->MainTable);
        EXPECT_EQ(roteiro.texts(), QStringList({"Dados alterados. Deseja gravar o registro?"}));
        EXPECT_EQ(roteiro.messages()[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(abertaDepois, caso.abertaDepois);
        EXPECT_EQ(nomes(), caso.esperado);
        // Whatever the answer, nothing is left pending in the list once the window is gone.
        EXPECT_FALSE(lista->MainTable->updatesPending());
        EXPECT_EQ(lista->MainTable->state(), DatasetState::Browse);
    }

    // Nothing changed: nothing is asked.
    tulva::test::ScriptedUi roteiro;
    TF_ProdutoDetalhe detalhe(*lista->MainTable);
    roteiro.onModal([&](QDialog&) { detalhe.B_Sair->click(); return QDialog::Rejected; });
    detalhe.AlteraRegistro(*lista->MainTable);
    EXPECT_TRUE(roteiro.messages().isEmpty());
}

TEST_F(ListaDetalheTest, TheProgramsRightsShapeTheListAndLockTheDetail)
{
    EXPECT_TRUE(lista->B_Novo->isEnabled());
    EXPECT_EQ(lista->B_Altera->text(), "&Altera");

    direitos(1, 1, 1);
    // The buttons are set when the list is shown, so it has to be closed and opened again to take
    // in the new rights.
    lista->close();
    lista->show();
    EXPECT_FALSE(lista->B_Novo->isEnabled());
    EXPECT_FALSE(lista->Novo1->isEnabled());
    EXPECT_FALSE(lista->B_Exclui->isEnabled());
    EXPECT_FALSE(lista->Exclui1->isEnabled());
    EXPECT_EQ(lista->B_Altera->text(), "&Visualiza");
    EXPECT_EQ(lista->Altera1->text(), "&Visualiza");
    // Without the update right the button is not shut, only renamed: the user may still open the
    // record to look at it.
    EXPECT_TRUE(lista->B_Altera->isEnabled());

    // Opened to change without the update right, the detail only shows the row.
    TF_ProdutoDetalhe detalhe(*lista->MainTable);
    ui.onModal([&](QDialog&) {
        EXPECT_TRUE(detalhe.SomenteLeitura());
        EXPECT_FALSE(detalhe.B_Novo->isEnabled());
        EXPECT_FALSE(detalhe.B_Grava->isEnabled());
        EXPECT_TRUE(detalhe.B_Sair->isEnabled());
        EXPECT_FALSE(detalhe.Grava1->isEnabled());
        EXPECT_FALSE(detalhe.Adiciona1->isEnabled());
        EXPECT_TRUE(detalhe.Sair1->isEnabled());
        EXPECT_TRUE(detalhe.Grade->readOnly());
        // Types into the locked window on purpose. If a key got through, the row would count as
        // changed and leaving would ask the close question.
        Digita(detalhe, "X", "1");
        detalhe.B_Sair->click();
        EXPECT_FALSE(detalhe.isVisible());
        return QDialog::Rejected;
    });
    detalhe.AlteraRegistro(*lista->MainTable);
    EXPECT_TRUE(ui.messages().isEmpty()); // nothing asked, nothing kept
    EXPECT_FALSE(lista->MainTable->updatesPending());
    EXPECT_EQ(nomes(), QStringList({"Picanha=79.90", "Alcatra=49.90"}));

    // The next opening with the rights back gives every control its state again.
    direitos(0, 0, 0);
    // The same window object is opened again, so a lock left over from the last opening would show
    // here. The rights are asked anew each time.
    ui.onModal([&](QDialog&) {
        EXPECT_FALSE(detalhe.SomenteLeitura());
        EXPECT_TRUE(detalhe.B_Grava->isEnabled());
        EXPECT_TRUE(detalhe.Grava1->isEnabled());
        EXPECT_FALSE(detalhe.Grade->readOnly());
        return QDialog::Rejected;
    });
    detalhe.NovoRegistro(*lista->MainTable);
    // The window was left without saving, so the empty record that NovoRegistro had started is
    // gone from the list.
    EXPECT_EQ(lista->MainTable->recordCount(), 2);

    // Consulting locks the window whatever the rights.
    ui.onModal([&](QDialog&) {
        EXPECT_TRUE(detalhe.SomenteLeitura());
        // The lock covers the saving itself and not just the button. The dataset also stays in
        // Browse, so no edit is begun that would have to be undone.
        EXPECT_FALSE(detalhe.SaveObjectsNow);
        EXPECT_FALSE(detalhe.B_Grava->isEnabled());
        EXPECT_EQ(lista->MainTable->state(), DatasetState::Browse);
        return QDialog::Rejected;
    });
    detalhe.ConsultaRegistro(*lista->MainTable);
}

// A detail whose own show step enables its save again: without the update right the activation,
// after the show, locks it all the same; with the right everything is as the show left it.
class TF_ProdutoDetalheQueHabilita : public TF_ProdutoDetalhe {
public:
    using TF_ProdutoDetalhe::TF_ProdutoDetalhe;

protected:
    // Opens again, as the window is shown, what the lock had closed. A window may do this for
    // reasons of its own, so locking before the show alone would not hold.
    void FormShow() override
    {
        B_Grava->setEnabled(true);
        Grava1->setEnabled(true);
        Grade->setReadOnly(false);
    }
};

// The same window is opened twice. Without the right the lock must win over the show step; with
// the right the lock must keep out of the way, or the controls enabled by the show step would be
// closed again.
TEST_F(ListaDetalheTest, WithoutTheUpdateRightTheActivationLocksWhatTheShowEnabled)
{
    direitos(1, 1, 1);
    TF_ProdutoDetalheQueHabilita detalhe(*lista->MainTable);
    ui.onModal([&](QDialog&) {
        EXPECT_FALSE(detalhe.B_Grava->isEnabled());
        EXPECT_FALSE(detalhe.Grava1->isEnabled());
        EXPECT_TRUE(detalhe.Grade->readOnly());
        EXPECT_TRUE(detalhe.B_Sair->isEnabled());
        return QDialog::Rejected;
    });
    detalhe.AlteraRegistro(*lista->MainTable);
    direitos(0, 0, 0);
    ui.onModal([&](QDialog&) {
        EXPECT_TRUE(detalhe.B_Grava->isEnabled());
        EXPECT_TRUE(detalhe.Grava1->isEnabled());
        EXPECT_FALSE(detalhe.Grade->readOnly());
        return QDialog::Rejected;
    });
    detalhe.AlteraRegistro(*lista->MainTable);
}

// Clicking the save button from code does not move the focus, so the name never loses it by
// itself. The save has to run the exit step of the focused control, and before writing the row, so
// that the handler can still refuse it.
TEST_F(ListaDetalheTest, SavingRunsTheExitStepOfTheFocusedControlOnce)
{
    TF_ProdutoDetalhe detalhe(*lista->MainTable);
    QStringList saidas;
    detalhe.edtNome->onExit = [&](QWidget& w) {
        // The handler hangs on the name edit alone, so the widget it receives is known to be a
        // DBEdit.
        auto& edit = static_cast<DBEdit&>(w);
        // The typed value is in the field when the exit handler runs.
        saidas << edit.field()->asString();
        // Stops the save by an exception that is not reported to the user: the window stays open
        // and no message appears.
        if (edit.field()->asString().isEmpty()) abortSilently();
    };
    ui.onModal([&](QDialog& d) {
        // The exit step belongs to the control with the focus, and there is one only in an active
        // window. So the test waits for the activation before it relies on the focus.
        QApplication::setActiveWindow(&d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(QApplication::focusWidget(), detalhe.edtNome); // FirstTabField
        lista->MainTable->field("codigo").setValue(3);
        // The price is set on the dataset and not typed, which leaves the focus in the name box.
        lista->MainTable->field("preco").setValue(1);
        detalhe.B_Grava->click(); // the exit handler refuses the empty name, silently
        EXPECT_TRUE(detalhe.isVisible());
        QTest::keyClicks(detalhe.edtNome, "Maminha");
        detalhe.B_Grava->click();
        return QDialog::Accepted;
    });
    detalhe.NovoRegistro(*lista->MainTable);
    // One entry for each save. A third would mean that closing the window had run the exit step
    // again after the save had already run it.
    EXPECT_EQ(saidas, QStringList({"", "Maminha"}));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(nomes(), QStringList({"Picanha=79.90", "Alcatra=49.90", "Maminha=1.00"}));
}

TEST(MontaCriterioTest, FieldsAreCheckedAndEveryValueIsBound)
{
    // The dataset lives in memory: building the criterion needs just the fields' names and types,
    // so no database takes part.
    MemDataset lista;
    lista.addField("nome", FieldType::String, 40);
    lista.addField("preco", FieldType::Numeric);
    lista.addField("validade", FieldType::Date);
    // A calculated field is known to the dataset but is not a column of the query, so it can be
    // shown in a list and still not be filtered on. It is among the refused ones below.
    lista.addCalcField("margem", FieldType::Float);
    lista.open();
    QVariantMap valores;
    // "NOME" finds the field whatever its case, and the text uses the field's own spelling in
    // quotes. The values never enter the text; each gets a parameter numbered in order, so the
    // quote in o'a needs no care.
    const QString sql = MontaCriterio({{"NOME", "Contendo", "o'a"}, {"preco", ">=", "1.234,5"}, {"validade", "<", "31/12/2026"},
                                       {"nome", "Iniciado", "P"}, {"nome", "=", "x"}},
                                      lista, valores);
    // Texts are compared in capitals on both sides: "Contendo" puts % around the value, "Iniciado"
    // only after it. The price and the date are compared as they are, with values of their own
    // type.
    EXPECT_EQ(sql, "UPPER(\"nome\"::text) LIKE '%' || UPPER(:filtro_1) || '%' AND \"preco\" >= :filtro_2"
                   " AND \"validade\" < :filtro_3 AND UPPER(\"nome\"::text) LIKE UPPER(:filtro_4) || '%'"
                   " AND UPPER(\"nome\") = UPPER(:filtro_5)");
    EXPECT_EQ(valores["filtro_1"].toString(), "o'a");
    // The thousands point is taken out and the decimal comma read as such, so 1.234,5 is bound as
    // the number 1234.5 and not as a text.
    EXPECT_EQ(valores["filtro_2"].value<Currency>().toString(), "1234.5");
    EXPECT_EQ(valores["filtro_3"].toDate(), QDate(2026, 12, 31));

    // Only the query's own columns, only the dialog's operators, only values the field can hold.
    const CriterioFiltro recusados[] = {
        {"nome\" = '' OR 1=1 --", "=", "x"}, {"margem", "=", "1"}, {"inexistente", "=", "1"},
        {"nome", "; DROP TABLE x", "1"}, {"preco", "=", "caro"}, {"validade", "=", "ontem"},
    };
    for (const CriterioFiltro& c : recusados) {
        // The names must match a field, the operators the dialog's list, and the value must
        // convert to the field's type: "caro" is no number and "ontem" no date. A single bad
        // criterion makes the whole call throw.
        QVariantMap v;
        EXPECT_THROW(MontaCriterio({c}, lista, v), Error) << c.campo.toStdString() << " " << c.operador.toStdString();
    }
    // With no criterion, condition or order the query comes back exactly as given, without an
    // empty WHERE or ORDER BY.
    EXPECT_EQ(MontaFiltro("SELECT 1", "", "", ""), "SELECT 1");
}

TEST_F(ListaDetalheTest, TheFilterDialogRebuildsTheListKeepingOrderAndExtraCondition)
{
    db.connection().execute("INSERT INTO public.produto VALUES (3, 'Maminha', 45.00), (4, 'Fraldinha', 39.90)");
    TF_Produtos2 l(db);
    l.show();
    // Title clicks order the list, and the order is remembered for the filter.
    l.Grid->horizontalHeader()->sectionClicked(2);
    // A second click on the same title turns the order round. Column 2 is the price, so the
    // dearest product now comes first.
    l.Grid->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(l.MainTable->field("nome").asString(), "Picanha");
    // The direction is also written as an SQL comment, which the database ignores, so the
    // remembered order can be put into the query as it stands.
    EXPECT_EQ(l.ULTIMO_ORDER_BY_Filtro, "\"preco\" DESC /* ORDER DESC */");

    ui.onModal([](QDialog& d) {
        // The filter button opens this dialog and no other, which the cast depends on.
        auto& f = static_cast<TF_FiltroGlobal&>(d);
        // The combo shows titles but carries each field's name as its data, so the field is looked
        // up by that name.
        f.ComboCampo->setCurrentIndex(f.ComboCampo->findData("nome"));
        f.ComboOperador->setCurrentText("Contendo");
        f.edValor->setText("nha");
        f.B_Adiciona->click();
        f.ComboCampo->setCurrentIndex(f.ComboCampo->findData("preco"));
        f.ComboOperador->setCurrentText("<");
        // A text that is no number, for a numeric field. It is checked when the criterion is added
        // and not when the query runs, so OK afterwards still applies the good one.
        f.edValor->setText("caro");
        f.B_Adiciona->click(); // refused at once, not added
        f.B_OK->click();
        return d.result();
    });
    l.B_Filtro->click();
    EXPECT_EQ(ui.texts().size(), 1);
    QStringList mostrados;
    for (l.MainTable->first(); !l.MainTable->eof(); l.MainTable->next()) mostrados << l.MainTable->field("nome").asString();
    // Alcatra does not contain "nha". The other three come by falling price, 79.90, 45.00 and
    // 39.90, so the order chosen by the title clicks survived the new query.
    EXPECT_EQ(mostrados, QStringList({"Picanha", "Maminha", "Fraldinha"}));

    // A search of the window adds its own condition to the criterion and the order.
    l.AplicaFiltro("preco < :teto", {{"teto", 50}});
    mostrados.clear();
    for (l.MainTable->first(); !l.MainTable->eof(); l.MainTable->next()) mostrados << l.MainTable->field("nome").asString();
    // Picanha contains "nha" but costs more than 50. Its absence shows the condition was added to
    // the criterion, while the order stayed as it was.
    EXPECT_EQ(mostrados, QStringList({"Maminha", "Fraldinha"}));

    // A cancelled dialog changes nothing.
    const QString antes = l.MainTable->sql();
    ui.onModal([](QDialog& d) { static_cast<TF_FiltroGlobal&>(d).B_Cancela->click(); return d.result(); });
    l.B_Filtro->click();
    EXPECT_EQ(l.MainTable->sql(), antes);
}

// The preview as a person would see it: the texts of each page.
class PreviewCapturado : public PrintServices {
public:
    // Puts itself in place of the program's print services for as long as it lives and takes
    // itself out at the end, so no pointer to a destroyed object remains. It has to be created
    // before anything is printed.
    PreviewCapturado() { setPrintServices(this); }
    ~PreviewCapturado() override { setPrintServices(nullptr); }
    bool choosePrinter(PrinterChoice&, bool, bool) override { return false; }
    std::optional<PrinterChoice> preview(const PageSource& pages, const QString& caption, bool) override
    {
        titulo = caption;
        // Only a rendered report can give its texts; for any other source the list stays empty.
        // The first page alone is kept, which is enough for two rows.
        if (auto* r = dynamic_cast<const RenderedReport*>(&pages)) textos = r->pageTexts(0);
        // No printer chosen means the preview was closed without printing.
        return std::nullopt;
    }
    QString titulo;
    QStringList textos;
};

TEST_F(ListaDetalheTest, PrintListsTheGridAsItShowsIt)
{
    PreviewCapturado preview;
    lista->setWindowTitle("Produtos");
    // The listing prints the text the grid shows, so the format set here makes 79.90 appear as
    // "79,90".
    lista->MainTable->field("preco").displayFormat = "#,##0.00";
    lista->Grid->setColumns({{"nome", "Produto"}, {"preco", "Preço"}});
    lista->B_Print->click();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
    EXPECT_EQ(preview.titulo, "Listagem Produtos");
    for (const char* t : {"Listagem Produtos", "Produto", "Preço", "Picanha", "79,90", "Alcatra", "49,90"})
        EXPECT_TRUE(preview.textos.contains(t)) << t << " in " << preview.textos.join("|").toStdString();
}

TEST_F(ListaDetalheTest, TheGridsOwnPagesCarryItsBandsAndLeaveOutTheColumnsHiddenInTheView)
{
    lista->Grid->setColumns({{"nome", "Produto"}, {"preco", "Preço"}, {"codigo", "Código"}});
    // Each band spans a number of columns, counted from the left: "Item" covers the name and the
    // price, "Cadastro" the code alone.
    lista->Grid->setBands({{"Item", 2}, {"Cadastro", 1}});
    // Hiding the code leaves "Cadastro" with no visible column under it, which is why the band
    // must vanish from the page too.
    lista->Grid->setColumnHidden(2, true);
    const RenderedReport paginas = PaginasDaGrade(*lista->Grid, "Produtos", PapelGrade{{215.9, 279.4}, 12.7});
    ASSERT_EQ(paginas.pageCount(), 1);
    EXPECT_EQ(paginas.sheetMm, QSizeF(215.9, 279.4));
    const QStringList textos = paginas.pageTexts(0);
    for (const char* t : {"Item", "Produto", "Preço", "Picanha", "Alcatra"})
        EXPECT_TRUE(textos.contains(t)) << t << " in " << textos.join("|").toStdString();
    // The hidden column and the band over it alone are not printed.
    EXPECT_FALSE(textos.contains("Código"));
    EXPECT_FALSE(textos.contains("Cadastro"));
    // The band's caption comes before the titles under it.
    EXPECT_LT(textos.indexOf("Item"), textos.indexOf("Produto"));
}

TEST_F(ListaDetalheTest, AGridShownWithoutWaitingKeepsItsPagesUntilClosed)
{
    // Returns at once with the window still open, unlike the preview of the print button. No
    // pointer is handed back, so the test looks for the window among the visible top-level ones.
    VisualizaGrade(*lista->Grid, "Produtos", PapelGrade{{215.9, 279.4}, 12.7});
    TF_Preview* janela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TF_Preview*>(w); p && p->isVisible()) janela = p;
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(janela->windowTitle(), "Produtos");
    EXPECT_EQ(janela->E_Pagina->maximum(), 1);
    // Taken before the close: the guard turns null when the window is deleted, whereas the plain
    // pointer would be left dangling and must not be used after that.
    QPointer<TF_Preview> guarda(janela);
    janela->close();
    // A deletion put off for later waits for the event loop, which does not run here, so the
    // pending ones are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull()) << "the window releases itself";
}

} // namespace

// The list/detail pair of tulvacob: TCF_EntryGrid7, frame::TCF_DetailGrid7 and TtlDataControl on a
// real table, with the user's answers scripted.
#include "CobTestSupport.h"

#include "collection_files/base/TCF_EntryGrid7.h"
#include "collection_files/base/TtlDataControl.h"
#include "platform/Abort.h"
#include "platform/DataSource.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"

#include <QAction>
#include <QPushButton>

using namespace tulva;
using namespace tulva::cob;

namespace {

// A list of the test's table; its detail form binds "Grava" and "Novo" to the data control.
class ListaTeste : public TCF_EntryGrid7 {
public:
    ListaTeste()
    {
        setObjectName(QStringLiteral("F_ListaTeste"));
        Main_QRY->setSql(QStringLiteral("SELECT id, nome FROM public.dc_teste ORDER BY id"));
        Main_DSP->updateTableName = QStringLiteral("public.dc_teste");
        controle = new TtlDataControl(this);
        controle->MainTable = Main_CDS;
        // The control calls this when it needs a detail form, and again if that form was
        // destroyed. The buttons are therefore bound in here: each new form brings its own, and
        // bindings made once outside would point to the buttons of the old one.
        controle->FormDetail = [this](QWidget* dono) {
            auto* detalhe = new frame::TCF_DetailGrid7(dono);
            detalhe->setObjectName(QStringLiteral("F_DetalheTeste"));
            controle->setButtonPost(detalhe->B_Grava);
            // The callback looks at antesDaLinha when the button is clicked, not when it is bound,
            // so a test may set it after the list is built. The check is needed because calling an
            // empty std::function throws.
            controle->setButtonPostInsert(detalhe->B_Novo, {}, [this] {
                if (antesDaLinha) antesDaLinha();
            });
            return detalhe;
        };
    }
    void Main_CDSAfterOpen() override
    {
        SetFlagKey(*Main_CDS, QStringLiteral("id"));
        TCF_EntryGrid7::Main_CDSAfterOpen();
    }
    void mostra() { FormShow(); }
    // The cast is unchecked and holds because FormDetail above makes no other class. It gives null
    // until the first form is made, so tests use it inside a modal handler.
    frame::TCF_DetailGrid7* detalhe() const { return static_cast<frame::TCF_DetailGrid7*>(controle->formDetail()); }

    TtlDataControl* controle;
    // The detail form's work before the new row of its "Novo".
    std::function<void()> antesDaLinha;
};

class DataControl : public test::CobConectada {
protected:
    void SetUp() override
    {
        CobConectada::SetUp();
        auto admin = test::TestDatabase::instance().connectAdmin();
        // The old table is dropped first, so that one left by an interrupted run does not stop the
        // setup; its trigger goes with it. The trigger refuses only the deletion of id 99, which
        // gives the tests a row the server protects next to row 10, which can be deleted. The
        // GRANT is needed because the table belongs to the admin connection and the list works as
        // tulva_user.
        for (const char* sql : {
                 "DROP TABLE IF EXISTS public.dc_teste",
                 "CREATE TABLE public.dc_teste (id integer PRIMARY KEY, nome text)",
                 "GRANT ALL ON public.dc_teste TO tulva_user",
                 "CREATE OR REPLACE FUNCTION public.dc_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ "
                 "BEGIN RAISE EXCEPTION 'registro protegido'; END $$",
                 "CREATE TRIGGER dc_recusa BEFORE DELETE ON public.dc_teste FOR EACH ROW WHEN (old.id = 99) "
                 "EXECUTE FUNCTION public.dc_recusa()",
                 "INSERT INTO public.dc_teste VALUES (10, 'dez'), (99, 'protegido')"})
            admin->execute(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        // The list goes first, while its table and the base fixture still exist. The table is
        // dropped before the function because its trigger depends on the function, and PostgreSQL
        // refuses to drop a function still in use.
        lista.reset();
        auto admin = test::TestDatabase::instance().connectAdmin();
        admin->execute(QStringLiteral("DROP TABLE public.dc_teste"));
        admin->execute(QStringLiteral("DROP FUNCTION public.dc_recusa()"));
        CobConectada::TearDown();
    }
    QStringList nomes()
    {
        QStringList r;
        // Reads the table itself and not the list, so a row appears only once it is saved.
        // coalesce keeps a row without a name visible, since joining text with null gives null.
        // The order is by number: 3 comes before 10.
        auto res = Banco().exec(QStringLiteral("SELECT id || '=' || coalesce(nome, '') FROM public.dc_teste ORDER BY id"));
        for (int i = 0; i < res.rowCount(); ++i) r << res.value(i, 0).toString();
        return r;
    }
    ListaTeste& abre()
    {
        // The new list is built before the old one is destroyed, and any reference from an earlier
        // call is invalid afterwards.
        lista = std::make_unique<ListaTeste>();
        lista->mostra();
        return *lista;
    }
    static void preenche(platform::Dataset& d, int id, const QString& nome)
    {
        d.field("id").setValue(id);
        d.field("nome").setValue(nome);
    }

    test::ScriptedUi ui;
    std::unique_ptr<ListaTeste> lista;
};

TEST_F(DataControl, InsertShowsTheDetailAndGravaSavesTheRow)
{
    ListaTeste& l = abre();
    l.controle->setButtonInsert(l.B_Novo);
    // The handler is queued here and runs in place of the dialog's own loop when the click below
    // shows the form; its return value is the dialog's result. The row is already in insert by
    // then, so filling the fields and clicking B_Grava is enough.
    ui.onModal([&](QDialog&) {
        preenche(*l.Main_CDS, 1, QStringLiteral("um"));
        l.detalhe()->B_Grava->click();
        return int(QDialog::Accepted);
    });
    l.B_Novo->click();
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join('|').toStdString();
    EXPECT_EQ(nomes(), (QStringList{"1=um", "10=dez", "99=protegido"}));
    // No change may stay pending in the list, or a later save would send the row again.
    EXPECT_EQ(l.Main_CDS->changeCount(), 0);
}

TEST_F(DataControl, ADetailFormDestroyedApartIsMadeAgain)
{
    // The form's QWidget part still sends events to the control while it is being destroyed;
    // the control no longer takes it for a whole dialog then, and makes a new one when needed.
    ListaTeste& l = abre();
    l.controle->setButtonEdit(l.B_Altera);
    ui.onModal([&](QDialog&) { return int(QDialog::Rejected); });
    l.B_Altera->click();
    ASSERT_NE(l.controle->formDetail(), nullptr);
    // The control must notice the deletion and answer null here; a kept pointer would be used by
    // the next click. That click then goes through FormDetail again and shows a second form.
    delete l.controle->formDetail();
    EXPECT_EQ(l.controle->formDetail(), nullptr);
    l.B_Altera->click();
    EXPECT_EQ(ui.modalRuns(), 2);
    EXPECT_NE(l.controle->formDetail(), nullptr);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join('|').toStdString();
}

TEST_F(DataControl, InsertRefusedByTheWindowShowsNothingAndAddsNothing)
{
    ListaTeste& l = abre();
    // The callback runs before the row is added and before the form is shown. Aborting there
    // leaves nothing to undo: no modal run, the same number of rows, and the dataset still in
    // Browse.
    l.controle->setButtonInsert(l.B_Novo, [] { platform::abortSilently(); });
    const int linhas = l.Main_CDS->recordCount();
    l.B_Novo->click();
    EXPECT_EQ(ui.modalRuns(), 0);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(l.Main_CDS->recordCount(), linhas);
    EXPECT_EQ(l.Main_CDS->state(), platform::DatasetState::Browse);
}

TEST_F(DataControl, ClosingWithChangesAsksAndCancelKeepsTheFormOpen)
{
    ListaTeste& l = abre();
    l.controle->setButtonInsert(l.B_Novo);
    // Closed with the row filled: Cancel runs the form again with the row still in insert,
    // then No drops the row.
    ui.onModal([&](QDialog&) { preenche(*l.Main_CDS, 2, QStringLiteral("dois")); return int(QDialog::Rejected); });
    ui.answer(QMessageBox::Cancel);
    ui.onModal([&](QDialog&) {
        EXPECT_EQ(l.Main_CDS->state(), platform::DatasetState::Insert);
        EXPECT_EQ(l.Main_CDS->field("nome").asString(), QStringLiteral("dois"));
        return int(QDialog::Rejected);
    });
    ui.answer(QMessageBox::No);
    // This one click uses up both handlers and both answers: form, Cancel, the same form again,
    // No. Row 2 was never sent to the server, so the table still holds just its two rows.
    l.B_Novo->click();
    EXPECT_EQ(ui.modalRuns(), 2);
    EXPECT_EQ(ui.texts(), (QStringList{"Deseja gravar os dados alterados ?", "Deseja gravar os dados alterados ?"}));
    EXPECT_EQ(l.Main_CDS->state(), platform::DatasetState::Browse);
    EXPECT_EQ(nomes(), (QStringList{"10=dez", "99=protegido"}));

    // Yes saves.
    ui.onModal([&](QDialog&) { preenche(*l.Main_CDS, 3, QStringLiteral("tres")); return int(QDialog::Rejected); });
    ui.answer(QMessageBox::Yes);
    l.B_Novo->click();
    // The same close answered with Yes needs no click on B_Grava: the question itself saves, and
    // the form is not run again.
    EXPECT_EQ(nomes(), (QStringList{"3=tres", "10=dez", "99=protegido"}));
}

TEST_F(DataControl, EditAndSaveAndNew)
{
    ListaTeste& l = abre();
    l.controle->setButtonEdit(l.B_Altera);
    l.controle->setButtonInsert(l.B_Novo);
    // Both the edit button and the handler work on the current row, so the cursor must be on 10
    // first; a failed search would change another row.
    ASSERT_TRUE(l.Main_CDS->locate(QStringLiteral("id"), 10));
    ui.onModal([&](QDialog&) {
        l.Main_CDS->edit();
        l.Main_CDS->field("nome").setValue(QStringLiteral("DEZ"));
        l.detalhe()->B_Grava->click();
        return int(QDialog::Accepted);
    });
    l.B_Altera->click();
    EXPECT_EQ(nomes(), (QStringList{"10=DEZ", "99=protegido"}));

    // "Novo" of the detail form saves the row and starts the next one on the same form.
    ui.onModal([&](QDialog& d) {
        preenche(*l.Main_CDS, 4, QStringLiteral("quatro"));
        // Within one modal run this click saves row 4 and leaves a fresh row in insert, which is
        // why the next lines can fill row 5 without opening anything. B_Grava then saves the
        // second row.
        l.detalhe()->B_Novo->click();
        EXPECT_EQ(l.Main_CDS->state(), platform::DatasetState::Insert);
        preenche(*l.Main_CDS, 5, QStringLiteral("cinco"));
        l.detalhe()->B_Grava->click();
        return int(QDialog::Accepted);
    });
    l.B_Novo->click();
    EXPECT_EQ(nomes(), (QStringList{"4=quatro", "5=cinco", "10=DEZ", "99=protegido"}));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join('|').toStdString();
}

// The detail form's "Novo" refused before its row: the edited row is saved, no row is added, and
// closing the form has nothing to ask.
TEST_F(DataControl, SaveAndNewRefusedBeforeTheRowSavesAndAddsNothing)
{
    ListaTeste& l = abre();
    l.controle->setButtonEdit(l.B_Altera);
    int antes = 0;
    // The order inside "Novo" is save, then this callback, then the new row. Aborting here
    // therefore cannot take back the saved edit, only prevent the row that would follow.
    l.antesDaLinha = [&] {
        ++antes;
        EXPECT_EQ(l.Main_CDS->state(), platform::DatasetState::Browse) << "the row is saved first";
        platform::abortSilently();
    };
    ASSERT_TRUE(l.Main_CDS->locate(QStringLiteral("id"), 10));
    const int linhas = l.Main_CDS->recordCount();
    ui.onModal([&](QDialog&) {
        l.Main_CDS->edit();
        l.Main_CDS->field("nome").setValue(QStringLiteral("DEZ"));
        l.detalhe()->B_Novo->click();
        EXPECT_EQ(l.Main_CDS->state(), platform::DatasetState::Browse);
        EXPECT_EQ(l.Main_CDS->recordCount(), linhas);
        // No answer is queued for this close. With the edit saved and no row started there is
        // nothing pending, so the question about changed data must not appear.
        l.detalhe()->close();
        return int(QDialog::Rejected);
    });
    l.B_Altera->click();
    EXPECT_EQ(antes, 1);
    EXPECT_EQ(nomes(), (QStringList{"10=DEZ", "99=protegido"}));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join('|').toStdString();
}

TEST_F(DataControl, DeleteAsksAndARefusalLeavesTheListAsItWas)
{
    ListaTeste& l = abre();
    l.controle->setButtonDelete(l.B_Exclui);
    ASSERT_TRUE(l.Main_CDS->locate(QStringLiteral("id"), 10));
    ui.answer(QMessageBox::No);
    l.B_Exclui->click();
    EXPECT_EQ(nomes(), (QStringList{"10=dez", "99=protegido"}));

    ui.answer(QMessageBox::Yes);
    l.B_Exclui->click();
    EXPECT_EQ(nomes(), (QStringList{"99=protegido"}));
    // The deletion must close its transaction whether it succeeds or is refused; an open one would
    // hold its locks and carry over into the next action.
    EXPECT_FALSE(Banco().inTransaction());

    // Row 99 is the one the trigger protects. The deletion is confirmed, the server raises its
    // error, and the list must take the row back: one record again and no pending change.
    ASSERT_TRUE(l.Main_CDS->locate(QStringLiteral("id"), 99));
    ui.answer(QMessageBox::Yes);
    l.B_Exclui->click();
    EXPECT_EQ(nomes(), (QStringList{"99=protegido"}));
    EXPECT_EQ(l.Main_CDS->recordCount(), 1);
    EXPECT_EQ(l.Main_CDS->changeCount(), 0);
    EXPECT_FALSE(Banco().inTransaction());
    // Three questions, for the No, the Yes and the refused Yes, followed by the server's error as
    // the fourth message.
    ASSERT_EQ(ui.messages().size(), 4);
    for (int i : {0, 1, 2}) EXPECT_EQ(ui.messages()[i].text, QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(ui.messages().last().kind, platform::MessageKind::Erro);
    EXPECT_TRUE(ui.messages().last().text.contains("registro protegido")) << ui.messages().last().text.toStdString();
}

TEST_F(DataControl, ButtonsFollowTheRightsAndTheList)
{
    // The rows that empty the table stand last, since the loop does not fill it again. Altera and
    // Exclui need a row to work on, and Novo depends on the insert right alone.
    const struct { int noInsert, noDelete; bool vazia; bool novo, altera, exclui; } casos[] = {
        {0, 0, false, true, true, true},
        {0, 1, false, true, true, false}, // delete denied: "&Exclui" off on a full list, "&Altera" on
        {1, 0, true, false, false, false}, // insert denied: "&Novo" off even on an empty list
        {0, 0, true, true, false, false},
    };
    for (const auto& c : casos) {
        // The rights are set before the list is made, because the state of its buttons is checked
        // as soon as it is open. A 1 denies the action.
        Banco().execute(QStringLiteral("CALL tulva_pkg_tulva.set_direitos(:i, 0, :d)"),
                        {{"i", c.noInsert}, {"d", c.noDelete}});
        // TRUNCATE fires no row trigger for DELETE, so the protected row 99 goes as well.
        if (c.vazia) test::TestDatabase::instance().connectAdmin()->execute(QStringLiteral("TRUNCATE public.dc_teste"));
        ListaTeste& l = abre();
        EXPECT_EQ(l.B_Novo->isEnabled(), c.novo);
        EXPECT_EQ(l.B_Altera->isEnabled(), c.altera);
        EXPECT_EQ(l.B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(l.Exclui1->isEnabled(), c.exclui);
        EXPECT_EQ(l.Novo1->isEnabled(), c.novo);
    }
    // Leaves no right denied, whatever the last row of the table above has set.
    Banco().execute(QStringLiteral("CALL tulva_pkg_tulva.set_direitos(0, 0, 0)"));
}

} // namespace

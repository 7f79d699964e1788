// The small record window on a dataset's current record, in its three modes, on the real database.
#include "frame/TF_Detail_Grid.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/DatasetFixture.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "support/ScriptedUi.h"

#include <QFormLayout>
#include <QPushButton>
#include <QTest>

using namespace tulva::frame;
using namespace tulva::platform;

namespace {

// A title's number on the record window.
class TF_TituloRegistro : public TF_Detail_Grid {
public:
    // Builds the edit under Corpo, the body the base window offers, so the edit is freed with the
    // window. The data source is only borrowed and has to outlive the window.
    explicit TF_TituloRegistro(DataSource* fonte)
    {
        auto* form = new QFormLayout(Corpo);
        edtNumero = new DBEdit(Corpo);
        edtNumero->setObjectName("edtNumero");
        edtNumero->setDataSource(fonte);
        edtNumero->setDataField("numero_titulo");
        form->addRow("Número", edtNumero);
        FirstTabField = edtNumero;
    }
    DBEdit* edtNumero;
};

// Every test gets the same chain: a query on the seeded titles, an update object that writes its
// changes, a data source on the query and the window on that source. The tests drive the window
// and then check both the dataset's state and the table's contents.
class DetailGridTest : public tulva::test::DatasetTest {
protected:
    void SetUp() override
    {
        DatasetTest::SetUp();
        seed();
        q = std::make_unique<Query>(*db);
        q->setSql("SELECT sequencial_titulo, numero_titulo FROM public.titulo ORDER BY sequencial_titulo");
        atualizacao.insertSql = "INSERT INTO public.titulo (sequencial_titulo, numero_titulo) VALUES (:sequencial_titulo, :numero_titulo)";
        // The row is found by :OLD_sequencial_titulo and the key is not among the columns set, so
        // an edit in this window cannot renumber a title.
        atualizacao.modifySql = "UPDATE public.titulo SET numero_titulo = :numero_titulo WHERE sequencial_titulo = :OLD_sequencial_titulo";
        q->setUpdateObject(&atualizacao);
        // The window has no box for the key, so it has to be filled here before a post can insert
        // the row. Starting from 3, the first new record gets 4 and the second 5; the empty one
        // left waiting gets 6, which is never written.
        q->onNewRecord = [this](Dataset& d) { d.field("sequencial_titulo").setValue(++ultimo); };
        q->open();
        fonte = std::make_unique<DataSource>(q.get(), nullptr);
        // With autoEdit off, typing does not open the record by itself. The Insert and Edit states
        // the tests see come from the window's own methods.
        fonte->autoEdit = false;
        janela = std::make_unique<TF_TituloRegistro>(fonte.get());
    }
    // Selecting the old text first makes the typed keys replace it; otherwise they would be added
    // to the number already shown.
    static void Digita(TF_TituloRegistro& j, const QString& texto)
    {
        j.edtNumero->setFocus();
        j.edtNumero->selectAll();
        QTest::keyClicks(j.edtNumero, texto);
    }
    // Asks the table rather than the open dataset, so a record typed but not posted does not
    // count. The numbers must hold no comma, since the answer is split on it.
    QStringList Numeros() { return scalar("SELECT string_agg(numero_titulo, ',' ORDER BY sequencial_titulo) FROM public.titulo").toString().split(','); }

    // The order of these members matters: they are destroyed from the last up, so the window goes
    // before its source, the source before the query, and the query before the update object whose
    // address it holds.
    UpdateSql atualizacao;
    std::unique_ptr<Query> q;
    std::unique_ptr<DataSource> fonte;
    std::unique_ptr<TF_TituloRegistro> janela;
    int ultimo = 3;
};

TEST_F(DetailGridTest, NewRecordsOneAfterAnotherUntilTheWindowCloses)
{
    tulva::test::ScriptedUi ui;
    // The script is queued before the window opens, because NovoRegistro returns only when the
    // window has gone.
    ui.onModal([&](QDialog& d) {
        EXPECT_EQ(q->state(), DatasetState::Insert);
        Digita(*janela, "C-004");
        janela->B_OK->click();
        // Posted, and a new record waits for the next one: the window stays.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(q->state(), DatasetState::Insert);
        Digita(*janela, "C-005");
        janela->B_OK->click();
        d.close();   // the empty record waiting goes
        return d.result();
    });
    janela->NovoRegistro(*q);
    EXPECT_EQ(janela->operation, u'N');
    // press_ok tells that an OK posted something, not how the window ended: the last act here was
    // a close, and it still holds true.
    EXPECT_TRUE(janela->press_ok);
    EXPECT_EQ(q->state(), DatasetState::Browse);
    // Three seeded rows and the two posted; the record that was waiting when the window closed is
    // not counted.
    EXPECT_EQ(q->recordCount(), 5);
    EXPECT_EQ(Numeros(), (QStringList{"A-001", "B-002", "b-003", "C-004", "C-005"}));
}

TEST_F(DetailGridTest, AlterPostsOnOkAndDiscardsOnCancelOrTheCloseBox)
{
    tulva::test::ScriptedUi ui;
    q->locate("sequencial_titulo", 2);
    // Both ways out must give the same result. Row 2 stays current between the passes because
    // nothing was posted.
    for (const char* fecha : {"B_Cancela", "close box"}) {
        ui.onModal([&](QDialog& d) {
            EXPECT_EQ(q->state(), DatasetState::Edit);
            Digita(*janela, "DESCARTADO");
            if (QByteArray(fecha) == "B_Cancela") janela->B_Cancela->click();
            else d.close();
            return d.result();
        });
        EXPECT_EQ(janela->AlteraRegistro(*q), QDialog::Rejected) << fecha;
        EXPECT_FALSE(janela->press_ok);
        EXPECT_EQ(q->field("numero_titulo").asString(), "B-002") << fecha;
    }
    ui.onModal([&](QDialog& d) {
        Digita(*janela, "B-XYZ");
        janela->B_OK->click();
        return d.result();
    });
    EXPECT_EQ(janela->AlteraRegistro(*q), QDialog::Accepted);
    EXPECT_EQ(Numeros(), (QStringList{"A-001", "B-XYZ", "b-003"}));
    EXPECT_EQ(q->state(), DatasetState::Browse);
}

TEST_F(DetailGridTest, ConsultLocksEveryControlButOkAndAWindowWithoutDatasetRefuses)
{
    tulva::test::ScriptedUi ui;
    ui.onModal([&](QDialog& d) {
        EXPECT_FALSE(janela->edtNumero->isEnabled());
        EXPECT_FALSE(janela->B_Cancela->isEnabled());
        EXPECT_TRUE(janela->B_OK->isEnabled());
        EXPECT_FALSE(janela->ObjectFieldClass.isEmpty());
        // Nothing can be posted in this mode, yet OK still ends the window with Accepted.
        janela->B_OK->click();
        return d.result();
    });
    EXPECT_EQ(janela->ConsultaRegistro(*q), QDialog::Accepted);
    EXPECT_EQ(q->state(), DatasetState::Browse);

    // Shown on nothing, it says why and goes; the program lives on.
    QStringList erros;
    // The handler writes into a local list through a reference, so it has to be taken off again
    // before the test returns.
    setUncaughtHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            erros << QString::fromUtf8(x.what());
        }
    });
    // Opened directly, not through one of the three record methods, so it was never given a
    // dataset, although its edit has a source.
    TF_TituloRegistro solta(fonte.get());
    ui.onModal([](QDialog& d) {
        // Lets the event loop run, so the window can raise its error and close itself before its
        // result is read.
        QTest::qWait(10);
        return d.result();
    });
    EXPECT_EQ(Dialogs::exec(solta), QDialog::Rejected);
    setUncaughtHandler({});
    EXPECT_EQ(erros, QStringList{"Procedimento inválido de ativação do formulário."});
}

} // namespace

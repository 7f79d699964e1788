// The observation dialog on real widgets over real rows: the four sources, the several-documents
// question (Yes writes every note, No none), the all-or-nothing save, the manifest save, the
// read-only cancelled selection; and the number check's three outcomes.
#include "fiscal_docs/dialogs/TF_eDocObservacao.h"
#include "fiscal_docs/dialogs/TF_eDocValidaNumeroNota.h"

#include "frame/FrameTestSupport.h"
#include "platform/Connection.h"
#include "support/ScriptedUi.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::dialogs;

namespace {

// Checks the dialog by comparing what it reports through gravou() with what the database then
// holds. SetUp opens a transaction and inserts small rows, and TearDown rolls it back, so a test
// can assert exact texts. The tests create a ScriptedUi before the dialog, because it supplies the
// answers to questions and records the messages. They drive the dialog directly or through salva,
// which shows it, types and saves. The number check at the end needs no database and stands
// outside the fixture.
class Observacao : public ::testing::Test {
protected:
    // The row keys differ from the document ids (9101 against 91), so a lookup by the wrong column
    // would find none of these rows.
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        // Adjacent string literals join, so this list holds four statements, one for each table. A
        // lost comma between two of them would merge two inserts into one string.
        for (const char* sql : {
                 "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, observacoes_corpo) "
                 "VALUES (9101, 91, 'corpo 91'), (9102, 92, 'corpo 92'), (9103, 93, 'corpo 93')",
                 "INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, observacoes_adicionais) "
                 "VALUES (9201, 94, 'adicional 94'), (9202, 95, NULL)",
                 "INSERT INTO tulva_fis.cte (id_cte, situacao, observacoes_gerais) VALUES (61, 'D', 'geral 61'), (62, 'D', NULL)",
                 "INSERT INTO tulva_fis.mdfe (id_mdfe, situacao, informacao_complementar) VALUES (71, 'D', 'compl 71'), (72, 'D', NULL)"})
            banco().execute(QString::fromUtf8(sql));
    }
    // GoogleTest runs this also after an ASSERT has ended the test body, so a failed test leaves
    // no rows behind.
    void TearDown() override { banco().execute(QStringLiteral("ROLLBACK")); }
    // The dialogs get this same connection. On another one the uncommitted fixture rows would be
    // invisible to them.
    platform::Connection& banco() { return biblioteca.banco(); }
    // A NULL would come out as an empty string here, so a query that must tell the two apart uses
    // coalesce.
    QString texto(const char* sql) { return banco().scalar(QString::fromUtf8(sql)).toString(); }

    // The dialog shown (its show step run) and saved with `novo` typed, when editable.
    std::unique_ptr<TF_eDocObservacao> salva(FamiliaObservacao familia, QVariantList ids, QStringList situacoes,
                                             const QString& novo)
    {
        // The caller owns the dialog and keeps it after the save, to examine gravou, the
        // visibility and the read-only state.
        auto d = std::make_unique<TF_eDocObservacao>(banco(), familia, std::move(ids), std::move(situacoes));
        d->show();
        // Qt's read-only flag stops the user but not setPlainText, so without this test the text
        // of a cancelled note would be replaced in the widget.
        if (!d->DBMemo1->isReadOnly()) d->DBMemo1->setPlainText(novo);
        // The click handler is called directly and may ask a question, so the caller's script must
        // already hold its answer.
        d->B_GravaClick();
        return d;
    }

    test::BibliotecaConectada biblioteca;
};

// The two note rows share one family: id 91 is found among the outgoing notes and id 94 among the
// incoming ones, and tipo() tells which table was chosen.
TEST_F(Observacao, EachSourceReadsAndWritesItsColumn)
{
    struct Caso {
        FamiliaObservacao familia;
        QVariant id;
        const char* tipo;
        const char* lido;
        const char* consulta;
    };
    const Caso casos[] = {
        {FamiliaObservacao::Notas, 91, "ns", "corpo 91", "SELECT observacoes_corpo FROM tulva_mat.nota_saida WHERE id_nota_fiscal = 91"},
        {FamiliaObservacao::Notas, 94, "ne", "adicional 94",
         "SELECT observacoes_adicionais FROM tulva_mat.nota_entrada WHERE id_nota_fiscal = 94"},
        {FamiliaObservacao::CTe, 61, "ct", "geral 61", "SELECT observacoes_gerais FROM tulva_fis.cte WHERE id_cte = 61"},
        // A manifest's text is written too (it used to close as if saved and write nothing).
        {FamiliaObservacao::MDFe, 71, "mdf", "compl 71", "SELECT informacao_complementar FROM tulva_fis.mdfe WHERE id_mdfe = 71"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        test::ScriptedUi script;
        TF_eDocObservacao d(banco(), c.familia, {c.id}, {QStringLiteral("D")});
        d.show();
        EXPECT_EQ(d.tipo(), QString::fromUtf8(c.tipo));
        EXPECT_EQ(d.DBMemo1->toPlainText(), QString::fromUtf8(c.lido));
        EXPECT_FALSE(d.DBMemo1->isReadOnly());
        // Checked before the text is replaced, because setPlainText moves the caret back to the
        // start. For "corpo 91" the expected position is 8.
        EXPECT_EQ(d.DBMemo1->textCursor().position(), d.DBMemo1->toPlainText().size()); // caret at the end
        d.DBMemo1->setPlainText(QStringLiteral("novo ") + QString::fromUtf8(c.tipo));
        d.B_GravaClick();
        EXPECT_TRUE(d.gravou());
        EXPECT_TRUE(script.messages().isEmpty()); // one document: no question
        EXPECT_EQ(texto(c.consulta), QStringLiteral("novo ") + QString::fromUtf8(c.tipo));
        EXPECT_FALSE(d.isVisible());
    }
    // The other rows kept their texts.
    EXPECT_EQ(texto("SELECT observacoes_corpo FROM tulva_mat.nota_saida WHERE id_nota_fiscal = 92"), QStringLiteral("corpo 92"));
    // The coalesce shows that the neighbour is still NULL; an empty text written by mistake would
    // give '' instead of '-'.
    EXPECT_EQ(texto("SELECT coalesce(observacoes_gerais, '-') FROM tulva_fis.cte WHERE id_cte = 62"), QStringLiteral("-"));
}

TEST_F(Observacao, SeveralNotesAskAndYesWritesEveryOne)
{
    {
        // The block ends this script's life, so the second half starts with its own answer and an
        // empty message list.
        test::ScriptedUi script;
        script.answer(QMessageBox::No);
        auto d = salva(FamiliaObservacao::Notas, {91, 92}, {"D", "D"}, QStringLiteral("não gravar"));
        // An ASSERT, because first() on an empty list is not allowed.
        ASSERT_EQ(script.messages().size(), 1);
        const platform::MessageRequest& q = script.messages().first();
        EXPECT_EQ(q.caption, QStringLiteral("Atenção"));
        EXPECT_EQ(q.icon, QMessageBox::Warning);
        EXPECT_EQ(q.defaultButton, QMessageBox::No);
        EXPECT_TRUE(q.text.endsWith(QStringLiteral("\rCofirma a operação?")));
        EXPECT_FALSE(d->gravou());
        EXPECT_TRUE(d->isVisible()); // No leaves the dialog open, unsaved
    }
    // Ordering inside string_agg makes one comparable string of both rows, whatever order the
    // database reads them in.
    EXPECT_EQ(texto("SELECT string_agg(observacoes_corpo, '|' ORDER BY id_nota_fiscal) FROM tulva_mat.nota_saida "
                    "WHERE id_nota_fiscal IN (91, 92)"),
              QStringLiteral("corpo 91|corpo 92"));
    test::ScriptedUi script;
    script.answer(QMessageBox::Yes);
    // Note 93 is left out of the selection and must keep its text, which the query below includes.
    auto d = salva(FamiliaObservacao::Notas, {91, 92}, {"D", "D"}, QStringLiteral("mesmo texto"));
    EXPECT_TRUE(d->gravou());
    EXPECT_EQ(texto("SELECT string_agg(observacoes_corpo, '|' ORDER BY id_nota_fiscal) FROM tulva_mat.nota_saida "
                    "WHERE id_nota_fiscal IN (91, 92, 93)"),
              QStringLiteral("mesmo texto|mesmo texto|corpo 93"));
}

TEST_F(Observacao, OneFailingNoteLeavesEveryNoteAsItWas)
{
    // The third document's key is no number: its update fails after the first two ran.
    test::ScriptedUi script;
    script.answer(QMessageBox::Yes);
    auto d = salva(FamiliaObservacao::Notas, {91, 92, QStringLiteral("93x")}, {"D", "D", "D"}, QStringLiteral("parcial"));
    EXPECT_FALSE(d->gravou());
    // The first message is the several-documents question and the second the error, so both must
    // exist before index 1 is read.
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_TRUE(script.messages()[1].text.startsWith(QStringLiteral("Problemas ao gravar Observações!\r")));
    EXPECT_TRUE(script.messages()[1].text.contains(QStringLiteral("93x")));
    // Had notes 91 and 92 kept their update, "parcial" would show here. PostgreSQL also refuses
    // queries after an error until a rollback, so an answer shows that the outer transaction is
    // still usable.
    EXPECT_EQ(texto("SELECT string_agg(observacoes_corpo, '|' ORDER BY id_nota_fiscal) FROM tulva_mat.nota_saida "
                    "WHERE id_nota_fiscal IN (91, 92, 93)"),
              QStringLiteral("corpo 91|corpo 92|corpo 93"));
    // A failed save closes the dialog, unlike the answer No, which leaves it open.
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Observacao, CancelledSelectionIsReadOnlyAndWritesNothing)
{
    // One cancelled note, and a typed note before a cancelled one: both shown read-only.
    for (const QStringList& situacoes : {QStringList{"C"}, QStringList{"D", "C"}}) {
        SCOPED_TRACE(situacoes.join(u',').toStdString());
        test::ScriptedUi script;
        // Ids and situations are parallel lists, so the second id is added just for the pair "D",
        // "C".
        QVariantList ids{91};
        if (situacoes.size() > 1) ids << 92;
        // The save is still pressed on the read-only dialog. Even with two documents no question
        // may appear, since there is nothing to write.
        auto d = salva(FamiliaObservacao::Notas, ids, situacoes, QStringLiteral("ignorado"));
        EXPECT_TRUE(d->DBMemo1->isReadOnly());
        EXPECT_FALSE(d->gravou());
        EXPECT_TRUE(script.messages().isEmpty());
    }
    EXPECT_EQ(texto("SELECT string_agg(observacoes_corpo, '|' ORDER BY id_nota_fiscal) FROM tulva_mat.nota_saida "
                    "WHERE id_nota_fiscal IN (91, 92)"),
              QStringLiteral("corpo 91|corpo 92"));
}

TEST(ValidaNumeroNota, AcceptsOnlyTheExpectedNumber)
{
    test::ScriptedUi script;
    TF_eDocValidaNumeroNota d;
    // The expected number must be set before the button is pressed, as the typed text is compared
    // with it.
    d.v_numero_nota = 1501;
    d.show();
    d.Edit1->clear();
    d.B_OKClick();
    EXPECT_TRUE(d.isVisible());
    // Without an active window, as on an offscreen platform, hasFocus() can be false; the dialog's
    // own focusWidget() still remembers the field.
    EXPECT_TRUE(d.Edit1->hasFocus() || QApplication::focusWidget() == d.Edit1 || d.focusWidget() == d.Edit1);
    d.Edit1->setText(QStringLiteral("1500"));
    d.B_OKClick();
    EXPECT_TRUE(d.isVisible());
    d.Edit1->setText(QStringLiteral("1501"));
    d.B_OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    // The empty field and the wrong number give one message each, and the accepted number adds
    // none.
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_EQ(script.messages()[0].text, QStringLiteral("É necessário informar o número da Nota!"));
    EXPECT_TRUE(script.messages()[1].text.startsWith(QStringLiteral("O Número de Documento informado (1500)")));
}

} // namespace

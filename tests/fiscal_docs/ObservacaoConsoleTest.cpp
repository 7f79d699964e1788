// The console's "Observações" on the romaneio tab: two notes in typing get the same text after the
// question; a note authorised beside one in typing is refused before the dialog opens. The trip
// and MDF-e tabs: the ticked rows of a real list of CT-e and manifests, their refusals, and the
// MDF-e tab's own button.
#include "CancelamentoSupport.h"

#include "fiscal_docs/dialogs/ObservacoesConsole.h"
#include "fiscal_docs/dialogs/TF_eDocObservacao.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace tulva;
using fiscal_docs::console::TF_eDoc;
using namespace fiscal_docs::dialogs;

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own and is the base
// that the CT-e and MDF-e fixture extends.
class ObservacaoConsole : public test::ConsoleCancelamento {};

TEST_F(ObservacaoConsole, TwoTypedNotesGetTheSameText)
{
    // Set only inside the modal handler. Without it, a click that opened no dialog would skip the
    // expectations in the handler unnoticed.
    bool dialogo = false;
    noConsole([&](TF_eDoc& j) {
        marca(j, {7101, 7102});
        // The answer and the dialog handler are both set before the click, because the click runs
        // the question and the dialog to their end before it returns.
        ui.answer(QMessageBox::Yes);
        ui.onModal([&](QDialog& d) {
            // The cast is to a reference, so a dialog of another type throws std::bad_cast instead
            // of being filled in by mistake.
            auto& o = dynamic_cast<fiscal_docs::dialogs::TF_eDocObservacao&>(d);
            dialogo = true;
            EXPECT_EQ(o.tipo(), QStringLiteral("ns"));
            o.DBMemo1->setPlainText(QStringLiteral("Entregar pela manhã"));
            o.B_GravaClick();
            return int(QDialog::Accepted);
        });
        j.btnObservacaoRomaneio->click();
    });
    EXPECT_TRUE(dialogo);
    // 7103 was not ticked and acts as the control: its '-' shows that the save stayed within the
    // selection. The coalesce is needed because string_agg skips NULLs, which would make an
    // untouched note vanish from the result.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(coalesce(observacoes_corpo, '-'), '|' ORDER BY id_nota_fiscal) "
                                            "FROM tulva_mat.nota_saida WHERE id_nota_fiscal IN (7101, 7102, 7103)"))
                  .toString(),
              QStringLiteral("Entregar pela manhã|Entregar pela manhã|-"));
}

TEST_F(ObservacaoConsole, AnAuthorisedNoteBesideATypedOneIsRefused)
{
    noConsole([&](TF_eDoc& j) {
        marca(j, {7101, 7105});
        // The refusal is caught inside the callback, so it does not unwind through the console's
        // run. Only platform::Abort is accepted, and a normal return records a failure.
        try {
            j.observacoesFacade();
            ADD_FAILURE() << "no refusal";
        } catch (const platform::Abort&) {
        }
    });
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!")));
    EXPECT_EQ(ui.modalRuns(), 1); // the console's own run only
}

// A tab's list: CT-e 61-63 (63 authorised) and manifests 71-73 (73 authorised), `marcados` ticked.
std::unique_ptr<platform::Query> Lista(const char* sql, const QList<int>& marcados)
{
    auto q = std::make_unique<platform::Query>(frame::DataModule_Library->Data_Base);
    q->setSql(QString::fromUtf8(sql));
    QStringList ids;
    for (int m : marcados) ids << QString::number(m);
    // The ids travel as one comma-separated parameter: {61, 62} becomes "61,62", which the SQL
    // splits and compares as text. With no ids no row matches, so each row comes back with sel 0.
    // The query is returned already open and belongs to the caller.
    q->bind(QStringLiteral("marcados"), ids.join(u',')).open();
    return q;
}
const char* const kCTe = "SELECT id_cte, situacao, CASE WHEN id_cte::text = ANY (string_to_array(:marcados, ',')) THEN 1 ELSE 0 END "
                         "AS sel FROM tulva_fis.cte WHERE id_cte BETWEEN 61 AND 63 ORDER BY id_cte";
// The manifests' list names its situation SITUACAO_MDFE.
const char* const kMDFe = "SELECT id_mdfe, situacao AS situacao_mdfe, CASE WHEN id_mdfe::text = ANY (string_to_array(:marcados, ',')) "
                          "THEN 1 ELSE 0 END AS sel FROM tulva_fis.mdfe WHERE id_mdfe BETWEEN 71 AND 73 ORDER BY id_mdfe";

class ObservacaoCTeMDFe : public ObservacaoConsole {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before banco() is used for the inserts. In each family
        // the second row has a NULL text and the third is authorised, so one set of rows serves
        // both the saves and the refusals.
        ObservacaoConsole::SetUp();
        banco().execute(QStringLiteral("INSERT INTO tulva_fis.cte (id_cte, situacao, observacoes_gerais) "
                                       "VALUES (61, 'D', 'geral'), (62, 'D', NULL), (63, 'A', 'autorizado')"));
        banco().execute(QStringLiteral("INSERT INTO tulva_fis.mdfe (id_mdfe, situacao, informacao_complementar) "
                                       "VALUES (71, 'D', 'compl'), (72, 'D', NULL), (73, 'A', 'autorizado')"));
    }
    QString textos(const char* sql) { return banco().scalar(QString::fromUtf8(sql)).toString(); }
};

TEST_F(ObservacaoCTeMDFe, TheTickedRowsGetTheTextAfterTheQuestion)
{
    const struct {
        FamiliaObservacao familia;
        const char* lista;
        // The manifests are given as {72, 71}, against the list's order. The dialog must still
        // show "compl" from 71; following the order given here would start from 72, whose text is
        // NULL.
        QList<int> marcados;
        const char* leitura;
        QString esperado;
        QString primeiro; // the text shown: the first ticked row's in the list's order
    } casos[] = {
        {FamiliaObservacao::CTe, kCTe, {61, 62},
         "SELECT string_agg(coalesce(observacoes_gerais, '-'), '|' ORDER BY id_cte) FROM tulva_fis.cte WHERE id_cte BETWEEN 61 AND 63",
         QStringLiteral("Carga frágil|Carga frágil|autorizado"), QStringLiteral("geral")},
        {FamiliaObservacao::MDFe, kMDFe, {72, 71},
         "SELECT string_agg(coalesce(informacao_complementar, '-'), '|' ORDER BY id_mdfe) FROM tulva_fis.mdfe "
         "WHERE id_mdfe BETWEEN 71 AND 73",
         QStringLiteral("Carga frágil|Carga frágil|autorizado"), QStringLiteral("compl")},
    };
    for (const auto& c : casos) {
        // The query stays owned here, since SelecionadosDaLista receives only a raw pointer to it.
        auto lista = Lista(c.lista, c.marcados);
        const DocumentosSelecionados s = SelecionadosDaLista(lista.get(), c.familia);
        ASSERT_EQ(s.ids.size(), 2);
        EXPECT_EQ(s.situacoes, (QStringList{"D", "D"}));
        // Declared inside the loop so that each case starts empty; text read in the CT-e case
        // cannot pass for the MDF-e one.
        QString lido;
        ui.answer(QMessageBox::Yes);
        ui.onModal([&](QDialog& d) {
            auto& o = dynamic_cast<TF_eDocObservacao&>(d);
            lido = o.DBMemo1->toPlainText();
            o.DBMemo1->setPlainText(QStringLiteral("Carga frágil"));
            o.B_GravaClick();
            return int(QDialog::Accepted);
        });
        AbreObservacoes(nullptr, c.familia, s);
        EXPECT_EQ(lido, c.primeiro);
        EXPECT_EQ(textos(c.leitura), c.esperado);
    }
}

TEST_F(ObservacaoCTeMDFe, SelectionsRefusedBeforeTheDialog)
{
    const struct {
        FamiliaObservacao familia;
        const char* lista;
        QList<int> marcados;
        QString recusa;
    } casos[] = {
        {FamiliaObservacao::CTe, kCTe, {}, QStringLiteral("Selecione um conhecimento para prosseguir!")},
        {FamiliaObservacao::CTe, kCTe, {61, 63},
         QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!")},
        {FamiliaObservacao::MDFe, kMDFe, {}, QStringLiteral("Selecione um mdfe para prosseguir!")},
        {FamiliaObservacao::MDFe, kMDFe, {73}, QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!")},
    };
    // The cases cover no tick, a typed row beside an authorised one, and an authorised row alone.
    for (const auto& c : casos) {
        auto lista = Lista(c.lista, c.marcados);
        EXPECT_THROW(AbreObservacoes(nullptr, c.familia, SelecionadosDaLista(lista.get(), c.familia)), platform::Abort);
        // The texts pile up over the cases, so only the last one belongs to this case. If none was
        // shown, the index is -1 and value() returns an empty string, which fails the comparison
        // instead of reading out of range.
        EXPECT_EQ(ui.texts().value(ui.texts().size() - 1), c.recusa);
    }
    // These calls run without the console, so even its own run is absent from the count.
    EXPECT_EQ(ui.modalRuns(), 0);
    EXPECT_EQ(textos("SELECT string_agg(coalesce(observacoes_gerais, '-'), '|' ORDER BY id_cte) FROM tulva_fis.cte "
                     "WHERE id_cte BETWEEN 61 AND 63"),
              QStringLiteral("geral|-|autorizado"));
}

TEST_F(ObservacaoCTeMDFe, TheMDFeTabsButtonRunsTheManifestsSelection)
{
    noConsole([&](TF_eDoc& j) {
        // Qt reports a widget as visible only while its ancestors are shown too, so the buttons
        // are checked inside the callback, with the console open, before and after the tab change.
        EXPECT_FALSE(j.btnObservacoesMDFe->isVisible());
        j.PageControl->setTabVisible(j.PageControl->indexOf(j.TabSheetMDFe), true);
        j.PageControl->setCurrentWidget(j.TabSheetMDFe);
        EXPECT_EQ(FamiliaDaAba(j), FamiliaObservacao::MDFe);
        EXPECT_TRUE(j.btnObservacoesMDFe->isVisible());
        EXPECT_FALSE(j.btnObservacaoRomaneio->isVisible());
        j.btnObservacoesMDFe->click(); // nothing ticked on the tab
    });
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Selecione um mdfe para prosseguir!"))) << ui.texts().join('\n').toStdString();
    EXPECT_EQ(ui.modalRuns(), 1); // the console's own run only
}

} // namespace

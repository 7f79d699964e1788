// The invoiced-notes browser's freight button on real PostgreSQL: its caption by the romaneio's
// notes and their bills, its selection check, and its options dialog opening the freight bill
// register of the romaneio on the company and from the date of the romaneio's first bill.
#include "invoicing/TF_Nota_Faturada.h"
#include "invoicing/TF_Nota_Faturada_CTRC.h"

#include "frame/FrameTestSupport.h"
#include "integrations/freight/TF_Fretes_CTRC.h"
#include "integrations/freight/TF_GerarFrete.h"
#include "platform/DBControls.h"

#include <QLineEdit>
#include <QRadioButton>
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tulva;
using namespace tulva::invoicing;

namespace {

// The freight rows are loaded inside each test's transaction, so the suites of this program that
// seed the invoicing rows find the database as they expect.
class FreteNotas : public ::testing::Test {
protected:
    // BEGIN runs before the two seedings, so that the ROLLBACK in TearDown takes back the seeded
    // rows together with whatever a test deletes or updates on this connection. The company row is
    // loaded only if the count finds none.
    void SetUp() override
    {
        banco().execute("BEGIN");
        test::SemeiaSeFaltar(banco(), "empresa", "SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1");
        test::Semeia(banco(), "fretes");
    }
    void TearDown() override { banco().execute("ROLLBACK"); }
    platform::Connection& banco() { return biblioteca.banco(); }

    // GoogleTest builds a new fixture object for each test, so the connection and the dialog
    // script start afresh. banco() hands out a reference into this member and must not be used
    // beyond it.
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
};

TEST_F(FreteNotas, TheButtonReadsGerarCtrcWhileANoteOfTheRomaneioHasNoBill)
{
    TF_Nota_Faturada b;
    b.AbreNotas(1631);
    EXPECT_EQ(b.b_Exportacao_Frete->text(), "CTRC") << "both notes have their bills";
    EXPECT_TRUE(b.b_Exportacao_Frete->isEnabled());
    // This statement goes straight to the database, past the open window. AbreNotas is therefore
    // called again before the caption is read.
    banco().execute("DELETE FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = 16102");
    b.AbreNotas(1631);
    EXPECT_EQ(b.b_Exportacao_Frete->text(), "Gerar CTRC");
    EXPECT_TRUE(b.b_Exportacao_Frete->isEnabled()) << "it opens the freight generation";
    // A cancelled note needs no bill.
    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 16312");
    b.AbreNotas(1631);
    EXPECT_EQ(b.b_Exportacao_Frete->text(), "CTRC");
}

// Two dialogs run nested inside one click: the options dialog, and the register opened from it.
// Each handler has to be in place before the click that opens its dialog, because the click does
// not return until the dialog has closed.
TEST_F(FreteNotas, EditarCtrcOpensTheRegisterOfTheRomaneiosBills)
{
    TF_Nota_Faturada b;
    b.AbreNotas(1632);
    b.show();
    ASSERT_TRUE(b.b_Exportacao_Frete->isEnabled());
    // With no row selected the click must stop at the message. No modal handler is set yet at this
    // point.
    b.DBGrid1->clearSelection();
    b.b_Exportacao_Frete->click();
    EXPECT_EQ(ui.texts(), QStringList{"ATENÇÃO: É necessário selecionar a(s) nota(s) !"});

    // locate moves the dataset's current row, and selectCurrentRow then marks that row in the
    // grid. Without the first step another note would be selected.
    ASSERT_TRUE(b.Q_Nota_Fiscal->locate("SEQUENCIAL_NOTA_SAIDA", 16321));
    b.DBGrid1->selectCurrentRow();
    // PostgreSQL's current_date stays at the date on which the transaction began, so this value
    // holds for the whole test even if midnight passes.
    const QDate hoje = banco().scalar("SELECT current_date").toDate();
    bool registroAberto = false;
    ui.onModal([&](QDialog& d) {
        auto& opcoes = static_cast<TF_Nota_Faturada_CTRC&>(d);
        EXPECT_EQ(opcoes.SequencialRomaneio, 1632);
        EXPECT_TRUE(opcoes.rbEditarCTRC->isChecked());
        EXPECT_TRUE(opcoes.rbGerarCTRC->isEnabled());
        EXPECT_EQ(opcoes.Carga.romaneio, 1632);
        // The one selected note reaches the load as a single pair with 16321 in both halves.
        EXPECT_EQ(opcoes.Carga.notas, (QList<std::pair<double, double>>{{16321, 16321}}));
        // Set from inside the outer handler, so that it meets the dialog that SpeedButton2 opens
        // and not the options dialog itself.
        ui.onModal([&](QDialog& r) {
            registroAberto = true;
            auto& registro = static_cast<integrations::freight::TF_Fretes_CTRC&>(r);
            EXPECT_TRUE(registro.AbertoPorRomaneio());
            EXPECT_EQ(registro.Empresa(), 1);
            EXPECT_EQ(registro.edDataInicial->date(), QDate(2026, 12, 2)) << "the romaneio's first bill";
            EXPECT_EQ(registro.edDataFinal->date(), hoje);
            for (QCheckBox* c : {registro.cbPendentes, registro.cbImpressos, registro.cbCancelados}) EXPECT_TRUE(c->isChecked());
            QList<int> numeros;
            for (int i = 0; i < registro.Q_Fretes->recordCount(); ++i)
                numeros << registro.Q_Fretes->valueAt(i, registro.Q_Fretes->field("NUMERO_CTRC")).toInt();
            // The lists are compared in order, so this checks the sequence of the register's rows
            // as well as which bills it shows.
            EXPECT_EQ(numeros, (QList<int>{103, 104, 105}));
            return int(QDialog::Rejected);
        });
        opcoes.SpeedButton2->click();
        // The register was closed with Rejected, yet the options dialog still ends as Accepted:
        // its result does not follow that of the window it opened.
        EXPECT_EQ(opcoes.result(), int(QDialog::Accepted));
        return opcoes.result();
    });
    b.b_Exportacao_Frete->click();
    // Expectations inside a handler that is not run cannot fail. This flag turns a register that
    // did not open into a failure.
    EXPECT_TRUE(registroAberto);
    EXPECT_EQ(b.b_Exportacao_Frete->text(), "CTRC");
}

TEST_F(FreteNotas, TheOptionsGerarCtrcPressedWithOkOpensTheGenerationOnTheBrowsersLoad)
{
    // Romaneio 1632's notes all have their bills: the options dialog; its "Gerar CTRC" choice.
    TF_Nota_Faturada b;
    b.FreteRomaneio = QVariant(); // no freight type: the generation proposes "A Pagar"
    b.AbreNotas(1632);
    b.show();
    ASSERT_EQ(b.b_Exportacao_Frete->text(), "CTRC");
    b.DBGrid1->clearSelection();
    ASSERT_TRUE(b.Q_Nota_Fiscal->locate("SEQUENCIAL_NOTA_SAIDA", 16321));
    b.DBGrid1->selectCurrentRow();
    bool gerarAberto = false;
    // -1 is neither Rejected (0) nor Accepted (1), so the check at the end also fails if the
    // options handler did not run.
    int resultado = -1;
    ui.onModal([&](QDialog& d) {
        auto& opcoes = static_cast<TF_Nota_Faturada_CTRC&>(d);
        opcoes.rbGerarCTRC->setChecked(true);
        ui.onModal([&](QDialog& g) {
            // The checked cast gives null for any other dialog, which fails the expectation and
            // skips the field reads. The handler still returns Rejected, so the click can finish.
            auto* gerar = dynamic_cast<integrations::freight::TF_GerarFrete*>(&g);
            EXPECT_NE(gerar, nullptr) << "the freight generation, not the register";
            if (gerar) {
                gerarAberto = true;
                gerar->Prepara();
                EXPECT_EQ(gerar->edRemetente->Value(), 16011) << "the company of the browser's note";
                EXPECT_TRUE(gerar->rbAPagar->isChecked());
            }
            return int(QDialog::Rejected);
        });
        opcoes.SpeedButton2->click();
        resultado = opcoes.result();
        return resultado;
    });
    b.b_Exportacao_Frete->click();
    EXPECT_TRUE(gerarAberto);
    EXPECT_EQ(resultado, int(QDialog::Accepted)) << "the choice ran and the options closed";
    // The two runs are the options dialog and the generation. A further modal dialog on the way
    // would raise the count.
    EXPECT_EQ(ui.modalRuns(), 2);
}

// The generation opens directly from the button here, without the options dialog, because the
// caption is "Gerar CTRC". The register then opens from inside the generation's own click.
TEST_F(FreteNotas, GerarCtrcGeneratesTheBillsOfTheChosenNotesAndOpensTheRegisterOnThem)
{
    // Romaneio 1631's notes without their bills.
    banco().execute("DELETE FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc IN (16101, 16102)");
    // The note links and the receivable titles that carry these bill ids go before the bills, so
    // no row is left pointing at a deleted bill.
    banco().execute("DELETE FROM tulva_fin.titulo_receber WHERE id_frete_ctrc IN (16101, 16102)");
    banco().execute("DELETE FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc IN (16101, 16102)");
    TF_Nota_Faturada b;
    b.FreteRomaneio = QVariant(); // no freight type: the generation proposes "A Pagar"
    b.AbreNotas(1631);
    b.show();
    ASSERT_EQ(b.b_Exportacao_Frete->text(), "Gerar CTRC");
    b.DBGrid1->clearSelection();
    // The selection is cleared once, before the loop, so the second pass adds note 16312 to 16311
    // and both are handed to the generation.
    for (int nota : {16311, 16312}) {
        ASSERT_TRUE(b.Q_Nota_Fiscal->locate("SEQUENCIAL_NOTA_SAIDA", nota));
        b.DBGrid1->selectCurrentRow();
    }
    // Declared outside the handlers, which fill it by reference, because the register is gone by
    // the time the list is checked.
    QList<int> listados;
    ui.onModal([&](QDialog& d) {
        auto& g = static_cast<integrations::freight::TF_GerarFrete&>(d);
        g.Prepara();
        EXPECT_EQ(g.edRemetente->Value(), 16011) << "the company's own entity";
        EXPECT_FALSE(g.edRemetente->isEnabled());
        EXPECT_DOUBLE_EQ(g.edPesoNotas->Value(), 4300);
        EXPECT_DOUBLE_EQ(g.edQtdeItens->Value(), 172);
        EXPECT_TRUE(g.rbAPagar->isChecked());
        g.edPreco->setValue(1601);
        // Setting the value from code moves no focus, so the exit step of the price field is
        // called by hand.
        g.PrecoExit();
        g.edNaturezaManual->setValue(1601);
        g.edTransportadora->setText("1601");
        ui.onModal([&](QDialog& r) {
            auto& registro = static_cast<integrations::freight::TF_Fretes_CTRC&>(r);
            r.show();
            for (int i = 0; i < registro.Q_Fretes->recordCount(); ++i)
                listados << registro.Q_Fretes->valueAt(i, registro.Q_Fretes->field("SEQUENCIAL_NOTA_SAIDA")).toInt();
            r.hide();
            return int(QDialog::Rejected);
        });
        g.B_GerarFrete->click();
        return g.result();
    });
    b.b_Exportacao_Frete->click();
    // The ordered aggregate gives one fixed text: a missing bill shortens it, and a second bill
    // for a note would repeat its number, as in "16311,16311,16312". The conditions tie the rows
    // to the entries made above: price 1601, and quempaga 1 with "A Pagar" left checked.
    EXPECT_EQ(banco().scalar("SELECT string_agg(CAST(sequencial_nota_saida AS varchar), ',' ORDER BY sequencial_nota_saida) "
                             "  FROM tulva_pec.frete_ctrc WHERE sequencial_nota_saida IN (16311, 16312) AND situacao = 'P' "
                             "   AND data_emissao = current_date AND id_preco_frete = 1601 AND quempaga = 1")
                  .toString(),
              "16311,16312");
    // The order of the register's rows is not tested here. Sorting keeps duplicates, so a note
    // listed twice still fails.
    std::sort(listados.begin(), listados.end());
    EXPECT_EQ(listados, (QList<int>{16311, 16312})) << "the register on today's pending bills";
    // AbreNotas is not called again after the generation, so the click itself must have brought
    // the caption up to date.
    EXPECT_EQ(b.b_Exportacao_Frete->text(), "CTRC");
}

} // namespace

// The invoiced-notes browser's freight button on real PostgreSQL: its caption by the romaneio's
// notes and their bills, its selection check, and its options dialog opening the freight bill
// register of the romaneio on the company and from the date of the romaneio's first bill.
#include "invoicing/TF_Nota_Faturada.h"
#include "invoicing/TF_Nota_Faturada_CTRC.h"

#include "frame/FrameTestSupport.h"
#include "integrations/freight/TF_Fretes_CTRC.h"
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

using namespace tulva;
using namespace tulva::invoicing;

namespace {

// The freight rows are loaded inside each test's transaction, so the suites of this program that
// seed the invoicing rows find the database as they expect.
class FreteNotas : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute("BEGIN");
        test::SemeiaSeFaltar(banco(), "empresa", "SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1");
        test::Semeia(banco(), "fretes");
    }
    void TearDown() override { banco().execute("ROLLBACK"); }
    platform::Connection& banco() { return biblioteca.banco(); }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
};

TEST_F(FreteNotas, TheButtonReadsGerarCtrcWhileANoteOfTheRomaneioHasNoBill)
{
    TF_Nota_Faturada b;
    b.AbreNotas(1631);
    EXPECT_EQ(b.b_Exportacao_Frete->text(), "CTRC") << "both notes have their bills";
    EXPECT_TRUE(b.b_Exportacao_Frete->isEnabled());
    banco().execute("DELETE FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = 16102");
    b.AbreNotas(1631);
    EXPECT_EQ(b.b_Exportacao_Frete->text(), "Gerar CTRC");
    EXPECT_FALSE(b.b_Exportacao_Frete->isEnabled()) << "the freight generation waits for its window";
    EXPECT_FALSE(b.b_Exportacao_Frete->toolTip().isEmpty());
    // A cancelled note needs no bill.
    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 16312");
    b.AbreNotas(1631);
    EXPECT_EQ(b.b_Exportacao_Frete->text(), "CTRC");
}

TEST_F(FreteNotas, EditarCtrcOpensTheRegisterOfTheRomaneiosBills)
{
    TF_Nota_Faturada b;
    b.AbreNotas(1632);
    b.show();
    ASSERT_TRUE(b.b_Exportacao_Frete->isEnabled());
    b.DBGrid1->clearSelection();
    b.b_Exportacao_Frete->click();
    EXPECT_EQ(ui.texts(), QStringList{"ATENÇÃO: É necessário selecionar a(s) nota(s) !"});

    ASSERT_TRUE(b.Q_Nota_Fiscal->locate("SEQUENCIAL_NOTA_SAIDA", 16321));
    b.DBGrid1->selectCurrentRow();
    const QDate hoje = banco().scalar("SELECT current_date").toDate();
    bool registroAberto = false;
    ui.onModal([&](QDialog& d) {
        auto& opcoes = static_cast<TF_Nota_Faturada_CTRC&>(d);
        EXPECT_EQ(opcoes.SequencialRomaneio, 1632);
        EXPECT_TRUE(opcoes.rbEditarCTRC->isChecked());
        EXPECT_FALSE(opcoes.rbGerarCTRC->isEnabled());
        EXPECT_FALSE(opcoes.rbGerarCTRC->toolTip().isEmpty());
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
            EXPECT_EQ(numeros, (QList<int>{103, 104, 105}));
            return int(QDialog::Rejected);
        });
        opcoes.SpeedButton2->click();
        EXPECT_EQ(opcoes.result(), int(QDialog::Accepted));
        return opcoes.result();
    });
    b.b_Exportacao_Frete->click();
    EXPECT_TRUE(registroAberto);
    EXPECT_EQ(b.b_Exportacao_Frete->text(), "CTRC");
}

} // namespace

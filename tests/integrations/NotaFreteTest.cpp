// The notes a freight bill carries, through the editor's page "&Nota Fiscal Transportada" and the
// note form on real PostgreSQL: one model per bill (also for its only note), a model-1A note never
// the company's own, the panels and the fields a change of model clears, an own note chosen by
// lookup, and the key of the bill company's note of the number typed.
#include "FretesSupport.h"

#include "integrations/freight/TF_Frete_CTRC_Nota.h"

#include "frame/TF_PesquisaGlobal2.h"
#include "platform/DBControls.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

using namespace tulva;
using namespace tulva::integrations::freight;

namespace {

using test::Fretes;

// Each test here runs as steps inside nested modal dialogs. naNota opens the editor on a bill,
// goes to the notes page and clicks the button the test picks. `passo` then works on the open note
// form, and `depois` on the editor once that form has closed. What was stored is checked
// afterwards by SQL, so a test does not rest on the screen alone.
class Notas : public Fretes {
protected:
    // The editor on a bill, and the note form run by `botao` of its notes page with `passo`.
    void naNota(int frete, const std::function<QPushButton*(TF_Fretes_CTRC_Detalhe&)>& botao,
                const std::function<void(TF_Frete_CTRC_Nota&)>& passo, const std::function<void(TF_Fretes_CTRC_Detalhe&)>& depois = {})
    {
        // Each handler is registered before the click that opens its dialog: the editor's before
        // B_Altera, the note form's before `botao`. A modal dialog holds up the code that opened
        // it, so a handler set after the click would come too late.
        ui.onModal([&](QDialog& d) {
            auto& e = static_cast<TF_Fretes_CTRC_Detalhe&>(d);
            e.PageControl1->setCurrentIndex(2);
            ui.onModal([&](QDialog& n) {
                passo(static_cast<TF_Frete_CTRC_Nota&>(n));
                // The form is closed as rejected whatever the step did, so a note is stored only
                // if the step itself clicks B_Grava.
                return int(QDialog::Rejected);
            });
            botao(e)->click();
            if (depois) depois(e);
            return int(QDialog::Rejected);
        });
        // A failed ASSERT leaves only naNota, not the test that called it. If the bill is not in
        // the list, no step runs and the test goes on to its closing database checks.
        ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", frete));
        registro().B_Altera->click();
    }
    static QVariant campo(TF_Frete_CTRC_Nota& n, const char* nome) { return n.MainTable->field(QString::fromLatin1(nome)).value(); }
    static QPushButton* inclui(TF_Fretes_CTRC_Detalhe& e) { return e.btnIncluiNota; }
    static QPushButton* altera(TF_Fretes_CTRC_Detalhe& e) { return e.btnAlteraNota; }
    // The expected key is read from the invoice table by id, so the tests compare with the stored
    // data and not with a copy of it.
    QString chaveDe(int notaFiscal)
    {
        return banco().scalar("SELECT chave_acesso FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :n", {{"n", notaFiscal}}).toString();
    }
};

TEST_F(Notas, ABillOfNFeRefusesAModel1ANoteNamingTheStoredModel)
{
    // The bill already has one NF-e note. A new note starts as model 55 and as the company's own,
    // with its bill and its own id filled in before any save.
    naNota(16101, inclui, [&](TF_Frete_CTRC_Nota& n) {
        EXPECT_EQ(campo(n, "MODELO_NF").toString(), "55");
        EXPECT_EQ(campo(n, "NOTA_FISCAL_PROPRIA").toInt(), 1);
        EXPECT_EQ(campo(n, "ID_FRETE_CTRC").toInt(), 16101);
        EXPECT_FALSE(campo(n, "ID_FRETE_CTRC_NOTA").isNull());
        // isVisibleTo(&n) tells whether a panel would show when the form shows, so the check does
        // not depend on the form being on screen.
        EXPECT_TRUE(n.pnlNFe->isVisibleTo(&n) && n.pnlPropria->isVisibleTo(&n));
        EXPECT_FALSE(n.pnlModelo1A->isVisibleTo(&n) || n.pnlTerceiros->isVisibleTo(&n));
        n.rgModelo->setItemIndex(1);
        EXPECT_EQ(campo(n, "MODELO_NF").toString(), "1A");
        EXPECT_TRUE(n.pnlModelo1A->isVisibleTo(&n));
        EXPECT_FALSE(n.pnlNFe->isVisibleTo(&n));
        // Number and total are typed after the change of model, because that change clears them.
        n.MainTable->field("NUMERO_DOCUMENTO").setValue(911);
        n.MainTable->field("VALOR_TOTAL_NF").setValue(1500);
        n.B_Grava->click();
        EXPECT_EQ(ui.texts().last(),
                  "Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie NFe!\r"
                  "Somente é possível inserir notas com a mesma espécie.");
        EXPECT_EQ(n.MainTable->state(), platform::DatasetState::Insert) << "the note stays for the user to correct";
    });
    // The count is still 1: the refused note did not reach the table.
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc = 16101"), 1);
}

TEST_F(Notas, ChangingTheModelOfABillsOnlyNoteIsRefusedAsWell)
{
    registro().cbEmpresa->setCurrentIndex(registro().cbEmpresa->findData(16.0));
    // In Qt setCurrentIndex does not emit activated, which is for a user's choice, so the test
    // emits it itself to have the list follow company 16.
    emit registro().cbEmpresa->activated(registro().cbEmpresa->currentIndex());
    naNota(16106, altera, [&](TF_Frete_CTRC_Nota& n) {
        EXPECT_EQ(campo(n, "MODELO_NF").toString(), "1A");
        EXPECT_TRUE(n.pnlModelo1A->isVisibleTo(&n));
        n.rgModelo->setItemIndex(0);
        n.B_Grava->click();
        // The message names the model already stored, 1A, and not the one just chosen.
        EXPECT_TRUE(ui.texts().last().contains("com a espécie NF Modelo 1A!")) << ui.texts().last().toStdString();
    });
    EXPECT_EQ(banco().scalar("SELECT modelo_nf FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc_nota = 16106").toString(), "1A");
}

TEST_F(Notas, AModel1ANoteIsNeverTheCompanysOwnAndAChangeOfModelClearsItsFields)
{
    // Without this the bill's stored NF-e note would make the 1A note be refused, as in the first
    // test.
    banco().execute("DELETE FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc = 16101");
    naNota(16101, inclui, [&](TF_Frete_CTRC_Nota& n) {
        EXPECT_TRUE(n.cbNotaPropria->isChecked());
        // Number and key are filled first so that the change of model has something to clear.
        n.MainTable->field("NUMERO_DOCUMENTO").setValue(7001);
        n.MainTable->field("CHAVE_ACESSO_NFE").setValue("123");
        n.rgModelo->setItemIndex(1);
        for (const char* c : {"NUMERO_DOCUMENTO", "CHAVE_ACESSO_NFE", "DATA_EMISSAO", "SERIE", "VALOR_TOTAL_NF"})
            EXPECT_TRUE(campo(n, c).isNull()) << c;
        n.MainTable->field("DATA_EMISSAO").setValue(QDate(2026, 11, 28));
        n.MainTable->field("SERIE").setValue("1");
        n.MainTable->field("NUMERO_DOCUMENTO").setValue(911);
        n.MainTable->field("BASE_CALCULO_ICMS").setValue(1500);
        n.MainTable->field("VALOR_ICMS").setValue(180);
        n.MainTable->field("VALOR_TOTAL_NF").setValue(1500);
        n.MainTable->field("CODIGO_NATUREZA_OPERACAO").setValue(5102);
        n.resize(620, 420);
        test::SalvaRetrato(n, "frete_ctrc_nota_1a.png");
        n.B_Grava->click();
    }, [&](TF_Fretes_CTRC_Detalhe& e) {
        // An ASSERT in this lambda ends only the lambda; the SQL checks below still run.
        ASSERT_EQ(e.Q_Notas->recordCount(), 1) << "the editor's list read again";
        EXPECT_EQ(e.Q_Notas->field("MODELO_DESCRICAO").asString(), "NF Modelo 1A");
        EXPECT_EQ(e.Q_Notas->field("NF_PROPRIA_DESCRICAO").asString(), "TERCEIROS");
    });
    const platform::Result r = banco().exec("SELECT modelo_nf, nota_fiscal_propria, numero_documento, valor_total_nf, chave_acesso_nfe "
                                            "FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc = 16101");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toString(), "1A");
    EXPECT_EQ(r.value(0, 1).toInt(), 0) << "saved not own although the box was checked before the model changed";
    EXPECT_EQ(r.value(0, 2).toInt(), 911);
    EXPECT_DOUBLE_EQ(r.value(0, 3).toDouble(), 1500);
    // The "123" typed while the model was still 55 was cleared and not saved.
    EXPECT_TRUE(r.value(0, 4).isNull());
}

TEST_F(Notas, AnOwnNoteChosenByLookupShowsItsKeyThroughItsNFe)
{
    // The bill is emptied so that the note chosen below is the only row in the editor's list.
    banco().execute("DELETE FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc = 16101");
    QStringList listadas;
    naNota(16101, inclui, [&](TF_Frete_CTRC_Nota& n) {
        // A third dialog, the lookup, opens from within the note form, so its handler is set here,
        // just before btnNotaSaida is clicked.
        ui.onModal([&](QDialog& d) {
            auto& p = static_cast<frame::TF_PesquisaGlobal2&>(d);
            for (p.Query->first(); !p.Query->eof(); p.Query->next()) listadas << p.Query->field("Sequencial").asString();
            // The loop leaves the cursor past the last row; locate puts it back on 16311, the row
            // that accepting the dialog takes.
            EXPECT_TRUE(p.Query->locate("Sequencial", 16311));
            return int(QDialog::Accepted);
        });
        n.btnNotaSaida->click();
        EXPECT_EQ(campo(n, "SEQUENCIAL_NOTA_SAIDA").toInt(), 16311);
        EXPECT_EQ(campo(n, "NUMERO_DOCUMENTO").toInt(), 7001);
        EXPECT_EQ(n.lblChaveAcesso->text(), chaveDe(16311));
        // An own note keeps no key of its own: the label shows the key of invoice 16311 while
        // CHAVE_ACESSO_NFE stays null.
        EXPECT_TRUE(campo(n, "CHAVE_ACESSO_NFE").isNull());
        n.B_Grava->click();
    }, [&](TF_Fretes_CTRC_Detalhe& e) {
        ASSERT_EQ(e.Q_Notas->recordCount(), 1);
        EXPECT_EQ(e.Q_Notas->field("CHAVE_ACESSO").asString(), chaveDe(16311)) << "the list's key through the note's NF-e";
        EXPECT_TRUE(e.Q_Notas->field("CHAVE_ACESSO_NFE").isNull());
        EXPECT_EQ(e.Q_Notas->field("NF_PROPRIA_DESCRICAO").asString(), "PRÓPRIA");
        e.resize(1180, 760);
        test::SalvaRetrato(e, "fretes_ctrc_detalhe_notas.png");
    });
    // Only which notes are offered matters, not their order. The ids all have five digits, so
    // sorting them as text gives numeric order.
    listadas.sort();
    EXPECT_EQ(listadas, (QStringList{"16311", "16312", "16321", "16322", "16323"})) << "company 1's authorised notes only";
}

TEST_F(Notas, TheKeyOfATypedNumberIsTheBillCompanysNoteOfThatSeries)
{
    // Company 16's note 7001, recorded before company 1's: the first of that number in any company.
    banco().execute("INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, serie, numero_documento, chave_acesso) "
                    "VALUES (16300, 16, 'A', '1', 7001, 'CHAVE DA EMPRESA 16')");
    naNota(16101, altera, [&](TF_Frete_CTRC_Nota& n) {
        EXPECT_EQ(n.lblChaveAcesso->text(), chaveDe(16311)) << "shown on show";
        n.MainTable->field("NUMERO_DOCUMENTO").setValue(7002);
        // Setting the field from code moves no focus, so the exit handler is called directly to
        // look the key up again.
        n.NotaSaidaExit();
        EXPECT_EQ(n.lblChaveAcesso->text(), chaveDe(16312));
        n.MainTable->field("NUMERO_DOCUMENTO").setValue(7001);
        // Number 7001 now exists twice, as 16300 of company 16 and 16311 of company 1. A lookup by
        // number alone could return the wrong company's key.
        n.NotaSaidaExit();
        EXPECT_EQ(n.lblChaveAcesso->text(), chaveDe(16311)) << "company 1's, not company 16's";
        EXPECT_EQ(campo(n, "CHAVE_ACESSO").toString(), chaveDe(16311)) << "in the list's key column";
        n.MainTable->field("SERIE").setValue("9");
        n.NotaSaidaExit();
        // The label is emptied when nothing matches, so the key of the previous number does not
        // linger.
        EXPECT_EQ(n.lblChaveAcesso->text(), "") << "no note of that series";
        // The answer is set before the click, since a question box would hold up the code after
        // it.
        ui.answer(QMessageBox::No);
        n.B_Sair->click();
    });
}

TEST_F(Notas, AnotherIssuersNoteShowsItsKeyBoxAndANoteIsDeletedAfterTheQuestion)
{
    naNota(16101, altera, [&](TF_Frete_CTRC_Nota& n) {
        // click() is used and not setChecked, which in Qt does not emit clicked.
        n.cbNotaPropria->click();
        EXPECT_EQ(campo(n, "NOTA_FISCAL_PROPRIA").toInt(), 0);
        EXPECT_TRUE(n.pnlTerceiros->isVisibleTo(&n));
        EXPECT_FALSE(n.pnlPropria->isVisibleTo(&n));
        n.MainTable->field("CHAVE_ACESSO_NFE").setValue(QString(44, u'3'));
        n.resize(620, 300);
        test::SalvaRetrato(n, "frete_ctrc_nota.png");
        n.B_Grava->click();
    }, [&](TF_Fretes_CTRC_Detalhe& e) {
        // For another issuer's note the list's CHAVE_ACESSO is the key typed on the form, where an
        // own note gets it from its invoice.
        EXPECT_EQ(e.Q_Notas->field("CHAVE_ACESSO").asString(), QString(44, u'3'));
        ui.answer(QMessageBox::Yes);
        e.btnExcluiNota->click();
        EXPECT_EQ(ui.texts().last(), "Deseja excluir registro?");
        EXPECT_EQ(e.Q_Notas->recordCount(), 0);
    });
    // The row is gone from the table too, not just from the editor's list.
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc = 16101"), 0);
}

} // namespace

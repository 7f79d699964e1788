// The freight bill editor headless on real PostgreSQL, through the register's "&Novo" and
// "&Altera": a new bill's defaults and numbering, its values computed and saved; a number taken
// meanwhile refused; an existing bill's exits on show (its toll and address kept); a released
// bill disabled; a refused or failed save keeping the user's values in edit; the vehicle, the
// CFOP's preconditions and the observation inserts.
#include "FretesSupport.h"

#include "platform/DBControls.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

using namespace tulva;
using namespace tulva::integrations::freight;

namespace {

using test::Fretes;

// Drives the real editor through the register's buttons, with each test's checks run as a callback
// inside the modal run. Two views of a bill are compared throughout: campo reads the record buffer
// being edited, while coluna and conta ask the database, so a value can already differ in one and
// not yet in the other.
class Editor : public Fretes {
protected:
    // Runs the editor on a new bill (id 0) or on the listed bill, with the step given while it is
    // up; the step returns with the editor left as it wants it.
    void edita(int id, const std::function<void(TF_Fretes_CTRC_Detalhe&)>& passo)
    {
        TF_Fretes_CTRC& r = registro();
        bool rodou = false;
        // The handler must be in place before the button is clicked, because the click does not
        // return until the modal editor has ended. It captures by reference, which holds because
        // it runs during that click, while edita's locals are alive.
        ui.onModal([&](QDialog& d) {
            rodou = true;
            // The cast is unchecked, so this step may meet no dialog but the freight bill editor.
            passo(static_cast<TF_Fretes_CTRC_Detalhe&>(d));
            // The dialog result is Rejected whatever the step did; a test that wants a save clicks
            // B_Grava itself and judges the outcome by the dataset or the database.
            return int(QDialog::Rejected);
        });
        if (id == 0) r.B_Novo->click();
        else {
            // A failed ASSERT returns from edita alone: the calling test goes on, with its step
            // not run.
            ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", id)) << id;
            r.B_Altera->click();
        }
        // Without this check, an editor that failed to open would leave the step's expectations
        // unrun and the test would pass.
        EXPECT_TRUE(rodou);
    }
    // A value typed into a box and the box left.
    static void digita(TF_Fretes_CTRC_Detalhe& e, platform::DataAware& caixa, const QVariant& valor)
    {
        // Writes the field directly and then runs the box's exit handling, where look-ups and
        // calculations take place. Tests that call setValue on a field without runExit do so to
        // place a value without setting off those effects. Enter handling is not run here and has
        // to be called separately where it matters.
        e.MainTable->field(caixa.dataField()).setValue(valor);
        caixa.runExit();
    }
    static QVariant campo(TF_Fretes_CTRC_Detalhe& e, const char* nome) { return e.MainTable->field(QString::fromLatin1(nome)).value(); }
    // What a valid new bill needs, typed into its boxes.
    static void preenche(TF_Fretes_CTRC_Detalhe& e)
    {
        // Sender and recipient have to come before the cargo nature: leaving the nature's box
        // derives the CFOP from both their states, and with one missing it gives a message and
        // leaves the CFOP null.
        digita(e, *e.edtRemetente, 16011);
        digita(e, *e.edtDestinatario, 16012);
        digita(e, *e.edtColeta, 16001);
        digita(e, *e.edtEntrega, 16002);
        digita(e, *e.edtNatureza, 1601);
    }
};

// Follows one bill from its defaults through look-ups and calculations to the stored row. The
// order of typing matters, since each amount builds on the one before: weight and price give the
// subtotal, other charges the base, the rate the ICMS, and both of these the total.
TEST_F(Editor, ANewBillTakesItsDefaultsItsNumberAndItsValuesAndIsSavedPending)
{
    edita(0, [&](TF_Fretes_CTRC_Detalhe& e) {
        EXPECT_EQ(e.MainTable->state(), platform::DatasetState::Insert);
        EXPECT_EQ(e.PageControl1->currentIndex(), 0);
        // The key is assigned when the record is inserted into the dataset, before anything is
        // saved.
        EXPECT_FALSE(campo(e, "ID_FRETE_CTRC").isNull());
        EXPECT_EQ(campo(e, "NUMERO_CTRC").toInt(), 106) << "company 1 numbers its own bills";
        EXPECT_EQ(campo(e, "SERIE").toString(), "A1") << "the outgoing-freight category's series";
        EXPECT_EQ(campo(e, "DATA_EMISSAO").toDate(), QDate::currentDate()) << "the workstation's date";
        EXPECT_EQ(campo(e, "QUEMPAGA").toInt(), 0);
        EXPECT_EQ(campo(e, "TIPO_PRECO").toInt(), 3);
        EXPECT_EQ(campo(e, "TIPO_VIAGEM").toString(), "I");
        EXPECT_EQ(campo(e, "TIPO_CONHECIMENTO").toString(), "N");
        EXPECT_EQ(campo(e, "SITUACAO_CTE").toString(), "D");
        EXPECT_EQ(campo(e, "NOTA_PROPRIA").toInt(), 1);
        EXPECT_EQ(campo(e, "LIBERADO").toInt(), 0);
        EXPECT_EQ(campo(e, "VALOR_TOTAL").toDouble(), 0);
        EXPECT_TRUE(e.edtMarca->isEnabled() && !e.edtMarca->isReadOnly()) << "no fleet vehicle: typed by hand";
        preenche(e);
        EXPECT_EQ(campo(e, "NOME_DESTINATARIO").toString(), "Casa de Carnes Paulista Ltda");
        EXPECT_EQ(campo(e, "ENDERECO_DESTINATARIO").toString(), "Av. Paulista 1600") << "a new bill copies the address";
        EXPECT_EQ(campo(e, "UF_DESTINATARIO").toString(), "SP");
        EXPECT_EQ(campo(e, "CODIGO_NATUREZA_OPERACAO").toString(), "6353") << "the cargo nature derives the CFOP of MS to SP";
        EXPECT_EQ(campo(e, "CIDADE_ENTREGA").toString(), "SÃO PAULO");
        // 12345 kg at 100,00 a ton; the first price handling copies no toll.
        digita(e, *e.edtPesoFrete, 12345);
        // digita runs just the exit, so entering the price box is done by hand first, as it would
        // be for a user moving into it.
        e.PrecoFreteEnter();
        digita(e, *e.edtPrecoFrete, 1601);
        EXPECT_EQ(e.ValorTonelada(), 100);
        EXPECT_EQ(e.lblValorTonelada->text(), "100,00");
        EXPECT_EQ(e.lblDescricaoPreco->text(), "SÃO PAULO");
        EXPECT_EQ(campo(e, "TIPO_PRECO").toInt(), 1);
        // 12345 kg is 12.345 t, and 12.345 x 100.00 = 1234.50.
        EXPECT_DOUBLE_EQ(campo(e, "VALOR_SUBTOTAL").toDouble(), 1234.50);
        EXPECT_DOUBLE_EQ(campo(e, "VALOR_PEDAGIO").toDouble(), 0);
        digita(e, *e.edtOutros, 10.10);
        // 1234.50 of freight, no toll and 10.10 of other charges make 1244.60.
        EXPECT_DOUBLE_EQ(campo(e, "BASE_CALCULO").toDouble(), 1244.60);
        digita(e, *e.edtAliquota, 12);
        // 1244.60 x 12 % = 149.352, rounded to two places before it goes into the total.
        EXPECT_DOUBLE_EQ(campo(e, "VALOR_ICMS").toDouble(), 149.35) << "149,352 to cents";
        // The total is worked out on entering its box, so the enter handler is run directly:
        // 1244.60 + 149.35 = 1393.95.
        e.edtTotal->onEnter(*e.edtTotal);
        EXPECT_DOUBLE_EQ(campo(e, "VALOR_TOTAL").toDouble(), 1393.95) << "the taker pays the ICMS";
        e.MainTable->field("OBSERVACAO").setValue("carga resfriada");
        e.resize(1180, 760);
        // Saves one picture for each of the three pages, numbered from 1 while the tab index
        // starts at 0; the resize before the loop gives them one common size.
        for (int pagina = 0; pagina < 3; ++pagina) {
            e.PageControl1->setCurrentIndex(pagina);
            test::SalvaRetrato(e, QStringLiteral("fretes_ctrc_detalhe_%1.png").arg(pagina + 1));
        }
        e.B_Grava->click();
    });
    // The row is found by its number because the key was generated. The query runs after the
    // editor has ended, so it sees what the save stored and not the edit buffer.
    const platform::Result f = banco().exec("SELECT situacao, codigo_empresa, numero_ctrc, serie, data_emissao::date, data_retorno::date, "
                                            "valor_subtotal, valor_icms, valor_total, codigo_natureza_operacao, observacao, "
                                            "alterado, usuario_alteracao FROM tulva_pec.frete_ctrc WHERE numero_ctrc = 106");
    // The later reads need this row, hence ASSERT; on failure the messages the editor gave are
    // printed, which usually name the reason for a refused save.
    ASSERT_EQ(f.rowCount(), 1) << ui.texts().join(" | ").toStdString();
    EXPECT_EQ(f.value(0, 0).toString(), "P");
    EXPECT_EQ(f.value(0, 1).toInt(), 1);
    EXPECT_EQ(f.value(0, 3).toString(), "A1");
    EXPECT_EQ(f.value(0, 4).toDate(), QDate::currentDate());
    EXPECT_EQ(f.value(0, 5).toDate(), QDate::currentDate()) << "the return date defaults to the issue date";
    EXPECT_DOUBLE_EQ(f.value(0, 6).toDouble(), 1234.50);
    EXPECT_DOUBLE_EQ(f.value(0, 7).toDouble(), 149.35);
    EXPECT_DOUBLE_EQ(f.value(0, 8).toDouble(), 1393.95);
    EXPECT_EQ(f.value(0, 9).toInt(), 6353);
    // Typed in lower case and stored in capitals.
    EXPECT_EQ(f.value(0, 10).toString(), "CARGA RESFRIADA");
    // A first save leaves the change mark at 0 and the changing user null; saving an existing bill
    // sets both.
    EXPECT_EQ(f.value(0, 11).toInt(), 0);
    EXPECT_TRUE(f.value(0, 12).isNull());
    EXPECT_TRUE(lista().locate("NUMERO_CTRC", 106)) << "the register lists the new bill";
}

// The number of a new bill by the company's numbering.
TEST_F(Editor, TheNumberFollowsTheCompanysNumbering)
{
    // One numbering rule: ajuste holds the SQL that sets it up, with statements separated by
    // semicolons and nullptr for the seed as it stands; empresa is the company picked in the
    // register; numero and serie are what the new bill must show.
    struct Caso {
        const char* nome;
        const char* ajuste;
        double empresa;
        int numero;
        const char* serie;
    } casos[] = {
        {"own numbering", nullptr, 1, 106, "A1"},
        {"shared numbering",
         "UPDATE tulva_ven.parametros SET controla_ctrc_empresa = 0, categoria_frete_saida = NULL WHERE codigo_empresa = 1", 1, 106, "U"},
        {"shared with company 16",
         "UPDATE tulva_ven.parametros SET controla_ctrc_empresa = 0 WHERE codigo_empresa = 1;"
         "UPDATE tulva_pec.frete_ctrc SET numero_ctrc = 300 WHERE id_frete_ctrc = 16106",
         1, 301, "A1"},
        // Company 16 has no freight supplier: every parameter reads 0, so no number is read.
        {"company without freight supplier", nullptr, 16, 1, "U"},
        {"company 16 sharing the numbering",
         "UPDATE tulva_ven.parametros SET fornecedor_frete = 1601 WHERE codigo_empresa = 16", 16, 2, "U"},
        {"CT-e in production", "UPDATE tulva_ven.parametros SET utiliza_cte = 1, identificacao_ambiente_cte = 1, serie_cte = '7' "
                               "WHERE codigo_empresa = 1", 1, 1, "7"},
        {"production, next number", "UPDATE tulva_ven.parametros SET utiliza_cte = 1, identificacao_ambiente_cte = 1 "
                                    "WHERE codigo_empresa = 1; INSERT INTO tulva_mat.numero_cte VALUES (1, 41)", 1, 42, "1"},
        {"no numbering: 1", "UPDATE tulva_ven.parametros SET identificacao_ambiente_cte = 1 WHERE codigo_empresa = 1", 1, 1, "A1"},
    };
    for (const Caso& c : casos) {
        // Each case changes parameters and must not reach the next one. Rolling back to a
        // savepoint undoes the case inside the transaction that is already open. Reusing the name
        // n is fine in PostgreSQL: a rollback goes to the newest savepoint of that name.
        banco().execute("SAVEPOINT n");
        if (c.ajuste)
            for (const QString& s : QString::fromUtf8(c.ajuste).split(';')) banco().execute(s);
        // The register is dropped and opened again after the adjustment, so that it starts from
        // the changed parameters and not from what it had read before.
        registro_.reset();
        registro();
        if (c.empresa != 1) {
            // Setting the index in code does not emit activated, which Qt reserves for a user's
            // choice; the signal is emitted by hand so that the register takes up the new company.
            registro().cbEmpresa->setCurrentIndex(registro().cbEmpresa->findData(c.empresa));
            emit registro().cbEmpresa->activated(registro().cbEmpresa->currentIndex());
        }
        edita(0, [&](TF_Fretes_CTRC_Detalhe& e) {
            EXPECT_EQ(campo(e, "NUMERO_CTRC").toInt(), c.numero) << c.nome;
            EXPECT_EQ(campo(e, "SERIE").toString(), QString::fromLatin1(c.serie)) << c.nome;
        });
        // The register goes before the rollback, so no open window is left showing rows that are
        // about to be undone.
        registro_.reset();
        banco().execute("ROLLBACK TO SAVEPOINT n");
    }
}

// The number is proposed when the bill is opened but checked again on saving, so one that was free
// at first can be refused later. After the refusal the same record can be given another number and
// saved.
TEST_F(Editor, ANumberTakenMeanwhileIsRefusedNamingItsBillAndTheValuesStayInEdit)
{
    edita(0, [&](TF_Fretes_CTRC_Detalhe& e) {
        // The bill inserted below takes 106, so the clash depends on this number. A failed ASSERT
        // in here leaves the step, not the test.
        ASSERT_EQ(campo(e, "NUMERO_CTRC").toInt(), 106);
        preenche(e);
        // Another workstation saves its bill 106 meanwhile.
        banco().execute("INSERT INTO tulva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, data_emissao) "
                        "VALUES (16199, 1, 106, '2026-12-20')");
        // Starts from the last page, so that finding page 0 in front afterwards proves that the
        // refusal moved there.
        e.PageControl1->setCurrentIndex(2);
        e.B_Grava->click();
        EXPECT_EQ(ultima(), "O número deste CTRC já pertence ao CTRC 106 da empresa 1, emitido em 20/12/2026! Informe outro número.");
        EXPECT_EQ(ui.messages().last().kind, platform::MessageKind::Erro);
        EXPECT_EQ(e.PageControl1->currentIndex(), 0) << "the number's page is brought to the front";
        EXPECT_EQ(e.MainTable->state(), platform::DatasetState::Insert);
        EXPECT_EQ(campo(e, "ID_ENTIDADE_DESTINATARIO").toInt(), 16012) << "the user's values stay";
        // The one row is the other workstation's; the refused save added none.
        EXPECT_EQ(conta("SELECT count(*) FROM tulva_pec.frete_ctrc WHERE numero_ctrc = 106"), 1);
        digita(e, *e.edtNumero, 107);
        e.B_Grava->click();
    });
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_pec.frete_ctrc WHERE numero_ctrc = 107 AND codigo_empresa = 1"), 1);
}

// Showing an existing bill runs the same look-ups as typing, yet must not overwrite what was
// saved. The toll and the address are therefore first set to values that the price and the
// recipient's record would not supply, which makes any copying visible.
TEST_F(Editor, AnExistingBillShowsWhatItsCodesNameAndKeepsItsTollAndAddress)
{
    banco().execute("UPDATE tulva_pec.frete_ctrc SET valor_pedagio = 50, endereco_destinatario = 'ENDERECO IMPRESSO' "
                    "WHERE id_frete_ctrc = 16101");
    edita(16101, [&](TF_Fretes_CTRC_Detalhe& e) {
        EXPECT_EQ(e.MainTable->state(), platform::DatasetState::Edit);
        EXPECT_EQ(campo(e, "DESCRICAO_NATUREZA").toString(), "CARNE BOVINA RESFRIADA");
        EXPECT_EQ(campo(e, "CIDADE_COLETA").toString(), "CAMPO GRANDE");
        EXPECT_EQ(campo(e, "CIDADE_PLACA").toString(), "CAMPO GRANDE");
        EXPECT_EQ(e.lblDescricaoPreco->text(), "SÃO PAULO");
        EXPECT_EQ(e.ValorTonelada(), 100);
        EXPECT_DOUBLE_EQ(campo(e, "VALOR_PEDAGIO").toDouble(), 50) << "the price run on show copies no toll";
        EXPECT_EQ(campo(e, "ENDERECO_DESTINATARIO").toString(), "ENDERECO IMPRESSO") << "the printed address is kept";
        EXPECT_EQ(campo(e, "CODIGO_NATUREZA_OPERACAO").toString(), "6353");
        // Either disabling the box or making it read-only satisfies this.
        EXPECT_FALSE(e.edtMarca->isEnabled() && !e.edtMarca->isReadOnly()) << "a fleet vehicle's brand is the fleet's";
        EXPECT_TRUE(e.TS_CTRC->isEnabled());
        // The same price entered again keeps the toll typed; another price brings its own.
        e.PrecoFreteEnter();
        digita(e, *e.edtPrecoFrete, 1601);
        EXPECT_DOUBLE_EQ(campo(e, "VALOR_PEDAGIO").toDouble(), 50);
        e.PrecoFreteEnter();
        digita(e, *e.edtPrecoFrete, 1602);
        // A changed price replaces the 50.00 typed earlier with its own toll. The subtotal becomes
        // 2.5 t x 80.00 = 200.00, and the base 200.00 + 12.30 = 212.30.
        EXPECT_DOUBLE_EQ(campo(e, "VALOR_PEDAGIO").toDouble(), 12.30);
        EXPECT_EQ(campo(e, "TIPO_PRECO").toInt(), 3);
        EXPECT_DOUBLE_EQ(campo(e, "VALOR_SUBTOTAL").toDouble(), 200.00) << "2500 kg at 80,00";
        EXPECT_DOUBLE_EQ(campo(e, "BASE_CALCULO").toDouble(), 212.30);
        // A price of another company is invalid.
        digita(e, *e.edtPrecoFrete, 1603);
        EXPECT_EQ(ultima(), "Código preço frete inválido");
        // An invalid price is removed from the record and its rate per ton returns to 0, so the
        // earlier price's rate does not linger.
        EXPECT_TRUE(campo(e, "ID_PRECO_FRETE").isNull());
        EXPECT_EQ(e.ValorTonelada(), 0);
        // Another recipient: its address is copied, and typed for an entity of type "E".
        EXPECT_TRUE(e.edtEnderecoDestinatario->isReadOnly());
        digita(e, *e.edtDestinatario, 16013);
        EXPECT_EQ(campo(e, "ENDERECO_DESTINATARIO").toString(), "Rua Hayel Bon Faker 1613");
        EXPECT_EQ(campo(e, "CIDADE_DESTINATARIO").toString(), "Dourados");
        EXPECT_FALSE(e.edtEnderecoDestinatario->isReadOnly());
        // Leaving: the changes are not wanted.
        ui.answer(QMessageBox::No);
        // The answer is queued before this click because the question comes up inside it. With No,
        // the new recipient and toll are dropped, and the row read afterwards still has 50.00 and
        // recipient 16012.
        e.B_Sair->click();
    });
    EXPECT_EQ(ui.texts().last(), "Dados alterados. Deseja gravar o registro?");
    EXPECT_DOUBLE_EQ(coluna(16101, "valor_pedagio").toDouble(), 50);
    EXPECT_EQ(coluna(16101, "id_entidade_destinatario").toInt(), 16012);
}

TEST_F(Editor, ARuralPropertyShowsInPlaceOfItsOwnersAddress)
{
    edita(16103, [&](TF_Fretes_CTRC_Detalhe& e) {
        // isVisibleTo asks whether the box would show if the editor were shown, so the result does
        // not depend on the editor being on screen.
        EXPECT_TRUE(e.edtPropriedadeRemetente->isVisibleTo(&e));
        EXPECT_FALSE(e.edtPropriedadeDestinatario->isVisibleTo(&e));
        EXPECT_EQ(campo(e, "END_REMETENTE").toString(), "FAZENDA BOA VISTA");
        EXPECT_EQ(campo(e, "CID_REMETENTE").toString(), "DOURADOS");
        EXPECT_EQ(campo(e, "CPF_CNPJ_REMETENTE").toString(), "16.015.000/0001-03") << "the property's CNPJ";
        EXPECT_EQ(campo(e, "RG_INSC_REMETENTE").toString(), "28.300.123-4");
        // Clearing the box clears the property.
        e.cbPrRuralRemetente->click();
        // Unticking does more than hide the box: the property's key is cleared too, so a later
        // save would not keep a property the user can no longer see.
        EXPECT_TRUE(campo(e, "ID_PROPRIEDADE_REMETENTE").isNull());
        EXPECT_FALSE(e.edtPropriedadeRemetente->isVisibleTo(&e));
    });
}

TEST_F(Editor, AReleasedBillOpensWithItsPagesDisabled)
{
    edita(16104, [&](TF_Fretes_CTRC_Detalhe& e) {
        EXPECT_FALSE(e.TS_CTRC->isEnabled());
        EXPECT_FALSE(e.TS_DadosAdicionais->isEnabled());
        EXPECT_FALSE(e.gbMercadoria->isEnabled());
        for (QPushButton* b : {e.btnIncluiNota, e.btnAlteraNota, e.btnExcluiNota}) EXPECT_FALSE(b->isEnabled());
        // Disabling the pages does not empty them: the bill's notes are still loaded for reading.
        EXPECT_EQ(e.Q_Notas->recordCount(), 1);
    });
    // The counterpart: a bill that is not released opens enabled, which ties the disabled pages
    // above to the release.
    edita(16101, [&](TF_Fretes_CTRC_Detalhe& e) { EXPECT_TRUE(e.TS_CTRC->isEnabled() && e.gbMercadoria->isEnabled()); });
}

// Takes one bill through four stopped saves in a row: missing CFOP, unknown CFOP, a question
// answered No, and a database error. Each cause is put right before the next, since an earlier
// check would otherwise stop the save first. The 10.00 typed at the start must survive them all
// and be stored by the last save.
TEST_F(Editor, ARefusedOrFailedSaveKeepsTheUsersValuesInEditAndTheDatabaseAsItWas)
{
    edita(16101, [&](TF_Fretes_CTRC_Detalhe& e) {
        digita(e, *e.edtOutros, 10);
        // The 10.00 of other charges enters the base at once, which stood at 295.50 before.
        EXPECT_DOUBLE_EQ(campo(e, "BASE_CALCULO").toDouble(), 305.50);
        // Cleared directly, without an exit, so that nothing derives the CFOP again before the
        // save.
        e.MainTable->field("CODIGO_NATUREZA_OPERACAO").clear();
        e.PageControl1->setCurrentIndex(1);
        e.B_Grava->click();
        EXPECT_EQ(ultima(), "O campo CFOP não foi informado!");
        EXPECT_EQ(ui.messages().last().kind, platform::MessageKind::Informacao);
        EXPECT_EQ(e.PageControl1->currentIndex(), 0);
        EXPECT_EQ(e.MainTable->state(), platform::DatasetState::Edit);
        EXPECT_DOUBLE_EQ(campo(e, "VALOR_OUTROS").toDouble(), 10);
        // A CFOP that is no outgoing one.
        e.MainTable->field("CODIGO_NATUREZA_OPERACAO").setValue("1353");
        e.B_Grava->click();
        EXPECT_EQ(ultima(), "Natureza de Operação inexistente !");
        // A trip of another vehicle asks; No stops the save.
        e.MainTable->field("CODIGO_NATUREZA_OPERACAO").setValue("6353");
        e.MainTable->field("PLACA").setValue("NRX 2C34");
        ui.answer(QMessageBox::No);
        e.B_Grava->click();
        EXPECT_EQ(ultima(), "Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? ");
        // The original plate goes back so that the next save gets past the trip question and
        // reaches the database.
        e.MainTable->field("PLACA").setValue("HQT 1A23");
        // The database refuses an observation past its 200 characters: the error is shown, the
        // save is undone, and the row is still the user's, in edit.
        e.MainTable->field("OBSERVACAO").setValue(QString(250, u'x'));
        // Taken just before the save, so the difference counts the dialogs of this one attempt.
        const int modais = ui.modalRuns();
        e.B_Grava->click();
        EXPECT_EQ(ui.modalRuns(), modais + 1) << "the error form";
        EXPECT_EQ(e.MainTable->state(), platform::DatasetState::Edit);
        EXPECT_DOUBLE_EQ(campo(e, "VALOR_OUTROS").toDouble(), 10);
        EXPECT_EQ(campo(e, "OBSERVACAO").toString().size(), 250);
        // In PostgreSQL a failed statement blocks its transaction until a rollback. The
        // transaction being open and the column reads below succeeding show that the failed save
        // alone was undone, leaving the surrounding work usable.
        EXPECT_TRUE(banco().inTransaction());
        // Database against buffer: the row still has 0 while the editor holds 10.00, and the
        // change mark was not left behind either.
        EXPECT_DOUBLE_EQ(coluna(16101, "valor_outros").toDouble(), 0);
        EXPECT_EQ(coluna(16101, "alterado").toInt(), 0);
        // Corrected, it saves.
        e.MainTable->field("OBSERVACAO").setValue("ok");
        e.B_Grava->click();
    });
    EXPECT_DOUBLE_EQ(coluna(16101, "valor_outros").toDouble(), 10);
    EXPECT_DOUBLE_EQ(coluna(16101, "base_calculo").toDouble(), 305.50);
    // The save that succeeds marks the row as changed and records the database user.
    EXPECT_EQ(coluna(16101, "alterado").toInt(), 1);
    EXPECT_EQ(coluna(16101, "usuario_alteracao").toString(), frame::UsuarioBanco(banco()));
    EXPECT_EQ(coluna(16101, "observacao").toString(), "OK");
    EXPECT_EQ(coluna(16101, "situacao_cte").toString(), "D");
}

TEST_F(Editor, TheFleetsVehicleFillsItsFieldsAndTheCfopNeedsBothStates)
{
    edita(0, [&](TF_Fretes_CTRC_Detalhe& e) {
        digita(e, *e.edtVeiculo, 1601);
        EXPECT_EQ(campo(e, "DESCRICAO_VEICULO").toString(), "CAVALO MECÂNICO VOLVO FH 6X4");
        EXPECT_EQ(campo(e, "MARCA_VEICULO").toString(), "VOLVO FH 540 GL") << "the brand's first 15 characters";
        EXPECT_EQ(campo(e, "PLACA").toString(), "HQT 1A23");
        EXPECT_EQ(campo(e, "UF_PLACA_V").toString(), "MS");
        EXPECT_EQ(campo(e, "PLACA_CARRETA").toString(), "HQT 4B56");
        // A fleet vehicle locks the brand, the plate and the choice of the plate's state, since
        // these come from its record; the plate's city stays open for typing.
        EXPECT_TRUE(e.edtMarca->isReadOnly() && e.edtPlaca->isReadOnly() && !e.btnUfPlaca->isEnabled());
        EXPECT_FALSE(e.edtCidadePlaca->isReadOnly());
        digita(e, *e.edtVeiculo, 9999);
        EXPECT_EQ(ultima(), "O veículo informado não existe cadastrado no módulo patrimonial!");
        digita(e, *e.edtVeiculo, QVariant());
        // Emptying the vehicle gives the brand back to the user, as on a bill that never had a
        // fleet vehicle.
        EXPECT_FALSE(e.edtMarca->isReadOnly());
        digita(e, *e.edtUfPlaca, "XX");
        EXPECT_EQ(ultima(), "Unidade de Federação não localizada! Verifique se foi informada corretamente.");
        // The CFOP: the sender's state without the recipient's.
        digita(e, *e.edtRemetente, 16011);
        digita(e, *e.edtNatureza, 1601);
        EXPECT_EQ(ultima(), "U.F. do Destinatário inexistente ou não Informado!");
        EXPECT_EQ(ui.messages().last().kind, platform::MessageKind::Padrao);
        // The recipient's state is missing, so the CFOP stays null instead of being derived from
        // the sender alone.
        EXPECT_TRUE(campo(e, "CODIGO_NATUREZA_OPERACAO").isNull());
        digita(e, *e.edtNatureza, QVariant());
        EXPECT_EQ(ultima(), "A Natureza da Carga é de preenchimento Obrigatório!");
        // The tax situation with a reduction opens its rate.
        EXPECT_TRUE(e.edtAliquotaReducao->isReadOnly());
        digita(e, *e.edtSituacaoTributaria, "20");
        EXPECT_FALSE(e.edtAliquotaReducao->isReadOnly());
    });
}

TEST_F(Editor, TheObservationTakesTheStandardTextWhileItFitsAndTheConservationCondition)
{
    edita(16101, [&](TF_Fretes_CTRC_Detalhe& e) {
        e.btnObservacaoPadrao->click();
        EXPECT_EQ(campo(e, "OBSERVACAO").toString(), "CARGA SEGURADA\nMERCADORIA TRANSPORTADA SOB RESPONSABILIDADE DO TRANSPORTADOR");
        e.btnConservacao->click();
        // The condition is added on a new line after the text already there, and its trailing
        // space is part of the stored value.
        EXPECT_TRUE(campo(e, "OBSERVACAO").toString().endsWith("\nMANTER RESFRIADO DE 0C A 5C ")) << "note 7001's product";
        // With 93 characters already present the standard text does not fit. The paste is refused
        // whole: the text is neither cut nor partly added.
        e.MainTable->field("OBSERVACAO").setValue(QString(93, u'A'));
        e.btnObservacaoPadrao->click();
        EXPECT_EQ(ultima(), "Não há espaço suficiente para colar a Observação padrão!!!");
        EXPECT_EQ(campo(e, "OBSERVACAO").toString(), QString(93, u'A'));
    });
}

} // namespace

// The cargo manifest list and editor headless on real PostgreSQL: the numbering over every
// company, the observation in capitals, the list's colours by situation, a manifest started from
// the register on its current bill, the bill's notes added once and only those of the bill's
// company, a number another company also uses, cancelling and releasing by situation and right,
// and deleting an item.
#include "FretesSupport.h"

#include "integrations/freight/TF_ManifestoCarga.h"
#include "integrations/freight/TF_ManifestoCargaDetalhe.h"

#include "frame/TF_PesquisaGlobal2.h"
#include "platform/DBControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace tulva;
using namespace tulva::integrations::freight;

namespace {

// Drives the manifest list, its editor and the freight register through their controls, then reads
// the tables back to see what was stored. The fixture builds the list on first use, inserts
// manifests and bills directly by SQL, and runs the modal editor by registering a step before the
// click that opens it. Checks on the editor happen inside that step, while checks on stored rows
// follow once it has closed. Two companies share a bill number and a note number in several tests,
// so the keys, not the numbers, show which record was taken.
class Manifestos : public test::Fretes {
protected:
    void TearDown() override
    {
        // The list goes before the base fixture is torn down. Left to the member's destructor, it
        // would outlive TearDown.
        manifestos_.reset();
        Fretes::TearDown();
    }
    // The list shown on the session's company (1), every situation checked.
    TF_ManifestoCarga& manifestos()
    {
        // Only the first call builds and reads the list. Rows inserted before it are shown, rows
        // inserted by SQL afterwards need Atualizar.
        if (!manifestos_) {
            manifestos_ = std::make_unique<TF_ManifestoCarga>();
            manifestos_->show();
            for (QCheckBox* c : {manifestos_->cbGeradas, manifestos_->cbImpressos, manifestos_->cbCancelados}) c->setChecked(true);
            manifestos_->Atualizar();
        }
        return *manifestos_;
    }
    // Runs the editor opened by the click given, with the step given while it is up.
    void edita(const std::function<void()>& clique, const std::function<void(TF_ManifestoCargaDetalhe&)>& passo)
    {
        // Set by the handler, so that a click that opens no dialog fails the test instead of
        // silently skipping every expectation in the step.
        bool rodou = false;
        ui.onModal([&](QDialog& d) {
            rodou = true;
            // The cast is unchecked, so the click given must open the manifest editor and no other
            // dialog first.
            passo(static_cast<TF_ManifestoCargaDetalhe&>(d));
            // The dialog ends as rejected whatever the step did, so a step that wants its changes
            // stored has to click B_Grava itself.
            return int(QDialog::Rejected);
        });
        clique();
        EXPECT_TRUE(rodou);
    }
    static QVariant campo(TF_ManifestoCargaDetalhe& e, const char* nome) { return e.MainTable->field(QString::fromLatin1(nome)).value(); }
    // Keys typed into a control, one event a character, as the keyboard sends them.
    static void tecla(QWidget* w, const QString& texto)
    {
        for (QChar c : texto) {
            // The key code is 0 and only the text is filled in, so the control has to work from
            // the character. Each QChar gives one press and no release.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    // The items of a manifest: their notes' keys in the order of the note numbers.
    QList<int> itens(const QVariant& manifesto)
    {
        QList<int> n;
        // The key breaks ties in the order, since notes of two companies may have the same number,
        // as 16311 and 16399 both have 7001.
        const platform::Result r = banco().exec("SELECT i.sequencial_nota_saida FROM tulva_pec.item_manifesto_carga i "
                                                "JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida "
                                                "WHERE i.id_manifesto_carga = :m ORDER BY ns.nota_saida, i.sequencial_nota_saida",
                                                {{"m", manifesto}});
        for (int i = 0; i < r.rowCount(); ++i) n << r.value(i, 0).toInt();
        return n;
    }
    // Company 16's bill 16090 of number 101, the number of company 1's 16101, carrying company
    // 16's own note 7001 (16399); and bill 101 of company 1 printed, so that the register offers
    // its manifest.
    void numeroDeDuasEmpresas()
    {
        // The note repeats number 7001 of company 1's note 16311. A manifest that took the wrong
        // bill would still show 7001, and only the key would tell.
        banco().execute("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, id_nota_fiscal, "
                        "codigo_empresa, codigo_cliente, valor_total_nota, total_produtos, data_emissao) "
                        "VALUES (16399, 7001, '2', 'NFE', 'I', 16399, 16, 16012, 500.00, 500.00, '2026-12-01')");
        banco().execute("INSERT INTO tulva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao, "
                        "id_entidade_remetente, id_entidade_destinatario, id_natureza_carga, id_cidade_coleta, id_cidade_entrega, "
                        "quempaga, valor_total) "
                        "VALUES (16090, 16, 101, 'U', '2026-12-01', 'I', 16011, 16013, 1601, 16001, 16003, 1, 77.00)");
        // This row ties note 16399 to bill 16090, and it is through the bill that the editor finds
        // the notes to add.
        banco().execute("INSERT INTO tulva_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria, "
                        "sequencial_nota_saida, numero_documento, serie, valor_total_nf) "
                        "VALUES (16090, 16090, '55', 1, 16399, 7001, '2', 500.00)");
        banco().execute("UPDATE tulva_pec.frete_ctrc SET situacao = 'I' WHERE id_frete_ctrc = 16101");
    }
    // Writes the row directly, past the editor's numbering, so the caller picks both key and
    // number and must keep the key unique. The bill is 16101 unless another is given.
    void insereManifesto(int id, int numero, int empresa, const char* situacao, const QVariant& frete = 16101)
    {
        banco().execute("INSERT INTO tulva_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao, "
                        "usuario_emissao, id_frete_ctrc, codigo_empresa) VALUES (:id, :n, '2026-12-05', :s, 'OPERADOR', :f, :e)",
                        {{"id", id}, {"n", numero}, {"s", QString::fromLatin1(situacao)}, {"f", frete}, {"e", empresa}});
    }

    // Held by pointer so that a test can drop the list and have manifestos() build a new one, as
    // the rights test does.
    std::unique_ptr<TF_ManifestoCarga> manifestos_;
};

TEST_F(Manifestos, ANewManifestIsNumberedOverEveryCompanyAndStoredGeneratedWithItsObservationInCapitals)
{
    // Emptied so that there is no highest number to add one to, which is the case the first editor
    // below checks.
    banco().execute("DELETE FROM tulva_pec.manifesto_carga");
    TF_ManifestoCarga& l = manifestos();
    EXPECT_EQ(l.windowTitle(), "Emissão de Manifesto Carga ");
    EXPECT_EQ(l.Empresa(), 1) << "the session's company";
    // The first manifest ever gets no proposed number.
    edita([&] { l.B_Novo->click(); }, [&](TF_ManifestoCargaDetalhe& e) {
        EXPECT_EQ(e.windowTitle(), "Manifesto Carga Detalhe");
        EXPECT_TRUE(campo(e, "NUMERO_MANIFESTO").isNull());
        EXPECT_FALSE(campo(e, "ID_MANIFESTO_CARGA").isNull());
        EXPECT_EQ(campo(e, "DATA_EMISSAO").toDate(), QDate::currentDate()) << "the workstation's date";
    });
    // Afterwards the highest number of any company, plus one.
    insereManifesto(16201, 41, 16, "C");
    insereManifesto(16202, 7, 1, "G");
    l.Atualizar();
    QVariant id;
    edita([&] { l.B_Novo->click(); }, [&](TF_ManifestoCargaDetalhe& e) {
        EXPECT_EQ(campo(e, "NUMERO_MANIFESTO").toInt(), 42);
        EXPECT_EQ(e.edtNumeroManifesto->text(), "42");
        EXPECT_EQ(e.FirstTabField, e.edtNumeroManifesto) << "the first field";
        id = campo(e, "ID_MANIFESTO_CARGA");
        // Plain letters show as capitals as they are typed, accented ones as typed.
        e.edtObservacao->setFocus();
        tecla(e.edtObservacao, QString::fromUtf8("carga ção"));
        EXPECT_EQ(e.edtObservacao->text(), QString::fromUtf8("CARGA çãO"));
        // The exit handler is run by hand, and the field is compared after it.
        e.edtObservacao->runExit();
        EXPECT_EQ(campo(e, "OBSERVACAO").toString(), QString::fromUtf8("CARGA çãO"));
        // Setting the number alone doesn't choose the bill. Leaving edtFrete looks it up, and 102
        // becomes the key 16102.
        e.MainTable->field("NUMERO_CTRC").setValue(102);
        e.edtFrete->runExit();
        EXPECT_EQ(campo(e, "ID_FRETE_CTRC").toInt(), 16102);
        e.B_Grava->click();
    });
    // The user is compared inside the query, so the test needs no fixed login name and only reads
    // a boolean.
    const platform::Result m = banco().exec("SELECT numero_manifesto, situacao, codigo_empresa, usuario_emissao = tulva.usuario_banco(), "
                                            "observacao, id_frete_ctrc, data_emissao::date FROM tulva_pec.manifesto_carga "
                                            "WHERE id_manifesto_carga = :id", {{"id", id}});
    ASSERT_EQ(m.rowCount(), 1) << ui.texts().join(" | ").toStdString();
    EXPECT_EQ(m.value(0, 0).toInt(), 42);
    EXPECT_EQ(m.value(0, 1).toString(), "G");
    EXPECT_EQ(m.value(0, 2).toInt(), 1) << "the list's company";
    EXPECT_TRUE(m.value(0, 3).toBool());
    // The expected text comes from the database's own upper(), so the check follows its locale for
    // ç and ã, which typing left in lower case.
    EXPECT_EQ(m.value(0, 4).toString(), banco().scalar("SELECT upper('CARGA çãO')").toString()) << "stored upper case";
    EXPECT_EQ(m.value(0, 5).toInt(), 16102);
    EXPECT_EQ(m.value(0, 6).toDate(), QDate::currentDate());
    // The list shows it with its bill.
    ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", id));
    EXPECT_EQ(l.Q_Manifesto->field("NUMERO_CTRC").asInteger(), 102);
    EXPECT_EQ(l.Q_Manifesto->field("REMETENTE").asString(),
              banco().scalar("SELECT nome FROM tulva_ven.entidade WHERE id_entidade = 16011").toString());
    EXPECT_EQ(l.Q_Manifesto->field("VALOR_TOTAL").displayText(), "252,56");
    l.resize(1000, 360);
    test::SalvaRetrato(l, "manifesto_carga.png");
}

TEST_F(Manifestos, FromTheRegisterAManifestTakesTheCurrentBillAndAddsItsCompanysNotesOnce)
{
    numeroDeDuasEmpresas();
    // Gives company 16 the highest number, 41, on a bill other than the two numbered 101, so the
    // new manifest must get 42.
    insereManifesto(16201, 41, 16, "C", 16106);
    TF_Fretes_CTRC& r = registro();
    r.Grid->clearSelection();
    // The handler is called directly with nothing selected, to reach its message whatever the
    // state of the button.
    r.B_ManifestoClick();
    EXPECT_EQ(ultima(), "É necessário selecionar o(s) fretes !");
    escolhe({16101});
    ASSERT_TRUE(r.B_Manifesto->isEnabled());
    QVariant id;
    edita([&] { r.B_Manifesto->click(); }, [&](TF_ManifestoCargaDetalhe& e) {
        EXPECT_FALSE(e.Lista()->isVisible()) << "the list is never shown";
        EXPECT_EQ(e.edtFrete->text(), "101");
        EXPECT_EQ(campo(e, "ID_FRETE_CTRC").toInt(), 16101);
        EXPECT_EQ(campo(e, "NUMERO_MANIFESTO").toInt(), 42) << "after company 16's manifest 41";
        id = campo(e, "ID_MANIFESTO_CARGA");
        // Leaving the field keeps the register's bill, though company 16 also has a bill 101.
        e.edtFrete->runExit();
        EXPECT_EQ(campo(e, "ID_FRETE_CTRC").toInt(), 16101);
        // Items refer to their manifest by key, so the manifest is saved before its notes are
        // added. The state checked next shows that editing goes on afterwards.
        e.btnNotas->click();
        EXPECT_EQ(e.MainTable->state(), platform::DatasetState::Edit) << "saved and back in edit";
        ASSERT_EQ(e.Q_Itens->recordCount(), 1) << ui.texts().join(" | ").toStdString();
        EXPECT_EQ(e.Q_Itens->field("SEQUENCIAL_NOTA_SAIDA").asInteger(), 16311) << "company 1's note 7001, not company 16's";
        EXPECT_EQ(e.Q_Itens->field("NOTA_SAIDA").asInteger(), 7001);
        EXPECT_EQ(e.Q_Itens->field("VALOR_NOTA").displayText(), "12.500,00");
        EXPECT_EQ(e.Q_Itens->field("RAZAO_SOCIAL").asString(), "Casa de Carnes Paulista Ltda");
        // Again: nothing is added twice.
        e.btnNotas->click();
        EXPECT_EQ(e.Q_Itens->recordCount(), 1);
        e.MainTable->field("OBSERVACAO").setValue("CONFERIR LACRES");
        e.resize(760, 360);
        test::SalvaRetrato(e, "manifesto_carga_detalhe.png");
        e.B_Grava->click();
    });
    // Read from the table after the editor has closed: two clicks on btnNotas left a single item.
    EXPECT_EQ(itens(id), QList<int>{16311});
    const platform::Result m = banco().exec("SELECT situacao, codigo_empresa, id_frete_ctrc FROM tulva_pec.manifesto_carga "
                                            "WHERE id_manifesto_carga = :id", {{"id", id}});
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.value(0, 0).toString(), "G");
    EXPECT_EQ(m.value(0, 1).toInt(), 1) << "the register's company";
    EXPECT_EQ(m.value(0, 2).toInt(), 16101);
}

TEST_F(Manifestos, ATypedNumberIsTheBillOfTheManifestsCompanyAndAMissingOneAddsNothing)
{
    numeroDeDuasEmpresas();
    TF_ManifestoCarga& l = manifestos();
    l.cbEmpresa->setCurrentIndex(l.cbEmpresa->findData(16.0));
    // setCurrentIndex doesn't emit activated, which Qt keeps for the user's own choice, so the
    // signal is sent by hand to make the list change company.
    l.cbEmpresa->activated(l.cbEmpresa->currentIndex());
    ASSERT_EQ(l.Empresa(), 16);
    QVariant id;
    edita([&] { l.B_Novo->click(); }, [&](TF_ManifestoCargaDetalhe& e) {
        id = campo(e, "ID_MANIFESTO_CARGA");
        // The same number 101 gave 16101 in the register's test. Here the list is on company 16,
        // so leaving the field must find 16090.
        e.MainTable->field("NUMERO_CTRC").setValue(101);
        e.edtFrete->runExit();
        EXPECT_EQ(campo(e, "ID_FRETE_CTRC").toInt(), 16090) << "company 16's bill 101";
        e.btnNotas->click();
        ASSERT_EQ(e.Q_Itens->recordCount(), 1);
        EXPECT_EQ(e.Q_Itens->field("SEQUENCIAL_NOTA_SAIDA").asInteger(), 16399) << "company 16's note 7001";
        // A number no bill of the company has: no bill, and the empty note list reported.
        const int avisos = ui.texts().size();
        e.MainTable->field("NUMERO_CTRC").setValue(999);
        e.edtFrete->runExit();
        // toInt gives 0 for Null as well as for zero, so this accepts either form of "no bill".
        EXPECT_EQ(campo(e, "ID_FRETE_CTRC").toInt(), 0);
        e.btnNotas->click();
        EXPECT_EQ(ui.texts().size(), avisos + 1);
        EXPECT_EQ(ultima(), "Nenhuma Nota Fiscal Encontrada para o Frete Informado!");
        EXPECT_EQ(e.Q_Itens->recordCount(), 1) << "the items already there stay";
    });
    // B_Grava is never clicked in this test, so whatever is stored came from the btnNotas steps.
    EXPECT_EQ(banco().scalar("SELECT id_frete_ctrc FROM tulva_pec.manifesto_carga WHERE id_manifesto_carga = :id", {{"id", id}}).toInt(), 0)
        << "the add-notes step saved the manifest with no bill";
    EXPECT_EQ(itens(id), QList<int>{16399});
}

TEST_F(Manifestos, TheLookupListsTheBillsOfEveryCompanyAndTheChosenBillIsTheManifests)
{
    numeroDeDuasEmpresas();
    TF_ManifestoCarga& l = manifestos();
    edita([&] { l.B_Novo->click(); }, [&](TF_ManifestoCargaDetalhe& e) {
        // Registered from inside the editor's step, because the lookup opens on top of the editor
        // when F3 is pressed.
        ui.onModal([&](QDialog& d) {
            auto& p = static_cast<frame::TF_PesquisaGlobal2&>(d);
            EXPECT_EQ(p.ComboBox2->currentText(), "Finalizado");
            EXPECT_EQ(p.ComboBox1->currentText(), "Número");
            // Besides checking that the bill is listed, locate makes it the current row, and that
            // is the row taken when the dialog is accepted.
            EXPECT_TRUE(p.Query->locate("Chave", 16090)) << "company 16's bill among company 1's";
            EXPECT_EQ(p.Query->field("Situção").asString(), "A Pagar");
            return int(QDialog::Accepted);
        });
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QApplication::sendEvent(e.edtFrete, &f3);
        EXPECT_EQ(e.edtFrete->text(), "101");
        EXPECT_EQ(campo(e, "ID_FRETE_CTRC").toInt(), 16090) << "the bill chosen, not the list company's bill of its number";
        // Leaving the field must not look the number up again, since 101 in the list's company 1
        // would turn 16090 into 16101.
        e.edtFrete->runExit();
        EXPECT_EQ(campo(e, "ID_FRETE_CTRC").toInt(), 16090);
    });
}

TEST_F(Manifestos, CancelAndReleaseFollowTheSituationAndTheUpdateRight)
{
    // One manifest for each situation in company 1, and a fourth in company 16 that must stay out
    // of the list.
    insereManifesto(16211, 11, 1, "G");
    insereManifesto(16212, 12, 1, "I");
    insereManifesto(16213, 13, 1, "C");
    insereManifesto(16214, 14, 16, "G");
    TF_ManifestoCarga& l = manifestos();
    EXPECT_EQ(l.Q_Manifesto->recordCount(), 3) << "company 1's only";
    // The buttons expected for each situation: a generated manifest allows everything but
    // releasing, a printed one only releasing and cancelling, a cancelled one only releasing.
    struct Caso {
        int id;
        bool altera, exclui, imprime, liberar, cancelar;
    } casos[] = {
        {16211, true, true, true, false, true},
        {16212, false, false, false, true, true},
        {16213, false, false, false, true, false},
    };
    // Generated in blue, printed in black, cancelled in red; the chosen row in white.
    const auto cor = [&l](int id) {
        for (int i = 0; i < l.Q_Manifesto->recordCount(); ++i)
            if (l.Q_Manifesto->valueAt(i, l.Q_Manifesto->field("ID_MANIFESTO_CARGA")).toInt() == id)
                return l.Grid->gridModel()->data(l.Grid->gridModel()->index(i, 0), Qt::ForegroundRole).value<QColor>();
        return QColor();
    };
    // A selected row is drawn in white whatever its situation, so the selection is cleared before
    // the three colours are compared.
    l.Grid->clearSelection();
    EXPECT_EQ(cor(16211), QColor(Qt::blue));
    EXPECT_EQ(cor(16212), QColor(Qt::black));
    EXPECT_EQ(cor(16213), QColor(Qt::red));
    ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16213));
    l.Grid->selectCurrentRow();
    EXPECT_EQ(cor(16213), QColor(Qt::white));
    for (const Caso& c : casos) {
        // Moving the current record is enough to update the buttons, no click on the grid is
        // needed.
        ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", c.id));
        EXPECT_EQ(l.B_Altera->isEnabled(), c.altera) << c.id;
        EXPECT_EQ(l.B_Exclui->isEnabled(), c.exclui) << c.id;
        EXPECT_EQ(l.B_Print->isEnabled(), c.imprime) << c.id;
        EXPECT_EQ(l.B_Liberar->isEnabled(), c.liberar) << c.id;
        EXPECT_EQ(l.B_Cancelar->isEnabled(), c.cancelar) << c.id;
    }
    // "No" changes nothing; "Yes" cancels with who and when, and the list follows.
    ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16211));
    // The answer is set before the click because the question is modal and the click returns only
    // after it has been answered.
    ui.answer(QMessageBox::No);
    l.B_Cancelar->click();
    EXPECT_EQ(ultima(), "Deseja Realmente Cancelar o MANIFESTO ??");
    EXPECT_EQ(banco().scalar("SELECT situacao FROM tulva_pec.manifesto_carga WHERE id_manifesto_carga = 16211").toString(), "G");
    // The buttons act on the current record, so the manifest is located again before each click
    // and the test doesn't depend on where the previous step left the list.
    ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16211));
    ui.answer(QMessageBox::Yes);
    l.B_Cancelar->click();
    const platform::Result c = banco().exec("SELECT situacao, usuario_cancelamento = tulva.usuario_banco(), data_cancelamento IS NOT NULL "
                                            "FROM tulva_pec.manifesto_carga WHERE id_manifesto_carga = 16211");
    EXPECT_EQ(c.value(0, 0).toString(), "C");
    EXPECT_TRUE(c.value(0, 1).toBool());
    EXPECT_TRUE(c.value(0, 2).toBool());
    ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16211));
    EXPECT_EQ(l.Q_Manifesto->field("SITUACAO").asString(), "C") << "the list read again";
    ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16212));
    ui.answer(QMessageBox::Yes);
    l.B_Liberar->click();
    EXPECT_EQ(ultima(), "Deseja Voltar o MANIFESTO para a Situação Gerada ??");
    EXPECT_EQ(banco().scalar("SELECT situacao FROM tulva_pec.manifesto_carga WHERE id_manifesto_carga = 16212").toString(), "G");

    // Without the update right neither is offered, nor done through the handlers.
    manifestos_.reset();
    banco().execute("CALL tulva_pkg_tulva.set_direitos(0, 1, 0)");
    TF_ManifestoCarga& s = manifestos();
    // By now 16211 is cancelled and 16212 generated, so with the right each of the three would
    // have at least one of these buttons enabled. The situation alone can't explain their being
    // disabled.
    for (int id : {16211, 16212, 16213}) {
        ASSERT_TRUE(s.Q_Manifesto->locate("ID_MANIFESTO_CARGA", id));
        EXPECT_FALSE(s.B_Cancelar->isEnabled()) << id;
        EXPECT_FALSE(s.B_Liberar->isEnabled()) << id;
    }
    const int perguntas = ui.texts().size();
    ASSERT_TRUE(s.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16212));
    // Each manifest is in a situation its handler would accept, and the answer is ready as "Yes",
    // so only the missing right stops the change. The unchanged message count shows that nothing
    // was even asked.
    ui.answer(QMessageBox::Yes);
    s.B_CancelarClick();
    ASSERT_TRUE(s.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16211));
    s.B_LiberarClick();
    EXPECT_EQ(ui.texts().size(), perguntas);
    // Ordered by key, "CG" is 16211 still cancelled and 16212 still generated. Had both handlers
    // gone through, it would read "GC".
    EXPECT_EQ(banco().scalar("SELECT string_agg(situacao, '' ORDER BY id_manifesto_carga) FROM tulva_pec.manifesto_carga "
                             "WHERE id_manifesto_carga IN (16211, 16212)").toString(), "CG");
}

TEST_F(Manifestos, AnItemIsDeletedAndTheManifestStillSaves)
{
    insereManifesto(16221, 21, 1, "G");
    // Two items, so that deleting 16222 also shows that the other one, with note 16311, is left
    // alone.
    banco().execute("INSERT INTO tulva_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, "
                    "id_manifesto_carga) VALUES (16221, 16311, 12500, 16221), (16222, 16312, 9000, 16221)");
    TF_ManifestoCarga& l = manifestos();
    ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16221));
    edita([&] { l.B_Altera->click(); }, [&](TF_ManifestoCargaDetalhe& e) {
        ASSERT_EQ(e.Q_Itens->recordCount(), 2);
        EXPECT_EQ(e.btnExcluiItem->toolTip(), "Exclui Registro");
        ASSERT_TRUE(e.Q_Itens->locate("ID_ITEM_MANIFESTO_CARGA", 16222));
        // Answers the confirmation that the delete button asks for.
        ui.answer(QMessageBox::Yes);
        e.btnExcluiItem->click();
        EXPECT_EQ(e.Q_Itens->recordCount(), 1);
        // The editor works on the list's own dataset. Deleting an item must leave MainTable on it,
        // or the save below would not reach the manifest.
        EXPECT_EQ(e.MainTable.data(), l.Q_Manifesto) << "the editor still edits the manifest";
        // Set through the field in lower case, without passing the control that capitalises keys,
        // yet it must be stored as "CONFERIDO".
        e.MainTable->field("OBSERVACAO").setValue("conferido");
        e.B_Grava->click();
    });
    EXPECT_EQ(itens(16221), QList<int>{16311});
    EXPECT_EQ(banco().scalar("SELECT observacao FROM tulva_pec.manifesto_carga WHERE id_manifesto_carga = 16221").toString(), "CONFERIDO");
}

} // namespace

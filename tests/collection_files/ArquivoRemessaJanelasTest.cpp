// The remittance console and its detail form, headless, on a connected library.
#include "RemessaFixture.h"
#include "collection_files/remessa/TF_ArquivoRemessa.h"
#include "collection_files/remessa/TF_ArquivoRemessaDetalhe.h"
#include "collection_files/remessa/TF_ArquivoRemessaDetalheAdiciona.h"
#include "collection_files/base/TF_PesquisaGlobal7.h"
#include "collection_files/base/TF_PesquisaGlobal_tl.h"
#include "collection_files/base/TtlPesquisa.h"
#include "collection_files/base/TF_RelacaoFalhas.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "support/Retrato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace tulva;

namespace {


// Drives the remittance console and the dialogs it opens against the database, with the user's
// part played by code. SetUp rebuilds account 102 with one sent and one open remittance, and a
// test then takes the console, leaves the account box to load the list, and presses a button.
// Whatever dialog that button opens is handled by a function given to ScriptedUi beforehand, so
// the handler must be in place before the click. TearDown restores only the flag of account 100;
// the rows of account 102 stay until the next SetUp deletes them.
class JanelasRemessa : public test::CobConectada {
protected:
    void SetUp() override
    {
        CobConectada::SetUp();
        platform::Connection& b = Banco();
        test::CriaCadastrosRemessa(b);
        // New remittances take keys above the fixtures'.
        b.execute(QStringLiteral("SELECT setval(CAST('tulva_fin.sq_remessa' AS regclass), CAST(greatest(10000, (SELECT max(sequencial_remessa) FROM tulva_fin.remessa)) AS bigint))"));
        test::Semeia(b, {"empresa_permitida", "instrucoes_banco_1"});
        // The row is deleted first so that SetUp can run again over its own leftovers. The new one
        // carries the database user's own name and the permission to undo a remittance, which the
        // test of the sent remittance goes on to do.
        b.execute(QStringLiteral("DELETE FROM tulva_rh.funcionario WHERE codigo_funcionario = 700"));
        b.execute(QStringLiteral("INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, permite_desfazer_remessa_banc) "
                                 "VALUES (700, tulva.usuario_banco(), 1)"));
        // Account 102 of bank 1, with two remittances, one sent, and pending instructions.
        b.execute(QStringLiteral("DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber BETWEEN 700 AND 799"));
        // Remittances go by account and not by key, because those made through B_Novo take their
        // keys from the sequence. One left behind would push the next number past the 3 that the
        // test of a new remittance expects. The instructions that refer to them are already gone
        // by then.
        b.execute(QStringLiteral("DELETE FROM tulva_fin.remessa WHERE sequencial_conta_corrente = 102"));
        b.execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 700 AND 799"));
        // The two rows differ in data_envio: 700 has a date and counts as sent, 701 has none and
        // is still open. Their numbers 1 and 2 make 3 the next one for this account.
        b.execute(QStringLiteral("INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, "
                                 "data, numero_remessa, nome_arquivo, data_envio, usuario) VALUES "
                                 "(700, 1, 1, 102, '2026-03-02 09:10', 1, '/tmp/CB0203001.REM', '2026-03-02', 'OPERADOR'), "
                                 "(701, 1, 1, 102, '2026-03-04 15:40', 2, NULL, NULL, NULL)"));
        // Titles 700 to 703 get 150 to 153 as third argument and alternate between clients 1 and
        // 2: 700 % 2 + 1 is 1, 701 % 2 + 1 is 2.
        for (int t = 700; t < 704; ++t)
            test::CriaTitulo(b, t, 150 + t - 700, QStringLiteral("codigo_banco = 1, sequencial_conta_corrente = 102, codigo_cliente = %1")
                                                      .arg(t % 2 + 1));
        // Keys are title * 10 + n, and the last argument is the remittance. So 700 holds one
        // instruction and 701 holds two of the same title, while 7020 and 7030 below have no
        // remittance and are the only ones a new remittance of this account can gather.
        test::CriaInstrucao(b, 7000, 700, 1, 700);
        test::CriaInstrucao(b, 7010, 701, 1, 701);
        test::CriaInstrucao(b, 7011, 701, 2, 701);
        test::CriaInstrucao(b, 7020, 702, 1);
        test::CriaInstrucao(b, 7030, 703, 1);
        // "5555" names account 102 alone while 100 (bank 237) is set aside.
        b.execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET ativa = 'N' WHERE sequencial_conta_corrente = 100"));
    }

    void TearDown() override
    {
        // Undoes the flag SetUp changed, and also runs when a test stops early at an ASSERT. It
        // comes before the base class's teardown because it still needs the connection.
        Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET ativa = 'S' WHERE sequencial_conta_corrente = 100"));
        CobConectada::TearDown();
    }

    // The console showing account 102.
    std::unique_ptr<cob::remessa::TF_ArquivoRemessa> console()
    {
        auto c = std::make_unique<cob::remessa::TF_ArquivoRemessa>();
        c->resize(1000, 560);
        c->show();
        c->EDT_ContaCorrente->setText(QStringLiteral("5555"));
        // Nothing is looked up yet: the tests call EDT_ContaCorrenteExit() themselves, as leaving
        // the box would. The flag is raised before each of those calls, so a test that types
        // another number sets it again.
        c->V_PesquisarConta = true;
        return c;
    }
};

TEST_F(JanelasRemessa, ConsoleListsTheAccountsRemittancesNewestFirst)
{
    // Declared before the console so that it is destroyed after it and can still take whatever the
    // window shows until then.
    test::ScriptedUi ui;
    auto c = console();
    EXPECT_EQ(c->DBKLP_Empresa->currentData().toInt(), 1);
    // With 100 back, "5555" is the number of two accounts of the company (banks 237 and 1): the
    // lookup opens on that number; cancelling it leaves the box blank.
    Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET ativa = 'S' WHERE sequencial_conta_corrente = 100"));
    QStringList ids;
    // The handler runs inside the call that opens the dialog, and its return value becomes the
    // dialog's result. The cast to a reference throws if some other window opens, so the wrong
    // dialog cannot pass unnoticed.
    ui.onModal([&](QDialog& d) {
        auto& pesquisa = dynamic_cast<cob::TF_PesquisaGlobal7&>(d);
        for (pesquisa.cdsMain->first(); !pesquisa.cdsMain->eof(); pesquisa.cdsMain->next())
            ids << pesquisa.cdsMain->field(QStringLiteral("ID")).asString();
        return int(QDialog::Rejected);
    });
    c->EDT_ContaCorrenteExit();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Existe mais de uma conta com esse número, por favor, use a pesquisa.")});
    // Sorted because only which accounts are offered matters here, not their order.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"100", "102"}));
    EXPECT_TRUE(c->EDT_ContaCorrente->text().trimmed().isEmpty());
    EXPECT_FALSE(c->B_Novo->isEnabled());
    // Choosing one in the lookup takes it.
    c->EDT_ContaCorrente->setText(QStringLiteral("5555"));
    c->V_PesquisarConta = true;
    ui.onModal([&](QDialog& d) {
        auto& pesquisa = dynamic_cast<cob::TF_PesquisaGlobal7&>(d);
        // The row the cursor stands on is the one taken on acceptance, so locating 102 is the
        // choice itself.
        EXPECT_TRUE(pesquisa.cdsMain->locate(QStringLiteral("ID"), 102));
        return int(QDialog::Accepted);
    });
    c->EDT_ContaCorrenteExit();
    EXPECT_EQ(c->Sequencial_CT_Corrente, 102);
    EXPECT_EQ(c->LBL_NomeBanco->text(), "BANCO DO BRASIL"); // after the lookup: the bank's name
    // Account 100 is set aside again so that "5555" typed below finds 102 alone and opens no
    // lookup.
    Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET ativa = 'N' WHERE sequencial_conta_corrente = 100"));

    // A number that belongs to no account: the box is emptied and no remittance can be created,
    // although 102 was loaded a moment before.
    c->EDT_ContaCorrente->setText(QStringLiteral("9999"));
    c->V_PesquisarConta = true;
    c->EDT_ContaCorrenteExit();
    EXPECT_TRUE(c->EDT_ContaCorrente->text().isEmpty());
    EXPECT_FALSE(c->B_Novo->isEnabled());

    c->EDT_ContaCorrente->setText(QStringLiteral("5555"));
    c->V_PesquisarConta = true;
    c->EDT_ContaCorrenteExit();
    EXPECT_EQ(c->Sequencial_CT_Corrente, 102);
    EXPECT_EQ(c->LBL_DescBanco->text(), "1      BANCO DO BRASIL");
    // The same label held the bank's name after the lookup; a number typed in directly gives this
    // other text.
    EXPECT_EQ(c->LBL_NomeBanco->text(), "Cobrança BB");
    // ASSERT and not EXPECT, since the reads below need a current row.
    ASSERT_EQ(c->Main_CDS->recordCount(), 2);
    c->Main_CDS->first();
    // 701 is dated 4 March and 700 is dated 2 March, so 701 comes first.
    EXPECT_EQ(c->Main_CDS->field(QStringLiteral("SEQUENCIAL_REMESSA")).asFloat(), 701);
    // Instructions 7010 and 7011 are both of title 701, yet the column shows 2: it counts
    // instructions, not distinct titles.
    EXPECT_EQ(c->Main_CDS->field(QStringLiteral("TITULOS")).asFloat(), 2);
    EXPECT_EQ(c->Main_CDS->field(QStringLiteral("IDENTIFICADOR_REMESSA")).asString(), "04030002");
    EXPECT_EQ(c->Main_CDS->field(QStringLiteral("DESC_TIPO_REMESSA")).asString(), "Telvarro (Manual)");
    EXPECT_TRUE(c->B_Altera->isEnabled());
    test::SalvaRetrato(*c, "console.png");

    // A remittance with instructions is not deleted.
    ui.answer(QMessageBox::Yes);
    // The current row is still 701. The Yes queued above answers the confirmation, and the refusal
    // is the message that follows it.
    c->B_Exclui->click();
    EXPECT_EQ(ui.texts().last(), "Não é possível excluir esta Remessa pois existem instruções adicionadas.\r\n"
                                 "Exclua as instruções para continuar.");
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.remessa WHERE sequencial_conta_corrente = 102")).toInt(), 2);
}

TEST_F(JanelasRemessa, DetailFormOfASentRemittanceOnlyUndoes)
{
    test::ScriptedUi ui;
    auto c = console();
    c->EDT_ContaCorrenteExit();
    c->Main_CDS->last(); // remittance 700, sent
    // The checks of the detail form live in the handler. Without this flag the test would skip
    // them and still pass if the form never opened.
    bool visto = false;
    ui.onModal([&](QDialog& d) {
        auto& f = dynamic_cast<cob::remessa::TF_ArquivoRemessaDetalhe&>(d);
        f.show();
        visto = true;
        EXPECT_EQ(f.CDS_InstrucaoTitulo->recordCount(), 1);
        EXPECT_EQ(f.CDS_InstrucaoTitulo->field(QStringLiteral("SITUACAO")).asString(), "Enviado");
        EXPECT_FALSE(f.b_Adiciona->isEnabled());
        EXPECT_FALSE(f.b_Exclui->isEnabled());
        EXPECT_FALSE(f.b_remove->isEnabled());
        EXPECT_FALSE(f.b_Enviar->isEnabled());
        EXPECT_TRUE(f.b_cancela->isEnabled());
        EXPECT_EQ(f.DBT_Arquivo->text(), "/tmp/CB0203001.REM");
        EXPECT_EQ(f.indiceLayout(), 1);
        // The file was never written here: the viewer is not started.
        f.DBT_ArquivoClick();
        EXPECT_EQ(ui.texts().last(), "/tmp/CB0203001.REM não localizado.");
        ui.answer(QMessageBox::Yes);
        f.b_cancela->click();
        // The buttons change in the same open form, with no need to reopen it.
        EXPECT_TRUE(f.b_Enviar->isEnabled());
        EXPECT_TRUE(f.b_Adiciona->isEnabled());
        f.close();
        return int(QDialog::Rejected);
    });
    c->B_Altera->click();
    EXPECT_TRUE(visto);
    // Undoing clears the sending date, which is what makes the remittance open again, but keeps
    // the file name.
    const auto r = Banco().exec(QStringLiteral("SELECT data_envio, nome_arquivo FROM tulva_fin.remessa WHERE sequencial_remessa = 700"));
    EXPECT_TRUE(r.isNull(0, 0));
    EXPECT_EQ(r.value(0, 1).toString(), "/tmp/CB0203001.REM");
}

TEST_F(JanelasRemessa, NewRemittanceGathersPendingInstructionsAndRemovesSelectedOnes)
{
    test::ScriptedUi ui;
    auto c = console();
    c->EDT_ContaCorrenteExit();
    // Filled in by the handler; a value still 0 after the click means the form was never reached
    // or saved no remittance.
    double nova = 0;
    ui.onModal([&](QDialog& d) {
        auto& f = dynamic_cast<cob::remessa::TF_ArquivoRemessaDetalhe&>(d);
        f.show();
        EXPECT_EQ(f.DBEditNUMERO_REMESSA->text(), "3");
        EXPECT_TRUE(f.b_Adiciona->isEnabled());
        EXPECT_FALSE(f.b_Exclui->isEnabled());
        // "Todas instruções não enviadas".
        ui.onModal([&](QDialog& a) {
            auto& adiciona = dynamic_cast<cob::remessa::TF_ArquivoRemessaDetalheAdiciona&>(a);
            adiciona.show();
            test::SalvaRetrato(adiciona, "adiciona.png");
            EXPECT_TRUE(adiciona.cxRadioButton1->isChecked());
            // A detour to see the boxes follow the radio buttons. The first option is chosen again
            // before OK, otherwise the dialog would add by title number.
            adiciona.cxRadioButton3->setChecked(true);
            EXPECT_FALSE(adiciona.CheckBox1->isEnabled());
            EXPECT_TRUE(adiciona.Edit2->isEnabled());
            adiciona.cxRadioButton1->setChecked(true);
            // The button closes the dialog with its own result, which the handler passes on
            // unchanged.
            adiciona.B_OK->click();
            return adiciona.result();
        });
        f.b_Adiciona->click();
        nova = f.sequencialRemessa();
        // 7020 and 7030; the other three instructions of the account already have a remittance.
        EXPECT_EQ(f.CDS_InstrucaoTitulo->recordCount(), 2);
        EXPECT_EQ(f.CDS_Resumo->recordCount(), 1);
        EXPECT_TRUE(f.b_Exclui->isEnabled());
        f.resize(f.sizeHint().width(), 600); // wide enough for every column of the grid
        test::SalvaRetrato(f, "detalhe.png");
        // Tick the first and remove it.
        f.B_SelecionarTodos->click();
        // Selecting all and then inverting leaves no row ticked, so the one ticked by hand below
        // is the only one removed, and 2 rows become 1.
        f.B_InverterSelecao->click();
        f.CDS_InstrucaoTitulo->first();
        f.CDS_InstrucaoTitulo->edit();
        f.CDS_InstrucaoTitulo->field(QStringLiteral("SELECIONA")).setValue(1);
        f.CDS_InstrucaoTitulo->post();
        ui.answer(QMessageBox::Yes);
        f.b_Exclui->click();
        EXPECT_EQ(f.CDS_InstrucaoTitulo->recordCount(), 1);
        f.close();
        return int(QDialog::Accepted);
    });
    c->B_Novo->click();
    ASSERT_GT(nova, 0);
    const auto r = Banco().exec(QStringLiteral("SELECT numero_remessa, codigo_banco, sequencial_conta_corrente FROM tulva_fin.remessa "
                                               "WHERE sequencial_remessa = :r"), {{QStringLiteral("r"), nova}});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toInt(), 3);
    EXPECT_EQ(r.value(0, 2).toInt(), 102);
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_remessa = :r"),
                             {{QStringLiteral("r"), nova}}).toInt(), 1);
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT banco_padrao FROM tulva_fin.parametros WHERE codigo_empresa = 1")).toInt(), 1);
}

TEST_F(JanelasRemessa, AddDialogLookupsFillTheirBoxes)
{
    // Title 702 is in borderô 60 of the company.
    Banco().execute(QStringLiteral("DELETE FROM tulva_fin.bordero WHERE sequencial_bordero = 60"));
    Banco().execute(QStringLiteral("INSERT INTO tulva_fin.bordero (sequencial_bordero, data, codigo_empresa) VALUES (60, '2026-03-03', 1)"));
    Banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET sequencial_bordero = 60 WHERE sequencial_titulo_receber = 702"));
    test::ScriptedUi ui;
    auto c = console();
    c->EDT_ContaCorrenteExit();
    // The lookup dialog of a button: the first column of its rows, and the row with `escolha` chosen.
    const auto escolhe = [&ui](cob::TtlPesquisa* botao, const QString& escolha, QStringList& linhas) {
        // The button and the choice are copied, while the list is held by reference: the handler
        // runs within click() below, while the caller's list still exists.
        ui.onModal([botao, escolha, &linhas](QDialog&) {
            auto& lista = *botao->dialogo->cdsPesquisa;
            for (lista.first(); !lista.eof(); lista.next()) linhas << lista.field(0).asString();
            // The loop above ends past the last row, so the cursor has to be moved back onto a row
            // before accepting.
            EXPECT_TRUE(lista.locate(lista.field(0).name(), escolha));
            return int(QDialog::Accepted);
        });
        botao->click();
    };
    bool verificou = false;
    ui.onModal([&](QDialog& d) {
        auto& f = dynamic_cast<cob::remessa::TF_ArquivoRemessaDetalhe&>(d);
        ui.onModal([&](QDialog& a) {
            auto& adiciona = dynamic_cast<cob::remessa::TF_ArquivoRemessaDetalheAdiciona&>(a);
            // Each lookup is on with its box only.
            EXPECT_FALSE(adiciona.tlPesquisa1->isEnabled());
            EXPECT_FALSE(adiciona.tlPesquisa2->isEnabled());
            EXPECT_FALSE(adiciona.tlPesquisa3->isEnabled());
            adiciona.cxRadioButton3->setChecked(true);
            EXPECT_TRUE(adiciona.tlPesquisa1->isEnabled());
            EXPECT_FALSE(adiciona.tlPesquisa3->isEnabled());
            QStringList titulos;
            escolhe(adiciona.tlPesquisa1, QStringLiteral("T703-1"), titulos);
            titulos.sort();
            EXPECT_EQ(titulos, (QStringList{"T702-1", "T703-1"})); // the others' instructions are sent
            EXPECT_EQ(adiciona.Edit2->text(), "T703-1");

            adiciona.cxRadioButton5->setChecked(true);
            EXPECT_FALSE(adiciona.tlPesquisa1->isEnabled());
            QStringList borderos;
            escolhe(adiciona.tlPesquisa3, QStringLiteral("60"), borderos);
            EXPECT_EQ(borderos, QStringList{"60"});
            EXPECT_EQ(adiciona.Edit3->text(), "60");

            adiciona.cxRadioButton1->setChecked(true);
            adiciona.CheckBox1->setChecked(true);
            EXPECT_TRUE(adiciona.tlPesquisa2->isEnabled());
            QStringList especies;
            escolhe(adiciona.tlPesquisa2, QStringLiteral("DUPLICATA"), especies);
            // The row was found by its description, the first column, but the box receives the
            // code and the label beside it the description.
            EXPECT_EQ(adiciona.Edit1->text(), "DM");
            EXPECT_EQ(adiciona.Label1->text(), "DUPLICATA");
            // A code typed by hand is checked when the box is left.
            adiciona.Edit1->setText(QStringLiteral("ZZ"));
            adiciona.tlPesquisa2->ValidaParam();
            EXPECT_EQ(ui.texts().last(), QStringLiteral("Espécie Não Encontrada"));
            EXPECT_EQ(adiciona.Label1->text(), QStringLiteral("Espécie Não Encontrada"));
            adiciona.CheckBox1->setChecked(false);
            EXPECT_FALSE(adiciona.tlPesquisa2->isEnabled());
            verificou = true;
            return int(QDialog::Rejected);
        });
        f.b_Adiciona->click();
        f.close();
        return int(QDialog::Accepted);
    });
    c->B_Novo->click();
    EXPECT_TRUE(verificou);
    // Nothing was added: the dialog was cancelled.
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber "
                                            "IN (7020, 7030) AND sequencial_remessa IS NOT NULL")).toInt(), 0);
}

} // namespace

namespace {

TEST_F(JanelasRemessa, FailuresOfTheServiceAreCountedAndListed)
{
    // SetUp does not clear this table, so the test empties it for 701 both before and after.
    Banco().execute(QStringLiteral("DELETE FROM tulva_fin.erros_remessa_plugboleto WHERE sequencial_remessa = 701"));
    // There is no instruction 7012 in the fixture, so the count of 2 on the form comes from the
    // failure rows alone.
    Banco().execute(QStringLiteral("INSERT INTO tulva_fin.erros_remessa_plugboleto VALUES (7011, 701, 'ID7 CEP inválido', now()), "
                                   "(7012, 701, 'ID8 valor zerado', now())"));
    test::ScriptedUi ui;
    auto c = console();
    c->EDT_ContaCorrenteExit();
    c->Main_CDS->first(); // 701
    QStringList erros;
    ui.onModal([&](QDialog& d) {
        auto& f = dynamic_cast<cob::remessa::TF_ArquivoRemessaDetalhe&>(d);
        f.show();
        EXPECT_EQ(f.LBL_Msgs->text(), "Existem 2 falha(s)");
        ui.onModal([&](QDialog& l) {
            auto& lista = dynamic_cast<cob::TF_RelacaoFalhas&>(l);
            EXPECT_EQ(lista.windowTitle(), "Relação de Falhas - Remessa");
            lista.show();
            test::SalvaRetrato(lista, "relacao-falhas.png");
            for (lista.SDS_RelacaoFalhas->first(); !lista.SDS_RelacaoFalhas->eof(); lista.SDS_RelacaoFalhas->next())
                erros << lista.SDS_RelacaoFalhas->field(QStringLiteral("ERRO")).asString();
            return int(QDialog::Rejected);
        });
        f.EvMostraErrosRemessa();
        f.close();
        return int(QDialog::Rejected);
    });
    c->B_Altera->click();
    // Both rows were inserted by one statement and share the same now(), so their time gives no
    // order to rely on.
    erros.sort();
    EXPECT_EQ(erros, (QStringList{"ID7 CEP inválido", "ID8 valor zerado"}));
    Banco().execute(QStringLiteral("DELETE FROM tulva_fin.erros_remessa_plugboleto WHERE sequencial_remessa = 701"));
}

} // namespace

// The per-title settlement dialog on real rows: a cash settlement through it (its balance, the
// missing-account messages, the invoice receipt and the rule over the title), leaving it, return
// mode (nothing of the dialog kept, a full return at zero), "Modifica" and "Exclui" in the bank
// dialog, the accounts of a settlement changed with the amounts locked, the lookups of the
// console and of the bank dialog, the list ordered by a column title, the company's history, and
// the bank dialog opened on an existing movement.
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"

#include "frame/FrameTestSupport.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "receivables/devolucoes/ContextoDevolucao.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Banco.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Banco_Detalhe.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::receivables::liquidacao;

namespace {

// Declared ahead because tests above its definition use it.
QStringList coluna(platform::Query& q, const char* nome);

// Company 1, local 1: titles 101 (100,00), 102 (200,00 with 50,00 received, 10 days overdue:
// fine 4,00 and interest 5,00, both in addition 1 with account 3.1.01) and 105 (1234,50) open.
class DetalheRecebimento : public ::testing::Test {
protected:
    // Opens the transaction that TearDown rolls back and seeds the titles, the types and the
    // ledger accounts. Parameters are set here, before a test creates its window, so the window
    // and its dialogs find them in place.
    void SetUp() override
    {
        banco().execute("BEGIN");
        banco().execute("CALL tulva_pkg_tulva.set_empresa(1)");
        test::Semeia(banco(), {"empresa", "empresa_permitida", "titulos_receber"});
        banco().execute("INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES "
                        "(41, 'BANCO', 'B', 1), (42, 'A VISTA', 'D', 1)");
        // Number 3.1.01 exists in companies 1 and 2 on purpose: a lookup by number alone could
        // pick 8002, and the tests expect 8001. The dialogs show the number, while the tables
        // store the code.
        banco().execute("INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
                        "(8001, 1, '3.1.01', 'JUROS RECEBIDOS'), (8002, 2, '3.1.01', 'OUTRA EMPRESA'), "
                        "(8003, 1, '3.1.02', 'DESCONTOS CONCEDIDOS')");
        // The UPDATE that follows would change nothing without a row for company 1, so one is made
        // sure of first.
        banco().execute("INSERT INTO tulva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING");
        banco().execute("UPDATE tulva_fin.parametros SET rec_acrescimo1 = 8001, rec_acrescimo1_multa = 1, "
                        "rec_acrescimo1_mora = 1 WHERE codigo_empresa = 1");
    }
    void TearDown() override
    {
        // The window goes before the rollback, while the rows behind its queries still exist and
        // the connection is open.
        janela.reset();
        banco().execute("ROLLBACK");
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QString consulta(const QString& sql) { return banco().exec(sql).value(0, 0).toString(); }

    // Opens the console and adds the three titles by key. Setting a text does not make a field
    // lose focus, so the exit handler that a user's Tab would trigger is called by hand.
    void abre()
    {
        janela = std::make_unique<TF_Recebimento_Titulo>();
        janela->show();
        for (const char* k : {"101", "102", "105"}) {
            janela->Edit1->setText(k);
            janela->Edit1Exit();
        }
    }
    void tipo(const char* codigo)
    {
        janela->Edit3->setText(codigo);
        janela->Edit3Exit();
    }
    // Puts the list on one title; b_baixarClick takes the current row when no row was selected. A
    // failed ASSERT here ends only this helper, so the test goes on after recording the failure.
    void atual(double titulo) { ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", titulo)); }
    // Writes straight into the dialog's dataset, as a bound control would, but runs no exit
    // handler. A test that needs the recalculated amounts before saving calls Atualiza_Valor
    // itself.
    static void poe(TF_Recebimento_Titulo_Banco_Detalhe& d, const char* campo, const QVariant& valor)
    {
        d.MainTable->field(campo).setValue(valor);
    }
    // The invoice receipts of a title as gross, net, addition 1, discount 1, their two accounts
    // and the type. Several receipts would be joined by "; ", and no receipt gives an empty
    // string, which is how a refused settlement is recognised.
    QString fatura(int titulo)
    {
        return consulta(QStringLiteral(
                            "SELECT string_agg(valor_bruto || ' ' || valor_liquido || ' ' || acrescimo1 || ' ' || desconto1 || ' ' "
                            "|| conta_acrescimo1 || ' ' || conta_desconto1 || ' ' || codigo_tipo_baixa, '; ') "
                            "FROM tulva_fin.recebimento_fatura WHERE sequencial_titulo_receber = %1")
                            .arg(titulo));
    }
    // Type and settled flag of a title: "42 true" once the rule has closed it, "- false" while it
    // is open.
    QString baixa(int titulo)
    {
        return consulta(QStringLiteral("SELECT coalesce(CAST(codigo_tipo_baixa AS text), '-') || ' ' || (data_baixa IS NOT NULL) "
                                       "FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                            .arg(titulo));
    }

    test::BibliotecaConectada biblioteca;
    // Plays the user: onModal supplies the code to run when a modal dialog opens, answer the reply
    // to a question, and texts the messages shown. Since a modal call returns only when its dialog
    // is done, each of these must be set up before the click that needs it.
    test::ScriptedUi ui;
    // Declared last, so even without TearDown it would be destroyed before the script and the
    // connection.
    std::unique_ptr<TF_Recebimento_Titulo> janela;
};

TEST_F(DetalheRecebimento, CashSettlementBalancesAsksForTheAccountsAndPostsTheReceiptWithTheRule)
{
    abre();
    tipo("42");
    atual(102);
    // The handler receives the open dialog, acts on it and returns the dialog's result. Its checks
    // run during b_baixarClick below, not here.
    ui.onModal([this](QDialog& dialogo) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(dialogo);
        EXPECT_EQ(d.windowTitle(), "Detalhes Recebimento Título");
        // 200,00 less the 50,00 already received; the 9,00 of fine and interest is not part of the
        // open amount.
        EXPECT_EQ(d.Label_Aberto->text(), "150,00");
        EXPECT_TRUE(d.AdrockDBDateTimeEdit1->isEnabled()) << "the console opens the date";
        EXPECT_FALSE(d.B_Novo->isEnabled());
        EXPECT_EQ(d.MainTable->field("CONTA_CA1").asString(), "3.1.01");
        EXPECT_EQ(d.DescricoesConta[0]->text(), "JUROS RECEBIDOS") << "company 1's account of that number";
        EXPECT_TRUE(d.DBEdit1->isEnabled());
        EXPECT_FALSE(d.DBEdit6->isEnabled()) << "gross typed, net computed";
        // A discount without its account is refused; the dialog stays open.
        poe(d, "DESCONTO1", 4);
        // The refusal shows its message and throws Abort. Tag stays 0, and Tag is how the dialog
        // tells its caller that the values were confirmed.
        EXPECT_THROW(d.B_GravaClick(), platform::Abort);
        EXPECT_EQ(ui.texts().last(), "Falta Conta Desconto 1 !");
        EXPECT_EQ(d.Tag, 0);
        // The account is entered by its number; saving turns 3.1.02 into code 8003, which the
        // receipt below shows.
        poe(d, "CONTA_CD1", "3.1.02");
        test::SalvaRetrato(d, "liquidacao_detalhe.png");
        d.B_GravaClick();
        EXPECT_EQ(d.Tag, 1);
        return int(QDialog::Accepted);
    });
    janela->b_baixarClick();
    // Net 150,00 + 9,00 - 4,00; the accounts' codes from their numbers, of company 1.
    EXPECT_EQ(fatura(102), "150.00 155.00 9.00 4.00 8001 8003 42");
    EXPECT_EQ(consulta("SELECT desconto1 || ' ' || conta_desconto1 FROM tulva_fin.work_recebimento"), "4.00 8003")
        << "standalone, the dialog saved the staged row";
    // The gross of 150,00 completes the title's 200,00, so it closes although the net received was
    // 155,00. Title 101, listed but not current, stays open.
    EXPECT_EQ(baixa(102), "42 true") << "the rule settled the title";
    EXPECT_EQ(baixa(101), "- false");
}

TEST_F(DetalheRecebimento, NetTypedGivesTheGrossAndLeavingWritesNoReceiptEvenWhenTheQuestionSaved)
{
    abre();
    tipo("42");
    atual(101);
    ui.onModal([this](QDialog& dialogo) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(dialogo);
        // Switches to typing the net, which locks the gross field and unlocks the net one, the
        // reverse of how the dialog opens.
        d.RadioButton2->setChecked(true);
        EXPECT_FALSE(d.DBEdit1->isEnabled());
        EXPECT_TRUE(d.DBEdit6->isEnabled());
        poe(d, "VALOR_LIQUIDO", 100);
        poe(d, "ACRESCIMO1", 2);
        poe(d, "CONTA_CA1", "3.1.01");
        poe(d, "DESCONTO1", 1);
        poe(d, "CONTA_CD1", "3.1.02");
        // The gross is worked back from the net: 100,00 less 2,00 of addition plus 1,00 of
        // discount gives 99,00.
        d.Atualiza_Valor();
        EXPECT_DOUBLE_EQ(d.MainTable->field("VALOR_BRUTO").value().toDouble(), 99);
        // Queued before the click because the question is asked from within B_SairClick.
        ui.answer(QMessageBox::Yes); // "Dados alterados. Deseja gravar o registro?"
        d.B_SairClick();
        EXPECT_TRUE(ui.texts().contains("Dados alterados. Deseja gravar o registro?"));
        // Saying Yes stores the work row but does not confirm the settlement: Tag remains 0, and
        // the console posts a receipt only for a confirmed dialog.
        EXPECT_EQ(d.Tag, 0);
        return int(QDialog::Rejected);
    });
    janela->b_baixarClick();
    EXPECT_EQ(consulta("SELECT valor_bruto || ' ' || valor_liquido FROM tulva_fin.work_recebimento"), "99.00 100.00")
        << "the answer saved the row";
    EXPECT_EQ(fatura(101), "") << "but leaving is a refusal";
    EXPECT_EQ(baixa(101), "- false");
}

// In return mode the dialog serves only as a confirmation. What is typed in it is dropped in
// favour of the staged values, and with devolucao_integral the receipt is written with zeros.
TEST_F(DetalheRecebimento, ReturnModeKeepsTheStagedValuesAndAFullReturnPostsZero)
{
    receivables::devolucoes::ContextoDevolucao contexto;
    contexto.codigoEmpresa = 1;
    // The window is built by hand instead of through abre(), because the return flags and context
    // must be set before it is shown, and the list is to come from customer 32 rather than from
    // typed keys.
    janela = std::make_unique<TF_Recebimento_Titulo>();
    janela->devolucao = true;
    janela->contexto = &contexto;
    TF_Recebimento_Titulo::EscolheEmpresa(janela->DBLookupComboBox3, 0);
    janela->DataBase->setDate(QDate::currentDate());
    // The criterion is chosen before the code, so that 32 is read as a customer. The window is
    // shown last, with company, date and customer already filled.
    janela->ComboBox1->setCurrentIndex(TF_Recebimento_Titulo::Cliente);
    janela->ComboBox1Change();
    janela->Edit2->setText("32");
    janela->show();
    // The wizard's earlier work in its open transaction.
    banco().execute("UPDATE tulva_fin.titulo_receber SET observacao = 'DEVOLUCAO' WHERE sequencial_titulo_receber = 101");
    tipo("42");
    atual(105);
    ui.onModal([](QDialog& dialogo) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(dialogo);
        EXPECT_TRUE(d.devolucao);
        d.RadioButton2->setChecked(true);
        // A net of 1000,00 is typed and saved here, yet the receipt checked below has 1234.50 in
        // both amounts.
        poe(d, "VALOR_LIQUIDO", 1000);
        d.B_GravaClick();
        EXPECT_EQ(d.Tag, 1);
        return int(QDialog::Accepted);
    });
    janela->b_baixarClick();
    EXPECT_EQ(fatura(105), "1234.50 1234.50 0.00 0.00 0 0 42") << "the staged values, an empty account as 0";
    EXPECT_EQ(baixa(105), "42 true");

    // Changes the mode of the same window for the next settlement, with devolucao still on.
    janela->devolucao_integral = true;
    atual(102);
    ui.onModal([](QDialog& dialogo) {
        dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(dialogo).B_GravaClick();
        return int(QDialog::Accepted);
    });
    janela->b_baixarClick();
    // Title 102 was open for 150,00 with 9,00 of additions, and still the amounts and accounts of
    // the receipt are all zero.
    EXPECT_EQ(fatura(102), "0.00 0.00 0.00 0.00 0 0 42");
    // The note written before the two settlements is still there, so neither of them rolled back
    // more than its own work.
    EXPECT_EQ(consulta("SELECT observacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101"), "DEVOLUCAO");
}

TEST_F(DetalheRecebimento, BankDialogModifiesAndDeletesStagedTitlesAndTheTotalFollows)
{
    abre();
    tipo("41");
    // Moving to a title is not enough when several are settled together; each has to be selected
    // in the grid to be staged.
    for (double t : {101, 102, 105}) {
        atual(t);
        janela->DBGrid3->selectCurrentRow();
    }
    ui.onModal([this](QDialog& dialogo) {
        auto& b = dynamic_cast<TF_Recebimento_Titulo_Banco&>(dialogo);
        // 100,00 + 159,00 + 1234,50 = 1493,50. Title 102 enters with its net, the open 150,00 plus
        // 9,00 of fine and interest.
        EXPECT_EQ(b.Label9->text(), "1.493,50");
        EXPECT_TRUE(b.Q_Selecionados->locate("SEQUENCIAL_TITULO_RECEBER", 105));
        // The detail dialog opens from inside the bank dialog, so its handler is set up here, just
        // before the click that opens it.
        ui.onModal([](QDialog& dialogo) {
            auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(dialogo);
            EXPECT_FALSE(d.AdrockDBDateTimeEdit1->isEnabled()) << "the bank dialog's date rules";
            poe(d, "DESCONTO2", 34.5);
            poe(d, "CONTA_CD2", "3.1.02");
            d.B_GravaClick();
            return int(QDialog::Accepted);
        });
        b.b_modificaClick();
        // The discount of 34,50 lowers title 105 to 1200,00 and the total to 1459,00; removing
        // title 101 then takes off another 100,00.
        EXPECT_EQ(b.Label9->text(), "1.459,00");
        EXPECT_TRUE(b.Q_Selecionados->locate("SEQUENCIAL_TITULO_RECEBER", 101));
        ui.answer(QMessageBox::Yes);
        b.b_excluiClick();
        EXPECT_EQ(b.Label9->text(), "1.359,00");
        return int(QDialog::Rejected);
    });
    janela->b_baixarClick();
    // Leaving the bank dialog posts nothing, but the work rows keep what was done in it: 101 is
    // gone, 105 has its discount with account 8003, and 102 still has no account for discount 2.
    EXPECT_EQ(consulta("SELECT string_agg(sequencial_titulo_receber || ' ' || valor_liquido || ' ' || desconto2 || ' ' || "
                       "coalesce(CAST(conta_desconto2 AS text), '-'), '; ' ORDER BY sequencial_titulo_receber) "
                       "FROM tulva_fin.work_recebimento"),
              "102 159.00 0.00 -; 105 1200.00 34.50 8003");
}

TEST_F(DetalheRecebimento, BankDialogsEnterAndCtrlDelBelongToItsGrid)
{
    abre();
    tipo("41");
    atual(101);
    ui.onModal([this](QDialog& dialogo) {
        auto& b = dynamic_cast<TF_Recebimento_Titulo_Banco&>(dialogo);
        // Sends a key the way a user would. The dialog must be visible and active for setFocus to
        // take effect, and the focused control decides whether the grid's shortcuts apply.
        const auto tecla = [&b](QWidget* controle, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
            b.show();
            QApplication::setActiveWindow(&b);
            controle->setFocus();
            QTest::keyClick(controle, key, m);
        };
        int aberturas = 0;
        // Counts openings of the detail dialog and leaves it at once, so the staged title is not
        // changed by the test.
        const auto conta = [&aberturas](QDialog& d) {
            EXPECT_NE(dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe*>(&d), nullptr);
            ++aberturas;
            return int(QDialog::Rejected);
        };
        const QString total = b.Label9->text();
        // Makes sure there is something to remove; otherwise the final "0,00" would prove nothing.
        EXPECT_NE(total, "0,00");
        // Set up before the keys in the document field: if Enter opened the dialog there, it would
        // be counted and the check for 0 would fail. Unused by those keys, it serves the Enter on
        // the grid.
        ui.onModal(conta);
        tecla(b.Edit7, Qt::Key_Return);
        tecla(b.Edit7, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(aberturas, 0) << "Enter and Ctrl+Del in the document field leave the staged titles alone";
        EXPECT_EQ(b.Label9->text(), total);
        tecla(b.DBGrid1, Qt::Key_Return);
        EXPECT_EQ(aberturas, 1) << "Enter on the grid modifies the current title";
        // Removing a title asks for confirmation, so the reply is queued before Ctrl+Del.
        ui.answer(QMessageBox::Yes);
        tecla(b.DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(b.Label9->text(), "0,00") << "Ctrl+Del on the grid removes it";
        return int(QDialog::Rejected);
    });
    janela->b_baixarClick();
}

TEST_F(DetalheRecebimento, AccountsChangedWithTheAmountsLocked)
{
    // Closes the account of addition 2 for the user. It is written before the window opens so that
    // the dialog finds it.
    banco().execute("UPDATE tulva_fin.parametros SET rec_acrescimo2_permite_conta = 0 WHERE codigo_empresa = 1");
    abre();
    tipo("41");
    atual(102);
    janela->DBGrid3->selectCurrentRow();
    // The bank dialog is opened and left only to get title 102 staged; its work row stays behind
    // and AbreStaging then opens the query on it.
    ui.onModal([](QDialog&) { return int(QDialog::Rejected); });
    janela->b_baixarClick();
    janela->AbreStaging();
    ASSERT_TRUE(janela->Q_Recebimento_Titulo->locate("SEQUENCIAL_TITULO_RECEBER", 102));
    ui.onModal([this](QDialog& dialogo) {
        auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(dialogo);
        // Amounts and the gross/net choice are all closed: changing accounts must not alter what
        // was settled.
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit1, d.DBEdit6, d.DBEdit7, d.DBEdit8, d.DBEdit9, d.DBEdit10,
                                                           d.RadioButton1, d.RadioButton2})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(d.Contas[0]->isEnabled());
        EXPECT_FALSE(d.Contas[1]->isEnabled()) << "the parameters close account 2";
        EXPECT_FALSE(d.BotoesConta[1]->isEnabled());
        // F3 in account 1: the ledger accounts of company 1 and its branches only.
        ui.onModal([](QDialog& dialogo) {
            auto& p = dynamic_cast<frame::TF_PesquisaGlobal&>(dialogo);
            // OUTRA EMPRESA is missing although its number, 3.1.01, is the same as that of JUROS
            // RECEBIDOS. The names come in order of description.
            EXPECT_EQ(coluna(*p.Query, "Descrição"), QStringList({"DESCONTOS CONCEDIDOS", "JUROS RECEBIDOS"}));
            // coluna left the query at its end, so it must be put on a row before accepting; the
            // lookup returns the current one.
            EXPECT_TRUE(p.Query->locate("Conta Contábil", "3.1.02"));
            return int(QDialog::Accepted);
        });
        QTest::keyClick(d.Contas[0], Qt::Key_F3);
        EXPECT_EQ(d.MainTable->field("CONTA_CA1").asString(), "3.1.02");
        EXPECT_EQ(d.DescricoesConta[0]->text(), "DESCONTOS CONCEDIDOS");
        d.B_GravaClick();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(AlteraContasLiquidacao(janela.get(), *janela->Q_Recebimento_Titulo, 1));
    // Gross, net and addition are as staged, and only the account moved, from 8001 to 8003.
    EXPECT_EQ(consulta("SELECT valor_bruto || ' ' || valor_liquido || ' ' || acrescimo1 || ' ' || conta_acrescimo1 "
                       "FROM tulva_fin.work_recebimento"),
              "150.00 159.00 9.00 8003");
}

// Reads one column of the whole query in its present order. It leaves the query past the last row,
// so a caller that goes on to accept a lookup has to position it again.
QStringList coluna(platform::Query& q, const char* nome)
{
    QStringList l;
    for (q.first(); !q.eof(); q.next()) l << q.field(nome).asString();
    return l;
}

TEST_F(DetalheRecebimento, ConsoleLookupsAndTheListOrderedByAColumnTitle)
{
    // Three types that the lookup must leave out, each for one reason: 43 has a letter that is not
    // offered, 44 is not for receivables, and 45 is reserved for another user by the row inserted
    // next.
    banco().execute("INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES "
                    "(43, 'OUTRA', 'X', 1), (44, 'PAGAR', 'B', 0), (45, 'RESTRITA', 'D', 1)");
    banco().execute("INSERT INTO tulva_fin.tipo_baixa_usuario VALUES (45, 'OUTRO_USUARIO')");
    abre();
    platform::Query& lista = *janela->Q_Titulo_Aberto;
    // The handler takes the position of the column, so these numbers follow the grid's layout and
    // must change if a column is inserted before them. Title 102 comes first because it is
    // overdue.
    janela->DBGrid3->onTitleClick(*janela->DBGrid3, 5); // "Vencimento"
    EXPECT_EQ(coluna(lista, "SEQUENCIAL_TITULO_RECEBER"), QStringList({"102", "105", "101"}));
    // Changing the base date makes the list load again, and the chosen order has to survive that.
    janela->DataBase->setDate(QDate::currentDate().addDays(1));
    janela->DataBaseExit();
    EXPECT_EQ(coluna(lista, "SEQUENCIAL_TITULO_RECEBER"), QStringList({"102", "105", "101"})) << "a refresh keeps the order";
    janela->DBGrid3->onTitleClick(*janela->DBGrid3, 3); // "Título"
    EXPECT_EQ(coluna(lista, "NUMERO_TITULO"), QStringList({"NF1001-1", "NF1002-1", "NF1005-1"}));

    // F3 in the type field: receivable types of the six letters the user may use.
    ui.onModal([](QDialog& dialogo) {
        auto& p = dynamic_cast<frame::TF_PesquisaGlobal&>(dialogo);
        const QStringList codigos = coluna(*p.Query, "Código");
        // Sorting by code would put 41 first. indexOf gives -1 for a missing entry, which alone
        // would satisfy the comparison for 42; the locate below makes sure that 42 is there.
        EXPECT_LT(codigos.indexOf("42"), codigos.indexOf("41")) << "by description: A VISTA, BANCO";
        for (const char* fora : {"43", "44", "45"}) EXPECT_FALSE(codigos.contains(fora)) << fora;
        EXPECT_TRUE(p.Query->locate("Código", 42));
        // The list shows the name of the type's letter, "A Vista" for the stored D.
        EXPECT_EQ(p.Query->field("Tipo").asString(), "A Vista");
        return int(QDialog::Accepted);
    });
    QTest::keyClick(janela->Edit3, Qt::Key_F3);
    EXPECT_EQ(janela->Edit3->text(), "42");
    EXPECT_EQ(janela->Label4->text(), "A VISTA");
    EXPECT_TRUE(janela->b_baixar->isEnabled());

    // The customer's and the representative's lookups.
    const struct {
        int criterio;
        int codigo;
        const char* nome;
    } casos[] = {{TF_Recebimento_Titulo::Cliente, 32, "BETA DISTRIBUIDORA S/A"},
                 {TF_Recebimento_Titulo::Representante, 31, "AGENTE NORTE"}};
    for (const auto& c : casos) {
        janela->ComboBox1->setCurrentIndex(c.criterio);
        janela->ComboBox1Change();
        ui.onModal([&c](QDialog& dialogo) {
            auto& p = dynamic_cast<frame::TF_PesquisaGlobal2&>(dialogo);
            EXPECT_TRUE(p.Query->locate("Código", c.codigo)) << c.nome;
            return int(QDialog::Accepted);
        });
        janela->b_cliente->click();
        EXPECT_EQ(janela->Edit2->text(), QString::number(c.codigo));
        EXPECT_EQ(janela->Label2->text(), c.nome);
    }
}

TEST_F(DetalheRecebimento, BankDialogLookupsAndTheCompanysIndex)
{
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (9901, 'BANCO TESTE') ON CONFLICT DO NOTHING");
    banco().execute("INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (9901, 9901, '1')");
    // Account 1001 is active and 1002 is not, so the account lookup is expected to offer only the
    // first.
    banco().execute("INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                    "numero_conta, nome, ativa) VALUES (9901, 9901, 1, '1001', 'CONTA MOVIMENTO', 'S'), "
                    "(9902, 9901, 1, '1002', 'CONTA ENCERRADA', 'N')");
    banco().execute("INSERT INTO tulva_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) "
                    "VALUES (5, 'RECEBIMENTO', 'DEP'), (6, 'RECEBIMENTO EMPRESA', 'CRE')");
    // Two credit species and one debit species; TAR must not appear when a receipt's species is
    // chosen.
    banco().execute("INSERT INTO tulva_fin.especie_movimento VALUES ('DEP', 'DEPOSITO', 'C'), ('CRE', 'CREDITO', 'C'), "
                    "('TAR', 'TARIFA', 'D')");
    // The company proposes history 6 and type 41 history 5. Since they differ, the 5 expected in
    // the dialog shows that the type wins.
    banco().execute("UPDATE tulva_fis.empresa SET codigo_historico_recebimento = 6, codigo_indice = 1 WHERE codigo_empresa = 1");
    banco().execute("UPDATE tulva_fin.tipo_baixa SET sequencial_conta_corrente = 9901, codigo_historico_bancario = 5 "
                    "WHERE codigo_tipo_baixa = 41");
    // Read from the table so that the check does not depend on how the seed words the description.
    const QString indice = consulta("SELECT descricao FROM tulva_fin.indice WHERE codigo_indice = 1");
    abre();
    tipo("41");
    atual(101);
    ui.onModal([&](QDialog& dialogo) {
        auto& b = dynamic_cast<TF_Recebimento_Titulo_Banco&>(dialogo);
        EXPECT_EQ(b.Edit5->text(), "5") << "the type's history takes the company's place";
        EXPECT_EQ(b.Label14->text(), indice);
        EXPECT_EQ(b.Label_Conta->text(), "CONTA MOVIMENTO");
        EXPECT_EQ(b.Label_Banco->text(), "9901 - BANCO TESTE");
        EXPECT_TRUE(b.b_conta->isEnabled());
        ui.onModal([](QDialog& dialogo) {
            auto& p = dynamic_cast<frame::TF_PesquisaGlobal&>(dialogo);
            EXPECT_EQ(coluna(*p.Query, "Conta"), QStringList({"1001"})) << "active accounts only";
            p.Query->first();
            return int(QDialog::Accepted);
        });
        QTest::keyClick(b.Edit3, Qt::Key_F3);
        // The field shows the number 1001, while the dialog keeps the account's key, 9901.
        EXPECT_EQ(b.seq_conta, 9901);
        ui.onModal([](QDialog& dialogo) {
            auto& p = dynamic_cast<frame::TF_PesquisaGlobal&>(dialogo);
            EXPECT_TRUE(p.Query->locate("Código", 6));
            return int(QDialog::Accepted);
        });
        b.b_historico->click();
        EXPECT_EQ(b.Edit5->text(), "6");
        EXPECT_EQ(b.Label_Historico->text(), "RECEBIMENTO EMPRESA");
        // Choosing history 6 also replaces the species with the one recorded for it, CRE; the user
        // may still pick another afterwards, as the next lookup does.
        EXPECT_EQ(b.Edit6->text(), "CRE") << "the history's species";
        ui.onModal([](QDialog& dialogo) {
            auto& p = dynamic_cast<frame::TF_PesquisaGlobal&>(dialogo);
            EXPECT_EQ(coluna(*p.Query, "Espécie"), QStringList({"CRE", "DEP"})) << "credit species only";
            EXPECT_TRUE(p.Query->locate("Espécie", "DEP"));
            return int(QDialog::Accepted);
        });
        b.b_especie->click();
        EXPECT_EQ(b.Edit6->text(), "DEP");
        return int(QDialog::Rejected);
    });
    janela->b_baixarClick();

    // An account the type may not be moved off: read-only and without its lookup.
    banco().execute("UPDATE tulva_fin.tipo_baixa SET permite_alterar_conta = 0 WHERE codigo_tipo_baixa = 41");
    ui.onModal([](QDialog& dialogo) {
        auto& b = dynamic_cast<TF_Recebimento_Titulo_Banco&>(dialogo);
        EXPECT_TRUE(b.Edit3->isReadOnly());
        EXPECT_FALSE(b.b_conta->isEnabled());
        return int(QDialog::Rejected);
    });
    janela->b_baixarClick();
}

TEST_F(DetalheRecebimento, BankDialogOnAnExistingMovementChangesItsHistoryDocumentAndTotalOnly)
{
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (9901, 'BANCO TESTE') ON CONFLICT DO NOTHING");
    banco().execute("INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (9901, 9901, '1')");
    banco().execute("INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                    "numero_conta, nome, ativa) VALUES (9901, 9901, 1, '1001', 'CONTA MOVIMENTO', 'S')");
    banco().execute("INSERT INTO tulva_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) "
                    "VALUES (5, 'RECEBIMENTO', 'DEP'), (6, 'RECEBIMENTO EMPRESA', 'CRE')");
    // A movement of two days ago with 100,00 in company 1. The date differs from today so that an
    // edit that wrote the current date would be noticed.
    banco().execute("INSERT INTO tulva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, "
                    "codigo_historico, codigo_especie_movimento, documento, origem, valor, codigo_empresa) "
                    "VALUES (777, 9901, current_date - 2, 5, 'DEP', 'DOC1', 'R', 100, 1)");
    abre();
    tipo("41");
    // History, document, value, company and whether the date is still the original one, in one
    // text. It runs after the refused and after the accepted edit.
    const QString movimento = "SELECT codigo_historico || ' ' || documento || ' ' || valor || ' ' || codigo_empresa || ' ' || "
                              "(CAST(data AS date) = current_date - 2) FROM tulva_fin.movimento_bancario "
                              "WHERE sequencial_movimento_bancario = 777";
    {
        // Nothing staged: refused, the movement as it was.
        TF_Recebimento_Titulo_Banco b(janela.get());
        b.EditaMovimento(777);
        b.B_OKClick();
        EXPECT_EQ(ui.texts().last(), "Falta Dados !");
        EXPECT_EQ(consulta(movimento), "5 DOC1 100.00 1 true");
    }
    // The rows carry the movement's own key, 777, and its date. Their nets, 100,00 and 159,00,
    // make the 259,00 that is to replace the old total.
    banco().execute("INSERT INTO tulva_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, "
                    "sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, "
                    "desconto1, desconto2, data) VALUES (777, 1, 101, 41, 100, 100, 0, 0, 0, 0, current_date - 2), "
                    "(777, 1, 102, 41, 150, 159, 9, 0, 0, 0, current_date - 2)");
    TF_Recebimento_Titulo_Banco b(janela.get());
    b.EditaMovimento(777);
    EXPECT_EQ(b.Edit3->text(), "1001");
    EXPECT_EQ(b.Edit7->text(), "DOC1");
    EXPECT_EQ(b.Label9->text(), "259,00");
    // What identifies the movement in the bank is closed, along with removing titles; history and
    // document stay open for the change below.
    for (QWidget* w : std::initializer_list<QWidget*>{b.b_conta, b.b_especie, b.DateEdit1, b.b_exclui})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(b.Edit3->isReadOnly());
    b.Edit5->setText("6");
    // The exit handler is called by hand, as in abre(), so that the new history is looked up
    // before OK reads it.
    b.Edit5Exit();
    b.Edit7->setText("DOC2");
    b.B_OKClick();
    EXPECT_EQ(consulta(movimento), "6 DOC2 259.00 1 true") << "its company and date kept";
    // Here OK updates the movement row alone. The staged titles only supply the new total, so a
    // caller must not expect receipts from it.
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.recebimento_titulo WHERE sequencial_movimento_bancario = 777"), "0")
        << "no receipt written";
}

} // namespace

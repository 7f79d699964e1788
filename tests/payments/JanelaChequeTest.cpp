// The cheque printing window headless on the real database: the account and its next number,
// the list and its total, the add, modify and delete dialogs, the numbering run under each
// answer, the print jobs and what they leave in the movements, and two windows at once.
#include "frame/TF_Erro.h"
#include "frame/TF_PesquisaGlobal.h"
#include "payments/cheques/ImpressaoCheque.h"
#include "payments/cheques/ListaCheques.h"
#include "payments/cheques/TF_Impressao_Cheque_Adiciona_Brovanta.h"
#include "payments/cheques/TF_Impressao_Cheque_Brovanta.h"
#include "payments/cheques/TF_Impressao_Cheque_Brovanta_Numero.h"
#include "payments/cheques/TF_Impressao_Cheque_Modifica_Brovanta.h"
#include "payments/cheques/TF_Relatorio_Recibo.h"
#include "platform/Ansi.h"
#include "platform/DBControls.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "boleto_issuing/TrabalhosImpressao.h"
#include "support/ScriptedUi.h"
#include "ChequesSupport.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace tulva;
using payments::cheques::ListaCheques;
using payments::cheques::TF_Impressao_Cheque_Adiciona_Brovanta;
using payments::cheques::TF_Impressao_Cheque_Brovanta;
using payments::cheques::TF_Impressao_Cheque_Brovanta_Numero;
using payments::cheques::TF_Impressao_Cheque_Modifica_Brovanta;
using payments::cheques::TF_Relatorio_Recibo;

namespace {

const QString kPerguntas[] = {QStringLiteral("Deseja imprimir o(s) cheque(s) ?"),
                              QStringLiteral("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?"),
                              QStringLiteral("Deseja imprimir a(s) cópia(s) de cheque(s) ?"),
                              QStringLiteral("Deseja imprimir a relação de cheques emitidos ?")};

class JanelaCheque : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::SemeiaCheques();
        biblioteca = std::make_unique<test::BibliotecaConectada>();
        platform::setUncaughtHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const platform::Abort&) {
            } catch (const std::exception& x) {
                erros << QString::fromUtf8(x.what());
            }
        });
        janela = Nova();
    }
    void TearDown() override
    {
        janela.reset();
        platform::setUncaughtHandler([](std::exception_ptr e) { frame::MostraErro(e); });
        biblioteca.reset();
    }

    std::unique_ptr<TF_Impressao_Cheque_Brovanta> Nova()
    {
        auto j = std::make_unique<TF_Impressao_Cheque_Brovanta>();
        j->resize(760, 480);
        j->show();
        return j;
    }
    platform::Connection& banco() { return biblioteca->banco(); }

    // The bank typed and left (its default account comes with it), then the list shown.
    static void EscolheConta(TF_Impressao_Cheque_Brovanta& j, const char* bancoDigitado = "341")
    {
        j.AdrockSpinEdit1->setText(QString::fromLatin1(bancoDigitado));
        j.AdrockSpinEdit1Exit();
        j.b_executa->click();
    }
    // The shown list: each row's movement, number and payee.
    static QStringList Lista(const TF_Impressao_Cheque_Brovanta& j)
    {
        QStringList l;
        platform::Query& q = *j.TB_Work_Cheque;
        if (!q.active()) return l;
        for (int i = 0; i < q.recordCount(); ++i)
            l << QStringLiteral("%1 %2 %3")
                     .arg(q.valueAt(i, q.field(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))).toLongLong())
                     .arg(q.valueAt(i, q.field(QStringLiteral("DOCUMENTO"))).toString(),
                          q.valueAt(i, q.field(QStringLiteral("NOMINAL"))).toString());
        return l;
    }
    // What the movement holds now: its number and payee.
    QString Movimento(qint64 chave)
    {
        const auto r = banco().exec(QStringLiteral("SELECT documento, nominal FROM tulva_fin.movimento_bancario WHERE sequencial_movimento_bancario = :m"),
                                    {{QStringLiteral("m"), chave}});
        return r.value(0, 0).toString() + u' ' + r.value(0, 1).toString();
    }
    // The window's own work row of a movement: its number and IMPRIME; empty when there is none.
    QString Trabalho(TF_Impressao_Cheque_Brovanta& j, qint64 chave)
    {
        const auto r = banco().exec(j.Lista().sql(QStringLiteral(
                                        "SELECT documento, imprime FROM work_cheque WHERE sequencial_movimento_bancario = :m")),
                                    {{QStringLiteral("m"), chave}});
        return r.rowCount() ? r.value(0, 0).toString() + u' ' + r.value(0, 1).toString() : QString();
    }
    static void Seleciona(TF_Impressao_Cheque_Brovanta& j, qint64 chave)
    {
        ASSERT_TRUE(j.TB_Work_Cheque->locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), chave));
        j.DBGrid1->selectCurrentRow();
    }
    bool Botoes(const TF_Impressao_Cheque_Brovanta& j, bool ligados)
    {
        for (QPushButton* b : {j.B_Print, j.SpeedButton1, j.b_modifica, j.b_exclui, j.SpeedButton2, j.b_verso, j.b_relacao, j.B_selecionar})
            if (b->isEnabled() != ligados) return false;
        return j.b_adiciona->isEnabled();
    }

    std::unique_ptr<test::BibliotecaConectada> biblioteca;
    std::unique_ptr<TF_Impressao_Cheque_Brovanta> janela;
    QStringList erros;
};

const QStringList kListaInicial = {QStringLiteral("9408 - Cliente Gama"), QStringLiteral("9403 - Despesas Diversas"),
                                   QStringLiteral("9401 - Fornecedor Alfa Ltda"), QStringLiteral("9402 - Fornecedor Beta S.A.")};

TEST_F(JanelaCheque, TheBankBringsItsDefaultAccountAndTheNextNumber)
{
    test::ScriptedUi ui;
    EXPECT_TRUE(Botoes(*janela, false));   // nothing listed yet
    janela->AdrockSpinEdit1->setText(QStringLiteral("341"));
    janela->AdrockSpinEdit1Exit();
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral("BANCO ITAU"));
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("0123"));
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("CENTRO"));
    EXPECT_EQ(janela->AdrockSpinEdit2->text(), QStringLiteral("7788"));
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("PAGAMENTOS ITAU"));
    EXPECT_EQ(janela->seq_conta, 9301);
    // 100 beats 99 (numbers, not texts), and "S/N" is no number: the next is 101.
    EXPECT_EQ(janela->AdrockSpinEdit3->text(), QStringLiteral("101"));
    EXPECT_EQ(janela->AdrockSpinEdit4->text(), QStringLiteral("999999"));

    // The suggestion fills "Inicial" only while it is 0; leaving the bank resets the range.
    janela->AdrockSpinEdit3->setText(QStringLiteral("55"));
    janela->AdrockSpinEdit4->setText(QStringLiteral("60"));
    janela->AdrockSpinEdit2Exit();
    EXPECT_EQ(janela->AdrockSpinEdit3->text(), QStringLiteral("55"));
    janela->AdrockSpinEdit1Exit();
    EXPECT_EQ(janela->AdrockSpinEdit3->text(), QStringLiteral("101"));
    EXPECT_EQ(janela->AdrockSpinEdit4->text(), QStringLiteral("999999"));

    // The same number at another agency is another account.
    janela->Edit1->setText(QStringLiteral("0456"));
    janela->Edit1Exit();
    janela->AdrockSpinEdit2Exit();
    EXPECT_EQ(janela->seq_conta, 9303);
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("PAGAMENTOS JARDIM"));
    // No cheque numbered there yet: the first is 1.
    janela->AdrockSpinEdit3->setText(QStringLiteral("0"));
    janela->AdrockSpinEdit2Exit();
    EXPECT_EQ(janela->AdrockSpinEdit3->text(), QStringLiteral("1"));

    // A bank without a default account: its name alone, the boxes empty.
    janela->AdrockSpinEdit1->setText(QStringLiteral("237"));
    janela->AdrockSpinEdit1Exit();
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral("BRADESCO"));
    EXPECT_EQ(janela->Edit1->text(), QString());
    EXPECT_EQ(janela->AdrockSpinEdit2->text(), QString());
    janela->b_executa->click();
    EXPECT_EQ(janela->seq_conta, 0);
    EXPECT_TRUE(Lista(*janela).isEmpty());
    EXPECT_TRUE(Botoes(*janela, false));
    EXPECT_EQ(janela->DBText1->text(), QString());

    // Bank 0 only resets the range.
    janela->AdrockSpinEdit3->setText(QStringLiteral("7"));
    janela->AdrockSpinEdit1->setText(QStringLiteral("0"));
    janela->AdrockSpinEdit1Exit();
    EXPECT_EQ(janela->AdrockSpinEdit3->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral("BRADESCO"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(JanelaCheque, UnknownBankAgencyAndAccountAreRefused)
{
    const struct {
        const char* banco;
        const char* agencia;   // typed and left when given
        const char* conta;
        QStringList mensagens;
    } casos[] = {
        {"999", nullptr, nullptr, {QStringLiteral("Banco Inexistente !")}},
        {"341", "9999", nullptr, {QStringLiteral("Agência Inexistente !")}},
        {"341", "0123", "1", {QStringLiteral("Conta Inexistente !")}},
        // Agency 0123 is bank 341's: none is found, and so no account of it either.
        {"237", "0123", "7788", {QStringLiteral("Agência Inexistente !"), QStringLiteral("Conta Inexistente !")}},
    };
    for (const auto& c : casos) {
        test::ScriptedUi ui;
        janela->AdrockSpinEdit1->setText(QString::fromLatin1(c.banco));
        janela->AdrockSpinEdit1Exit();
        if (c.agencia) {
            janela->Edit1->setText(QString::fromLatin1(c.agencia));
            janela->Edit1Exit();
            EXPECT_EQ(janela->seq_agencia, c.mensagens.contains(QStringLiteral("Agência Inexistente !")) ? 0 : 9301) << c.banco;
        }
        if (c.conta) {
            janela->AdrockSpinEdit2->setText(QString::fromLatin1(c.conta));
            janela->AdrockSpinEdit2Exit();
            EXPECT_EQ(janela->seq_conta, 0) << c.banco;
        }
        EXPECT_EQ(ui.texts(), c.mensagens);
        for (const auto& m : ui.messages()) EXPECT_EQ(m.icon, QMessageBox::Critical);
    }
}

// NUMERO_CONTA is text, the box a number: an account stored with leading zeros is found by its
// number however it is typed, as is a bank's default account so stored; a stored number that is
// not all digits is no number, matches nothing and does not stop the others being found.
TEST_F(JanelaCheque, AnAccountStoredWithLeadingZerosIsFoundByItsNumber)
{
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        UPDATE tulva_fin.conta_corrente SET numero_conta = '0007788' WHERE sequencial_conta_corrente = 9301;
        UPDATE tulva_fin.conta_corrente SET numero_conta = ' 005566' WHERE sequencial_conta_corrente = 9302;
        INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                              digito_conta, nome)
        VALUES (9304, 9301, 1, '12-34', '5', 'CONTA COM TRACO');
        END $$)"));
    test::ScriptedUi ui;
    janela->AdrockSpinEdit1->setText(QStringLiteral("341"));
    janela->AdrockSpinEdit1Exit();
    EXPECT_EQ(janela->AdrockSpinEdit2->text(), QStringLiteral("0007788"));
    EXPECT_EQ(janela->seq_conta, 9301);
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("PAGAMENTOS ITAU"));
    EXPECT_EQ(janela->AdrockSpinEdit3->text(), QStringLiteral("101"));
    const struct {
        const char* digitado;
        qint64 conta;   // 0: refused as "Conta Inexistente !"
    } casos[] = {{"7788", 9301}, {"0007788", 9301}, {"5566", 9302}, {"00005566", 9302}, {"1234", 0}, {"778", 0}};
    for (const auto& c : casos) {
        const qsizetype antes = ui.texts().size();
        janela->AdrockSpinEdit2->setText(QString::fromLatin1(c.digitado));
        janela->AdrockSpinEdit2Exit();
        EXPECT_EQ(janela->seq_conta, c.conta) << c.digitado;
        EXPECT_EQ(ui.texts().mid(antes), c.conta ? QStringList() : QStringList{QStringLiteral("Conta Inexistente !")}) << c.digitado;
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(JanelaCheque, LookupsFillTheBoxesAndCheckThem)
{
    test::ScriptedUi ui;
    int linhas = -1;
    ui.onModal([&](QDialog& d) {
        auto& p = static_cast<frame::TF_PesquisaGlobal&>(d);
        p.Word_Search->setText(QStringLiteral("brad"));
        p.B_Pesquisa->click();
        linhas = p.Query->recordCount();
        p.B_OK->click();
        return int(QDialog::Accepted);
    });
    janela->b_contaClick();
    EXPECT_EQ(linhas, 1);   // the typed text, upper-cased, between "%"
    EXPECT_EQ(janela->AdrockSpinEdit1->text(), QStringLiteral("237"));
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral("BRADESCO"));

    EscolheConta(*janela);
    QStringList contas;
    ui.onModal([&](QDialog& d) {
        auto& p = static_cast<frame::TF_PesquisaGlobal&>(d);
        for (p.Query->first(); !p.Query->eof(); p.Query->next()) contas << p.Query->field(0).asString();
        EXPECT_TRUE(p.Query->locate(QStringLiteral("Nro. da Conta"), QStringLiteral("5566")));
        p.B_OK->click();
        return int(QDialog::Accepted);
    });
    janela->SpeedButton4Click();
    EXPECT_EQ(contas, (QStringList{QStringLiteral("5566"), QStringLiteral("7788")}));   // agency 0123's, of company 1
    EXPECT_EQ(janela->seq_conta, 9302);
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("FOLHA ITAU"));

    // A cancelled lookup leaves the box as it was.
    janela->SpeedButton3Click();
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("0123"));
}

TEST_F(JanelaCheque, TheListShowsTheAccountsUnnumberedChequesAndTheirTotal)
{
    test::ScriptedUi ui;
    EscolheConta(*janela);
    // Neither the numbered cheques, the other account's nor the deposit.
    EXPECT_EQ(Lista(*janela), kListaInicial);
    EXPECT_EQ(janela->DBText1->text(), QStringLiteral("2.104,56"));
    EXPECT_TRUE(Botoes(*janela, true));
    const platform::DatasetModel& modelo = *janela->DBGrid1->gridModel();
    EXPECT_EQ(modelo.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Valor"));
    EXPECT_EQ(modelo.data(modelo.index(2, 2), Qt::DisplayRole).toString(), QStringLiteral("1.234,56"));
    test::SalvaRetrato(*janela, QStringLiteral("janela_cheques.png"));

    // "Selecionar Todos" chooses every row, in the list's order.
    EXPECT_TRUE(janela->ChequesEscolhidos().empty());
    janela->B_selecionar->click();
    EXPECT_EQ(janela->ChequesEscolhidos(), (std::vector<qint64>{9408, 9403, 9401, 9402}));
}

TEST_F(JanelaCheque, DeleteTakesTheRowOutOfTheListOnly)
{
    test::ScriptedUi ui;
    EscolheConta(*janela);
    ASSERT_TRUE(janela->TB_Work_Cheque->locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), 9403));
    ui.answer(QMessageBox::No);
    janela->b_exclui->click();
    EXPECT_EQ(Lista(*janela).size(), 4);
    ui.answer(QMessageBox::Yes);
    janela->b_exclui->click();
    EXPECT_EQ(ui.texts(), (QStringList{QStringLiteral("Deseja excluir o registro ?"), QStringLiteral("Deseja excluir o registro ?")}));
    EXPECT_FALSE(Lista(*janela).contains(QStringLiteral("9403 - Despesas Diversas")));
    EXPECT_EQ(janela->DBText1->text(), QStringLiteral("1.854,56"));
    EXPECT_EQ(Movimento(9403), QStringLiteral("- Despesas Diversas"));

    // The last row gone: the eight buttons off and no total.
    for (int i = 0; i < 3; ++i) {
        ui.answer(QMessageBox::Yes);
        janela->b_exclui->click();
    }
    EXPECT_TRUE(Lista(*janela).isEmpty());
    EXPECT_TRUE(Botoes(*janela, false));
    EXPECT_EQ(janela->DBText1->text(), QString());
}

TEST_F(JanelaCheque, ModifyChangesThePayeeOfTheListNotOfTheMovement)
{
    test::ScriptedUi ui;
    EscolheConta(*janela);
    ASSERT_TRUE(janela->TB_Work_Cheque->locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), 9401));
    auto digita = [](TF_Impressao_Cheque_Modifica_Brovanta& m, const QString& texto) {
        EXPECT_FALSE(m.DBEdit1->isEnabled());
        EXPECT_FALSE(m.DBEdit3->isEnabled());
        EXPECT_EQ(m.DBEdit1->text(), QStringLiteral("-"));
        m.DBEdit2->setFocus();
        m.DBEdit2->selectAll();
        QTest::keyClicks(m.DBEdit2, texto);
    };
    // The close box discards what was typed.
    ui.onModal([&](QDialog& d) {
        digita(static_cast<TF_Impressao_Cheque_Modifica_Brovanta&>(d), QStringLiteral("Descartado"));
        d.close();
        return int(QDialog::Rejected);
    });
    janela->b_modificaClick();
    EXPECT_TRUE(Lista(*janela).contains(QStringLiteral("9401 - Fornecedor Alfa Ltda")));
    ui.onModal([&](QDialog& d) {
        auto& m = static_cast<TF_Impressao_Cheque_Modifica_Brovanta&>(d);
        digita(m, QStringLiteral("Alfa Pagamentos"));
        m.B_OK->click();
        return d.result();
    });
    janela->DBGrid1->doubleClicked(janela->DBGrid1->currentIndex());
    EXPECT_EQ(ui.modalRuns(), 2);
    EXPECT_TRUE(Lista(*janela).contains(QStringLiteral("9401 - Alfa Pagamentos")));
    EXPECT_EQ(Movimento(9401), QStringLiteral("- Fornecedor Alfa Ltda"));
    EXPECT_EQ(janela->TB_Work_Cheque->state(), platform::DatasetState::Browse);

}

TEST_F(JanelaCheque, AddBringsUnnumberedAndNumberedChequesOnce)
{
    test::ScriptedUi ui;
    EscolheConta(*janela);
    ASSERT_TRUE(janela->TB_Work_Cheque->locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), 9402));
    ui.answer(QMessageBox::Yes);
    janela->b_exclui->click();

    QStringList naoImpressos, impressos;
    ui.onModal([&](QDialog& d) {
        auto& a = static_cast<TF_Impressao_Cheque_Adiciona_Brovanta&>(d);
        a.B_Sair->click();   // nothing searched yet: nothing to add
        a.b_executa->click();
        naoImpressos = QStringList();
        for (int i = 0; i < a.Q_Nao_Impresso->recordCount(); ++i)
            naoImpressos << a.Q_Nao_Impresso->valueAt(i, a.Q_Nao_Impresso->field(QStringLiteral("NOMINAL"))).toString();
        test::SalvaRetrato(a, QStringLiteral("adiciona_cheques.png"));
        a.B_Sair->click();   // added: it leaves the list
        EXPECT_TRUE(a.Q_Nao_Impresso->isEmpty());
        a.B_Sair->click();   // an empty list adds nothing

        a.RB_Impressos->click();
        EXPECT_TRUE(a.AdrockDateTimeEdit1->isEnabled());
        a.b_executa->click();
        a.AdrockDateTimeEdit1->setText(QStringLiteral("02/02/2024"));
        a.AdrockDateTimeEdit2->setText(QStringLiteral("01/02/2024"));
        a.b_executa->click();
        // The same day at both ends finds that day's cheques, whatever their time.
        a.AdrockDateTimeEdit1->setText(QStringLiteral("01/02/2024"));
        a.b_executa->click();
        for (int i = 0; i < a.Q_Impresso->recordCount(); ++i)
            impressos << a.Q_Impresso->valueAt(i, a.Q_Impresso->field(QStringLiteral("DOCUMENTO"))).toString();
        a.DBGrid1->doubleClicked(a.DBGrid1->currentIndex());
        a.RB_NaoImpressos->click();
        EXPECT_TRUE(QString(a.AdrockDateTimeEdit1->text()).remove(u'/').trimmed().isEmpty());
        EXPECT_FALSE(a.AdrockDateTimeEdit2->isEnabled());
        a.b_cancela->click();
        return d.result();
    });
    janela->b_adiciona->click();
    EXPECT_EQ(naoImpressos, QStringList{QStringLiteral("Fornecedor Beta S.A.")});
    EXPECT_EQ(impressos, QStringList{QStringLiteral("99")});
    EXPECT_EQ(ui.texts().mid(1), (QStringList{QStringLiteral("Período inicial e/ou final não pode ficar em branco !"),
                                              QStringLiteral("Período inicial não pode ser maior que o final !")}));
    EXPECT_EQ(Lista(*janela), (QStringList{QStringLiteral("9408 - Cliente Gama"), QStringLiteral("9403 - Despesas Diversas"),
                                           QStringLiteral("9401 - Fornecedor Alfa Ltda"), QStringLiteral("9402 - Fornecedor Beta S.A."),
                                           QStringLiteral("9405 99 Pagamento Antigo")}));
    EXPECT_EQ(janela->DBText1->text(), QStringLiteral("2.114,56"));

    // A cheque that reached the list behind the dialog's back is refused once it is there.
    ASSERT_TRUE(janela->TB_Work_Cheque->locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), 9402));
    ui.answer(QMessageBox::Yes);
    janela->b_exclui->click();
    ui.onModal([&](QDialog& d) {
        auto& a = static_cast<TF_Impressao_Cheque_Adiciona_Brovanta&>(d);
        a.b_executa->click();
        janela->Lista().Adiciona(9402);
        a.B_Sair->click();
        return int(QDialog::Rejected);
    });
    janela->b_adiciona->click();
    EXPECT_EQ(ui.texts().back(), QStringLiteral("Este registro já existe !"));
    EXPECT_EQ(Lista(*janela).size(), 5);
}

TEST_F(JanelaCheque, ARunAnsweredNoNumbersTheListAloneAndTakesItsChequesOut)
{
    test::ImpressoraFalsa impressora;
    test::ScriptedUi ui;
    EscolheConta(*janela);
    janela->AdrockSpinEdit4->setText(QStringLiteral("102"));
    for (int i = 0; i < 4; ++i) ui.answer(QMessageBox::No);
    janela->B_Print->click();
    EXPECT_EQ(ui.texts(), QStringList(std::begin(kPerguntas), std::end(kPerguntas)));
    // The first two by number, payee and key were numbered 101 and 102 and left the list.
    EXPECT_EQ(Lista(*janela), kListaInicial.mid(2));
    EXPECT_EQ(Trabalho(*janela, 9408), QStringLiteral("101 0"));
    EXPECT_EQ(Trabalho(*janela, 9403), QStringLiteral("102 0"));
    EXPECT_EQ(janela->clausula_in_movimento, QStringLiteral("9408,9403"));
    EXPECT_EQ(Movimento(9408), QStringLiteral("- Cliente Gama"));
    EXPECT_EQ(Movimento(9403), QStringLiteral("- Despesas Diversas"));
    EXPECT_TRUE(impressora.trabalhos().isEmpty());
    EXPECT_EQ(janela->DBText1->text(), QStringLiteral("1.774,56"));
}

TEST_F(JanelaCheque, ARunRefusesAnEmptyOrReversedRange)
{
    const struct {
        const char* inicial;
        const char* final;
        const char* mensagem;
    } casos[] = {{"0", "102", "Número inicial e/ou final não pode ser ZERO !"},
                 {"101", "0", "Número inicial e/ou final não pode ser ZERO !"},
                 {"103", "102", "Número inicial não pode ser maior que o final !"}};
    EscolheConta(*janela);
    for (const auto& c : casos) {
        test::ScriptedUi ui;
        janela->AdrockSpinEdit3->setText(QString::fromLatin1(c.inicial));
        janela->AdrockSpinEdit4->setText(QString::fromLatin1(c.final));
        janela->B_Print->click();
        EXPECT_EQ(ui.texts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(Lista(*janela), kListaInicial);
    }
}

TEST_F(JanelaCheque, TheMovementsTakeTheirNumbersAndPayeesOnceTheFacesLeft)
{
    test::ImpressoraFalsa impressora;
    test::AnsweringPrintServices impressoras;
    test::ScriptedUi ui;
    EscolheConta(*janela);
    // The payee the list holds is the one printed and written back.
    ASSERT_TRUE(janela->TB_Work_Cheque->locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), 9408));
    janela->TB_Work_Cheque->edit();
    janela->TB_Work_Cheque->field(QStringLiteral("NOMINAL")).setValue(QStringLiteral("Cliente Gama Alimentos"));
    janela->TB_Work_Cheque->post();
    janela->AdrockSpinEdit4->setText(QStringLiteral("102"));
    for (auto a : {QMessageBox::Yes, QMessageBox::No, QMessageBox::No, QMessageBox::No}) ui.answer(a);
    janela->B_Print->click();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(impressoras.dialogs, 1);
    ASSERT_EQ(impressora.trabalhos().size(), 1);
    const platform::MatrixDocument& faces = *janela->RDprint1.lastDocument();
    EXPECT_EQ(impressora.trabalhos()[0], faces.toEscP());
    ASSERT_EQ(faces.pages.size(), 1u);
    // Side by side: 9408 of company 2 with its figures at the head of the words, then 9403.
    QStringList linha4;
    for (const auto& t : faces.pages[0].texts)
        if (t.line == 4) linha4 << QStringLiteral("%1:%2").arg(t.column).arg(t.text.left(13));
    EXPECT_EQ(linha4, (QStringList{QStringLiteral("5:(80,00)(OITEN"), QStringLiteral("71:(DUZENTOS E C")}));
    EXPECT_EQ(Movimento(9408), QStringLiteral("101 Cliente Gama Alimentos"));
    EXPECT_EQ(Movimento(9403), QStringLiteral("102 Despesas Diversas"));
    EXPECT_EQ(Movimento(9401), QStringLiteral("- Fornecedor Alfa Ltda"));

    // A cheque the run numbered comes back under "Impressos" with its number.
    ui.onModal([&](QDialog& d) {
        auto& a = static_cast<TF_Impressao_Cheque_Adiciona_Brovanta&>(d);
        a.RB_Impressos->click();
        a.AdrockDateTimeEdit1->setText(QStringLiteral("07/03/2024"));
        a.AdrockDateTimeEdit2->setText(QStringLiteral("07/03/2024"));
        a.b_executa->click();
        EXPECT_EQ(a.Q_Impresso->recordCount(), 1);
        a.B_Sair->click();
        return int(QDialog::Rejected);
    });
    janela->b_adiciona->click();
    EXPECT_EQ(Lista(*janela).value(2), QStringLiteral("9408 101 Cliente Gama Alimentos"));
    EXPECT_EQ(Trabalho(*janela, 9408), QStringLiteral("101 1"));

    // A new window lists what is still unnumbered; the next number follows the printed ones.
    auto outra = Nova();
    EscolheConta(*outra);
    EXPECT_EQ(Lista(*outra), kListaInicial.mid(2));
    EXPECT_EQ(outra->AdrockSpinEdit3->text(), QStringLiteral("103"));
}

TEST_F(JanelaCheque, AFaceJobThatDoesNotLeaveNumbersNoMovement)
{
    const struct {
        const char* caso;
        bool aceita;
        bool visualiza;
        bool recusa;
    } casos[] = {{"printer dialog cancelled", false, false, false},
                 {"previewed and closed", true, true, false},
                 {"refused by the print system", true, false, true}};
    for (const auto& c : casos) {
        test::SemeiaCheques();
        janela = Nova();
        erros.clear();
        test::ImpressoraFalsa impressora;
        test::AnsweringPrintServices impressoras;
        test::ScriptedUi ui;
        impressoras.acceptDialog = c.aceita;
        impressoras.dialogAnswer.preview = c.visualiza;
        impressora.recusa(c.recusa);
        EscolheConta(*janela);
        janela->AdrockSpinEdit4->setText(QStringLiteral("102"));
        for (auto a : {QMessageBox::Yes, QMessageBox::No, QMessageBox::No, QMessageBox::No}) ui.answer(a);
        janela->B_Print->click();
        EXPECT_EQ(Movimento(9408), QStringLiteral("- Cliente Gama")) << c.caso;
        EXPECT_EQ(Movimento(9403), QStringLiteral("- Despesas Diversas")) << c.caso;
        EXPECT_TRUE(impressora.trabalhos().isEmpty()) << c.caso;
        if (c.recusa) {
            // The refusal stops the run: the list is as it was, for the next try.
            EXPECT_EQ(erros.size(), 1) << c.caso;
            EXPECT_TRUE(erros.value(0).contains(QStringLiteral("impressora desligada"))) << erros.value(0).toStdString();
            EXPECT_EQ(ui.texts(), QStringList{kPerguntas[0]}) << c.caso;
            EXPECT_EQ(Lista(*janela), kListaInicial) << c.caso;
        } else {
            // The run goes on as after "No": the list's rows are numbered and leave it.
            EXPECT_TRUE(erros.isEmpty()) << c.caso;
            EXPECT_EQ(Lista(*janela), kListaInicial.mid(2)) << c.caso;
            EXPECT_EQ(Trabalho(*janela, 9408), QStringLiteral("101 0")) << c.caso;
        }
    }
}

TEST_F(JanelaCheque, BacksAndCopiesOfTheShownList)
{
    test::ImpressoraFalsa impressora;
    test::AnsweringPrintServices impressoras;
    test::ScriptedUi ui;
    EscolheConta(*janela);
    janela->b_verso->click();
    ASSERT_EQ(impressora.trabalhos().size(), 1);
    const platform::MatrixDocument& versos = *janela->RDprint1.lastDocument();
    ASSERT_EQ(versos.pages.size(), 2u);
    QStringList listas;
    for (const auto& p : versos.pages)
        for (const auto& t : p.texts)
            if (t.line == 4 && (t.column - 46) % 66 == 0) listas << QStringLiteral("%1:%2").arg(t.column).arg(t.text);
    // 9408, then 9401 beside it (9403 pays no title and takes no place), then 9402 on the next sheet.
    EXPECT_EQ(listas, (QStringList{QStringLiteral("46:DUP-400"), QStringLiteral("112:DUP-123, DUP-9876, D"),
                                   QStringLiteral("46:DUP-300, REC-500")}));
    EXPECT_EQ(versos.setup.lpp, platform::LinesPerInch::Seis);

    // The copies, numbered from 7 in the list's order.
    ui.onModal([](QDialog& d) {
        auto& n = static_cast<TF_Impressao_Cheque_Brovanta_Numero&>(d);
        EXPECT_EQ(n.AdrockSpinEdit1->text(), QStringLiteral("0"));
        n.AdrockSpinEdit1->setText(QStringLiteral("7"));
        n.B_OK->click();
        return d.result();
    });
    janela->SpeedButton1->click();
    ASSERT_EQ(impressora.trabalhos().size(), 2);
    const QStringList copia = platform::fromAnsi(impressora.trabalhos()[1]).split(QStringLiteral("\r\n"));
    QStringList cabecalhos, linhas;
    for (const QString& l : copia) {
        if (l.contains(QStringLiteral("Copia: "))) cabecalhos << l.trimmed();
        // A cheque's line: its species from the fourth column, ending with its amount.
        static const QRegularExpression valor(QStringLiteral("\\d,\\d\\d$"));
        if (l.startsWith(QStringLiteral("   ")) && !l.mid(3, 5).trimmed().isEmpty() && valor.match(l).hasMatch())
            linhas << l.simplified();
    }
    EXPECT_EQ(cabecalhos, (QStringList{QStringLiteral("Copia: 7/1"), QStringLiteral("Copia: 8/1"), QStringLiteral("Copia: 9/1"),
                                       QStringLiteral("Copia: 10/1")}));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("DUP 400 Cliente Gama 80,00"), QStringLiteral("- - MATERIAL DE LIMPEZA 250,00"),
                                   QStringLiteral("DUP 123 Fornecedor Alfa Ltda 700,00"), QStringLiteral("DUP 124 Fornecedor Alfa Ltda 234,56"),
                                   QStringLiteral("DUP 301 Fornecedor Beta S.A. 300,00"), QStringLiteral("DUP 300 Fornecedor Beta S.A. 500,00"),
                                   QStringLiteral("REC 500 Fornecedor Beta S.A. 40,00")}));
    // Cancelled, nothing goes.
    janela->SpeedButton1->click();
    EXPECT_EQ(impressora.trabalhos().size(), 2);

    // A bank that does not exist has no form to print on.
    janela->AdrockSpinEdit1->setText(QStringLiteral("999"));
    janela->b_verso->click();
    EXPECT_EQ(ui.texts().back(), QStringLiteral("Banco Inexistente !"));
    EXPECT_EQ(impressora.trabalhos().size(), 2);
}

TEST_F(JanelaCheque, TheIssuedListAndTheReceiptsOfTheWindow)
{
    test::Trabalhos impressoras;
    test::ScriptedUi ui;
    EscolheConta(*janela);
    janela->AdrockSpinEdit4->setText(QStringLiteral("102"));
    janela->b_relacao->click();
    ASSERT_EQ(impressoras.trabalhos.size(), 1);
    const QString relacao = impressoras.trabalhos[0].textos.join(u'\n');
    EXPECT_TRUE(relacao.contains(QStringLiteral("Banco: BANCO ITAU"))) << relacao.toStdString();
    EXPECT_TRUE(relacao.contains(QStringLiteral("Cliente Gama")));
    EXPECT_TRUE(relacao.contains(QStringLiteral("Despesas Diversas")));
    EXPECT_FALSE(relacao.contains(QStringLiteral("Fornecedor Alfa Ltda")));
    EXPECT_EQ(janela->clausula_in_movimento, QStringLiteral("9408,9403"));
    // A reversed range selects no cheque: an empty preview.
    janela->AdrockSpinEdit3->setText(QStringLiteral("103"));
    janela->b_relacao->click();
    EXPECT_EQ(impressoras.previewPages.back(), 0);

    // Receipts need chosen cheques.
    janela->SpeedButton2->click();
    EXPECT_EQ(ui.texts().back(), QStringLiteral("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !"));
    EXPECT_EQ(ui.modalRuns(), 0);
    Seleciona(*janela, 9401);
    Seleciona(*janela, 9403);
    ui.onModal([&](QDialog& d) {
        auto& r = static_cast<TF_Relatorio_Recibo&>(d);
        r.B_Visualiza->click();   // one printer dialog, then the preview
        EXPECT_EQ(impressoras.dialogs, 1);
        impressoras.acceptDialog = false;
        r.B_Imprime->click();     // the first dialog cancelled: nothing
        impressoras.acceptDialog = true;
        r.B_Imprime->click();     // two dialogs, then the print
        EXPECT_EQ(impressoras.dialogs, 4);
        // Both dialogs are the form's print dialog, with the page numbers: page 2 alone.
        impressoras.dialogAnswer.fromPage = impressoras.dialogAnswer.toPage = 2;
        r.B_Imprime->click();
        EXPECT_EQ(impressoras.dialogOfferedPages, std::vector<bool>(6, true));
        impressoras.dialogAnswer.fromPage = 3;   // past the last page: nothing is printed
        impressoras.dialogAnswer.toPage = 0;
        r.B_Imprime->click();
        return int(QDialog::Rejected);
    });
    janela->SpeedButton2->click();
    ASSERT_EQ(impressoras.trabalhos.size(), 5);
    const QString segunda = impressoras.trabalhos[4].textos.join(u'\n');
    EXPECT_EQ(segunda.count(QStringLiteral("R E C I B O")), 1);   // two receipts to a page
    // The job is the whole print's second page, alone.
    const QStringList tudo = impressoras.trabalhos[3].textos;
    const QStringList so = impressoras.trabalhos[4].textos;
    ASSERT_TRUE(tudo.contains(QStringLiteral("-- página 2")));
    EXPECT_FALSE(so.contains(QStringLiteral("-- página 2")));
    EXPECT_EQ(so.mid(1), tudo.mid(tudo.indexOf(QStringLiteral("-- página 2")) + 1));
    EXPECT_EQ(impressoras.trabalhos[2].tipo, QStringLiteral("visualização"));
    EXPECT_EQ(impressoras.trabalhos[3].tipo, QStringLiteral("impressão"));
    const QString recibos = impressoras.trabalhos[3].textos.join(u'\n');
    EXPECT_EQ(recibos.count(QStringLiteral("R E C I B O")), 3);   // 9401 to two creditors, 9403
    EXPECT_TRUE(recibos.contains(QStringLiteral("Despesas Diversas")));
    EXPECT_FALSE(recibos.contains(QStringLiteral("Cliente Gama")));
}

TEST_F(JanelaCheque, TwoWindowsAtOnceKeepTheirOwnLists)
{
    test::ScriptedUi ui;
    auto outra = Nova();
    EXPECT_NE(janela->Lista().tabela(), outra->Lista().tabela());
    EscolheConta(*janela);
    EscolheConta(*outra);
    ASSERT_TRUE(janela->TB_Work_Cheque->locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), 9402));
    ui.answer(QMessageBox::Yes);
    janela->b_exclui->click();
    janela->AdrockSpinEdit4->setText(QStringLiteral("101"));
    for (int i = 0; i < 4; ++i) ui.answer(QMessageBox::No);
    janela->B_Print->click();
    EXPECT_EQ(Lista(*janela), (QStringList{QStringLiteral("9403 - Despesas Diversas"), QStringLiteral("9401 - Fornecedor Alfa Ltda")}));
    // The other window's list is untouched, and lives on when the first window goes.
    outra->b_executa->click();
    EXPECT_EQ(Lista(*outra), kListaInicial);
    const QString primeira = janela->Lista().tabela();
    janela.reset();
    EXPECT_TRUE(banco().scalar(QStringLiteral("SELECT to_regclass(:t)"), {{QStringLiteral("t"), primeira}}).isNull());
    outra->b_executa->click();
    EXPECT_EQ(Lista(*outra), kListaInicial);
    const QString segunda = outra->Lista().tabela();
    outra.reset();
    EXPECT_TRUE(banco().scalar(QStringLiteral("SELECT to_regclass(:t)"), {{QStringLiteral("t"), segunda}}).isNull());
}

} // namespace

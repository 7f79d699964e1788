// The settlement console's first tab on real rows, in both modes: the criteria (keys adding up,
// keys refused, customer and month, a reversed period), the base date re-querying the fine and
// interest, the settlement-type field, and the staging private to each session.
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"

#include "frame/FrameTestSupport.h"
#include "platform/Abort.h"
#include "platform/Currency.h"
#include "platform/DatabaseError.h"
#include "platform/Error.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "receivables/devolucoes/ContextoDevolucao.h"
#include "receivables/liquidacao/PostagemBanco.h"
#include "receivables/liquidacao/RegrasRecebimento.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Banco.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::receivables::liquidacao;

namespace {

// An exact amount from its text.
platform::Currency m(const char* texto) { return *platform::Currency::parse(QString::fromLatin1(texto)); }

// ValoresStaging is called straight on values built here, with no database and no form. It takes a
// title, the parameters' flags, the base date and the full-return switch, and gives six amounts.
// The flags only route the title's own amounts: each flag sends one of them (fine, interest, early
// discount, abatement) into one of the two additions or two discounts.
TEST(RegrasRecebimento, StagingAmountsByTheParametersFlags)
{
    const QDate base(2026, 3, 16);
    // The updated value is the open value plus fine plus interest: 1000 + 2 + 0.30 = 1002.30. The
    // gross is expected from the open value and the net from the updated one.
    TituloRecebimento atrasado;
    atrasado.valorAberto = m("1000");
    atrasado.valorAtualizado = m("1002.30");
    atrasado.valorMulta = m("2");
    atrasado.valorMora = m("0.30");
    atrasado.diasAtraso = 3;
    // The copy keeps the fine and the interest, so the zeros expected for it can only come from
    // diasAtraso being 0. Its net stays 1002.30 because it is read from the title and not added up
    // again from the additions.
    TituloRecebimento emDia = atrasado;
    emDia.diasAtraso = 0;
    // The discount is a percentage (2 % of 1000 gives 20) while the abatement is an amount (15).
    // Neither lowers the net, which stays at the updated value of 1000 in these cases.
    TituloRecebimento comDesconto;
    comDesconto.valorAberto = comDesconto.valorAtualizado = m("1000");
    comDesconto.dataDesconto = base;
    comDesconto.desconto = m("2");
    comDesconto.abatimento = m("15");
    ParametrosRecebimento multa1Mora2;
    multa1Mora2.acrescimo1Multa = multa1Mora2.acrescimo2Mora = true;
    ParametrosRecebimento multaNosDois;
    multaNosDois.acrescimo1Multa = multaNosDois.acrescimo2Multa = true;
    ParametrosRecebimento antecipado1Abatimento2;
    antecipado1Abatimento2.desconto1DescontoAte = antecipado1Abatimento2.desconto2Abatimento = true;
    ParametrosRecebimento abatimentoNosDois;
    abatimentoNosDois.desconto1Abatimento = abatimentoNosDois.desconto2Abatimento = true;
    struct Caso {
        const char* caso;
        TituloRecebimento titulo;
        ParametrosRecebimento parametros;
        QDate base;
        bool integral;
        // The order here must match the member order of ValoresRecebimento, because the loop
        // builds the expected value from these texts by position.
        const char* esperado[6]; // bruto, liquido, acrescimo1, acrescimo2, desconto1, desconto2
    };
    // The early discount depends on the base date: with a discount date of 16 March it gives 20 on
    // that day and 0 on the 17th. The abatement has no such limit and still counts nine days
    // later. An amount flagged for both additions or both discounts goes whole into each and is
    // not split. The full return overrides everything and gives 0 even for an overdue title.
    const Caso casos[] = {
        {"overdue: fine in addition 1, interest in 2", atrasado, multa1Mora2, base, false, {"1000", "1002.30", "2", "0.30", "0", "0"}},
        {"not overdue: no addition", emDia, multa1Mora2, base, false, {"1000", "1002.30", "0", "0", "0", "0"}},
        {"fine flagged twice: in both", atrasado, multaNosDois, base, false, {"1000", "1002.30", "2", "2", "0", "0"}},
        {"discount on its day, abatement", comDesconto, antecipado1Abatimento2, base, false, {"1000", "1000", "0", "0", "20", "15"}},
        {"the day after: the abatement alone", comDesconto, antecipado1Abatimento2, base.addDays(1), false,
         {"1000", "1000", "0", "0", "0", "15"}},
        {"abatement flagged twice", comDesconto, abatimentoNosDois, base.addDays(9), false, {"1000", "1000", "0", "0", "15", "15"}},
        {"no discount date never qualifies", [&] { auto t = comDesconto; t.dataDesconto = {}; return t; }(),
         antecipado1Abatimento2, base, false, {"1000", "1000", "0", "0", "0", "15"}},
        {"full return: every amount 0", atrasado, multa1Mora2, base, true, {"0", "0", "0", "0", "0", "0"}},
    };
    // The amounts printed after a mismatch come from the computed value; the trace names the case.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const ValoresRecebimento v = ValoresStaging(c.titulo, c.parametros, c.base, c.integral);
        EXPECT_EQ(v, (ValoresRecebimento{m(c.esperado[0]), m(c.esperado[1]), m(c.esperado[2]), m(c.esperado[3]),
                                         m(c.esperado[4]), m(c.esperado[5])}))
            << v.bruto.toString().toStdString() << " " << v.liquido.toString().toStdString() << " "
            << v.desconto1.toString().toStdString() << " " << v.desconto2.toString().toStdString();
    }
}

// The early discount is the gross times its percentage rounded once to cents, halves to the even
// cent, in both discounts it goes into; computed on a binary double these ties round the other way.
TEST(RegrasRecebimento, EarlyDiscountTiesRoundToTheEvenCent)
{
    // With both flags set the same percentage goes into discount 1 and discount 2, so each row
    // checks the rounding in both places.
    ParametrosRecebimento nosDois;
    nosDois.desconto1DescontoAte = nosDois.desconto2DescontoAte = true;
    // Four rows are exact ties: 10 % of 5.75 is 0.575 and goes up to 0.58, 7.5 % of 16.60 is 1.245
    // and goes down to 1.24, 10 % of 0.25 is 0.025 and goes down to 0.02, 10 % of 0.35 is 0.035
    // and goes up to 0.04. The row of 16.63 is no tie: 7.55 % of it is 1.255565, so it becomes
    // 1.26. A percentage of 0 gives 0.
    const struct {
        const char* bruto;
        const char* percentual;
        const char* desconto;
    } casos[] = {
        {"5.75", "10", "0.58"},   {"16.60", "7.5", "1.24"}, {"0.25", "10", "0.02"}, {"0.35", "10", "0.04"},
        {"16.63", "7.55", "1.26"}, {"1000", "2", "20"},      {"1234.50", "0", "0"},
    };
    const QDate base(2026, 3, 16);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.percentual) + " % of " + c.bruto);
        TituloRecebimento t;
        t.valorAberto = t.valorAtualizado = m(c.bruto);
        // The discount date equals the base date, the last day on which the discount still counts;
        // a later base would give 0 in every row.
        t.dataDesconto = base;
        t.desconto = m(c.percentual);
        const ValoresRecebimento v = ValoresStaging(t, nosDois, base, false);
        EXPECT_EQ(v.desconto1.toString(), m(c.desconto).toString());
        EXPECT_EQ(v.desconto2.toString(), m(c.desconto).toString());
    }
}

// AtualizaValor keeps net = gross + additions - discounts by recomputing one side in place. With
// pelaBruto true the gross is the typed side and the net is computed; with false it is the other
// way round. The typed side is left exactly as entered, even with a third decimal.
TEST(RegrasRecebimento, BalanceByGrossOrByNet)
{
    struct Caso {
        const char* caso;
        const char* entrada[6]; // bruto, liquido, acrescimo1, acrescimo2, desconto1, desconto2
        bool pelaBruto;
        const char* bruto;
        const char* liquido;
    };
    // By net, 100 - 2 + 1 gives a gross of 99, and 50 - 3.30 + 0.70 gives 47.40. By gross, 100 +
    // 2.50 - 1.25 gives a net of 101.25. The rounding comes once, after the sum: 2 + 0.125 - 0.01
    // is 2.115 and becomes 2.12, whereas rounding the addition first to 0.12 would give 2.11.
    const Caso casos[] = {
        {"net typed", {"0", "100", "2", "0", "1", "0"}, false, "99", "100"},
        {"gross typed", {"100", "0", "2", "0.5", "1", "0.25"}, true, "100", "101.25"},
        {"both additions and discounts by net", {"0", "50", "1.10", "2.20", "0.30", "0.40"}, false, "47.40", "50"},
        // A gross typed with a third decimal: its half goes to the even cent, exactly.
        {"a typed half cent to the even cent", {"1.015", "0", "0", "0", "0", "0"}, true, "1.015", "1.02"},
        {"a typed half cent, the other side", {"0", "1.225", "0", "0", "0", "0"}, false, "1.22", "1.225"},
        {"a half cent from the parts", {"2", "0", "0.125", "0", "0.01", "0"}, true, "2", "2.12"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ValoresRecebimento v{m(c.entrada[0]), m(c.entrada[1]), m(c.entrada[2]), m(c.entrada[3]), m(c.entrada[4]), m(c.entrada[5])};
        // The side to be computed starts at 0 in every case, so its expected value can only come
        // from this call.
        AtualizaValor(v, c.pelaBruto);
        EXPECT_EQ(v.bruto.toString(), m(c.bruto).toString());
        EXPECT_EQ(v.liquido.toString(), m(c.liquido).toString());
    }
}

// Company 1, local 1: titles 101 (100,00, due in 10 days), 102 (200,00 with 50,00 received, 10
// days overdue, fine 2% and 0,50 a day) and 105 (1234,50, due today) open; 103 and 104 settled;
// 107 of local company 99; 201 of a company the user may not work with.
class RecebimentoTitulo : public ::testing::Test {
protected:
    // Everything a test writes through this connection sits in the transaction opened here and is
    // undone by TearDown, so the tests can change seeded rows freely. A derived fixture must call
    // this SetUp first, since its own rows refer to the titles and settlement types made here.
    void SetUp() override
    {
        banco().execute("BEGIN");
        banco().execute("CALL tulva_pkg_tulva.set_empresa(1)");
        test::Semeia(banco(), {"empresa", "empresa_permitida", "titulos_receber"});
        // Title 103 is settled. Giving it a bank number lets a test show that the search by the
        // bank's number finds settled titles too, while the search by title number refuses them.
        banco().execute("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '000103' WHERE sequencial_titulo_receber = 103");
        // Types 41 and 42 are the usable ones (bank and cash). The others each fail for one
        // reason: 43 has a letter the console does not accept, 44 is not for receivables, and 45
        // gets a user restriction in the next statement.
        banco().execute("INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES "
                        "(41, 'BANCO', 'B', 1), (42, 'A VISTA', 'D', 1), (43, 'OUTRA', 'X', 1), (44, 'PAGAR', 'B', 0), "
                        "(45, 'RESTRITA', 'D', 1)");
        banco().execute("INSERT INTO tulva_fin.tipo_baixa_usuario VALUES (45, 'OUTRO_USUARIO')");
    }
    // The form goes first, while the transaction it worked in is still open; the rollback then
    // discards the rows.
    void TearDown() override
    {
        janela.reset();
        banco().execute("ROLLBACK");
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // Opens the console in its standalone mode. The return mode needs its own properties set
    // between construction and show(), so its test does not use this helper.
    void abre()
    {
        janela = std::make_unique<TF_Recebimento_Titulo>();
        janela->show();
    }
    // The listed title keys, sorted as text so that the query's own order does not matter. A
    // closed query and an open one without rows both give an empty list, so tests that care about
    // the difference check active() as well. The walk leaves the cursor at the end: a test that
    // needs a current title must locate it afterwards.
    QStringList chaves()
    {
        QStringList t;
        platform::Query& q = *janela->Q_Titulo_Aberto;
        if (!q.active()) return t;
        for (q.first(); !q.eof(); q.next()) t << q.field("SEQUENCIAL_TITULO_RECEBER").asString();
        t.sort();
        return t;
    }
    // The change handler is called by hand, so it runs even when the index was already the wanted
    // one.
    void criterio(int c)
    {
        janela->ComboBox1->setCurrentIndex(c);
        janela->ComboBox1Change();
    }
    // setText does not move the focus, so the exit handler that looks up the key is called
    // directly. A refused key comes out of here as platform::Abort.
    void chave(const QString& k)
    {
        janela->Edit1->setText(k);
        janela->Edit1Exit();
    }
    // Reads one column of one title and leaves the cursor on that row. The check is an EXPECT
    // because the fatal ASSERT macros only work in functions returning void.
    double campo(double titulo, const char* nome)
    {
        platform::Query& q = *janela->Q_Titulo_Aberto;
        EXPECT_TRUE(q.locate("SEQUENCIAL_TITULO_RECEBER", titulo)) << titulo;
        return q.field(nome).value().toDouble();
    }

    // Members are destroyed in reverse order, so the form, declared last, goes before the scripted
    // interface and the connection it uses. Keep it last.
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<TF_Recebimento_Titulo> janela;
};

// The state before anything is typed: local company 1, as set in SetUp, and company 0, which the
// combo shows as all of them. The settle button is off until a settlement type is accepted, and
// the run button is hidden because the key criterion lists titles as they are typed.
TEST_F(RecebimentoTitulo, ShowsStandaloneOnTheCompanyWithKeyCriterion)
{
    abre();
    EXPECT_EQ(janela->windowTitle(), "Liquidação de Títulos");
    EXPECT_EQ(janela->EscolhaLocal().toInt(), 1);
    EXPECT_EQ(janela->EscolhaEmpresa().toInt(), 0);
    EXPECT_EQ(janela->DBLookupComboBox3->currentText(), "(0) <Todas> ");
    EXPECT_EQ(janela->ComboBox1->currentText(), "Chave");
    EXPECT_FALSE(janela->b_baixar->isEnabled());
    EXPECT_FALSE(janela->b_detalhes->isEnabled());
    EXPECT_TRUE(janela->Edit1->isVisible());
    EXPECT_FALSE(janela->b_executa->isVisible());
    EXPECT_EQ(janela->permite_cancelar, 0) << "no staff row with the right";
}

TEST_F(RecebimentoTitulo, KeysAddUpAndForeignOrSettledKeysAreRefused)
{
    abre();
    chave("101");
    EXPECT_EQ(chaves(), QStringList({"101"}));
    chave("102");
    EXPECT_EQ(chaves(), QStringList({"101", "102"})) << "a second key adds to the list";
    EXPECT_TRUE(janela->b_detalhes->isEnabled());
    test::SalvaRetrato(*janela, "liquidacao_titulos.png");
    // Three different reasons, one message: 107 belongs to another local company, 103 is settled,
    // and 201 belongs to a company outside the user's permission.
    for (const char* recusada : {"107", "103", "201"}) {
        SCOPED_TRACE(recusada);
        // The count taken before the call lets mid() pick out only the texts this key produced, so
        // the check also fails if the message appears twice.
        const qsizetype antes = ui.texts().size();
        EXPECT_THROW(chave(recusada), platform::Abort);
        ASSERT_EQ(ui.texts().mid(antes), QStringList({"Título receber inexistente nesta empresa ou já liquidado !"}));
        EXPECT_EQ(chaves(), QStringList({"101", "102"})) << "the list unchanged";
    }
}

// Two criteria share the field Edit4 but search differently: the title number accepts open titles
// only, while the bank's number also finds settled ones. Their refusal texts differ for that
// reason, as the bank's one does not mention settled titles.
TEST_F(RecebimentoTitulo, TitleNumberFindsOpenTitlesAndTheBanksNumberSettledOnesToo)
{
    abre();
    criterio(TF_Recebimento_Titulo::NumeroTitulo);
    // The surrounding spaces are part of the test: the number must be trimmed before the search.
    janela->Edit4->setText(" NF1005-1 ");
    janela->Edit4Exit();
    EXPECT_EQ(chaves(), QStringList({"105"}));
    janela->Edit4->setText("AV1003");
    EXPECT_THROW(janela->Edit4Exit(), platform::Abort);
    EXPECT_EQ(ui.texts().last(), "Título receber inexistente nesta empresa ou já liquidado!");

    criterio(TF_Recebimento_Titulo::CodigoBarras);
    EXPECT_TRUE(janela->clausula_in_titulo.isEmpty()) << "a criterion change empties the keys";
    janela->Edit4->setText("000103");
    janela->Edit4Exit();
    // The key is accepted into the list of keys, yet the query behind the grid shows open titles
    // only. That is why the search succeeds without a message while the grid stays empty.
    EXPECT_EQ(janela->clausula_in_titulo, QList<double>({103}));
    EXPECT_EQ(chaves(), QStringList()) << "the settled title is found but the open list leaves it out";
    janela->Edit4->setText("000101");
    janela->Edit4Exit();
    EXPECT_EQ(chaves(), QStringList({"101"}));
    janela->Edit4->setText("999999");
    EXPECT_THROW(janela->Edit4Exit(), platform::Abort);
    EXPECT_EQ(ui.texts().last(), "Título receber inexistente nesta empresa!");
}

// These criteria do not list anything on leaving the field; the run button does. The month filters
// by due date, and 0 means no filter.
TEST_F(RecebimentoTitulo, CustomerRepresentativeAndMonth)
{
    abre();
    criterio(TF_Recebimento_Titulo::Cliente);
    EXPECT_TRUE(janela->b_executa->isVisible());
    // Nothing has been typed yet, so the customer is 0. The press neither lists every customer's
    // titles nor raises an error.
    janela->b_executaClick();
    EXPECT_FALSE(janela->Q_Titulo_Aberto->active()) << "customer 0 leaves the list closed";
    janela->Edit2->setText("32");
    janela->Edit2Exit();
    EXPECT_EQ(janela->Label2->text(), "BETA DISTRIBUIDORA S/A");
    janela->b_executaClick();
    EXPECT_EQ(chaves(), QStringList({"102", "105"}));
    // The month in which title 102 fell due, ten days ago. Title 105 is due today and shares that
    // month only on some days: on 20 March both are in March, but on 5 March title 102 belongs to
    // February and stands alone.
    const int mes = QDate::currentDate().addDays(-10).month();
    janela->Edit_Mes->setValue(mes);
    janela->b_executaClick();
    QStringList doMes = {"102"};
    if (QDate::currentDate().month() == mes) doMes << "105";
    EXPECT_EQ(chaves(), doMes);

    criterio(TF_Recebimento_Titulo::Representante);
    // The same field now holds the representative's code.
    janela->Edit2->setText("31");
    // Title 101 is due ten days from now, often in another month than the one set above, so the
    // filter has to be removed to find it.
    janela->Edit_Mes->setValue(0);
    janela->b_executaClick();
    EXPECT_EQ(chaves(), QStringList({"101"}));
}

// The period is on the due date and includes its end: from 11 days ago to today it takes 102 (10
// days ago) and 105 (today) but not 101 (in 10 days).
TEST_F(RecebimentoTitulo, PeriodAndAReversedOne)
{
    abre();
    criterio(TF_Recebimento_Titulo::Periodo);
    const QDate hoje = QDate::currentDate();
    janela->DateEdit1->setDate(hoje.addDays(-11));
    janela->DateEdit2->setDate(hoje);
    janela->b_executaClick();
    EXPECT_EQ(chaves(), QStringList({"102", "105"}));
    // The start is now tomorrow and the end today. Unlike a refused key, a reversed period does
    // not throw: the handler shows its message, leaves the previously open list closed, and puts
    // the start date back to the minimum date, which counts as empty.
    janela->DateEdit1->setDate(hoje.addDays(1));
    janela->b_executaClick();
    EXPECT_EQ(ui.texts().last(), "Data Inicial não pode ser maior que Data Final !");
    EXPECT_FALSE(janela->Q_Titulo_Aberto->active());
    EXPECT_EQ(janela->DateEdit1->date(), janela->DateEdit1->minimumDate()) << "the start date cleared";
}

TEST_F(RecebimentoTitulo, BaseDateRequeriesFineInterestAndUpdatedValue)
{
    abre();
    chave("101");
    chave("102");
    // Open 150,00; fine 2% of 200,00; 0,50 a day for 10 days.
    EXPECT_DOUBLE_EQ(campo(102, "VALOR_ABERTO"), 150);
    // The fine is taken on the title's full 200,00 and not on the 150,00 still open, hence 4 and
    // not 3. The updated value is then 150 + 4 + 5 = 159.
    EXPECT_DOUBLE_EQ(campo(102, "VALOR_MULTA"), 4);
    EXPECT_DOUBLE_EQ(campo(102, "VALOR_MORA"), 5);
    EXPECT_DOUBLE_EQ(campo(102, "VALOR_ATUALIZADO"), 159);
    // The enter and exit handlers are called as a pair around the change, as moving the focus
    // would do. Four days more make 14 days at 0,50, so the interest becomes 7 and the total 150 +
    // 4 + 7 = 161, while the fine stays the same.
    janela->DataBaseEnter();
    janela->DataBase->setDate(QDate::currentDate().addDays(4));
    janela->DataBaseExit();
    EXPECT_DOUBLE_EQ(campo(102, "VALOR_MORA"), 7);
    EXPECT_DOUBLE_EQ(campo(102, "VALOR_ATUALIZADO"), 161);
    EXPECT_DOUBLE_EQ(campo(101, "VALOR_ATUALIZADO"), 100) << "not yet due: the open value";
}

// Leaving the type field decides two things: whether the settle button is enabled, and whether the
// grid lets several titles be marked (bank) or works on the current one (cash).
TEST_F(RecebimentoTitulo, SettlementTypeField)
{
    abre();
    struct Caso {
        const char* codigo;
        bool habilita, aborta, multi;
        // Used only as a mark of whether a message is expected: any non-empty text stands for the
        // long message below.
        const char* mensagem; // empty: none
    };
    const QString longa = QStringLiteral("Tipo de baixa inválida !") + QChar(13)
                          + "Só serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', 'Cancelamento', "
                            "'Desconto Folha', 'Conversão' e 'A Vista'.";
    // Of the refused types only the one with an unaccepted letter shows a text; 44, 45 and 999
    // abort silently here. Type 0 is the empty choice: it disables the button but does not abort.
    const Caso casos[] = {
        {"41", true, false, true, ""},   // bank: several titles marked
        {"42", true, false, false, ""},  // cash: the current title
        {"43", false, true, false, "L"}, // a letter the console does not settle
        {"44", false, true, false, ""},  // not a receivables type
        {"45", false, true, false, ""},  // not permitted to this user
        {"999", false, true, false, ""}, // no such type
        {"0", false, false, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const qsizetype antes = ui.texts().size();
        // The button is forced on before each case, so finding it off afterwards proves that the
        // handler switched it off and that it was not left over from the case before.
        janela->b_baixar->setEnabled(true);
        janela->Edit3->setText(c.codigo);
        if (c.aborta)
            EXPECT_THROW(janela->Edit3Exit(), platform::Abort);
        else
            janela->Edit3Exit();
        EXPECT_EQ(janela->b_baixar->isEnabled(), c.habilita);
        // The grid's marking mode is only checked for accepted types, since a refused one cannot
        // be settled with.
        if (c.habilita) {
            EXPECT_EQ(janela->DBGrid3->multiSelect(), c.multi);
        }
        EXPECT_EQ(ui.texts().mid(antes), *c.mensagem ? QStringList({longa}) : QStringList());
    }
}

// In return mode the caller sets up the form before showing it, and show() itself runs the list.
// No run button is pressed and no exit handler is called here.
TEST_F(RecebimentoTitulo, ReturnModeListsTheCustomersTitlesOfTheReturnsCompany)
{
    receivables::devolucoes::ContextoDevolucao contexto;
    contexto.codigoEmpresa = 1;
    janela = std::make_unique<TF_Recebimento_Titulo>();
    // The mode and its context have to be in place before show(), which reads them to build the
    // list.
    janela->devolucao = true;
    janela->contexto = &contexto;
    janela->DBLookupComboBox1->setEnabled(false);
    TF_Recebimento_Titulo::EscolheEmpresa(janela->DBLookupComboBox3, 0);
    janela->DataBase->setDate(QDate::currentDate());
    janela->ComboBox1->setCurrentIndex(TF_Recebimento_Titulo::Cliente);
    janela->ComboBox1Change();
    janela->Edit2->setText("32");
    // The base date moves after the criterion is chosen and before the form is shown, so the fine
    // and interest checked below are those of this later date.
    janela->DataBase->setDate(QDate::currentDate().addDays(4));
    janela->show();
    EXPECT_EQ(chaves(), QStringList({"102", "105"}));
    EXPECT_EQ(janela->EmpresaLocal().toInt(), 1) << "the local company of the listed titles";
    // The grid's "Favorecido" and "Espécie", the days overdue from the server's day, and fine
    // and interest split as the standalone list splits them (open 150,00, fine 2% of 200,00,
    // 0,50 a day for 14 days).
    platform::Query& q = *janela->Q_Titulo_Aberto;
    // Fatal on purpose: the reads that follow would make no sense with one of these columns
    // absent.
    for (const char* coluna : {"DESCRICAO", "CODIGO_ESPECIE", "DIAS_ATRASO"})
        ASSERT_NE(q.findField(coluna), nullptr) << coluna;
    ASSERT_TRUE(q.locate("SEQUENCIAL_TITULO_RECEBER", 102));
    EXPECT_EQ(q.field("DESCRICAO").asString(), "BETA DISTRIBUIDORA S/A");
    EXPECT_EQ(q.field("CODIGO_ESPECIE").asString(), "DM");
    // The days overdue are counted to the server's current date and not to the base date, so they
    // are 10 here while the interest below covers 14 days. Comparing with the server's own
    // calculation avoids depending on the clock of the machine running the test.
    EXPECT_EQ(q.field("DIAS_ATRASO").asFloat(),
              banco().scalar("SELECT current_date - CAST(data_vencimento AS date) FROM tulva_fin.titulo_receber "
                             "WHERE sequencial_titulo_receber = 102").toDouble());
    EXPECT_DOUBLE_EQ(campo(102, "VALOR_MULTA"), 4);
    EXPECT_DOUBLE_EQ(campo(102, "VALOR_MORA"), 7);
    EXPECT_DOUBLE_EQ(campo(102, "VALOR_ATUALIZADO"), 161);
    // Whatever title 105 is charged at this later date, its fine and interest must add up to
    // exactly the difference between updated and open value.
    EXPECT_DOUBLE_EQ(campo(105, "VALOR_MULTA") + campo(105, "VALOR_MORA"), campo(105, "VALOR_ATUALIZADO") - campo(105, "VALOR_ABERTO"));
}

// The criteria panel's pop-up keys: Insert adds the key or the number typed (its field cleared
// for the next), F9 runs the list while the run button shows and does nothing otherwise.
TEST_F(RecebimentoTitulo, TheCriteriaPanelsInsertAndF9)
{
    abre();
    // The window is made active first because a widget gets the keyboard focus only in the active
    // window. The key is then sent to the field itself and has to reach the panel's shortcut from
    // there.
    const auto tecla = [this](QWidget* campo, Qt::Key k) {
        QApplication::setActiveWindow(janela.get());
        campo->setFocus();
        QTest::keyClick(campo, k);
    };
    janela->Edit1->setText("101");
    tecla(janela->Edit1, Qt::Key_Insert);
    EXPECT_EQ(chaves(), QStringList({"101"}));
    EXPECT_TRUE(janela->Edit1->text().isEmpty());
    janela->Edit1->setText("102");
    tecla(janela->Edit1, Qt::Key_Insert);
    EXPECT_EQ(chaves(), QStringList({"101", "102"}));

    criterio(TF_Recebimento_Titulo::NumeroTitulo);
    janela->Edit4->setText("NF1005-1");
    tecla(janela->Edit4, Qt::Key_Insert);
    EXPECT_EQ(chaves(), QStringList({"105"}));

    // The list was open on title 105 until this change of criterion. Finding it closed after F9
    // shows that the key did not run it.
    criterio(TF_Recebimento_Titulo::Chave);
    tecla(janela->Edit1, Qt::Key_F9);
    EXPECT_FALSE(janela->Q_Titulo_Aberto->active()) << "no run button with the key criterion";
    criterio(TF_Recebimento_Titulo::Cliente);
    janela->Edit2->setText("32");
    tecla(janela->Edit2, Qt::Key_F9);
    EXPECT_EQ(chaves(), QStringList({"102", "105"}));
}

// Each session sees only its own staged rows, so two users can settle at the same time. Opening a
// console clears what its own session had left from earlier work and must not reach the other's
// rows.
TEST_F(RecebimentoTitulo, StagingIsPrivateToTheSessionAndEmptiedByANewConsole)
{
    banco().execute("INSERT INTO tulva_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, "
                    "sequencial_titulo_receber) VALUES (1, 1, 101)");
    // A second connection, outside the fixture's transaction. It counts 1 row, its own, although
    // this session has staged one too.
    auto outra = test::SessaoPreparada();
    outra->execute("INSERT INTO tulva_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, "
                   "sequencial_titulo_receber) VALUES (1, 1, 102)");
    EXPECT_EQ(outra->exec("SELECT count(*) FROM tulva_fin.work_recebimento").value(0, 0).toInt(), 1);
    abre();
    EXPECT_EQ(banco().exec("SELECT count(*) FROM tulva_fin.work_recebimento").value(0, 0).toInt(), 0);
    EXPECT_EQ(outra->exec("SELECT sequencial_titulo_receber FROM tulva_fin.work_recebimento").value(0, 0).toInt(), 102)
        << "the other session's staging untouched";
    // The fixture's ROLLBACK covers its own connection only, so the other session's row is removed
    // by hand.
    outra->execute("DELETE FROM tulva_fin.work_recebimento");
}

// Staged rows of this session: key, gross, net, addition 1, addition 2, account of addition 1.
QStringList staged(platform::Connection& banco)
{
    // In SQL, joining text with a null gives null, so an absent account is turned into '-' to keep
    // the whole row readable. The last value on each line is the settlement type.
    const platform::Result r = banco.exec(
        "SELECT sequencial_titulo_receber || ' ' || valor_bruto || ' ' || valor_liquido || ' ' || acrescimo1 || ' ' || "
        "acrescimo2 || ' ' || coalesce(CAST(conta_acrescimo1 AS text), '-') || ' ' || codigo_tipo_baixa "
        "FROM tulva_fin.work_recebimento ORDER BY sequencial_titulo_receber");
    QStringList l;
    for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
    return l;
}

// The console with three open titles listed (101, 102 and 105) and the company's financial
// parameters in place, ready for the settle button. A test enters a type, marks or locates titles,
// presses the button and reads the staging table. The type has to come before the marks, because
// it decides whether the grid accepts several.
class BaixarTitulo : public RecebimentoTitulo {
protected:
    void SetUp() override
    {
        RecebimentoTitulo::SetUp();
        banco().execute("INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta) VALUES "
                        "(8001, 1, '3.1.01'), (8002, 2, '3.1.01')");
        // The row is created if the seeds have none and then updated, so the result is the same in
        // both cases.
        banco().execute("INSERT INTO tulva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING");
        // Fine and interest are both routed to addition 1, so title 102 stages 4 + 5 = 9 there and
        // 0 in addition 2. Account 8001 is the one of company 1.
        banco().execute("UPDATE tulva_fin.parametros SET rec_acrescimo1 = 8001, rec_acrescimo1_multa = 1, "
                        "rec_acrescimo1_mora = 1 WHERE codigo_empresa = 1");
        abre();
        chave("101");
        chave("102");
        chave("105");
    }
    void tipo(const char* codigo)
    {
        janela->Edit3->setText(codigo);
        janela->Edit3Exit();
    }
    // Moves the cursor to the title and marks that row. The cursor stays there, so a test that
    // needs another current title must locate it afterwards.
    void marca(double titulo)
    {
        ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", titulo));
        janela->DBGrid3->selectCurrentRow();
    }
};

TEST_F(BaixarTitulo, BankStagesTheMarkedTitlesInOneGoWithTheAccountOfTheirAdditions)
{
    criterio(TF_Recebimento_Titulo::Periodo); // no title typed: only the marked ones count
    // Thirty days to each side cover all three titles, due 10 days ago, today and in 10 days.
    janela->DateEdit1->setDate(QDate::currentDate().addDays(-30));
    janela->DateEdit2->setDate(QDate::currentDate().addDays(30));
    janela->b_executaClick();
    tipo("41");
    marca(102);
    marca(105);
    // The cursor is put on a title that is not marked. With a bank type the marks alone decide, so
    // 101 must not be staged although it is the current row.
    ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 101));
    janela->b_baixarClick();
    // 102: open 150,00, fine 4,00 and interest 5,00 in addition 1 (its account, company 1's).
    EXPECT_EQ(staged(banco()), QStringList({"102 150.00 159.00 9.00 0.00 8001 41", "105 1234.50 1234.50 0.00 0.00 - 41"}));
}

TEST_F(BaixarTitulo, CashStagesTheCurrentTitleOnlyAndANewPressEmptiesTheStagingFirst)
{
    tipo("42");
    // The mark on 101 is there to be ignored: a cash type settles the current title, which is 105
    // by the time the button is pressed.
    marca(101);
    ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 105));
    janela->b_baixarClick();
    EXPECT_EQ(staged(banco()), QStringList({"105 1234.50 1234.50 0.00 0.00 - 42"}));
    ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 101));
    // Without the staging being emptied first, the row of 105 from the previous press would still
    // be there next to 101.
    janela->b_baixarClick();
    EXPECT_EQ(staged(banco()), QStringList({"101 100.00 100.00 0.00 0.00 - 42"}));
}

// The species check runs over every title that would be settled before anything is staged, so one
// forbidden title blocks the whole press. The message names the offending titles only.
TEST_F(BaixarTitulo, ForbiddenSpeciesOfAMarkedOrOfTheCurrentTitleStagesNothing)
{
    banco().execute("INSERT INTO tulva_fin.tipo_baixa_especie_cobranca VALUES (41, 31), (42, 31)");
    // With no collection species, title 105 is not among the refused ones. That keeps the message
    // down to the number of 101 alone.
    banco().execute("UPDATE tulva_fin.titulo_receber SET id_especie_cobranca = NULL WHERE sequencial_titulo_receber = 105");
    const QString msg = "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ";
    // Bank: 101 marked, 105 current (the title typed last counts as chosen).
    tipo("41");
    marca(101);
    ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 105));
    EXPECT_THROW(janela->b_baixarClick(), platform::Abort);
    EXPECT_EQ(ui.texts().last(), msg + "NF1001-1!");
    EXPECT_TRUE(staged(banco()).isEmpty());
    // Cash: the current title alone, never marked.
    tipo("42");
    ASSERT_TRUE(janela->Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 102));
    EXPECT_THROW(janela->b_baixarClick(), platform::Abort);
    EXPECT_EQ(ui.texts().last(), msg + "NF1002-1!");
    EXPECT_TRUE(staged(banco()).isEmpty());
}

// Four refusals at different stages of the press. The check of the type and that of the parameters
// leave nothing staged, while the check that all titles have one customer comes later and leaves
// its rows behind.
TEST_F(BaixarTitulo, MissingParametersTypeZeroAndAConversionOfTwoCustomers)
{
    // The exit handler is skipped, so the settle button has to check the type on its own. It
    // refuses with a message and disables itself.
    janela->Edit3->setText("0");
    EXPECT_THROW(janela->b_baixarClick(), platform::Abort);
    EXPECT_EQ(ui.texts().last(), "Tipo de baixa inválida !");
    EXPECT_FALSE(janela->b_baixar->isEnabled());

    banco().execute("INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (46, 'CONVERSAO', 'V')");
    tipo("46");
    marca(101);
    marca(102);
    EXPECT_THROW(janela->b_baixarClick(), platform::Abort);
    EXPECT_EQ(ui.texts().last(), QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !"));
    // The rows of a refused conversion stay in the staging table; the next press empties it before
    // staging again.
    EXPECT_EQ(staged(banco()).size(), 2) << "the message comes after staging (the marked 101 and 102)";
    // A title without a customer is not one of customer 32's: 101 without one and 102 refused too.
    banco().execute("UPDATE tulva_fin.titulo_receber SET codigo_cliente = NULL WHERE sequencial_titulo_receber = 101");
    marca(101);
    marca(102);
    EXPECT_THROW(janela->b_baixarClick(), platform::Abort);
    EXPECT_EQ(ui.texts().last(), QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !"));

    // The type is changed to cash so that the customer check no longer applies and the absent
    // parameters are what stops the press. The rows left by the refused conversions are gone by
    // then.
    banco().execute("DELETE FROM tulva_fin.parametros WHERE codigo_empresa = 1");
    tipo("42");
    EXPECT_THROW(janela->b_baixarClick(), platform::Abort);
    EXPECT_EQ(ui.texts().last(), "Atenção! É preciso configurar a tabela de parâmetros financeiros!");
    EXPECT_TRUE(staged(banco()).isEmpty());
}

// The bank posting over three staged titles: 101 (100,00) and 102 (150,00 open) in full, 105
// (1234,50) partly, as the bank dialog's "&OK" leaves them.
class PostagemBancoTest : public RecebimentoTitulo {
protected:
    // The rows are staged directly, without the console, so the posting is tested on its own. The
    // movement key 1 is provisional: a successful posting replaces it with the key of the movement
    // it creates. The nets add up to 100 + 159 + 1000 = 1259.
    void SetUp() override
    {
        RecebimentoTitulo::SetUp();
        banco().execute("INSERT INTO tulva_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, "
                        "sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, "
                        "desconto1, desconto2, data) VALUES "
                        "(1, 1, 101, 41, 100, 100, 0, 0, 0, 0, current_date), (1, 1, 102, 41, 150, 159, 9, 0, 0, 0, current_date), "
                        "(1, 1, 105, 41, 1000, 1000, 0, 0, 0, 0, current_date)");
        movimento.contaCorrente = 77;
        movimento.data = QDate::currentDate();
        movimento.historico = 5;
        movimento.especie = "DEP";
        movimento.documento = "DIVERSOS";
    }
    // The first column of the first row as text; a query that has to check several values joins
    // them into one.
    QString consulta(const char* sql) { return banco().exec(sql).value(0, 0).toString(); }
    MovimentoRecebimento movimento;
};

// One bank movement carries the sum of the nets, and each staged title gets its own receipt under
// that movement. A title is closed with date and settlement type only when its receipts reach its
// value.
TEST_F(PostagemBancoTest, OneMovementThreeReceiptsAndTheRuleSettlesTheFullOnes)
{
    const double chave = PostaRecebimentoBanco(banco(), movimento);
    EXPECT_EQ(consulta("SELECT count(*) || ' ' || sum(valor) || ' ' || min(origem) || ' ' || min(codigo_empresa) "
                       "FROM tulva_fin.movimento_bancario"),
              "1 1259.00 R 1");
    EXPECT_EQ(banco().exec("SELECT count(*) FROM tulva_fin.recebimento_titulo WHERE sequencial_movimento_bancario = :m "
                           "AND conta_acrescimo1 = 0", {{"m", chave}}).value(0, 0).toInt(), 3)
        << "three receipts, an empty account written as 0";
    // The gross, not the net, is what counts as received: 102 had 50 and gets 150, reaching 200,
    // while its 9,00 of fine and interest stay out of that figure. Title 105 gets 1000 of 1234,50,
    // so it has neither type nor settlement date.
    EXPECT_EQ(consulta("SELECT string_agg(sequencial_titulo_receber || ':' || coalesce(valor_recebido, 0) || ':' || "
                       "coalesce(CAST(codigo_tipo_baixa AS text), '-') || ':' || (data_baixa IS NOT NULL), ' ' "
                       "ORDER BY sequencial_titulo_receber) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (101, 102, 105)"),
              "101:100.00:41:true 102:200.00:41:true 105:1000.00:-:false")
        << "the partial receipt leaves its title open";
    // The staged rows remain after the posting, now under the new movement's key instead of the
    // provisional 1.
    EXPECT_EQ(banco().exec("SELECT count(*) FROM tulva_fin.work_recebimento WHERE sequencial_movimento_bancario = :m",
                           {{"m", chave}}).value(0, 0).toInt(), 3);
    // A document is a duplicate only when account, document and species all match; spaces around
    // the document are ignored. The two calls after this one change the account and the species in
    // turn and find nothing.
    EXPECT_TRUE(DocumentoDuplicado(banco(), 77, " DIVERSOS ", "DEP"));
    EXPECT_FALSE(DocumentoDuplicado(banco(), 78, "DIVERSOS", "DEP"));
    EXPECT_FALSE(DocumentoDuplicado(banco(), 77, "DIVERSOS", "TED"));
}

TEST_F(PostagemBancoTest, MissingDataOrNothingStagedIsRefusedWithoutWriting)
{
    // Each copy lacks a single field, so each refusal has one cause. A species made only of spaces
    // counts as absent.
    MovimentoRecebimento semConta = movimento;
    semConta.contaCorrente = 0;
    MovimentoRecebimento semEspecie = movimento;
    semEspecie.especie = " ";
    for (const MovimentoRecebimento& m : {semConta, semEspecie}) {
        // Written as try and catch because the message is checked too, which EXPECT_THROW alone
        // would not allow.
        try {
            PostaRecebimentoBanco(banco(), m);
            ADD_FAILURE() << "posted";
        } catch (const platform::Error& e) {
            EXPECT_STREQ(e.what(), "Falta Dados !");
        }
    }
    banco().execute("DELETE FROM tulva_fin.work_recebimento");
    // The movement is complete here and still refused: with no staged title there would be a bank
    // movement without receipts. The count that follows covers all three attempts.
    EXPECT_THROW(PostaRecebimentoBanco(banco(), movimento), platform::Error) << "every staged title deleted";
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.movimento_bancario"), "0");
}

// The posting writes several tables inside a transaction that belongs to its caller. When it fails
// it must undo its own writes and nothing else, so that the caller can carry on or roll back as it
// chooses.
TEST_F(PostagemBancoTest, AFailingReceiptLeavesNothingAndKeepsTheCallersEarlierWork)
{
    // The caller's own work in its open transaction (as the goods-return wizard's).
    banco().execute("UPDATE tulva_fin.titulo_receber SET observacao = 'DEVOLUCAO' WHERE sequencial_titulo_receber = 101");
    // The second receipt's key is taken already: the receipts' statement fails half-way.
    const double proximo = banco().exec("SELECT nextval('tulva_fin.sq_receb_titulo')").value(0, 0).toDouble();
    banco().execute("INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber) VALUES (:id, 201)",
                    {{"id", proximo + 2}});
    // Counted after the blocking row was inserted, so that row is part of the expected figure.
    const QString antes = consulta("SELECT count(*) FROM tulva_fin.recebimento_titulo");
    EXPECT_THROW(PostaRecebimentoBanco(banco(), movimento), platform::DatabaseError);
    // PostgreSQL refuses every query in a transaction after an error until it is rolled back, at
    // least to a savepoint. That these queries run at all shows that the posting went back to a
    // point of its own.
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.movimento_bancario"), "0");
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.recebimento_titulo"), antes) << "no receipt kept";
    EXPECT_EQ(consulta("SELECT coalesce(valor_recebido, 0) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101"), "0");
    // The staged rows are back under the provisional key, so the same posting can be tried again.
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.work_recebimento WHERE sequencial_movimento_bancario = 1"), "3");
    EXPECT_EQ(consulta("SELECT observacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101"), "DEVOLUCAO");
}

// ContaRecebimento turns an account number into its key, or into a null value when the account may
// not be used. An account must be active, belong to the company when the setting asks for it, and
// be among those linked to the settlement type if that type has any.
TEST_F(PostagemBancoTest, AccountsOfferedToTheSettlement)
{
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (9901, 'BANCO TESTE') ON CONFLICT DO NOTHING");
    banco().execute("INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (9901, 9901, '1')");
    // Each account differs in one respect: 1002 is inactive, 1003 belongs to company 2, and 1001
    // and 1004 are both usable for company 1.
    banco().execute("INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                    "numero_conta, ativa) VALUES (9901, 9901, 1, '1001', 'S'), (9902, 9901, 1, '1002', 'N'), "
                    "(9903, 9901, 2, '1003', 'S'), (9904, 9901, 1, '1004', 'S')");
    banco().execute("INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (47, 'BANCO RESTRITO', 'B')");
    // Type 47 is linked to account 1001 alone, which shuts out 1004 for it. Type 41 has no link,
    // so both accounts are open to it.
    banco().execute("INSERT INTO tulva_fin.tipo_baixa_conta_corrente VALUES (47, 9901)");
    banco().execute("UPDATE tulva.config_tulva SET utiliza_empresa_local = 1");
    struct Caso {
        const char* numero;
        double tipo;
        QVariant esperado;
    };
    const Caso casos[] = {
        {" 1001 ", 41, 9901}, {"1002", 41, {}}, {"1003", 41, {}}, {"1004", 41, 9904}, {"1004", 47, {}}, {"1001", 47, 9901},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("%1 / %2").arg(c.numero).arg(c.tipo).toStdString());
        const QVariant conta = ContaRecebimento(banco(), c.numero, c.tipo, 1);
        EXPECT_EQ(conta.isNull(), c.esperado.isNull());
        if (!c.esperado.isNull()) {
            EXPECT_EQ(conta.toInt(), c.esperado.toInt());
        }
    }
    // The same number and type were refused above; only the setting has changed.
    banco().execute("UPDATE tulva.config_tulva SET utiliza_empresa_local = 0");
    EXPECT_EQ(ContaRecebimento(banco(), "1003", 41, 1).toInt(), 9903) << "any company's account without the setting";
}

// The whole path from the console: the settle button stages the marked titles, opens the bank
// dialog, and the dialog's confirmation posts them. The first round cancels and the second
// confirms, on the same form and in the same transaction.
TEST_F(BaixarTitulo, BankDialogPostsTheStagedTitlesAndACancelledOneKeepsTheCallersWork)
{
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (9901, 'BANCO TESTE') ON CONFLICT DO NOTHING");
    banco().execute("INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (9901, 9901, '1')");
    banco().execute("INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                    "numero_conta, nome, ativa) VALUES (9901, 9901, 1, '1001', 'CONTA MOVIMENTO', 'S')");
    banco().execute("INSERT INTO tulva_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) "
                    "VALUES (5, 'RECEBIMENTO', 'DEP')");
    // The account and history stored with the type are what the dialog starts from; the species it
    // shows comes from the history.
    banco().execute("UPDATE tulva_fin.tipo_baixa SET sequencial_conta_corrente = 9901, codigo_historico_bancario = 5 "
                    "WHERE codigo_tipo_baixa = 41");
    // The caller's earlier work in its open transaction, as the goods-return wizard's.
    banco().execute("UPDATE tulva_fin.titulo_receber SET observacao = 'DEVOLUCAO' WHERE sequencial_titulo_receber = 101");
    tipo("41");
    marca(101);
    marca(102);
    marca(105);
    // The handler is set before the press because the button opens the dialog modally and returns
    // only when it ends. The value the handler returns is the dialog's result.
    ui.onModal([](QDialog& d) {
        auto& banco = dynamic_cast<TF_Recebimento_Titulo_Banco&>(d);
        EXPECT_EQ(banco.Edit7->text(), "DIVERSOS");
        // The total of the staged nets in Brazilian format: 100,00 + 159,00 + 1234,50.
        EXPECT_EQ(banco.Label9->text(), "1.493,50");
        EXPECT_EQ(banco.Edit6->text(), "DEP") << "the history's species";
        return int(QDialog::Rejected);
    });
    janela->b_baixarClick();
    EXPECT_EQ(banco().exec("SELECT count(*) FROM tulva_fin.movimento_bancario").value(0, 0).toInt(), 0);
    EXPECT_EQ(banco().exec("SELECT observacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101").value(0, 0)
                  .toString(), "DEVOLUCAO");

    // The titles are marked again for the second press, which stages them afresh.
    marca(101);
    marca(102);
    marca(105);
    ui.onModal([this](QDialog& d) {
        auto& banco = dynamic_cast<TF_Recebimento_Titulo_Banco&>(d);
        // The first confirmation is made without a species to show that the dialog reports it and
        // stays open, so the user can fill in the field and confirm again without losing the rest.
        banco.Edit6->setText("");
        banco.B_OKClick();
        EXPECT_EQ(ui.texts().last(), "Falta Dados !");
        EXPECT_EQ(d.result(), 0) << "the dialog stays open";
        banco.Edit6->setText("DEP");
        test::SalvaRetrato(d, "liquidacao_banco.png");
        banco.B_OKClick();
        return d.result();
    });
    janela->b_baixarClick();
    EXPECT_EQ(banco().exec("SELECT count(*) || ' ' || sum(valor) || ' ' || min(documento) FROM tulva_fin.movimento_bancario")
                  .value(0, 0).toString(), "1 1493.50 DIVERSOS");
    // All three are settled this time, as 105 is staged with its whole 1234,50 and not with a part
    // of it.
    EXPECT_EQ(banco().exec("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (101, 102, 105) "
                           "AND data_baixa IS NOT NULL AND codigo_tipo_baixa = 41").value(0, 0).toInt(), 3);
    EXPECT_TRUE(chaves().isEmpty()) << "the settled titles leave the list";
}

} // namespace

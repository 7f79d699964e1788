// The titles list's query on real rows: the situations, the search, the derived values.
#include "boleto_issuing/ConsultaBoleto.h"
#include "frame/ClausulaIn.h"
#include "frame/Sessao.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using namespace tulva;
using namespace tulva::receivables;

namespace {

// Numbers and dates compare; only texts take the three LIKE forms, and they come first.
TEST(CamposPesquisaTitulos, NumbersAndDatesOfferOnlyTheSixComparisons)
{
    const QStringList comparacoes = {"=", "<", "<=", ">", ">=", "<>"};
    const auto& campos = CamposPesquisaTitulos();
    ASSERT_EQ(campos.size(), 18u);
    for (int i : {1, 6, 7, 8, 9, 10, 11, 14, 17}) EXPECT_EQ(OperadoresCampoTitulo(i), comparacoes) << i;
    for (int i : {0, 2, 3, 4, 5, 12, 13, 15, 16})
        EXPECT_EQ(OperadoresCampoTitulo(i), QStringList({"Contendo", "Iniciado", "Finalizado"}) + comparacoes) << i;
    EXPECT_TRUE(OperadoresCampoTitulo(18).isEmpty());
    EXPECT_TRUE(OperadoresCampoTitulo(-1).isEmpty());
}

using Chaves = std::vector<int>; // the keys of the rows, in the list's order after sorting

class ConsultaTitulos : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber"});
    }

    ConsultaTitulos() : db_(QStringLiteral("Data_Base")), consulta_(db_), titulos_(consulta_)
    {
        db_.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        db_.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        consulta_.setObjectName(QStringLiteral("Q_Titulo_Receber"));
    }

    Chaves chaves()
    {
        Chaves c;
        for (consulta_.first(); !consulta_.eof(); consulta_.next())
            c.push_back(consulta_.field(QStringLiteral("CHAVE")).asInteger());
        std::sort(c.begin(), c.end());
        return c;
    }

    // The list's own search on company 1 with all situations.
    Chaves pesquisa(const PesquisaTitulos& p, double empresa = 1)
    {
        titulos_.Pesquisa(empresa, true, true, true, p);
        return chaves();
    }

    // The row of one title (the first, for a title related to two notes).
    bool vaiPara(int chave)
    {
        for (consulta_.first(); !consulta_.eof(); consulta_.next())
            if (consulta_.field(QStringLiteral("CHAVE")).asInteger() == chave) return true;
        return false;
    }
    double n(const char* coluna) { return consulta_.field(QString::fromLatin1(coluna)).asFloat(); }
    bool nulo(const char* coluna) { return consulta_.field(QString::fromLatin1(coluna)).isNull(); }
    QString s(const char* coluna) { return consulta_.field(QString::fromLatin1(coluna)).asString(); }

    platform::Database db_;
    platform::Query consulta_;
    ConsultaTitulosReceber titulos_;
};

// Each combination of the three boxes, on company 1: 101 open, due in 10 days (two notes, so two
// rows); 102 open, overdue; 103 settled, not yet due; 104 settled, overdue; 105 open, due today.
// 106 and 107 (no commitment, no local company) and 201 (a company the user may not see) never.
TEST_F(ConsultaTitulos, EachSituationCombinationListsItsTitles)
{
    struct Caso {
        bool aberto, liquidado, vencido;
        Chaves esperado;
    };
    const std::vector<Caso> casos = {
        {true, false, false, {101, 101, 105}},                  // open and not yet due
        {true, true, false, {101, 101, 103, 104, 105}},         // not yet due, or settled
        {true, false, true, {101, 101, 102, 105}},              // open
        {false, true, false, {103, 104}},                       // settled
        {false, true, true, {102, 104}},                        // due date passed
        {false, false, true, {102}},                            // open and overdue
        {true, true, true, {101, 101, 102, 103, 104, 105}},     // all
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.aberto << c.liquidado << c.vencido);
        titulos_.Pesquisa(1, c.aberto, c.liquidado, c.vencido, {});
        EXPECT_EQ(chaves(), c.esperado);
    }
    // A window holding the list hidden binds the parameters itself; none of the boxes is all.
    DefineParametrosTitulos(consulta_, 1, 0, false, false, false);
    consulta_.close();
    consulta_.open();
    EXPECT_EQ(chaves(), (Chaves{101, 101, 102, 103, 104, 105}));
    // Every company the user may see: 106, 107 and 201 are still out.
    titulos_.Pesquisa(0, true, true, true, {});
    EXPECT_EQ(chaves(), (Chaves{101, 101, 102, 103, 104, 105, 301, 302, 303, 304, 305, 306, 307}));
}

// CHAVE opens exactly one title, whatever the situations say (104 is settled and overdue).
TEST_F(ConsultaTitulos, ChaveOpensOneTitleWhateverTheBoxes)
{
    for (bool aberto : {true, false}) {
        consulta_.close();
        consulta_.setSql(SqlTitulosReceber());
        DefineParametrosTitulos(consulta_, 0, 104, aberto, false, false);
        titulos_.setPesquisa({});
        consulta_.open();
        EXPECT_EQ(chaves(), (Chaves{104}));
    }
    consulta_.close();
    DefineParametrosTitulos(consulta_, 1, -1, false, false, false); // the manual note's "no title"
    consulta_.open();
    EXPECT_TRUE(chaves().empty());
}

TEST_F(ConsultaTitulos, SearchesEachFieldWithItsConversion)
{
    using C = CaixaPesquisa;
    const QDate hoje = QDate::currentDate();
    const auto dia = [&](int dias) { return hoje.addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); };
    struct Caso {
        int campo;
        const char* operador;
        QString texto;
        Chaves esperado;
        C caixa = C::Maiusculas;
    };
    const std::vector<Caso> casos = {
        {0, "Contendo", "f10", {101, 101, 102, 105}},
        {0, "Iniciado", "av", {103, 104}},
        {0, "Finalizado", "-1", {101, 101, 102, 105}},
        {0, "=", " av1003 ", {103}},                      // trimmed, upper-cased
        {0, "=", "av1003", {}, C::Identico},              // kept as typed
        {0, "Contendo", "NF", {}, C::Minusculas},         // lower-cased
        {0, "<", "AV1004", {103}},
        {1, ">", "103", {104, 105}},
        {1, "<>", "101", {102, 103, 104, 105}},
        {2, "=", "dm", {101, 101, 102, 103, 104, 105}},
        {3, "Contendo", "0101", {101, 101}},
        {4, "Iniciado", "alfa", {101, 101, 103}},
        {5, "=", "beta carnes", {102, 105}},
        {6, "=", "1002", {101, 102}},
        {7, "=", dia(-5), {101, 101}},
        {8, "<", dia(0), {102, 104}},
        {9, ">=", dia(5), {101, 101, 103}},
        {10, "=", dia(-3), {103}},
        {11, "=", "1.234,50", {105}},                     // the decimal comma, thousands points
        {11, ">=", "300", {103, 104, 105}},
        {12, "Contendo", "norte", {101, 101}},
        {13, "=", "outras receitas", {103, 104}},
        {14, "=", "77", {101, 101}},
        {14, "=", "setenta", {}},                         // not a number: 0
        {15, "=", "32", {102, 105}},
        {16, "Iniciado", "inv-2026", {102}},
        {17, "=", "4455", {102}},
        {17, "=", "x", {}},                               // not a number: 0
        {4, "Contendo", "   ", {101, 101, 102, 103, 104, 105}}, // a blank text searches nothing
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.campo << " " << c.operador << " '" << c.texto.toStdString() << "'");
        EXPECT_EQ(pesquisa({c.campo, QString::fromLatin1(c.operador), c.texto, c.caixa}), c.esperado);
    }
}

// A typed number or date that cannot be read refuses the search, the query closed; so does an
// operator the field does not offer. The next search works again.
TEST_F(ConsultaTitulos, BadNumberOrDateIsRefusedWithTheQueryClosed)
{
    const std::vector<PesquisaTitulos> recusadas = {
        {1, "=", "12a"}, {11, ">", "1,2,3"}, {6, "=", "nota"}, {7, "=", "31/02/2026"}, {8, "<", "2026-01-10"},
        {1, "Contendo", "1"}, {99, "=", "1"},
    };
    for (const PesquisaTitulos& p : recusadas) {
        SCOPED_TRACE(p.texto.toStdString());
        pesquisa({});
        EXPECT_TRUE(consulta_.active());
        EXPECT_THROW(titulos_.Pesquisa(1, true, true, true, p), platform::Error);
        EXPECT_FALSE(consulta_.active());
    }
    EXPECT_EQ(pesquisa({1, "=", "102"}), (Chaves{102}));
}

// The company chooser opens the query again without resetting the text: the operator of the last
// search stays in it, while a new value is bound.
TEST_F(ConsultaTitulos, ReopeningKeepsTheOperatorOfTheLastSearch)
{
    pesquisa({1, ">", "103"});
    titulos_.setPesquisa({1, "<", "103"});
    consulta_.close();
    consulta_.open();
    EXPECT_EQ(chaves(), (Chaves{104, 105})) << "the text still says \">\"";
    EXPECT_EQ(pesquisa({1, "<", "103"}), (Chaves{101, 101, 102}));
}

// A user without a staff row, or whose row may not see every title, sees only his own.
TEST_F(ConsultaTitulos, UserWithoutStaffRowSeesOnlyHisOwnTitles)
{
    auto& banco = db_.connection();
    banco.exec(QStringLiteral("UPDATE tulva_fin.titulo_receber SET usuario_criacao = 'OUTRO' WHERE sequencial_titulo_receber IN (102, 103)"));
    EXPECT_EQ(pesquisa({}), (Chaves{101, 101, 102, 103, 104, 105}));
    banco.exec(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_titulo_receber = 0 WHERE codigo_funcionario = 31"));
    EXPECT_EQ(pesquisa({}), (Chaves{101, 101, 104, 105}));
    banco.exec(QStringLiteral("DELETE FROM tulva_rh.funcionario WHERE codigo_funcionario = 31"));
    EXPECT_EQ(pesquisa({}), (Chaves{101, 101, 104, 105}));
    banco.exec(QStringLiteral("INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, visualizar_titulo_receber) "
                              "VALUES (31, tulva.usuario_banco(), 1)"));
    banco.exec(QStringLiteral("UPDATE tulva_fin.titulo_receber SET usuario_criacao = tulva.usuario_banco() WHERE sequencial_titulo_receber IN (102, 103)"));
}

// The derived values of company 3 worked out by hand (rates of today: index 2 5.0, index 9 1.5,
// index 4 2.0; of the issue day 30 days ago: index 2 4.8, index 9 1.2).
TEST_F(ConsultaTitulos, DerivedValuesOfNationalForeignCorrectionAndProfitAndLossTitles)
{
    pesquisa({}, 3);
    const auto perto = [](double a, double b) { return std::fabs(a - b) < 0.00005; };

    // National, 100 of abatement, 200 received two days ago and 25 post-dated; 4 days late, 2 %
    // fine and 1.50 a day.
    ASSERT_TRUE(vaiPara(301));
    EXPECT_DOUBLE_EQ(n("VALOR_ABERTO"), 700);
    EXPECT_DOUBLE_EQ(n("VALOR_ATUALIZADO"), 726);
    EXPECT_DOUBLE_EQ(n("VALOR_RECEBIDO_GRID"), 200);
    EXPECT_DOUBLE_EQ(n("VALOR_CONVERTIDO"), 1000);
    EXPECT_DOUBLE_EQ(n("VALOR_CANCELADO"), 0);
    EXPECT_DOUBLE_EQ(n("VALOR_ABERTO_DOLAR"), 700) << "the national currency is worth 1";
    EXPECT_DOUBLE_EQ(n("COTACAO_HOJE"), 1);
    EXPECT_EQ(s("CIFRA_MOEDA_NACIONAL"), QStringLiteral("R$"));
    EXPECT_EQ(s("GERADO"), QStringLiteral("Não"));

    // First foreign currency, invoiced at 4.5.
    ASSERT_TRUE(vaiPara(302));
    EXPECT_DOUBLE_EQ(n("VALOR_CAMBIO"), 4.5);
    EXPECT_DOUBLE_EQ(n("VALOR_CONVERTIDO"), 450);
    EXPECT_DOUBLE_EQ(n("VALOR_ABERTO"), 100);
    EXPECT_TRUE(perto(n("VALOR_ABERTO_DOLAR"), 100 / 4.8));
    EXPECT_DOUBLE_EQ(n("COTACAO_HOJE"), 5.0);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(s("COTACAO_DIA"), hoje + QStringLiteral(" - 5.00000"));
    EXPECT_EQ(s("COTACAO_EMISSAO"), QDate::currentDate().addDays(-30).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - 4.80000"));

    // Correction index: 400 received and 100 through the borderô; the unsettled part at today's 1.5.
    ASSERT_TRUE(vaiPara(303));
    EXPECT_DOUBLE_EQ(n("VALOR_ATUALIZADO"), 750);
    EXPECT_DOUBLE_EQ(n("VALOR_ABERTO"), 750);
    EXPECT_DOUBLE_EQ(n("VALOR_ATUALIZADO_DOLAR"), 500);
    EXPECT_DOUBLE_EQ(n("VALOR_ABERTO_DOLAR"), 500);
    EXPECT_DOUBLE_EQ(n("VALOR_RECEBIDO_GRID"), 500);
    EXPECT_DOUBLE_EQ(n("VALOR_CONVERTIDO"), 1200);

    // Converted for profit and loss into index 4: 250 at today's 2.0.
    ASSERT_TRUE(vaiPara(304));
    EXPECT_DOUBLE_EQ(n("VALOR_CONVERTIDO"), 500);
    EXPECT_DOUBLE_EQ(n("VALOR_TOTAL_CONVERTIDO"), 500);

    // Settled through its receipts.
    ASSERT_TRUE(vaiPara(305));
    EXPECT_DOUBLE_EQ(n("VALOR_ABERTO"), 0);
    EXPECT_DOUBLE_EQ(n("VALOR_ATUALIZADO"), 0);
    EXPECT_DOUBLE_EQ(n("VALOR_RECEBIDO_GRID"), 500);

    // A correction index without a value today: 0, and today's rate falls back to yesterday's.
    ASSERT_TRUE(vaiPara(306));
    EXPECT_DOUBLE_EQ(n("VALOR_ATUALIZADO"), 0);
    EXPECT_DOUBLE_EQ(n("COTACAO_HOJE"), 3.3);

    // The second foreign currency has no value of the issue day: no value, not a division by zero.
    ASSERT_TRUE(vaiPara(307));
    EXPECT_TRUE(nulo("VALOR_ABERTO_DOLAR"));
    EXPECT_TRUE(nulo("VALOR_ATUALIZADO_DOLAR"));
    EXPECT_DOUBLE_EQ(n("VALOR_ABERTO"), 80);
    EXPECT_DOUBLE_EQ(n("VALOR_CONVERTIDO"), 0);

    // Company 1: a title written off by cancellation; one on its commitment alone; the marks.
    pesquisa({});
    ASSERT_TRUE(vaiPara(104));
    EXPECT_DOUBLE_EQ(n("VALOR_CANCELADO"), 400);
    EXPECT_EQ(s("DESCRICAO_TITULO"), QStringLiteral("OUTRAS RECEITAS"));
    ASSERT_TRUE(vaiPara(102));
    EXPECT_EQ(s("GERADO"), QStringLiteral("Sim"));
    EXPECT_EQ(s("NUMERO_INVOICE"), QStringLiteral("INV-2026/01"));
    EXPECT_DOUBLE_EQ(n("NUMERO_ORDEM_VENDA"), 4455);
    EXPECT_EQ(s("ESPECIE_NOTA"), QStringLiteral("NFE"));
    ASSERT_TRUE(vaiPara(101));
    EXPECT_DOUBLE_EQ(n("QTDE_INCONSISTENCIAS"), 1);
    EXPECT_EQ(s("GERADO"), QStringLiteral("Não"));
}

// The set-based values are the stored routines' own: every listed title agrees with
// VALOR_ABERTO, VALOR_ATUALIZADO, VALOR_LIQUIDADO, VALOR_CANCELADO and VALOR_TITULO_LUCRO_PERDA
// called for it (correction indices and profit-and-loss titles have rules of the list's own).
TEST_F(ConsultaTitulos, SetBasedValuesAgreeWithTheStoredRoutines)
{
    pesquisa({}, 0);
    auto& banco = db_.connection();
    int vistos = 0;
    for (consulta_.first(); !consulta_.eof(); consulta_.next()) {
        const qint64 chave = consulta_.field(QStringLiteral("CHAVE")).asLargeInt();
        SCOPED_TRACE(chave);
        const platform::Result r = banco.exec(QStringLiteral(R"(
            SELECT tulva_fin_pkg_titulo_receber.valor_aberto(:t), tulva_fin_pkg_titulo_receber.valor_atualizado(:t),
                   tulva_fin_pkg_titulo_receber.valor_liquidado(:t, localtimestamp, t.codigo_indice),
                   tulva_fin_pkg_titulo_receber.valor_cancelado(:t),
                   tulva_fin.valor_titulo_lucro_perda(:t, CASE WHEN t.data_baixa IS NULL THEN current_date ELSE t.data_baixa END)
              FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = :t)"),
                                              {{QStringLiteral("t"), chave}});
        if (chave != 303 && chave != 306) {
            EXPECT_DOUBLE_EQ(n("VALOR_ABERTO"), r.value(0, 0).toDouble());
            EXPECT_DOUBLE_EQ(n("VALOR_ATUALIZADO"), r.value(0, 1).toDouble());
        }
        EXPECT_DOUBLE_EQ(n("VALOR_RECEBIDO_GRID"), r.value(0, 2).toDouble());
        EXPECT_DOUBLE_EQ(n("VALOR_CANCELADO"), r.value(0, 3).toDouble());
        if (chave == 304) { EXPECT_DOUBLE_EQ(n("VALOR_CONVERTIDO"), r.value(0, 4).toDouble()); }
        ++vistos;
    }
    EXPECT_EQ(vistos, 13); // 101 twice, 102-105, 301-307
}

// The boleto query's open value (its value option 1) is the list's VALOR_ABERTO.
TEST_F(ConsultaTitulos, OpenValueAgreesWithTheBoletoQuery)
{
    std::map<int, double> lista;
    pesquisa({}, 0);
    for (consulta_.first(); !consulta_.eof(); consulta_.next())
        lista[consulta_.field(QStringLiteral("CHAVE")).asInteger()] = n("VALOR_ABERTO");

    auto& banco = db_.connection();
    frame::LimpaClausulaIn(banco, 10);
    for (int t : {101, 102, 105, 301, 302}) frame::GravaClausulaIn(banco, 10, t);
    platform::Query boleto(db_);
    boleto.setObjectName(QStringLiteral("Q_Impressao_Boleto_Laser"));
    boleto_issuing::AbreConsultaBoleto(boleto, boleto_issuing::SqlBoletoLaser(), {boleto_issuing::CriterioTitulos()}, 1,
                                       QDate::currentDate());
    int vistos = 0;
    for (boleto.first(); !boleto.eof(); boleto.next(), ++vistos) {
        const int t = boleto.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger();
        SCOPED_TRACE(t);
        EXPECT_DOUBLE_EQ(boleto.field(QStringLiteral("VALOR")).asFloat(), lista.at(t));
    }
    EXPECT_EQ(vistos, 5);
    EXPECT_DOUBLE_EQ(lista.at(102), 150);
}

} // namespace

// The payables list's statement on real rows (seed "pagar"): the status blocks, the user's
// filters, the search by each field, the callers' key, and the derived columns against values
// worked out here from the rows and against the stored functions.
#include "frame/Sessao.h"
#include "payables/titles/ConsultaTitulosPagar.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Query.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tulva;
using namespace tulva::payables::titles;

namespace {

using Chaves = std::vector<int>;

// Runs the payables list against a seeded database and compares the keys and columns it returns
// with expected ones. The suite seeds once; each test then gets its own database object, query and
// list object, joined in the constructor. A search goes through titulos_, which fills and opens
// consulta_, and the helpers read the answer back from that query. The seeded rows are shared, so
// the tests that change the staff row finish with its flag at 1.
class ConsultaPagar : public ::testing::Test {
protected:
    // Runs once before the first test and on a connection of its own. That session is prepared
    // separately from the one the fixture's db_ opens later.
    static void SetUpTestSuite()
    {
        auto banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "pagar"});
    }

    ConsultaPagar() : db_(QStringLiteral("Data_Base")), consulta_(db_), titulos_(consulta_)
    {
        db_.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        // Runs after db_ connects, so the list's statements and the tests' own SQL work in a
        // prepared session. It has to be set before the first statement opens the connection.
        db_.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        consulta_.setObjectName(QStringLiteral("Q_TituloPagar"));
    }

    // Reads the whole list and leaves the query past its last row, so a test must call vaiPara
    // before it reads fields.
    Chaves chaves()
    {
        Chaves c;
        for (consulta_.first(); !consulta_.eof(); consulta_.next())
            c.push_back(consulta_.field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger());
        // Sorting makes the comparison independent of the list's order, so expected lists must be
        // written in ascending order. Repeated keys are kept, so a title that a join lists twice
        // still fails.
        std::sort(c.begin(), c.end());
        return c;
    }
    // Searches with open, settled and overdue all on, so a title missing from the result was left
    // out by the search text, the company or the user's filters and not by its status.
    Chaves pesquisa(const PesquisaTitulos& p, double empresa = 1)
    {
        titulos_.Pesquisa(empresa, true, true, true, false, p);
        return chaves();
    }
    // Returns false when the title is not listed. The tests assert on it, because n and s read
    // whatever row is current.
    bool vaiPara(int chave) { return consulta_.locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave); }
    double n(const char* c) { return consulta_.field(QString::fromLatin1(c)).asFloat(); }
    QString s(const char* c) { return consulta_.field(QString::fromLatin1(c)).asString(); }
    // Takes the first cell of the first row as a number, which gives the tests a second source for
    // a value besides the list's statement.
    double sql(const QString& texto)
    {
        return db_.connection().exec(texto).value(0, 0).toDouble();
    }

    // The declaration order matters: members are built from top to bottom, the query needs the
    // database and the list object needs the query.
    platform::Database db_;
    platform::Query consulta_;
    ConsultaTitulosPagar titulos_;
};

const Chaves kTodos = {15001, 15002, 15003, 15004, 15005, 15006, 15007, 15008, 15009, 15010, 15011, 15012, 15013};

TEST_F(ConsultaPagar, EachStatusCombinationListsItsTitles)
{
    struct Caso {
        bool aberto, liquidado, vencido;
        Chaves esperado;
    };
    // These are all the titles except 15002, which is overdue, and 15003 and 15004, which are
    // settled.
    const Chaves abertosAVencer = {15001, 15005, 15006, 15007, 15008, 15009, 15010, 15011, 15012, 15013};
    // The statuses are not a plain union. Settled alone gives 15003 and 15004, but settled with
    // overdue drops 15003 and brings in 15002. With no status chosen the list is the same as with
    // all three.
    const std::vector<Caso> casos = {
        {true, false, false, abertosAVencer},
        {true, true, false, {15001, 15003, 15004, 15005, 15006, 15007, 15008, 15009, 15010, 15011, 15012, 15013}},
        {true, false, true, {15001, 15002, 15005, 15006, 15007, 15008, 15009, 15010, 15011, 15012, 15013}},
        {false, true, false, {15003, 15004}},
        {false, true, true, {15002, 15004}},
        {false, false, true, {15002}},
        {true, true, true, kTodos},
        {false, false, false, kTodos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.aberto << c.liquidado << c.vencido);
        titulos_.Pesquisa(1, c.aberto, c.liquidado, c.vencido, false, {});
        EXPECT_EQ(chaves(), c.esperado);
    }
    // "PagFor": open titles awaiting an electronic payment's return.
    titulos_.Pesquisa(1, true, false, true, true, {});
    // The same title is the one whose RETORNO column reads 1 in the derived columns' test.
    EXPECT_EQ(chaves(), (Chaves{15010}));
    // A caller that leaves the status parameters unset: every title.
    consulta_.close();
    consulta_.setSql(SqlTitulosPagar());
    // A key of 0 stands for no key, so the whole list comes back rather than one title.
    consulta_.bind(QStringLiteral("EMPRESA"), 1).bind(QStringLiteral("CHAVE"), 0).bind(QStringLiteral("RETORNO_PAGFOR"), 0);
    // Null is a separate case from false. The statement must take both as "no status filter" when
    // all three agree.
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) consulta_.bind(QString::fromLatin1(p), QVariant());
    titulos_.setPesquisa({});
    consulta_.open();
    EXPECT_EQ(chaves(), kTodos);
    // "<Todas>": the companies the user may see (17 is not one).
    titulos_.Pesquisa(0, true, true, true, false, {});
    // Company 0 must give exactly company 1's titles here.
    EXPECT_EQ(chaves(), kTodos);
}

TEST_F(ConsultaPagar, UserWithoutStaffRowSeesOnlyHisOwn)
{
    EXPECT_FALSE(titulos_.VisualizaSomenteProprios());
    db_.connection().exec(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_titulo_pagar = 0 WHERE codigo_funcionario = 1501"));
    // The answer changes on the same object right after the update, so the flag has to be read
    // again and not kept from the first call.
    EXPECT_TRUE(titulos_.VisualizaSomenteProprios());
    Chaves semOutro = kTodos;
    // Title 15013 belongs to another user, so it is the one that disappears.
    semOutro.erase(std::find(semOutro.begin(), semOutro.end(), 15013));
    EXPECT_EQ(pesquisa({}), semOutro);
    db_.connection().exec(QStringLiteral("DELETE FROM tulva_rh.funcionario WHERE codigo_funcionario = 1501"));
    // A missing staff row must count as the flag at 0 and not as permission to see everything.
    EXPECT_EQ(pesquisa({}), semOutro);
    // The username comes from the database's own function, which ties the new row to the user of
    // this session. It also leaves the flag at 1 for the tests that follow.
    db_.connection().exec(QStringLiteral(
        "INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, visualizar_titulo_pagar) VALUES (1501, tulva.usuario_banco(), 1)"));
    EXPECT_EQ(pesquisa({}), kTodos);
}

TEST_F(ConsultaPagar, SearchByEachField)
{
    using C = CaixaPesquisa;
    struct Caso {
        PesquisaTitulos p;
        Chaves esperado;
    };
    // Fields are chosen by number and operators by their caption. The pair on field 5 shows the
    // letter case option: under Identico "d'avila" finds nothing and "D'AVILA" finds 15003. Its
    // apostrophe also puts a quote inside the searched text. On field 9 "1.010,00" is read in the
    // Brazilian way, as 1010.
    const std::vector<Caso> casos = {
        {{0, "Iniciado", "nf-1500", C::Maiusculas}, {15001, 15002, 15004, 15007, 15008, 15009}},
        {{0, "=", "15011", C::Maiusculas}, {15011}},
        {{1, ">=", "15012", C::Maiusculas}, {15012, 15013}},
        {{2, "=", "tit", C::Maiusculas}, {15003}},
        {{3, "Finalizado", "001", C::Maiusculas}, {15001}},
        {{4, "Contendo", "d'avila", C::Maiusculas}, {15003}},
        {{5, "=", "d'avila", C::Identico}, {}},
        {{5, "=", "D'AVILA", C::Identico}, {15003}},
        {{9, "=", "1.010,00", C::Maiusculas}, {15010}},
        {{9, ">", "1100", C::Maiusculas}, {15012, 15013}},
        {{10, "=", "1505", C::Maiusculas}, {15003}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.p.campo << " " << c.p.operador.toStdString() << " " << c.p.texto.toStdString());
        EXPECT_EQ(pesquisa(c.p), c.esperado);
    }
    // The dates, from the server's day.
    const QDate hoje = db_.connection().exec(QStringLiteral("SELECT current_date")).value(0, 0).toDate();
    // Expected dates are counted from the server's current_date, so a test machine with another
    // clock or time zone does not shift them.
    EXPECT_EQ(pesquisa({7, "=", hoje.addDays(-5).toString("dd/MM/yyyy")}), (Chaves{15002}));
    EXPECT_EQ(pesquisa({8, "=", hoje.addDays(-2).toString("dd/MM/yyyy")}), (Chaves{15003}));
    EXPECT_EQ(pesquisa({6, "<=", hoje.addDays(-30).toString("dd/MM/yyyy")}), (Chaves{15002, 15004}));
    // A change of company reopens with the operator kept.
    consulta_.close();
    // Only the company is bound again. The same two titles come back, which shows that the issued
    // search stays in the statement when it is reopened.
    consulta_.bind(QStringLiteral("EMPRESA"), 0);
    consulta_.open();
    EXPECT_EQ(chaves(), (Chaves{15002, 15004}));
    // A value that is no number stops the search; the list stays closed.
    EXPECT_THROW(pesquisa({9, "=", "mil"}), platform::Error);
    // The error must come before the query opens, or the user would see a list that ignores what
    // was typed.
    EXPECT_FALSE(consulta_.active());
}

// The callers' key opens one title whatever the status parameters; a title the user's filters
// hide (another user's, when he sees only his own) is not found.
TEST_F(ConsultaPagar, KeyOpensOneTitleUnlessTheFiltersHideIt)
{
    consulta_.close();
    consulta_.setSql(SqlTitulosPagar());
    // Asks for open titles only, and 15004 is settled: by status it would be left out, so finding
    // it proves that the key wins.
    DefineParametros(consulta_, 0, 15004, true, false, false);
    titulos_.setPesquisa({});
    consulta_.open();
    EXPECT_EQ(chaves(), (Chaves{15004}));
    DefineParametros(consulta_, 0, 15014, true, true, true);
    // New parameters take effect when the query is opened again, hence the close and open after
    // each change.
    consulta_.close();
    consulta_.open();
    EXPECT_TRUE(chaves().empty());
    db_.connection().exec(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_titulo_pagar = 0 WHERE codigo_funcionario = 1501"));
    // All three statuses are on and 15013 is in the full list, so the flag set just above is what
    // hides it.
    DefineParametros(consulta_, 0, 15013, true, true, true);
    consulta_.close();
    consulta_.open();
    EXPECT_TRUE(chaves().empty());
    // Puts the flag back for the other tests. The checks above are EXPECT and not ASSERT, so a
    // failed one still lets this run.
    db_.connection().exec(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_titulo_pagar = 1 WHERE codigo_funcionario = 1501"));
}

TEST_F(ConsultaPagar, DerivedColumnsAgainstTheRows)
{
    titulos_.Pesquisa(1, true, true, true, false, {});
    // National titles: the open and updated values are the stored functions' of the day.
    for (int chave : kTodos) {
        ASSERT_TRUE(vaiPara(chave));
        // These two are in foreign currency and are checked by themselves further down; they must
        // still be found in the list.
        if (chave == 15005 || chave == 15006) continue;
        SCOPED_TRACE(chave);
        const QString k = QString::number(chave);
        // The tolerance is half a centavo, so differences in rounding beyond the second decimal do
        // not count.
        EXPECT_NEAR(n("VALOR_ABERTO"), sql("SELECT tulva_fin_pkg_titulo_pagar.valor_aberto(" + k + ", current_date)"), 0.005);
        EXPECT_NEAR(n("VALOR_ATUALIZADO"), sql("SELECT tulva_fin_pkg_titulo_pagar.valor_atualizado(" + k + ", current_date)"), 0.005);
        EXPECT_NEAR(n("VALOR_LIQUIDO"), n("VALOR_ATUALIZADO"), 0.005);
        EXPECT_EQ(n("VALOR_TITULO"), n("VALOR"));
        EXPECT_EQ(n("COTACAO_HOJE"), 1);
    }
    // Overdue 5 days: 500 + fine 10 + 5 days of 1.
    ASSERT_TRUE(vaiPara(15002));
    EXPECT_NEAR(n("VALOR_ATUALIZADO"), 500 + 10 + 5 * 1, 0.005);
    // A rebate occurrence's title: 1200 less the rebate of 30 already on the row.
    ASSERT_TRUE(vaiPara(15012));
    EXPECT_NEAR(n("VALOR_ATUALIZADO"), 1170, 0.005);
    // Settled through two banks and two modalities.
    ASSERT_TRUE(vaiPara(15004));
    EXPECT_EQ(n("VALOR_ABERTO"), 0);
    // When the payments differ the column shows a fixed word instead of one of the values,
    // masculine or feminine to suit the column.
    EXPECT_EQ(s("CODIGO_BANCO_PAGAMENTO"), QStringLiteral("DIVERSOS"));
    EXPECT_EQ(s("CODIGO_AGENCIA_PAGAMENTO"), QStringLiteral("DIVERSAS"));
    EXPECT_EQ(s("NUMERO_CONTA_PAGAMENTO"), QStringLiteral("DIVERSAS"));
    EXPECT_EQ(s("DOCUMENTO_PAGAMENTO"), QStringLiteral("DIVERSOS"));
    EXPECT_EQ(s("DESCRICAO_MODALIDADE_PAGAMENTO"), QStringLiteral("DIVERSAS"));
    EXPECT_EQ(n("VALOR_PAGO"), sql("SELECT tulva_fin_pkg_titulo_pagar.valor_pago(15004)"));
    // Compares with the sum of the payment rows as well, so the list and the stored function
    // cannot agree on the same wrong total.
    EXPECT_EQ(n("VALOR_PAGO"), sql("SELECT sum(valor_liquido) FROM tulva_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 15004"));
    // Settled once.
    ASSERT_TRUE(vaiPara(15003));
    EXPECT_EQ(s("CODIGO_BANCO_PAGAMENTO"), QStringLiteral("341"));
    EXPECT_EQ(s("CODIGO_AGENCIA_PAGAMENTO"), QStringLiteral("0341"));
    EXPECT_EQ(s("NUMERO_CONTA_PAGAMENTO"), QStringLiteral("34101"));
    EXPECT_EQ(s("DOCUMENTO_PAGAMENTO"), QStringLiteral("(CHE) 1001"));
    EXPECT_EQ(s("DESCRICAO_MODALIDADE_PAGAMENTO"), QStringLiteral("CREDITO EM CONTA"));
    EXPECT_EQ(s("SITUACAO"), QStringLiteral("Aprovado"));
    // Unpaid: 0 for the payment's columns.
    ASSERT_TRUE(vaiPara(15001));
    EXPECT_EQ(s("CODIGO_BANCO_PAGAMENTO"), QStringLiteral("0"));
    EXPECT_EQ(n("RETORNO"), 0); // its electronic item has its return
    ASSERT_TRUE(vaiPara(15010));
    EXPECT_EQ(n("RETORNO"), 1);
    // Dollars: 100, 200 reais paid when the dollar was worth 4 settled 50; today's 5.
    const double cotacao = sql("SELECT tulva_fin.valor_indice(2, current_date)");
    // Each payment is divided by the quotation of its own day, not today's: 200 / 4 = 50 dollars
    // settled.
    const double liquidado = sql("SELECT sum(p.valor_bruto / c.valor) FROM tulva_fin.pagamento_titulo p "
                                 "JOIN tulva_fin.indice_cotacao c ON c.codigo_indice = 2 AND c.data = CAST(p.data AS date) "
                                 "WHERE p.sequencial_titulo_pagar = 15005");
    ASSERT_TRUE(vaiPara(15005));
    EXPECT_NEAR(n("VALOR_LIQUIDO_DOLAR"), liquidado, 0.005);
    // What remains is taken at today's rate: (100 - 50) * 5 = 250 reais.
    EXPECT_NEAR(n("VALOR_ATUALIZADO"), (100 - liquidado) * cotacao, 0.005);
    EXPECT_NEAR(n("VALOR_ATUALIZADO_DOLAR"), 100 - liquidado, 0.005);
    EXPECT_NEAR(n("VALOR_TITULO"), 100 * cotacao, 0.005);
    EXPECT_NEAR(n("VALOR_ABERTO"), sql("SELECT tulva_fin_pkg_titulo_pagar.valor_aberto(15005, current_date)"), 0.005);
    EXPECT_EQ(s("CIFRA"), QStringLiteral("US$"));
    // The decimal mark follows the server's number format, so both forms are accepted.
    EXPECT_TRUE(s("COTACAO_DIA").endsWith(QStringLiteral(" - 5,000")) || s("COTACAO_DIA").endsWith(QStringLiteral(" - 5.000")))
        << s("COTACAO_DIA").toStdString();
    // A contract title with an exchange contract takes its rate.
    ASSERT_TRUE(vaiPara(15006));
    EXPECT_EQ(n("CONTRATO_CAMBIO"), 1);
    EXPECT_NEAR(n("VALOR_CAMBIO"), 4.5, 1e-9);
    // 100 at the contract's 4.5 gives 450, where today's rate of 5 would give 500. COTACAO_HOJE
    // still shows the day's quotation.
    EXPECT_NEAR(n("VALOR_TITULO"), 450, 0.005);
    EXPECT_NEAR(n("COTACAO_HOJE"), cotacao, 1e-9);
    // Approved with its payee's account; the latest approval row's user and time.
    ASSERT_TRUE(vaiPara(15007));
    EXPECT_EQ(n("EXISTE_APROVACAO"), 1);
    EXPECT_EQ(n("EXISTE_VISTO"), 1);
    EXPECT_EQ(s("USUARIO_APROVACAO"), QStringLiteral("APROVADOR"));
    // Only the time is compared, which is enough to tell which approval row was picked without
    // fixing a date.
    EXPECT_TRUE(s("DATA_APROVACAO").endsWith(QStringLiteral(" 10:30:00"))) << s("DATA_APROVACAO").toStdString();
    EXPECT_EQ(s("BANCO_FAV"), QStringLiteral("237-BRADESCO"));
    EXPECT_EQ(s("CONTA_CORRENTE_FAV"), QStringLiteral("77001-9"));
    EXPECT_EQ(s("RAZAO_FAVORECIDO"), QStringLiteral("FACTORING SUL LTDA"));
    ASSERT_TRUE(vaiPara(15009));
    EXPECT_EQ(s("SITUACAO"), QStringLiteral("Não Aprovado"));
    EXPECT_EQ(s("DESC_TIPO_DESCONTO"), QStringLiteral("%"));
}

} // namespace

// The payable detail's values: the net amount's table without a database and the same cases
// through the stored VALOR_ATUALIZADO; the charge exits, the value conversion, the currency's
// panels, the favoured party, the contract and the enrolment on the list's rows (seed "pagar");
// frame::BuscaRegistro.
#include "payables/detail/ValoresTituloPagar.h"

#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDialog>

using namespace tulva;
using namespace tulva::payables::detail;
using tulva::payables::titles::TF_Titulo_Pagar;

namespace {

// Monday 9 March 2026 and the days around it.
const QDate kSegunda(2026, 3, 9);
// The four neighbours are offsets from kSegunda, so the table moves as a block if the Monday
// changes: Saturday the 7th, Sunday the 8th, Tuesday the 10th and Friday the 6th.
const QDate kSabado = kSegunda.addDays(-2);
const QDate kDomingo = kSegunda.addDays(-1);
const QDate kTerca = kSegunda.addDays(1);
const QDate kSexta = kSegunda.addDays(-3);

// One row of the net amount table, shared by the test without a database and the one through the
// stored function. Rows use designated initialisers, so they must name members in this order, and
// a date left out stays an invalid QDate, which data() turns into null.
struct Caso {
    const char* nome;
    QDate hoje;
    QDate vencimento; // DATA_VENCIMENTO_ORIGINAL
    // A row that names no value is a title of 1000 without charges, so its expected figure can be
    // read as 1000 plus or minus what the row does name.
    double valor = 1000, abatimento = 0, multa = 0, moraDiaria = 0, valorJuros = 0;
    double desconto = 0;
    // "$" takes desconto as an amount and "%" as a percentage of valor. The stored column holds V
    // and P for the same two, and the insert below translates.
    const char* tipo = "$"; // DESC_TIPO_DESCONTO
    QDate dataDesconto;
    double descontoDiario = 0, taxaBoleto = 0;
    QDate baixa;
    // Worked out by hand in each row, never computed, so that neither implementation is checked
    // against itself.
    double esperado;
};

// One title 20 of fine and 2 a day of interest, due on a weekend or a weekday, seen on several days;
// then the discounts, the rebate, the settlement and the fee around a Wednesday.
const QDate kQuarta = kSegunda.addDays(2);
// A weekend due date slides to the Monday only for deciding whether the title is late. Once late,
// the days count from the written date: due Saturday and seen Tuesday gives 1000 + 20 + 3 x 2 =
// 1026. The dates above must stay defined before this vector, since globals of one file are
// initialised in order of definition.
const std::vector<Caso> kCasos = {
    {.nome = "due Saturday seen Monday: not yet late", .hoje = kSegunda, .vencimento = kSabado, .valor = 1000, .abatimento = 0, .multa = 20, .moraDiaria = 2, .esperado = 1000},
    {.nome = "due Sunday seen Monday: not yet late", .hoje = kSegunda, .vencimento = kDomingo, .valor = 1000, .abatimento = 0, .multa = 20, .moraDiaria = 2, .esperado = 1000},
    {.nome = "due Saturday seen Tuesday: late from the Saturday", .hoje = kTerca, .vencimento = kSabado, .valor = 1000, .abatimento = 0, .multa = 20, .moraDiaria = 2, .esperado = 1026},
    {.nome = "due Saturday seen Sunday: not moved", .hoje = kDomingo, .vencimento = kSabado, .valor = 1000, .abatimento = 0, .multa = 20, .moraDiaria = 2, .esperado = 1022},
    {.nome = "due Friday seen Monday: not moved", .hoje = kSegunda, .vencimento = kSexta, .valor = 1000, .abatimento = 0, .multa = 20, .moraDiaria = 2, .esperado = 1026},
    {.nome = "due on the day: not late", .hoje = kQuarta, .vencimento = kQuarta, .valor = 1000, .abatimento = 0, .multa = 20, .moraDiaria = 2, .esperado = 1000},
    {.nome = "interest value whether late or not", .hoje = kQuarta, .vencimento = kQuarta.addDays(5), .valor = 1000, .abatimento = 0, .multa = 0, .moraDiaria = 0, .valorJuros = 7, .esperado = 1007},
    {.nome = "both discounts without a rebate", .hoje = kQuarta, .vencimento = kQuarta.addDays(10), .desconto = 50, .dataDesconto = kQuarta.addDays(5), .descontoDiario = 1, .esperado = 940},
    {.nome = "a rebate takes the fixed discount only", .hoje = kQuarta, .vencimento = kQuarta.addDays(10), .valor = 1000, .abatimento = 100, .desconto = 50, .dataDesconto = kQuarta.addDays(5), .descontoDiario = 1, .esperado = 850},
    {.nome = "a rebate without a fixed discount takes the daily one", .hoje = kQuarta, .vencimento = kQuarta.addDays(10), .valor = 1000, .abatimento = 100, .descontoDiario = 1, .esperado = 890},
    {.nome = "a percentage discount is of the value, not of the value less the rebate", .hoje = kQuarta, .vencimento = kQuarta.addDays(10), .valor = 1000, .abatimento = 100, .desconto = 10, .tipo = "%", .dataDesconto = kQuarta.addDays(1), .esperado = 800},
    {.nome = "the discount date today still grants it", .hoje = kQuarta, .vencimento = kQuarta.addDays(10), .desconto = 50, .dataDesconto = kQuarta, .esperado = 950},
    {.nome = "the discount date past grants nothing", .hoje = kQuarta, .vencimento = kQuarta.addDays(10), .desconto = 50, .dataDesconto = kQuarta.addDays(-1), .esperado = 1000},
    {.nome = "the daily discount stops on the due date", .hoje = kQuarta, .vencimento = kQuarta, .descontoDiario = 1, .esperado = 1000},
    {.nome = "the daily discount the day before", .hoje = kQuarta, .vencimento = kQuarta.addDays(1), .descontoDiario = 1, .esperado = 999},
    {.nome = "the daily discount counts from the date as written on a Monday", .hoje = kSegunda, .vencimento = kSegunda.addDays(5), .descontoDiario = 1, .esperado = 995},
    {.nome = "settled: nothing", .hoje = kQuarta, .vencimento = kQuarta.addDays(-10), .valor = 1000, .abatimento = 0, .multa = 20, .moraDiaria = 2, .baixa = kQuarta.addDays(-1), .esperado = 0},
    {.nome = "the boleto fee last", .hoje = kQuarta, .vencimento = kQuarta.addDays(-1), .valor = 1000, .abatimento = 0, .multa = 20, .moraDiaria = 0, .taxaBoleto = 3.5, .esperado = 1023.5},
};

// Gives the in-memory dataset the column names the window's query also has, so Valor_Liquido_Hoje
// can read either one. A column the calculation starts to use has to be added here as well.
void defineCampos(platform::Dataset& d)
{
    for (const char* c : {"VALOR", "ABATIMENTO", "MULTA", "MORA_DIARIA", "VALOR_JUROS", "DESCONTO", "DESCONTO_DIARIO", "TAXA_BOLETO"})
        d.addField(QString::fromLatin1(c), platform::FieldType::Float);
    // The dates are DateTime fields, which is why data() supplies a midnight time and not a bare
    // QDate.
    for (const char* c : {"DATA_VENCIMENTO_ORIGINAL", "DATA_DESCONTO", "DATA_BAIXA"})
        d.addField(QString::fromLatin1(c), platform::FieldType::DateTime);
    // One character is enough for the "$" or "%" sign, the form the calculation reads, not the
    // stored V or P.
    d.addField(QStringLiteral("DESC_TIPO_DESCONTO"), platform::FieldType::String, 1);
}

// An invalid date becomes a null QVariant, which stands for no settlement, no discount date or no
// due date. A valid one is taken at midnight, so day differences come out whole.
QVariant data(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }

// Appends a row for the case and posts it. The callers calculate straight afterwards and rely on
// the new row being the current one, since rows of earlier cases stay in the dataset.
void preenche(platform::Dataset& d, const Caso& c)
{
    d.append();
    d.field("VALOR").setValue(c.valor);
    d.field("ABATIMENTO").setValue(c.abatimento);
    d.field("MULTA").setValue(c.multa);
    d.field("MORA_DIARIA").setValue(c.moraDiaria);
    d.field("VALOR_JUROS").setValue(c.valorJuros);
    d.field("DESCONTO").setValue(c.desconto);
    d.field("DESC_TIPO_DESCONTO").setValue(QString::fromLatin1(c.tipo));
    d.field("DATA_DESCONTO").setValue(data(c.dataDesconto));
    d.field("DESCONTO_DIARIO").setValue(c.descontoDiario);
    d.field("TAXA_BOLETO").setValue(c.taxaBoleto);
    d.field("DATA_VENCIMENTO_ORIGINAL").setValue(data(c.vencimento));
    d.field("DATA_BAIXA").setValue(data(c.baixa));
    d.post();
}

TEST(ValorLiquidoHoje, EachCaseOfTheTable)
{
    // The weekend cases mean something only if the anchor really is a Monday. This stops the test
    // at once if someone changes the date to another weekday.
    ASSERT_EQ(kSegunda.dayOfWeek(), Qt::Monday);
    platform::MemDataset d;
    defineCampos(d);
    d.open();
    for (const Caso& c : kCasos) {
        preenche(d, c);
        // The day is passed in, so the result does not depend on when the test runs. The case name
        // is printed because all rows fail on this same line.
        EXPECT_DOUBLE_EQ(Valor_Liquido_Hoje(d, c.hoje), c.esperado) << c.nome;
    }
}

// A new title before its due date is typed is not late: no fine and no daily interest (counted
// from day 0 they were a century of interest), and no daily discount either.
TEST(ValorLiquidoHoje, NoDueDateIsNotLate)
{
    platform::MemDataset d;
    defineCampos(d);
    d.open();
    // vencimento is left out on purpose and reaches the dataset as null. The fine, the daily
    // interest and the daily discount are all set so that any of them wrongly applied would show
    // in the total.
    Caso c{.nome = "no due date", .hoje = kQuarta, .multa = 20, .moraDiaria = 2, .valorJuros = 5, .descontoDiario = 1};
    preenche(d, c);
    // Only the interest value counts, as it does not depend on lateness: 1000 + 5 = 1005.
    EXPECT_DOUBLE_EQ(Valor_Liquido_Hoje(d, kQuarta), 1005);
}

// Runs the value functions over the title query of a real TF_Titulo_Pagar window. Every test works
// inside one transaction that is rolled back at the end, so a test may change seeded titles,
// settings and quotations freely without affecting the next.
class ValoresPagar : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        // The seed is written once for the suite on a session of its own, outside the transactions
        // of the tests, so their rollbacks leave it in place.
        auto banco = test::SessaoPreparada(1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "pagar"});
    }

    void SetUp() override
    {
        // The transaction opens before the window exists, so whatever the window does on this
        // connection falls inside it. The window also sees rows a test has inserted but not
        // committed, which the tests below depend on.
        banco().exec(QStringLiteral("BEGIN"));
        janela = std::make_unique<TF_Titulo_Pagar>();
    }
    void TearDown() override
    {
        // The window and its datasets go first, while the rows they show still exist; only then is
        // the transaction undone.
        janela.reset();
        banco().exec(QStringLiteral("ROLLBACK"));
    }

    platform::Connection& banco() { return biblioteca.banco(); }
    // The dataset behind the window's list, handed to the functions under test. Its state, browse,
    // edit or insert, carries over from one call to the next within a test.
    platform::Query& t() { return *janela->Q_TituloPagar; }
    QVariant v(const char* c) { return t().field(QString::fromLatin1(c)).value(); }
    double n(const char* c) { return t().field(QString::fromLatin1(c)).asFloat(); }
    void set(const char* c, const QVariant& x) { t().field(QString::fromLatin1(c)).setValue(x); }
    // Positions the list on a title by its key. A fatal assertion inside a helper ends only the
    // helper, so when the title is not found the failure is recorded but the calling test goes on
    // to its next line.
    void abreNo(double chave) { ASSERT_TRUE(janela->AbreNoTitulo(chave)) << chave; }
    // The rows a header lookup lists, its first column.
    QVariantList lista(const PesquisaCabecalho& p)
    {
        // Runs the lookup's statement with its own parameters and no dialog, so it suits lookups
        // whose wanted code is in the first column.
        QVariantList l;
        const platform::Result r = banco().exec(p.sql, p.parametros);
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0);
        return l;
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<TF_Titulo_Pagar> janela;
};

// The stored VALOR_ATUALIZADO on the same cases, one title each, against the table and against
// Valor_Liquido_Hoje over the same title read back by the list.
TEST_F(ValoresPagar, TheStoredUpdatedValueAgreesCaseByCase)
{
    // The counter is raised before use, so the eighteen cases become titles 15901 to 15918.
    int chave = 15900;
    for (const Caso& c : kCasos) {
        ++chave;
        // Both due date columns get the same day, and the issue date is set 40 days before the
        // case's day, earlier than the oldest due date in the table, which is 10 days back.
        banco().execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.titulo_pagar
              (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, origem,
               usuario_criacao, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, data_baixa, valor,
               abatimento, multa, mora_diaria, valor_juros, desconto, tipo_desconto, data_desconto, desconto_diario, taxa_boleto,
               codigo_indice, situacao_aprovacao, valor_pago, modalidade_pagamento)
            VALUES (:chave, 1, 15, 151, 'VL-' || :chave, 'D', tulva.usuario_banco(), 1501, :emissao, :vencimento, :vencimento,
                    :baixa, :valor, :abatimento, :multa, :mora, :juros, :desconto, :tipo, :data_desconto, :diario, :taxa,
                    1, 'N', 0, '00'))"),
                        {{"chave", chave}, {"emissao", data(c.hoje.addDays(-40))}, {"vencimento", data(c.vencimento)},
                         {"baixa", data(c.baixa)}, {"valor", c.valor}, {"abatimento", c.abatimento}, {"multa", c.multa},
                         {"mora", c.moraDiaria}, {"juros", c.valorJuros}, {"desconto", c.desconto},
                         {"tipo", QString::fromLatin1(std::string_view(c.tipo) == "%" ? "P" : "V")},
                         {"data_desconto", data(c.dataDesconto)}, {"diario", c.descontoDiario}, {"taxa", c.taxaBoleto}});
        // The stored function also receives the case's day as a parameter; without it the fixed
        // dates of March 2026 would be measured against the server's current date.
        const double armazenado =
            banco()
                .scalar(QStringLiteral("SELECT tulva_fin_pkg_titulo_pagar.valor_atualizado(:chave, :dia)"),
                        {{"chave", chave}, {"dia", data(c.hoje)}})
                .toDouble();
        EXPECT_DOUBLE_EQ(armazenado, c.esperado) << c.nome;
        abreNo(chave);
        // Compared with the stored result and not with the table, so this line checks that both
        // implementations agree on a row that went through the database, including P and V read
        // back as the sign the calculation expects.
        EXPECT_DOUBLE_EQ(Valor_Liquido_Hoje(t(), c.hoje), armazenado) << c.nome;
    }
    // The stored rule on a title without a due date: nothing late either.
    EXPECT_DOUBLE_EQ(banco()
                         .scalar(QStringLiteral("SELECT tulva_fin_pkg_titulo_pagar.valor_atualizado_regra("
                                                "1000, 1000, 0, NULL, NULL, 20, 2, 5, NULL, 0, 'V', 1, 0, current_date)"))
                         .toDouble(),
                     1005);
}

// Checks the state rule, then the two results. In browse the call must neither write nor open an
// edit; in edit or insert it fills VALOR_ATUALIZADO and VALOR_LIQUIDO.
TEST_F(ValoresPagar, CalculaValorLiquidoWritesOnlyWhileEdited)
{
    abreNo(15002); // 500, 5 days late, fine 10, 1 a day
    Calcula_Valor_Liquido(banco(), t());
    EXPECT_EQ(t().state(), platform::DatasetState::Browse);
    // Both fields are zeroed after entering edit, so the 515 expected below can only come from the
    // call and not from what the list had loaded.
    t().edit();
    set("VALOR_ATUALIZADO", 0);
    set("VALOR_LIQUIDO", 0);
    Calcula_Valor_Liquido(banco(), t());
    // 500 + 10 of fine + 5 days at 1 = 515. The result is the same on any weekday: five days after
    // a weekend due date the Monday has already passed, and the days still count from the written
    // date.
    EXPECT_DOUBLE_EQ(n("VALOR_ATUALIZADO"), 515);
    EXPECT_DOUBLE_EQ(n("VALOR_LIQUIDO"), 515);
    set("DATA_BAIXA", data(QDate::currentDate()));
    Calcula_Valor_Liquido(banco(), t());
    EXPECT_DOUBLE_EQ(n("VALOR_LIQUIDO"), 0); // settled while edited
    t().cancel();
    // On an inserted row the two fields part ways: the updated value stays 0, while the net value
    // is worked out from the 100 just typed.
    t().insert();
    set("VALOR", 100);
    Calcula_Valor_Liquido(banco(), t());
    EXPECT_DOUBLE_EQ(n("VALOR_ATUALIZADO"), 0); // not stored yet
    EXPECT_DOUBLE_EQ(n("VALOR_LIQUIDO"), 100);
    t().cancel();
}

// The charge fields exclude one another: a fixed and a daily discount, a daily interest and an
// interest value; the percentages are of VALOR.
TEST_F(ValoresPagar, ChargeExitsExcludeEachOther)
{
    // The due date lies ahead through the whole test, so the fine and the daily interest are
    // written to their fields but never reach VALOR_LIQUIDO. Each step starts from the values the
    // previous one left, so the order of the blocks matters.
    abreNo(15001); // 1000, due in 10 days
    t().edit();
    set("JUROS_MULTA", 2);
    SaidaJurosMulta(banco(), t());
    // 2% of 1000 is 20.
    EXPECT_DOUBLE_EQ(n("MULTA"), 20);

    set("VALOR_JUROS", 15);
    set("JUROS_MORA", 0.1);
    // Turns the percentage into an amount a day, 0.1% of 1000 = 1. The interest value of 15 was
    // set just before so that its clearing can be seen.
    SaidaJurosMora(banco(), t());
    EXPECT_DOUBLE_EQ(n("MORA_DIARIA"), 1);
    EXPECT_DOUBLE_EQ(n("VALOR_JUROS"), 0) << "a daily interest clears the interest value";

    set("VALOR_JUROS", 15);
    SaidaValorJuros(banco(), t());
    EXPECT_DOUBLE_EQ(n("MORA_DIARIA"), 0) << "an interest value clears the daily interest";
    // The percentage goes along with the amount; if it stayed, the row would still show a daily
    // rate beside an interest value.
    EXPECT_DOUBLE_EQ(n("JUROS_MORA"), 0);
    // 1000 + 15 = 1015. The fine of 20 is absent because the title is not late.
    EXPECT_DOUBLE_EQ(n("VALOR_LIQUIDO"), 1015);

    set("DESCONTO", 30);
    set("DESC_TIPO_DESCONTO", QStringLiteral("$"));
    set("DATA_DESCONTO", data(QDate::currentDate().addDays(2)));
    set("DESCONTO_DIARIO", 2);
    // Returns which controls to enable and where the focus goes, and leaves applying it to the
    // caller. With a discount present the date and the type are open and the type is next.
    auto c = SaidaDesconto(banco(), t());
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->dataHabilitada);
    EXPECT_TRUE(c->tipoHabilitado);
    EXPECT_EQ(c->foco, QStringLiteral("DBComboBox1"));
    EXPECT_DOUBLE_EQ(n("DESCONTO_DIARIO"), 0) << "a fixed discount clears the daily one";
    // 1015 - 30 = 985. Had the daily discount of 2 survived, its ten days would have taken another
    // 20 and given 965.
    EXPECT_DOUBLE_EQ(n("VALOR_LIQUIDO"), 985);

    set("DESC_TIPO_DESCONTO", QStringLiteral("%"));
    c = SaidaTipoDesconto(banco(), t());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->foco, QStringLiteral("DBDateEdit4"));
    // The same 30 is now a percentage: 30% of 1000 is 300, leaving 715. Taken from 1015, with the
    // interest included, it would have been 304.50.
    EXPECT_DOUBLE_EQ(n("VALOR_LIQUIDO"), 1015 - 300) << "30% of VALOR";

    set("DESCONTO_DIARIO", 2);
    SaidaDescontoDiario(banco(), t());
    EXPECT_DOUBLE_EQ(n("DESCONTO"), 0) << "a daily discount clears the fixed one and its date";
    EXPECT_TRUE(t().field("DATA_DESCONTO").isNull());
    // Ten days to the due date at 2 a day give 20, so 1015 - 20 = 995.
    EXPECT_DOUBLE_EQ(n("VALOR_LIQUIDO"), 1015 - 20);

    // DESCONTO is 0 after the daily discount cleared it, so the same exit now closes the date and
    // the type and sends the focus past them.
    c = SaidaDesconto(banco(), t());
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->dataHabilitada);
    EXPECT_FALSE(c->tipoHabilitado);
    EXPECT_EQ(c->foco, QStringLiteral("DBEdit16"));

    set("TAXA_BOLETO", 4.5);
    SaidaTaxaBoleto(banco(), t());
    // The fee is added after the discounts: 995 + 4.50 = 999.50.
    EXPECT_DOUBLE_EQ(n("VALOR_LIQUIDO"), 1015 - 20 + 4.5);
    t().cancel();

    // Outside edit nothing changes.
    EXPECT_FALSE(SaidaDesconto(banco(), t()));
    // This exit returns nothing to check, so the state is the evidence: it must not put a browsed
    // row into edit.
    SaidaValorJuros(banco(), t());
    EXPECT_EQ(t().state(), platform::DatasetState::Browse);
}

// Title 15001 is due in 10 days, so 11 days is the first refused date and 10 the last accepted
// one.
TEST_F(ValoresPagar, ADiscountDateAfterTheDueDateIsClearedAndRefused)
{
    abreNo(15001);
    t().edit();
    set("DATA_DESCONTO", data(QDate::currentDate().addDays(11)));
    // The refusal comes back as text, field and icon for the caller to show. The date is already
    // cleared by then, so the refused value cannot be posted if the message is ignored.
    auto r = SaidaDataDesconto(banco(), t());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"));
    EXPECT_EQ(r->campo, QStringLiteral("DBDateEdit4"));
    EXPECT_EQ(r->tipo, QMessageBox::Information);
    EXPECT_TRUE(t().field("DATA_DESCONTO").isNull());
    set("DATA_DESCONTO", data(QDate::currentDate().addDays(10)));
    EXPECT_FALSE(SaidaDataDesconto(banco(), t())) << "the due date itself is allowed";
    t().cancel();
}

// A new title: index 1 keeps VALOR as the national value; another index converts it at today's
// value; a title already stored is not converted.
TEST_F(ValoresPagar, TheValueOfANewTitleIsConverted)
{
    // Opens the list on some title first, because the inserts below need an open dataset; this
    // title itself is not changed.
    abreNo(15001);
    struct Conversao {
        int indice;
        double titulo, total, atualizado;
    };
    // With index 2 quoted at 5, a VALOR of 200 becomes 200 x 5 = 1000 in VALOR_TITULO and
    // VALOR_ATUALIZADO, while VALOR_TOTAL remains 200 in the title's own currency.
    for (const Conversao& c : std::vector<Conversao>{{1, 200, 200, 200}, {2, 1000, 200, 1000}}) {
        t().insert();
        set("CODIGO_INDICE", c.indice);
        set("DATA_EMISSAO", data(QDate::currentDate()));
        set("VALOR", 200);
        set("JUROS_MULTA", 1);
        SaidaValor(banco(), t(), QStringLiteral("M"));
        EXPECT_DOUBLE_EQ(n("VALOR_TITULO"), c.titulo) << c.indice;
        EXPECT_DOUBLE_EQ(n("VALOR_TOTAL"), c.total) << c.indice;
        EXPECT_DOUBLE_EQ(n("VALOR_ATUALIZADO"), c.atualizado) << c.indice;
        EXPECT_DOUBLE_EQ(n("VALOR_ABERTO"), 200) << c.indice;
        // 1% of the 200 typed, not of the converted 1000, which would give 10. Leaving VALOR
        // therefore also recalculates the fine from its percentage.
        EXPECT_DOUBLE_EQ(n("MULTA"), 2) << c.indice;
        EXPECT_DOUBLE_EQ(n("COTACAO_HOJE"), c.indice == 2 ? 5 : 1) << c.indice;
        t().cancel();
    }
    abreNo(15005); // in dollars, stored
    // Kept before the edit, so the check compares against the loaded value whatever the seed
    // holds.
    const double antes = n("VALOR_TITULO");
    t().edit();
    set("VALOR", 300);
    SaidaValor(banco(), t(), QStringLiteral("D"));
    EXPECT_DOUBLE_EQ(n("VALOR_TITULO"), antes);
    t().cancel();
}

TEST_F(ValoresPagar, AnOriginTTitleTakesItsExchangeContractsRate)
{
    abreNo(15006); // origin T, exchange contract 1501 at 4.5, emitted yesterday in dollars
    // Yesterday's quotation is given a figure of its own, 4.8, so that it can be told apart from
    // the contract's 4.5 and from today's 5.
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.indice_cotacao (codigo_indice, data, valor) VALUES (2, current_date - 1, 4.8)"));
    const Cotacao t1 = CotacaoTitulo(banco(), t(), QStringLiteral("T"));
    EXPECT_DOUBLE_EQ(t1.valorCambio, 4.5);
    // The quotation follows the title's issue date, hence yesterday's 4.8 and not 5.
    EXPECT_DOUBLE_EQ(t1.cotacaoHoje, 4.8);
    // The same row with origin D: the origin passed in, not the contract on the title, decides
    // whether the contract's rate is used.
    const Cotacao t2 = CotacaoTitulo(banco(), t(), QStringLiteral("D"));
    EXPECT_DOUBLE_EQ(t2.valorCambio, 4.8);
}

// The currency's exit and panels by MOEDA_NACIONAL and MOEDA_ESTRANGEIRA1; the exchange closing
// of a national title emptied, except on a title only viewed.
TEST_F(ValoresPagar, TheCurrencyExitAndItsPanels)
{
    abreNo(15001);
    t().edit();
    set("CODIGO_INDICE", QVariant());
    // The last argument says whether the title is only being viewed; false here, as the user is
    // editing. An empty currency is the one case that yields a message.
    SaidaMoedaResultado r = SaidaMoeda(banco(), t(), false);
    ASSERT_TRUE(r.aviso);
    EXPECT_EQ(r.aviso->texto, QStringLiteral("Moeda Inválida"));
    EXPECT_EQ(r.aviso->campo, QStringLiteral("DBEdit4"));

    set("CODIGO_INDICE", 99);
    r = SaidaMoeda(banco(), t(), false);
    // The description is cleared without a warning, so a caller that needs a valid currency cannot
    // rely on aviso alone.
    EXPECT_FALSE(r.aviso) << "an unknown index: no message";
    EXPECT_TRUE(t().field("DESCRICAO_INDICE").isNull());

    set("CODIGO_INDICE", 2);
    set("DATA_FECHAMENTO_CAMBIO", data(QDate::currentDate()));
    set("VALOR_FECHAMENTO_CAMBIO", 480);
    r = SaidaMoeda(banco(), t(), false);
    EXPECT_FALSE(r.aviso);
    EXPECT_EQ(v("DESCRICAO_INDICE").toString(), QStringLiteral("DOLAR"));
    EXPECT_TRUE(r.paineis.fechamentoCambio);
    EXPECT_TRUE(r.paineis.paineisEstrangeiros);
    EXPECT_EQ(r.paineis.cifra, QStringLiteral("US$"));
    ASSERT_TRUE(r.paineis.cotacaoDia);
    // The server's date, " - " and 5 with three decimals ('FM9990D000').
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // In the number mask, D stands for the decimal separator of the server's locale, so both the
    // point and the comma are right.
    EXPECT_TRUE(r.paineis.textoCotacaoDia == hoje + QStringLiteral(" - 5.000") || r.paineis.textoCotacaoDia == hoje + QStringLiteral(" - 5,000"))
        << r.paineis.textoCotacaoDia.toStdString();
    EXPECT_EQ(v("COTACAO_DIA").toString(), r.paineis.textoCotacaoDia);
    EXPECT_DOUBLE_EQ(n("VALOR_FECHAMENTO_CAMBIO"), 480) << "a foreign title keeps its closing";

    // The calls above ran under the earlier setting and this one must give a different answer, so
    // MOEDA_ESTRANGEIRA1 has to be read again on each call and not kept.
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET moeda_estrangeira1 = 2"));
    r = SaidaMoeda(banco(), t(), false);
    EXPECT_FALSE(r.paineis.cotacaoDia) << "the first foreign currency shows no day's quotation";
    EXPECT_TRUE(r.paineis.paineisEstrangeiros);

    set("CODIGO_INDICE", 1);
    // Back to the national currency: the panels close and the closing typed for the dollar title
    // is emptied, so no exchange data stays on a title that has none.
    r = SaidaMoeda(banco(), t(), false);
    EXPECT_FALSE(r.paineis.fechamentoCambio);
    EXPECT_FALSE(r.paineis.paineisEstrangeiros);
    EXPECT_FALSE(r.paineis.cotacaoDia);
    EXPECT_TRUE(t().field("DATA_FECHAMENTO_CAMBIO").isNull());
    EXPECT_DOUBLE_EQ(n("VALOR_FECHAMENTO_CAMBIO"), 0);
    t().cancel();
}

TEST_F(ValoresPagar, AViewedNationalTitleIsNeverEdited)
{
    // Gives the national title a closing to lose; without it the viewed and the edited case could
    // not be told apart.
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET data_fechamento_cambio = current_date, "
                                   "valor_fechamento_cambio = 10 WHERE sequencial_titulo_pagar = 15001"));
    abreNo(15001);
    EXPECT_FALSE(MostraPaineisMoeda(banco(), t(), true).fechamentoCambio);
    EXPECT_EQ(t().state(), platform::DatasetState::Browse);
    // Checked besides the state, because a row could be changed and then put back into browse.
    EXPECT_FALSE(t().rowChanged());
    EXPECT_DOUBLE_EQ(n("VALOR_FECHAMENTO_CAMBIO"), 10);

    // Shown for a change, the national title's closing is emptied, the row put into edit.
    EXPECT_FALSE(Verifica_Fechamento_Cambio(banco(), t(), false));
    // Here the function enters edit by itself, since the title was opened in browse and the
    // closing cannot be emptied otherwise.
    EXPECT_EQ(t().state(), platform::DatasetState::Edit);
    EXPECT_TRUE(t().field("DATA_FECHAMENTO_CAMBIO").isNull());
    EXPECT_DOUBLE_EQ(n("VALOR_FECHAMENTO_CAMBIO"), 0);
    t().cancel();

    abreNo(15005); // in dollars
    // The result tells whether the closing applies to the currency: true for the dollar title,
    // false for the national one, viewed or not.
    EXPECT_TRUE(Verifica_Fechamento_Cambio(banco(), t(), true));
    EXPECT_EQ(t().state(), platform::DatasetState::Browse);

    // A national title whose closing is already empty is not put into edit for it.
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET data_fechamento_cambio = NULL, "
                                   "valor_fechamento_cambio = NULL WHERE sequencial_titulo_pagar = 15001"));
    // The title is opened again so that the list reads the nulls just stored.
    abreNo(15001);
    EXPECT_FALSE(Verifica_Fechamento_Cambio(banco(), t(), false));
    EXPECT_EQ(t().state(), platform::DatasetState::Browse);
}

TEST_F(ValoresPagar, TheFavouredPartyIsAPayeeOfTheSuppliersAccounts)
{
    // The masks come from the settings, and the person type of the account selects between them,
    // so both are fixed here instead of relying on the seed.
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET mascara_cnpj = '99.999.999/9999-99', mascara_cpf = '999.999.999-99'"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente_entidade SET tipo_pessoa_favorecido = 'J' WHERE id_conta_corrente_entidade = 1501"));
    abreNo(15001); // supplier 1501, whose account 1501 pays entity 1504
    PesquisaCabecalho p;
    // An empty result means that p holds a lookup ready to run; otherwise it is the message that
    // explains why there is none.
    ASSERT_FALSE(PesquisaFavorecido(t(), p));
    EXPECT_EQ(lista(p), QVariantList({1504}));
    EXPECT_EQ(p.colunaResultado, 1);
    EXPECT_EQ(p.colunaPadrao, 2);
    EXPECT_EQ(p.operadorPadrao, 3);

    t().edit();
    set("CODIGO_FAVORECIDO", 1504);
    DocumentoFavorecido doc;
    // A valid party fills its name, document, bank and account on the title and also returns the
    // label and mask for the document field.
    EXPECT_FALSE(SaidaFavorecido(banco(), t(), doc));
    EXPECT_EQ(v("RAZAO_FAVORECIDO").toString(), QStringLiteral("FACTORING SUL LTDA"));
    EXPECT_EQ(v("CGC_FAVORECIDO").toString(), QStringLiteral("15.040.000/0001-04"));
    EXPECT_EQ(v("BANCO_FAV").toString(), QStringLiteral("237-BRADESCO"));
    EXPECT_EQ(v("CODIGO_AGENCIA_FAV").toString(), QStringLiteral("1504-4"));
    EXPECT_EQ(v("CONTA_CORRENTE_FAV").toString(), QStringLiteral("77001-9"));
    EXPECT_EQ(v("CONTA_FAVORECIDO_CCE").toString(), QStringLiteral("77001"));
    EXPECT_EQ(v("TIPO_PESSOA_FAVORECIDO_CCE").toString(), QStringLiteral("J"));
    EXPECT_EQ(doc.rotulo, QStringLiteral("CNPJ"));
    EXPECT_EQ(doc.mascara, QStringLiteral("99.999.999/9999-99"));

    // A supplier that is no payee of the title supplier's accounts, the title's own included.
    for (int outro : {1505, 1501}) {
        set("CODIGO_FAVORECIDO", outro);
        // The data of 1504 is still on the row when the first refused code arrives, so the nulls
        // below prove that a refusal wipes the previous party's details.
        auto r = SaidaFavorecido(banco(), t(), doc);
        ASSERT_TRUE(r) << outro;
        EXPECT_EQ(r->texto, QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"));
        EXPECT_EQ(r->campo, QStringLiteral("edtFavorecido"));
        EXPECT_TRUE(t().field("RAZAO_FAVORECIDO").isNull());
        EXPECT_TRUE(t().field("BANCO_FAV").isNull());
    }
    set("CODIGO_FAVORECIDO", 0);
    EXPECT_FALSE(SaidaFavorecido(banco(), t(), doc)) << "no favoured party: no check";
    t().cancel();

    EXPECT_EQ(DocumentoDoFavorecido(banco(), QStringLiteral("F")).rotulo, QStringLiteral("CPF"));
    EXPECT_EQ(DocumentoDoFavorecido(banco(), QStringLiteral("F")).mascara, QStringLiteral("999.999.999-99"));
    // Without a person type there is no mask to apply.
    EXPECT_EQ(DocumentoDoFavorecido(banco(), QVariant()).mascara, QString());

    // Only while the title has no payment modality row.
    EXPECT_TRUE(FavorecidoEditavel(banco(), t()));
    abreNo(15003);
    EXPECT_FALSE(FavorecidoEditavel(banco(), t()));
    t().edit();
    set("CODIGO_FORNECEDOR", QVariant());
    // Clearing the supplier leaves no accounts to search, so the lookup is refused before any
    // dialog opens.
    auto r = PesquisaFavorecido(t(), p);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, QStringLiteral("Informe o Fornecedor!"));
    t().cancel();
}

// The lookup runs on the dialog and writes the chosen code.
TEST_F(ValoresPagar, TheFavouredLookupWritesTheChosenCode)
{
    abreNo(15001);
    PesquisaCabecalho p;
    ASSERT_FALSE(PesquisaFavorecido(t(), p));
    QStringList listados;
    // The handler has to be registered before AbrePesquisa, which blocks on the dialog and runs
    // the handler inside it. The cast is unchecked and holds only while the lookup opens a
    // TF_PesquisaGlobal5.
    ui.onModal([&](QDialog& dlg) {
        auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
        for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
            listados << pesquisa.Query->field(QStringLiteral("Razão Social")).asString();
        // The loop above ran past the last row, so the cursor is put on the wanted one before
        // accepting; the value of the current row is what gets written.
        pesquisa.Query->locate(QStringLiteral("Código"), 1504);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(AbrePesquisa(janela.get(), p, t(), QStringLiteral("CODIGO_FAVORECIDO")));
    EXPECT_EQ(listados, QStringList({"FACTORING SUL LTDA"}));
    // The title was in browse, so AbrePesquisa itself opened the edit, and only for an accepted
    // choice: the second opening below leaves the state alone.
    EXPECT_EQ(t().state(), platform::DatasetState::Edit);
    EXPECT_EQ(n("CODIGO_FAVORECIDO"), 1504);
    t().cancel();
    EXPECT_FALSE(AbrePesquisa(janela.get(), p, t(), QStringLiteral("CODIGO_FAVORECIDO"))) << "left without a choice";
    EXPECT_EQ(t().state(), platform::DatasetState::Browse);
}

TEST_F(ValoresPagar, TheContractLookupAndCheck)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.tipo_contrato SET codigo_fornecedor_tit = 1505 WHERE id_tipo_contrato = 151"));
    abreNo(15006); // supplier 1501, contract 1501
    // The supplier's own contracts and those of no supplier, of the kinds FO, DP, CG.
    const PesquisaCabecalho p = PesquisaContrato(t());
    // Run directly and not through lista(), because the contract's number is in the second column.
    // colunaResultado counts from 1, so its 2 matches index 1 here.
    const platform::Result r = banco().exec(p.sql, p.parametros);
    QVariantList contratos;
    for (int i = 0; i < r.rowCount(); ++i) contratos << r.value(i, 1);
    EXPECT_EQ(contratos, QVariantList({1501, 1502}));
    EXPECT_EQ(p.colunaResultado, 2);

    // Local to this test, where it hides the Caso of the value table.
    struct Caso {
        QVariant contrato;
        const char* origem;
        bool recusa;
    };
    t().edit();
    // With origin T the exit accepts exactly the contracts the lookup lists and refuses the
    // others, a nonexistent one included. Contract 1504 passes with origin D, and an empty
    // contract passes with T, as there is nothing to check.
    for (const Caso& c : std::vector<Caso>{{1501, "T", false}, {1502, "T", false}, {1503, "T", true}, {1504, "T", true},
                                           {9999, "T", true}, {1504, "D", false}, {QVariant(), "T", false}}) {
        set("ID_CONTRATO", c.contrato);
        const auto recusa = SaidaContrato(banco(), t(), QString::fromLatin1(c.origem));
        EXPECT_EQ(bool(recusa), c.recusa) << c.contrato.toInt() << c.origem;
        if (recusa) {
            EXPECT_EQ(recusa->texto, QStringLiteral("Este contrato não pertence a este fornecedor !"));
            EXPECT_EQ(recusa->campo, QStringLiteral("DBEdit18"));
        }
    }
    t().cancel();
}

TEST_F(ValoresPagar, TheEnrolmentLookupListsTheCompanysCourses)
{
    // The inserts follow the references between the tables: course, grade, person, then enrolment.
    // Course 152 belongs to company 17, so enrolment 904 must not be listed.
    for (const char* sql : {
             "INSERT INTO tulva_acad.curso (id_curso, codigo_empresa, descricao) VALUES (151, 1, 'TECNICO'), (152, 17, 'OUTRO')",
             "INSERT INTO tulva_acad.serie (id_serie, id_curso) VALUES (1511, 151), (1521, 152)",
             "INSERT INTO tulva_acad.pessoa (id_pessoa, nome) VALUES (1, 'MARIA'), (2, 'ANA'), (3, 'JOSE')",
             "INSERT INTO tulva_acad.matricula (id_matricula, id_serie, ano, id_pessoa_matriculada, situacao) VALUES "
             "(901, 1511, 2026, 1, 'ATIVA'), (902, 1511, 2025, 2, 'ATIVA'), (903, 1511, 2024, 2, 'CONCLUIDA'), "
             "(904, 1521, 2026, 3, 'ATIVA')"})
        banco().execute(QString::fromLatin1(sql));
    abreNo(15001);
    const PesquisaCabecalho p = PesquisaMatricula(t());
    // ANA comes first with 2024 and 2025, then MARIA. Enrolment 903 is concluded and still listed,
    // so the situation does not filter.
    EXPECT_EQ(lista(p), QVariantList({903, 902, 901})); // by name, then year
    ui.onModal([&](QDialog& dlg) {
        static_cast<frame::TF_PesquisaGlobal5&>(dlg).Query->locate(QStringLiteral("Matricula"), 902);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(AbrePesquisa(janela.get(), p, t(), QStringLiteral("DOCUMENTO")));
    EXPECT_EQ(v("DOCUMENTO"), QVariant(QStringLiteral("902")));
    t().cancel();
}

// BuscaRegistro: the whole first row with its types, nothing without one, names checked.
TEST_F(ValoresPagar, BuscaRegistroGivesTheWholeFirstRow)
{
    // Covers the three ways to name a result column: a bare alias, an alias with AS, and none,
    // where the name without its table prefix is the key for find(). The extra condition carries
    // its own bound parameter.
    const auto r = frame::BuscaRegistro(banco(), QStringLiteral("TULVA_MAT.FORNECEDOR F, TULVA_VEN.ENTIDADE E"),
                                        QStringLiteral("F.RAZAO_SOCIAL, F.CODIGO_BANCO BANCO, E.ATIVA AS ATIVA, F.CODIGO_AGENCIA"),
                                        QStringLiteral("F.CODIGO_FORNECEDOR"), 1501, QStringLiteral("E.ID_ENTIDADE = F.ID_ENTIDADE AND E.NOME = :nome"),
                                        {{"nome", QStringLiteral("FRIGOVALE INSUMOS")}});
    ASSERT_TRUE(r);
    ASSERT_EQ(r->items().size(), 4u);
    EXPECT_EQ(r->find("RAZAO_SOCIAL")->toString(), QStringLiteral("FRIGOVALE INSUMOS LTDA"));
    EXPECT_EQ(r->find("BANCO")->toDouble(), 341);
    // Values keep the type of their column; a number flattened to text would still pass the line
    // above, since it converts back to 341.
    EXPECT_NE(r->find("BANCO")->typeId(), QMetaType::QString);
    EXPECT_EQ(r->find("ATIVA")->toInt(), 1);
    EXPECT_EQ(r->find("CODIGO_AGENCIA")->toString(), QStringLiteral("1501"));

    const auto semBanco = frame::BuscaRegistro(banco(), QStringLiteral("TULVA_MAT.FORNECEDOR"), QStringLiteral("CODIGO_BANCO"),
                                               QStringLiteral("CODIGO_FORNECEDOR"), 1502);
    // Supplier 1502 exists but has no bank: the record is returned with a null inside, unlike a
    // missing supplier, which gives no record at all.
    ASSERT_TRUE(semBanco);
    EXPECT_TRUE(platform::isNull(*semBanco->find("CODIGO_BANCO")));

    EXPECT_FALSE(frame::BuscaRegistro(banco(), QStringLiteral("TULVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                      QStringLiteral("CODIGO_FORNECEDOR"), 9999));
    // Column names cannot be bound and become part of the statement, so anything that is not a
    // plain list of names is refused: a second statement, a function call, a trailing comma, a
    // number.
    for (const char* colunas : {"RAZAO_SOCIAL; DROP TABLE X", "count(*)", "RAZAO_SOCIAL,", "1"})
        EXPECT_THROW(frame::BuscaRegistro(banco(), QStringLiteral("TULVA_MAT.FORNECEDOR"), QString::fromLatin1(colunas),
                                          QStringLiteral("CODIGO_FORNECEDOR"), 1501),
                     platform::Error)
            << colunas;
    // The table list is checked in the same way, so a condition cannot be slipped in after the
    // name; conditions have their own argument.
    EXPECT_THROW(frame::BuscaRegistro(banco(), QStringLiteral("TULVA_MAT.FORNECEDOR WHERE 1=1 --"), QStringLiteral("RAZAO_SOCIAL"),
                                      QStringLiteral("CODIGO_FORNECEDOR"), 1501),
                 platform::Error);
    // The key is a value, never text of the statement.
    EXPECT_FALSE(frame::BuscaRegistro(banco(), QStringLiteral("TULVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                      QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("X' OR '1'='1")));
}

} // namespace

// The rules the payment layouts share: the amounts of an item in their four parts, the revenue
// rate of a tax guide, and Unibanco's control number against the database's own statement.
#include "PagamentosBancosSupport.h"
#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/LinhaArquivo.h"
#include "payments/payment_files/PagamentoUnibanco.h"

using namespace tulva;
using platform::Currency;

namespace {

// Each case's item lives only in the result of a SELECT of constants run on the fixture's
// connection, so the cases need no item rows of their own and one case can't leave data behind for
// the next.
class CamposPagamento : public test::PagamentosBancosTest {
protected:
    // One item as Q_Arquivo has it, from the values of a case; "" reads as Null.
    struct Item {
        // The defaults make an item of 100 with no additions or discounts, and a case names just
        // the fields it changes. Amounts are text so that the database casts them to numeric
        // exactly, with no binary fraction in between.
        const char* tipo = "D";
        const char* bruto = "100";
        const char* despesas = "0";
        // Given outright, not worked out from the dates: a case with three days late still has its
        // original due date after the payment date, unless it changes that too.
        int atraso = 0;
        const char* multa = "0";
        // Matters when the item also has expenses and no fine. The cases then expect 1.5 of
        // interest with a daily rate of 0.5 for three days, but 0 when the rate is 0, even though
        // mora itself is 1.5.
        const char* moraDiaria = "0";
        const char* mora = "0";
        const char* abatimento = "0";
        const char* dataDesconto = "";
        const char* tipoDesconto = "V";
        const char* desconto = "0";
        const char* diario = "0";
        // Four days after the payment date of 16/03, which is what the daily discount counts: 0.25
        // a day gives 1, and 1 a day gives 4.
        const char* vencimentoOriginal = "2026-03-20";
    };

    // Returns a result of one row. The casts give every column a definite type even when its value
    // is Null, and the aliases are the column names the layout code finds its values by, so they
    // must stay in step with it.
    platform::Result Linha(const Item& i)
    {
        // A null QVariant is bound for empty text, because an empty string can't be cast to a date
        // or a number.
        const auto v = [](const char* t) { return *t ? QVariant(QString::fromLatin1(t)) : QVariant(); };
        return banco().exec(QStringLiteral(R"(
            SELECT CAST(:tipo AS varchar) AS tipo, CAST(:bruto AS numeric) AS valor_bruto, CAST(:despesas AS numeric) AS despesas,
                   CAST(:atraso AS integer) AS dias_atraso, CAST(:multa AS numeric) AS multa, CAST(:mora_diaria AS numeric) AS mora_diaria,
                   CAST(:mora AS numeric) AS valor_mora, CAST(:abatimento AS numeric) AS abatimento,
                   CAST(:data_desconto AS date) AS data_desconto1, CAST(:tipo_desconto AS varchar) AS tipo_desconto,
                   CAST(:desconto AS numeric) AS desconto, CAST(:diario AS numeric) AS desconto_diario,
                   CAST(:vencimento AS date) AS data_vencimento_original)"),
                            {{QStringLiteral("tipo"), v(i.tipo)}, {QStringLiteral("bruto"), v(i.bruto)}, {QStringLiteral("despesas"), v(i.despesas)},
                             {QStringLiteral("atraso"), i.atraso}, {QStringLiteral("multa"), v(i.multa)},
                             {QStringLiteral("mora_diaria"), v(i.moraDiaria)}, {QStringLiteral("mora"), v(i.mora)},
                             {QStringLiteral("abatimento"), v(i.abatimento)}, {QStringLiteral("data_desconto"), v(i.dataDesconto)},
                             {QStringLiteral("tipo_desconto"), v(i.tipoDesconto)}, {QStringLiteral("desconto"), v(i.desconto)},
                             {QStringLiteral("diario"), v(i.diario)}, {QStringLiteral("vencimento"), v(i.vencimentoOriginal)}});
    }
};

// Takes only literals known to be valid amounts, as the parse result is dereferenced without a
// check.
Currency C(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

// The payment of 16/03/2026 (Unibanco's), run on that day unless a case says otherwise.
TEST_F(CamposPagamento, TheFourPartsOfTheAmountsOfAnItem)
{
    // With expenses, they take the first addition and the fine, or failing that the interest, the
    // second; without them, fine and interest take one each. An abatement likewise takes the first
    // discount and leaves the second to the dated discount, or to the daily one if there is none.
    const struct Caso {
        const char* nome;
        Item item;
        // Left invalid by {}, it means the usual test day.
        QDate hoje;
        // Additions, discounts and the title's amount, where v = gross - a1 - a2 + d1 + d2. The
        // late abatement, for example, gives 100 - 2 - 0.3 + 10 = 107.7.
        const char *a1, *a2, *d1, *d2, *v;
    } casos[] = {
        {"a transfer has none", {.tipo = "T", .despesas = "5", .atraso = 3, .multa = "2", .abatimento = "10", .diario = "1"}, {},
         "0", "0", "0", "0", "100"},
        {"expenses on time", {.despesas = "5", .multa = "2"}, {}, "5", "0", "0", "0", "95"},
        {"late without expenses: fine and interest", {.atraso = 3, .multa = "2", .mora = "0.30"}, {}, "2", "0.3", "0", "0", "97.7"},
        {"late without expenses nor fine: the interest", {.atraso = 3, .mora = "1.5"}, {}, "0", "1.5", "0", "0", "98.5"},
        {"late with expenses: the fine, not the interest", {.despesas = "5", .atraso = 3, .multa = "2", .moraDiaria = "0.5", .mora = "1.5"},
         {}, "5", "2", "0", "0", "93"},
        {"late with expenses, no fine: the interest", {.despesas = "10", .atraso = 3, .moraDiaria = "0.5", .mora = "1.5"}, {},
         "10", "1.5", "0", "0", "88.5"},
        {"late with expenses, no fine nor daily interest", {.despesas = "10", .atraso = 3, .mora = "1.5"}, {}, "10", "0", "0", "0", "90"},
        {"a percentage discount until after the payment", {.bruto = "1000", .dataDesconto = "2026-03-18", .tipoDesconto = "P", .desconto = "2"},
         {}, "0", "0", "20", "0", "1020"},
        {"a discount whose date has passed", {.dataDesconto = "2026-03-15", .desconto = "10"}, {}, "0", "0", "0", "0", "100"},
        {"a discount on the payment date and four days of a daily one",
         {.dataDesconto = "2026-03-16", .desconto = "10", .diario = "0.25"}, {}, "0", "0", "10", "1", "111"},
        {"an abatement and a dated discount: the daily one left out",
         {.abatimento = "10", .dataDesconto = "2026-03-18", .desconto = "5", .diario = "1"}, {}, "0", "0", "10", "5", "115"},
        {"an abatement without a dated discount: the daily one", {.abatimento = "10", .diario = "1"}, {}, "0", "0", "10", "4", "114"},
        {"an abatement late with a fine", {.atraso = 3, .multa = "2", .mora = "0.30", .abatimento = "10"}, {}, "2", "0.3", "10", "0", "107.7"},
        // Run after the first due date, for a payment date before it: no days are left, and the
        // daily discount is none rather than a charge.
        {"the daily discount after the due date", {.diario = "1"}, QDate(2026, 3, 25), "0", "0", "0", "0", "100"},
        {"a daily discount without a due date", {.diario = "1", .vencimentoOriginal = ""}, {}, "0", "0", "0", "0", "100"},
    };
    host::TF_Enviar_Pagamento_Banco janela(frame::DataModule_Library->Data_Base, test::EscritorDoBanco);
    // The window must stand on this payment before the cases run, since each execution is built
    // from it; ASSERT ends the test here if the payment isn't found.
    ASSERT_TRUE(janela.Q_Pagamento->locate(QStringLiteral("SEQUENCIAL_PAGAMENTO"), 7016));
    host::TF_Enviar_Pagamento_Banco_Senha senha(frame::DataModule_Library->Data_Base, janela, test::EscritorDoBanco);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QDateTime agora = c.hoje.isValid() ? QDateTime(c.hoje, QTime(9, 0)) : test::kAgora;
        // Set before the execution is built, so that it can't start with the previous case's day.
        // The lambda holds its own copy of the time because the clock outlives this pass of the
        // loop.
        payments::RelogioRemessaPagamento() = [agora] { return agora; };
        const payments::ExecucaoRemessaPagamento e(janela, senha);
        const platform::Result linha = Linha(c.item);
        payments::ColunasArquivo colunas;
        // The columns are read from this result before the row is wrapped, as the row reaches its
        // values through them.
        colunas.le(linha);
        const payments::ValoresItem v = payments::ValoresDoItem(payments::LinhaArquivo(linha, colunas, 1), e);
        EXPECT_EQ(v.acrescimos1, C(c.a1));
        EXPECT_EQ(v.acrescimos2, C(c.a2));
        EXPECT_EQ(v.descontos1, C(c.d1));
        EXPECT_EQ(v.descontos2, C(c.d2));
        EXPECT_EQ(v.titulo(), C(c.v));
    }
}

TEST_F(CamposPagamento, TheRevenueRateRoundsItsHalvesToTheEvenNeighbour)
{
    // The rate is valor / receita as a percentage with two decimals, held as an integer: 150 of
    // 10000 is 1.50%, so 150. 1.5 and 2.5 of 10000 fall on halves and both go to 2, while 3.5 goes
    // to 4. Zero or negative revenue gives 0, with no division.
    const struct {
        const char *valor, *receita;
        qint64 taxa;
    } casos[] = {
        {"150", "10000", 150}, {"1.5", "10000", 2}, {"2.5", "10000", 2}, {"3.5", "10000", 4}, {"1", "3", 3333},
        {"2", "3", 6667},      {"150", "3", 500000}, {"150", "0", 0},    {"150", "-5", 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(payments::PercentualReceita(C(c.valor), C(c.receita)), c.taxa) << c.valor << " / " << c.receita;
}

// The control number in C++ against the statement the database computes it with, its result cut as the
// layout says: 18 digits whole, 19 without the last.
TEST_F(CamposPagamento, UnibancosControlNumberIsTheDatabasesStatement)
{
    // The number is (favorecido + valor) * tipo. In the first case 34105000123456781 + 100000,
    // times 7, is 238735000864897467, already 18 digits. The largest gives 9000089999999999982,
    // which still fits a signed 64-bit integer and loses its final 2.
    const struct {
        const char *favorecido, *valor, *tipo, *esperado;
    } casos[] = {
        {"034105000123456781", "0000000100000", "7", "238735000864897467"},
        {"999999999999999999", "9999999999999", "9", "900008999999999998"},   // the largest: 19 digits
        {"111111111111111112", "0000000000000", "9", "100000000000000000"},   // just past 18
        {"111111111111111111", "0000000000000", "9", "999999999999999999"},
        {"123456789012345678", "0000000000001", "0", "000000000000000000"},   // no clearing code
        {"000000000000000001", "0000000000000", "1", "000000000000000001"},
        {"000000000000000000", "0000000000000", "0", "000000000000000000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.favorecido);
        // The format's eighteen zeros keep leading zeros in the text, its nines leave room for
        // longer products, and FM drops the padding that would upset the length tested below.
        const QString retorno = banco().scalar(QStringLiteral(
            "SELECT to_char((To_number(:dadosFavorecido) + To_number(:valor)) * To_number(:tipoOperacao), "
            "'FM999999999999000000000000000000') retorno FROM dual"),
            {{QStringLiteral("dadosFavorecido"), QString::fromLatin1(c.favorecido)}, {QStringLiteral("valor"), QString::fromLatin1(c.valor)},
             {QStringLiteral("tipoOperacao"), QString::fromLatin1(c.tipo)}}).toString();
        // For 19 digits mid starts at 0 and takes 18, dropping the last: 1000000000000000008
        // becomes 100000000000000000.
        const QString doBanco = (retorno.size() > 18 ? retorno.mid(retorno.size() - 19, 18) : retorno.left(18)).rightJustified(18, u'0');
        const QString numero = payments::NumeroControleUnibanco(QString::fromLatin1(c.favorecido), QString::fromLatin1(c.valor),
                                                                QString::fromLatin1(c.tipo));
        EXPECT_EQ(numero, doBanco);
        // Checked against a fixed value as well, so that the function and the statement can't both
        // drift the same way unnoticed.
        EXPECT_EQ(numero, QString::fromLatin1(c.esperado));
    }
}

} // namespace

// The import's payable titles and the category's decisions as tables, without a database.
#include "entry_notes/xml_import/TitulosImportacao.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;
using platform::Currency;

namespace {

// Turns a literal amount into a Currency. The parse result is dereferenced unchecked, so texto
// must be an amount that Currency::parse accepts; text expected to fail goes through the code
// under test as a string instead.
Currency C(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

// What a title row shows: number, due date as the grid writes it, value ("-" for none), order
// number and approval.
QString mostra(const TituloDocumento& t)
{
    // The three texts are filled by one call, then each later arg takes the lowest marker left, so
    // sequencial lands on %4 and the approval on %5; swapping the calls would swap the fields. A
    // missing value shows as "-" and a value of zero as "0", which lets the tables tell the two
    // apart.
    return u"%1 %2 %3 #%4%5"_s.arg(t.numero, t.vencimento.toString(u"dd/MM/yyyy"_s), t.valor ? t.valor->toString() : u"-"_s)
        .arg(t.sequencial)
        .arg(t.aprovado ? u" aprovado"_s : QString());
}

// Keeps the order of the vector, so comparing the list also checks the order in which the titles
// come out, not just their content.
QStringList mostra(const std::vector<TituloDocumento>& titulos)
{
    QStringList l;
    for (const TituloDocumento& t : titulos) l << mostra(t);
    return l;
}

// A note of 900.00 issued on 01/03/2024. The total matches kTresDuplicatas, and a case with other
// duplicates does not have to add up to it.
DocumentoLido nfe(std::vector<Duplicata> dups)
{
    DocumentoLido d;
    d.tipo = TipoDocumento::NFe;
    d.cabecalho.NumeroNota = u"4521"_s;
    d.cabecalho.DataEmissao = u"01/03/2024"_s;
    d.cabecalho.ValorTotal = u"900.00"_s;
    d.duplicatas = std::move(dups);
    return d;
}

// The same text goes into the note total and the service total. An empty text therefore leaves the
// document with no service total to fall back on, and the defaults leave it with neither invoice
// nor duplicates. The emission date matters too: the plan's due dates are counted from 10/04/2024.
DocumentoLido cte(const char* total, Fatura fatura = {}, std::vector<Duplicata> dups = {})
{
    DocumentoLido d;
    d.tipo = TipoDocumento::CTe;
    d.cabecalho.NumeroNota = u"778"_s;
    d.cabecalho.DataEmissao = u"10/04/2024"_s;
    d.cabecalho.ValorTotal = d.cabecalho.valorServico = QString::fromLatin1(total);
    d.fatura = fatura;
    d.duplicatas = std::move(dups);
    return d;
}

// Instalment n falls due 30 * n days after the emission: 10/05, 09/06 and 09/07/2024 for the first
// three. A share of "0" still takes its n and counts in the instalment total, so plano({"0", "60",
// "40"}, ...) puts the 60 at 60 days, not at 30.
std::vector<ParcelaTransportadora> plano(std::initializer_list<const char*> percentuais, const char* criterio)
{
    std::vector<ParcelaTransportadora> p;
    int n = 0;
    for (const char* pc : percentuais) {
        ++n;
        p.push_back({n, C(pc), 30 * n, QString::fromLatin1(criterio), int(percentuais.size())});
    }
    return p;
}

// Three equal values adding up to the 900.00 that nfe() writes in the header, already in due date
// order. The case with shuffled dates spells out its own list.
const std::vector<Duplicata> kTresDuplicatas = {
    {u"001"_s, u"2024-03-15"_s, u"300.00"_s}, {u"002"_s, u"2024-04-15"_s, u"300.00"_s}, {u"003"_s, u"2024-05-15"_s, u"300.00"_s}};

// Advances are consumed by due date while the titles stay in document order. With 450, duplicate
// 002 of March absorbs 300, 003 of April the remaining 150, and 001 of May stays whole. A
// duplicate without a value is passed over, so an advance of 20 falls entirely on the next one: 50
// - 20 = 30.
TEST(TitulosImportacao, NFeDuplicatesLessTheAdvancesInDueDateOrder)
{
    const struct {
        const char* caso;
        std::vector<Duplicata> dups;
        const char* adiantamentos;
        QStringList esperado;
    } casos[] = {
        {"three duplicates, no advance", kTresDuplicatas, "0",
         {u"001 15/03/2024 300 #1"_s, u"002 15/04/2024 300 #2"_s, u"003 15/05/2024 300 #3"_s}},
        {"an advance inside the first", kTresDuplicatas, "120",
         {u"001 15/03/2024 180 #1"_s, u"002 15/04/2024 300 #2"_s, u"003 15/05/2024 300 #3"_s}},
        // Each duplicate comes down to 0 at most, the earliest first, whatever the document order;
        // a duplicate brought to 0 keeps its title and its number.
        {"advances over two duplicates, written out of date order",
         {{u"001"_s, u"2024-05-15"_s, u"300.00"_s}, {u"002"_s, u"2024-03-15"_s, u"300.00"_s}, {u"003"_s, u"2024-04-15"_s, u"300.00"_s}},
         "450",
         {u"001 15/05/2024 300 #1"_s, u"002 15/03/2024 0 #2"_s, u"003 15/04/2024 150 #3"_s}},
        {"a duplicate without value keeps none and takes nothing", {{u"001"_s, u"2024-03-15"_s, {}}, {u"002"_s, u"2024-04-15"_s, u"50.00"_s}},
         "20",
         {u"001 15/03/2024 - #1"_s, u"002 15/04/2024 30 #2"_s}},
        {"no duplicates", {}, "0", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto titulos = titulosDocumento(nfe(c.dups), {}, C(c.adiantamentos), MomentoTitulos::Carga);
        EXPECT_EQ(mostra(titulos), c.esperado);
        Currency soma;
        // A title without a value counts as zero here, since value_or supplies a default Currency.
        for (const auto& t : titulos) soma += t.valor.value_or(Currency());
        // Only the sets of three duplicates carry the full 900.00; the shorter ones would fail
        // this sum although their titles are right. For the advance of 120 the check is 180 + 300
        // + 300 = 780.
        if (c.dups.size() == 3) {
            EXPECT_EQ(soma, C("900") - C(c.adiantamentos)) << "the titles add up to the note less the advances";
        }
    }
}

// Each duplicate has a single bad field, so each throw has one possible cause: a value that is no
// number, or a due date with day first where the duplicates use year-month-day. The header's
// emission date does use the day-first form, so the two formats must not be mixed up.
TEST(TitulosImportacao, UnreadableValueOrDateFailsTheStep)
{
    for (const Duplicata& d : {Duplicata{u"1"_s, u"2024-03-15"_s, u"12,3x"_s}, Duplicata{u"1"_s, u"15/03/2024"_s, u"10.00"_s}}) {
        EXPECT_THROW(titulosDocumento(nfe({d}), {}, {}, MomentoTitulos::Carga), platform::Error);
    }
}

// All cases bill 100.01, whose odd cent shows who takes the remainder. Under S the shares of 30 %
// round to 30.00 and the last is 100.01 - 60 = 40.01; under T the last is 40 % by itself, 40.00,
// and the titles total a cent less than the base. Advances of 50.01 leave a base of 50, hence 15,
// 15 and 20.
TEST(TitulosImportacao, CarrierPlanAtLoadAndAtTheCategoryStep)
{
    // When an instalment has a zero share, the sequence numbers close up but the due dates do not:
    // the 60 % keeps its 60 days and becomes #1. It is not approved either, although it is the
    // first title produced.
    const struct {
        const char* caso;
        std::vector<ParcelaTransportadora> plano;
        MomentoTitulos momento;
        const char* adiantamentos;
        QStringList esperado;
    } casos[] = {
        {"criterion S at load: the last takes the rest, the first approved", plano({"30", "30", "40"}, "S"), MomentoTitulos::Carga, "0",
         {u"778 10/05/2024 30 #1 aprovado"_s, u"778 09/06/2024 30 #2"_s, u"778 09/07/2024 40.01 #3"_s}},
        {"criterion T at load: every share by its percent, none approved", plano({"30", "30", "40"}, "T"), MomentoTitulos::Carga, "0",
         {u"778 10/05/2024 30 #1"_s, u"778 09/06/2024 30 #2"_s, u"778 09/07/2024 40 #3"_s}},
        {"criterion T at the category step: as S, from 0", plano({"30", "30", "40"}, "T"), MomentoTitulos::Categoria, "0",
         {u"778 10/05/2024 30 #0 aprovado"_s, u"778 09/06/2024 30 #1"_s, u"778 09/07/2024 40.01 #2"_s}},
        {"the advances come off the base at load", plano({"30", "30", "40"}, "S"), MomentoTitulos::Carga, "50.01",
         {u"778 10/05/2024 15 #1 aprovado"_s, u"778 09/06/2024 15 #2"_s, u"778 09/07/2024 20 #3"_s}},
        {"the category step ignores the advances", plano({"50", "50"}, "S"), MomentoTitulos::Categoria, "50",
         {u"778 10/05/2024 50.01 #0 aprovado"_s, u"778 09/06/2024 50 #1"_s}},
        {"one instalment: never approved", plano({"100"}, "S"), MomentoTitulos::Carga, "0", {u"778 10/05/2024 100.01 #1"_s}},
        {"a zero share adds no title and no gap", plano({"0", "60", "40"}, "S"), MomentoTitulos::Carga, "0",
         {u"778 09/06/2024 60.01 #1"_s, u"778 09/07/2024 40 #2"_s}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The step decides as much as the criterion: at Categoria the numbers start at 0,
        // criterion T behaves as S, and the advances passed in have no effect. With 50 and 50
        // there, the first share is 50.005, rounded to 50.01, and the last gets the 50.00 that
        // remains.
        EXPECT_EQ(mostra(titulosDocumento(cte("100.01"), c.plano, C(c.adiantamentos), c.momento)), c.esperado);
    }
}

TEST(TitulosImportacao, CarrierInstalmentsRoundHalvesAwayFromZero)
{
    // 12.5 % of 0.20 is 0.025: 0.03 here, where halves to even give 0.02.
    EXPECT_EQ(valorParcela(C("0.20"), C("12.5")), C("0.03"));
    // 0.075 goes to 0.08 under either rounding of halves, so this line pins the value but does not
    // separate the two rules; the case of 0.20 above does.
    EXPECT_EQ(valorParcela(C("0.60"), C("12.5")), C("0.08"));
    // No tie here: the share is about 33.3366. The percent has to keep its four decimals, since
    // 33.33 % of 100.01 would give 33.33.
    EXPECT_EQ(valorParcela(C("100.01"), C("33.3333")), C("33.34"));
}

// The invoice's 100.01 differs from the 120.00 of the service total, so the expected value reveals
// which one was used. The title falls due on the emission date. Duplicates replace the invoice's
// title altogether, and the advances run through them: 80 takes the whole 70, then 10 of the 50.
TEST(TitulosImportacao, CarrierInvoiceAndDuplicatesWithoutPlan)
{
    const Fatura fatura{u"778"_s, u"100.01"_s, {}, {}, true};
    // An invoice that is present but has no vOrig. At load the service total stands in for it, 120
    // - 20 = 100; at the category step nothing does, and no title comes out.
    const Fatura semValor{u"778"_s, {}, {}, {}, true};
    const struct {
        const char* caso;
        DocumentoLido documento;
        MomentoTitulos momento;
        const char* adiantamentos;
        QStringList esperado;
    } casos[] = {
        {"invoice only", cte("120.00", fatura), MomentoTitulos::Carga, "0", {u"778 10/04/2024 100.01 #1"_s}},
        {"invoice less the advances", cte("120.00", fatura), MomentoTitulos::Carga, "40", {u"778 10/04/2024 60.01 #1"_s}},
        {"invoice without vOrig: the service total less the advances", cte("120.00", semValor), MomentoTitulos::Carga, "20",
         {u"778 10/04/2024 100 #1"_s}},
        {"invoice at the category step: from 0, no deduction", cte("120.00", fatura), MomentoTitulos::Categoria, "40",
         {u"778 10/04/2024 100.01 #0"_s}},
        {"invoice without vOrig at the category step: no service total, no title", cte("120.00", semValor),
         MomentoTitulos::Categoria, "0", {}},
        {"invoice without vOrig nor service total: no title", cte("", semValor), MomentoTitulos::Carga, "0", {}},
        {"duplicates give their own titles", cte("120.00", fatura, {{u"A1"_s, u"2024-05-10"_s, u"70.00"_s}, {u"A2"_s, u"2024-06-10"_s, u"50.00"_s}}),
         MomentoTitulos::Carga, "80", {u"A1 10/05/2024 0 #1"_s, u"A2 10/06/2024 40 #2"_s}},
        {"nothing to bill", cte("120.00"), MomentoTitulos::Carga, "0", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(mostra(titulosDocumento(c.documento, {}, C(c.adiantamentos), c.momento)), c.esperado);
    }
}

// The last argument of titulosDocumento selects how missing values are read; the other tests omit
// it and get the fallback to the service total. With media the title is still produced, without a
// value. With antiga a missing value is an error, both for an invoice and for an NFe duplicate,
// which the default rules accept as "-".
TEST(TitulosImportacao, OlderGenerationsReadTheValuesTheirOwnWay)
{
    const Fatura semValor{u"778"_s, {}, {}, {}, true};
    const RegrasTitulos media{false, false}, antiga{false, true};
    EXPECT_EQ(mostra(titulosDocumento(cte("120.00", semValor), {}, {}, MomentoTitulos::Carga, media)), QStringList{u"778 10/04/2024 - #1"_s})
        << "no value without vOrig";
    EXPECT_THROW(titulosDocumento(cte("120.00", semValor), {}, {}, MomentoTitulos::Carga, antiga), platform::Error);
    EXPECT_THROW(titulosDocumento(nfe({{u"001"_s, u"2024-03-15"_s, {}}}), {}, {}, MomentoTitulos::Carga, antiga), platform::Error);
}

// The total is read with either decimal separator, and unreadable text becomes zero instead of
// throwing as a duplicate's value does. An advance is capped at the total, so 1500 against 1000
// counts as 1000.
TEST(TitulosImportacao, AdvancesAgainstTheNoteTotal)
{
    EXPECT_EQ(totalParaAdiantamentos(u"1000.00"_s), C("1000"));
    EXPECT_EQ(totalParaAdiantamentos(u"1.234,56"_s), C("1234.56"));
    EXPECT_EQ(totalParaAdiantamentos(u"abc"_s), Currency());
    EXPECT_EQ(valorAdiantamento(C("1500"), C("1000")), C("1000"));
    EXPECT_EQ(valorAdiantamento(C("300"), C("1000")), C("300"));
    // A zero total does not suppress the titles even when advances exist, which also covers the
    // zero that unreadable text yields. Otherwise titles stop once the advances reach the total.
    EXPECT_TRUE(documentoGeraTitulos(Currency(), C("300")));
    EXPECT_TRUE(documentoGeraTitulos(C("1000"), C("300")));
    EXPECT_FALSE(documentoGeraTitulos(C("1000"), C("1000")));
}

// The flags have a precedence: a wins over both others, and b wins over c, as {1, 1, 0} shows. The
// returned flags are normalised and not copied: a clears b but leaves c as given, and b clears c.
// The orders panel appears in the row with no flag on an NFe, and the same row without NFe shows
// no panel.
TEST(CategoriaImportacao, PanelsByTheCategorysFlags)
{
    const struct {
        int b, c, a;
        bool nfe, novaDevolucao;
        const char* paineis; // O orders, B report, R financial rule, C contract, A animal orders
        const char* flags;   // B/C/A
    } casos[] = {
        {1, 0, 0, true, false, "B", "1/0/0"}, {1, 1, 0, true, true, "BR", "1/0/0"}, {0, 1, 0, true, false, "C", "0/1/0"},
        {0, 0, 0, true, false, "O", "0/0/0"}, {0, 0, 0, false, false, "", "0/0/0"}, {1, 0, 1, true, true, "A", "0/0/1"},
        {0, 1, 1, true, false, "A", "0/1/1"}, {0, 0, 1, false, false, "A", "0/0/1"},
    };
    for (const auto& c : casos) {
        const PaineisCategoria p = paineisCategoria(c.b, c.c, c.a, c.nfe, c.novaDevolucao);
        // One letter for each open panel, in a fixed order, so the comparison also fails on a
        // panel that should have stayed closed.
        QString paineis;
        if (p.ordemCompra) paineis += u'O';
        if (p.boletimOcorrencia) paineis += u'B';
        if (p.regraFinanceira) paineis += u'R';
        if (p.contratoDespesas) paineis += u'C';
        if (p.ordemCompraAnimais) paineis += u'A';
        SCOPED_TRACE(u"%1/%2/%3 nfe %4"_s.arg(c.b).arg(c.c).arg(c.a).arg(c.nfe).toStdString());
        EXPECT_EQ(paineis, QString::fromLatin1(c.paineis));
        EXPECT_EQ(u"%1/%2/%3"_s.arg(p.solicita_boletim_ocorrencia).arg(p.contrato_despesa).arg(p.ordem_compra_animais),
                  QString::fromLatin1(c.flags));
    }
}

// The start day itself counts, and an empty date on either side means the rule does not apply. The
// case with the switch off enters five days after the start, so only the switch can explain its
// false.
TEST(CategoriaImportacao, AutomaticTaxesAndTheNewFinancialReturnByTheEntryDay)
{
    const QDate inicio(2024, 3, 15);
    const struct {
        const char* caso;
        bool ativo;
        QVariant inicio;
        QDate entrada;
        bool aplica;
    } casos[] = {
        {"the start day", true, inicio, inicio, true},
        {"the day before", true, inicio, inicio.addDays(-1), false},
        {"empty entry date", true, inicio, QDate(), false},
        {"empty start date", true, QVariant(), inicio, false},
        {"switch off", false, inicio, inicio.addDays(5), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(impostoEntradaAutomaticoAplica(c.ativo, c.inicio, c.entrada), c.aplica);
    }
    // The financial return follows the same day rule but takes no switch, just the start date and
    // the entry date.
    EXPECT_TRUE(usaNovaDevolucaoFinanceira(inicio, inicio));
    EXPECT_FALSE(usaNovaDevolucaoFinanceira(inicio, inicio.addDays(-1)));
    EXPECT_FALSE(usaNovaDevolucaoFinanceira(QVariant(), inicio));
    EXPECT_FALSE(usaNovaDevolucaoFinanceira(inicio, QDate()));
}

} // namespace

// A manual-note item's values, tax bases, relief and DIFAL, and the note's totals, without a database.
#include "manual_notes/CalculoItemNotaAvulsa.h"

#include <gtest/gtest.h>

#include <functional>

namespace tulva::manual_notes {
namespace {

// Pins Truncar to the thousandths digit: 12.3449 has a 4 there and stays 12.34 although 9 follows,
// while 12.345 goes up to 12.35. The pair 10.004999 and 10.005 probes both sides of one cent
// boundary, so a tolerance added inside Truncar would show here.
TEST(CalculoItemNotaAvulsa, TruncarPeloMilesimo)
{
    const struct {
        double valor, esperado;
    } casos[] = {{12.3449, 12.34}, {12.345, 12.35}, {10.004999, 10.00}, {10.005, 10.01}, {8.3325, 8.33},
                 {2.125, 2.13}, {7.0, 7.0}, {0.0, 0.0}};
    // EXPECT_DOUBLE_EQ accepts a difference of a few units in the last place, so a missed cent
    // still fails. The streamed value names the failing row, since a loop reports the same source
    // line for each of them.
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(Truncar(c.valor), c.esperado) << c.valor;
}

// The three roundings side by side: Truncar rounds up from a thousandths digit of 5, RedondaValores
// halves to even on the binary product, ArredondaMoeda halves away from zero on the decimal digits.
TEST(CalculoItemNotaAvulsa, TresArredondamentosLadoALado)
{
    // Each row gives one input and the result of the three functions. The functions are not
    // interchangeable: 1.005 becomes 1.01, 1.00 and 1.01, and -0.125 separates Truncar from
    // ArredondaMoeda, because Truncar gives -0.12 where ArredondaMoeda moves away from zero to
    // -0.13.
    const struct {
        double valor, truncar, redonda, moeda;
    } casos[] = {
        {2.665, 2.67, 2.66, 2.67}, // the product lands on the half: even down
        {0.125, 0.13, 0.12, 0.13}, // an exact half: even down, away up
        {0.375, 0.38, 0.38, 0.38}, // an exact half: even up
        {1.005, 1.01, 1.00, 1.01},
        {-0.125, -0.12, -0.12, -0.13},
        {3.3349, 3.33, 3.33, 3.33},
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(Truncar(c.valor), c.truncar) << c.valor;
        EXPECT_DOUBLE_EQ(RedondaValores(2, c.valor), c.redonda) << c.valor;
        EXPECT_DOUBLE_EQ(ArredondaMoeda(c.valor, 2), c.moeda) << c.valor;
    }
    // With 0 places the half still moves away from zero on both signs, so 1234.5 gives 1235 and
    // -1234.5 gives -1235. This is the form a currency without cents needs.
    EXPECT_DOUBLE_EQ(ArredondaMoeda(1234.5, 0), 1235);
    EXPECT_DOUBLE_EQ(ArredondaMoeda(-1234.5, 0), -1235);
    EXPECT_DOUBLE_EQ(ArredondaMoeda(1234.4999, 0), 1234);
    // The carry has to run through both decimals into the integer part: 9.995 becomes 10.00.
    EXPECT_DOUBLE_EQ(ArredondaMoeda(9.995, 2), 10.00);
    // A value far below half a cent, written with an exponent, must come out as 0 and not have its
    // digits misread.
    EXPECT_DOUBLE_EQ(ArredondaMoeda(1e-05, 2), 0);
    // RoundTo2 sides with RedondaValores on an exact half: 0.125 goes to the even 0.12, not to
    // 0.13.
    EXPECT_DOUBLE_EQ(RoundTo2(0.125), 0.12);
}

// An item of 10 UN at 10.00, ICMS 12, PIS 1.65, COFINS 7.6, on a note of 1000.00 in products.
struct Caso {
    // Printed through SCOPED_TRACE, so a failure inside a shared lambda can be tied to its row.
    const char* nome;
    // Changes the default item, state and note before the calculation; whatever it leaves alone
    // keeps the defaults set in Calcula.
    std::function<void(ItemNotaAvulsa&, EstadoItemNotaAvulsa&, NotaDoItem&)> prepara;
    // Receives the item and the state as const after the calculation. The note is not passed, so a
    // row can assert only on what was written to those two.
    std::function<void(const ItemNotaAvulsa&, const EstadoItemNotaAvulsa&)> confere;
};

// Runs one row on fresh objects, so no row sees values left by another. porTotal picks the
// direction: true derives the unit price from the total with Valor_Unitario, false derives the
// total from the unit price with Valor_Total.
void Calcula(const Caso& c, bool porTotal)
{
    ItemNotaAvulsa item;
    item.codigoUnidadeMedida = QStringLiteral("UN");
    item.quantidade = 10;
    item.valorUnitario = 10;
    item.icms = 12;
    item.aliquotaPercentualPis = 1.65;
    item.aliquotaPercentualCofins = 7.6;
    EstadoItemNotaAvulsa estado;
    NotaDoItem nota;
    // With 1000 in products, the default item of 100 is a tenth of the note, which is the share
    // used for accessory expenses: 50 on the note gives 5 on the item.
    nota.totalProdutos = 1000;
    nota.notaPdv = QVariant(1);
    // Must come after all defaults and before the calculation, or the row's own values would be
    // overwritten or ignored.
    c.prepara(item, estado, nota);
    if (porTotal) Valor_Unitario(item, estado, nota);
    else Valor_Total(item, estado, nota);
    c.confere(item, estado);
}

// Each row changes as little as it can from the default item, whose gross value is 10 × 10 = 100,
// so an expected number can be traced to one rule. Changing a default in Calcula shifts the
// expected numbers of many rows at once.
TEST(CalculoItemNotaAvulsa, ValorTotalPorEstadoDoItem)
{
    // Numbers behind some short rows: by weight, 2.5 × 3.333 = 8.3325 gives 8.33, while AGRI uses
    // the quantity, 10 × 3.333 = 33.33. A reduction of 33.333 % leaves 66.667, stored as 66.67,
    // and 12 % of it is stored as 8.00. Deferring 40 % of 12 leaves 7.2 with the base untouched.
    // For IVA, 3 × 33.33 = 99.99; less 22 % it is 77.99, stored as 78 with 0 places, and the tax
    // of 21.998 becomes 22.
    const Caso casos[] = {
        {"sem campo de desconto, o desconto digitado zera",
         [](auto& i, auto&, auto&) { i.descontoPercentual = 10; i.descontoValor = 5; },
         [](const auto& i, const auto& e) {
             // With campoDesconto empty, the typed 10 % and 5.00 are both reset before the bases
             // are computed, so the bases see the full 100.
             EXPECT_EQ(i.descontoPercentual, 0); EXPECT_EQ(i.descontoValor, 0);
             EXPECT_DOUBLE_EQ(i.valorTotal, 100); EXPECT_DOUBLE_EQ(i.baseCalculoIcms, 100);
             EXPECT_DOUBLE_EQ(i.valorIcmsNfe, 12); EXPECT_DOUBLE_EQ(i.baseCalculoIpi, 100);
             EXPECT_DOUBLE_EQ(i.valorPisNfe, 1.65); EXPECT_DOUBLE_EQ(i.valorCofinsNfe, 7.6);
             EXPECT_DOUBLE_EQ(e.v_base_cheia, 100); EXPECT_DOUBLE_EQ(e.valorTotalProdutosNota, 1000);
         }},
        {"PERC: o valor pelo percentual; NOTA_PDV 1 guarda o bruto, as bases o liquido",
         [](auto& i, auto& e, auto&) { e.campoDesconto = "PERC"; i.descontoPercentual = 10; i.descontoValor = 99; },
         [](const auto& i, const auto& e) {
             // The percentage rules: 10 % of 100 replaces the typed 99. valorTotal keeps the gross
             // 100, but the tax bases drop to 90 and ICMS is 12 % of that, 10.8.
             EXPECT_DOUBLE_EQ(i.descontoValor, 10); EXPECT_DOUBLE_EQ(i.valorTotal, 100);
             EXPECT_DOUBLE_EQ(i.baseCalculoIcms, 90); EXPECT_DOUBLE_EQ(i.valorIcmsNfe, 10.8);
             EXPECT_DOUBLE_EQ(i.baseCalculoPis, 90); EXPECT_DOUBLE_EQ(i.baseCalculoCofins, 90);
             // The state's products total is the note's 1000 less this item's discount of 10.
             EXPECT_DOUBLE_EQ(e.valorTotalProdutosNota, 990);
         }},
        {"VALOR: o percentual pelo valor; NOTA_PDV 0 guarda o liquido",
         [](auto& i, auto& e, auto& n) { e.campoDesconto = "VALOR"; i.descontoValor = 25; n.notaPdv = QVariant(0); },
         [](const auto& i, const auto&) {
             // Here the value rules: 25 of 100 gives 25 %. With notaPdv 0 the stored total is the
             // net 75, equal to the base.
             EXPECT_DOUBLE_EQ(i.descontoPercentual, 25); EXPECT_DOUBLE_EQ(i.valorTotal, 75);
             EXPECT_DOUBLE_EQ(i.baseCalculoIcms, 75);
         }},
        {"NOTA_PDV nulo guarda o bruto",
         [](auto& i, auto& e, auto& n) { e.campoDesconto = "VALOR"; i.descontoValor = 25; n.notaPdv = QVariant(); },
         [](const auto& i, const auto&) { EXPECT_DOUBLE_EQ(i.valorTotal, 100); EXPECT_DOUBLE_EQ(i.baseCalculoPis, 75); }},
        {"VALOR sobre bruto 0 da percentual 0",
         [](auto& i, auto& e, auto&) { e.campoDesconto = "VALOR"; i.descontoValor = 5; i.quantidade = 0; },
         [](const auto& i, const auto&) {
             // The percentage would be 5 divided by a gross of 0, so it is set to 0 while the
             // typed value stays.
             EXPECT_EQ(i.descontoPercentual, 0); EXPECT_DOUBLE_EQ(i.descontoValor, 5); EXPECT_DOUBLE_EQ(i.valorTotal, 0);
             // An infinity or NaN from that division would otherwise spread into the tax bases
             // without raising an error.
             EXPECT_TRUE(std::isfinite(i.baseCalculoIcms));
         }},
        {"parcela de despesas 0 sobre um total de 0",
         [](auto& i, auto& e, auto& n) { e.campoDesconto = "VALOR"; i.descontoValor = 5; i.quantidade = 0; n.totalProdutos = 5;
                                          // The products total of 5 less the discount of 5 leaves
                                          // 0 as the divisor of the item's share, so the share
                                          // must be 0 instead of NaN.
                                          n.despesasAcessorias = 50; },
         [](const auto& i, const auto&) { EXPECT_EQ(i.despesasAcessorias, 0); }},
        {"kg minusculo pesa: Truncar do peso vezes o unitario",
         [](auto& i, auto&, auto&) { i.codigoUnidadeMedida = "kg"; i.peso = 2.5; i.valorUnitario = 3.333; },
         [](const auto& i, const auto&) { EXPECT_DOUBLE_EQ(i.valorTotal, 8.33); }},
        {"AGRI vai pela quantidade mesmo em KG",
         [](auto& i, auto&, auto& n) { i.codigoUnidadeMedida = "KG"; i.peso = 2.5; i.valorUnitario = 3.333; n.ramoAtividade = "AGRI"; },
         [](const auto& i, const auto&) { EXPECT_DOUBLE_EQ(i.valorTotal, 33.33); }},
        {"parcela das despesas acessorias pela parte do item",
         [](auto&, auto&, auto& n) { n.despesasAcessorias = 50; },
         [](const auto& i, const auto& e) {
             // The share is 50 × 100 / 1000 = 5. It enters the IPI and ICMS bases and
             // v_base_cheia, but the PIS base stays at 100.
             EXPECT_DOUBLE_EQ(i.despesasAcessorias, 5); EXPECT_DOUBLE_EQ(i.baseCalculoIpi, 105);
             EXPECT_DOUBLE_EQ(i.baseCalculoIcms, 105); EXPECT_DOUBLE_EQ(e.v_base_cheia, 105);
             EXPECT_DOUBLE_EQ(i.baseCalculoPis, 100);
         }},
        {"IPI pela aliquota entra na base do ICMS",
         [](auto& i, auto&, auto&) { i.ipi = 10; i.ipiValor = 1; },
         [](const auto& i, const auto&) {
             // A nonzero rate overrides the typed 1: 10 % of 100 is 10. The ICMS base becomes 110
             // and the tax 12 % of it, 13.2. IPI therefore has to be known before ICMS is
             // calculated.
             EXPECT_DOUBLE_EQ(i.ipiValor, 10); EXPECT_DOUBLE_EQ(i.baseCalculoIcms, 110); EXPECT_DOUBLE_EQ(i.valorIcmsNfe, 13.2);
         }},
        {"IPI digitado com aliquota 0",
         [](auto& i, auto&, auto&) { i.ipiValor = 7; },
         [](const auto& i, const auto&) { EXPECT_DOUBLE_EQ(i.ipiValor, 7); EXPECT_DOUBLE_EQ(i.baseCalculoIcms, 107); }},
        {"reducao da base do ICMS",
         [](auto& i, auto&, auto&) { i.reducaoBaseIcms = 33.333; },
         [](const auto& i, const auto&) { EXPECT_DOUBLE_EQ(i.baseCalculoIcms, 66.67); EXPECT_DOUBLE_EQ(i.valorIcmsNfe, 8.0); }},
        {"ICMS 0 com reducao: valor 0, base reduzida",
         [](auto& i, auto&, auto&) { i.icms = 0; i.reducaoBaseIcms = 20; },
         [](const auto& i, const auto&) { EXPECT_EQ(i.valorIcmsNfe, 0); EXPECT_DOUBLE_EQ(i.baseCalculoIcms, 80); }},
        {"diferimento de 40 %",
         [](auto& i, auto&, auto&) { i.icmsDiferido = 40; },
         [](const auto& i, const auto&) { EXPECT_DOUBLE_EQ(i.valorIcmsNfe, 7.2); EXPECT_DOUBLE_EQ(i.baseCalculoIcms, 100); }},
        {"complementar guarda IPI, PIS e COFINS digitados",
         [](auto& i, auto& e, auto&) { e.v_nota_complementar = 1; i.baseCalculoIpi = 33; i.ipiValor = 3; i.baseCalculoPis = 44;
                                        // The typed figures are deliberately unrelated to the 100
                                        // of the item, so a recalculation of any of them would
                                        // show.
                                        i.valorPisNfe = 1; i.baseCalculoCofins = 55; i.valorCofinsNfe = 2; },
         [](const auto& i, const auto&) {
             EXPECT_EQ(i.baseCalculoIpi, 33); EXPECT_EQ(i.ipiValor, 3); EXPECT_EQ(i.baseCalculoPis, 44);
             EXPECT_EQ(i.valorPisNfe, 1); EXPECT_EQ(i.baseCalculoCofins, 55); EXPECT_EQ(i.valorCofinsNfe, 2);
             // ICMS is still recalculated when the item has a gross value, and it takes the typed
             // IPI: 100 + 3 = 103, and 12 % of that is 12.36.
             EXPECT_DOUBLE_EQ(i.baseCalculoIcms, 103); EXPECT_DOUBLE_EQ(i.valorIcmsNfe, 12.36);
         }},
        {"complementar sem bruto guarda o ICMS digitado",
         [](auto& i, auto& e, auto&) { e.v_nota_complementar = 1; i.quantidade = 0; i.baseCalculoIcms = 500; i.valorIcmsNfe = 60; },
         [](const auto& i, const auto&) { EXPECT_EQ(i.baseCalculoIcms, 500); EXPECT_EQ(i.valorIcmsNfe, 60); }},
        {"IVA em moeda nacional de 5860: base sem a aliquota, inteiros",
         [](auto& i, auto&, auto& n) { i.quantidade = 3; i.valorUnitario = 33.33; i.icms = 22; n.ivaVisivel = true; n.casasMoeda = 0; },
         [](const auto& i, const auto&) { EXPECT_DOUBLE_EQ(i.baseCalculoIcms, 78); EXPECT_DOUBLE_EQ(i.valorIcmsNfe, 22); }},
        {"deducao do ICMS na base do PIS pela empresa",
         [](auto&, auto& e, auto&) { e.v_empresa_deduz_icms_pis = 1; e.v_grupo_icms_deduz_icms_base_cofins = 1; },
         [](const auto& i, const auto&) {
             // The base is 100 less the ICMS of 12. The tax is compared with the unrounded
             // product, 1.452, so rounding it to cents would fail here.
             EXPECT_DOUBLE_EQ(i.baseCalculoPis, 88); EXPECT_DOUBLE_EQ(i.valorPisNfe, 88 * 1.65 / 100);
             EXPECT_DOUBLE_EQ(i.baseCalculoCofins, 100); // the group's flag counts only with its exception
         }},
        {"excecao do grupo: ICMS e FCP fora da base da COFINS",
         [](auto& i, auto& e, auto&) { e.v_empresa_deduz_icms_pis = 1; e.v_grupo_icms_possui_excecao_base_pis_cofins = 1;
                                        // The poverty fund value is set directly on the item,
                                        // since this row tests its removal from the base and not
                                        // how it is calculated.
                                        e.v_grupo_icms_deduz_icms_base_cofins = 1; e.v_grupo_icms_deduz_fecp_base_cofins = 1;
                                        i.valorCombatePobreza = 2; },
         [](const auto& i, const auto&) {
             // With the group's exception on, the company's flag no longer lowers the PIS base,
             // which returns to 100. COFINS loses both amounts: 100 - 12 - 2 = 86.
             EXPECT_DOUBLE_EQ(i.baseCalculoPis, 100); EXPECT_DOUBLE_EQ(i.baseCalculoCofins, 86);
             EXPECT_DOUBLE_EQ(i.valorCofinsNfe, 86 * 7.6 / 100);
         }},
        {"base do DIFAL depois de mudar a quantidade, consumidor final contribuinte",
         [](auto& i, auto& e, auto& n) { i.aliqIcmsInternaUfDestino = 18.0; e.old_quantidade = 5; e.new_quantidade = 10;
                                          // The differing old and new quantities are what make the
                                          // base be recalculated; the row that sets neither keeps
                                          // its stored base.
                                          n.entidade = {1, 0, 1}; },
         [](const auto& i, const auto&) {
             // The ASSERT stops the test before an empty optional is dereferenced. The base takes
             // the 12 of ICMS out and puts the 18 % internal rate in: 88 / 0.82, about 107.32,
             // left unrounded.
             ASSERT_TRUE(i.baseCalculoIcmsUfDestino); EXPECT_DOUBLE_EQ(*i.baseCalculoIcmsUfDestino, (100.0 - 12) / (1 - 0.18));
             ASSERT_TRUE(i.percentualCombatePobreza); EXPECT_EQ(*i.percentualCombatePobreza, 0); // a Null becomes 0
         }},
        {"base do DIFAL sem mudanca de quantidade fica",
         [](auto& i, auto&, auto&) { i.aliqIcmsInternaUfDestino = 18.0; i.baseCalculoIcmsUfDestino = 77.0; },
         [](const auto& i, const auto&) { EXPECT_EQ(*i.baseCalculoIcmsUfDestino, 77); }},
        {"base do DIFAL com 100 % somados fica 0",
         [](auto& i, auto& e, auto& n) { i.aliqIcmsInternaUfDestino = 98.0; i.percentualCombatePobreza = 2.0; e.old_peso = 1;
                                          // Rates of 98 and 2 make the divisor 1 - 1 = 0, so the
                                          // base is set to 0 instead of infinity. Changing the
                                          // weight triggers the recalculation just as changing the
                                          // quantity does.
                                          n.entidade = {1, 0, 1}; },
         [](const auto& i, const auto&) { EXPECT_EQ(*i.baseCalculoIcmsUfDestino, 0); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Calcula(c, false);
    }
}

// The reverse direction: valorTotal is the input and valorUnitario the result. In the plain row
// 100 / 4 gives 25 and the ICMS base stays at 0, so this call does not fill it as Valor_Total
// does. A quantity of 0 keeps the typed price instead of dividing by it.
TEST(CalculoItemNotaAvulsa, ValorUnitarioPeloTotal)
{
    const Caso casos[] = {
        {"unitario do total",
         [](auto& i, auto&, auto&) { i.valorTotal = 100; i.quantidade = 4; },
         [](const auto& i, const auto&) { EXPECT_DOUBLE_EQ(i.valorUnitario, 25); EXPECT_EQ(i.baseCalculoIcms, 0); }},
        {"KG: Truncar do total pelo peso",
         [](auto& i, auto&, auto&) { i.codigoUnidadeMedida = "Kg"; i.valorTotal = 10; i.peso = 3; },
         [](const auto& i, const auto&) { EXPECT_DOUBLE_EQ(i.valorUnitario, 3.33); }},
        {"desconto somado e despesas tiradas",
         [](auto& i, auto& e, auto& n) { i.valorTotal = 100; i.quantidade = 4; e.campoDesconto = "PERC"; i.descontoPercentual = 10;
                                          // The products total is set on the state here, not on
                                          // the note: the expense share in this direction is taken
                                          // from valorTotalProdutosNota. When that is 0, the
                                          // item's own total stands in for it and the item carries
                                          // all the expenses.
                                          e.valorTotalProdutosNota = 1000; n.despesasAcessorias = 50; i.ipi = 10; },
         [](const auto& i, const auto&) {
             // The discount is 10 % of 100, and the expense share is 50 × 100 / 1000 = 5.
             EXPECT_DOUBLE_EQ(i.descontoValor, 10); EXPECT_DOUBLE_EQ(i.despesasAcessorias, 5);
             // The gross value is rebuilt as 100 + 10 - 5 = 105, giving a unit price of 26.25; IPI
             // is 10 % of that 105.
             EXPECT_DOUBLE_EQ(i.valorUnitario, 105.0 / 4); EXPECT_DOUBLE_EQ(i.ipiValor, 10.5);
         }},
        {"total dos produtos 0 vira o total do item",
         [](auto& i, auto& e, auto& n) { i.valorTotal = 100; i.quantidade = 4; n.despesasAcessorias = 50; e.valorTotalProdutosNota = 0; },
         [](const auto& i, const auto& e) { EXPECT_DOUBLE_EQ(i.despesasAcessorias, 50); EXPECT_DOUBLE_EQ(e.valorTotalProdutosNota, 100); }},
        {"quantidade 0 guarda o unitario",
         [](auto& i, auto&, auto&) { i.valorTotal = 100; i.quantidade = 0; i.valorUnitario = 7; },
         [](const auto& i, const auto&) { EXPECT_EQ(i.valorUnitario, 7); }},
        {"categoria de transferencia de ICMS nada faz",
         [](auto& i, auto&, auto& n) { i.valorTotal = 100; i.quantidade = 4; n.transferenciaIcms = true; },
         [](const auto& i, const auto&) { EXPECT_EQ(i.valorUnitario, 10); }},
        {"ISS da nota de servico eletronica",
         [](auto& i, auto& e, auto&) { i.valorTotal = 200; i.quantidade = 1; i.iss = 5; e.nota_servico_eletronica = 1; },
         [](const auto& i, const auto&) { EXPECT_DOUBLE_EQ(i.baseCalculoIss, 200); EXPECT_DOUBLE_EQ(i.valorIss, 10); }},
        {"DIFAL refeito depois de mudar o peso",
         [](auto& i, auto& e, auto& n) { i.valorTotal = 1000; i.quantidade = 1; i.baseCalculoIcmsUfDestino = 900.0;
                                          // The stored base of 900 and value of 1 are stale on
                                          // purpose: both have to be replaced once the weight has
                                          // changed.
                                          i.aliqIcmsInternaUfDestino = 18.0; i.valorIcmsInterUfDestino = 1; i.baseCalculoIcms = 1000;
                                          i.valorIcmsNfe = 120; e.old_peso = 2; e.v_base_cheia = 1000; n.entidade = {9, 1, 0}; },
         [](const auto& i, const auto&) {
             // The result is 18 % of 1000 less the 120 already charged, so 60. Keeping the old
             // base of 900 would give 42.
             EXPECT_DOUBLE_EQ(i.valorIcmsInterUfDestino, 60); EXPECT_EQ(i.formaCalculoDifal, QStringLiteral("U"));
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Calcula(c, true);
    }
}

// Builds an item whose valorTotal agrees with its unit. Weighed items are cut to cents, 2.5 ×
// 3.333 giving 8.33, but others keep the raw product, so 3 × 10.004 stays 30.012. The tax tests
// below depend on those extra decimals.
ItemNotaAvulsa Item(const char* unidade, double quantidade, double peso, double unitario)
{
    ItemNotaAvulsa i;
    i.codigoUnidadeMedida = QString::fromLatin1(unidade);
    i.quantidade = quantidade;
    i.peso = peso;
    i.valorUnitario = unitario;
    i.valorTotal = QString::fromLatin1(unidade).toUpper() == u"KG" ? Truncar(peso * unitario) : quantidade * unitario;
    return i;
}

TEST(CalculoItemNotaAvulsa, CalculaValoresSomaOsItens)
{
    // Each item's part of the products, as the rule rounds it.
    const struct {
        ItemNotaAvulsa item;
        // Written by hand instead of derived from valorTotal, because the note adds up rounded
        // parts: 30.012 counts as 30.01.
        double produtos;
    } linhas[] = {{Item("UN", 3, 0, 10.004), 30.01}, {Item("KG", 0, 2.5, 3.333), 8.33}, {Item("kg", 1, 1, 2.125), 2.13}};
    std::vector<ItemNotaAvulsa> itens;
    double produtos = 0, peso = 0, quantidade = 0;
    for (const auto& l : linhas) {
        itens.push_back(l.item);
        produtos += l.produtos;
        peso += l.item.peso;
        quantidade += l.item.quantidade;
    }
    EntradaTotaisNota e;
    auto t = Calcula_Valores(itens, e);
    EXPECT_DOUBLE_EQ(t.totalProdutos, produtos);
    EXPECT_DOUBLE_EQ(t.totalProdutos, 40.47);
    EXPECT_DOUBLE_EQ(t.valorTotal, produtos);
    // Gross and net weight both take the sum of the item weights, 2.5 + 1 = 3.5, whatever the
    // unit; the quantities add up to 4 in the same way.
    EXPECT_DOUBLE_EQ(t.pesoBruto, peso);
    EXPECT_DOUBLE_EQ(t.pesoLiquido, peso);
    EXPECT_DOUBLE_EQ(t.quantidadeVolumes, quantidade);
    // Without any discount the field stays null, which is different from a discount of 0.
    EXPECT_FALSE(t.descontoValor);

    // Taxes and discounts: IPI by rate over the gross value and typed, INSS and ISS, ST, the
    // note's expenses and its own discounts.
    itens[0].ipi = 10;                        // 10 % of 30.012
    // This item has no IPI rate, so the typed value counts as it is.
    itens[1].ipiValor = 1.5;
    itens[0].inss = 2;                        // 2 % of 30.012
    itens[0].iss = 5;
    itens[1].descontoValor = 0.33;
    // The discount is 10 % of 2.13, so 0.213, and is not rounded to cents.
    itens[2].descontoPercentual = 10;         // 10 % of Truncar(1 × 2.125)
    itens[2].valorIcmsSt = 0.4;
    e.descontosNota = 1;
    e.despesasAcessorias = 2;
    e.incideIss = 1;
    t = Calcula_Valores(itens, e);
    // Percentages apply to the unrounded 30.012 although the products total uses 30.01. The
    // discounts join the note's own 1 with one typed value and one percentage.
    const double ipi = 0.1 * 30.012 + 1.5, inss = 0.02 * 30.012, iss = 0.05 * 30.012, descontos = 1 + 0.33 + 0.213;
    EXPECT_DOUBLE_EQ(t.valorIpi, ipi);
    ASSERT_TRUE(t.descontoValor);
    EXPECT_DOUBLE_EQ(*t.descontoValor, descontos);
    EXPECT_DOUBLE_EQ(t.valorIcmsSt, 0.4);
    // Products, IPI, ST and expenses add; INSS, discounts and ISS subtract. The result is
    // 43.72736, unrounded.
    EXPECT_DOUBLE_EQ(t.valorTotal, ipi + produtos - inss - descontos - iss + 0.4 + 2);
    e.incideIss = 0;
    // The same items without incideIss: the ISS of 1.5006 is no longer subtracted, and nothing
    // else changes.
    EXPECT_DOUBLE_EQ(Calcula_Valores(itens, e).valorTotal, ipi + produtos - inss - descontos + 0.4 + 2);
}

TEST(CalculoItemNotaAvulsa, CalculaValoresIrrfTotalNegativoEProdutosZero)
{
    // IRRF of 10.00 is not withheld, 10.01 is.
    for (const auto& [aliquota, retido] : {std::pair{10.0, false}, std::pair{10.01, true}}) {
        // One unit at 100 makes the rate equal to the amount withheld, so the limit can be tested
        // through the rate alone: 10.0 leaves the total at 100, and 10.01 brings it to 89.99.
        auto i = Item("UN", 1, 0, 100);
        i.irrf = aliquota;
        const auto t = Calcula_Valores({i}, {});
        EXPECT_DOUBLE_EQ(t.valorTotal, retido ? 100 - aliquota : 100) << aliquota;
    }
    EntradaTotaisNota e;
    e.descontosNota = 500;
    EXPECT_EQ(Calcula_Valores({Item("UN", 1, 0, 100)}, e).valorTotal, 0); // a negative total is stored as 0
    // The total stops at 0, but the discount is still reported in full and not cut to the 100
    // available.
    EXPECT_DOUBLE_EQ(*Calcula_Valores({Item("UN", 1, 0, 100)}, e).descontoValor, 500);

    // Items worth 0 keep the products total typed in the header; a negative IPI keeps the note's.
    EntradaTotaisNota typed;
    typed.totalProdutos = 250;
    typed.valorIpi = 4;
    auto zero = Item("UN", 0, 0, 100);
    zero.ipiValor = -1;
    const auto t = Calcula_Valores({zero}, typed);
    EXPECT_EQ(t.totalProdutos, 250);
    EXPECT_EQ(t.valorIpi, 4);
    // The total is built from the header values that were kept: 250 + 4.
    EXPECT_DOUBLE_EQ(t.valorTotal, 254);

    // A complementary note that enters totals adds the typed totals.
    EntradaTotaisNota complementar;
    // Both flags are set together. The typed 12.34 then wins over 3 × 10.004, which would have
    // given 30.01.
    complementar.v_lancar_item_valor_total = complementar.v_nota_complementar = 1;
    auto c = Item("UN", 3, 0, 10.004);
    c.valorTotal = 12.34;
    EXPECT_DOUBLE_EQ(Calcula_Valores({c}, complementar).totalProdutos, 12.34);
}

// Relief by the group's benefit: 1000.00 of base at a relief rate of 10 %.
TEST(CalculoItemNotaAvulsa, DesoneracaoPorTipoEBeneficio)
{
    // The price already excludes the waived tax, so it is grossed up first: 1000 / 0.9 = 1111.11,
    // and 10 % of that is 111.11. With a 20 % reduction the effective rate inside the price is 8
    // %: 1000 × 0.92 / 0.9 - 1000 = 22.22.
    const double B = 1000;
    const struct {
        const char* nome;
        int tipo, diferimento, tipoReducao, resolucao, exige;
        double reducao;
        bool possuiBeneficio;
        double esperado;
        // Whether a reason must remain on the item. Rows that clear the relief expect no reason
        // and an empty adjustment code as well.
        bool motivo;
    } casos[] = {
        {"isento com beneficio", 2, 0, 0, 1, 1, 0, true, B / 0.9 * 0.1, true},
        {"isento sem resolucao nada muda", 2, 0, 0, 0, 1, 0, true, 50, true},
        {"isento sem beneficio da empresa limpa", 2, 0, 0, 1, 1, 0, false, 0, false},
        {"empresa que nao exige limpa", 2, 0, 0, 1, 0, 0, true, 0, false},
        {"tributado com reducao", 1, 0, 1, 1, 1, 20, true, B * (1 - 0.1 * 0.8) / 0.9 - B, true},
        {"tributado com tipo de reducao e sem reducao limpa", 1, 0, 1, 1, 1, 0, true, 0, false},
        {"tributado diferido", 1, 1, 0, 1, 1, 0, true, B / 0.9 * 0.1, true},
        {"tributado sem reducao nem diferimento limpa", 1, 0, 0, 1, 1, 0, true, 0, false},
        {"outro tipo", 3, 0, 0, 1, 1, 0, true, B / 0.9 * 0.1, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ItemNotaAvulsa i;
        i.valorTotal = B;
        i.aliquotaDesoneracao = 10;
        i.reducaoBaseIcms = c.reducao;
        // The item starts with an old value, reason and code, so the three outcomes can be told
        // apart: untouched keeps 50, cleared gives 0, and recalculated gives a new amount.
        i.valorDesoneracao = 50;
        i.motivoDesoneracaoIcms = 9;
        i.codAjusteIcmsDesonerado = QStringLiteral("ANTIGO");
        EstadoItemNotaAvulsa e;
        e.V_CodigoTipoTributacao = c.tipo;
        e.V_Diferimento = c.diferimento;
        e.V_CodigoTipoReducao = c.tipoReducao;
        e.V_PossuiResolucaoSefaz_33 = c.resolucao;
        e.V_exige_beneficio_fiscal_icms = c.exige;
        e.V_CodigoAjusteIcmsDesonerado = QStringLiteral("RJ000001");
        CalculaDesoneracaoBeneficio(i, e, B, c.possuiBeneficio);
        EXPECT_DOUBLE_EQ(i.valorDesoneracao, c.esperado);
        EXPECT_EQ(i.motivoDesoneracaoIcms.has_value(), c.motivo);
        // An expected 50 marks the untouched row, which keeps its old code, so the new code is
        // checked only where the relief was recalculated.
        if (c.motivo && c.esperado != 50) {
            EXPECT_EQ(i.codAjusteIcmsDesonerado, QStringLiteral("RJ000001"));
        }
        if (!c.motivo) {
            EXPECT_TRUE(i.codAjusteIcmsDesonerado.isEmpty());
        }
    }
    // A rate of 100 % waives the whole price: cleared, never a division by zero.
    ItemNotaAvulsa i;
    // At this rate the gross-up divisor 1 - 1 is 0.
    i.valorTotal = B;
    i.aliquotaDesoneracao = 100;
    i.valorDesoneracao = 50;
    EstadoItemNotaAvulsa e;
    e.V_CodigoTipoTributacao = 2;
    e.V_PossuiResolucaoSefaz_33 = e.V_exige_beneficio_fiscal_icms = 1;
    CalculaDesoneracaoBeneficio(i, e, B, true);
    EXPECT_EQ(i.valorDesoneracao, 0);
    // Nothing on an item without total.
    i.valorTotal = 0;
    i.valorDesoneracao = 50;
    // Passing false for the benefit would clear the value on an item with a total, so the
    // surviving 50 shows that the zero total is tested first.
    CalculaDesoneracaoBeneficio(i, e, B, false);
    EXPECT_EQ(i.valorDesoneracao, 50);
}

TEST(CalculoItemNotaAvulsa, EscolhaEBaseDaDesoneracao)
{
    // The exit date is compared with the SUFRAMA expiry inclusively: a registration that expires
    // on 10 March still counts on that day.
    const QDate saida(2026, 3, 10);
    using R = RegraDesoneracao;
    const struct {
        ClienteDesoneracao cliente;
        const char* operacao;
        int resolucao;
        R esperado;
    } casos[] = {
        {{"123", QDate(2026, 3, 10), 0}, "V", 1, R::Direta},
        {{"123", QDate(2026, 3, 9), 0}, "V", 1, R::Beneficio},  // SUFRAMA expired before the exit
        {{"123", QDate(2026, 12, 31), 0}, "B", 1, R::Beneficio},
        {{"", QDate(), 1}, "V", 1, R::Direta},                   // a public body
        {{"", QDate(), 0}, "V", 0, R::Direta},                   // a group without the resolution
        {{"  ", QDate(2026, 12, 31), 0}, "V", 1, R::Beneficio},
    };
    // Direct relief needs a nonblank SUFRAMA still valid on the exit date together with operation
    // V, or a public body, or a group without the resolution. Operation B falls back to the
    // benefit even with a valid registration, and a SUFRAMA of spaces counts as empty.
    for (const auto& c : casos)
        EXPECT_EQ(EscolheDesoneracao(c.cliente, saida, QString::fromLatin1(c.operacao), c.resolucao), c.esperado) << c.cliente.suframa.toStdString();

    ItemNotaAvulsa i = Item("KG", 3, 2.5, 10);
    // The total is moved away from the 2.5 × 10 = 25 set by Item, so each result below shows
    // whether it came from the total or from the gross value.
    i.valorTotal = 20;
    i.descontoValor = 1;
    // With the first flag off there is no base, whatever the item holds.
    EXPECT_EQ(ValorBaseDesoneracao({false, false, false, false}, i), 0);
    EXPECT_EQ(ValorBaseDesoneracao({true, true, false, false}, i), 20);
    EXPECT_EQ(ValorBaseDesoneracao({true, false, true, false}, i), 25); // a discount: the gross value
    EXPECT_EQ(ValorBaseDesoneracao({true, false, true, true}, i), 25);
    i.descontoValor = 0;
    // The same flags as before, but without a discount the total is used instead of the gross
    // value.
    EXPECT_EQ(ValorBaseDesoneracao({true, false, true, false}, i), 20);
    i.codigoUnidadeMedida = QStringLiteral("UN");
    // With just the first flag set the gross value is used, and for a unit other than KG it comes
    // from the quantity: 3 × 10.
    EXPECT_EQ(ValorBaseDesoneracao({true, false, false, false}, i), 30);

    i.aliquotaDesoneracao = 12.345;
    i.baseCalculoIcms = 10;
    DesoneracaoDireta(i, true, true);
    EXPECT_DOUBLE_EQ(i.valorDesoneracao, 2.47); // 2.469 over the total
    DesoneracaoDireta(i, false, true);
    EXPECT_DOUBLE_EQ(i.valorDesoneracao, 1.23); // 1.2345 over the ICMS base
    // A value the formula would not give, so the next call shows that a false last argument leaves
    // the item alone.
    i.valorDesoneracao = 9;
    DesoneracaoDireta(i, false, false);
    EXPECT_EQ(i.valorDesoneracao, 9);
}

// The common starting point for DIFAL: 1000 with 120 of ICMS inside leaves 880 without tax, the
// internal rate and the poverty fund add up to 20 %, and the whole share goes to the destination.
// Each scenario takes a new copy because CalculaDifalItem writes its results into the item.
ItemNotaAvulsa ItemDifal()
{
    ItemNotaAvulsa i;
    i.valorTotal = 1000;
    i.icms = 12;
    i.baseCalculoIcms = 1000;
    i.valorIcmsNfe = 120;
    i.aliqIcmsInternaUfDestino = 18.0;
    i.percentualCombatePobreza = 2.0;
    i.percentualIcmsInterPart = 100.0;
    return i;
}

TEST(CalculoItemNotaAvulsa, Difal)
{
    NotaDoItem contribuinte;
    // The initializer is positional, so reordering the fields of entidade would silently change
    // who counts as a contributor here.
    contribuinte.entidade = {1, 0, 1};
    NotaDoItem naoContribuinte;
    naoContribuinte.entidade = {9, 1, 0};

    // Double base: 880 over 0.80 is 1100.00; 220.00 less the 120.00 of the interstate rate.
    auto i = ItemDifal();
    contribuinte.formaDifalGrupo = QStringLiteral("D");
    EXPECT_FALSE(CalculaDifalItem(i, contribuinte));
    EXPECT_DOUBLE_EQ(*i.baseCalculoIcmsUfDestino, 1100.00);
    // The fund is 2 % of 1000, not of the 1100 base, which would give 22.
    EXPECT_DOUBLE_EQ(i.valorCombatePobreza, 20.00);
    // What is left of the 100 once the fund is taken out; with a share of 100 % the origin state
    // gets 0.
    EXPECT_DOUBLE_EQ(i.valorIcmsInterUfDestino, 80.00);
    EXPECT_DOUBLE_EQ(i.valorIcmsInterUfRem, 0.00);
    EXPECT_DOUBLE_EQ(i.aliquotaIcmsInter, 12);
    EXPECT_EQ(i.formaCalculoDifal, QStringLiteral("D"));
    // The three parts must add up to the whole difference, 1100 × 0.20 - 120 = 100, so no amount
    // is lost or counted twice in the split.
    EXPECT_DOUBLE_EQ(i.valorIcmsInterUfDestino + i.valorIcmsInterUfRem + i.valorCombatePobreza,
                     *i.baseCalculoIcmsUfDestino * 0.20 - 120);

    // Single base with the destination's reduction, a non-contributor, a share of 60 %.
    i = ItemDifal();
    i.aliqIntReducaoDestDifal = 10.0;
    i.percentualIcmsInterPart = 60.0;
    EXPECT_FALSE(CalculaDifalItem(i, naoContribuinte));
    // The destination's reduction of 10 % is applied to 1000.
    EXPECT_DOUBLE_EQ(*i.baseCalculoIcmsUfDestino, 900);
    EXPECT_DOUBLE_EQ(i.valorIcmsInterUfDestino, 0.6 * 42);  // 18 % of 900 less 120
    EXPECT_DOUBLE_EQ(i.valorIcmsInterUfRem, 0.4 * 42);
    // The fund is 2 % of the reduced 900. It is neither split by the 60 % share nor taken out of
    // the 42.
    EXPECT_DOUBLE_EQ(i.valorCombatePobreza, 18);
    // No group form was set for this note: a non-contributor is calculated on the single base
    // without one.
    EXPECT_EQ(i.formaCalculoDifal, QStringLiteral("U"));

    // A null share becomes 100; a null poverty fund 0.
    i = ItemDifal();
    i.percentualIcmsInterPart.reset();
    i.percentualCombatePobreza.reset();
    contribuinte.formaDifalGrupo = QStringLiteral("U");
    EXPECT_FALSE(CalculaDifalItem(i, contribuinte));
    EXPECT_EQ(*i.percentualIcmsInterPart, 100);
    EXPECT_EQ(*i.percentualCombatePobreza, 0);
    // Single base: 18 % of 1000 less 120.
    EXPECT_DOUBLE_EQ(i.valorIcmsInterUfDestino, 60);
    EXPECT_EQ(i.valorCombatePobreza, 0);

    // A contributor final consumer whose group computes none: the information and zeros.
    i = ItemDifal();
    // Old amounts are planted so that the zeros below prove a reset and not just untouched
    // defaults.
    i.valorIcmsInterUfDestino = i.valorIcmsInterUfRem = i.valorCombatePobreza = 5;
    contribuinte.formaDifalGrupo = QStringLiteral("N");
    const auto aviso = CalculaDifalItem(i, contribuinte);
    // The returned text is the only signal to the caller; the item is still zeroed and marked N.
    ASSERT_TRUE(aviso);
    EXPECT_EQ(*aviso, QStringLiteral("Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular "
                                     "DIFAL para cliente Consumidor Final Contribuinte de ICMS!"));
    EXPECT_EQ(i.valorIcmsInterUfDestino + i.valorIcmsInterUfRem + i.valorCombatePobreza, 0);
    EXPECT_EQ(*i.baseCalculoIcmsUfDestino, 0);
    EXPECT_EQ(i.formaCalculoDifal, QStringLiteral("N"));
    // Another contributor (exempt) with a single-base group: zeros, no information.
    NotaDoItem isento;
    // Only the first code differs from the contributor above, who got 60 with the same group form
    // U.
    isento.entidade = {2, 0, 1};
    isento.formaDifalGrupo = QStringLiteral("U");
    i = ItemDifal();
    EXPECT_FALSE(CalculaDifalItem(i, isento));
    EXPECT_EQ(i.formaCalculoDifal, QStringLiteral("N"));

    // No internal rate or no ICMS: nothing to share.
    i = ItemDifal();
    i.icms = 0;
    // An old value, to show that the early way out also clears the results.
    i.valorIcmsInterUfDestino = 3;
    CalculaDifalItem(i, naoContribuinte);
    EXPECT_EQ(i.valorIcmsInterUfDestino, 0);
    EXPECT_EQ(i.formaCalculoDifal, QStringLiteral("N"));

    // Combined rates of 100 %: no base, values 0 and form "N"; 90 + 10 falls back to the internal rate.
    contribuinte.formaDifalGrupo = QStringLiteral("D");
    i = ItemDifal();
    i.aliqIcmsInternaUfDestino = 100.0;
    // Falling back to the internal rate alone does not help here, since 1 - 1.00 is also 0.
    i.percentualCombatePobreza = 0.0;
    EXPECT_FALSE(CalculaDifalItem(i, contribuinte));
    EXPECT_EQ(i.valorIcmsInterUfDestino + i.valorIcmsInterUfRem + i.valorCombatePobreza, 0);
    EXPECT_EQ(i.formaCalculoDifal, QStringLiteral("N"));
    i = ItemDifal();
    i.aliqIcmsInternaUfDestino = 90.0;
    i.percentualCombatePobreza = 10.0;
    // The fund rate is dropped from the divisor to avoid 1 - 1.00, so the base is 880 / 0.10.
    CalculaDifalItem(i, contribuinte);
    EXPECT_DOUBLE_EQ(*i.baseCalculoIcmsUfDestino, 8800); // 880 over 1 - 0.90
    EXPECT_EQ(i.formaCalculoDifal, QStringLiteral("D"));

    // The first digit of the CFOP decides: 5 is a sale within the state and has no DIFAL tab,
    // while 6 and 7 enable it. An empty CFOP must give false without reading a first character.
    for (const auto& [cfop, aba] : {std::pair{"5101", false}, std::pair{"6101", true}, std::pair{"7101", true}, std::pair{"", false}})
        EXPECT_EQ(HabilitaAbaDifal(QString::fromLatin1(cfop)), aba) << cfop;
}

} // namespace
} // namespace tulva::manual_notes

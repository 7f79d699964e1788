// The title detail's field locks and the fine and daily interest of a "CO" charge species.
#include "receivables/TravasTitulo.h"

#include <gtest/gtest.h>

using namespace tulva::receivables;

namespace {

using C = CampoTitulo;
using Campos = std::set<CampoTitulo>;

// A row names only the members that matter to it; the ones left out keep their defaults. The first
// rows also show precedence: inserindo leaves the fields free even with replicacao set, and
// consulta locks nothing but sets semMudanca.
TEST(TravasTitulo, LocksFollowStateOriginRightsReplicationAndRomaneio)
{
    // The nine fields the restricted cases start from. Valor, MoraDiaria and EspecieCobranca stay
    // out because they vary: an invoiced title with default species 31 adds Valor alone, and the
    // same title opened from the note detail adds nothing.
    const Campos restrito = {C::Numero, C::Agente, C::Cliente, C::Empenho, C::ObjetoCusto, C::Indice,
                             C::DataEmissao, C::DataVencimentoOriginal, C::DataVencimento};
    // The set comes in by value, so only the copy changes and restrito stays whole for the next
    // row.
    auto mais = [](Campos a, const Campos& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    auto menos = [](Campos a, const Campos& b) {
        for (C c : b) a.erase(c);
        return a;
    };
    // These twelve fields lock an invoiced title without a default species, and also a title of
    // origin "A" or "D" whose alterarTitulo isn't "1".
    const Campos semDireito = mais(restrito, {C::Valor, C::MoraDiaria, C::EspecieCobranca});
    const struct {
        const char* caso;
        SituacaoTravas s;
        bool semMudanca;
        Campos travados;
    } casos[] = {
        {"new title: everything editable", {.inserindo = true, .origem = "D", .replicacao = true}, false, {}},
        {"new title of a romaneio", {.inserindo = true, .origem = "F", .romaneio = 7}, false,
         {C::Cliente, C::Empresa, C::EmpresaLocal, C::Origem}},
        {"consultation leaves the fields", {.consulta = true, .origem = "D"}, true, {}},
        {"invoiced, company species default", {.origem = "F", .especieCobrancaPadrao = 31}, false, mais(restrito, {C::Valor})},
        {"invoiced, opened from the note detail", {.origem = "F", .detalheNotaSaida = true, .especieCobrancaPadrao = 31},
         false, restrito},
        {"invoiced, no default species", {.origem = "F"}, false,
         mais(restrito, {C::Valor, C::MoraDiaria, C::EspecieCobranca})},
        {"invoiced, imported from the older system", {.origem = "F", .dataIntegracao = true, .numeroRecno = true}, false,
         menos(mais(restrito, {C::Valor}), {C::Cliente, C::Agente})},
        {"imported needs both marks", {.origem = "F", .dataIntegracao = true}, false,
         mais(restrito, {C::Valor, C::MoraDiaria, C::EspecieCobranca})},
        {"monthly fee, replication", {.origem = "M", .replicacao = true, .especieCobrancaPadrao = 31}, false,
         mais(restrito, {C::Valor, C::Empresa})},
        {"forecast", {.origem = "P", .alterarTitulo = "0"}, false, {C::Cliente}},
        {"forecast, replication", {.origem = "P", .replicacao = true}, false, {C::Cliente, C::Empresa}},
        {"other origin, right to change", {.origem = "D", .alterarTitulo = "1"}, false, {}},
        {"right compared with \"1\" only", {.origem = "D", .alterarTitulo = "S"}, false, semDireito},
        {"other origin, no right", {.origem = "A"}, false, semDireito},
        {"right, replication", {.origem = "T", .alterarTitulo = "1", .replicacao = true}, false, {C::Empresa}},
        {"romaneio beats the right", {.origem = "D", .alterarTitulo = "1", .romaneio = 3}, false,
         {C::Cliente, C::Empresa, C::EmpresaLocal, C::Origem}},
        {"manual title sent for approval", {.origem = "D", .alterarTitulo = "1", .especieCobrancaPadrao = 31,
                                            .manualNaoPendente = true},
         false, mais(restrito, {C::Valor})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Travas t = TravasCampos(c.s);
        EXPECT_EQ(t.semMudanca, c.semMudanca);
        // Whole sets are compared, so a lock too many fails the row just like a missing one.
        EXPECT_EQ(t.travados, c.travados);
    }
}

TEST(TravasTitulo, ASettledTitleGetsNoLockOfItsOwn)
{
    // Nothing in the situation says settled: the locks of an open title are the ones it gets.
    EXPECT_TRUE(TravasCampos({.origem = "D", .alterarTitulo = "1"}).travados.empty());
}

// With 500, 2 % and 10 %: under METODO_C the daily interest is the 2 itself and the fine is 10 %
// of 500, 50.00. Under the other methods tried, empty included, it turns round: the interest is 2
// % of 500, 10.00, and the fine is the 10 itself.
TEST(MoraMulta, CoSpeciesFollowsTheTwoSettingsInOppositeSensesAtExactCents)
{
    // In the rounding rows an empty interest method meets METODO_C for the fine, so both results
    // are percentages of the amount: 10 % of 5.75 is 0.575 and goes up to 0.58, 7.5 % of 16.60 is
    // 1.245 and goes down to 1.24.
    const struct {
        const char* caso;
        double valor, mora, multa;
        const char* metodoMora;
        const char* metodoMulta;
        // Null means there is nothing to put in the field, which differs from 0.00: a zero
        // percentage has to give Null.
        std::optional<double> moraDiaria, multaFinal;
    } casos[] = {
        {"METODO_C both, compared in upper case", 500, 2, 10, "METODO_C", "metodo_c", 2.0, 50.0},
        {"both settings empty", 500, 2, 10, "", "", 10.0, 10.0},
        {"other methods", 500, 2, 10, "METODO_A", "METODO_B", 10.0, 10.0},
        {"zero percentages leave the fields", 500, 0, 0, "METODO_C", "METODO_C", std::nullopt, std::nullopt},
        {"amount rounded to cents, halves to even", 500, 0.125, 0.125, "", "METODO_C", 0.62, 0.62},
        // Ties a binary double puts on the wrong side of the half: exact, to the even cent.
        {"10 % of 5,75", 5.75, 10, 10, "", "METODO_C", 0.58, 0.58},
        {"7,5 % of 16,60", 16.60, 7.5, 7.5, "", "METODO_C", 1.24, 1.24},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const MoraMulta m = CalculaMoraMulta(c.valor, c.mora, c.multa, c.metodoMora, c.metodoMulta);
        EXPECT_EQ(m.moraDiaria, c.moraDiaria);
        EXPECT_EQ(m.multa, c.multaFinal);
    }
}

} // namespace

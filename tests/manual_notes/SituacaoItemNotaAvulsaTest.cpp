// What a manual-note item's tax situations open, close and clear, as one table, without a database.
#include "manual_notes/SituacaoItemNotaAvulsa.h"

#include <gtest/gtest.h>

#include <functional>

namespace tulva::manual_notes {
namespace {

using C = CampoImposto;

// An item with every rate and value filled, so that what a situation clears shows.
ItemNotaAvulsa ItemCheio()
{
    // The ST modality is not filled here, while the ICMS one is 1.
    ItemNotaAvulsa i;
    i.codigoSituacaoTributaria = QStringLiteral("000");
    i.icms = 12;
    i.valorIcmsNfe = 12;
    i.aliquotaIcmsNfe = 12;
    i.reducaoBaseIcms = 20;
    i.modalidadeIcms = 1;
    i.baseCalculoIcmsSt = 100;
    i.aliquotaIcmsSt = 18;
    i.reducaoBaseIcmsSt = 10;
    i.valorIcmsSt = 6;
    i.valorIcmsStRetido = 3;
    i.ipi = 10;
    i.ipiValor = 10;
    i.valorIpiNfe = 10;
    i.aliquotaIpiNfe = 10;
    i.aliquotaPercentualPis = 1.65;
    i.valorPisNfe = 1.65;
    i.baseCalculoPis = 100;
    i.aliquotaPercentualCofins = 7.6;
    i.valorCofinsNfe = 7.6;
    i.baseCalculoCofins = 100;
    return i;
}

// One row of the table: prepara adjusts the full item, verifica_situacao runs, then campos is
// compared with the field states and confere looks at the item and the two results.
struct Caso {
    const char* nome;
    // Filled by position: ICMS type, reduction and substitution, then IPI type and its zero-rate
    // flag, then the same pair for PIS and for COFINS. Rows with five values leave the PIS and
    // COFINS parts at their defaults.
    TiposSituacao tipos;
    // The method, then whether the note is complementary, then whether it is a transfer.
    ContextoSituacao contexto;
    std::function<void(ItemNotaAvulsa&)> prepara;
    // True is open for typing and false is closed. A field listed here must also be present in the
    // result, so leaving it out of the result is a failure and not a false.
    std::map<C, bool> campos; // the states expected (others not looked at)
    // May be nullptr when the field states say enough; the loop tests it before the call.
    std::function<void(const ItemNotaAvulsa&, const EstadoSituacao&, const EstadoItemNotaAvulsa&)> confere;
};

// Neither complementary nor transfer; rows that need one of those flags write their own context.
const ContextoSituacao kMetodoB{QStringLiteral("METODO_B"), false, false};
const ContextoSituacao kMetodoA{QStringLiteral("METODO_A"), false, false};
const auto nada = [](ItemNotaAvulsa&) {};

// Each row changes little from a taxed item under one method, so its name tells which rule it
// isolates. Closing a field and clearing its value are checked apart, because some situations
// close a field and keep the figure.
TEST(SituacaoItemNotaAvulsa, VerificaSituacao)
{
    const Caso casos[] = {
        {"ICMS tributado com reducao", {1, 1, 0, 1, 0}, kMetodoB, nada,
         {{C::ReducaoIcms, true}, {C::ReducaoIcmsComplemento, true}, {C::AliquotaIcms, true}, {C::AliquotaIva, true}},
         [](const auto& i, const auto&, const auto& e) {
             // With a reduction the 20 and the 12 survive, and the state remembers the types and
             // the situation code that were applied.
             EXPECT_EQ(i.reducaoBaseIcms, 20); EXPECT_EQ(i.icms, 12);
             EXPECT_EQ(e.V_CodigoTipoTributacao, 1); EXPECT_EQ(e.V_CodigoTipoReducao, 1);
             EXPECT_EQ(e.V_CodigoSituacaoTributaria, QStringLiteral("000"));
         }},
        {"ICMS tributado sem reducao", {1, 0, 0, 1, 0}, kMetodoB, nada,
         {{C::ReducaoIcms, false}, {C::ReducaoIcmsComplemento, false}, {C::AliquotaIcms, true}},
         [](const auto& i, const auto&, const auto& e) {
             // Without a reduction the 20 is dropped, but the rate of 12 stays because the
             // situation is still taxed.
             EXPECT_EQ(i.reducaoBaseIcms, 0); EXPECT_EQ(i.icms, 12);
             // The remembered figures start at 20 and 5 before the call, so these zeros show a
             // real reset.
             EXPECT_EQ(e.old_reducao_base_icms, 0); EXPECT_EQ(e.old_aliquota_desoneracao, 0);
         }},
        {"ICMS nao tributado limpa", {2, 0, 0, 1, 0}, kMetodoB, nada,
         {{C::ReducaoIcms, false}, {C::AliquotaIcms, false}, {C::AliquotaIcmsComplemento, false}, {C::ValorIcmsComplemento, false},
          {C::AliquotaIva, false}, {C::ValorIva, false}},
         [](const auto& i, const auto&, const auto&) {
             EXPECT_EQ(i.icms + i.valorIcmsNfe + i.reducaoBaseIcms + i.aliquotaIcmsNfe, 0);
         }},
        {"ICMS nao tributado em transferencia com aliquota fica", {2, 0, 0, 1, 0}, {"METODO_B", false, true}, nada,
         {{C::AliquotaIcms, false}},
         [](const auto& i, const auto&, const auto&) { EXPECT_EQ(i.icms, 12); EXPECT_EQ(i.valorIcmsNfe, 12); EXPECT_EQ(i.reducaoBaseIcms, 20); }},
        {"ICMS nao tributado em transferencia sem aliquota limpa", {2, 0, 0, 1, 0}, {"METODO_B", false, true},
         [](auto& i) { i.icms = 0; },
         {}, [](const auto& i, const auto&, const auto&) { EXPECT_EQ(i.valorIcmsNfe, 0); EXPECT_EQ(i.reducaoBaseIcms, 0); }},
        {"complementar nao tributado: base do ICMS e do IVA digitaveis", {3, 0, 0, 1, 0}, {"METODO_B", true, false}, nada,
         {{C::BaseIcmsComplemento, true}, {C::ValorIcmsComplemento, false}, {C::BaseIva, true}, {C::ValorIva, false}}, nullptr},
        {"substituicao tributada com ST digitado", {1, 0, 1, 1, 0}, kMetodoB, [](auto& i) { i.modalidadeIcmsSt.reset(); },
         {{C::PaginaIcmsSt, true}, {C::ModalidadeStComplemento, true}, {C::BaseStComplemento, true}, {C::ReducaoStComplemento, false}},
         [](const auto& i, const auto& r, const auto&) {
             EXPECT_TRUE(r.reabreFormatosSt);
             // prepara emptied the ST modality, so this 1 can come from modalidadeIcms alone.
             EXPECT_EQ(i.modalidadeIcmsSt, 1); // the ICMS radio's value
             // The typed rate of 18 and value of 6 are kept, while the reduction goes from 10 to 0
             // because this situation has none.
             EXPECT_EQ(i.aliquotaIcmsSt, 18); EXPECT_EQ(i.reducaoBaseIcmsSt, 0); EXPECT_EQ(i.valorIcmsSt, 6);
         }},
        {"substituicao sem aliquota ST zera o ST", {1, 1, 1, 1, 0}, kMetodoB, [](auto& i) { i.aliquotaIcmsSt = 0; },
         {{C::ReducaoStComplemento, true}},
         [](const auto& i, const auto&, const auto&) {
             // A zero ST rate clears the reduction, the value and the retained value, but not the
             // base, which stays at 100.
             EXPECT_EQ(i.reducaoBaseIcmsSt + i.valorIcmsSt + i.valorIcmsStRetido, 0); EXPECT_EQ(i.baseCalculoIcmsSt, 100);
         }},
        {"substituicao nao tributada", {2, 0, 1, 1, 0}, kMetodoB, nada,
         {{C::PaginaIcmsSt, true}, {C::BaseStComplemento, false}, {C::AliquotaStComplemento, false}},
         [](const auto& i, const auto&, const auto&) { EXPECT_EQ(i.aliquotaIcmsSt + i.reducaoBaseIcmsSt + i.valorIcmsSt, 0); }},
        {"sem substituicao", {1, 0, 0, 1, 0}, kMetodoB, nada,
         {{C::PaginaIcmsSt, false}, {C::ModalidadeStComplemento, false}, {C::ValorStComplemento, false}},
         [](const auto& i, const auto& r, const auto&) {
             EXPECT_FALSE(r.reabreFormatosSt);
             // Without substitution the base is cleared as well, unlike in the zero-rate row
             // above.
             EXPECT_EQ(i.baseCalculoIcmsSt + i.aliquotaIcmsSt + i.reducaoBaseIcmsSt + i.valorIcmsSt, 0);
         }},
        {"IPI tributado", {1, 0, 0, 1, 0}, kMetodoB, nada,
         {{C::AliquotaIpi, true}, {C::ValorIpi, true}, {C::AliquotaIpiComplemento, true}},
         [](const auto& i, const auto& r, const auto&) { EXPECT_FALSE(r.recalculaIpi); EXPECT_EQ(i.ipi, 10); }},
        {"IPI aliquota zero", {1, 0, 0, 1, 1}, kMetodoB, nada,
         {{C::AliquotaIpi, false}, {C::ValorIpi, false}, {C::ValorIpiComplemento, false}},
         [](const auto& i, const auto& r, const auto&) {
             // The zero-rate flag closes the fields as an untaxed IPI would, clears all four
             // figures and asks the caller to recalculate.
             EXPECT_TRUE(r.recalculaIpi); EXPECT_EQ(i.ipi + i.ipiValor + i.valorIpiNfe + i.aliquotaIpiNfe, 0);
         }},
        {"IPI nao tributado em complementar: base digitavel", {1, 0, 0, 2, 0}, {"METODO_B", true, false}, nada,
         {{C::BaseIpiComplemento, true}, {C::AliquotaIpiComplemento, false}}, nullptr},
        {"METODO_A PIS tipo 2 guarda a base", {1, 0, 0, 1, 0, 2, 0, 1, 0}, kMetodoA, nada,
         {{C::AliquotaPis, false}, {C::AliquotaPisComplemento, false}, {C::AliquotaCofins, true}},
         [](const auto& i, const auto&, const auto&) {
             // Type 2 clears the PIS rate and value but keeps the base of 100, and COFINS, with
             // its own type 1, is untouched.
             EXPECT_EQ(i.aliquotaPercentualPis + i.valorPisNfe, 0); EXPECT_EQ(i.baseCalculoPis, 100);
             EXPECT_EQ(i.aliquotaPercentualCofins, 7.6);
         }},
        {"METODO_A PIS tipo 5 zera tudo e leva a COFINS", {1, 0, 0, 1, 0, 5, 0, 1, 0}, kMetodoA, nada,
         {{C::AliquotaPis, false}, {C::AliquotaCofins, false}, {C::AliquotaCofinsComplemento, false}},
         [](const auto& i, const auto&, const auto&) {
             // Type 5 clears the base too and takes COFINS along, although the COFINS type in this
             // row is 1, the taxed one.
             EXPECT_EQ(i.aliquotaPercentualPis + i.valorPisNfe + i.baseCalculoPis, 0);
             EXPECT_EQ(i.aliquotaPercentualCofins + i.valorCofinsNfe + i.baseCalculoCofins, 0);
         }},
        {"METODO_A PIS tributado", {1, 0, 0, 1, 0, 1, 0, 1, 0}, kMetodoA, nada,
         {{C::AliquotaPis, true}, {C::AliquotaPisComplemento, true}, {C::AliquotaCofins, true}}, nullptr},
        {"METODO_B: situacoes fechadas, valores das regras", {1, 0, 0, 1, 0, 1, 0, 1, 0}, kMetodoB, nada,
         {{C::SituacaoPisCofins, false}, {C::AliquotaPis, false}, {C::SituacaoCofinsComplemento, false}},
         [](const auto& i, const auto&, const auto&) { EXPECT_EQ(i.aliquotaPercentualPis, 1.65); }},
        {"METODO_B complementar: PIS aliquota zero fechado", {1, 0, 0, 1, 0, 1, 1, 1, 0}, {"METODO_B", true, false}, nada,
         {{C::SituacaoPisComplemento, true}, {C::BasePisComplemento, true}, {C::AliquotaPisComplemento, false},
          {C::ValorPisComplemento, false}, {C::AliquotaCofinsComplemento, true}},
         nullptr},
        {"CST 090 de transferencia: ICMS digitavel na pagina regular", {2, 0, 0, 1, 0}, {"METODO_B", false, true},
         [](auto& i) { i.codigoSituacaoTributaria = QStringLiteral("090"); },
         {{C::BaseIcms, true}, {C::AliquotaIcms, true}, {C::ValorIcms, true}, {C::AliquotaIcmsComplemento, false}}, nullptr},
        {"CST 090 fora de transferencia", {2, 0, 0, 1, 0}, kMetodoB,
         [](auto& i) { i.codigoSituacaoTributaria = QStringLiteral("090"); }, {{C::AliquotaIcms, false}},
         [](const auto&, const auto& r, const auto&) { EXPECT_FALSE(r.habilitado.count(C::BaseIcms)); }},
        {"situacao inexistente: tudo fechado como nao tributado", {}, kMetodoA, nada,
         {{C::AliquotaIcms, false}, {C::AliquotaIpi, false}, {C::AliquotaPis, false}, {C::PaginaIcmsSt, false}},
         [](const auto& i, const auto&, const auto&) { EXPECT_EQ(i.icms + i.ipi + i.aliquotaPercentualPis + i.baseCalculoCofins, 0); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh item for each row, since the call writes to it and the figures cleared by one
        // row would hide what the next one does.
        auto item = ItemCheio();
        c.prepara(item);
        EstadoItemNotaAvulsa estado;
        // Nonzero on purpose: starting from 0, the row without a reduction could not show that
        // both are reset.
        estado.old_reducao_base_icms = 20;
        estado.old_aliquota_desoneracao = 5;
        const auto r = verifica_situacao(c.tipos, c.contexto, item, estado);
        for (const auto& [campo, habilitado] : c.campos) {
            const auto f = r.habilitado.find(campo);
            // Stops before the iterator is dereferenced when the field is absent from the result.
            // Being an ASSERT, it ends the whole test, so the rows after it are not run.
            ASSERT_NE(f, r.habilitado.end()) << int(campo);
            EXPECT_EQ(f->second, habilitado) << int(campo);
        }
        // Runs after the field states, with the item as the call left it.
        if (c.confere) c.confere(item, r, estado);
    }
}

} // namespace
} // namespace tulva::manual_notes

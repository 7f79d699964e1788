// The item form's field table as a table of its rows: for each field its column, its pair, the
// boxes a change resets and the flags it passes, on a change and on no change; the purchase
// quantity's old value moved on, the IVA fields marking the manual change.
#include "entry_notes/items/CamposImpostoItem.h"

#include <gtest/gtest.h>

#include <set>

using namespace tulva::entry_notes::items;

namespace {

using B = CaixaLiberada;
using F = CampoItem;

CaixasLiberadas Todas() { return {true, true, true, true, true, true, true}; }

struct Caso {
    F campo;
    const char* coluna;
    QVariant antes, depois;                 // the value on entering and on leaving (a change)
    QList<B> reseta;                        // the boxes a change unchecks, in order
    std::optional<AtualizacoesSituacao> mudou;      // flags on a change, every box checked before
    std::optional<AtualizacoesSituacao> semMudanca; // flags without a change, every box checked
};

AtualizacoesSituacao A(std::initializer_list<bool AtualizacoesSituacao::*> ligados)
{
    AtualizacoesSituacao a;
    for (auto m : ligados) a.*m = true;
    return a;
}

using S = AtualizacoesSituacao;
const QList<B> kTotal = {B::BaseIcms, B::Icms, B::Ipi, B::Cofins, B::Pis, B::Iss};

} // namespace

TEST(CamposImpostoItem, EveryFieldItsPairBoxesAndFlags)
{
    // With every box checked before the exit, a flag "unless released" is on only for the boxes
    // the change reset: that shows both the reset and the flags read after it.
    const Caso casos[] = {
        {F::QuantidadeCompra, "QUANTIDADE_CONVERSAO", 2.0, 3.0, kTotal,
         A({&S::base, &S::valorImposto, &S::baseIpi, &S::valorIpi, &S::basePisCofins, &S::baseIss, &S::valorPis, &S::valorCofins, &S::valorIss}),
         A({})},
        {F::ValorMercadoria, "VALOR_MERCADORIA", 100.0, QVariant(), kTotal,
         A({&S::base, &S::valorImposto, &S::baseIpi, &S::valorIpi, &S::basePisCofins, &S::baseIss, &S::valorPis, &S::valorCofins, &S::valorIss}),
         A({})},
        {F::ValorIpi, "VALOR_IPI", 5.0, 6.0, {B::BaseIcms, B::Icms, B::Ipi}, A({&S::base, &S::valorImposto, &S::baseIpi, &S::valorIpi}), A({})},
        {F::ValorDesconto, "VALOR_DESCONTO_ITEM", 0.0, 10.0, kTotal,
         A({&S::base, &S::valorImposto, &S::baseIpi, &S::valorIpi, &S::basePisCofins, &S::baseIss, &S::valorPis, &S::valorCofins, &S::valorIss}),
         A({})},
        {F::Frete, "VALOR_FRETE", 1.0, 2.0, kTotal,
         A({&S::base, &S::valorImposto, &S::baseIpi, &S::valorIpi, &S::basePisCofins, &S::baseIss, &S::valorPis, &S::valorCofins, &S::valorIss}),
         A({})},
        {F::Caixas, "QUANTIDADE_CAIXA", 1.0, 2.0, {}, std::nullopt, std::nullopt},
        {F::SituacaoIcms, "CODIGO_SITUACAO_TRIBUTARIA", QStringLiteral("040"), QStringLiteral("000"), {B::Icms}, A({&S::valorImposto}), A({})},
        {F::AliquotaIcms, "ICMS", 12.0, 17.0, {B::Icms}, A({&S::valorImposto}), A({})},
        {F::ReducaoIcms, "REDUCAO_ICMS", 0.0, 10.0, {B::Icms}, A({&S::valorImposto}), A({})},
        {F::BaseIcms, "BASE_CALCULO_ICMS", 100.0, 90.0, {B::Icms, B::Pis, B::Cofins},
         A({&S::valorImposto, &S::basePisCofins, &S::valorPis, &S::valorCofins}), A({})},
        {F::ValorIcms, "VALOR_ICMS_NFE", 12.0, 13.0, {}, A({}), std::nullopt},
        {F::Diferimento, "ICMS_DIFERIDO", 0.0, 30.0, {}, A({}), A({})},
        {F::AliquotaDesoneracao, "ALIQUOTA_DESONERACAO", 0.0, 5.0, {B::Desoneracao}, A({&S::valorDesoneracao}), A({})},
        {F::IcmsDestacado, "VALOR_ICMS_DESTACADO_NFE", 0.0, 12.0, {}, A({&S::basePisCofins}), std::nullopt},
        {F::AliquotaEstadoOrigem, "ALIQUOTA_ESTADO_ORIGEM", 4.0, 7.0, {}, std::nullopt, std::nullopt},
        {F::SituacaoIpi, "SITUACAO_TRIBUTARIA_IPI", QStringLiteral("03"), QStringLiteral("00"), {B::Ipi}, A({&S::baseIpi, &S::valorIpi}), A({})},
        {F::AliquotaIpi, "IPI", 5.0, 10.0, {B::Ipi}, A({&S::valorIpi}), A({})},
        {F::BaseIpi, "BASE_CALCULO_IPI", 100.0, 90.0, {B::Ipi}, A({&S::valorIpi}), A({})},
        {F::SituacaoPisCofins, "SITUACAO_TRIBUTARIA_PIS", QStringLiteral("70"), QStringLiteral("50"), {B::Pis, B::Cofins},
         A({&S::basePisCofins, &S::valorPis, &S::valorCofins}), A({})},
        {F::BasePis, "BASE_CALCULO_PIS", 100.0, 90.0, {B::Pis, B::Cofins}, A({&S::valorPis, &S::valorCofins}), A({})},
        {F::BaseCofins, "BASE_CALCULO_COFINS", 100.0, 90.0, {B::Cofins}, A({&S::valorCofins}), A({})},
        {F::AliquotaPis, "ALIQUOTA_PERCENTUAL_PIS", 1.65, 0.65, {B::Pis}, A({&S::valorPis}), A({})},
        {F::AliquotaCofins, "ALIQUOTA_PERCENTUAL_COFINS", 7.6, 3.0, {B::Cofins}, A({&S::valorCofins}), A({})},
        {F::BaseIss, "BASE_CALCULO_ISS", 100.0, 90.0, {B::Iss}, A({&S::valorIss}), A({})},
        {F::AliquotaIss, "ALIQUOTA_ISS", 5.0, 2.0, {B::Iss}, A({&S::valorIss}), A({})},
        {F::BaseIva, "BASE_CALCULO_ICMS", 100.0, 90.0, {}, A({&S::valorImposto}), A({})},
        {F::AliquotaIva, "ICMS", 10.0, 5.0, {}, A({&S::base, &S::valorImposto}), A({})},
        {F::ImpostoIva, "VALOR_ICMS_NFE", 10.0, 5.0, {}, std::nullopt, std::nullopt},
    };
    std::set<F> vistos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        vistos.insert(c.campo);
        EXPECT_STREQ(LinhaDe(c.campo).coluna, c.coluna);

        EstadoItemEntrada e;
        EntraCampo(e, c.campo, c.antes);
        const SaidaCampo mudou = SaiCampo(e, c.campo, c.depois, Todas());
        EXPECT_TRUE(mudou.mudou);
        EXPECT_EQ(mudou.reseta, c.reseta);
        for (B b : {B::BaseIcms, B::Icms, B::Ipi, B::Cofins, B::Pis, B::Iss, B::Desoneracao})
            EXPECT_EQ(Caixa(mudou.liberadas, b), !c.reseta.contains(b)) << ColunaCaixa(b);
        EXPECT_EQ(mudou.atualizacoes, c.mudou);

        EntraCampo(e, c.campo, c.antes);
        const SaidaCampo igual = SaiCampo(e, c.campo, c.antes, Todas());
        EXPECT_FALSE(igual.mudou);
        EXPECT_TRUE(igual.reseta.isEmpty());
        EXPECT_FALSE(igual.marcaAlteradaManual);
        EXPECT_EQ(igual.atualizacoes, c.semMudanca);
    }
    EXPECT_EQ(vistos.size(), TabelaCampos().size()) << "a row of the table without its case";
}

TEST(CamposImpostoItem, PairsNullsAndTheQuantityMovingOn)
{
    EstadoItemEntrada e;
    // A Null number is 0, a Null text empty: entering a Null field and leaving it at 0 is no change.
    EntraCampo(e, F::ValorMercadoria, QVariant());
    EXPECT_FALSE(SaiCampo(e, F::ValorMercadoria, 0.0, {}).mudou);
    EXPECT_EQ(e.valorTotal.novo, 0.0);
    EntraCampo(e, F::SituacaoPisCofins, QVariant());
    EXPECT_FALSE(SaiCampo(e, F::SituacaoPisCofins, QString(), {}).mudou);

    // The values land in the form's pairs the other handlers read.
    EntraCampo(e, F::SituacaoIcms, QStringLiteral("040"));
    SaiCampo(e, F::SituacaoIcms, QStringLiteral("000"), {});
    EXPECT_EQ(e.sitTrib.antigo, QStringLiteral("040"));
    EXPECT_EQ(e.sitTrib.novo, QStringLiteral("000"));

    // The purchase quantity's exit moves the new value into the old: of the exits that follow one
    // change (the edit, then the unit combo) only the first resets the boxes.
    EntraCampo(e, F::QuantidadeCompra, 2.0);
    EXPECT_TRUE(SaiCampo(e, F::QuantidadeCompra, 3.0, Todas()).mudou);
    const SaidaCampo segunda = SaiCampo(e, F::QuantidadeCompra, 3.0, Todas());
    EXPECT_FALSE(segunda.mudou);
    EXPECT_TRUE(segunda.reseta.isEmpty());
    // The other fields keep their old value until the next enter.
    EntraCampo(e, F::Frete, 1.0);
    SaiCampo(e, F::Frete, 2.0, {});
    EXPECT_TRUE(SaiCampo(e, F::Frete, 2.0, {}).mudou);

    // A released box not reset by the field stays released in the flags.
    CaixasLiberadas l;
    l.pis = true;
    EntraCampo(e, F::BaseCofins, 10.0);
    const SaidaCampo cofins = SaiCampo(e, F::BaseCofins, 20.0, l);
    EXPECT_FALSE(cofins.atualizacoes->valorPis);
    EXPECT_TRUE(cofins.atualizacoes->valorCofins);

    // The IVA base and value changed by hand mark the tax as altered; the rate does not.
    EntraCampo(e, F::BaseIva, 10.0);
    EXPECT_TRUE(SaiCampo(e, F::BaseIva, 20.0, {}).marcaAlteradaManual);
    EntraCampo(e, F::ImpostoIva, 1.0);
    EXPECT_TRUE(SaiCampo(e, F::ImpostoIva, 2.0, {}).marcaAlteradaManual);
    EntraCampo(e, F::AliquotaIva, 1.0);
    EXPECT_FALSE(SaiCampo(e, F::AliquotaIva, 2.0, {}).marcaAlteradaManual);

    // The highlighted ICMS's refresh bears on the PIS/COFINS bases only under the injunction.
    EntraCampo(e, F::ValorIcms, 1.0);
    EXPECT_FALSE(SaiCampo(e, F::ValorIcms, 2.0, {}, false).atualizacoes->basePisCofins);
    EntraCampo(e, F::ValorIcms, 1.0);
    EXPECT_TRUE(SaiCampo(e, F::ValorIcms, 2.0, {}, true).atualizacoes->basePisCofins);
}

// The released boxes' one routine over its branches: a user's click against a change by code, a
// missing situation (ISS: base or rate 0), the base box unchecking the value box, the PIS box
// storing the COFINS box's state, a row not in edit.
TEST(CamposImpostoItem, ReleasedBoxesClickedOrChangedByCode)
{
    using K = ResultadoLiberado::Checagem;
    using G = QList<std::pair<B, bool>>;
    struct CasoLiberado {
        const char* caso;
        EntradaLiberado e;
        G grava;
        QList<B> desmarca;
        bool liberado, foca;
        K checagem;
        std::optional<AtualizacoesSituacao> recalcula;
        bool atualizaRegras;
    };
    const auto entrada = [](B caixa, bool marcada, bool usuario) {
        EntradaLiberado e;
        e.caixa = caixa;
        e.doUsuario = usuario;
        Caixa(e.caixas, caixa) = marcada;
        e.baseIss = 100;
        e.aliquotaIss = 5;
        return e;
    };
    auto baseComValor = entrada(B::BaseIcms, true, true);
    baseComValor.caixas.icms = true;
    auto baseComValorCodigo = baseComValor;
    baseComValorCodigo.doUsuario = false;
    auto semIcms = entrada(B::Icms, true, true);
    semIcms.situacaoIcms = false;
    auto semIpi = entrada(B::Ipi, true, true);
    semIpi.situacaoIpi = false;
    auto issSemBase = entrada(B::Iss, true, true);
    issSemBase.baseIss = 0;
    auto issSemAliquota = entrada(B::Iss, true, true);
    issSemAliquota.aliquotaIss = 0;
    auto pisComCofins = entrada(B::Pis, false, true);
    pisComCofins.caixas.cofins = true;
    auto semPisCofins = entrada(B::Cofins, true, true);
    semPisCofins.situacaoPisCofins = false;
    semPisCofins.caixas.pis = true;
    auto desoneracaoSemIcms = entrada(B::Desoneracao, true, true);
    desoneracaoSemIcms.situacaoIcms = false;
    auto foraDeEdicao = entrada(B::Icms, true, true);
    foraDeEdicao.emEdicao = false;

    const CasoLiberado casos[] = {
        {"base checked by a click: the value box unchecked, only the value recomputed", baseComValor, G{{B::BaseIcms, true}},
         {B::Icms}, true, true, K::Nenhuma, A({&S::valorImposto}), true},
        {"base checked by code: nothing unchecked, nothing recomputed", baseComValorCodigo, G{{B::BaseIcms, true}}, {}, true, true,
         K::Nenhuma, std::nullopt, true},
        {"base unchecked by a click: base, value and the PIS/COFINS bases and values", entrada(B::BaseIcms, false, true),
         G{{B::BaseIcms, false}}, {}, false, false, K::Nenhuma,
         A({&S::base, &S::valorImposto, &S::basePisCofins, &S::valorPis, &S::valorCofins}), true},
        {"ICMS checked by a click: checked, focused, no run", entrada(B::Icms, true, true), G{{B::Icms, true}}, {}, true, true, K::Icms,
         std::nullopt, true},
        {"ICMS unchecked by a click: the value recomputed", entrada(B::Icms, false, true), G{{B::Icms, false}}, {}, false, false, K::Icms,
         A({&S::valorImposto}), true},
        {"ICMS unchecked by code: repainted, not recomputed", entrada(B::Icms, false, false), G{{B::Icms, false}}, {}, false, false,
         K::Icms, std::nullopt, true},
        {"ICMS without a situation: unchecked and locked, no refresh", semIcms, G{{B::Icms, false}}, {B::Icms}, false, false, K::Nenhuma,
         std::nullopt, false},
        {"IPI unchecked by a click", entrada(B::Ipi, false, true), G{{B::Ipi, false}}, {}, false, false, K::Ipi, A({&S::valorIpi}), true},
        {"IPI without a situation", semIpi, G{{B::Ipi, false}}, {B::Ipi}, false, false, K::Nenhuma, std::nullopt, false},
        {"ISS checked with base and rate", entrada(B::Iss, true, true), G{{B::Iss, true}}, {}, true, true, K::Iss, std::nullopt, true},
        {"ISS with a base of 0 cannot stay checked", issSemBase, G{{B::Iss, false}}, {B::Iss}, false, false, K::Nenhuma, std::nullopt, false},
        {"ISS with a rate of 0 cannot stay checked", issSemAliquota, G{{B::Iss, false}}, {B::Iss}, false, false, K::Nenhuma, std::nullopt,
         false},
        {"PIS unchecked by a click stores the COFINS box too", pisComCofins, G{{B::Pis, false}, {B::Cofins, true}}, {}, false, false,
         K::PisCofins, A({&S::valorPis}), true},
        {"COFINS unchecked by a click: its own value", entrada(B::Cofins, false, true), G{{B::Pis, false}, {B::Cofins, false}}, {}, false,
         false, K::PisCofins, A({&S::valorCofins}), true},
        {"PIS/COFINS without a situation: both unchecked", semPisCofins, G{{B::Pis, false}, {B::Cofins, false}}, {B::Pis, B::Cofins}, false,
         false, K::Nenhuma, std::nullopt, false},
        {"exemption unchecked by a click", entrada(B::Desoneracao, false, true), G{{B::Desoneracao, false}}, {}, false, false, K::Nenhuma,
         A({&S::valorDesoneracao}), true},
        {"exemption without an ICMS situation", desoneracaoSemIcms, G{{B::Desoneracao, false}}, {B::Desoneracao}, false, false,
         K::Nenhuma, std::nullopt, false},
    };
    for (const CasoLiberado& c : casos) {
        SCOPED_TRACE(c.caso);
        const ResultadoLiberado r = ClicaLiberado(c.e);
        EXPECT_TRUE(r.executou);
        EXPECT_EQ(r.grava, c.grava);
        EXPECT_EQ(r.desmarca, c.desmarca);
        EXPECT_EQ(r.liberado, c.liberado);
        EXPECT_EQ(r.foca, c.foca);
        EXPECT_EQ(r.checagem, c.checagem);
        EXPECT_EQ(r.recalcula, c.recalcula);
        EXPECT_EQ(r.atualizaRegras, c.atualizaRegras);
    }
    const ResultadoLiberado nada = ClicaLiberado(foraDeEdicao);
    EXPECT_FALSE(nada.executou);
    EXPECT_TRUE(nada.grava.isEmpty());
}

// The item form's field table: one enter and one exit routine for every tax and value field.
#include "entry_notes/items/CamposImpostoItem.h"

#include <algorithm>
#include <stdexcept>

namespace tulva::entry_notes::items {

// Defined before the table, which copies it.
const QList<CaixaLiberada> kResetTotal = {CaixaLiberada::BaseIcms, CaixaLiberada::Icms, CaixaLiberada::Ipi,
                                          CaixaLiberada::Cofins,   CaixaLiberada::Pis,  CaixaLiberada::Iss};

namespace {
using B = CaixaLiberada;
using C = ChamadaSituacao;
using E = EstadoItemEntrada;
using F = CampoItem;

const LinhaCampo kTabela[] = {
    {F::QuantidadeCompra, "QUANTIDADE_CONVERSAO", &E::quantidade, kResetTotal, C::ValorMercadoria, false, true},
    {F::ValorMercadoria, "VALOR_MERCADORIA", &E::valorTotal, kResetTotal, C::ValorMercadoria},
    {F::ValorIpi, "VALOR_IPI", &E::valorIpi, {B::BaseIcms, B::Icms, B::Ipi}, C::ValorIpi},
    {F::ValorDesconto, "VALOR_DESCONTO_ITEM", &E::valorDesconto, kResetTotal, C::ValorMercadoria},
    {F::Frete, "VALOR_FRETE", &E::valorFrete, kResetTotal, C::ValorMercadoria},
    {F::Caixas, "QUANTIDADE_CAIXA", &E::qtdeCaixas, {}, std::nullopt},
    {F::SituacaoIcms, "CODIGO_SITUACAO_TRIBUTARIA", &E::sitTrib, {B::Icms}, C::SituacaoIcms},
    {F::AliquotaIcms, "ICMS", &E::aliq, {B::Icms}, C::AliquotaIcms},
    {F::ReducaoIcms, "REDUCAO_ICMS", &E::aliqRed, {B::Icms}, C::ReducaoIcms},
    {F::BaseIcms, "BASE_CALCULO_ICMS", &E::base, {B::Icms, B::Pis, B::Cofins}, C::BaseIcms},
    {F::ValorIcms, "VALOR_ICMS_NFE", &E::valorIcms, {}, C::AtualizaIcmsDestacado, true},
    {F::Diferimento, "ICMS_DIFERIDO", &E::icmsDiferido, {}, C::Diferimento},
    {F::AliquotaDesoneracao, "ALIQUOTA_DESONERACAO", &E::aliqDesoneracao, {B::Desoneracao}, C::AliquotaDesoneracao},
    {F::IcmsDestacado, "VALOR_ICMS_DESTACADO_NFE", &E::valorIcmsDestacado, {}, C::IcmsDestacado, true},
    {F::AliquotaEstadoOrigem, "ALIQUOTA_ESTADO_ORIGEM", &E::aliqEstadoOrigem, {}, std::nullopt, true},
    {F::SituacaoIpi, "SITUACAO_TRIBUTARIA_IPI", &E::sitTribIpi, {B::Ipi}, C::SituacaoIpi},
    {F::AliquotaIpi, "IPI", &E::aliqIpi, {B::Ipi}, C::AliquotaIpi},
    {F::BaseIpi, "BASE_CALCULO_IPI", &E::baseIpi, {B::Ipi}, C::BaseIpi},
    {F::SituacaoPisCofins, "SITUACAO_TRIBUTARIA_PIS", &E::sitTribPisCofins, {B::Pis, B::Cofins}, C::SituacaoPisCofins},
    {F::BasePis, "BASE_CALCULO_PIS", &E::basePis, {B::Pis, B::Cofins}, C::BasePisCofins},
    {F::BaseCofins, "BASE_CALCULO_COFINS", &E::baseCofins, {B::Cofins}, C::BasePisCofins},
    {F::AliquotaPis, "ALIQUOTA_PERCENTUAL_PIS", &E::aliqPis, {B::Pis}, C::AliquotaPis},
    {F::AliquotaCofins, "ALIQUOTA_PERCENTUAL_COFINS", &E::aliqCofins, {B::Cofins}, C::AliquotaCofins},
    {F::BaseIss, "BASE_CALCULO_ISS", &E::baseIss, {B::Iss}, C::BaseAliquotaIss},
    {F::AliquotaIss, "ALIQUOTA_ISS", &E::aliqIss, {B::Iss}, C::BaseAliquotaIss},
    {F::BaseIva, "BASE_CALCULO_ICMS", &E::base, {}, C::BaseIva, false, false, true},
    {F::AliquotaIva, "ICMS", &E::aliq, {}, C::AliquotaIva},
    {F::ImpostoIva, "VALOR_ICMS_NFE", &E::valorIcms, {}, std::nullopt, true, false, true},
};

double Numero(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }
QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

const char* ColunaCaixa(CaixaLiberada caixa)
{
    switch (caixa) {
    case B::BaseIcms: return "TRIBUTACAO_ALTERADA_MANUAL";
    case B::Icms: return "LIBERADO_VALOR_ICMS_NFE1";
    case B::Ipi: return "LIBERADO_VALOR_IPI_NFE1";
    case B::Cofins: return "LIBERADO_VALOR_COFINS_NFE1";
    case B::Pis: return "LIBERADO_VALOR_PIS_NFE1";
    case B::Iss: return "LIBERADO_VALOR_ISS1";
    case B::Desoneracao: return "LIBERA_VALOR_DESONERACAO1";
    }
    return "";
}

bool& Caixa(CaixasLiberadas& c, CaixaLiberada caixa)
{
    switch (caixa) {
    case B::BaseIcms: return c.baseIcms;
    case B::Icms: return c.icms;
    case B::Ipi: return c.ipi;
    case B::Cofins: return c.cofins;
    case B::Pis: return c.pis;
    case B::Iss: return c.iss;
    case B::Desoneracao: return c.desoneracao;
    }
    return c.baseIcms;
}

bool Caixa(const CaixasLiberadas& c, CaixaLiberada caixa) { return Caixa(const_cast<CaixasLiberadas&>(c), caixa); }

std::span<const LinhaCampo> TabelaCampos() { return kTabela; }

const LinhaCampo& LinhaDe(CampoItem campo)
{
    const auto it = std::find_if(std::begin(kTabela), std::end(kTabela), [campo](const LinhaCampo& l) { return l.campo == campo; });
    if (it == std::end(kTabela)) throw std::logic_error("campo sem linha na tabela");
    return *it;
}

void EntraCampo(EstadoItemEntrada& estado, CampoItem campo, const QVariant& valor)
{
    std::visit(
        [&](auto membro) {
            auto& par = estado.*membro;
            if constexpr (std::is_same_v<std::decay_t<decltype(par)>, Par<double>>) par.antigo = Numero(valor);
            else par.antigo = Texto(valor);
        },
        LinhaDe(campo).par);
}

SaidaCampo SaiCampo(EstadoItemEntrada& estado, CampoItem campo, const QVariant& valor, const CaixasLiberadas& liberadas,
                    bool liminar)
{
    const LinhaCampo& linha = LinhaDe(campo);
    SaidaCampo s;
    std::visit(
        [&](auto membro) {
            auto& par = estado.*membro;
            if constexpr (std::is_same_v<std::decay_t<decltype(par)>, Par<double>>) par.novo = Numero(valor);
            else par.novo = Texto(valor);
            s.mudou = par.novo != par.antigo;
            if (linha.avancaAntigo) par.antigo = par.novo;
        },
        linha.par);
    s.liberadas = liberadas;
    if (s.mudou) {
        s.reseta = linha.reseta;
        for (CaixaLiberada c : linha.reseta) Caixa(s.liberadas, c) = false;
        s.marcaAlteradaManual = linha.marcaAlteradaManual;
    }
    if (linha.chamada && (s.mudou || !linha.soComMudanca))
        s.atualizacoes = AtualizacoesDe(*linha.chamada, s.liberadas, s.mudou, liminar);
    return s;
}

} // namespace tulva::entry_notes::items

namespace tulva::entry_notes::items {

ResultadoLiberado ClicaLiberado(const EntradaLiberado& e)
{
    using B = CaixaLiberada;
    using K = ResultadoLiberado::Checagem;
    ResultadoLiberado r;
    if (!e.emEdicao) return r;
    r.executou = true;
    const bool marcada = Caixa(e.caixas, e.caixa);
    const auto semSituacao = [&](std::initializer_list<B> caixas) {
        r.grava.clear();
        for (B c : caixas) {
            r.desmarca.append(c);
            r.grava.append({c, false});
        }
        r.liberado = r.foca = false;
        r.checagem = K::Nenhuma;
        r.atualizaRegras = false;
        r.recalcula.reset();
    };
    const auto recalcula = [&](bool AtualizacoesSituacao::* flag) {
        if (e.doUsuario && !marcada) {
            AtualizacoesSituacao a;
            a.*flag = true;
            r.recalcula = a;
        }
    };
    r.atualizaRegras = true;
    r.liberado = marcada;
    r.foca = marcada;
    switch (e.caixa) {
    case B::BaseIcms:
        r.grava.append({B::BaseIcms, marcada});
        if (e.doUsuario) {
            // A base typed by hand makes a typed ICMS value meaningless: the value box is given back.
            if (e.caixas.icms) r.desmarca.append(B::Icms);
            AtualizacoesSituacao a;
            a.valorImposto = true;
            if (!marcada) a.base = a.basePisCofins = a.valorPis = a.valorCofins = true;
            r.recalcula = a;
        }
        break;
    case B::Icms:
        r.grava.append({B::Icms, marcada});
        if (!e.situacaoIcms) {
            semSituacao({B::Icms});
            return r;
        }
        r.checagem = K::Icms;
        recalcula(&AtualizacoesSituacao::valorImposto);
        break;
    case B::Ipi:
        r.grava.append({B::Ipi, marcada});
        if (!e.situacaoIpi) {
            semSituacao({B::Ipi});
            return r;
        }
        r.checagem = K::Ipi;
        recalcula(&AtualizacoesSituacao::valorIpi);
        break;
    case B::Iss:
        r.grava.append({B::Iss, marcada});
        if (e.baseIss <= 0 || e.aliquotaIss <= 0) {
            semSituacao({B::Iss});
            return r;
        }
        r.checagem = K::Iss;
        recalcula(&AtualizacoesSituacao::valorIss);
        break;
    case B::Pis:
    case B::Cofins:
        // Either box stores both.
        r.grava.append({B::Pis, e.caixas.pis});
        r.grava.append({B::Cofins, e.caixas.cofins});
        if (!e.situacaoPisCofins) {
            semSituacao({B::Pis, B::Cofins});
            return r;
        }
        r.checagem = K::PisCofins;
        recalcula(e.caixa == B::Pis ? &AtualizacoesSituacao::valorPis : &AtualizacoesSituacao::valorCofins);
        break;
    case B::Desoneracao:
        r.grava.append({B::Desoneracao, marcada});
        if (!e.situacaoIcms) {
            semSituacao({B::Desoneracao});
            return r;
        }
        recalcula(&AtualizacoesSituacao::valorDesoneracao);
        break;
    }
    return r;
}

} // namespace tulva::entry_notes::items

/*
 * Checks and recalculates how a note's header discount and extra expenses are spread over its
 * items. One group of functions compares an item's apportioned cost with its expected value and
 * words the refusals for divergent items and closed tax periods. Another decides from the header's
 * old and new values whether the items need recalculating. The recalculation then runs each item
 * through the tax calculation, collects the shares in parallel lists and puts the rounding residue
 * on a single item. Nothing here keeps state between calls.
 */
#include "entry_notes/detail/TotaisNotaEntrada.h"

#include "entry_notes/items/ImpostoItemEntrada.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

// Rounds to the nearest whole cent, halves away from zero, so 0.1 + 0.2 and 0.3 both give 30
// despite their different binary values.
std::int64_t Centavos(double valor)
{
    return std::llround(valor * 100.0);
}

double ValorEsperadoRateioNota(const RateioItemNota& r)
{
    // The item's discount counts only when the header has both a discount and a positive total.
    // With 100 of value, 10 of discount, 5 of freight and 2 of expenses the result is 97, or 107
    // when the header discount is zero.
    const bool desconta = r.descontosCabecalho > 0 && r.totalProdutosMaisServicos > 0;
    return r.valorTotal - (desconta ? r.descontoNota : 0) + r.valorFrete + r.despesasAcessorias;
}

bool ItemComDivergenciaRateio(const RateioItemNota& r)
{
    return Centavos(ValorEsperadoRateioNota(r)) != Centavos(r.totalRateado);
}

QString MensagemDivergenciaRateio(const QStringList& materiais)
{
    if (materiais.isEmpty()) return {};
    return u"Existem os itens ("_s + materiais.join(u',')
           + u") com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!"_s;
}

QString MensagemApuracaoFechada(long long itensIcmsIpi, long long itensPisCofins)
{
    // The combined case must come first, or the ICMS/IPI text would hide that PIS/COFINS is closed
    // too.
    if (itensIcmsIpi > 0 && itensPisCofins > 0)
        return u"Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. "
               u"Por favor, reabra as apurações para prosseguir com a reabertura da Nota!"_s;
    if (itensIcmsIpi > 0)
        return u"Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, "
               u"reabra a apuração para prosseguir com a reabertura da Nota!"_s;
    if (itensPisCofins > 0)
        return u"Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, "
               u"reabra a apuração para prosseguir com a reabertura da Nota!"_s;
    return {};
}

DecisaoRecalculo DecideRecalculo(const ValoresCabecalho& antes, const ValoresCabecalho& agora, double valorServico)
{
    // Tested before the comparison with the old values, so expenses without products or services
    // are refused even when nothing changed.
    if (agora.despesas > 0 && agora.totalProdutos == 0 && valorServico == 0) return DecisaoRecalculo::RecusaDespesasSemProdutos;
    if (agora.totalProdutos == antes.totalProdutos && agora.descontos == antes.descontos && agora.despesas == antes.despesas)
        return DecisaoRecalculo::Nada;
    // A changed product total alone matters only if there is something to apportion. A discount
    // going from 10 to 0 still recalculates, because the old value was positive.
    if (antes.despesas <= 0 && agora.despesas <= 0 && antes.descontos <= 0 && agora.descontos <= 0) return DecisaoRecalculo::Nada;
    return DecisaoRecalculo::Recalcula;
}

ResiduoRateio ResiduoRateioNota(const std::vector<Currency>& totais, const std::vector<Currency>& descontos,
                                const std::vector<Currency>& acrescimos, Currency totalCabecalho, Currency desconto,
                                Currency acrescimo)
{
    ResiduoRateio r;
    if (totais.empty() || (desconto <= Currency() && acrescimo <= Currency())) return r;
    Currency soma, somaDescontos, somaAcrescimos;
    int maior = 0;
    for (std::size_t k = 0; k < totais.size(); ++k) {
        soma += totais[k];
        somaDescontos += descontos[k];
        somaAcrescimos += acrescimos[k];
        // The strict comparison keeps the first of equal largest items.
        if (totais[k] > totais[maior]) maior = static_cast<int>(k);
    }
    // Unless the items add up exactly to the header total, the difference is not mere rounding and
    // no residue is assigned.
    if (soma != totalCabecalho) return r;
    r.desconto = desconto - somaDescontos;
    r.acrescimo = acrescimo - somaAcrescimos;
    if (r.desconto != Currency() || r.acrescimo != Currency()) r.indice = maior;
    return r;
}

std::vector<ItemRecalculado> RecalculaItensNota(const std::vector<ItemRecalculo>& itens, const NotaRecalculo& nota,
                                                Currency totalCabecalho)
{
    std::vector<ItemRecalculado> r;
    r.reserve(itens.size());
    std::vector<Currency> totais, descontos, acrescimos;
    for (const ItemRecalculo& i : itens) {
        items::EntradaImpostoItem e;
        e.aliquota = i.icms;
        e.reducao = i.reducao;
        e.base = i.base;
        e.valorIcms = i.valorIcms;
        e.descontoNota = nota.desconto;
        e.valorMercadoria = i.valorMercadoria;
        e.totalNota = nota.totalNota;
        e.despesasNota = nota.despesas;
        e.frete = i.valorFrete;
        e.ipiNaBase = i.ipiNaBase;
        e.tipoTributacao = i.tipoTributacao;
        e.atualizaBase = true;
        e.calculaValor = true;
        e.naoConsideraDesconto = i.naoConsideraDesconto;
        e.pais5860 = nota.pais5860;
        e.moedaNacional = nota.moedaNacional;
        // The residue is the note's own step below, over all the items at once.
        const items::ImpostoItem c = items::CalculaImpostoItemEntrada(e, {}, i.valorTotal);
        ItemRecalculado n;
        n.chave = i.chave;
        n.icms = c.aliquota;
        n.reducao = c.reducao;
        n.base = c.base;
        n.valorIcms = c.valorIcms;
        // The calculated copy keeps the share before the residue; only descontoNota is adjusted
        // below, and the expenses work alike.
        n.descontoNota = n.descontoCalculado = c.descontoRateado;
        n.despesas = n.despesasCalculadas = c.despesaRateada;
        n.descontoAntes = i.descontoNota;
        n.despesasAntes = i.despesas;
        r.push_back(n);
        totais.push_back(i.valorTotal);
        descontos.push_back(n.descontoNota);
        acrescimos.push_back(n.despesas);
    }
    const ResiduoRateio residuo = ResiduoRateioNota(totais, descontos, acrescimos, totalCabecalho, nota.desconto, nota.despesas);
    // The index fits r because the loop fills it in step with totais.
    if (residuo.indice >= 0) {
        r[residuo.indice].descontoNota += residuo.desconto;
        r[residuo.indice].despesas += residuo.acrescimo;
    }
    return r;
}

} // namespace tulva::entry_notes::detail

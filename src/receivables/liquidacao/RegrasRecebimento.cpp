// The staging amounts of a settlement's title.
#include "receivables/liquidacao/RegrasRecebimento.h"

namespace tulva::receivables::liquidacao {

// Splits a title's fine, interest, early discount and abatement over two additions and two
// discounts, and later rebalances gross against net. ValoresStaging takes gross and net from the
// list as they are, so the two need not agree until AtualizaValor recomputes one from the other.
ValoresRecebimento ValoresStaging(const TituloRecebimento& t, const ParametrosRecebimento& p, const QDate& dataBase,
                                  bool devolucaoIntegral)
{
    using platform::Currency;
    ValoresRecebimento v;
    if (devolucaoIntegral) return v;
    v.bruto = t.valorAberto.roundedToCents();
    v.liquido = t.valorAtualizado.roundedToCents();
    // The day count is just a gate: fine and interest arrive as finished amounts and are not
    // multiplied by it.
    if (t.diasAtraso > 0) {
        v.acrescimo1 = (p.acrescimo1Multa ? t.valorMulta : Currency()) + (p.acrescimo1Mora ? t.valorMora : Currency());
        v.acrescimo2 = (p.acrescimo2Multa ? t.valorMulta : Currency()) + (p.acrescimo2Mora ? t.valorMora : Currency());
    }
    // An empty discount date never qualifies.
    if (t.dataDesconto.isValid() && dataBase <= t.dataDesconto) {
        const Currency antecipado = v.bruto.percent(t.desconto);
        if (p.desconto1DescontoAte) v.desconto1 += antecipado;
        if (p.desconto2DescontoAte) v.desconto2 += antecipado;
    }
    if (p.desconto1Abatimento) v.desconto1 += t.abatimento;
    if (p.desconto2Abatimento) v.desconto2 += t.abatimento;
    v.acrescimo1 = v.acrescimo1.roundedToCents();
    v.acrescimo2 = v.acrescimo2.roundedToCents();
    v.desconto1 = v.desconto1.roundedToCents();
    v.desconto2 = v.desconto2.roundedToCents();
    return v;
}

void AtualizaValor(ValoresRecebimento& v, bool pelaBruto)
{
    if (pelaBruto)
        v.liquido = (v.bruto + v.acrescimo1 + v.acrescimo2 - v.desconto1 - v.desconto2).roundedToCents();
    else
        v.bruto = (v.liquido - v.acrescimo1 - v.acrescimo2 + v.desconto1 + v.desconto2).roundedToCents();
}

} // namespace tulva::receivables::liquidacao

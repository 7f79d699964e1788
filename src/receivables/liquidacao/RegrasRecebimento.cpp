// The staging amounts of a settlement's title.
#include "receivables/liquidacao/RegrasRecebimento.h"

#include "frame/Texto.h"

namespace tulva::receivables::liquidacao {

ValoresRecebimento ValoresStaging(const TituloRecebimento& t, const ParametrosRecebimento& p, const QDate& dataBase,
                                  bool devolucaoIntegral)
{
    ValoresRecebimento v;
    if (devolucaoIntegral) return v;
    const auto centavos = [](double x) { return frame::ArredondaDecimais(2, x); };
    v.bruto = centavos(t.valorAberto);
    v.liquido = centavos(t.valorAtualizado);
    if (t.diasAtraso > 0) {
        v.acrescimo1 = (p.acrescimo1Multa ? t.valorMulta : 0) + (p.acrescimo1Mora ? t.valorMora : 0);
        v.acrescimo2 = (p.acrescimo2Multa ? t.valorMulta : 0) + (p.acrescimo2Mora ? t.valorMora : 0);
    }
    // An empty discount date never qualifies.
    if (t.dataDesconto.isValid() && dataBase <= t.dataDesconto) {
        const double antecipado = v.bruto * t.desconto / 100;
        if (p.desconto1DescontoAte) v.desconto1 += antecipado;
        if (p.desconto2DescontoAte) v.desconto2 += antecipado;
    }
    if (p.desconto1Abatimento) v.desconto1 += t.abatimento;
    if (p.desconto2Abatimento) v.desconto2 += t.abatimento;
    v.acrescimo1 = centavos(v.acrescimo1);
    v.acrescimo2 = centavos(v.acrescimo2);
    v.desconto1 = centavos(v.desconto1);
    v.desconto2 = centavos(v.desconto2);
    return v;
}

void AtualizaValor(ValoresRecebimento& v, bool pelaBruto)
{
    if (pelaBruto)
        v.liquido = frame::ArredondaDecimais(2, v.bruto + v.acrescimo1 + v.acrescimo2 - v.desconto1 - v.desconto2);
    else
        v.bruto = frame::ArredondaDecimais(2, v.liquido - v.acrescimo1 - v.acrescimo2 + v.desconto1 + v.desconto2);
}

} // namespace tulva::receivables::liquidacao

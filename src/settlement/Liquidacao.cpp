// The settlement rule of a receivable title and the hold of a return's movement (see Liquidacao.h).
#include "settlement/Liquidacao.h"

#include <algorithm>

namespace tulva::settlement {

using platform::Currency;

// Decides settlements from values alone: DecideLiquidacao walks the receipts in list order, adds
// each to a running total and asks FaltaLiquidar what a conversion covers. The first receipt to
// bring the total to the limit fixes the write-off's date, type and user; later ones only raise
// the total, so the order of the list matters.
bool Liquidacao::operator==(const Liquidacao& o) const
{
    return baixado == o.baixado && valorRecebido == o.valorRecebido && dataBaixa == o.dataBaixa
        && codigoTipoBaixa.isNull() == o.codigoTipoBaixa.isNull()
        && (codigoTipoBaixa.isNull() || codigoTipoBaixa.toDouble() == o.codigoTipoBaixa.toDouble())
        && usuarioBaixa == o.usuarioBaixa;
}

Currency FaltaLiquidar(const Valor& valor, const Valor& abatimento, Currency recebido)
{
    if (!valor) return Currency();
    return std::max(*valor - abatimento.value_or(Currency()) - recebido, Currency());
}

Liquidacao DecideLiquidacao(const TituloLiquidacao& titulo)
{
    Liquidacao l;
    const Currency limite = titulo.valor ? *titulo.valor - titulo.abatimento.value_or(Currency()) : Currency();
    for (const Recebimento& r : titulo.recebimentos) {
        // A conversion depends on the total so far: with a limit of 90 and 30 received, it adds
        // 60.
        l.valorRecebido += r.tipo == TipoRecebimento::Conversao ? FaltaLiquidar(titulo.valor, titulo.abatimento, l.valorRecebido)
                                                                 : r.valor;
        // With value 100 and abatement 10 the limit is 90: receipts of 50, 40 and 5 settle on the
        // second, and the total ends at 95.
        if (!l.baixado && titulo.valor && l.valorRecebido >= limite) {
            l.baixado = true;
            l.dataBaixa = r.data;
            l.codigoTipoBaixa = r.tipoBaixa;
            l.usuarioBaixa = r.usuario;
        }
    }
    return l;
}

bool RetemMovimento(const MovimentoRetorno& m, const QString& tipoDesconto, const QString& tipoAcrescimo)
{
    const QString desconto = tipoDesconto.toUpper();
    const QString acrescimo = tipoAcrescimo.toUpper();
    // An addition of zero is no addition, so neither setting holds the movement for it.
    const bool comAcrescimo = m.valorAcrescimo > Currency();
    return m.executaMovBancario
        && ((desconto == u"N" && m.valorTitulo > m.valorPago) || (acrescimo == u"N" && comAcrescimo && !m.vencido)
            || (acrescimo == u"T" && comAcrescimo));
}

} // namespace tulva::settlement

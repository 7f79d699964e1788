/*
 * Small value rules for re-invoiced orders: how a plate and a shipped quantity are stored, and
 * whether an item is picked again or counts as shipped.
 */
#include "orders/RegrasRefaturamento.h"

#include <cmath>

namespace tulva::orders {

QVariant PlacaRomaneio(const QVariant& placa)
{
    if (placa.isNull()) return placa;
    const QString texto = placa.toString();
    const QString limpa = texto.trimmed();
    // An already spaced "ABC 1234" has eight characters, so it returns unchanged, with any outer
    // blanks kept.
    if (limpa.size() != 7) return texto;
    return QVariant(limpa.left(3) + QLatin1Char(' ') + limpa.mid(3, 4));
}

double QuantidadeExpedidoGravada(double quantidade)
{
    return std::round(quantidade); // halves away from zero, as the database's ROUND
}

ExpedicaoRefaturamento RegraRastreabilidade(bool rastreabilidade, const QVariant& modoEmbarqueOrigem,
                                            double quantidadeRefaturar, double pesoRefaturar)
{
    // A Null mode reads as empty text, not "B", so under traceability the item is picked again.
    if (rastreabilidade && modoEmbarqueOrigem.toString() != QLatin1String("B"))
        return {QStringLiteral("L"), 1, 0, 0};
    return {QStringLiteral("B"), 0, quantidadeRefaturar, pesoRefaturar};
}

} // namespace tulva::orders

#pragma once

#include <QString>
#include <QVariant>

namespace tulva::orders {

// The re-invoicing's rules apart from its windows. Table tests in
// tests/orders/RegrasRefaturamentoTest.cpp.

// A romaneio's plate: seven characters (trimmed) are stored as three, a blank and four
// ("ABC1234" gives "ABC 1234"); Null stays Null; anything else is stored as it is.
QVariant PlacaRomaneio(const QVariant& placa);

// A re-invoiced item's shipped units as stored: the whole number nearest, halves away from zero.
double QuantidadeExpedidoGravada(double quantidade);

// How a re-invoiced item ships. With the company's traceability and a source item not shipped
// manually ('B'), it is picked again: 'L', locked, nothing shipped. Otherwise it counts as shipped
// ('B') with what is re-invoiced.
struct ExpedicaoRefaturamento {
    QString modoEmbarque;
    int travaQtdeItemRefaturado = 0;
    double quantidadeExpedido = 0;
    double quantidadePeso = 0;
};
ExpedicaoRefaturamento RegraRastreabilidade(bool rastreabilidade, const QVariant& modoEmbarqueOrigem,
                                            double quantidadeRefaturar, double pesoRefaturar);

} // namespace tulva::orders

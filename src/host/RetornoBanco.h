#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>

namespace tulva::host {

// What the bank reports for one title of a remittance.
struct OcorrenciaTitulo {
    int ocorrencia = 6;            // the bank's occurrence: 06 liquidation, 09 write-off, ...
    qint64 pagoCentavos = -1;      // what was paid; -1: the title's amount
    bool semIdentificacao = false; // the bank lost the title's numbers: neither the company's
                                   // identification nor the bank's own number comes back
};

// The bank's side of the demo and of the tests of the return road: the FEBRABAN 240 return a bank
// sends for a FEBRABAN 240 remittance, one segment T and one segment U per segment P, with the
// title's own identification (positions 196-220 of P) back in positions 106-130 of T, and the
// occurrence and payment of the title on the day given. The n-th title of the remittance takes
// the n-th entry of `titulos`; titles beyond the list are paid in full (occurrence 06). Records of
// 240 characters ended by CR LF. A file that is not a FEBRABAN 240 remittance is refused.
QByteArray RetornoCobranca240(const QByteArray& remessa, const QDate& pagamento, const QList<OcorrenciaTitulo>& titulos = {});

// The return of a remittance whose titles were all paid in full.
inline QByteArray RetornoLiquidacao240(const QByteArray& remessa, const QDate& pagamento)
{
    return RetornoCobranca240(remessa, pagamento);
}

} // namespace tulva::host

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

// The bank's side of the demo, the tests and the benchmark of the return road: the return files a
// bank sends for a remittance of ours.
//
// The FEBRABAN 240 return a bank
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

// The Bradesco CNAB 400 return a bank sends for a Bradesco CNAB 400 (or 444) remittance: a header
// ("02RETORNO", the bank at 77-79, the credit date at 380-385), one detail "1" per detail of the
// remittance, carrying back what the remittance sent for the title (the company's identification
// at 21-37, the seu número with the account and title keys at 38-62, the nosso número at 71-82),
// the occurrence at 109-110 on the day given (111-116), no charges (176-201), the amount paid
// (254-266), the credit date (296-301) and reasons "00" (319-328), and a trailer "9"; the records
// numbered at 395-400. `titulos` as in RetornoCobranca240; a title without its identification
// comes back with blanks at 38-62 and 71-82. Records of 400 characters ended by CR LF. A file that
// is not a Bradesco CNAB 400 remittance is refused.
QByteArray RetornoCobranca400Bradesco(const QByteArray& remessa, const QDate& pagamento,
                                      const QList<OcorrenciaTitulo>& titulos = {});

// The CNAB 240 return a bank sends for a CNAB 240 supplier-payment remittance of ours: every record
// of the remittance back as it went, the file header marked a return (143 "2"), and each payment's
// detail (segments A, J, N, O) with its occurrence codes at 231-240 ("00", paid, unless
// `ocorrencias` gives the n-th payment's, counted from 0 in the file's order) and, in segment A,
// the date and amount actually credited (155-162 and 163-177, the remittance's 94-101 and
// 120-134). Records of 240 characters ended by CR LF. A file that is not a CNAB 240 remittance is
// refused.
QByteArray RetornoPagamento240(const QByteArray& remessa, const QList<QByteArray>& ocorrencias = {});

} // namespace tulva::host

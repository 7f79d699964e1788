#pragma once

#include <QString>
#include <QTextStream>

namespace tulva::platform {
class Connection;
}

namespace tulva::host {

// The supplier-payment roads for a newcomer: a new payment of the sample company 1 (made when
// missing, as the collection roads make it) sent through the host's own payment window, whose
// password window calls the writer of the payment's bank in libtulvafin; the file is written into
// pasta and printed with the payment's recorded state.
enum class EstradaPagamento { Pagfor, Brasil240, Bradesco240 };

// Bradesco PAGFOR: a credit at Bradesco and a DOC to another bank. Banco do Brasil CNAB 240: a
// credit (service 20) and a boleto without a document value (service 98), in two batches.
// Returns the file's path.
QString DemoPagamento(const QString& pasta, QTextStream& out, EstradaPagamento estrada = EstradaPagamento::Pagfor);

// The road's payment account (its payment parameters writing into pasta, an absolute folder) and
// its bank's writer, with the sample supplier 9101; made once, the folder set on every run.
// Returns the account's key.
int CadastrosPagamento(platform::Connection& banco, EstradaPagamento estrada, const QString& pasta);

// Sends the approved payment from the host's payment window (its password window confirmed),
// the file written into pasta (absolute) under the name the run takes, an earlier file of that
// name removed first; the payment must be recorded as sent. What the host says goes to out.
// Returns the file's path.
QString EnviaPagamento(platform::Connection& banco, qint64 pagamento, const QString& pasta, QTextStream& out);

// The payment return road: a Bradesco CNAB 240 payment sent as above, the bank's return of its
// file (every payment paid) read in the host's own return window by the reader bank 237 names;
// the return file and the rows the window listed are printed.
void DemoRetornoPagamento(const QString& pasta, QTextStream& out);

} // namespace tulva::host

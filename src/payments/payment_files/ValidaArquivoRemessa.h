#pragma once

#include "payments/payment_files/ContratoPagamentoEletronico.h"

#include <QString>
#include <QStringList>

namespace tulva::payments {

class ExecucaoRemessaPagamento;

// The check of a written payment file before it is sent, by the payment's bank and layout
// (CODIGO_BANCO and LEIAUTE_PAGFOR of Q_Pagamento): every line has the layout's width (the first
// line that has not is named, and no later line is measured); the file header (and, for the
// batch layouts, the batch header) has its record types; the last line is a trailer whose counts
// match the lines read; the titles written match the writer's counters; the amounts written add
// up to the payment's total. A file is never changed.
//
// The banks' rules, in order:
//   width   1: 240; 237: 500 under "CNAB 500", 240 under "CNAB 240"; 341, 356, 399: 240; 409:
//           320; 33, 756: 240; then "CNAB 240": 240; 745: 600 for lines beginning "PAY", 100 for
//           "TRL", other lines not measured; then "CNAB 320/400/500/600": that width; else 0
//           (every line with a character fails).
//   headers 1, 237 "CNAB 240", 341, 356, 399: line 1 positions 1-3 the bank and 8 "0", line 2
//           the bank and "1"; 237 "CNAB 500": position 1 "0" and 495-500 "1"; 409: position 1
//           "0" and 315-320 "1". A header fault ends the checks.
//   trailer the last line after the headers: record type 9 at position 8 (batch layouts) or 1
//           (237 "CNAB 500", 409), "TRL" (745); then the line count at 495-500 (237 "CNAB
//           500"), 315-320 (409), 4-18 plus 1 (745: the "PAY" records and the "TRL").
//   titles  1, 237 "CNAB 240", 341, 356, 399: QtdRegistrosArquivo − QtdRegistrosControle;
//           237 "CNAB 500": the lines less 2; 409: QtdRegistrosArquivo + QtdRegistrosControle;
//           each must equal QtdTitulosGerados. Other banks: not checked.
//   total   ValorTotalGerado and ValorTotalPagamento written with two decimals are equal.
// A position read as a number that holds no number fails its check, as a wrong number does.
// Returns the messages of the faults, in the order of the checks (none: the file is sound).
QStringList FalhasArquivoRemessa(const QString& caminho, int banco, const QString& leiaute,
                                 const ContadoresRemessaPagamento& contadores, double qtdTitulosGerados);

// TF_Enviar_Pagamento_Banco_Senha.ValidaArquivoRemessa: the check of the run's closed file
// (ArquivoRemessa): each fault is shown in its own message (information, OK) and sets
// ErroArquivoRemessa, which is never cleared here. A file that cannot be read raises.
void ValidaArquivoRemessa(ExecucaoRemessaPagamento& execucao);

} // namespace tulva::payments

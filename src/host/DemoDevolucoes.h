#pragma once

#include <QString>
#include <QTextStream>

namespace tulva::host {

// The returns road ("devolucoes"), through the host program's "Devoluções Notas Saída" and the
// return-note layouts of libtulvafat, on sample data of company 1 (made when missing): customer
// 9871 returns two products of outgoing note 9871 on entry note 9871 (ICMS and IPI entry lines),
// return 9871, put back unprinted on every run. With impressao/pasta_arquivos set to
// pasta/devolucoes and the screen's layout to ex_impressao_nota_devolucao_duvesca_ibiuna for the
// run, a roteiro marks the return, clicks "&Imprimir" and confirms the printer: the job's first
// lines and the return as recorded (SITUACAO, NUMERO_NOTA_ENTRADA) are printed on out. Company 1's
// note sequence, which the marking moves, is given back after the run.
void DemoDevolucoes(const QString& pasta, QTextStream& out);

} // namespace tulva::host

#pragma once

#include <QString>
#include <QTextStream>

namespace tulva::host {

// The titles list road for a newcomer, through the host program and the real titles list of
// libtulvafin, on sample data of company 1 (the collection roads' sample company, made when
// missing): three sample titles numbered "TR-DEMO-" (one open, one overdue whose customer's name
// holds a comma, one settled), searched with every situation by a roteiro in ex_titulo_receber,
// marked with "Selecionar Todos" and exported as pasta/titulos_receber.csv, whose lines are
// printed on out.
void DemoTitulos(const QString& pasta, QTextStream& out);

} // namespace tulva::host

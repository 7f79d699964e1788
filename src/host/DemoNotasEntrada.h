#pragma once

#include <QString>
#include <QTextStream>

namespace tulva::host {

// The entry-note console's road for a newcomer, through the host program and the real console of
// libtulvafat (Ex_F_Nota_Entrada_Novo), on sample data of company 1 (made when missing): supplier
// 9801 with three entry notes of its NF-e, each with its stored XML, two entered two days ago and
// one 120 days ago. A roteiro finds the old one by its access key typed with separators (a key
// search ignores the period and the situations), then exports the two recent ones from
// "Exportar XML em pasta local" into pasta/xml_entrada (company 1's base folder for the run, emptied
// first); the files written are printed on out with their sizes.
void DemoNotasEntrada(const QString& pasta, QTextStream& out);

} // namespace tulva::host

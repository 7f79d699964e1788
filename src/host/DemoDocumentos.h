#pragma once

#include <QString>
#include <QTextStream>

namespace tulva::host {

// The Documents run for a newcomer, through the host program and libtulvafat, on sample data of
// company 1: romaneio 9604 with two authorised notes, 96041 paid by a "CA" species (its title
// prints as a duplicata) and 96051 by bank 1's boleto species (its approved title on account
// 9004 prints as a boleto; its boleto made afresh on every run). A roteiro in
// executa_faturamento hands the romaneio to the e-Doc console ("e-Doc"), ticks both notes and
// presses "Documentos": the duplicata is previewed (the standard layout for the run) and the
// boleto form prints the boleto, whose file the printer would get is copied into `pasta`. The
// recorded boleto and the file are printed on out.
void DemoDocumentos(const QString& pasta, QTextStream& out);

} // namespace tulva::host

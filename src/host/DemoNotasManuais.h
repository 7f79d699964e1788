#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>

namespace tulva::host {

// The manual-note road for a newcomer, through the host program and the real manual-note list of
// libtulvafat (ex_nota_avulsa), on sample data of company 1 (made when missing): a category that
// sells on NF-e, the sample customer with its entity, a condition of two instalments. A roteiro
// types a new note (category, customer, currency, values, condition, charge species) and saves it,
// numbered by the category and given its condition's titles when asked; a second roteiro opens it
// from the list and closes it for emission, which lists its divergence (it has no items). The
// note, its titles and its divergence are printed on out. Company 1's sales parameters are set for
// the run (NF-e in production, species NFe, series 1) and given back after it.
// Then the sample manual note 9891 (three items, ICMS, one title; put back in typing with its
// stored number on every run) is printed through ex_impressao_nota_avulsa_quendal, its printer
// dialog confirmed, into pasta/notas-manuais: the job's file and a few of its lines are printed,
// with the note as recorded (situation, form number from company 1's form sequence, title).
void DemoNotasManuais(const QString& pasta, QTextStream& out);

// The item road ("nota-manual-item"), through the host and ex_nota_avulsa on the same sample
// data: a roteiro types a new note for customer 9891 (in the company's state), adds one item of
// product 9881, whose ICMS group gives its CST, rate and nature, and closes the note for
// emission; the note's number, totals, item, tax lines and situation ('G') are printed on out.
// Company 1's sales parameters are set for the run and given back after it.
void DemoNotaManualItem(const QString& pasta, QTextStream& out);

// A line of a printer job as text: the printer's ESC sequences left out (an absolute position,
// ESC $ and its two bytes, becomes a space), and the other control bytes too.
QString SemControles(const QByteArray& linha);

} // namespace tulva::host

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

// The entry-note road to its close: company 1's NF-e 9811 of supplier 9801 (stock category 9802)
// typed from the console's "Novo" through the host, given two items of material 9811 through
// "Adiciona" and the item window, its products' total typed and closed with "&Fechar Nota"; the
// note is printed on out with its items, the stock movements the close posted and its tax rows.
// The last run's note is taken away first.
void DemoNotaEntrada(QTextStream& out);

// The supplier-document import road: company 1's destined NF-e 9821 of supplier 9801 (one item,
// two instalments), held by the tax authority's service stand-in, on "Importação XML" of
// tulvafat's entry-note console through the host: found, downloaded, then "&Gerar Nota Entrada"
// opens the import form through the console's import seam, where the entry date and category 9803
// (whose remembered mappings fill the item) are typed and "&Importar" pressed; the same document
// generated again is refused. The note, its items and titles are printed on out, read back from the
// database. The company's document-manager parameters point at the emission server's stand-in for
// the run. The last run's note of the key is taken away first.
void DemoImportacaoXml(QTextStream& out);

} // namespace tulva::host

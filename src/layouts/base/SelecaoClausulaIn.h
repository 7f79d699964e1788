#pragma once

#include <QString>
#include <QVariant>

namespace tulva::layouts {

// The notes a layout prints from the invoiced-notes browser's comma list clausula_in (the
// SEQUENCIAL_NOTA_SAIDA of the chosen notes, for companies whose notes do not go under key 0).
// The list is data: it is read as numbers and travels as one bound array, never pasted into the
// statement; a list that holds anything but keys is refused before a job opens.

// The list's keys: each element, blanks around it dropped, a whole number of 1 to 18 digits. An
// empty (or blank) list holds no notes: the layout prints nothing and fails nothing. Anything
// else (a letter, a sign, a decimal point, an empty element, a parenthesis) is refused with
// platform::Error "A lista de notas selecionadas contém um valor que não é um número: "...".",
// the offending element shown (cut to 30 characters).
QVariantList NumerosClausulaIn(const QString& lista);

// The list as the value of the one parameter :clausula_in of CondicaoClausulaIn (a PostgreSQL
// array of numbers), refused as NumerosClausulaIn says.
QString ArrayClausulaIn(const QString& lista);

// The condition a note cursor's text takes for the list: " AND <key column> = ANY (CAST(
// :clausula_in AS numeric[]))". The column is the layout's own text (the alias its select gives
// the note), never a value.
QString CondicaoClausulaIn(const char* colunaChave);

} // namespace tulva::layouts

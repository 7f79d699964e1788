#pragma once

#include <QString>
#include <QStringList>

namespace tulva::frame {

// Optional blocks of a SQL text. A block that is on stands between the comments "/*NOME(I)*/"
// and "/*NOME(F)*/" and is live SQL; a block that is off is one comment from "/*NOME(R)" to
// "NOME(R)*/". AtivaTrechoSQL switches the named blocks on or off and leaves everything else of
// the text as it is, colons included: a parameter inside a switched-off block is inside a
// comment, which the parameter scanner skips, and a PostgreSQL cast ("::") must survive any
// number of switches. Names compare without regard to case; an unknown name changes nothing.
QString AtivaTrechoSQL(const QString& sql, const QStringList& nomes, bool ativa);
// The same on the lines of a query's SQL; a block's markers may sit on different lines.
void AtivaTrechoSQL(QStringList& linhas, const QStringList& nomes, bool ativa);

// The marker after which the ordering of a list's SQL goes.
inline QString MarcaOrderBy() { return QStringLiteral("/* Clausula ORDER BY */"); }

// The SQL of a list ordered by one of its columns: the text is cut at the ORDER BY marker (or,
// without one, wrapped as "SELECT * FROM (" ... ") X"), then the marker and ORDER BY the column
// in double quotes follow. The column must be one of colunas (the names of the list's fields,
// compared without regard to case; the name as the list has it is used): a name that is not is
// refused with platform::Error, so nothing typed ever reaches the SQL.
QString OrdenaPorColuna(const QString& sql, const QString& coluna, const QStringList& colunas);
// As OrdenaPorColuna with a direction that turns on each click of the same column: ascending
// ("ASC /* ORDER ASC */") the first time or after another column, descending when the text is
// already ordered ascending by that column.
QString InverteOrdemColuna(const QString& sql, const QString& coluna, const QStringList& colunas);

} // namespace tulva::frame

#pragma once

#include "frame/TrechoSQL.h"
#include "platform/Field.h"
#include "platform/Sql.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace tulva::cob {

// The rules of the lookup dialogs (TF_PesquisaGlobal7, TF_PesquisaGlobal_tl), apart from their
// windows. The typed search text is always a bound value (":valor_pesquisa") or matched in code:
// it never becomes part of a statement or a filter expression. A quote is an ordinary character,
// and so are "%" and "_": the search finds what was typed.

// The operators, the column and number checks and the frame of a lookup's SQL are the frame's
// (frame/TrechoSQL.h), shared by every lookup.
using frame::CampoNumerico;
using frame::MolduraPesquisa;
using frame::OperadoresPesquisa;
// The case options of the search panel.
enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };

inline constexpr const char* kParametroPesquisa = "valor_pesquisa";

// The predicate of an operator on the value typed (trimmed): the LIKE operators match the value
// at the start, the end or anywhere; the others compare. Returns the predicate text, which names
// the parameter :valor_pesquisa, and the value to bind to it. An unknown operator is refused.
std::pair<QString, QString> Predicado(const QString& operador, const QString& valor);

// What a search puts into the framed SQL. coluna must be one of the dataset's own columns (it is
// quoted as a name); tipo is its type, so that a number column compared with "=", "<" ... takes
// a number (a text that is not a number is refused with an error naming the column and the
// value) and the LIKE operators and the case options read the column as text.
struct BuscaPesquisa {
    QString sql;             // the framed SQL with the new WHERE line
    platform::Params params; // :valor_pesquisa
};
BuscaPesquisa AplicaBusca(const QString& sqlEmoldurado, const QString& coluna, platform::FieldType tipo,
                          const QString& operador, const QString& valor, CaixaPesquisa caixa);

// Replaces the ORDER BY line of the framed SQL (everything from its marker on) by one on the
// column, quoted as a name; several columns are ordered ascending in their order.
QString AplicaOrdem(const QString& sqlEmoldurado, const QStringList& colunas);

// The in-memory filter: true when a row whose field holds campo passes the search. Number fields
// with "Iniciado", "Finalizado" or "Contendo" compare for equality with the number typed; a text
// that is not a number matches no row of a number field. Texts are compared as the field holds
// them, with the value in the case of the option.
bool AceitaLinhaPesquisa(const QVariant& campo, platform::FieldType tipo, const QString& operador,
                         const QString& valor, CaixaPesquisa caixa);

// Titles of a lookup SQL: every double-quoted name, once, in order of appearance; and the SQL
// with every occurrence of each quoted name (quotes included) removed.
std::pair<QStringList, QString> TitulosPesquisa(const QString& sql);

// One ":NAME" parameter of a lookup SQL per occurrence, as the lookup button lists them.
struct ParametroPesquisa {
    QString name;
    QVariant value;
};
// The names of the parameters, one entry per occurrence, found as the datasets find them
// (platform::findSqlParams), so a name the lookup lists is the name its query binds.
QStringList NomesParametros(const QString& sql);
// The SQL ready to run with its parameters bound: entries are taken in order, one per occurrence,
// so a name used twice may take two values (the second occurrence is renamed).
std::pair<QString, platform::Params> LigaParametros(const QString& sql, const std::vector<ParametroPesquisa>& params);

// A number typed by the user ("1234", "1.234,5", "-3,25"), or nothing.
std::optional<double> NumeroDigitado(const QString& texto);

} // namespace tulva::cob

#pragma once

#include "platform/Field.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <stdexcept>

namespace tulva::platform {
class Query;
}

namespace tulva::frame {

// A fragment of SQL text written in the program: made only from string literals (the constructor
// runs at compile time, so a text read from a user, a file or the database does not compile
// into one) or by joining such fragments. What a marker of a statement is replaced by is always
// one of these, so no value ever becomes part of a statement's text.
class TrechoSQL {
public:
    consteval TrechoSQL(const char* texto) : partes_{texto}, quantas_(1) {}

    // The fragments one after the other (at most eight literals in all).
    constexpr TrechoSQL operator+(const TrechoSQL& outro) const
    {
        if (quantas_ + outro.quantas_ > static_cast<int>(partes_.size())) throw std::length_error("TrechoSQL: partes demais");
        TrechoSQL junto = *this;
        for (int i = 0; i < outro.quantas_; ++i) junto.partes_[junto.quantas_++] = outro.partes_[i];
        return junto;
    }

    QString texto() const;

private:
    std::array<const char*, 8> partes_{};
    int quantas_ = 0;
};

// Replaces every occurrence of the marker (a comment such as "/*FILTRO_DATA*/") by the fragment,
// in each line of the text; a marker the text does not hold changes nothing.
void SubstituiSQL(QString& sql, const TrechoSQL& marca, const TrechoSQL& trecho);
// The same on a query's statement, seen at its next opening.
void SubstituiSQL(platform::Query& consulta, const TrechoSQL& marca, const TrechoSQL& trecho);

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
// refused with platform::Error, so nothing typed ever reaches the SQL. A list whose text carries
// another marker gives it as marca.
QString OrdenaPorColuna(const QString& sql, const QString& coluna, const QStringList& colunas,
                        const QString& marca = MarcaOrderBy());
// As OrdenaPorColuna with a direction that turns on each click of the same column: ascending
// ("ASC /* ORDER ASC */") the first time or after another column, descending when the text is
// already ordered ascending by that column.
QString InverteOrdemColuna(const QString& sql, const QString& coluna, const QStringList& colunas);

// What every lookup checks before anything reaches its SQL, in one place for the lookups of the
// frame (TF_PesquisaGlobal2) and of tulvacob (Pesquisa7.h).
// The search operators, as the operator box lists them: "Iniciado", "Finalizado", "Contendo",
// "=", "<", "<=", ">", ">=", "<>".
const QStringList& OperadoresPesquisa();
// Whether the operator is one of the three that match a text by LIKE.
bool OperadorLike(const QString& operador);
// Refuses, with platform::Error, an operator that is not one of the list.
void VerificaOperadorPesquisa(const QString& operador);
// The column as the query names it, when coluna (trimmed, compared without regard to case) is
// one of colunas, the names of the query's fields; anything else is refused with platform::Error.
QString ColunaDaConsulta(const QString& coluna, const QStringList& colunas);
// Whether a column of this type takes a number (compared as one, searched with a typed number).
bool CampoNumerico(platform::FieldType tipo);

// The marker after which a lookup's search condition goes.
inline QString MarcaWhere() { return QStringLiteral("/* Clausula WHERE */"); }

// The text a lookup list runs: "SELECT * FROM (" the caller's SELECT ") pesquisa", the WHERE and
// ORDER BY markers and, when colunaOrdem is given, ORDER BY that column in double quotes (a
// double quote inside the name doubled). The caller's SELECT is a text of the program.
QString MolduraPesquisa(const QString& sql, const QString& colunaOrdem = {});

// The search condition of a lookup over one of its columns, the typed text bound as
// :p_pesquisa_valor (never part of the SQL). Texts compare in upper case; "Iniciado",
// "Finalizado" and "Contendo" are LIKE with "%" after, before or on both sides of the text (its
// own "%", "_" and "\" match only themselves), over the column's text for numbers and dates;
// "=", "<", "<=", ">", ">=", "<>" compare with the text read as the column's type (numbers with
// the decimal comma or point, dates dd/mm/yyyy).
// An empty text gives no condition. The column must be one of colunas; an unknown column or
// operator, or a text that is not a number or date where one is needed, is refused with
// platform::Error before anything runs.
struct CondicaoPesquisa {
    QString sql;    // "WHERE ...", or empty
    QVariant valor; // the value of :p_pesquisa_valor
};
inline QString ParametroPesquisa() { return QStringLiteral("p_pesquisa_valor"); }
CondicaoPesquisa MontaCondicaoPesquisa(const QString& coluna, const QStringList& colunas, platform::FieldType tipo,
                                       const QString& operador, const QString& texto);

// The lookup text with its condition in place: everything from the last WHERE marker up to the
// ORDER BY marker is replaced by the marker and the condition.
QString TrocaCondicaoPesquisa(const QString& sql, const QString& condicao);

// A list's text with a piece of the program's own SQL in place of every occurrence of a marker
// ("/*FILTRO*/", written once in each branch of a union), left to right, the piece put in never
// searched again. Only texts of the program go in:
// the values a condition compares are bound as parameters.
QString SubstituiSQL(const QString& sql, const QString& marca, const QString& trecho);

} // namespace tulva::frame

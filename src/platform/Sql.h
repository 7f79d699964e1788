#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <vector>

namespace tulva::platform {

// A named value for a ":name" parameter of a SQL text. Names match without regard to case, as
// the SQL texts write them either way (":EMPRESA", ":empresa").
struct Param {
    QString name;
    QVariant value;
};

class Params {
public:
    Params() = default;
    Params(std::initializer_list<Param> list);

    // Sets (or replaces) the value of a parameter; returns *this so calls chain.
    Params& bind(const QString& name, const QVariant& value);
    const QVariant* find(const QString& name) const;
    bool empty() const { return items_.empty(); }
    const std::vector<Param>& items() const { return items_; }

private:
    std::vector<Param> items_;
};

// One ":name" parameter of a SQL text, where it stands.
struct SqlParam {
    qsizetype position; // of the ":"
    qsizetype length;   // the ":" and the name
    QString name;       // as written
};

// The ":name" parameters of a SQL text, one entry per occurrence in the order they stand. The
// text is read by the rules of PostgreSQL's own lexer, so that a colon is a parameter exactly
// where the server would see a token of its own:
// - a name starts with a letter (any character beyond ASCII counts as one) or "_" and goes on
//   with letters, digits, "_" and "$" ("#" is an operator, never part of a name);
// - nothing inside a quoted text ('...', with '' for a quote; E'...' where a backslash also
//   escapes the next character, continued on the next line as the server continues it; B'',
//   X'', N'', U&'' texts), a quoted name ("...", U&"...") or a dollar-quoted body ($$...$$,
//   $tag$...$tag$; "$" after a name's first character belongs to the name, so "x$y$" opens no
//   quote) is read, nor anything in a comment ("--" to the end of the line, "/* */" nested);
// - "::" is a cast, and a ":" inside square brackets right after an operand (a name, a number,
//   a text, ")" or "]") is the bound of an array slice ("a[1:2]", "a[lo:hi]"); "a[:n]" and
//   "a[CASE WHEN b THEN :n END]" subscript the array by :n (a reserved keyword that comes before
//   an expression is no operand).
// This is the one scanner of parameters: the datasets and the lookups both use it.
// standard_conforming_strings is on (the server's default, never turned off here), so a
// backslash escapes nothing in a plain '...' text.
std::vector<SqlParam> findSqlParams(QStringView sql);

// A SQL text whose ":name" parameters (findSqlParams) are replaced by the server's "$n"
// placeholders; everything else passes to the server as it stands. A placeholder right after a
// character it would join into one token (a letter, digit, "_" or "$": "$:d", "WHEN:d") is set
// apart by a blank, so the statement means what it meant with the parameter.
struct ParsedSql {
    QByteArray text;   // UTF-8, ready for the server
    QStringList names; // parameter names in placeholder order ($1 is names[0]), as written
};

ParsedSql parseSql(QStringView sql);

// A typed text as a LIKE pattern that matches only itself: "\", "%" and "_" are escaped with a
// backslash, for "LIKE ... ESCAPE '\'". The caller adds its own wildcards around it.
QString escapeLike(QString text);

} // namespace tulva::platform

namespace tulva::platform {

// A name of the program's own SQL (table, column, procedure, sequence: letters, digits, "_",
// "$", parts joined by "."), never a value. Helpers that put a name into a statement check it
// with this and refuse anything else.
bool isSqlName(QStringView name);
// A column name as the server reported it, double-quoted so that it is taken exactly.
QString quotedName(const QString& name);

} // namespace tulva::platform

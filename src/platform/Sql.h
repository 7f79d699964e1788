#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <vector>

namespace tulva::platform {

// A named value for a ":name" parameter of a SQL text. Names match without regard to case,
// as the original's parameters do.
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

// A SQL text whose ":name" parameters are replaced by the server's "$n" placeholders.
// Quoted texts, quoted identifiers, dollar-quoted bodies and comments are left alone, and "::"
// is never a parameter: it passes to the server as it stands (PostgreSQL's cast), so no colon
// of a text or a cast is ever taken for a parameter.
struct ParsedSql {
    QByteArray text;   // UTF-8, ready for the server
    QStringList names; // parameter names in placeholder order ($1 is names[0]), as written
};

ParsedSql parseSql(QStringView sql);

} // namespace tulva::platform

namespace tulva::platform {

// A name of the program's own SQL (table, column, procedure, sequence: letters, digits, "_",
// "$", parts joined by "."), never a value. Helpers that put a name into a statement check it
// with this and refuse anything else.
bool isSqlName(QStringView name);
// A column name as the server reported it, double-quoted so that it is taken exactly.
QString quotedName(const QString& name);

} // namespace tulva::platform

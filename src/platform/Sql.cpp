#include "platform/Sql.h"

namespace tulva::platform {

Params::Params(std::initializer_list<Param> list)
{
    for (const Param& p : list) bind(p.name, p.value);
}

Params& Params::bind(const QString& name, const QVariant& value)
{
    for (Param& p : items_) {
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
            p.value = value;
            return *this;
        }
    }
    items_.push_back({name, value});
    return *this;
}

const QVariant* Params::find(const QString& name) const
{
    for (const Param& p : items_)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return &p.value;
    return nullptr;
}

namespace {

bool isNameStart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Length of a dollar-quote tag ("$$" or "$tag$") starting at i, 0 when there is none.
qsizetype dollarTag(QStringView s, qsizetype i)
{
    if (s[i] != u'$') return 0;
    qsizetype j = i + 1;
    while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_')) {
        if (s[j].isDigit() && j == i + 1) return 0; // "$1" is a placeholder, not a tag
        ++j;
    }
    return (j < s.size() && s[j] == u'$') ? j - i + 1 : 0;
}

} // namespace

ParsedSql parseSql(QStringView sql)
{
    ParsedSql out;
    QString text;
    text.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto copyUntil = [&](qsizetype end) {
        text.append(sql.mid(i, end - i));
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            copyUntil(qMin(j + 1, n));
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            copyUntil(j < 0 ? n : j);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            // PostgreSQL nests block comments: a comment ends at the "*/" that closes its own
            // "/*", so a switched-off block holding a comment stays one comment.
            qsizetype j = i + 2;
            int depth = 1;
            while (j < n && depth > 0) {
                if (sql[j] == u'/' && j + 1 < n && sql[j + 1] == u'*') { ++depth; j += 2; }
                else if (sql[j] == u'*' && j + 1 < n && sql[j + 1] == u'/') { --depth; j += 2; }
                else ++j;
            }
            copyUntil(j);
        } else if (qsizetype tag = dollarTag(sql, i); tag > 0) {
            qsizetype j = sql.indexOf(sql.mid(i, tag), i + tag);
            copyUntil(j < 0 ? n : j + tag);
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            text.append(u"::");
            i += 2;
        } else if (c == u':' && i + 1 < n && isNameStart(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j])) ++j;
            const QString name = sql.mid(i + 1, j - i - 1).toString();
            qsizetype index = -1;
            for (qsizetype k = 0; k < out.names.size(); ++k)
                if (out.names[k].compare(name, Qt::CaseInsensitive) == 0) { index = k; break; }
            if (index < 0) {
                out.names.append(name);
                index = out.names.size() - 1;
            }
            text.append(u'$').append(QString::number(index + 1));
            i = j;
        } else {
            text.append(c);
            ++i;
        }
    }
    out.text = text.toUtf8();
    return out;
}

} // namespace tulva::platform

namespace tulva::platform {

bool isSqlName(QStringView name)
{
    if (name.isEmpty()) return false;
    bool partStart = true;
    for (QChar c : name) {
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (c == u'.') {
            if (partStart) return false;
            partStart = true;
            continue;
        }
        if (partStart ? !letter : !(letter || digit || c == u'$')) return false;
        partStart = false;
    }
    return !partStart;
}

QString quotedName(const QString& name)
{
    QString out = name;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

} // namespace tulva::platform

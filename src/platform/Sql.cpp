// SQL text helpers: named parameters, quoted names, LIKE escapes.
#include "platform/Sql.h"

namespace tulva::platform {

Params::Params(std::initializer_list<Param> list)
{
    for (const Param& p : list) bind(p.name, p.value);
}

namespace {

// Names match whatever their case. Case folding maps one character to one, so names of other
// lengths never match: the length is compared first, which spares the folding for nearly every
// name of a call with many parameters.
bool mesmoNome(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

Params& Params::bind(const QString& name, const QVariant& value)
{
    for (Param& p : items_) {
        if (mesmoNome(p.name, name)) {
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
        if (mesmoNome(p.name, name)) return &p.value;
    return nullptr;
}

namespace {

// The character classes of PostgreSQL's lexer (scan.l): ident_start, ident_cont, dolq_cont.
// Every character beyond ASCII is a letter there (its bytes are \200-\377).
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isIdentStart(QChar c) { return isAsciiLetter(c) || c == u'_' || c.unicode() >= 0x80; }
bool isIdentCont(QChar c) { return isIdentStart(c) || isDigit(c) || c == u'$'; }
bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v'; }
bool isNewline(QChar c) { return c == u'\n' || c == u'\r'; }

class ParamScanner {
public:
    explicit ParamScanner(QStringView sql) : s_(sql), n_(sql.size()) {}

    std::vector<SqlParam> scan()
    {
        std::vector<SqlParam> found;
        int brackets = 0;
        bool afterOperand = false; // the last token was a value: a name, number, text, ")" or "]"
        while (i_ < n_) {
            const QChar c = s_[i_];
            if (isSpace(c)) {
                ++i_;
            } else if (startsWith(i_, u"--")) {
                i_ = lineEnd(i_);
            } else if (startsWith(i_, u"/*")) {
                i_ = blockCommentEnd(i_);
            } else if (isIdentStart(c)) {
                afterOperand = word();
            } else if (isDigit(c)) {
                while (i_ < n_ && (isIdentCont(s_[i_]) || s_[i_] == u'.') && s_[i_] != u'$') ++i_;
                afterOperand = true;
            } else if (c == u'\'') {
                i_ = quotedEnd(i_, false);
                afterOperand = true;
            } else if (c == u'"') {
                i_ = quotedEnd(i_, false);
                afterOperand = true;
            } else if (c == u'$') {
                dollar();
                afterOperand = true;
            } else if (startsWith(i_, u"::")) {
                i_ += 2;
                afterOperand = false;
            } else if (c == u':' && i_ + 1 < n_ && isIdentStart(s_[i_ + 1]) && !(brackets > 0 && afterOperand)) {
                qsizetype j = i_ + 1;
                while (j < n_ && isIdentCont(s_[j])) ++j;
                found.push_back({i_, j - i_, s_.mid(i_ + 1, j - i_ - 1).toString()});
                i_ = j;
                afterOperand = true;
            } else {
                if (c == u'[') ++brackets;
                if (c == u']' && brackets > 0) --brackets;
                afterOperand = c == u')' || c == u']';
                ++i_;
            }
        }
        return found;
    }

private:
    bool startsWith(qsizetype at, QStringView what) const { return s_.mid(at).startsWith(what); }

    qsizetype lineEnd(qsizetype at) const
    {
        while (at < n_ && !isNewline(s_[at])) ++at;
        return at;
    }

    // PostgreSQL nests block comments: a comment ends at the "*/" that closes its own "/*", so a
    // switched-off block holding a comment stays one comment.
    qsizetype blockCommentEnd(qsizetype at) const
    {
        int depth = 0;
        while (at < n_) {
            if (startsWith(at, u"/*")) { ++depth; at += 2; }
            else if (startsWith(at, u"*/")) { at += 2; if (--depth == 0) break; }
            else ++at;
        }
        return at;
    }

    // A name or keyword; a prefix letter right before a quote makes it a text of that kind.
    // Returns whether it is an operand: anything but a reserved keyword an expression follows.
    bool word()
    {
        qsizetype j = i_;
        while (j < n_ && isIdentCont(s_[j])) ++j;
        const QStringView w = s_.mid(i_, j - i_);
        if (j < n_ && s_[j] == u'\'') {
            // E'...' takes backslash escapes; B'', X'', N'' and a quote after any other name
            // read as plain texts.
            i_ = quotedEnd(j, w.compare(u"e", Qt::CaseInsensitive) == 0);
            return true;
        }
        if (w.compare(u"u", Qt::CaseInsensitive) == 0 && j + 1 < n_ && s_[j] == u'&'
            && (s_[j + 1] == u'\'' || s_[j + 1] == u'"')) {
            i_ = quotedEnd(j + 1, false);
            return true;
        }
        i_ = j;
        static constexpr QStringView kBeforeExpression[] = {u"and", u"or", u"not", u"case", u"when", u"then",
                                                             u"else", u"in", u"like", u"ilike", u"any", u"all",
                                                             u"some", u"select", u"where", u"distinct"};
        for (QStringView k : kBeforeExpression)
            if (w.compare(k, Qt::CaseInsensitive) == 0) return false;
        return true;
    }

    // "$1" (the server's own placeholder), a dollar-quoted body, or a lone "$".
    void dollar()
    {
        qsizetype j = i_ + 1;
        if (j < n_ && isDigit(s_[j])) {
            while (j < n_ && isDigit(s_[j])) ++j;
            i_ = j;
            return;
        }
        while (j < n_ && isIdentCont(s_[j]) && s_[j] != u'$') ++j;
        if (j >= n_ || s_[j] != u'$') {
            i_ = j;
            return;
        }
        const QStringView tag = s_.mid(i_, j + 1 - i_);
        const qsizetype close = s_.indexOf(tag, j + 1);
        i_ = close < 0 ? n_ : close + tag.size();
    }

    // The end (one past the closing quote) of a text or quoted name opening at at. A doubled
    // quote stands for itself; with escapes a backslash takes the next character. A text
    // followed by white space holding a newline and another quote goes on there, in the same
    // kind (the server joins them into one constant).
    qsizetype quotedEnd(qsizetype at, bool escapes) const
    {
        const QChar quote = s_[at];
        qsizetype j = at + 1;
        for (;;) {
            while (j < n_) {
                if (escapes && s_[j] == u'\\') { j += 2; continue; }
                if (s_[j] == quote) {
                    if (j + 1 < n_ && s_[j + 1] == quote) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            if (j >= n_) return n_;
            const qsizetype next = quote == u'\'' ? continuation(j + 1) : -1;
            if (next < 0) return j + 1;
            j = next + 1;
        }
    }

    // The quote that continues a text ending at at, or -1: horizontal white space or a "--"
    // comment, a newline, then any white space and "--" comments ending in a newline.
    qsizetype continuation(qsizetype at) const
    {
        while (at < n_ && (s_[at] == u' ' || s_[at] == u'\t' || s_[at] == u'\f')) ++at;
        if (startsWith(at, u"--")) at = lineEnd(at);
        if (at >= n_ || !isNewline(s_[at])) return -1;
        while (at < n_) {
            if (isSpace(s_[at])) ++at;
            else if (startsWith(at, u"--")) {
                at = lineEnd(at);
                if (at >= n_) return -1;
            } else break;
        }
        return at < n_ && s_[at] == u'\'' ? at : -1;
    }

    QStringView s_;
    qsizetype n_;
    qsizetype i_ = 0;
};

} // namespace

std::vector<SqlParam> findSqlParams(QStringView sql) { return ParamScanner(sql).scan(); }

ParsedSql parseSql(QStringView sql)
{
    ParsedSql out;
    QString text;
    text.reserve(sql.size() + 16);
    qsizetype copied = 0;
    for (const SqlParam& p : findSqlParams(sql)) {
        text.append(sql.mid(copied, p.position - copied));
        qsizetype index = -1;
        for (qsizetype k = 0; k < out.names.size(); ++k)
            if (out.names[k].compare(p.name, Qt::CaseInsensitive) == 0) { index = k; break; }
        if (index < 0) {
            out.names.append(p.name);
            index = out.names.size() - 1;
        }
        // The placeholder is a token of its own, as the parameter was: right after a character
        // that would join it ("$:d" read as "$$1", the opening of a dollar-quoted text; "WHEN:d"
        // as the name "WHEN$1"), a blank keeps it apart.
        if (!text.isEmpty() && isIdentCont(text.back())) text.append(u' ');
        text.append(u'$').append(QString::number(index + 1));
        copied = p.position + p.length;
    }
    text.append(sql.mid(copied));
    out.text = text.toUtf8();
    return out;
}

QString escapeLike(QString text)
{
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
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

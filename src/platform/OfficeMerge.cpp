// Placeholders of an ODT or DOCX document replaced in the document's own XML.
#include "platform/OfficeMerge.h"

#include "platform/XmlChars.h"

#include <QRegularExpression>

#include <optional>

namespace tulva::platform {

namespace {

// One run of character data between two tags: its place in the XML and in the joined text.
struct Segment {
    qsizetype rawStart = 0, rawEnd = 0;  // bytes of the XML text, as written
    qsizetype textStart = 0, textEnd = 0; // characters of the decoded, joined text
    int paragraph = 0;
};

// The character a reference names ("lt", "#233", "#xE9"), or none for a name we do not know or
// a number that is no character.
std::optional<char32_t> entityChar(QStringView name)
{
    if (name == u"lt") return U'<';
    if (name == u"gt") return U'>';
    if (name == u"amp") return U'&';
    if (name == u"quot") return U'"';
    if (name == u"apos") return U'\'';
    if (!name.startsWith(u'#')) return std::nullopt;
    bool ok = false;
    const uint code = name.startsWith(u"#x") ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
    if (!ok || code > 0x10FFFF) return std::nullopt;
    return char32_t(code);
}

// The character data as a reader sees it. When starts is given it receives, for each UTF-16
// unit of the result, where in raw the character it belongs to is written, and raw's size at
// the end: a part of the decoded text maps back to the markup it came from.
QString decodeEntities(QStringView raw, QList<qsizetype>* starts = nullptr)
{
    if (!starts && !raw.contains(u'&')) return raw.toString();
    QString out;
    out.reserve(raw.size());
    if (starts) starts->reserve(raw.size() + 1);
    const auto put = [&](QStringView units, qsizetype at) {
        out += units;
        if (starts)
            for (qsizetype k = 0; k < units.size(); ++k) starts->append(at);
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'&') {
            const qsizetype end = raw.indexOf(u';', i);
            if (end > i) {
                if (const auto c = entityChar(raw.mid(i + 1, end - i - 1))) {
                    const auto units = QChar::fromUcs4(*c);
                    put(QStringView(units), i);
                    i = end;
                    continue;
                }
            }
        }
        if (starts) starts->append(i);
        out += raw[i];
    }
    if (starts) starts->append(raw.size());
    return out;
}

// A value written as character data: the markup characters escaped, and the characters XML does
// not admit (a control character a row brought) dropped, since no form of them is well-formed.
QString encodeText(QStringView value)
{
    const QString text = withoutNonXmlChars(value);
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (c == u'&') out += u"&amp;";
        else if (c == u'<') out += u"&lt;";
        else if (c == u'>') out += u"&gt;";
        else out += c;
    }
    return out;
}

// The local name of the element a tag opens or closes ("text:p" and "w:p" give "p").
QStringView localName(QStringView tag)
{
    qsizetype i = 1;
    if (i < tag.size() && tag[i] == u'/') ++i;
    qsizetype j = i;
    while (j < tag.size() && tag[j] != u' ' && tag[j] != u'/' && tag[j] != u'>' && tag[j] != u'\t' && tag[j] != u'\n' && tag[j] != u'\r') ++j;
    QStringView name = tag.mid(i, j - i);
    if (const qsizetype colon = name.lastIndexOf(u':'); colon >= 0) name = name.mid(colon + 1);
    return name;
}

// The index of the ">" that closes the markup opened by the "<" at i, or -1 when it is left open:
// a comment and a CDATA section end at their own terminators, any other tag at its first ">"
// outside a quoted attribute value (a value may hold ">" as it stands).
qsizetype markupEnd(QStringView doc, qsizetype i)
{
    if (doc.mid(i, 4) == u"<!--") {
        const qsizetype end = doc.indexOf(u"-->", i + 4);
        return end < 0 ? -1 : end + 2;
    }
    if (doc.mid(i, 9) == u"<![CDATA[") {
        const qsizetype end = doc.indexOf(u"]]>", i + 9);
        return end < 0 ? -1 : end + 2;
    }
    QChar quote;
    for (qsizetype j = i + 1; j < doc.size(); ++j) {
        const QChar c = doc[j];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return j;
        }
    }
    return -1;
}

} // namespace

bool isOfficeTextPart(const QString& n)
{
    static const QRegularExpression word(QStringLiteral(R"(^word/(document|header\d*|footer\d*|footnotes|endnotes)\.xml$)"));
    return n == u"content.xml" || n == u"styles.xml" || word.match(n).hasMatch();
}

QByteArray replacePlaceholders(const QByteArray& xml, const QHash<QString, QString>& values)
{
    const QString doc = QString::fromUtf8(xml);
    QList<Segment> segments;
    QString text;
    int paragraph = 0;
    for (qsizetype i = 0; i < doc.size();) {
        if (doc[i] == u'<') {
            const qsizetype end = markupEnd(doc, i);
            if (end < 0) break; // a tag left open: nothing after it is text
            const QStringView name = localName(QStringView(doc).mid(i, end - i + 1));
            if (name == u"p" || name == u"h") ++paragraph; // every paragraph edge parts the text
            i = end + 1;
            continue;
        }
        qsizetype end = doc.indexOf(u'<', i);
        if (end < 0) end = doc.size();
        Segment s{i, end, text.size(), 0, paragraph};
        text += decodeEntities(QStringView(doc).mid(i, end - i));
        s.textEnd = text.size();
        segments.append(s);
        i = end;
    }

    // The edits of each segment, in decoded characters: [from, to) becomes the value.
    struct Edit { qsizetype from, to; QString value; };
    QHash<qsizetype, QList<Edit>> edits;
    static const QRegularExpression placeholder(QStringLiteral("<<([^<>]{1,200})>>"));
    qsizetype seg = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const auto value = values.constFind(m.captured(1).toUpper());
        if (value == values.constEnd()) continue;
        const qsizetype start = m.capturedStart(), stop = m.capturedEnd();
        while (segments[seg].textEnd <= start) ++seg;
        qsizetype last = seg;
        while (segments[last].textEnd < stop) ++last;
        if (segments[last].paragraph != segments[seg].paragraph) continue;
        for (qsizetype k = seg; k <= last; ++k) {
            const Segment& s = segments[k];
            const qsizetype from = std::max(start, s.textStart) - s.textStart;
            const qsizetype to = std::min(stop, s.textEnd) - s.textStart;
            edits[k].append({from, to, k == seg ? *value : QString()});
        }
    }
    if (edits.isEmpty()) return xml;

    QString out;
    out.reserve(doc.size() + doc.size() / 8);
    qsizetype copied = 0;
    for (qsizetype k = 0; k < segments.size(); ++k) {
        const auto e = edits.constFind(k);
        if (e == edits.constEnd()) continue;
        const Segment& s = segments[k];
        out += QStringView(doc).mid(copied, s.rawStart - copied);
        // What the placeholders leave of the segment is copied as written (a template's "&#13;"
        // stays a reference, not a raw carriage return a reader would take for a line feed);
        // only the values are written anew.
        const QStringView raw = QStringView(doc).mid(s.rawStart, s.rawEnd - s.rawStart);
        QList<qsizetype> starts;
        decodeEntities(raw, &starts);
        qsizetype at = 0;
        for (const Edit& edit : *e) {
            out += raw.mid(starts[at], starts[edit.from] - starts[at]);
            out += encodeText(edit.value);
            at = edit.to;
        }
        out += raw.mid(starts[at]);
        copied = s.rawEnd;
    }
    out += QStringView(doc).mid(copied);
    return out.toUtf8();
}

QList<ZipEntry> mergeOfficeDocument(const QList<ZipEntry>& parts, const QHash<QString, QString>& values)
{
    QList<ZipEntry> out = parts;
    for (ZipEntry& e : out)
        if (isOfficeTextPart(e.name)) e.content = replacePlaceholders(e.content, values);
    return out;
}

} // namespace tulva::platform

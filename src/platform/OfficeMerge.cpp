// Placeholders of an ODT or DOCX document replaced in the document's own XML.
#include "platform/OfficeMerge.h"

#include <QRegularExpression>

namespace tulva::platform {

namespace {

// One run of character data between two tags: its place in the XML and in the joined text.
struct Segment {
    qsizetype rawStart = 0, rawEnd = 0;  // bytes of the XML text, as written
    qsizetype textStart = 0, textEnd = 0; // characters of the decoded, joined text
    int paragraph = 0;
};

QString decodeEntities(QStringView raw)
{
    if (!raw.contains(u'&')) return raw.toString();
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'&') { out += raw[i]; continue; }
        const qsizetype end = raw.indexOf(u';', i);
        if (end < 0) { out += raw.mid(i); break; }
        const QStringView name = raw.mid(i + 1, end - i - 1);
        if (name == u"lt") out += u'<';
        else if (name == u"gt") out += u'>';
        else if (name == u"amp") out += u'&';
        else if (name == u"quot") out += u'"';
        else if (name == u"apos") out += u'\'';
        else if (name.startsWith(u"#x")) out += QChar::fromUcs4(name.mid(2).toUInt(nullptr, 16));
        else if (name.startsWith(u'#')) out += QChar::fromUcs4(name.mid(1).toUInt());
        else out += raw.mid(i, end - i + 1);
        i = end;
    }
    return out;
}

QString encodeText(QStringView text)
{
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
            qsizetype end;
            if (doc.mid(i, 4) == u"<!--") end = doc.indexOf(u"-->", i) + 2;
            else if (doc.mid(i, 9) == u"<![CDATA[") end = doc.indexOf(u"]]>", i) + 2;
            else end = doc.indexOf(u'>', i);
            if (end < i) break; // a tag left open: nothing after it is text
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
        const QStringView plain = QStringView(text).mid(s.textStart, s.textEnd - s.textStart);
        QString merged;
        qsizetype at = 0;
        for (const Edit& edit : *e) {
            merged += plain.mid(at, edit.from - at);
            merged += edit.value;
            at = edit.to;
        }
        merged += plain.mid(at);
        out += encodeText(merged);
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

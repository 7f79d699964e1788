// The characters XML admits, checked where outside texts reach a document we write.
#include "platform/XmlChars.h"

namespace tulva::platform {

namespace {

// The code point starting at i and the UTF-16 units it takes; a lone surrogate is returned as
// itself, one unit, so the caller refuses it.
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
    return {c.unicode(), 1};
}

} // namespace

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

qsizetype firstNonXmlChar(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, units] = codePointAt(text, i);
        if (!isXmlChar(c)) return i;
        i += units;
    }
    return -1;
}

QString xmlContent(QStringView text)
{
    QString r;
    r.reserve(text.size());
    for (const QChar c : withoutNonXmlChars(text)) {
        if (c == u'&') r += QStringLiteral("&amp;");
        else if (c == u'<') r += QStringLiteral("&lt;");
        else if (c == u'>') r += QStringLiteral("&gt;");
        else r += c;
    }
    return r;
}

QString withoutNonXmlChars(QStringView text)
{
    qsizetype i = firstNonXmlChar(text);
    if (i < 0) return text.toString();
    QString out;
    out.reserve(text.size());
    out += text.left(i);
    while (i < text.size()) {
        const auto [c, units] = codePointAt(text, i);
        if (isXmlChar(c)) out += text.mid(i, units);
        i += units;
    }
    return out;
}

QString charCode(QStringView text, qsizetype i)
{
    return QStringLiteral("U+%1").arg(uint(codePointAt(text, i).first), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace tulva::platform

#pragma once

#include <QString>
#include <QStringView>

namespace tulva::platform {

// The characters XML 1.0 admits in a document: tab, line feed, carriage return, U+0020 to
// U+D7FF, U+E000 to U+FFFD and U+10000 to U+10FFFF. Any other (U+0001, U+000B, U+FFFE, a lone
// surrogate) makes a parser refuse the whole document, even written as a character reference.
bool isXmlChar(char32_t c);

// The index (in UTF-16 units) of the first character of the text that XML does not admit, or
// -1 when there is none. A surrogate pair is one character; a lone surrogate is refused.
qsizetype firstNonXmlChar(QStringView text);

// The text without the characters XML does not admit.
QString withoutNonXmlChars(QStringView text);

// The text as element content of a document written by hand: "&", "<" and ">" escaped, the
// characters XML does not admit left out, so a stored copy stays a document a reader opens.
QString xmlContent(QStringView text);

// "U+000B": the code of the character (or lone surrogate) at index i, for messages.
QString charCode(QStringView text, qsizetype i);

} // namespace tulva::platform

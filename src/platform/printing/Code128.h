#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace tulva::platform {

// Code 128 bar codes for page reports: the symbol values of a text (start, data, check, stop),
// digit pairs in code set C and the other characters in set B, and the picture of its bars
// for an image element marked `bars`.

// The symbol values of `text` (printable ASCII, 32 to 126), with the start, the check symbol and
// the stop; throws platform::Error naming the first character it cannot carry.
std::vector<int> code128Symbols(const QString& text);

// The bar and space widths in modules of one symbol value (0 to 106), bar first.
QString code128Widths(int symbol);

// A picture one pixel per module and one row high, dark bars on light, with a quiet zone of ten
// modules on each side.
QImage code128Image(const QString& text);

} // namespace tulva::platform

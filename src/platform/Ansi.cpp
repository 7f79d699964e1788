// The Windows-1252 codec.
#include "platform/Ansi.h"

namespace tulva::platform {

namespace {

// 0x80-0x9F of Windows-1252; 0 marks the five unassigned bytes. The rest matches Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

// Each byte gives exactly one UTF-16 unit, so offsets agree on both sides; an unassigned byte such
// as 0x81 becomes U+FFFD, which toAnsi turns into '?'.
QString fromAnsi(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (char b : bytes) {
        // Where char is signed, 0x80 and above would be negative and miss the range test.
        const auto c = static_cast<unsigned char>(b);
        *d++ = (c >= 0x80 && c < 0xA0) ? (kHigh[c - 0x80] ? kHigh[c - 0x80] : char16_t(0xFFFD)) : char16_t(c);
    }
    return out;
}

QByteArray toAnsi(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    // Goes by UTF-16 unit: a surrogate pair gives two '?'.
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        char byte = '?';
        // The index gives the byte: U+20AC at 0 is 0x80, U+0178 at 31 is 0x9F.
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u && u != 0) { byte = static_cast<char>(0x80 + i); break; }
        out.append(byte);
    }
    return out;
}

} // namespace tulva::platform

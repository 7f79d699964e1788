// The weighted sums of the modulo-10 and modulo-11 check digits.
#include "platform/Modulus.h"

namespace tulva::platform {

namespace {

// The digit at i, -1 for a character to skip, -2 for one refused.
inline int digitAt(QStringView text, qsizetype i, NonDigit nonDigit)
{
    const char16_t c = text[i].unicode();
    if (c >= u'0' && c <= u'9') return c - u'0';
    switch (nonDigit) {
    case NonDigit::AsZero: return 0;
    case NonDigit::Skip: return -1;
    case NonDigit::Refuse: break;
    }
    return -2;
}

} // namespace

std::optional<int> modulo10Sum(QStringView text, NonDigit nonDigit)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const int d = digitAt(text, i, nonDigit);
        if (d == -1) continue;
        if (d == -2) return std::nullopt;
        const int product = d * weight;
        sum += product / 10 + product % 10;
        weight = 3 - weight;
    }
    return sum;
}

std::optional<int> modulo11Sum(QStringView text, int maxWeight, NonDigit nonDigit)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const int d = digitAt(text, i, nonDigit);
        if (d == -1) continue;
        if (d == -2) return std::nullopt;
        sum += d * weight;
        weight = weight >= maxWeight ? 2 : weight + 1;
    }
    return sum;
}

} // namespace tulva::platform

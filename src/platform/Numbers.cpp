// The readers of a number written as text, one per way of writing it.
#include "platform/Numbers.h"

#include "platform/Currency.h"

#include <QString>

#include <limits>

namespace tulva::platform {

std::optional<double> parseDecimal(QStringView text)
{
    QString s = text.trimmed().toString();
    if (s.isEmpty()) return std::nullopt;
    s.replace(u',', u'.');
    qsizetype i = (s[0] == u'-' || s[0] == u'+') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i].isDigit() && s[i].unicode() < 0x80) digits = true;
        else if (s[i] == u'.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digits) return std::nullopt;
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<double> parseTypedDecimal(QStringView text)
{
    QString s = text.toString();
    if (s.contains(u',')) s.remove(u'.');
    return parseDecimal(s);
}

std::optional<double> parseNumber(QStringView text, DecimalComma comma)
{
    // Digits alone (keys, codes, the zero-filled numeric fields of bank files) are read without
    // the general conversion: up to 18 digits after the leading zeros an integer is exact, and its
    // double is the one that conversion gives, both rounding to the nearest.
    const qsizetype sinal = !text.isEmpty() && text[0] == u'-' ? 1 : 0;
    if (text.size() > sinal) {
        qsizetype i = sinal;
        while (i < text.size() - 1 && text[i] == u'0') ++i;
        if (text.size() - i <= 18) {
            qint64 inteiro = 0;
            for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
                inteiro = inteiro * 10 + (text[i].unicode() - u'0');
            if (i == text.size()) return sinal ? -double(inteiro) : double(inteiro);
        }
    }
    QString s = text.toString();
    if (comma == DecimalComma::Point) s.replace(u',', u'.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

double numberOrZero(QStringView text) { return parseNumber(text).value_or(0); }

std::optional<double> parseDigits(QStringView text)
{
    const QStringView t = text.trimmed();
    for (QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    return t.isEmpty() ? 0.0 : parseNumber(t).value_or(0);
}

std::optional<qint64> parseInteger(QStringView text)
{
    bool ok = false;
    const qint64 v = text.toString().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

std::optional<int> parseInt(QStringView text)
{
    const auto v = parseInteger(text);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return int(*v);
}

std::optional<double> numberOfValue(const QVariant& value)
{
    if (value.isNull()) return std::nullopt;
    // An amount reads exactly, whether or not its conversions were registered yet.
    if (value.userType() == qMetaTypeId<Currency>()) return value.value<Currency>().toDouble();
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

double valueOrZero(const QVariant& value) { return numberOfValue(value).value_or(0); }

} // namespace tulva::platform

// The readers of a number written as text, one per way of writing it.
#include "platform/Numbers.h"

#include "platform/Currency.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>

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

namespace {

// The digits of |value| rounded half away from zero to `decimals` places: the integer part
// without leading zeros (empty below 1) and exactly `decimals` fraction digits. The value is read
// at 15 significant digits, every digit a double holds exactly, so 2.675 rounds as written.
std::pair<QString, QString> roundedDigits(double value, int decimals)
{
    const QString e = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde+XX
    const qsizetype at = e.indexOf(u'e');
    const QString mantissa = e.left(at).remove(u'.');
    const int exponent = e.mid(at + 1).toInt();
    QString whole, fraction;
    if (exponent >= 0) {
        whole = mantissa.left(exponent + 1).leftJustified(exponent + 1, u'0');
        fraction = mantissa.mid(exponent + 1);
    } else {
        fraction = QString(-exponent - 1, u'0') + mantissa;
    }
    fraction = fraction.leftJustified(decimals + 1, u'0');
    QString digits = whole + fraction.left(decimals);
    if (fraction.at(decimals) >= u'5') {
        qsizetype i = digits.size() - 1;
        for (; i >= 0 && digits.at(i) == u'9'; --i) digits[i] = u'0';
        if (i < 0) digits.prepend(u'1');
        else digits[i] = QChar(digits.at(i).unicode() + 1);
    }
    whole = digits.left(digits.size() - decimals);
    while (whole.startsWith(u'0')) whole.remove(0, 1);
    return {whole, digits.right(decimals)};
}

bool placeholder(QChar c) { return c == u'0' || c == u'#'; }

} // namespace

QString formatFloat(const QString& mask, double value)
{
    if (!std::isfinite(value)) return QString::number(value);
    const qsizetype point = mask.indexOf(u'.');
    const QStringView integerMask = point < 0 ? QStringView(mask) : QStringView(mask).left(point);
    const QStringView decimalMask = point < 0 ? QStringView() : QStringView(mask).mid(point + 1);

    int integerPlaces = 0, minimumWhole = 0;
    bool thousands = false;
    for (QChar c : integerMask) {
        if (c == u',') thousands = true;
        if (!placeholder(c)) continue;
        ++integerPlaces;
        if (c == u'0' && minimumWhole == 0) minimumWhole = 1;
        else if (minimumWhole > 0) ++minimumWhole;
    }
    int decimals = 0, minimumDecimals = 0;
    for (QChar c : decimalMask)
        if (placeholder(c)) {
            ++decimals;
            if (c == u'0') minimumDecimals = decimals;
        }

    auto [whole, fraction] = roundedDigits(value, decimals);
    if (whole.size() < minimumWhole) whole = whole.rightJustified(minimumWhole, u'0');
    while (fraction.size() > minimumDecimals && fraction.endsWith(u'0')) fraction.chop(1);
    const bool negative = value < 0 && (whole + fraction).contains(QRegularExpression(QStringLiteral("[1-9]")));

    QString out;
    if (negative) out += u'-';
    // Integer digits go to the placeholders from the right; the leftmost takes what is left over.
    qsizetype next = 0;  // the next digit of `whole` to print
    int placesLeft = integerPlaces;
    const auto put = [&](qsizetype count) {
        for (; count > 0 && next < whole.size(); --count, ++next) {
            if (thousands && next > 0 && (whole.size() - next) % 3 == 0) out += u'.';
            out += whole.at(next);
        }
    };
    for (QChar c : integerMask) {
        if (c == u',') continue;
        if (!placeholder(c)) {
            out += c;
            continue;
        }
        const qsizetype remaining = whole.size() - next;
        put(placesLeft == integerPlaces ? remaining - (placesLeft - 1) : (remaining >= placesLeft ? 1 : 0));
        --placesLeft;
    }
    if (!fraction.isEmpty()) out += u',';
    qsizetype f = 0;
    for (QChar c : decimalMask) {
        if (!placeholder(c)) out += c;
        else if (f < fraction.size()) out += fraction.at(f++);
    }
    return out;
}

} // namespace tulva::platform

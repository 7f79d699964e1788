// Exact money in ten-thousandths.
#include "platform/Currency.h"

#include "platform/Error.h"

#include <QMetaType>

#include <cmath>
#include <limits>
#include <mutex>

namespace tulva::platform {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

[[noreturn]] void overflow() { throw Error(QStringLiteral("Valor monetário fora do limite")); }

// n / d (d > 0) to the nearest whole number, halves to the even one.
std::int64_t divideHalfEven(__int128 n, __int128 d)
{
    const bool negative = n < 0;
    const __int128 magnitude = negative ? -n : n;
    __int128 q = magnitude / d;
    const __int128 twice = (magnitude % d) * 2;
    if (twice > d || (twice == d && q % 2 != 0)) ++q;
    if (q > kMax) overflow();
    return static_cast<std::int64_t>(negative ? -q : q);
}

// Whole cents as units, within the range.
Currency fromCents(std::int64_t cents)
{
    std::int64_t units;
    if (__builtin_mul_overflow(cents, std::int64_t(100), &units)) overflow();
    return Currency::fromUnits(units);
}

} // namespace

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value)) overflow();
    const double scaled = std::round(value * kScale);
    if (std::fabs(scaled) >= 9.2e18) overflow();
    return fromUnits(static_cast<std::int64_t>(scaled));
}

namespace {

template <typename View>
std::optional<Currency> parseDigits(View text)
{
    text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (text[0] == u'-' || text[0] == u'+') { negative = text[0] == u'-'; ++i; }
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits = true;
            const int d = c.unicode() - u'0';
            if (!point) {
                if (whole > (kMax / Currency::kScale - d) / 10) return std::nullopt;
                whole = whole * 10 + d;
            } else if (fractionDigits < 4) {
                fraction = fraction * 10 + d;
                ++fractionDigits;
            } else if (d != 0) {
                return std::nullopt; // a fifth decimal would be lost
            }
        } else if ((c == u'.' || c == u',') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    while (fractionDigits < 4) { fraction *= 10; ++fractionDigits; }
    // The decimals can still carry the whole part past the range ("922337203685477.5808"): the
    // magnitude is checked as unsigned, the negative side holding one unit more.
    const std::uint64_t magnitude = static_cast<std::uint64_t>(whole) * Currency::kScale + static_cast<std::uint64_t>(fraction);
    const std::uint64_t limit = static_cast<std::uint64_t>(kMax) + (negative ? 1 : 0);
    if (magnitude > limit) return std::nullopt;
    return Currency::fromUnits(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
}

} // namespace

std::optional<Currency> Currency::parse(QStringView text) { return parseDigits(text); }

Currency Currency::fromVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return fromUnits(v.toLongLong()) * kScale;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        if (auto c = parse(v.toString())) return *c;
        break;
    default:
        break;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? fromDouble(d) : Currency();
}
std::optional<Currency> Currency::parse(QLatin1StringView text) { return parseDigits(text); }

QString Currency::toString() const { return toString(u'.'); }

QString Currency::toString(QChar separator) const
{
    const bool negative = units_ < 0;
    // The magnitude as unsigned, so that the smallest value does not overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    QString out = QString::number(magnitude / kScale);
    std::uint64_t fraction = magnitude % kScale;
    if (fraction) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QChar(u'0'));
        while (digits.endsWith(u'0')) digits.chop(1);
        out += separator + digits;
    }
    return negative ? u'-' + out : out;
}

Currency operator+(Currency a, Currency b)
{
    std::int64_t r;
    if (__builtin_add_overflow(a.units_, b.units_, &r)) overflow();
    return Currency::fromUnits(r);
}

Currency operator-(Currency a, Currency b)
{
    std::int64_t r;
    if (__builtin_sub_overflow(a.units_, b.units_, &r)) overflow();
    return Currency::fromUnits(r);
}

Currency operator*(Currency a, std::int64_t n)
{
    std::int64_t r;
    if (__builtin_mul_overflow(a.units_, n, &r)) overflow();
    return Currency::fromUnits(r);
}

Currency Currency::roundedToCents() const { return fromCents(divideHalfEven(units_, 100)); }

Currency Currency::percent(Currency rate) const
{
    // Ten-thousandths times ten-thousandths of a percent: cents are the product over 10^8.
    return fromCents(divideHalfEven(static_cast<__int128>(units_) * rate.units_, 100000000));
}

void registerCurrencyType()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<Currency>();
        // Qt knows the type by its name, once for the process: a host and the libraries it loads
        // each carry this code, and the first module to register keeps its converters (the host
        // registers before it loads a library, so that none points into a library once unloaded).
        if (QMetaType::hasRegisteredConverterFunction<Currency, double>()) return;
        QMetaType::registerConverter<Currency, double>([](Currency c) { return c.toDouble(); });
        QMetaType::registerConverter<Currency, QString>([](Currency c) { return c.toString(); });
        QMetaType::registerConverter<Currency, qlonglong>([](Currency c) { return static_cast<qlonglong>(c.units() / Currency::kScale); });
        QMetaType::registerConverter<Currency, int>([](Currency c) { return static_cast<int>(c.units() / Currency::kScale); });
    });
}

} // namespace tulva::platform

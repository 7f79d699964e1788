// Money of the boleto: four decimal places in 64 bits, exact to the barcode's cents.
#include "boleto/Money.h"

#include "platform/Numbers.h"

#include <cmath>

namespace tulva::boleto {

Money Money::fromDouble(double value)
{
    return Money(static_cast<std::int64_t>(std::llround(value * 10000.0)));
}

std::optional<Money> Money::fromText(QStringView text)
{
    const QString t = text.trimmed().toString().replace(u',', u'.');
    const int point = t.indexOf(u'.');
    if (point >= 0 && t.size() - point - 1 > 4) return std::nullopt;   // a fifth place is not money
    const auto value = platform::parseDecimal(t);
    if (!value) return std::nullopt;
    return fromDouble(*value);
}

std::int64_t Money::cents() const
{
    std::int64_t q = units_ / 100;
    const std::int64_t r = units_ % 100;   // same sign as units_
    if (r > 50 || (r == 50 && (q % 2 != 0))) ++q;
    else if (r < -50 || (r == -50 && (q % 2 != 0))) --q;
    return q;
}

} // namespace tulva::boleto

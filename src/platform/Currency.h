#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace tulva::platform {

// Exact money: a 64-bit count of ten-thousandths, four decimal places, the precision
// of the library's money values. NUMERIC values with up to four decimals travel through datasets as this type, so
// cents are never lost to binary floating point; a double is only produced when a caller asks for
// one (Field::asFloat, QVariant::toDouble).
class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t tenThousandths) { Currency c; c.units_ = tenThousandths; return c; }
    // Rounds half away from zero to four decimals; throws Error when out of range or not finite.
    static Currency fromDouble(double value);
    // Decimal text with '.' or ',' as separator; nullopt when it is not a number, has more than
    // four decimals that are not zeros, or is out of range.
    static std::optional<Currency> parse(QStringView text);
    static std::optional<Currency> parse(const QString& text) { return parse(QStringView(text)); }
    static std::optional<Currency> parse(QLatin1StringView text); // the server's own digits
    // The amount a value holds: a Currency as it stands, whole numbers and decimal text exactly, a
    // double rounded as fromDouble does; Null and text that is no number are 0.
    static Currency fromVariant(const QVariant& value);

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / kScale; }
    // Plain decimal text with '.' and no trailing zeros after the point ("12.5", "-0.0001", "3").
    QString toString() const;
    QString toString(QChar decimalSeparator) const;

    friend constexpr bool operator==(Currency a, Currency b) { return a.units_ == b.units_; }
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.units_ <=> b.units_; }
    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator*(Currency a, std::int64_t n);
    // Rounded to cents, halves to the even cent.
    Currency roundedToCents() const;
    // This amount times a rate given in percent, computed exactly and rounded once to cents,
    // halves to the even cent: 10 % of 5,75 is 0,58 and 7,5 % of 16,60 is 1,24, where the
    // same product in binary floating point lands beside the half and rounds the other way.
    Currency percent(Currency rate) const;
    Currency& operator+=(Currency b) { return *this = *this + b; }
    Currency& operator-=(Currency b) { return *this = *this - b; }

private:
    std::int64_t units_ = 0;
};

// Lets QVariant hold a Currency and convert it to double, integers and text.
void registerCurrencyType();

} // namespace tulva::platform

Q_DECLARE_METATYPE(tulva::platform::Currency)

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tulva::boleto {

// Money of the boleto component: a fixed-point decimal with four places held in 64 bits, so that
// an amount typed as 1234.56 is exactly 1234.56 when it becomes the barcode's cents.
class Money {
public:
    constexpr Money() = default;

    static constexpr Money fromUnits(std::int64_t tenThousandths) { return Money(tenThousandths); }
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents * 100); }
    // Rounded to the fourth place, ties away from zero (how a typed amount becomes Currency).
    static Money fromDouble(double value);
    // "1234.56", "1234,56", "-3": nullopt for anything else.
    static std::optional<Money> fromText(QStringView text);

    constexpr std::int64_t units() const { return units_; }
    // The amount in whole cents, to nearest with ties to even.
    std::int64_t cents() const;
    double toDouble() const { return double(units_) / 10000.0; }

    constexpr bool operator==(const Money&) const = default;
    constexpr auto operator<=>(const Money&) const = default;
    constexpr Money operator+(Money o) const { return Money(units_ + o.units_); }
    constexpr Money operator-(Money o) const { return Money(units_ - o.units_); }

private:
    constexpr explicit Money(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

} // namespace tulva::boleto

#pragma once

#include <QStringView>
#include <QVariant>

#include <optional>

namespace tulva::platform {

// The readers of a number written as text (a column's text, a bank file's field, a typed value,
// a parameter), one for each way of writing it. Each returns nullopt for a text that is not such a
// number; the caller's line says what that does: `.value_or(0)` (no value reads zero), a refusal
// it raises with its own message, or Null. The few readers whose policy several callers share say
// it in their names (`...OrZero`).

// A decimal as the library stores and users type it: digits with an optional sign and one
// decimal separator, comma or point; blanks around are ignored. No exponent, no thousands.
std::optional<double> parseDecimal(QStringView text);

// A number a user typed in a field or a lookup: parseDecimal's form, where the points before a
// decimal comma group the thousands ("1.234,56"); without a comma a point is the decimal one.
std::optional<double> parseTypedDecimal(QStringView text);

// Whether a comma reads as the decimal point (a column the library wrote, "12,5") or makes the
// text no number (a bank file's field, which never has one).
enum class DecimalComma { NotANumber, Point };

// A number as the C library reads it: blanks around, an optional sign, digits with a decimal
// point, an exponent ("1e3"), and "inf" and "nan" (a caller that cannot take them checks).
std::optional<double> parseNumber(QStringView text, DecimalComma comma = DecimalComma::NotANumber);
// parseNumber, with a text that is no number read as 0: a field whose bad text means "no value"
// (a key the company wrote as it liked, a code the lookups judge).
double numberOrZero(QStringView text);

// Unsigned digits only, as bank files write their numeric fields; blanks around are ignored and
// a blank text reads 0. A sign, a point or a letter is no number.
std::optional<double> parseDigits(QStringView text);

// A whole number in decimal digits with an optional sign and blanks around, within 64 bits.
std::optional<qint64> parseInteger(QStringView text);
// The same, within an int (a language code, a version number).
std::optional<int> parseInt(QStringView text);

// A value read from the database or handed by a caller, as a number: a number as itself, an
// amount (Currency) as its double, a text as parseNumber reads it; nullopt for Null and for a
// value that is none of these.
std::optional<double> numberOfValue(const QVariant& value);
// numberOfValue, with Null and a value that is no number read as 0: for the rules that take a
// missing amount or key as zero.
double valueOrZero(const QVariant& value);

// A number written through a picture mask, as the pre-printed layouts write their amounts:
//   "0"  a digit, always printed; the integer part has at least as many digits as there are
//        placeholders from the leftmost "0" to the decimal point ("00#" prints 0 as "000");
//   "#"  a digit printed only when significant; decimals under "#" are dropped when zero, and
//        the decimal separator with them when no decimal is left;
//   ","  anywhere before the decimal point: thousands grouped with ".";
//   "."  the decimal point, printed as ",";
//   any other character is printed as it stands ("%" does not scale the value).
// Digits that do not fit the integer placeholders are all printed at the leftmost one, so a
// number is never cut ("000000" prints 1234567 whole). Halves round away from zero; a value
// that rounds to zero prints without sign. The mask has no sections (";") and no exponent.
QString formatFloat(const QString& mask, double value);

} // namespace tulva::platform

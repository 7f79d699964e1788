#pragma once

#include <QStringView>

#include <optional>

namespace tulva::platform {

// The weighted sums behind every check digit of the system (boleto barcodes and lines, bill
// blocks, CPF, CNPJ, accounts, fiscal keys). What a character that is not a decimal digit does is
// the caller's choice: some codes refuse it, some skip it, the barcode's general digit reads it
// as 0.
enum class NonDigit { Refuse, Skip, AsZero };

// Weights 2, 1, 2, 1 ... from the rightmost character; the digits of each product are added (16
// counts 1 + 6). A skipped character takes no weight. Nothing when a non-digit is met and
// refused.
std::optional<int> modulo10Sum(QStringView text, NonDigit nonDigit);

// Weights 2, 3 ... maxWeight, then again from 2, from the rightmost character. A skipped character
// takes no weight. Nothing when a non-digit is met and refused.
std::optional<int> modulo11Sum(QStringView text, int maxWeight, NonDigit nonDigit);

// The usual digits of those sums: 10 minus the remainder modulo 10 (0 for remainder 0); 11 minus
// the remainder modulo 11 (0 for the remainders 0 and 1).
inline int modulo10Digit(int sum) { return (10 - sum % 10) % 10; }
inline int modulo11Digit(int sum)
{
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}
// The general digit of a boleto barcode is never 0: 11 minus the remainder, 1 for 0, 1 and 10.
inline int modulo11DigitNeverZero(int sum)
{
    const int r = sum % 11;
    return (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
}

} // namespace tulva::platform

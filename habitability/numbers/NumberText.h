// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The four conversions between numbers and texts. Typed numbers always use "."
// whatever the locale; only FormatGeneral writes the user's decimal separator.
namespace habitability::numbers {

// The parsers proper. They return plain structs, which come back in registers:
// GCC returns a std::optional through memory, written in two parts and read
// back whole, and that stall cost about as much as parsing a short integer.
// The inline wrappers below build the optional in the caller's registers.
namespace detail {

struct ParsedDecimal {
    double Value = 0;
    bool Valid = false;
};
ParsedDecimal ParseDecimalText(std::string_view text);

struct ParsedInteger {
    std::int32_t Value = 0;
    bool Valid = false;
};
ParsedInteger ParseIntegerText(std::string_view text);

} // namespace detail

// Blanks (0x20), an optional sign, digits with an optional "." and digits
// (either run may be empty), an optional exponent; nothing after. Gives the
// correctly rounded double, as strtod in the C locale. A value beyond the range
// of a double (1e400) does not convert; one too small for it (1e-400) gives 0.
inline std::optional<double> ParseDecimal(std::string_view text) {
    const detail::ParsedDecimal parsed = detail::ParseDecimalText(text);
    return parsed.Valid ? std::optional<double>(parsed.Value) : std::nullopt;
}

// Blanks (0x20), then a signed decimal int32, or an unsigned hexadecimal 32-bit
// pattern after "$", "x", "X", "0x" or "0X" ($FFFFFFFF is -1); nothing after.
inline std::optional<std::int32_t> ParseInteger(std::string_view text) {
    const detail::ParsedInteger parsed = detail::ParseIntegerText(text);
    return parsed.Valid ? std::optional<std::int32_t>(parsed.Value) : std::nullopt;
}

// Plain decimal text: "-" for negatives, no "+", no leading zeros, no grouping.
std::string IntegerText(std::int64_t value);

// At most 15 significant digits, halves away from zero; plain for
// 0.0001 <= |value| < 1E15, otherwise scientific ("1.5E-6", "1E15"). The
// separator is the user's (an empty one stands for ".").
std::string FormatGeneral(double value, std::string_view decimalSeparator);

} // namespace habitability::numbers

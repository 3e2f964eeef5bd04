// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/numbers/NumberText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace habitability::numbers {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Accepts "[eE][+-]?digits" up to the end, or nothing at all.
bool IsExponentOrEmpty(const char* p, const char* last) {
    if (p == last) {
        return true;
    }
    if (*p != 'e' && *p != 'E') {
        return false;
    }
    ++p;
    if (p != last && (*p == '+' || *p == '-')) {
        ++p;
    }
    if (p == last) {
        return false;
    }
    for (; p != last; ++p) {
        if (!IsDigit(*p)) {
            return false;
        }
    }
    return true;
}

// from_chars reports only "out of range" when a well-formed text rounds to zero
// or to infinity; which of the two it was follows from the decimal exponent of
// the leading nonzero digit, which is far below zero for the one and far above
// for the other. The text is known to be well formed with a nonzero digit.
bool IsBeyondLargestDouble(const char* p, const char* last) {
    // Saturates well beyond any exponent a double can reach, so that
    // thousands of digits in either part cannot overflow the sum.
    constexpr long long kClamp = 1'000'000'000'000LL;
    long long lead = 0;
    bool seenNonzero = false;
    bool afterPoint = false;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        if (!seenNonzero) {
            if (*p == '0') {
                if (afterPoint) {
                    lead = lead > -kClamp ? lead - 1 : lead;
                }
                continue;
            }
            seenNonzero = true;
            if (afterPoint) {
                lead = lead > -kClamp ? lead - 1 : lead;
                break;
            }
        } else if (!afterPoint) {
            lead = lead < kClamp ? lead + 1 : lead;
        }
    }
    while (p != last && *p != 'e' && *p != 'E') {
        ++p;
    }
    long long exponent = 0;
    if (p != last) {
        ++p;
        bool negative = false;
        if (*p == '+' || *p == '-') {
            negative = *p == '-';
            ++p;
        }
        for (; p != last; ++p) {
            exponent = exponent < kClamp ? exponent * 10 + (*p - '0') : exponent;
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    return lead + exponent > 0;
}

constexpr std::array<std::uint64_t, 23> kPowersOfFive = [] {
    std::array<std::uint64_t, 23> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 5;
    }
    return powers;
}();

// True when the exact binary value of `magnitude` (positive, finite) lies
// exactly halfway between two neighbouring 15-digit decimals. The value is then
// a 16-digit integer N ending in 5 times a power of ten. Writing the value as
// odd * 2^e, N is odd / 5^e for e >= 0 and odd * 5^-e for e < 0; a 16-digit N
// bounds e to -22..1, so most doubles are ruled out by their exponent alone.
bool IsFifteenDigitTie(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t odd = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        odd |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    const int zeros = std::countr_zero(odd);
    odd >>= zeros;
    e += zeros;
    if (e < -22 || e > 1) {
        return false;
    }
    constexpr std::uint64_t kLow = 1'000'000'000'000'000;
    constexpr std::uint64_t kHigh = 10'000'000'000'000'000;
    std::uint64_t n = 0;
    if (e >= 0) {
        if (odd % kPowersOfFive[e] != 0) {
            return false;
        }
        n = odd / kPowersOfFive[e];
    } else {
        const std::uint64_t power = kPowersOfFive[-e];
        if (odd > (kHigh - 1) / power) {
            return false;
        }
        n = odd * power;
    }
    return n >= kLow && n < kHigh && n % 10 == 5;
}

} // namespace

namespace detail {

// {} is a text that does not convert.
ParsedDecimal ParseDecimalText(std::string_view text) {
    const char* p = text.data();
    const char* const last = p + text.size();
    while (p != last && *p == ' ') {
        ++p;
    }
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == last) {
        return {};
    }
    // With a digit in the mantissa, from_chars reads exactly the rest of the
    // grammar; checking the first character keeps a second sign, "inf" and
    // "nan" out.
    if (IsDigit(*p) || (*p == '.' && p + 1 != last && IsDigit(p[1]))) {
        double value = 0.0;
        const auto [end, error] = std::from_chars(p, last, value, std::chars_format::general);
        if (end != last) {
            return {};
        }
        if (error == std::errc()) {
            return {negative ? -value : value, true};
        }
        if (error != std::errc::result_out_of_range || IsBeyondLargestDouble(p, last)) {
            return {};
        }
        return {negative ? -0.0 : 0.0, true};
    }
    // An empty mantissa: a lone point, an exponent alone, or both, all zero.
    if (*p == '.') {
        ++p;
    }
    if (!IsExponentOrEmpty(p, last)) {
        return {};
    }
    return {negative ? -0.0 : 0.0, true};
}

ParsedInteger ParseIntegerText(std::string_view text) {
    const char* p = text.data();
    const char* const last = p + text.size();
    while (p != last && *p == ' ') {
        ++p;
    }
    if (p == last) {
        return {};
    }
    bool hex = false;
    if (*p == '$' || *p == 'x' || *p == 'X') {
        hex = true;
        ++p;
    } else if (*p == '0' && p + 1 != last && (p[1] == 'x' || p[1] == 'X')) {
        hex = true;
        p += 2;
    }
    if (hex) {
        if (p == last) {
            return {};
        }
        while (p != last && *p == '0') {
            ++p;
        }
        std::uint32_t pattern = 0;
        int significant = 0;
        for (; p != last; ++p) {
            const int digit = HexDigitValue(*p);
            if (digit < 0 || ++significant > 8) {
                return {};
            }
            pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
        }
        return {static_cast<std::int32_t>(pattern), true};
    }

    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    if (p == last) {
        return {};
    }
    while (p != last && *p == '0') {
        ++p;
    }
    // Ten significant digits still fit in 64 bits with room for the range check.
    std::uint64_t magnitude = 0;
    int significant = 0;
    for (; p != last; ++p) {
        if (!IsDigit(*p) || ++significant > 10) {
            return {};
        }
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    if (magnitude > limit) {
        return {};
    }
    return {static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                               : static_cast<std::int64_t>(magnitude)),
            true};
}

} // namespace detail

std::string IntegerText(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatGeneral(double value, std::string_view decimalSeparator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0.0) {
        return "0";
    }
    const bool negative = std::signbit(value);
    double magnitude = std::fabs(value);
    // to_chars rounds exact halves to even; one step up makes it round them
    // away from zero, and no other value is near enough to a half to notice.
    if (IsFifteenDigitTie(magnitude)) {
        magnitude = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
    }

    // "d.dddddddddddddde+XX": fifteen digits and the exponent of the first.
    char scientific[32];
    const auto printed = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                                       std::chars_format::scientific, 14);
    char digits[15];
    digits[0] = scientific[0];
    std::memcpy(digits + 1, scientific + 2, 14);
    int count = 15;
    while (digits[count - 1] == '0') {
        --count;
    }
    int exponent = 0;
    std::from_chars(scientific + 18, printed.ptr, exponent);
    if (scientific[17] == '-') {
        exponent = -exponent;
    }
    // The number is 0.digits * 10^position.
    const int position = exponent + 1;

    // Written with a one-byte placeholder where the separator goes.
    char out[40];
    char* w = out;
    char* separatorAt = nullptr;
    if (negative) {
        *w++ = '-';
    }
    if (position >= -3 && position <= 15) {
        if (position > 0) {
            for (int i = 0; i < position; ++i) {
                *w++ = i < count ? digits[i] : '0';
            }
            if (count > position) {
                separatorAt = w;
                *w++ = '.';
                std::memcpy(w, digits + position, static_cast<std::size_t>(count - position));
                w += count - position;
            }
        } else {
            *w++ = '0';
            separatorAt = w;
            *w++ = '.';
            std::memset(w, '0', static_cast<std::size_t>(-position));
            w += -position;
            std::memcpy(w, digits, static_cast<std::size_t>(count));
            w += count;
        }
    } else {
        *w++ = digits[0];
        if (count > 1) {
            separatorAt = w;
            *w++ = '.';
            std::memcpy(w, digits + 1, static_cast<std::size_t>(count - 1));
            w += count - 1;
        }
        *w++ = 'E';
        w = std::to_chars(w, out + sizeof out, exponent).ptr;
    }

    if (separatorAt == nullptr || decimalSeparator.empty() || decimalSeparator == ".") {
        return std::string(out, w);
    }
    std::string result;
    result.reserve(static_cast<std::size_t>(w - out) - 1 + decimalSeparator.size());
    result.append(out, separatorAt);
    result.append(decimalSeparator);
    result.append(separatorAt + 1, w);
    return result;
}

} // namespace habitability::numbers

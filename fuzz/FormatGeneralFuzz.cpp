// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// FormatGeneral against the rules, by a route of its own: the exact decimal
// expansion of the double, which glibc's printf writes in full, rounded by hand
// to 15 significant digits with halves away from zero; then that decimal read
// back as a long double and laid out by std::to_chars, in fixed notation from
// 0.0001 up to below 1E15 and in scientific notation otherwise. For at most 15
// digits the shortest text that to_chars writes is those digits, so only the
// layout is its own. Any other separator only takes the place of ".".
//
// Input: eight bytes, the double's bit pattern (little-endian), then the
// decimal separator.
#include "FuzzCheck.h"
#include "habitability/numbers/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The magnitude rounded to 15 significant digits, halves away from zero, as
// decimal text ("123456789012346e-2").
std::string RoundedDecimal(double magnitude) {
    // 800 digits after the first hold the whole expansion of every double.
    char exact[900];
    std::snprintf(exact, sizeof exact, "%.800e", magnitude);
    const char* const e = std::strchr(exact, 'e');
    std::string digits = exact[0] + std::string(exact + 2, exact + 16);
    int power = std::atoi(e + 1) - 14; // of the last of the fifteen digits
    // The digits are exact, so a sixteenth digit of 5 or more is at least half.
    if (exact[16] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    return digits + "e" + std::to_string(power);
}

// "1.5e-06" as the rules write it: "1.5E-6".
std::string RulesExponent(std::string_view text) {
    const std::size_t e = text.find('e');
    const bool negative = text[e + 1] == '-';
    const std::string_view power = text.substr(e + 2);
    const std::size_t first = std::min(power.find_first_not_of('0'), power.size() - 1);
    return std::string(text.substr(0, e)) + "E" + (negative ? "-" : "") +
           std::string(power.substr(first));
}

std::string Expected(double value) {
    if (value == 0) {
        return "0";
    }
    // A long double holds every 15-digit decimal of the double range apart,
    // even those that round up past the largest double.
    const long double rounded = std::strtold(RoundedDecimal(std::fabs(value)).c_str(), nullptr);
    char text[64];
    const bool plain = rounded >= 1e-4L && rounded < 1e15L;
    const auto written =
        std::to_chars(text, text + sizeof text, rounded,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    const std::string_view shortest(text, static_cast<std::size_t>(written.ptr - text));
    return (std::signbit(value) ? "-" : "") +
           (plain ? std::string(shortest) : RulesExponent(shortest));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t raw[8] = {};
    std::memcpy(raw, data, size < 8 ? size : 8);
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        bits = bits << 8 | raw[i];
    }
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    const std::string_view separator =
        size > 8 ? std::string_view(reinterpret_cast<const char*>(data + 8), size - 8) : ".";

    const std::string plain = habitability::numbers::FormatGeneral(value, ".");
    const std::string local = habitability::numbers::FormatGeneral(value, separator);
    if (!std::isfinite(value)) {
        return 0; // no rule covers these; they only must not crash
    }
    const std::string expected = Expected(value);
    FUZZ_CHECK(plain == expected, "%a gave \"%s\", expected \"%s\"", value, plain.c_str(),
               expected.c_str());
    std::string replaced = plain;
    if (const std::size_t at = replaced.find('.'); at != replaced.npos && !separator.empty()) {
        replaced = replaced.substr(0, at) + std::string(separator) + replaced.substr(at + 1);
    }
    FUZZ_CHECK(local == replaced, "%a with separator \"%.*s\" gave \"%s\"", value,
               static_cast<int>(separator.size()), separator.data(), local.c_str());
    return 0;
}

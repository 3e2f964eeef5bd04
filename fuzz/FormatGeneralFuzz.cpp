// FormatGeneral against the exact decimal expansion of the double, which
// glibc's printf writes in full: rounded to 15 significant digits with halves
// away from zero, trailing zeros dropped, plain from 0.0001 up to below 1E15
// and scientific otherwise. Any other separator only takes the place of ".".
//
// Input: eight bytes, the double's bit pattern (little-endian), then the
// decimal separator.
#include "FuzzCheck.h"
#include "habitability/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

std::string Expected(double value) {
    if (value == 0) {
        return "0";
    }
    // 800 digits after the first hold the whole expansion of every double.
    char exact[900];
    std::snprintf(exact, sizeof exact, "%.800e", std::fabs(value));
    std::string digits(1, exact[0]);
    digits.append(exact + 2, 14);
    int exponent = std::atoi(std::strchr(exact, 'e') + 1);
    // The digits are exact, so a sixteenth digit of 5 or more is at least half.
    if (exact[2 + 14] >= '5') {
        int i = 14;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) {
            digits[static_cast<std::size_t>(i)] = '0';
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const int count = static_cast<int>(digits.size());
    const int position = exponent + 1; // the number is 0.digits * 10^position

    std::string text = std::signbit(value) ? "-" : "";
    if (position >= -3 && position <= 15) {
        if (position > 0) {
            for (int i = 0; i < position; ++i) {
                text += i < count ? digits[static_cast<std::size_t>(i)] : '0';
            }
            if (count > position) {
                text += '.';
                text += digits.substr(static_cast<std::size_t>(position));
            }
        } else {
            text += "0.";
            text.append(static_cast<std::size_t>(-position), '0');
            text += digits;
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += 'E';
        text += std::to_string(exponent);
    }
    return text;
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

    const std::string plain = habitability::FormatGeneral(value, ".");
    const std::string local = habitability::FormatGeneral(value, separator);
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

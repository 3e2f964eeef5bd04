// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// ParseDecimal against strtod. The grammar is checked here on its own; every
// text it accepts must give strtod's double bit for bit (the sign of zero
// included), and a value strtod takes to infinity must not convert.
#include "FuzzCheck.h"
#include "habitability/numbers/NumberText.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The accepted text rewritten so that strtod reads all of it and nothing
// else: a mantissa with at least one digit, a point and an exponent always
// present. Nothing when the grammar rejects the text.
std::optional<std::string> StrtodForm(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    std::string out;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        out += text[i++];
    }
    // Empty, blanks only, or a sign with nothing after it.
    if (i == text.size()) {
        return std::nullopt;
    }
    std::string whole;
    std::string fraction;
    while (i < text.size() && IsDigit(text[i])) {
        whole += text[i++];
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            fraction += text[i++];
        }
    }
    std::string exponent = "0";
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        exponent.clear();
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponent += text[i++];
        }
        const std::size_t digits = i;
        while (i < text.size() && IsDigit(text[i])) {
            exponent += text[i++];
        }
        if (i == digits) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    out += whole.empty() ? "0" : whole;
    out += '.';
    out += fraction;
    out += 'e';
    out += exponent;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> parsed = habitability::numbers::ParseDecimal(text);
    const std::optional<std::string> form = StrtodForm(text);
    if (!form) {
        FUZZ_CHECK(!parsed, "accepted text outside the grammar: \"%.*s\" gave %.17g",
                   static_cast<int>(size), text.data(), *parsed);
        return 0;
    }
    errno = 0;
    char* end = nullptr;
    const double expected = std::strtod(form->c_str(), &end);
    FUZZ_CHECK(*end == '\0', "strtod stopped early in \"%s\"", form->c_str());
    if (std::isinf(expected)) {
        FUZZ_CHECK(!parsed, "\"%.*s\" lies beyond the largest double but gave %.17g",
                   static_cast<int>(size), text.data(), *parsed);
        return 0;
    }
    FUZZ_CHECK(parsed, "rejected \"%.*s\", which strtod reads as %.17g", static_cast<int>(size),
               text.data(), expected);
    FUZZ_CHECK(std::bit_cast<std::uint64_t>(*parsed) == std::bit_cast<std::uint64_t>(expected),
               "\"%.*s\" gave %a, strtod gives %a", static_cast<int>(size), text.data(), *parsed,
               expected);
    return 0;
}

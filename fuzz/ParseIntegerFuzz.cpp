// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// ParseInteger against a reading of its grammar written here on its own, and
// IntegerText against std::to_string: every int32 text must read back as the
// same number.
#include "FuzzCheck.h"
#include "habitability/numbers/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

int HexValue(char c) {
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

// Blanks; then a signed decimal in int32 range, or an unsigned hexadecimal of
// at most eight significant digits after "$", "x", "X", "0x" or "0X".
std::optional<std::int32_t> Expected(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    const std::string_view rest = text.substr(i);
    std::size_t prefix = 0;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        prefix = 1;
    } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        prefix = 2;
    }
    if (prefix > 0) {
        const std::string_view digits = rest.substr(prefix);
        if (digits.empty()) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (const char c : digits) {
            const int digit = HexValue(c);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + static_cast<std::uint64_t>(digit);
            if (value > 0xFFFFFFFFu) {
                return std::nullopt; // a ninth significant digit
            }
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    std::string_view digits = rest;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > 2147483648LL) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > 2147483647LL) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> parsed = habitability::numbers::ParseInteger(text);
    const std::optional<std::int32_t> expected = Expected(text);
    FUZZ_CHECK(parsed.has_value() == expected.has_value(), "\"%.*s\" %s but should %s",
               static_cast<int>(size), text.data(), parsed ? "converts" : "does not convert",
               expected ? "convert" : "not");
    if (parsed) {
        FUZZ_CHECK(*parsed == *expected, "\"%.*s\" gave %d, should give %d", static_cast<int>(size),
                   text.data(), *parsed, *expected);
        const std::string written = habitability::numbers::IntegerText(*parsed);
        FUZZ_CHECK(habitability::numbers::ParseInteger(written) == parsed,
                   "%d is written \"%s\", which does not read back", *parsed, written.c_str());
    }

    // The first eight bytes as any 64-bit value, for the integer text.
    if (size >= sizeof(std::int64_t)) {
        std::int64_t value = 0;
        std::memcpy(&value, data, sizeof value);
        const std::string written = habitability::numbers::IntegerText(value);
        FUZZ_CHECK(written == std::to_string(value), "%lld is written \"%s\"",
                   static_cast<long long>(value), written.c_str());
    }
    return 0;
}

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/numbers/RangeNormalisation.h"

#include <gtest/gtest.h>

namespace habitability::numbers {
namespace {

// Checks how typed range bounds become canonical text for gravity, temperature and radiation. Each
// test hands its table and one rule to ExpectAll, which applies the rule twice, so a canonical
// text must also come back unchanged.
struct Case {
    std::string_view typed;
    std::string_view canonical;
};

template <std::size_t N, typename Rule> void ExpectAll(const Case (&cases)[N], Rule rule) {
    for (const Case& c : cases) {
        const std::string once = rule(c.typed);
        EXPECT_EQ(once, c.canonical) << '"' << c.typed << '"';
        EXPECT_EQ(rule(once), once) << "not stable: \"" << c.typed << '"';
    }
}

// Text that is no number and values above 8 both give 1.00, while values below the scale give its
// lowest step.
TEST(NormaliseGravityBound, RoundsUpToTheNextStep) {
    const Case cases[] = {
        {"0.22", "0.22"},  {"0.125", "0.13"}, {"0.5", "0.50"}, {"2e0", "2.00"},  {"0", "0.12"},
        {"-3", "0.12"},    {"7.77", "8"},     {"8", "8"},      {"8.01", "1.00"}, {"9", "1.00"},
        {"1e400", "1.00"}, {"abc", "1.00"},   {"", "1.00"},    {"1,5", "1.00"},  {"0.5 ", "1.00"},
        {" 0.5", "0.50"},  {"0.3", "0.31"},   {"-0", "0.12"},  {".", "0.12"},    {"5.33", "5.60"},
    };
    ExpectAll(cases, NormaliseGravityBound);
}

// Rounding goes towards the colder side, not towards zero: -145 gives -148. $FFFFFFFF reads as the
// 32-bit value -1, hence -4; a fraction such as 12.5 is no whole number and gives 0.
TEST(NormaliseTemperatureBound, RoundsDownToAMultipleOfFourWithinRange) {
    const Case cases[] = {
        {"-144", "-144"},
        {"-145", "-148"},
        {"17", "16"},
        {"-1", "-4"},
        {"3", "0"},
        {"1000", "200"},
        {"-999", "-200"},
        {"2147483647", "200"},
        {"-2147483648", "-200"},
        {"$10", "16"},
        {"12.5", "0"},
        {"", "0"},
        {"$FFFFFFFF", "-4"},
        {"-200", "-200"},
        {"203", "200"},
        {"-201", "-200"},
    };
    ExpectAll(cases, NormaliseTemperatureBound);
}

// Whole numbers are clamped to 0 to 100, and anything else gives 50; so 1e2 gives 50, though the
// gravity rule accepts an exponent.
TEST(NormaliseRadiationBound, ClampsToTheScale) {
    const Case cases[] = {
        {"15", "15"}, {"-5", "0"},  {"150", "100"}, {"0x20", "32"},     {"42.5", "50"},
        {"", "50"},   {"007", "7"}, {"+9", "9"},    {"$80000000", "0"}, {"1e2", "50"},
    };
    ExpectAll(cases, NormaliseRadiationBound);
}

} // namespace
} // namespace habitability::numbers

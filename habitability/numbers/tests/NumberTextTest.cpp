// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/numbers/NumberText.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <locale.h>
#include <optional>
#include <random>
#include <regex>
#include <string>

namespace habitability::numbers {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
// The smallest subnormal, 2^-1074. Half of it, 2^-1075, is the tie between zero and this value,
// which the ParseDecimal table writes out in full.
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

// Bitwise equality, so that -0 and 0 differ.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Seventeen significant digits tell any two doubles apart, and the hexadecimal form shows the
// exact bits, so a mismatch in the last place is visible in the failure message. Either form takes
// at most 24 characters, so both fit the buffer.
std::string Describe(const std::optional<double>& value) {
    if (!value) {
        return "(none)";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g (%a)", *value, *value);
    return buffer;
}

// ---------------------------------------------------------------- ParseDecimal

TEST(ParseDecimal, ReadsEveryFormOfTheGrammar) {
    struct Case {
        std::string text;
        double value;
    };
    // The two very long texts spell 2^-1075, exactly halfway between zero and the smallest
    // subnormal. The tie goes to the even neighbour, zero; one more digit 1 at the end lifts the
    // value above the half and gives kTiny. The same rule sends 9007199254740993 (2^53 + 1) down
    // to ...992 and 9007199254740995 up to ...996.
    const Case cases[] = {
        {"0.22", 0.22},
        {"4.40", 4.40},
        {"-144", -144.0},
        {" 1", 1.0},
        {"   -2.5", -2.5},
        {"+7", 7.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"010", 10.0},
        {"1e3", 1000.0},
        {"1E3", 1000.0},
        {"1e+3", 1000.0},
        {"1.5e-3", 0.0015},
        {"5.e1", 50.0},
        {".5E1", 5.0},
        {"000000.000001e6", 1.0},
        {"1e0000000000000000000000000000002", 100.0},
        // An empty mantissa is zero, keeping its sign.
        {".", 0.0},
        {"-.", -0.0},
        {"+.", 0.0},
        {"e5", 0.0},
        {"E-5", 0.0},
        {"-e5", -0.0},
        {" .e+7", 0.0},
        {"-0", -0.0},
        {"0e999999999999999999999", 0.0},
        {"-0.000e-999999999", -0.0},
        // Too small for a double: zero with the sign; subnormals kept.
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"1e-99999999999999999999", 0.0},
        {"4.9e-324", kTiny},
        {"-4.9e-324", -kTiny},
        {"2.4703282292062328e-324", kTiny},
        {"2.4703282292062327e-324", 0.0},
        {"2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593"
         "264991818081799618989828234772285886546332835517796989819938739800539093906315035659"
         "515570226392290858392449105184435931802849936536152500319370457678249219365623669863"
         "658480757001585769269903706311928279558551332927834338409351978015531246597263579574"
         "622766465272827220056374006485499977096599470454020828166226237857393450736339007967"
         "761930577506740176324673600968951340535537458516661134223766678604162159680461914467"
         "291840300530057530849048765391711386591646239524912623653881879636239373280423891018"
         "672348497668235089863388587925628302755995657524455507255189313690836254779186948667"
         "994968324049705821028513185451396213837722826145437693412532098591327667236328125e-324",
         0.0},
        {"2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593"
         "264991818081799618989828234772285886546332835517796989819938739800539093906315035659"
         "515570226392290858392449105184435931802849936536152500319370457678249219365623669863"
         "658480757001585769269903706311928279558551332927834338409351978015531246597263579574"
         "622766465272827220056374006485499977096599470454020828166226237857393450736339007967"
         "761930577506740176324673600968951340535537458516661134223766678604162159680461914467"
         "291840300530057530849048765391711386591646239524912623653881879636239373280423891018"
         "672348497668235089863388587925628302755995657524455507255189313690836254779186948667"
         "9949683240497058210285131854513962138377228261454376934125320985913276672363281251e-324",
         kTiny},
        {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
        {"1e-320", 1e-320},
        // The largest double and the last texts that still round to it.
        {"1.7976931348623157e308", kMax},
        {"1.7976931348623158e308", kMax},
        {"-179769313486231580793728971405301e276", -kMax},
        // Halfway cases need every digit.
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740993.000000000000000000000000000000000000000000000000000001",
         9007199254740994.0},
        {"9007199254740995", 9007199254740996.0},
        {"0.1", 0.1},
        {"0.30000000000000004", 0.30000000000000004},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseDecimal(c.text);
        // The check for a value comes first, because a rejected text has nothing to dereference.
        // The bitwise comparison is what tells "-." (negative zero) from "." in this table.
        EXPECT_TRUE(parsed && SameBits(*parsed, c.value))
            << '"' << c.text << "\" gives " << Describe(parsed);
    }
}

TEST(ParseDecimal, LongTextsStayExact) {
    const std::string zeros(5000, '0');
    // Mantissa length and exponent cancel here, so neither can be judged alone. In the fourth case
    // 5000 zeros and then 125 make 125 * 10^-5003, and the exponent 5002 brings that to 12.5; the
    // 3000 zeros before 5002 must not count as exponent digits. In the eighth case the single 1
    // after 5000 zeros still breaks the tie at 2^53 + 1 and gives ...994.
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"0." + zeros + "1e5001", 1.0},
        {"1" + zeros + "e-5000", 1.0},
        {zeros + "2.5" + zeros, 2.5},
        {"-." + zeros + "125e" + std::string(3000, '0') + "5002", -12.5},
        {"1" + zeros + "e-5400", 0.0},
        {"0." + zeros + "1e-300", 0.0},
        {"-0." + zeros + "1e4600", -0.0},
        {"9007199254740993." + zeros + "1", 9007199254740994.0},
        {"9007199254740993" + zeros + "e-5000", 9007199254740992.0},
        {"1e-" + std::string(4000, '9'), 0.0},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseDecimal(c.text);
        EXPECT_TRUE(parsed && SameBits(*parsed, c.value))
            << c.text.size() << "-byte text starting \"" << c.text.substr(0, 24) << "\" gives "
            << Describe(parsed);
    }
}

TEST(ParseDecimal, RejectsEverythingElse) {
    // Overflow is rejected, whereas underflow gives a signed zero in the tables above. The limit
    // applies to the whole value and not to the written exponent: 3000 ones with e-2000 is still
    // about 1.1 * 10^999, and 3000 zeros after the point with 1e3400 is 10^399.
    const std::string tooLarge[] = {
        "1e400",
        "-1e400",
        "1.7976931348623159e308",
        "179769313486231580793728971405301e277",
        std::string(400, '9'),
        "0." + std::string(3000, '0') + "1e3400",
        std::string(3000, '1') + "e-2000",
        "1e99999999999999999999999999999",
        "-1e" + std::string(4000, '9'),
    };
    for (const std::string& text : tooLarge) {
        EXPECT_EQ(ParseDecimal(text), std::nullopt) << text.substr(0, 40);
    }
    // An empty mantissa is allowed in front of a complete exponent, so "e5" reads as zero, but "e"
    // and ".e" lack exponent digits and fail. Blanks may only lead, and tabs and line breaks do
    // not count as blanks. The literals with byte escapes are split because a hexadecimal escape
    // takes in each hexadecimal digit that follows, so a 5 directly after it would become part of
    // the escape.
    const std::string malformed[] = {
        "",
        " ",
        "   ",
        "+",
        "-",
        " -",
        "+ 1",
        "1 ",
        "\t1",
        "1\t",
        "\n1",
        "1e",
        "1E",
        "1e+",
        "1e-",
        "e",
        ".e",
        "-e",
        "1.5.2",
        "..5",
        "1,5",
        "1,",
        "--1",
        "+-1",
        "-+1",
        "1e5.0",
        "1e5e5",
        "1 e5",
        "1e 5",
        "1e--5",
        "0x10",
        "0X1p3",
        "$10",
        "inf",
        "-inf",
        "nan",
        "INF",
        "NaN",
        "1d",
        "1f",
        "1_000",
        "1'000",
        "e1e",
        "1.e",
        "\xd9\xab"
        "5",
        "1\xd9\xab"
        "5",
        "five",
        "1e5x",
        "\xc2\xa0"
        "1",
    };
    for (const std::string& text : malformed) {
        EXPECT_EQ(ParseDecimal(text), std::nullopt) << '"' << text << '"';
    }
    // The length of the view counts, not a terminating zero byte.
    EXPECT_EQ(ParseDecimal(std::string_view("1\0", 2)), std::nullopt);
    // The view ends before the 2, so reading on to the terminating zero would give 12 instead of
    // 1.
    EXPECT_EQ(ParseDecimal(std::string_view("12", 1)), 1.0);
}

// --------------------------------------------------------------- ParseInteger

TEST(ParseInteger, ReadsDecimalAndHexadecimal) {
    struct Case {
        std::string text;
        std::int32_t value;
    };
    // A leading zero does not mean octal: "010" is 10. Hexadecimal texts name the 32 bits of the
    // result, so $80000000 is the minimum and $FFFFFFFF is -1, while decimal texts must lie within
    // the signed range. Leading zeros never count towards the length, as the text with a thousand
    // of them shows.
    const Case cases[] = {
        {"0", 0},
        {"-0", 0},
        {"+0", 0},
        {"15", 15},
        {"  85", 85},
        {"-144", -144},
        {"+100", 100},
        {"010", 10},
        {"-0000000000000000000000000000000000007", -7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"+00002147483647", 2147483647},
        {"$0", 0},
        {"0x00", 0},
        {"$10", 16},
        {"x1f", 31},
        {"X1F", 31},
        {"0xaBcD", 0xABCD},
        {"0X7fffffff", 2147483647},
        {"$80000000", std::numeric_limits<std::int32_t>::min()},
        {"$FFFFFFFF", -1},
        {"$fffffffe", -2},
        {" $000000001", 1},
        {"$0000000FF", 255},
        {"0x" + std::string(1000, '0') + "12345678", 0x12345678},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text.substr(0, 40) << '"';
    }
}

TEST(ParseInteger, RejectsEverythingElse) {
    // A sign and a hexadecimal prefix exclude each other in either order. More than eight
    // significant hexadecimal digits are rejected and not cut down to 32 bits, and decimal texts
    // stop one step earlier than the hexadecimal ones: 2147483648 fails although $80000000 is
    // read.
    const std::string cases[] = {
        "",           " ",           "+",
        "-",          "2147483648",  "-2147483649",
        "4294967296", "99999999999", "-00000000002147483649",
        "1 ",         "\t1",         "1.0",
        "1.",         ".1",          "1e3",
        "1E3",        "--1",         "+-1",
        "- 1",        "-$10",        "+$10",
        "-0x10",      "$",           "x",
        "X",          "0x",          "0X",
        "$ 1",        "$-1",         "$+1",
        "$123456789", "0x100000000", "$1FFFFFFFF",
        "$G",         "0xg",         "00x10",
        "0x0x1",      "$$1",         "x$1",
        "1x",         "12a",         "a",
        "1,000",      "1_000",       "\xd9\xa1",
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(ParseInteger(text), std::nullopt) << '"' << text << '"';
    }
    EXPECT_EQ(ParseInteger(std::string_view("7\0", 2)), std::nullopt);
}

TEST(ParseInteger, ReadsBackEveryWriting) {
    // The standard fixes the output of this generator for a given seed, so a failing value comes
    // up again on the next run.
    std::mt19937_64 rng(20240611);
    for (int i = 0; i < 20000; ++i) {
        // Keeping the low 32 bits reaches the full signed range, negatives included; the
        // conversion to the signed type wraps modulo 2^32.
        const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(rng()));
        const std::string zeros(rng() % 4 == 0 ? rng() % 12 : 0, '0');
        char hex[16];
        // The unsigned cast prints a negative value as its two's complement, so -1 becomes eight f
        // digits, and ParseInteger has to turn them back into -1.
        std::snprintf(hex, sizeof hex, rng() % 2 ? "%X" : "%x", static_cast<unsigned>(value));
        const std::string prefixes[] = {"$", "x", "X", "0x", "0X"};
        const std::string decimal = std::to_string(value);
        // The zeros have to stand between the sign and the digits. For -7 with two zeros,
        // substr(1) drops the minus that to_string wrote, and the text becomes "-007".
        const std::string signedDecimal =
            value < 0 ? "-" + zeros + decimal.substr(1) : (rng() % 2 ? "+" : "") + zeros + decimal;
        const std::string hexadecimal = prefixes[rng() % 5] + zeros + hex;
        EXPECT_EQ(ParseInteger(signedDecimal), value) << signedDecimal;
        EXPECT_EQ(ParseInteger(hexadecimal), value) << hexadecimal;
        EXPECT_EQ(ParseInteger(IntegerText(value)), value) << value;
    }
}

// ---------------------------------------------------------------- IntegerText

TEST(IntegerText, WritesPlainDecimal) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The 64-bit minimum has no positive counterpart in its own type, so a conversion that simply
    // negates the value first would fail on the last case.
    const Case cases[] = {
        {0, "0"},
        {-200, "-200"},
        {7, "7"},
        {-1, "-1"},
        {100, "100"},
        {1000000, "1000000"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntegerText(c.value), c.text) << c.value;
    }
}

// -------------------------------------------------------------- FormatGeneral

struct FormatCase {
    double value;
    const char* text;
};

TEST(FormatGeneral, RoundsToFifteenDigitsAndChoosesTheLayout) {
    // Rounding comes before the choice of layout. 999999999999999.9 rounds to 10^15 and so takes
    // the exponent form, while 999999999999999.4 stays plain. 13 / 1048576 is exactly
    // 1.239776611328125E-5; its sixteenth digit is a lone 5, so the fifteenth goes from 2 to 3.
    // Negative zero and NaN lose their sign, infinity keeps it.
    const FormatCase cases[] = {
        {100, "100"},
        {400.0 / 7, "57.1428571428571"},
        {200.0 / 3, "66.6666666666667"},
        {0.00123, "0.00123"},
        {0.000015, "1.5E-5"},
        {0.0000015, "1.5E-6"},
        {-3.2, "-3.2"},
        {0.0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1, "-1"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {76.32275132275132, "76.3227513227513"},
        {6.790123456790123, "6.79012345679012"},
        {133.33333333333334, "133.333333333333"},
        {1234567.125, "1234567.125"},
        // The plain range and its edges, after rounding.
        {0.0001, "0.0001"},
        {-0.0001, "-0.0001"},
        {0.00012345, "0.00012345"},
        {9e-5, "9E-5"},
        {0.00009999999999999, "9.999999999999E-5"},
        {0.0000999999999999999, "9.99999999999999E-5"},
        {0.000099999999999999999, "0.0001"},
        {std::nextafter(0.0001, 0.0), "0.0001"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.9, "1E15"},
        {-999999999999999.9, "-1E15"},
        {1e15, "1E15"},
        {1.5e15, "1.5E15"},
        {123456789012345.6, "123456789012346"},
        {1e14, "100000000000000"},
        {12345678901234567890.0, "1.23456789012346E19"},
        // Exact halves go away from zero, wherever the kept digit is even.
        {1000000000000005.0, "1.00000000000001E15"},
        {-1000000000000005.0, "-1.00000000000001E15"},
        {10000000000000050.0, "1.00000000000001E16"},
        {100000000000000.5, "100000000000001"},
        {100000000000002.5, "100000000000003"},
        {-100000000000002.5, "-100000000000003"},
        {999999999999998.5, "999999999999999"},
        {999999999999999.5, "1E15"},
        {123456789012.0625, "123456789012.063"},
        {13.0 / 1048576, "1.23977661132813E-5"},
        {1000000000000004.0, "1E15"},
        {1000000000000006.0, "1.00000000000001E15"},
        // Just beside a half, the nearer neighbour wins.
        {std::nextafter(100000000000002.5, 0.0), "100000000000002"},
        {std::nextafter(1000000000000005.0, 0.0), "1E15"},
        // The extremes of the double range.
        {kMax, "1.79769313486232E308"},
        {-kMax, "-1.79769313486232E308"},
        {kTiny, "4.94065645841247E-324"},
        {std::numeric_limits<double>::min(), "2.2250738585072E-308"},
        {1e-300, "1E-300"},
        {1e300, "1E300"},
        {1.5e-100, "1.5E-100"},
        // No number at all still gives a text.
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {kInf, "INF"},
        {-kInf, "-INF"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, "."), c.text) << Describe(c.value);
    }
}

TEST(FormatGeneral, WritesTheGivenSeparator) {
    struct Case {
        double value;
        const char* separator;
        const char* text;
    };
    // The separator is a text of any length, not a single character, and it appears only when
    // digits follow it: 100, 1E15 and -2E-7 contain none. It serves the exponent form as well, as
    // in 1,5E-6.
    const Case cases[] = {
        {400.0 / 7, ",", "57,1428571428571"},
        {400.0 / 7, "", "57.1428571428571"},
        {2.25, "", "2.25"},
        {-2.25, "\xd9\xab",
         "-2\xd9\xab"
         "25"},
        {400.0 / 7, "\xd9\xab",
         "57\xd9\xab"
         "1428571428571"},
        {0.00123, "\xd9\xab",
         "0\xd9\xab"
         "00123"},
        {-0.0001, ",", "-0,0001"},
        {0.0000015, ",", "1,5E-6"},
        {-1.5e300, " dec ", "-1 dec 5E300"},
        {100, ",", "100"},
        {1e15, ",", "1E15"},
        {-2e-7, ",", "-2E-7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, c.separator), c.text)
            << Describe(c.value) << " with \"" << c.separator << '"';
    }
}

// No locale changes what the conversions accept or write.
TEST(NumberTexts, IgnoreTheProcessLocale) {
    // POSIX names, then Windows' own.
    const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8",  "fr_FR.UTF-8",
                                 "fr_FR.utf8",  "ru_RU.UTF-8", "nl_NL.UTF-8",
                                 "ar_SA.UTF-8", "de-DE",       "German_Germany"};
    // With a null name setlocale only reports the current setting. The result is copied because
    // the later calls may overwrite the storage it points to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* found = nullptr;
    for (const char* name : names) {
        // A name that is not installed returns null and leaves the locale as it was, so the loop
        // stops with the first installed name in effect.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    }
    // No call has succeeded at this point, so the locale is unchanged and the test can leave
    // without restoring it. Skipping keeps the report from claiming a check that did not run.
    if (found == nullptr) {
        GTEST_SKIP() << "no locale with another decimal point is installed";
    }
    EXPECT_EQ(ParseDecimal("1.5"), 1.5) << found;
    EXPECT_EQ(ParseDecimal("1,5"), std::nullopt) << found;
    EXPECT_EQ(ParseInteger("-144"), -144) << found;
    EXPECT_EQ(FormatGeneral(400.0 / 7, "."), "57.1428571428571") << found;
    EXPECT_EQ(IntegerText(1234567), "1234567") << found;
    // The locale belongs to the whole process, and snprintf in the later tests writes its decimal
    // point. The checks above are EXPECT and not ASSERT, so a failure among them still reaches
    // this line.
    std::setlocale(LC_ALL, before.c_str());
}

// ============================================================ Differential

// strtod bound to the "C" locale, whatever the process locale is. Windows'
// own strtod_l is not correctly rounded; mingw-w64's strtod is, and reads the
// process locale, which the tests leave at "C".
class COracle {
public:
#ifdef _WIN32
    COracle() = default;
#else
    // The object owns this handle and releases it in the destructor.
    COracle() : locale_(newlocale(LC_ALL_MASK, "C", nullptr)) {}
    ~COracle() {
        freelocale(locale_);
    }
#endif
    // A copy would hold the same handle, and the second destructor would free it again.
    COracle(const COracle&) = delete;
    COracle& operator=(const COracle&) = delete;

    // The value the text denotes, or none when it lies beyond the doubles.
    std::optional<double> Decimal(const std::string& text, bool& consumedAll) const {
        // strtod wants a digit in the mantissa; a zero in front of an empty
        // one changes no value.
        std::string probe = text;
        // For a text of blanks and signs alone this is npos. The test below then fails at its
        // first comparison, and std::min turns the position into the end of the text.
        const std::size_t start = probe.find_first_not_of(" +-");
        const bool digitFirst =
            start < probe.size() && (std::isdigit(static_cast<unsigned char>(probe[start])) ||
                                     (probe[start] == '.' && start + 1 < probe.size() &&
                                      std::isdigit(static_cast<unsigned char>(probe[start + 1]))));
        if (!digitFirst) {
            // The zero goes after blanks and sign, so the sign still applies: "-e5" becomes
            // "-0e5", which strtod reads as negative zero, and "." becomes "0.".
            probe.insert(std::min(start, probe.size()), "0");
        }
        char* end = nullptr;
#ifdef _WIN32
        const double value = __mingw_strtod(probe.c_str(), &end);
#else
        const double value = strtod_l(probe.c_str(), &end, locale_);
#endif
        // strtod stops quietly at the first character it cannot use. The callers must check this
        // flag before they trust the value, or they would compare the number of a mere prefix.
        consumedAll = end == probe.c_str() + probe.size();
        // Only overflow turns into none. A text that is too small comes back as a subnormal or a
        // signed zero and is compared like any other value.
        if (std::isinf(value)) {
            return std::nullopt;
        }
        return value;
    }

#ifndef _WIN32
private:
    locale_t locale_;
#endif
};

// Writes the random texts of both ParseDecimal comparisons. The state of the generator is shared
// by the methods, so one more or one fewer draw anywhere changes the texts that follow for the
// same seed.
class TextMaker {
public:
    explicit TextMaker(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t Next() { return rng_(); }
    // Gives 0 to n - 1; n must be positive, since it is the divisor. The slight bias of the
    // remainder does not matter for choosing samples.
    int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

    // Modes 0 to 3 give mixed digits, mode 4 mostly zeros and mode 5 mostly nines. In the last
    // two, draws below 128 of 1024 keep their digit, so about one place in eight breaks the run.
    std::string Digits(int count) {
        // Uniform digits, or runs of zeros or nines that sit on rounding edges.
        // Six 10-bit draws per random word keep long texts cheap.
        const int mode = Below(6);
        std::string digits(static_cast<std::size_t>(count), '0');
        std::uint64_t pool = 0;
        int left = 0;
        for (char& c : digits) {
            // Six draws use 60 of the 64 bits; the remaining four are dropped when the pool is
            // refilled.
            if (left == 0) {
                pool = Next();
                left = 6;
            }
            const auto draw = static_cast<unsigned>(pool & 0x3ff);
            pool >>= 10;
            --left;
            c = static_cast<char>('0' + draw % 10);
            if (mode >= 4 && draw >= 128) {
                c = mode == 4 ? '0' : '9';
            }
        }
        return digits;
    }

    // Three texts in four get fewer than 20 digits, about one in five fewer than 40, and 2 in 1000
    // get 800 to 3299. The result can be zero, so callers must cope with an empty run of digits.
    int Length() {
        const int r = Below(1000);
        if (r < 2) {
            return 800 + Below(2500);
        }
        if (r < 30) {
            return Below(400);
        }
        if (r < 250) {
            return Below(40);
        }
        return Below(20);
    }

    // A random text of the decimal grammar.
    std::string GrammarText() {
        std::string text(Below(4) == 0 ? static_cast<std::size_t>(Below(4)) : 0, ' ');
        const int sign = Below(3);
        if (sign == 1) {
            text.push_back('-');
        } else if (sign == 2) {
            text.push_back('+');
        }
        // The explicit zero makes empty integer parts more common than Length would, which gives
        // texts such as ".5" and "e5".
        const int intLength = Below(10) == 0 ? 0 : Length();
        text += Digits(intLength);
        const bool point = Below(2) == 0;
        if (point) {
            text.push_back('.');
            text += Digits(Below(8) == 0 ? 0 : Length());
        }
        if (Below(2) == 0) {
            text.push_back(Below(2) ? 'e' : 'E');
            const int exponentSign = Below(3);
            long long exponent = 0;
            const int range = Below(10);
            if (range < 5) {
                exponent = Below(60) - 30;
            } else if (range < 8) {
                // Near the top or the bottom of the doubles, for this mantissa.
                const int target = Below(2) ? 295 + Below(20) : -345 + Below(40);
                // Subtracting the digits before the point aims at the size of the whole number and
                // not of its exponent. With 20 integer digits and target 300 the exponent is 280,
                // and the value comes close to 10^300.
                exponent = target - intLength;
            } else if (range < 9) {
                exponent = Below(700) - 350;
            } else {
                exponent = static_cast<long long>(Next() % 100000000000000000ULL);
            }
            // A negative exponent needs the minus whatever sign was drawn. A drawn minus also
            // turns a positive exponent round, so a target near the top of the doubles can end
            // near the bottom. After this the exponent is not negative, and to_string adds no
            // second sign behind the padding zeros.
            if (exponent < 0 || exponentSign == 1) {
                text.push_back('-');
                exponent = exponent < 0 ? -exponent : exponent;
            } else if (exponentSign == 2) {
                text.push_back('+');
            }
            text.append(Below(5) == 0 ? static_cast<std::size_t>(Below(30)) : 0, '0');
            text += std::to_string(exponent);
        }
        // Blanks and signs alone are outside the grammar. One more character repairs them: "  -"
        // becomes "  -." with an empty mantissa, or "  -7".
        const std::size_t afterBlanks = text.find_first_not_of(' ');
        if (afterBlanks == std::string::npos ||
            text.find_first_not_of("+-", afterBlanks) == std::string::npos) {
            text.push_back(Below(2) ? '.' : '7');
        }
        return text;
    }

    // Random bits spread the binary exponents evenly over the range, where a uniform draw of
    // values would almost never be small. Infinities and NaN share one exponent pattern of 2048,
    // so the loop seldom repeats.
    double AnyDouble() {
        double value = 0;
        do {
            value = std::bit_cast<double>(Next());
        } while (!std::isfinite(value));
        return value;
    }

    // The exact midpoint between a double and its upper neighbour, or just
    // beside it, written out in full.
    std::string MidpointText() {
        double low = std::fabs(AnyDouble());
        // Moves the number to a binary exponent of -20 to 19, so that midpoints of ordinary size
        // occur too. Zero is left out because ilogb has no exponent for it.
        if (Below(4) == 0 && low != 0) {
            low = std::ldexp(low, -std::ilogb(low) + Below(40) - 20);
        }
        // The midpoint above the largest double is the threshold at which a text starts to
        // overflow, which random bits would hardly ever hit.
        if (Below(20) == 0) {
            low = kMax;
        }
        // Above the largest double its neighbour is 2^1024, where it overflows.
        const long double high = low == kMax ? std::ldexp(1.0L, 1024)
                                             : static_cast<long double>(std::nextafter(low, kInf));
        // The midpoint has one bit more than a double, and the sum at the top exceeds the range of
        // a double. Both steps are exact only with a long double that is wider in mantissa and
        // exponent.
        const long double mid = (static_cast<long double>(low) + high) / 2;
        char buffer[1200];
        // A midpoint has at most 768 significant digits, as its last bit is never below 2^-1075,
        // so 1100 places write it without rounding.
        std::snprintf(buffer, sizeof buffer, "%.*Le", 1100, mid);
        std::string text = buffer;
        const std::size_t e = text.find('e');
        std::string mantissa = text.substr(0, e);
        const std::string exponent = text.substr(e);
        // With the zeros gone the last character is the last digit that counts, which the cases
        // below rely on. The point stops the search, so something always remains, possibly "1."
        // with nothing after the point.
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        // Case 0 keeps the exact tie, case 1 goes slightly above it, and the last case slightly
        // below.
        switch (Below(3)) {
        case 0:
            break;
        case 1:
            mantissa += "0000000001";
            break;
        default:
            // Lowering the last digit and adding nines turns ...5 into ...4999. A mantissa that
            // ends in 1 or in the point, which sorts before the digits, stays an exact tie.
            if (mantissa.back() > '1') {
                mantissa.back() = static_cast<char>(mantissa.back() - 1);
                mantissa += "999";
            }
            break;
        }
        return (Below(2) ? "-" : "") + mantissa + exponent;
    }

    std::string DoubleText() {
        char buffer[64];
        // One to 25 significant digits, so some texts fall short of naming the double and others
        // go beyond it. Rounding to few digits can also pass the largest double: 1.7e308 with no
        // places becomes 2e+308, which must be rejected.
        std::snprintf(buffer, sizeof buffer, "%.*e", Below(25), AnyDouble());
        return buffer;
    }

private:
    std::mt19937_64 rng_;
};

TEST(Differential, ParseDecimalMatchesStrtodInTheCLocale) {
    const COracle oracle;
    TextMaker maker(0x7e550'0001);
    constexpr int kSamples = 300000;
    // What the sample reaches, so that a change of the generator cannot
    // quietly drop the hard cases.
    int beyond = 0;
    int subnormal = 0;
    int flushed = 0;
    int longTexts = 0;
    for (int i = 0; i < kSamples; ++i) {
        const int kind = i % 20;
        // Of 100 samples 79 are grammar texts, 20 are printed doubles and one is a midpoint, which
        // makes 3000 midpoints in the whole run.
        const std::string text = kind < 15       ? maker.GrammarText()
                                 : kind < 19     ? maker.DoubleText()
                                 : i % 100 == 19 ? maker.MidpointText()
                                                 : maker.GrammarText();
        bool consumedAll = false;
        const auto expected = oracle.Decimal(text, consumedAll);
        ASSERT_TRUE(consumedAll) << "the oracle does not read \"" << text << '"';
        const auto parsed = ParseDecimal(text);
        // Presence is compared first, since the bitwise check below dereferences both results.
        ASSERT_EQ(parsed.has_value(), expected.has_value())
            << '"' << text << "\" gives " << Describe(parsed) << ", expected "
            << Describe(expected);
        if (expected) {
            ASSERT_TRUE(SameBits(*parsed, *expected))
                << '"' << text << "\" gives " << Describe(parsed) << ", expected "
                << Describe(expected);
        }
        beyond += !expected;
        subnormal += expected && std::fpclassify(*expected) == FP_SUBNORMAL;
        // Counts zeros that come from a nonzero mantissa. In "3e-400" the 3 stands before the e
        // and counts; in "0.00e5" the first nonzero digit belongs to the exponent and does not.
        // Without an exponent the right side is npos, which is larger than any position found.
        flushed += expected && *expected == 0 &&
                   text.find_first_of("123456789") < text.find_first_of("eE");
        longTexts += text.size() > 700;
    }
    EXPECT_GT(beyond, 1000);
    EXPECT_GT(subnormal, 1000);
    EXPECT_GT(flushed, 1000);
    EXPECT_GT(longTexts, 300);
}

// Texts one edit away from the grammar: acceptance against a regular
// expression of it, the value against strtod.
TEST(Differential, ParseDecimalAcceptsExactlyTheGrammar) {
    // The lookahead demands something after the sign, so "" and "+" fail, while "e5" passes with
    // an empty mantissa. The exponent group matches as a whole or not at all, which leaves the e
    // of "1e" unmatched and the text rejected.
    const std::regex grammar(" *[+-]?(?=[0-9.eE])[0-9]*(\\.[0-9]*)?([eE][+-]?[0-9]+)?");
    const COracle oracle;
    TextMaker maker(0x7e550'0002);
    const char alphabet[] = " +-.eE0123456789x\t,$";
    for (int i = 0; i < 20000; ++i) {
        std::string text = maker.GrammarText();
        if (text.size() > 60) {
            // The cut can fall inside the exponent and leave a trailing e or sign, which is a near
            // miss of its own.
            text.resize(60);
        }
        const int edits = 1 + maker.Below(2);
        for (int k = 0; k < edits; ++k) {
            // The position may equal the length, so an insertion can append. Erasing and replacing
            // find no character there and leave the text as it is.
            const auto at =
                static_cast<std::size_t>(maker.Below(static_cast<int>(text.size()) + 1));
            // The subtracted one keeps the terminating zero of the literal out of the choice.
            const char c = alphabet[maker.Below(sizeof alphabet - 1)];
            switch (maker.Below(3)) {
            case 0:
                text.insert(at, 1, c);
                break;
            case 1:
                if (at < text.size()) {
                    text.erase(at, 1);
                }
                break;
            default:
                if (at < text.size()) {
                    text[at] = c;
                }
                break;
            }
        }
        // An edit may leave the text valid, so validity is worked out afresh and not assumed to be
        // lost.
        const bool valid = std::regex_match(text, grammar);
        const auto parsed = ParseDecimal(text);
        // Malformed texts stop here and never reach strtod, whose own syntax is wider: it reads
        // "0x10", for example.
        if (!valid) {
            ASSERT_EQ(parsed, std::nullopt) << '"' << text << '"';
            continue;
        }
        bool consumedAll = false;
        const auto expected = oracle.Decimal(text, consumedAll);
        ASSERT_TRUE(consumedAll) << text;
        ASSERT_EQ(parsed.has_value(), expected.has_value()) << '"' << text << '"';
        if (expected) {
            ASSERT_TRUE(SameBits(*parsed, *expected)) << '"' << text << '"';
        }
    }
}

// Rounds the exact decimal expansion of the value by hand and lays it out.
std::string ReferenceFormat(double value, const std::string& separator, bool& nearHalf) {
    nearHalf = false;
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    if (value == 0) {
        return "0";
    }
    // Forty digits decide the rounding unless they read as an exact half,
    // which only all the digits of the binary value can confirm or deny.
    static char buffer[1200];
    // Forty digits are themselves rounded, so a value a hair below the half could read as 5
    // followed by zeros. The longer print below would then show a 4 and nines, and the digit is
    // not rounded up.
    std::snprintf(buffer, sizeof buffer, "%.39e", std::fabs(value));
    std::string text = buffer;
    // "d.ddd…": the sixteenth digit and the 24 after it start at index 16.
    if (text.compare(16, 25, "5" + std::string(24, '0')) == 0) {
        nearHalf = true;
        // The expansion ends at the lowest bit, 2^(ilogb - 52): below 2^60,
        // 60 - ilogb places (at least 40) reach it; above, print them all.
        const int bits = std::ilogb(value);
        const int places = bits > 60 ? 1100 : std::min(1100, std::max(40, 60 - bits));
        std::snprintf(buffer, sizeof buffer, "%.*e", places, std::fabs(value));
        text = buffer;
    }
    const std::size_t e = text.find('e');
    int exponent = std::stoi(text.substr(e + 1));
    // Removes the point, so that digits[n] is significant digit n + 1 and the exponent alone says
    // where the point belongs.
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    // Looking at the sixteenth digit alone is enough, because an exact half rounds up in magnitude
    // just like anything above it.
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        int i = 14;
        // Carries through trailing nines. Fifteen nines run off the front: the digits become 1 and
        // fourteen zeros and the exponent grows by one, so 999999999999999.5 reaches exponent 15
        // before the layout is chosen.
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i--)] = '0';
        }
        if (i < 0) {
            digits = "1" + digits.substr(0, 14);
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    // The first digit is never zero here, because zero returned earlier, so at least one digit
    // remains.
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string out = value < 0 ? "-" : "";
    // Exponents -4 to 14 are written plainly. to_string gives the exponent no plus sign and no
    // padding, hence 1E15 and 9E-5.
    if (exponent < -4 || exponent > 14) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += separator + digits.substr(1);
        }
        return out + "E" + std::to_string(exponent);
    }
    if (exponent < 0) {
        // 0.00123 has the digits 123 and exponent -3, so two zeros follow the separator.
        return out + "0" + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') +
               digits;
    }
    const auto wholeDigits = static_cast<std::size_t>(exponent + 1);
    // Puts back the zeros stripped above when they belong to the whole part: 100 arrives as the
    // digit 1 with exponent 2 and is padded to three digits.
    if (digits.size() < wholeDigits) {
        digits.append(wholeDigits - digits.size(), '0');
    }
    out += digits.substr(0, wholeDigits);
    if (digits.size() > wholeDigits) {
        out += separator + digits.substr(wholeDigits);
    }
    return out;
}

// Draws the doubles for the FormatGeneral comparison, weighted towards the places where fifteen
// digits are hard to get right. Magnitude picks one of eight equally likely branches and Next adds
// the sign.
class ValueMaker {
public:
    explicit ValueMaker(std::uint64_t seed) : rng_(seed) {}

    int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    // The top 53 bits times 2^-53 give a value from 0 up to but not including 1, without rounding.
    double Unit() { return static_cast<double>(rng_() >> 11) * 0x1p-53; }

    double Next() {
        const double magnitude = Magnitude();
        return Below(2) ? -magnitude : magnitude;
    }

private:
    double Magnitude() {
        switch (Below(8)) {
        case 0: {
            double value = 0;
            do {
                value = std::fabs(std::bit_cast<double>(rng_()));
            } while (!std::isfinite(value));
            return value;
        }
        // The mask keeps the 52 fraction bits and clears the exponent and the sign.
        case 1:
            // Subnormals.
            return std::bit_cast<double>(rng_() & ((std::uint64_t{1} << 52) - 1));
        // Runs from 10^-8 to 10^18, so it crosses both borders of the plain layout, 10^-4 and
        // 10^15.
        case 2:
            // Around the plain range, log-uniform.
            return std::pow(10.0, -8 + 26 * Unit());
        case 3: {
            // A few ulps beside the edges of the plain range and of rounding.
            const double edges[] = {1e-4, 9.99999999999995e-5,  1e15, 999999999999999.5,
                                    1e-5, 9.999999999999995e14, 1,    0.5,
                                    1e16, 9007199254740992.0,   1e-7, 1e17};
            // The bound must equal the number of edges above. The loop then walks up to 20
            // neighbouring doubles down or 19 up.
            double value = edges[Below(12)];
            for (int steps = Below(40) - 20; steps != 0; steps += steps > 0 ? -1 : 1) {
                value = std::nextafter(value, steps > 0 ? kInf : 0.0);
            }
            return value;
        }
        case 4:
        case 5: {
            // An exact half at the fifteenth digit, or one ulp beside it: an
            // odd m times 2^-k whose scaled value m * 5^k has sixteen digits.
            const int k = Below(24) - 1;
            double value = 0;
            if (k <= 0) {
                // A sixteen-digit integer ending in 5 below 1.8E15, alone or
                // times ten.
                const std::uint64_t n =
                    (1000000000000000ULL + rng_() % 800000000000000ULL) / 10 * 10 + 5;
                // The limit of 1.8E15 keeps n * 10 exact: it is twice 5 * n, and 5 * n stays below
                // 9 * 10^15 and so below 2^53.
                value = static_cast<double>(k == 0 ? n : n * 10);
            } else {
                std::uint64_t power = 1;
                for (int i = 0; i < k; ++i) {
                    power *= 5;
                }
                // The smallest and largest m for which m * 5^k has sixteen digits; the first
                // division rounds up. For k = 1 this is 200000000000000 to 1999999999999999. m =
                // 200000000000005 gives 1000000000000025 when scaled, and the value is
                // 100000000000002.5.
                const std::uint64_t low = (1000000000000000ULL + power - 1) / power;
                const std::uint64_t high = std::min<std::uint64_t>(9999999999999999ULL / power,
                                                                   (std::uint64_t{1} << 53) - 1);
                std::uint64_t m = low + rng_() % (high - low + 1);
                // An odd m times a power of five ends in 5, which makes the sixteenth digit the
                // last one and a true half. The step goes down when going up would pass the upper
                // limit.
                if (m % 2 == 0) {
                    m = m + 1 <= high ? m + 1 : m - 1;
                }
                value = std::ldexp(static_cast<double>(m), -k);
            }
            // Half of the draws stay on the tie and a quarter go to either side, where the nearer
            // neighbour must win.
            const int nudge = Below(4);
            return nudge == 0   ? std::nextafter(value, kInf)
                   : nudge == 1 ? std::nextafter(value, 0.0)
                                : value;
        }
        case 6: {
            // Short decimals and ratios such as the estimate produces.
            const double n = static_cast<double>(rng_() % 100000);
            return Below(2) ? n / std::pow(10.0, Below(20))
                            : n / static_cast<double>(1 + Below(999));
        }
        default:
            // Whole numbers, some beyond 2^53.
            return std::ldexp(static_cast<double>(rng_() >> 11), Below(20));
        }
    }

    std::mt19937_64 rng_;
};

TEST(Differential, FormatGeneralMatchesTheExactDecimalExpansion) {
    const std::string separators[] = {".", ",", "\xd9\xab"};
    ValueMaker maker(0x7e550'0003);
    constexpr int kSamples = 250000;
    int ties = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double specials[] = {0.0, -0.0, kInf, -kInf, kTiny, -kMax};
        // The first six rounds take fixed values that random draws would rarely or never give,
        // among them both zeros and both infinities. The separator changes from sample to sample.
        const double value = i < 6 ? specials[i] : maker.Next();
        const std::string& separator = separators[i % 3];
        bool nearHalf = false;
        const std::string expected = ReferenceFormat(value, separator, nearHalf);
        ASSERT_EQ(FormatGeneral(value, separator), expected) << Describe(value);
        // About a quarter of the draws build a half and half of those stay on it, so roughly 31000
        // ties are expected against the 5000 required below.
        ties += nearHalf;
    }
    // The sample must really contain the halves it is meant to probe.
    EXPECT_GT(ties, kSamples / 50);
}

} // namespace
} // namespace habitability::numbers

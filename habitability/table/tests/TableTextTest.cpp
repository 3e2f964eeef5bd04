// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The reading rules of a table's text, byte by byte, from memory: records,
// LastIndex and the first bad token with its line, for every line end, layout,
// encoding and byte value.
#include "habitability/table/TableText.h"

#include "habitability/testing/TableCases.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace habitability::table {

using testsupport::Default;
using testsupport::GuardedTableTest;
using testsupport::LoadCase;
using testsupport::Rejected;
using testsupport::ThreeLines;
using testsupport::ThreeRecords;
using testsupport::Utf16;
using testsupport::Zero;

namespace {

using namespace std::string_literals;

// ---------------------------------------------------------------------------
// The reading rules: bytes in, records, LastIndex and error out.

class TableText : public GuardedTableTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(TableText, ReadsAsTheRulesSay) {
    ExpectReads(GetParam());
}

// Line ends of every kind, and separators before, between and after records.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, TableText,
    ::testing::Values(
        LoadCase{"CrLf", ThreeLines, 2, ThreeRecords},
        LoadCase{"NoLineEndAfterLastLine", "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80", 2,
                 ThreeRecords},
        LoadCase{"LfOnly", "90 5 10 20\n60 20 30 40\n30 40 60 80\n", 2, ThreeRecords},
        LoadCase{"LoneCr", "90 5 10 20\r60 20 30 40\r30 40 60 80\r", 2, ThreeRecords},
        LoadCase{"MixedLineEnds", "90 5 10 20\r60 20 30 40\n30 40 60 80\r\n", 2, ThreeRecords},
        LoadCase{"TabsAndControlBytesSeparate",
                 "90\t5\v10\f20\r\n60\x01"
                 "20\x1f"
                 "30\0"
                 "40\r\n30 40 60 80\r\n"s,
                 2, ThreeRecords},
        // Trailing separators start no record: no (0, 0, 0, 0) joins the table.
        LoadCase{"ExtraCrLfAtEnd",
                 ThreeLines + "\r\n\r\n\r\n",
                 2,
                 {ThreeRecords[0], ThreeRecords[1], ThreeRecords[2], Zero}},
        LoadCase{"TrailingBlanksAndLfs",
                 ThreeLines + "  \t\n \n\n\r",
                 2,
                 {ThreeRecords[0], ThreeRecords[1], ThreeRecords[2], Zero}},
        LoadCase{"BlankLinesBeforeAndBetween",
                 "\r\n \n90 5 10 20\r\n\r\n\n60 20 30 40\r\n30 40 60 80", 2, ThreeRecords},
        // A real token after the last record still starts one.
        LoadCase{"FinalLoneToken",
                 ThreeLines + "5",
                 3,
                 {ThreeRecords[0], ThreeRecords[1], ThreeRecords[2], {5, 0, 0, 0}}},
        LoadCase{"FinalLoneTokenThenBlankLines",
                 ThreeLines + "5\r\n\r\n\n",
                 3,
                 {ThreeRecords[0], ThreeRecords[1], ThreeRecords[2], {5, 0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// How the integers of a record are gathered from the lines.
INSTANTIATE_TEST_SUITE_P(
    RecordLayout, TableText,
    ::testing::Values(
        // The fourth integer comes from the next line, whose rest is skipped.
        LoadCase{"RecordSpreadOverLinesCrLf",
                 "50 1 2\r\n3 9 9 9\r\n70 1 1 1\r\n",
                 1,
                 {{50, 1, 2, 3}, {70, 1, 1, 1}}},
        LoadCase{"RecordSpreadOverLinesLf",
                 "50 1 2\n3 9 9 9\n70 1 1 1\n",
                 1,
                 {{50, 1, 2, 3}, {70, 1, 1, 1}}},
        LoadCase{"RecordSpreadOverLinesLoneCr",
                 "50 1 2\r3 9 9 9\r70 1 1 1\r",
                 1,
                 {{50, 1, 2, 3}, {70, 1, 1, 1}}},
        LoadCase{"ExtraNumbersAndTextIgnored",
                 "1 2 3 4 5 6 junk\r\n7 8 9 10 ;,x\n11 12 13 14",
                 2,
                 {{1, 2, 3, 4}, {7, 8, 9, 10}, {11, 12, 13, 14}}},
        // Only bad tokens before the line end matter; these are skipped unread.
        LoadCase{"BadTextAfterFourthIntegerIgnored",
                 "1 2 3 4 \x80\xff 1.5\r\n5 6 7 8\r\n",
                 1,
                 {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        LoadCase{"HexadecimalAndSignedTokens",
                 "$10 x1F 0x20 -7\r\n$FFFFFFFF 010 +3 X7fffffff\r\n"
                 "0X80000000 -2147483648 2147483647 0\r\n",
                 2,
                 {{16, 31, 32, -7},
                  {-1, 10, 3, 2147483647},
                  {-2147483647 - 1, -2147483647 - 1, 2147483647, 0}}},
        // Nine digits convert at once; ten, leading zeros included, need the
        // range check; digits run into a letter or the end mark.
        LoadCase{"NineAndTenDigitTokens",
                 "999999999 1000000000 0123456789 0000000007\r\n"
                 "000000000 12\x1A",
                 1,
                 {{999999999, 1000000000, 123456789, 7}, {0, 12, 0, 0}}},
        LoadCase{"TokenOf32Bytes",
                 std::string(30, '0') + "42 1 2 3\r\n5 6 7 8\r\n",
                 1,
                 {{42, 1, 2, 3}, {5, 6, 7, 8}}},
        // Cut after 32 bytes ("0...01"); the remainder "2" is the next integer,
        // so the line's last token falls into the skipped rest of the line.
        LoadCase{"TokenOf33BytesIsCut",
                 std::string(31, '0') + "12 3 4 5\r\n6 7 8 9\r\n",
                 1,
                 {{1, 2, 3, 4}, {6, 7, 8, 9}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// 0x1A ends the data wherever it stands; what follows is never read, not even
// a token that would not convert.
INSTANTIATE_TEST_SUITE_P(
    EndMark, TableText,
    ::testing::Values(
        LoadCase{"RightAfterIntegers",
                 "1 2 3 4\r\n5 6 7 8\r\n20 4\x1A"
                 "9 9\r\n99 x 99 99\r\n",
                 2,
                 {{1, 2, 3, 4}, {5, 6, 7, 8}, {20, 4, 0, 0}, Zero}},
        LoadCase{"AfterBlank", "1 2 3 4\r\n20 4 \x1A 9 9\r\n", 1, {{1, 2, 3, 4}, {20, 4, 0, 0}}},
        LoadCase{"InsideLineSkip", "1 2 3 4 junk\x1A\r\n5 6 7 8\r\n", 0, {{1, 2, 3, 4}, Zero}},
        LoadCase{"AfterLastLine",
                 ThreeLines + "\x1A"
                              "Value Dev1\r\n1 2 3 4\r\n",
                 2,
                 {ThreeRecords[0], ThreeRecords[1], ThreeRecords[2], Zero}}),
    [](const auto& info) { return std::string(info.param.Name); });

// One record is kept as it is; only a file without any record gets the default.
INSTANTIATE_TEST_SUITE_P(
    FewRecords, TableText,
    ::testing::Values(LoadCase{"OneLine", "90 5 10 20\r\n", 0, {{90, 5, 10, 20}}},
                      LoadCase{"OneLineNoLineEnd", "90 5 10 20", 0, {{90, 5, 10, 20}}},
                      LoadCase{"OneLineThenBlankLines", "90 5 10 20\n\n\n", 0, {{90, 5, 10, 20}}},
                      LoadCase{"OneLoneToken", "7", 0, {{7, 0, 0, 0}}},
                      LoadCase{"EmptyFile", "", 0, {Default, Zero}},
                      LoadCase{"BlanksOnly", "  \t\r\n\r\n \n", 0, {Default, Zero}},
                      LoadCase{"NulBytesOnly", "\0\0\0\0"s, 0, {Default, Zero}},
                      LoadCase{"EndMarkFirst",
                               "\x1A"
                               "1 2 3 4\r\n",
                               0,
                               {Default, Zero}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A NUL byte is a separator like a blank: it splits tokens, but it never ends
// a line.
INSTANTIATE_TEST_SUITE_P(
    NulBytes, TableText,
    ::testing::Values(
        LoadCase{"SplitsAToken",
                 "12\0"s
                 "34 5 6\r\n7 8 9 10\r\n",
                 1,
                 {{12, 34, 5, 6}, {7, 8, 9, 10}}},
        LoadCase{"SeparatesEveryInteger", "\0\0001\0002\0003\0004\0\r\n"s, 0, {{1, 2, 3, 4}}},
        LoadCase{"DoesNotEndALine",
                 "1 2 3 4\0\0\0005 6 7 8\r\n9 9 9 9\r\n"s,
                 1,
                 {{1, 2, 3, 4}, {9, 9, 9, 9}}},
        LoadCase{"BeforeTheEndMark",
                 "1 2 3 4\r\n\0\0\x1A"
                 "5 6 7 8\r\n"s,
                 0,
                 {{1, 2, 3, 4}}},
        LoadCase{"AfterTheLastRecord",
                 "1 2 3 4\r\n5 6 7 8\r\n"s + std::string(100000, '\0'),
                 1,
                 {{1, 2, 3, 4}, {5, 6, 7, 8}, Zero}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A token of 10,000 digits is read 32 bytes at a time: each piece is one
// integer, and the pieces beyond the record's fourth integer fall into the
// skipped rest of the line.
INSTANTIATE_TEST_SUITE_P(
    LongTokens, TableText,
    ::testing::Values(LoadCase{"TenThousandZerosThenSeven",
                               std::string(9999, '0') + "7 1 2 3\r\n8 8 8 8\r\n",
                               1,
                               {Zero, {8, 8, 8, 8}}},
                      LoadCase{"TenThousandDigitsAsFourthInteger",
                               "1 2 3 " + std::string(9998, '0') + "42\r\n8 8 8 8\r\n",
                               1,
                               {{1, 2, 3, 0}, {8, 8, 8, 8}}},
                      // Every 32-digit piece is out of range; the first is reported.
                      Rejected("TenThousandNines", std::string(10000, '9') + "\r\n", {Zero, Zero},
                               std::string(32, '9'), 1),
                      LoadCase{"SignThenTenThousandZeros",
                               "-" + std::string(9999, '0') + "\r\n8 8 8 8\r\n",
                               1,
                               {Zero, {8, 8, 8, 8}}},
                      LoadCase{"HexPrefixThenTenThousandZeros",
                               "$" + std::string(9998, '0') + "F\r\n8 8 8 8\r\n",
                               1,
                               {Zero, {8, 8, 8, 8}}},
                      // The record is complete before the long token: it is all skipped.
                      LoadCase{"TenThousandDigitsAfterTheRecord",
                               "1 2 3 4 " + std::string(10000, '9') + "\r\n5 6 7 8",
                               1,
                               {{1, 2, 3, 4}, {5, 6, 7, 8}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A token that does not convert is reported once its whole line is read: the
// other fields of its record are stored, later records are not, and LastIndex
// keeps its value.
INSTANTIATE_TEST_SUITE_P(
    BadTokens, TableText,
    ::testing::Values(
        Rejected("HeaderLine", "Value Dev1 Dev2 Dev3\r\n90 5 10 20\r\n", {Zero, Zero}, "Value", 1),
        Rejected("BadTokenInLaterRecord", "90 5 10 20\r\n60 2x 30 40\r\n30 40 60 80\r\n",
                 {{90, 5, 10, 20}, {60, 0, 30, 40}, Zero}, "2x", 2),
        // Each line end counts once, whatever its kind.
        Rejected("BadTokenInLfOnlyFile", "90 5 10 20\n60 20 30 40\n1.5 1 2 3\n4 5 6 7\n",
                 {{90, 5, 10, 20}, {60, 20, 30, 40}, {0, 1, 2, 3}, Zero}, "1.5", 3),
        Rejected("FirstOfTwoBadTokens", "\r\n\r\n1 a b 2\r\n", {{1, 0, 0, 2}}, "a", 3),
        Rejected("CommaIsNoSeparator", "1,2 3 4 5\r\n", {{0, 3, 4, 5}}, "1,2", 1),
        Rejected("HighByte", "1 2 3 \x80\r\n", {{1, 2, 3, 0}}, "\x80", 1),
        Rejected("DecimalOutOfRange", "2147483648 1 2 3\r\n", {{0, 1, 2, 3}}, "2147483648", 1),
        Rejected("NineHexDigits", "1 $123456789 2 3\r\n", {{1, 0, 2, 3}}, "$123456789", 1),
        Rejected("LoneSign", "1 2 - 3\r\n", {{1, 2, 0, 3}}, "-", 1),
        Rejected("SignBeforeHex", "-$10 1 2 3\r\n", {{0, 1, 2, 3}}, "-$10", 1),
        // 32 ones are out of range; the 33rd becomes the next integer.
        Rejected("TokenOf33Digits", std::string(33, '1') + " 2 3\r\n", {{0, 1, 2, 3}},
                 std::string(32, '1'), 1),
        // The 32-byte head is fine; the remainder "x" does not convert.
        Rejected("RemainderOf33ByteToken", std::string(31, '0') + "7x 1 2\r\n", {{7, 0, 1, 2}}, "x",
                 1),
        // A token across the loader's 64 KiB reads, on a line counted in both.
        Rejected("TokenAcrossReads", std::string(65529, '\n') + "1 2 3 4z\r\n", {{1, 2, 3, 0}},
                 "4z", 65530)),
    [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Every byte value where it matters.

using EveryByteValue = GuardedTableTest;

// The 256 byte values in ascending order: 0x00 to 0x19 are separators and
// 0x1A ends the data, so nothing after it is read, and the file is empty.
TEST_F(EveryByteValue, InAscendingOrderEndAtTheEndMark) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    ExpectReads({"0x00 to 0xFF", bytes, 0, {Default, Zero}});
}

// Each byte value right before the digit 8 of a record's fourth integer:
// separators leave the 8 alone, 0x1A ends the data before it, and otherwise
// the byte belongs to the token, which converts only for a digit, a sign or a
// hexadecimal prefix; then the line after it is never read.
TEST_F(EveryByteValue, BeforeAnInteger) {
    for (int b = 0; b < 256; ++b) {
        const std::string name = "byte " + std::to_string(b);
        const char byte = static_cast<char>(b);
        const std::string bytes = "1 2 3 "s + byte + "8\r\n5 6 7 8\r\n";
        std::optional<std::int32_t> fourth;
        if (b <= 0x20 || b == '+' || b == '$' || b == 'x' || b == 'X') {
            fourth = 8;
        } else if (b == '-') {
            fourth = -8;
        } else if (b >= '0' && b <= '9') {
            fourth = (b - '0') * 10 + 8;
        }
        if (b == 0x1A) {
            ExpectReads({name.c_str(), bytes, 0, {{1, 2, 3, 0}, Zero}});
        } else if (fourth) {
            ExpectReads({name.c_str(), bytes, 1, {{1, 2, 3, *fourth}, {5, 6, 7, 8}}});
        } else {
            ExpectReads(Rejected(name.c_str(), bytes, {{1, 2, 3, 0}, Zero}, {byte, '8'}, 1));
        }
    }
}

// Each byte value in the rest of a line after its fourth integer: CR and LF
// end the line there, 0x1A ends the data, and anything else is skipped.
TEST_F(EveryByteValue, InTheRestOfALine) {
    for (int b = 0; b < 256; ++b) {
        const std::string name = "byte " + std::to_string(b);
        const std::string bytes = "1 2 3 4 "s + static_cast<char>(b) + " 9\r\n5 6 7 8\r\n";
        if (b == 0x1A) {
            ExpectReads({name.c_str(), bytes, 0, {{1, 2, 3, 4}, Zero}});
        } else if (b == '\r' || b == '\n') {
            // " 9" starts the next record, which takes 5 6 7 from the line
            // after it.
            ExpectReads({name.c_str(), bytes, 1, {{1, 2, 3, 4}, {9, 5, 6, 7}}});
        } else {
            ExpectReads({name.c_str(), bytes, 1, {{1, 2, 3, 4}, {5, 6, 7, 8}}});
        }
    }
}

// ---------------------------------------------------------------------------
// Tables saved by other editors: byte-order marks and UTF-16.

constexpr bool LE = false;
constexpr bool BE = true;
constexpr bool Mark = true;
constexpr bool NoMark = false;

// A UTF-8 mark is skipped, and UTF-16, with a
// mark or plainly so from its first line, is read as the same text in 8 bits:
// the same records, and a character outside ASCII is a token that does not
// convert, shown in UTF-8 on its line.
INSTANTIATE_TEST_SUITE_P(
    Encodings, TableText,
    ::testing::Values(
        LoadCase{"Utf8Mark", "\xEF\xBB\xBF" + ThreeLines, 2, ThreeRecords},
        LoadCase{"Utf16LEMark", Utf16(ThreeLines, LE, Mark), 2, ThreeRecords},
        LoadCase{"Utf16BEMark", Utf16(ThreeLines, BE, Mark), 2, ThreeRecords},
        LoadCase{"Utf16LENoMark", Utf16(ThreeLines, LE, NoMark), 2, ThreeRecords},
        // Characters outside ASCII: of two, three and four UTF-8 bytes, and a
        // surrogate without its partner (U+FFFD).
        Rejected("Utf8MarkNotAscii",
                 "\xEF\xBB\xBF"
                 "90 5 10 20\r\n60 2\xC3\xA9 30 40\r\n",
                 {{90, 5, 10, 20}, {60, 0, 30, 40}, Zero}, "2\xC3\xA9", 2),
        Rejected("Utf16LEMarkNotAscii",
                 Utf16(u"90 5 10 20\r\n60 2\u00e9 30 40\r\n30 40 60 80\r\n", LE, Mark),
                 {{90, 5, 10, 20}, {60, 0, 30, 40}, Zero}, "2\xC3\xA9", 2),
        Rejected("Utf16BEMarkSurrogatePair",
                 Utf16(u"90 5 10 20\r\n\r\n1 2 \xD83D\xDE00 4\r\n", BE, Mark),
                 {{90, 5, 10, 20}, {1, 2, 0, 4}, Zero}, "\xF0\x9F\x98\x80", 3),
        Rejected("Utf16LENoMarkNotAscii", Utf16(u"1 2 3 4\r\n5 6 7 8\u20ac\r\n", LE, NoMark),
                 {{1, 2, 3, 4}, {5, 6, 7, 0}, Zero}, "8\xE2\x82\xAC", 2),
        Rejected("Utf16LoneSurrogate", Utf16(u"1 2 3 \xD800\r\n", LE, Mark), {{1, 2, 3, 0}},
                 "\xEF\xBF\xBD", 1),
        // Code unit 0 separates and 0x1A ends the data, as the bytes do.
        LoadCase{"Utf16NulAndEndMark",
                 Utf16(u"1 2\0"s
                       u"3 4\r\n20 4\x1A"
                       u"9 9\r\n",
                       BE, Mark),
                 1,
                 {{1, 2, 3, 4}, {20, 4, 0, 0}, Zero}},
        // Zero bytes beside digits, but not a first line of UTF-16: an 8-bit
        // file, where each zero byte separates.
        LoadCase{"EightBitWithZeroBytes",
                 "1\0002\0003\0004\0\r\n5 6 7 8\r\n"s,
                 1,
                 {{1, 2, 3, 4}, {5, 6, 7, 8}, Zero}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace habitability::table

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/table/TableEncoding.h"

#include "habitability/testing/TableFileFixtures.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace habitability::table {

using testsupport::Utf16;

namespace {

using namespace std::string_literals;

std::string Le(std::u16string_view text) {
    return Utf16(text, false);
}

template <typename Text> Text Repeat(const Text& piece, int times) {
    Text text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

std::u16string Repeat(const char16_t* piece, int times) {
    return Repeat(std::u16string(piece), times);
}

std::string Repeat(const char* piece, int times) {
    return Repeat(std::string(piece), times);
}

// ---------------------------------------------------------------------------
// What the start of a file says.

struct DetectCase {
    const char* Name;
    std::string Start;
    TableEncoding Encoding;
    std::size_t MarkLength;
};

void PrintTo(const DetectCase& c, std::ostream* os) {
    *os << c.Name;
}

class Detects : public ::testing::TestWithParam<DetectCase> {};

TEST_P(Detects, EncodingAndMark) {
    const DetectCase& c = GetParam();
    const auto* bytes = reinterpret_cast<const unsigned char*>(c.Start.data());
    const DetectedEncoding detected = DetectEncoding({bytes, c.Start.size()});
    EXPECT_EQ(detected.Encoding, c.Encoding);
    EXPECT_EQ(detected.MarkLength, c.MarkLength);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, Detects,
    ::testing::Values(DetectCase{"Utf8",
                                 "\xEF\xBB\xBF"
                                 "90 5",
                                 TableEncoding::Utf8, 3},
                      DetectCase{"Utf16LE", "\xFF\xFE", TableEncoding::Utf16LE, 2},
                      DetectCase{"Utf16BE", "\xFE\xFF", TableEncoding::Utf16BE, 2},
                      // The mark decides, whatever follows.
                      DetectCase{"Utf16LEThenZeros", "\xFF\xFE\0\0\0\0"s, TableEncoding::Utf16LE,
                                 2},
                      DetectCase{"CutUtf8Mark", "\xEF\xBB", TableEncoding::Bytes, 0},
                      DetectCase{"MarkBytesReversed", "\xBF\xBB\xEF", TableEncoding::Bytes, 0},
                      DetectCase{"Empty", "", TableEncoding::Bytes, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Without a mark, only a first line that is plainly UTF-16 makes a file
// UTF-16; every 8-bit table, NUL bytes and all, stays 8-bit.
INSTANTIATE_TEST_SUITE_P(
    WithoutMark, Detects,
    ::testing::Values(
        DetectCase{"Utf16LELine", Le(u"90 5 10 20\r\n60"), TableEncoding::Utf16LE, 0},
        DetectCase{"Utf16BELine", Utf16(u"90 5 10 20\r\n", true), TableEncoding::Utf16BE, 0},
        DetectCase{"FourUnits", Le(u"7\r\n8"), TableEncoding::Utf16LE, 0},
        DetectCase{"ThreeUnitsAreTooFew", Le(u"7\r\n"), TableEncoding::Bytes, 0},
        // Only the first line counts, and only its first 64 code units.
        DetectCase{"SecondLineNotAscii", Le(u"1 2 3 4\n\u00e9\u1234"), TableEncoding::Utf16LE, 0},
        DetectCase{"LongLineThenNotAscii", Le(std::u16string(64, u'1') + u"\u1234"),
                   TableEncoding::Utf16LE, 0},
        DetectCase{"NotAsciiInFirstLine", Le(u"90 5 \u00e9 10\r\n"), TableEncoding::Bytes, 0},
        DetectCase{"ControlByteInFirstLine", Le(u"1 2\v3 4\r\n"), TableEncoding::Bytes, 0},
        DetectCase{"OddByteAtTheEnd", Le(u"1 2\r") + "\n", TableEncoding::Utf16LE, 0},
        // 8-bit tables that hold NUL bytes.
        DetectCase{"NulAfterEachDigitButCrLf", "1\0002\0003\0004\0\r\n5 6 7 8\r\n"s,
                   TableEncoding::Bytes, 0},
        DetectCase{"NulInsideANumber",
                   "12\0"
                   "34 5 6\r\n"s,
                   TableEncoding::Bytes, 0},
        DetectCase{"NulsFirst", "\0\0001\0002\0003\0004\0\r\n"s, TableEncoding::Bytes, 0},
        DetectCase{"NulsOnly", std::string(200, '\0'), TableEncoding::Bytes, 0},
        DetectCase{"PlainTable", "90 5 10 20\r\n", TableEncoding::Bytes, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// The bytes handed out, however the reads cut the file.

// Reads the file in pieces of at most Piece bytes, as a file system that
// gives short reads would.
class PieceReader {
public:
    PieceReader(std::string file, std::size_t piece) : file_(std::move(file)), piece_(piece) {}

    long operator()(unsigned char* buffer, std::size_t size) {
        const std::size_t n = std::min({size, piece_, file_.size() - pos_});
        std::memcpy(buffer, file_.data() + pos_, n);
        pos_ += n;
        return static_cast<long>(n);
    }

private:
    std::string file_;
    std::size_t piece_;
    std::size_t pos_ = 0;
};

std::string Drain(TableByteSource& source) {
    std::string text;
    for (auto chunk = source.Next(); !chunk.empty(); chunk = source.Next()) {
        text.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
    }
    return text;
}

struct StreamCase {
    const char* Name;
    std::string File;
    std::string Text; // what the reading rules get
    TableEncoding Encoding;
};

void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.Name;
}

// A surrogate pair (U+1F600), characters of two and three UTF-8 bytes, NUL and
// 0x1A, which the rules read as a separator and the end of data.
const std::u16string Mixed = u"1 \u00e9 \u20ac \xD83D\xDE00 2\0"s
                             u"3\x1A"
                             u"4\r\n";
const std::string MixedUtf8 = "1 \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 2\0"s
                              "3\x1A"
                              "4\r\n";

// Where each character below 0x80 lies in the file: a byte, or in UTF-16 a
// code unit, after the mark.
std::vector<std::size_t> AsciiOffsets(std::string_view file) {
    const auto* start = reinterpret_cast<const unsigned char*>(file.data());
    const DetectedEncoding detected =
        DetectEncoding({start, std::min(file.size(), EncodingSniffLength)});
    const bool utf16 =
        detected.Encoding == TableEncoding::Utf16LE || detected.Encoding == TableEncoding::Utf16BE;
    const std::size_t low = detected.Encoding == TableEncoding::Utf16BE ? 1 : 0;
    std::vector<std::size_t> offsets;
    for (std::size_t at = detected.MarkLength; at + (utf16 ? 1 : 0) < file.size();
         at += utf16 ? 2 : 1) {
        if (start[at + low] < 0x80 && (!utf16 || start[at + 1 - low] == 0)) {
            offsets.push_back(at);
        }
    }
    return offsets;
}

class Streams : public ::testing::TestWithParam<StreamCase> {};

// Every piece size from one byte up cuts the mark, code units and pairs at
// every place, and makes the first read short. Each byte below 0x80 handed
// out is traced back to its own place in the file, where a table's data ends
// at 0x1A.
TEST_P(Streams, SameTextHoweverTheReadsCutIt) {
    const StreamCase& c = GetParam();
    const auto* start = reinterpret_cast<const unsigned char*>(c.File.data());
    EXPECT_EQ(DetectEncoding({start, std::min(c.File.size(), EncodingSniffLength)}).Encoding,
              c.Encoding);
    for (const std::size_t piece : {1, 2, 3, 5, 127, 128, 129, 4096}) {
        SCOPED_TRACE("reads of at most " + std::to_string(piece) + " bytes");
        TableByteSource source(PieceReader(c.File, piece), EncodingSniffLength);
        std::string text;
        std::vector<std::size_t> offsets;
        for (auto chunk = source.Next(); !chunk.empty(); chunk = source.Next()) {
            text.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
            for (std::size_t i = 0; i < chunk.size(); ++i) {
                if (chunk[i] < 0x80) {
                    offsets.push_back(source.FileOffset(i));
                }
            }
        }
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(offsets, AsciiOffsets(c.File));
        EXPECT_EQ(source.BytesRead(), c.File.size());
        EXPECT_FALSE(source.Failed());
        EXPECT_TRUE(source.Next().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, Streams,
    ::testing::Values(
        StreamCase{"Bytes", "1 \xFF\xFE 2\0\x1A 3"s, "1 \xFF\xFE 2\0\x1A 3"s, TableEncoding::Bytes},
        StreamCase{"Utf8Mark", "\xEF\xBB\xBF" + MixedUtf8, MixedUtf8, TableEncoding::Utf8},
        // Only the first mark is one.
        StreamCase{"Utf8MarkTwice",
                   "\xEF\xBB\xBF\xEF\xBB\xBF"
                   "1",
                   "\xEF\xBB\xBF"
                   "1",
                   TableEncoding::Utf8},
        // Longer than the sniffed start, so that later reads cut it too.
        StreamCase{"Utf16LEMark", Utf16(Repeat(Mixed, 8), false, true), Repeat(MixedUtf8, 8),
                   TableEncoding::Utf16LE},
        StreamCase{"Utf16BEMark", Utf16(Repeat(Mixed, 8), true, true), Repeat(MixedUtf8, 8),
                   TableEncoding::Utf16BE},
        StreamCase{"Utf16LENoMark", Le(u"90 5 10 20\r\n") + Le(Mixed), "90 5 10 20\r\n" + MixedUtf8,
                   TableEncoding::Utf16LE},
        StreamCase{"MarkOnly", "\xFF\xFE", "", TableEncoding::Utf16LE},
        // A surrogate without its partner, and a lone byte at the end, are
        // each U+FFFD.
        StreamCase{"BrokenUtf16",
                   Utf16(u"\xD800"
                         u"1\xDC00\xDBFF\xD83D\xDE00\xD800",
                         false, true) +
                       "9",
                   "\xEF\xBF\xBD"
                   "1\xEF\xBF\xBD\xEF\xBF\xBD\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD",
                   TableEncoding::Utf16LE},
        // Longer than a chunk: pairs fall across the chunks' ends too.
        StreamCase{"ManyChunks", Utf16(Repeat(u"\u00e9\xD83D\xDE00 1", 100), true, true),
                   Repeat("\xC3\xA9\xF0\x9F\x98\x80 1", 100), TableEncoding::Utf16BE}),
    [](const auto& info) { return std::string(info.param.Name); });

// A failed read ends the text and is kept for the caller; nothing is made up
// for a code unit it cut.
TEST(TableByteSource, FailedReadEndsTheText) {
    const std::string file = Utf16(u"1 2 3", false, true) + "4";
    bool failed = false;
    TableByteSource source(
        [&, pos = std::size_t{0}](unsigned char* buffer, std::size_t size) mutable -> long {
            if (pos == file.size()) {
                failed = true;
                return -1;
            }
            const std::size_t n = std::min<std::size_t>({size, 3, file.size() - pos});
            std::memcpy(buffer, file.data() + pos, n);
            pos += n;
            return static_cast<long>(n);
        },
        EncodingSniffLength);

    EXPECT_EQ(Drain(source), "1 2 3");
    EXPECT_TRUE(failed);
    EXPECT_TRUE(source.Failed());
    EXPECT_TRUE(source.Next().empty());
}

} // namespace
} // namespace habitability::table

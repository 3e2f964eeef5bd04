// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Where a table's records start, as a person counts lines in an editor, under
// every reading rule.
#include "habitability/TableLayout.h"

#include "TableFileFixtures.h"

namespace habitability {
namespace {

// Runs byte strings through DecodeTable and checks what two functions find in the decoded text:
// RecordLines gives the line on which each asked-for record starts, and LayoutOf says how the text
// ends and which line end it uses. Both tests are tables of named cases walked by a loop, so a new
// case needs one more entry and no new code. The Lines list of a case sets both the expected
// answers and how many records are asked for.
struct LinesCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::int64_t> Lines; // of records 0, 1, 2, ...; 0 past the last
};

TEST(RecordLines, WhereEachRecordStarts) {
    const std::vector<LinesCase> cases{
        {"one a line, CR LF", "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n", {1, 2, 3, 0}},
        {"LF", "90 5 10 20\n60 20 30 40\n", {1, 2, 0}},
        {"CR", "90 5 10 20\r60 20 30 40\r", {1, 2, 0}},
        {"blank lines before and between",
         "\r\n\r\n90 5 10 20\r\n\r\n  \r\n60 20 30 40\r\n",
         {3, 6, 0}},
        {"a record over three lines", "50 1\r\n2\r\n3 9 9 9\r\n70 1 1 1\r\n", {1, 4, 0}},
        {"blanks before the first number", "  \t90 5 10 20\n\t60 20 30 40", {1, 2, 0}},
        {"text after the numbers", "90 5 10 20 a b c\n60 20 30 40 x\n", {1, 2, 0}},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "90 5 10 20\r\n\r\n60 20 30 40\r\n",
         {1, 3, 0}},
        {"UTF-16LE with mark", Utf16("90 5 10 20\r\n\r\n60 20 30 40\r\n", false, true), {1, 3, 0}},
        {"UTF-16BE without mark", Utf16("90 5 10 20\n\n\n60 20 30 40\n", true), {1, 4, 0}},
        {"end-of-data byte", "90 5 10 20\r\n\x1A\r\n60 20 30 40\r\n", {1, 0}},
        {"empty", "", {0}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Asks for as many records as Lines has entries, so a closing 0 asks for one record past
        // the last.
        std::vector<std::int32_t> records;
        for (std::size_t i = 0; i < c.Lines.size(); ++i) {
            records.push_back(static_cast<std::int32_t>(i));
        }
        EXPECT_EQ(RecordLines(DecodeTable(c.Bytes).Text(), records), c.Lines);
        // Asked out of order, and twice.
        EXPECT_EQ(RecordLines(DecodeTable(c.Bytes).Text(), std::vector<std::int32_t>{0, 0})[1],
                  c.Lines[0]);
    }
}

TEST(TableLayout, LastRecordAndLineEnd) {
    struct Case {
        const char* Name;
        std::string Bytes;
        std::int64_t Records;
        bool Complete;
        bool Ended;
        std::string LineEnd;
    };
    // Records counts a last record that was only begun: six numbers give 2, with Complete false,
    // and Ended is then false even if a line end follows. A text without records counts as
    // complete and ended, and one without a line end gives CR LF. The two long-token cases reach
    // four numbers only through the cut: 32 zeros, then 1, 2 and 3; or 1, 2, sixteen two-byte
    // characters, then 3.
    const std::vector<Case> cases{
        {"ended", "1 2 3 4\r\n5 6 7 8\r\n", 2, true, true, "\r\n"},
        {"not ended", "1 2 3 4\n5 6 7 8", 2, true, false, "\n"},
        {"incomplete", "1 2 3 4\r5 6", 2, false, false, "\r"},
        {"incomplete, line ended", "1 2 3 4\r5 6\r", 2, false, false, "\r"},
        {"no line end at all", "1 2 3 4", 1, true, false, "\r\n"},
        {"blank only", " \n\n", 0, true, true, "\n"},
        {"a token cut after 32 bytes gives the next number", std::string(32, '0') + "1 2 3\r\n", 1,
         true, true, "\r\n"},
        {"UTF-16: a token is cut after 32 bytes of UTF-8, not 32 characters",
         Utf16(u"1 2 \u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
               u"\u00e9\u00e9\u00e9\u00e9\u00e93",
               false, true),
         1, true, false, "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TableLayout layout = LayoutOf(DecodeTable(c.Bytes).Text());
        EXPECT_EQ(layout.Records, c.Records);
        EXPECT_EQ(layout.LastComplete, c.Complete);
        EXPECT_EQ(layout.LastLineEnded, c.Ended);
        EXPECT_EQ(layout.LineEnd, c.LineEnd);
    }
}

} // namespace
} // namespace habitability

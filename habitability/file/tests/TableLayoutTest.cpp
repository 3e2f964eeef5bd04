// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Where a table's records start, as a person counts lines in an editor, under
// every reading rule; and the same line in a load error for a bad token there.
#include "habitability/file/TableLayout.h"

#include "habitability/table/TableText.h"
#include "habitability/testing/TableFileFixtures.h"

namespace habitability::file {

using table::LoadError;
using table::LoadFailure;
using table::ReadTableText;
using table::ReferenceTable;
using table::TableEncoding;
using testsupport::Describe;
using testsupport::TempFolder;
using testsupport::Utf16;

namespace {

using namespace std::string_literals;

// The forms a table's text is saved in.
enum class Form { Bytes, Utf8Mark, Utf16LEMark, Utf16BEMark, Utf16LE, Utf16BE };

constexpr Form AllForms[] = {Form::Bytes,       Form::Utf8Mark, Form::Utf16LEMark,
                             Form::Utf16BEMark, Form::Utf16LE,  Form::Utf16BE};

const char* NameOf(Form form) {
    switch (form) {
    case Form::Bytes:
        break;
    case Form::Utf8Mark:
        return "UTF-8 with mark";
    case Form::Utf16LEMark:
        return "UTF-16LE with mark";
    case Form::Utf16BEMark:
        return "UTF-16BE with mark";
    case Form::Utf16LE:
        return "UTF-16LE without mark";
    case Form::Utf16BE:
        return "UTF-16BE without mark";
    }
    return "8-bit";
}

TableEncoding EncodingOf(Form form) {
    switch (form) {
    case Form::Bytes:
        break;
    case Form::Utf8Mark:
        return TableEncoding::Utf8;
    case Form::Utf16LEMark:
    case Form::Utf16LE:
        return TableEncoding::Utf16LE;
    case Form::Utf16BEMark:
    case Form::Utf16BE:
        return TableEncoding::Utf16BE;
    }
    return TableEncoding::Bytes;
}

std::string Encode(std::string_view ascii, Form form) {
    switch (form) {
    case Form::Bytes:
        break;
    case Form::Utf8Mark:
        return "\xEF\xBB\xBF" + std::string(ascii);
    case Form::Utf16LEMark:
        return Utf16(ascii, false, true);
    case Form::Utf16BEMark:
        return Utf16(ascii, true, true);
    case Form::Utf16LE:
        return Utf16(ascii, false);
    case Form::Utf16BE:
        return Utf16(ascii, true);
    }
    return std::string(ascii);
}

// A text in which '@' stands for the first token of each record.
struct LinesCase {
    const char* Name;
    std::string Text;
    std::vector<std::int64_t> Lines; // of records 0, 1, 2, ...
    std::vector<Form> Forms = {std::begin(AllForms), std::end(AllForms)};
};

// The text with each '@' a number, or with the one of record bad a token
// that does not convert: one byte either way, so that no line moves.
std::string WithRecords(std::string_view text, std::int64_t bad = -1) {
    std::string out;
    std::int64_t record = 0;
    for (const char c : text) {
        if (c == '@') {
            out += record++ == bad ? 'x' : '5';
        } else {
            out += c;
        }
    }
    return out;
}

// A run of blanks that puts the next byte at the given offset of the text so
// far: where the loader's 64 KiB reads end.
std::string BlanksUpTo(std::size_t offset, std::string_view before) {
    return before.size() < offset ? std::string(offset - before.size(), ' ') : "";
}

const std::string BeforeCut = "@ 1 2 3";
const std::size_t Cut = 64 * 1024;

// For every kind of line end and every form a table is saved in, the line the
// layout gives for record k is the line an editor shows it on, and the line a
// load error names for a bad token in its place: from memory, and from a file
// as the window reads it.
TEST(RecordLines, SameLineAsTheEditorAndTheLoadError) {
    const std::vector<LinesCase> cases{
        {"CR LF", "@ 5 10 20\r\n@ 20 30 40\r\n@ 40 60 80\r\n", {1, 2, 3}},
        {"LF", "@ 5 10 20\n@ 20 30 40\n@ 40 60 80", {1, 2, 3}},
        {"CR", "@ 5 10 20\r@ 20 30 40\r@ 40 60 80\r", {1, 2, 3}},
        {"mixed", "@ 5 10 20\r@ 20 30 40\n\r\n@ 40 60 80\r\r@ 1 2 3\n\n@ 4 5 6", {1, 2, 4, 6, 8}},
        // LF CR is two line ends, not one.
        {"LF CR", "@ 5 10 20\n\r@ 20 30 40\n\r\n\r@ 1 2 3", {1, 3, 6}},
        {"blank lines before and between", "\r\n\r\n@ 5 10 20\r\n\r\n  \r\n@ 20 30 40\r\n", {3, 6}},
        {"blanks before the first number", "  \t@ 5 10 20\n\t@ 20 30 40", {1, 2}},
        {"text after the numbers", "@ 5 10 20 a b c\r@ 20 30 40 x\r", {1, 2}},
        // A record's fields from several lines: its line is its first
        // integer's, and the next record starts after the line of its fourth.
        {"a record over three lines, CR LF", "@ 1\r\n2\r\n3 9 9 9\r\n@ 1 1 1\r\n", {1, 4}},
        {"a record over three lines, CR", "@ 1\r2\r\r3 9 9 9\r@ 1 1 1\r", {1, 5}},
        {"a record over lines, mixed", "@\n1\r\n2\r3 9\r\n\n@ 1 1 1", {1, 6}},
        // NUL, VT and FF separate but end no line; neither do the bytes
        // after the end of data.
        {"separators that end no line",
         "@ 1 2 3\0\v\f\r@ 1 2 3\f\r\n@ 1 2 3"s,
         {1, 2, 3},
         {Form::Bytes, Form::Utf8Mark, Form::Utf16LEMark, Form::Utf16BEMark}},
        {"end of data", "@ 5 10 20\r\n\x1A\r@ 20 30 40\r\n", {1}},
        // A CR LF, a lone CR and an LF cut by the end of a 64 KiB read.
        {"CR LF across a read",
         BeforeCut + BlanksUpTo(Cut - 1, BeforeCut) + "\r\n@ 1 2 3\r\n",
         {1, 2},
         {Form::Bytes}},
        {"CR at the end of a read",
         BeforeCut + BlanksUpTo(Cut - 1, BeforeCut) + "\r@ 1 2 3\r",
         {1, 2},
         {Form::Bytes}},
        {"CR then LF after a read",
         BeforeCut + BlanksUpTo(Cut - 1, BeforeCut) + "\r\n\r@ 1 2 3\r",
         {1, 3},
         {Form::Bytes}},
        {"empty", "", {}, {Form::Bytes, Form::Utf8Mark, Form::Utf16LEMark, Form::Utf16BEMark}},
    };
    TempFolder folder;
    auto table = std::make_unique<ReferenceTable>();
    for (const LinesCase& c : cases) {
        for (const Form form : c.Forms) {
            SCOPED_TRACE(std::string(c.Name) + ", " + NameOf(form));
            const std::string bytes = Encode(WithRecords(c.Text), form);
            ASSERT_EQ(LayoutOf(bytes).Encoding.Encoding, EncodingOf(form));
            // One record past the last, and the first again.
            std::vector<std::int32_t> records;
            for (std::size_t k = 0; k <= c.Lines.size(); ++k) {
                records.push_back(static_cast<std::int32_t>(k));
            }
            records.push_back(0);
            std::vector<std::int64_t> lines = c.Lines;
            lines.push_back(0);
            lines.push_back(c.Lines.empty() ? 0 : c.Lines[0]);
            EXPECT_EQ(RecordLines(bytes, records), lines);
            EXPECT_EQ(RecordLinesOfFile(folder.Write("planets.dta", bytes), records), lines);
            for (std::size_t k = 0; k < c.Lines.size(); ++k) {
                SCOPED_TRACE("a bad token on record " + std::to_string(k));
                const std::string bad = Encode(WithRecords(c.Text, std::int64_t(k)), form);
                const std::optional<LoadError> read = ReadTableText(*table, bad);
                ASSERT_TRUE(read && read->Kind == LoadFailure::InvalidNumericInput)
                    << Describe(read);
                EXPECT_EQ(read->Token, "x");
                EXPECT_EQ(read->Line, c.Lines[k]);
                const std::optional<LoadError> loaded =
                    LoadReferenceTable(*table, folder.Write("bad.dta", bad));
                ASSERT_TRUE(loaded && loaded->Kind == LoadFailure::InvalidNumericInput)
                    << Describe(loaded);
                EXPECT_EQ(loaded->Line, c.Lines[k]);
            }
        }
    }
}

TEST(RecordLinesOfFile, NoneWhenTheFileCannotBeRead) {
    TempFolder folder;
    const std::int32_t first[] = {0};
    EXPECT_FALSE(RecordLinesOfFile(folder.PathOf("missing.dta"), first));
    EXPECT_FALSE(RecordLinesOfFile(folder.Path(), first));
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
    const std::vector<Case> cases{
        {"ended", "1 2 3 4\r\n5 6 7 8\r\n", 2, true, true, "\r\n"},
        {"not ended", "1 2 3 4\n5 6 7 8", 2, true, false, "\n"},
        {"incomplete", "1 2 3 4\r5 6", 2, false, false, "\r"},
        {"incomplete, line ended", "1 2 3 4\r5 6\r", 2, false, false, "\r"},
        {"no line end at all", "1 2 3 4", 1, true, false, "\r\n"},
        {"blank only", " \n\n", 0, true, true, "\n"},
        {"the first line end, before the records", "\r\n\n1 2 3 4\n", 1, true, true, "\r\n"},
        {"a lone CR last", "1 2 3 4\r", 1, true, true, "\r"},
        {"no line end before the end of data", "1 2 3 4\x1A\r\n", 1, true, false, "\r\n"},
        // The first line end cut by the end of a 64 KiB read.
        {"CR LF across a read", std::string(Cut - 1, ' ') + "\r\n1 2 3 4", 1, true, false, "\r\n"},
        {"CR at the end of a read", std::string(Cut - 1, ' ') + "\r1 2 3 4\n", 1, true, true, "\r"},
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
        const TableLayout layout = LayoutOf(c.Bytes);
        EXPECT_EQ(layout.Records, c.Records);
        EXPECT_EQ(layout.LastComplete, c.Complete);
        EXPECT_EQ(layout.LastLineEnded, c.Ended);
        EXPECT_EQ(layout.LineEnd, c.LineEnd);
    }
}

// Where a record goes in the file's bytes: before the end-of-data byte, or at
// the end; for UTF-16, whether a half code unit stands before it.
TEST(TableLayout, EndOfData) {
    struct Case {
        const char* Name;
        std::string Bytes;
        std::size_t EndOfData;
        bool HalfUnit;
    };
    const std::string pair = "\x3D\xD8\x00\xDE"s; // U+1F600 in UTF-16LE
    const std::vector<Case> cases{
        {"8-bit, none", "1 2 3 4\r\n", 9, false},
        {"8-bit", "1 2 3 4\r\n\x1A\x1A", 9, false},
        {"UTF-8 mark", "\xEF\xBB\xBF\x1A", 3, false},
        {"UTF-16LE, none", Utf16("1 2 3 4\r\n", false, true), 20, false},
        {"UTF-16LE", Utf16("1 2 3 4\r\n\x1A 5", false, true), 20, false},
        {"UTF-16BE without mark", Utf16("1 2 3 4\r\n\x1A", true), 18, false},
        {"UTF-16: 0x1A as the high byte ends nothing", "\xFF\xFE\x31\x1A\x1A\x00"s, 4, false},
        {"UTF-16: after a pair and a lone surrogate",
         "\xFF\xFE" + pair + "\x3D\xD8" + Utf16("\x1A", false), 8, false},
        {"UTF-16: half a code unit last", Utf16("1 2 3 4", false, true) + "5", 17, true},
        {"UTF-16: a half unit after the end of data", Utf16("1\x1A", false, true) + "5", 4, false},
        {"UTF-16LE across a read",
         Utf16(std::string(Cut / 2 + 5, ' ') + "1 2 3 4\x1A", false, true), Cut + 26, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TableLayout layout = LayoutOf(c.Bytes);
        EXPECT_EQ(layout.EndOfData, c.EndOfData);
        EXPECT_EQ(layout.HalfUnitAtEnd, c.HalfUnit);
    }
}

} // namespace
} // namespace habitability::file

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Removing, replacing and adding records in a table's text and file: in every
// form a text comes in, with every kind of line end and record layout, only
// the changed record's bytes change and the text reads as the old records
// with exactly that change; a refusal leaves the file as it was.
#include "habitability/file/TableChange.h"

#include "habitability/table/TableText.h"
#include "habitability/testing/TableFileFixtures.h"

namespace habitability::file {

using system::SignatureOf;
using table::DefaultRecord;
using table::DetectedEncoding;
using table::DetectEncoding;
using table::EncodingSniffLength;
using table::LoadFailure;
using table::MaxLastIndex;
using table::ReferenceCapacity;
using table::ReferenceRecord;
using table::ReferenceTable;
using table::TableEncoding;
using testsupport::Describe;
using testsupport::GuardedTableTest;
using testsupport::Names;
using testsupport::ReadBytes;
using testsupport::RecordFor;
using testsupport::RecordsText;
using testsupport::TempFolder;
using testsupport::TextForm;
using testsupport::TextForms;
using testsupport::ThreeLines;
using testsupport::ThreeRecords;
using testsupport::Utf16;

namespace {

namespace fs = std::filesystem;

constexpr ReferenceRecord Replacement{-7, 0, 2147483647, 12};
const std::vector<ReferenceRecord> TwoAdded{{77, 1, 2, 3}, {-8, 0, 0, 2147483647}};

// How the line ends of a text are written: the one for line end n of total.
struct LineEnds {
    const char* Name;
    std::string_view (*End)(std::size_t n, std::size_t total);
};

const LineEnds AllLineEnds[] = {
    {"LF", [](std::size_t, std::size_t) -> std::string_view { return "\n"; }},
    {"CR LF", [](std::size_t, std::size_t) -> std::string_view { return "\r\n"; }},
    {"CR", [](std::size_t, std::size_t) -> std::string_view { return "\r"; }},
    {"mixed",
     [](std::size_t n, std::size_t) -> std::string_view {
         constexpr std::string_view Cycle[] = {"\r\n", "\n", "\r"};
         return Cycle[n % 3];
     }},
    {"none at the end",
     [](std::size_t n, std::size_t total) -> std::string_view {
         return n + 1 == total ? "" : "\r\n";
     }},
};

// A table's text in ASCII: E is a line end; { and } enclose a record's whole
// lines, [ and ] its integers, ^ is where added records go.
struct Layout {
    const char* Name;
    std::string Text;
    std::vector<ReferenceRecord> Records;
};

const Layout Layouts[] = {
    {"one record a line", "{[90 5 10 20]E}{[60 20 30 40]E}{[30 40 60 80]E}^", ThreeRecords},
    // The loader passes over the rest of a record's line, numbers too: they
    // are the record's, and no other record starts there.
    {"blanks around, text after the fourth integer",
     "{  [90 5 10 20]  E}{\t[60 20 30 40] 1 2 3 4 noteE}{[30 40 60 80]\tE}^", ThreeRecords},
    {"records over several lines", "{[90 5E  10E20]E}{[60 20 30 40]E}{[30E40E60E80] xE}^",
     ThreeRecords},
    {"blank lines", "E \tE{[90 5 10 20]E}EE{[60 20 30 40]E} E{[30 40 60 80]E}EE^", ThreeRecords},
    {"text after the end-of-data byte",
     "{[90 5 10 20]E}{[60 20 30 40]E}^\x1A"
     "5 5 5 5Ejunk",
     {{90, 5, 10, 20}, {60, 20, 30, 40}}},
    {"the end-of-data byte on the last record's line",
     "{[90 5 10 20]E}{[60 20 30 40]}^\x1A"
     "E",
     {{90, 5, 10, 20}, {60, 20, 30, 40}}},
    {"an incomplete last record",
     "{[90 5 10 20]E}{[60 20 30]E}^",
     {{90, 5, 10, 20}, {60, 20, 30, 0}}},
    {"a single record", "{[90 5 10 20]E}^", {{90, 5, 10, 20}}},
};

// The text of a layout in ASCII, with the template's characters from cut.first
// to cut.second left out and inserted where they were. Line ends keep their
// places in the whole text, so that the kinds of a mixed text stay where they
// were.
std::string Render(std::string_view text, const LineEnds& ends,
                   std::pair<std::size_t, std::size_t> cut = {std::string::npos, 0},
                   std::string_view inserted = {}) {
    const auto total = static_cast<std::size_t>(std::count(text.begin(), text.end(), 'E'));
    std::string out;
    std::size_t line = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == cut.first) {
            out += inserted;
        }
        const bool kept = i < cut.first || i >= cut.second;
        const char c = text[i];
        if (c == 'E') {
            const std::string_view end = ends.End(line++, total);
            if (kept) {
                out += end;
            }
        } else if (kept && std::string_view("{}[]^").find(c) == std::string_view::npos) {
            out += c;
        }
    }
    return out;
}

// Where the k-th open and its close lie in a template, the close included.
std::pair<std::size_t, std::size_t> Enclosed(std::string_view text, char open, char close,
                                             std::size_t k) {
    std::size_t at = text.find(open);
    for (std::size_t i = 0; i < k; ++i) {
        at = text.find(open, at + 1);
    }
    return {at, text.find(close, at) + 1};
}

// What the records become with a change made.
std::vector<ReferenceRecord> Changed(std::vector<ReferenceRecord> records,
                                     const RecordChange& change) {
    if (const auto* remove = std::get_if<RemoveRecordAt>(&change)) {
        records.erase(records.begin() + remove->Index);
    } else if (const auto* replace = std::get_if<ReplaceRecordAt>(&change)) {
        records[static_cast<std::size_t>(replace->Index)] = replace->Record;
    } else {
        const auto& added = std::get<AddRecords>(change).Records;
        records.insert(records.end(), added.begin(), added.end());
    }
    if (records.empty()) {
        records.push_back(DefaultRecord);
    }
    return records;
}

std::string Describe(const std::optional<ChangeError>& error) {
    if (!error) {
        return "no refusal";
    }
    return "failure " + std::to_string(static_cast<int>(error->Kind)) +
           (error->Cause ? " (" + error->Cause->Message() + ")" : "");
}

DetectedEncoding EncodingOf(std::string_view bytes) {
    return DetectEncoding({reinterpret_cast<const unsigned char*>(bytes.data()),
                           std::min(bytes.size(), EncodingSniffLength)});
}

bool SameEncoding(std::string_view a, std::string_view b) {
    return EncodingOf(a).Encoding == EncodingOf(b).Encoding &&
           EncodingOf(a).MarkLength == EncodingOf(b).MarkLength;
}

class TableChangeText : public GuardedTableTest {
protected:
    // The new text loads to exactly these records, and keeps the bytes it
    // says it keeps.
    void ExpectLoadsAs(std::string_view before, const ChangedText& changed,
                       const std::vector<ReferenceRecord>& records) {
        ASSERT_FALSE(changed.Refusal) << Describe(changed.Refusal);
        ASSERT_FALSE(Read(changed.Bytes));
        ASSERT_EQ(Table().LastIndex, static_cast<std::int32_t>(records.size()) - 1);
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(Table().Records[i], records[i]) << "record " << i;
        }
        ASSERT_LE(changed.Kept + changed.KeptAtEnd, std::min(before.size(), changed.Bytes.size()));
        EXPECT_EQ(changed.Bytes.substr(0, changed.Kept), before.substr(0, changed.Kept));
        EXPECT_EQ(changed.Bytes.substr(changed.Bytes.size() - changed.KeptAtEnd),
                  before.substr(before.size() - changed.KeptAtEnd));
    }

    std::unique_ptr<ReferenceTable> old = std::make_unique<ReferenceTable>();
};

// Every form x line ends x layout, every record removed and replaced, two
// added: the new bytes are the old ones with only that record's text changed,
// and load as the old records with that change. Only a start that would read
// as another encoding is refused.
TEST_F(TableChangeText, EveryFormLineEndsAndLayout) {
    for (const TextForm& form : TextForms) {
        for (const LineEnds& ends : AllLineEnds) {
            for (const Layout& layout : Layouts) {
                SCOPED_TRACE(std::string(form.Name) + ", " + ends.Name + ", " + layout.Name);
                const std::string before = form.Encode(Render(layout.Text, ends));
                // Without a mark, UTF-16 is known by a first line of plain
                // text: one that runs into the end-of-data byte makes the
                // text 8-bit, and not this form.
                if (EncodingOf(before).Encoding != form.Encoding) {
                    continue;
                }
                ASSERT_FALSE(Read(before));
                ASSERT_EQ(Table().LastIndex, static_cast<std::int32_t>(layout.Records.size()) - 1);

                for (std::size_t k = 0; k < layout.Records.size(); ++k) {
                    SCOPED_TRACE("record " + std::to_string(k));
                    const auto index = static_cast<std::int32_t>(k);
                    const std::string removed =
                        form.Encode(Render(layout.Text, ends, Enclosed(layout.Text, '{', '}', k)));
                    const std::string replaced =
                        form.Encode(Render(layout.Text, ends, Enclosed(layout.Text, '[', ']', k),
                                           RecordText(Replacement)));
                    const std::pair<RecordChange, std::string> changes[] = {
                        {RemoveRecordAt{index}, removed},
                        {ReplaceRecordAt{index, Replacement}, replaced},
                    };
                    for (const auto& [change, expected] : changes) {
                        const ChangedText changed = ChangeRecordText(before, change, *old);
                        if (!SameEncoding(expected, before)) {
                            ASSERT_TRUE(changed.Refusal);
                            EXPECT_EQ(changed.Refusal->Kind, ChangeFailure::EncodingWouldChange);
                            continue;
                        }
                        ExpectLoadsAs(before, changed, Changed(layout.Records, change));
                        EXPECT_TRUE(changed.Bytes == expected);
                    }
                }

                // Two records added at once are the two added one after the
                // other, and go where the data ends.
                const ChangedText added = AppendRecordsText(before, TwoAdded, *old);
                ChangedText oneByOne = AppendRecordsText(before, {&TwoAdded[0], 1}, *old);
                if (!oneByOne.Refusal) {
                    oneByOne = AppendRecordsText(oneByOne.Bytes, {&TwoAdded[1], 1}, *old);
                }
                ASSERT_EQ(added.Refusal.has_value(), oneByOne.Refusal.has_value());
                if (added.Refusal) {
                    EXPECT_EQ(added.Refusal->Kind, oneByOne.Refusal->Kind);
                    continue;
                }
                EXPECT_TRUE(added.Bytes == oneByOne.Bytes);
                ExpectLoadsAs(before, added, Changed(layout.Records, AddRecords{TwoAdded}));
                const std::size_t at =
                    form.Encode(
                            Render(layout.Text, ends, {layout.Text.find('^'), std::string::npos}))
                        .size();
                EXPECT_EQ(added.Kept, at);
                EXPECT_EQ(added.KeptAtEnd, before.size() - at);
            }
        }
    }
}

// Texts where a change is refused, and the few that a change of one kind
// refuses and another makes.
TEST_F(TableChangeText, RefusalsAndTheirLimits) {
    const std::string full = RecordsText(ReferenceCapacity);
    const std::string halfUnit = Utf16("1 2 3 4\n5 6 7 8 x", false, true) + "5";
    const std::string plainUtf16 = Utf16(u"1 2 3 4\n5 6 7 8 \u00E9\n", false);
    struct Case {
        const char* Name;
        std::string Bytes;
        RecordChange Change;
        ChangeFailure Refusal;
        std::optional<LoadFailure> Cause = std::nullopt;
    };
    const Case refused[] = {
        {"removing before the first record", ThreeLines, RemoveRecordAt{-1},
         ChangeFailure::NoSuchRecord},
        {"removing past the last record", ThreeLines, RemoveRecordAt{3},
         ChangeFailure::NoSuchRecord},
        {"replacing past the last record", ThreeLines, ReplaceRecordAt{3, Replacement},
         ChangeFailure::NoSuchRecord},
        {"removing from a text without records", "\r\n \r\n", RemoveRecordAt{0},
         ChangeFailure::NoSuchRecord},
        {"replacing record 1 of a text without records", "", ReplaceRecordAt{1, Replacement},
         ChangeFailure::NoSuchRecord},
        {"a word", "1 2 3 four\r\n", RemoveRecordAt{0}, ChangeFailure::NotLoaded,
         LoadFailure::InvalidNumericInput},
        {"removing from more records than a table holds", full + "1 2 3 4\r\n", RemoveRecordAt{0},
         ChangeFailure::NotLoaded, LoadFailure::TooManyRecords},
        {"adding to more records than a table holds", full + "1 2 3 4\r\n", AddRecords{TwoAdded},
         ChangeFailure::TableFull},
        {"adding to a full table", full, AddRecords{{Replacement}}, ChangeFailure::TableFull},
        {"adding two where one fits", RecordsText(ReferenceCapacity - 1), AddRecords{TwoAdded},
         ChangeFailure::TableFull},
        {"adding after half a UTF-16 character", halfUnit, AddRecords{TwoAdded},
         ChangeFailure::HalfUnitAtEnd},
        {"adding after an incomplete record", "1 2 3 4\r\n5 6", AddRecords{TwoAdded},
         ChangeFailure::IncompleteLastRecord},
        // UTF-16 without a mark, whose second line is not plain text: with the
        // first line gone, the text would read as 8-bit.
        {"removing the first line of plain UTF-16", plainUtf16, RemoveRecordAt{0},
         ChangeFailure::EncodingWouldChange},
        // 8-bit with zero bytes between its numbers: with "1 2 3 4" gone, the
        // zero bytes fall beside the characters of the first line, as in
        // UTF-16.
        {"removing what kept 8-bit from looking UTF-16",
         std::string("1 2 3 4\n5\0006\0007\0008\0\n\0", 18), RemoveRecordAt{0},
         ChangeFailure::EncodingWouldChange},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.Name);
        const ChangedText changed = ChangeRecordText(c.Bytes, c.Change, *old);
        ASSERT_TRUE(changed.Refusal);
        EXPECT_EQ(changed.Refusal->Kind, c.Refusal) << Describe(changed.Refusal);
        const std::optional<LoadFailure> cause =
            changed.Refusal->Cause ? std::optional(changed.Refusal->Cause->Kind) : std::nullopt;
        EXPECT_EQ(cause, c.Cause);
    }

    // Where another kind of change refuses, or the table is at its limit.
    const std::pair<std::string, RecordChange> made[] = {
        {full, RemoveRecordAt{MaxLastIndex}},
        {full, ReplaceRecordAt{0, Replacement}},
        {halfUnit, RemoveRecordAt{0}},
        {halfUnit, ReplaceRecordAt{1, Replacement}},
        {plainUtf16, ReplaceRecordAt{0, Replacement}},
        {"1 2 3 4\r\n5 6", ReplaceRecordAt{1, Replacement}},
        {"1 2 3 4\r\n5 6", RemoveRecordAt{1}},
    };
    for (const auto& [bytes, change] : made) {
        SCOPED_TRACE(bytes.substr(0, 20));
        ASSERT_FALSE(Read(bytes));
        const std::vector<ReferenceRecord> records(Table().Records.begin(),
                                                   Table().Records.begin() + Table().LastIndex + 1);
        ExpectLoadsAs(bytes, ChangeRecordText(bytes, change, *old), Changed(records, change));
    }

    // The default record of a text without records, replaced: the new record
    // is written as the text's only one.
    const ChangedText replaced = ReplaceRecordText("\r\n \r\n", 0, Replacement, *old);
    ExpectLoadsAs("\r\n \r\n", replaced, {Replacement});
    EXPECT_EQ(replaced.Bytes, "\r\n \r\n-7 0 2147483647 12\r\n");
}

// A record that lies across the loader's 64 KiB reads, in every form, with
// the text shifted a byte at a time so that the read's end falls on each of
// its bytes and on those around it: its integers, separators and line ends.
TEST_F(TableChangeText, ARecordAcrossTheLoadersReads) {
    constexpr std::size_t ReadSize = 64 * 1024;
    for (const TextForm& form : TextForms) {
        const bool utf16 =
            form.Encoding == TableEncoding::Utf16LE || form.Encoding == TableEncoding::Utf16BE;
        const std::size_t unit = utf16 ? 2 : 1;
        const std::size_t mark = form.Encode("").size();
        for (std::size_t shift = 0; shift < 24; ++shift) {
            SCOPED_TRACE(std::string(form.Name) + ", shifted by " + std::to_string(shift));
            // Lines of "value dev1\tdev2 dev3" and CR LF, LF and CR in turn,
            // after a first line of blanks.
            std::vector<std::string> lines{std::string(shift, ' ') + "\r\n"};
            std::size_t size = mark + unit * lines[0].size();
            std::vector<ReferenceRecord> records;
            for (std::int32_t i = 0; size < ReadSize + 64; ++i) {
                const ReferenceRecord r = RecordFor(i);
                lines.push_back(std::to_string(r.Value) + ' ' + std::to_string(r.Dev1) + '\t' +
                                std::to_string(r.Dev2) + ' ' + std::to_string(r.Dev3) +
                                (i % 3 == 0   ? "\r\n"
                                 : i % 3 == 1 ? "\n"
                                              : "\r"));
                records.push_back(r);
                size += unit * lines.back().size();
            }
            // The record whose line holds the read's end, and the one after.
            std::size_t line = 0;
            for (std::size_t at = mark; at + unit * lines[line].size() <= ReadSize; ++line) {
                at += unit * lines[line].size();
            }
            const auto join = [&](std::size_t k, std::string_view instead, bool whole) {
                std::string text;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    if (i != k + 1) {
                        text += lines[i];
                    } else if (!whole) {
                        text += std::string(instead) +
                                lines[i].substr(lines[i].find_last_not_of("\r\n") + 1);
                    }
                }
                return form.Encode(text);
            };
            const std::string before = join(lines.size(), {}, true);
            for (const std::size_t k : {line - 1, line}) {
                const auto index = static_cast<std::int32_t>(k);
                ChangedText changed = RemoveRecordText(before, index, *old);
                ExpectLoadsAs(before, changed, Changed(records, RemoveRecordAt{index}));
                EXPECT_TRUE(changed.Bytes == join(k, {}, true)) << "record " << k << " removed";
                changed = ReplaceRecordText(before, index, Replacement, *old);
                ExpectLoadsAs(before, changed,
                              Changed(records, ReplaceRecordAt{index, Replacement}));
                EXPECT_TRUE(changed.Bytes == join(k, RecordText(Replacement), false))
                    << "record " << k << " replaced";
            }
        }
    }
}

// On disk: a change made, written beside the file or in place, and the
// refusals that leave every byte as it was and nothing beside it.
class TableChangeFile : public ::testing::Test {
protected:
    std::optional<ChangeError> Change(const RecordChange& change) {
        return ChangeTableFile(path, change, SignatureOf(path), *result);
    }

    // The file on disk loads to exactly these records, as the result did.
    void ExpectHolds(const std::vector<ReferenceRecord>& records) {
        auto loaded = std::make_unique<ReferenceTable>();
        ASSERT_FALSE(LoadReferenceTable(*loaded, path));
        ASSERT_EQ(loaded->LastIndex, static_cast<std::int32_t>(records.size()) - 1);
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(loaded->Records[i], records[i]) << "record " << i;
            EXPECT_EQ(result->Records[i], records[i]) << "record " << i << " read back";
        }
        EXPECT_EQ(result->LastIndex, loaded->LastIndex);
    }

    TempFolder folder;
    fs::path path = folder.PathOf("planets.dta");
    std::unique_ptr<ReferenceTable> result = std::make_unique<ReferenceTable>();
};

// Each change, on a file of one name (replaced) and of two (written in place,
// where a shorter file must lose its old end).
TEST_F(TableChangeFile, EachChangeOnDisk) {
    const std::string before = "90 5 10 20\r\n  60 20 30 40 note\r\n30 40\r\n60 80\r\n\x1A\r\n";
    struct Case {
        const char* Name;
        RecordChange Change;
        std::string After;
    };
    const Case cases[] = {
        {"remove", RemoveRecordAt{1}, "90 5 10 20\r\n30 40\r\n60 80\r\n\x1A\r\n"},
        {"remove the last", RemoveRecordAt{2}, "90 5 10 20\r\n  60 20 30 40 note\r\n\x1A\r\n"},
        {"replace", ReplaceRecordAt{1, Replacement},
         "90 5 10 20\r\n  -7 0 2147483647 12 note\r\n30 40\r\n60 80\r\n\x1A\r\n"},
        {"replace one over two lines", ReplaceRecordAt{2, Replacement},
         "90 5 10 20\r\n  60 20 30 40 note\r\n-7 0 2147483647 12\r\n\x1A\r\n"},
        {"add two", AddRecords{TwoAdded},
         "90 5 10 20\r\n  60 20 30 40 note\r\n30 40\r\n60 80\r\n77 1 2 3\r\n-8 0 0 "
         "2147483647\r\n\x1A\r\n"},
    };
    for (const bool inPlace : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (inPlace ? ", in place" : ", replaced"));
            fs::remove_all(folder.Path());
            fs::create_directory(folder.Path());
            folder.Write("planets.dta", before);
            std::vector<std::string> names{"planets.dta"};
            if (inPlace) {
                fs::create_hard_link(path, folder.Path() / "other.dta");
                names.insert(names.begin(), "other.dta");
            }
            const auto error = Change(c.Change);
            ASSERT_FALSE(error) << Describe(error);
            EXPECT_TRUE(ReadBytes(path) == c.After);
            ExpectHolds(Changed(ThreeRecords, c.Change));
            EXPECT_EQ(Names(folder.Path()), names);
            if (inPlace) {
                EXPECT_TRUE(ReadBytes(folder.Path() / "other.dta") == c.After);
            }
        }
    }
}

TEST_F(TableChangeFile, RefusalsLeaveEveryByte) {
    const std::string before = "90 5 10 20\n60 20 30 40\n";
    struct Case {
        const char* Name;
        RecordChange Change;
        ChangeFailure Refusal;
        // What happens to the file first, after its signature was taken.
        void (*Meanwhile)(const fs::path&) = nullptr;
    };
    const Case cases[] = {
        {"no such record", RemoveRecordAt{2}, ChangeFailure::NoSuchRecord},
        {"saved by another program since it was read", RemoveRecordAt{0},
         ChangeFailure::ChangedSinceRead,
         [](const fs::path& path) {
             const fs::path other = path.parent_path() / "other.dta";
             std::ofstream(other, std::ios::binary) << "90 5 10 20\n60 20 30 40\n";
             fs::rename(other, path);
         }},
        {"read-only", ReplaceRecordAt{0, Replacement}, ChangeFailure::ReadOnly,
         [](const fs::path& path) {
             fs::permissions(
                 path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                 fs::perm_options::remove);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        folder.Write("planets.dta", before);
        const auto readAt = SignatureOf(path);
        if (c.Meanwhile != nullptr) {
            c.Meanwhile(path);
        }
        const auto error = ChangeTableFile(path, c.Change, readAt, *result);
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Kind, c.Refusal) << Describe(error);
        EXPECT_TRUE(ReadBytes(path) == before);
        EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
    }
}

// The table in use stands for the file's records: one that is not the file's
// is caught by the check after writing, with the file left alone.
TEST_F(TableChangeFile, KnownRecordsThatAreNotTheFilesAreCaught) {
    const std::string before = "90 5 10 20\n60 20 30 40\n";
    folder.Write("planets.dta", before);
    auto known = std::make_unique<ReferenceTable>();
    ASSERT_FALSE(LoadReferenceTable(*known, path));
    known->Records[0].Value = 91;
    const auto error =
        ChangeTableFile(path, RemoveRecordAt{1}, SignatureOf(path), *result, known.get());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, ChangeFailure::CheckFailed);
    EXPECT_TRUE(ReadBytes(path) == before);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
}

// No file: a removal has no record to remove and makes none; the default
// record replaced makes the file with the new record alone.
TEST_F(TableChangeFile, AMissingFile) {
    auto error = ChangeTableFile(path, RemoveRecordAt{0}, std::nullopt, *result);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, ChangeFailure::NoSuchRecord);
    EXPECT_TRUE(Names(folder.Path()).empty());

    ASSERT_FALSE(ChangeTableFile(path, ReplaceRecordAt{0, Replacement}, std::nullopt, *result));
    EXPECT_EQ(ReadBytes(path), "-7 0 2147483647 12\r\n");
    ExpectHolds({Replacement});
}

// Each change undone and done again by the splices it gives: the file's bytes
// as they were before it, then as it left them; a splice on a file another
// program has changed since is refused and changes nothing.
TEST_F(TableChangeFile, UndoneAndDoneAgainByteForByte) {
    const std::string before = "\xEF\xBB\xBF"
                               "90 5 10 20\r\n\r\n  60 20 30 40 note\n30 40\r\n60 80\x1A z";
    const RecordChange changes[] = {RemoveRecordAt{0}, RemoveRecordAt{2},
                                    ReplaceRecordAt{1, Replacement}, AddRecords{TwoAdded}};
    for (const RecordChange& change : changes) {
        SCOPED_TRACE(change.index());
        folder.Write("planets.dta", before);
        ByteSplice undo;
        ASSERT_FALSE(ChangeTableFile(path, change, SignatureOf(path), *result, nullptr, &undo));
        const std::string after = ReadBytes(path);
        ASSERT_NE(after, before);

        ByteSplice redo;
        ASSERT_FALSE(SpliceTableFile(path, undo, SignatureOf(path), *result, &redo));
        EXPECT_TRUE(ReadBytes(path) == before);
        ExpectHolds(ThreeRecords);
        ASSERT_FALSE(SpliceTableFile(path, redo, SignatureOf(path), *result, &undo));
        EXPECT_TRUE(ReadBytes(path) == after);
        ExpectHolds(Changed(ThreeRecords, change));

        // Saved by another program meanwhile: the splice no longer applies.
        const auto readAt = SignatureOf(path);
        folder.Write("planets.dta", after + "1 2 3 4\n");
        const std::string edited = ReadBytes(path);
        const auto error = SpliceTableFile(path, undo, readAt, *result);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Kind, ChangeFailure::ChangedSinceRead);
        EXPECT_TRUE(ReadBytes(path) == edited);
    }
}

} // namespace
} // namespace habitability::file

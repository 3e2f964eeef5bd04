// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The table loader, from the reading rules byte by byte to files that nobody
// meant as a table of planets or that change while they are read. Whatever the
// file holds, the loader returns: it never crashes, hangs, holds the whole file
// in memory or writes outside the table.
//
// What a system shows that another has not (its own kinds of names and files,
// how another program holds a file, how a file changes while it is read) are
// rows of the tables below, each system's rows in one place
// (SystemTableRows.h); the tests themselves name no system.
#include "habitability/file/ReferenceTableFile.h"

#include "habitability/testing/SystemTableRows.h"
#include "habitability/testing/TableFileFixtures.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace habitability::file {

// The rows of this system's table files.
using namespace testsupport;
using system::PrepareForWriting;
using table::LoadError;
using table::LoadFailure;
using table::MaxLastIndex;
using table::NewReferenceTable;
using table::ReferenceCapacity;
using table::ReferenceRecord;
using table::ReferenceTable;
using table::ReferenceTablePtr;
using testsupport::Default;
using testsupport::LoadCase;
using testsupport::RecordList;
using testsupport::RecordsText;
using testsupport::Rejected;
using testsupport::TableFileTest;
using testsupport::TempFolder;
using testsupport::ThreeLines;
using testsupport::ThreeRecords;
using testsupport::Untouched;
using testsupport::Utf16;
using testsupport::Zero;

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

// ---------------------------------------------------------------------------
// A file is read by the reading rules, tested in full from memory with the
// text's reader: a few of their cases, through a file.

class TableFile : public TableFileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(TableFile, LoadsAsTheRulesSay) {
    ExpectLoads(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    SameRules, TableFile,
    ::testing::Values(LoadCase{"CrLf", ThreeLines, 2, ThreeRecords},
                      LoadCase{"Utf16LEMark", Utf16(ThreeLines, false, true), 2, ThreeRecords},
                      Rejected("BadTokenInLaterRecord",
                               "90 5 10 20\r\n60 2x 30 40\r\n30 40 60 80\r\n",
                               {{90, 5, 10, 20}, {60, 0, 30, 40}, Zero}, "2x", 2),
                      LoadCase{"EmptyFile", "", 0, {Default, Zero}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Each row's name, as a test's.
template <typename Row> std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    for (const char c : std::string_view(info.param.Name)) {
        const bool letter =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name += letter ? c : '_';
    }
    return name + '_' + std::to_string(info.index);
}

// ---------------------------------------------------------------------------
// Names that cannot be opened. A failed open leaves the table as it was.

using OpenFailure = TableFileTest;

TEST_F(OpenFailure, MissingFileIsFileNotFound) {
    for (const std::string& path : {folder.PathOf("planets.dta"), std::string()}) {
        ExpectOutcome({"missing", "", Untouched, {Zero}, LoadFailure::FileNotFound}, Load(path));
    }
}

class BadNames : public TableFileTest, public ::testing::WithParamInterface<BadName> {};

TEST_P(BadNames, SayWhy) {
    const BadName& c = GetParam();
    folder.Write("plain", "1 2 3 4\r\n");
    const std::string path = folder.PathOf(c.InFolder);
    ReferenceTable& table = Table();
    Reset();
    const std::function<std::optional<LoadError>()> load = [&table, &path] {
        return LoadReferenceTable(table, path);
    };
    std::string skip;
    const std::optional<LoadError> error = c.Around ? c.Around(load, skip) : load();
    if (!skip.empty()) {
        GTEST_SKIP() << skip;
    }
    ExpectOutcome({c.Name, "", Untouched, {Zero}, c.Kind}, error);
}

INSTANTIATE_TEST_SUITE_P(EverySystem, BadNames,
                         ::testing::Values(BadName{"a file on the way", "plain/planets.dta",
                                                   LoadFailure::NotAFolderOnTheWay},
                                           BadName{"a name too long", std::string(300, 'p'),
                                                   LoadFailure::NameTooLong}),
                         RowName<BadName>);
INSTANTIATE_TEST_SUITE_P(ThisSystem, BadNames, ::testing::ValuesIn(SystemBadNames()),
                         RowName<BadName>);

// ---------------------------------------------------------------------------
// Things named planets.dta that are not files of records. Each load runs in a
// child process, so that one that blocks or reads forever fails the test
// instead of stopping the test run; each must end at once with an error and
// leave the table as it was.

class NotAFile : public TableFileTest, public ::testing::WithParamInterface<NotATable> {};

TEST_P(NotAFile, IsRefused) {
    const NotATable& c = GetParam();
    std::string path = folder.PathOf("planets.dta");
    std::string skip;
    const Held made = c.Make(path, folder, skip);
    if (!skip.empty()) {
        GTEST_SKIP() << skip;
    }
    std::optional<LoadError> error;
    const bool loaded = LoadInChild(path, c.AsNobody, error, &skip);
    if (!skip.empty()) {
        GTEST_SKIP() << skip << ", and root reads every file";
    }
    ASSERT_TRUE(loaded);
    ExpectOutcome({c.Name, "", Untouched, {Zero}, c.Kind}, error);
    if (c.Check) {
        const auto again = Load(path);
        ASSERT_TRUE(again);
        c.Check(*again);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EverySystem, NotAFile,
    ::testing::Values(NotATable{"an empty directory", LoadFailure::IsAFolder,
                                [](std::string& path, const TempFolder&, std::string&) {
                                    EXPECT_TRUE(fs::create_directory(path));
                                    return Held();
                                }},
                      NotATable{"a directory holding a planets.dta", LoadFailure::IsAFolder,
                                [](std::string& path, const TempFolder& folder, std::string&) {
                                    EXPECT_TRUE(fs::create_directory(path));
                                    folder.Write("planets.dta/planets.dta", "1 2 3 4\r\n");
                                    return Held();
                                }}),
    RowName<NotATable>);
INSTANTIATE_TEST_SUITE_P(ThisSystem, NotAFile, ::testing::ValuesIn(SystemNotATables()),
                         RowName<NotATable>);

// ---------------------------------------------------------------------------
// Sharing the file with other programs.

class Sharing : public TableFileTest, public ::testing::WithParamInterface<OtherProgram> {
protected:
    std::string path = Write(ThreeLines);
};

// A writer keeps the loader out, with a failure of its own kind (and the
// system's own number where it has one), until it lets go; readers share the
// file.
TEST_P(Sharing, WithAnotherProgram) {
    const OtherProgram& c = GetParam();
    Held other = c.Open(path);

    const auto error = Load(path);
    other.reset();

    if (!c.KeepsOut) {
        ExpectOutcome({"shared", "", 2, ThreeRecords}, error);
        return;
    }
    ExpectOutcome({"held", "", Untouched, {Zero}, LoadFailure::InUse}, error);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), 32);
    if (c.SystemCode) {
        EXPECT_EQ(error->SystemCode, *c.SystemCode);
        EXPECT_FALSE(error->SystemText.empty());
    }
    // Once the writer lets go, the file loads.
    ExpectOutcome({"let go", "", 2, ThreeRecords}, Load(path));
}

INSTANTIATE_TEST_SUITE_P(ThisSystem, Sharing, ::testing::ValuesIn(SystemOtherPrograms()),
                         RowName<OtherProgram>);

using Closing = TableFileTest;

// Whatever the outcome, the loader closes the file: no descriptor is left
// open (where the system counts them) and nothing keeps a writer out.
TEST_F(Closing, EveryOutcomeClosesTheFile) {
    const std::string path = Write(ThreeLines);
    const std::string bad = folder.Write("bad.dta", "1 2 3 4\r\nx\r\n");
    ASSERT_TRUE(fs::create_directory(folder.PathOf("folder")));
    const std::string notATable = SystemNotATableName(folder);
    const std::optional<long> before = OpenDescriptors();

    for (const std::string& name :
         {path, bad, folder.PathOf("missing"), folder.PathOf("folder"), notATable}) {
        Load(name);
    }
    for (const OtherProgram& other : SystemOtherPrograms()) {
        const Held held = other.Open(path);
        Load(path);
    }

    EXPECT_EQ(OpenDescriptors(), before);
    for (const std::string& name : {path, bad}) {
        EXPECT_TRUE(OpensAlone(name)) << name << " is still open";
    }
}

// ---------------------------------------------------------------------------
// The table's capacity.

using Capacity = TableFileTest;

TEST_F(Capacity, LoadsAFullTableAndIgnoresWhatFollows) {
    const std::string full = RecordsText(ReferenceCapacity);
    const std::vector<ReferenceRecord> all = RecordList(ReferenceCapacity);
    const std::optional<LoadFailure> tooMany = LoadFailure::TooManyRecords;
    const std::vector<LoadCase> cases{
        {"exactly full", full, MaxLastIndex, all},
        {"full, then blank lines", full + "\r\n\r\n \t\n", MaxLastIndex, all},
        {"full, then a lone token", full + "5", MaxLastIndex, all, tooMany},
        {"one record more", RecordsText(ReferenceCapacity + 1), MaxLastIndex, all, tooMany},
        {"many records more", full + std::string(200, '\n') + RecordsText(300), MaxLastIndex, all,
         tooMany},
    };
    for (const LoadCase& c : cases) {
        ExpectLoads(c);
    }
}

// ---------------------------------------------------------------------------
// Huge files: read piece by piece, never held in memory.

using HugeFile = TableFileTest;

// A gigabyte of separators gives the default table, and with a record after
// it, that record.
TEST_F(HugeFile, GigabyteOfSeparatorsNeedsLittleMemory) {
    // Under AddressSanitizer a gigabyte takes most of a minute to scan; a
    // sixteenth of it shows the same.
    constexpr std::int64_t Size = Sanitized ? std::int64_t{64} << 20 : std::int64_t{1} << 30;
    const std::unique_ptr<SeparatorFile> file = MakeSeparatorFile(Size, folder);
    std::optional<LoadError> error;

    long growth = GrowthKiB([&] { error = Load(file->Path()); });

    ExpectOutcome({"separators only", "", 0, {Default, Zero}}, error);
    EXPECT_LT(growth, MemoryAllowanceKiB) << "KiB more resident memory while loading";

    file->Append("1 2 3 4\r\n");

    growth = GrowthKiB([&] { error = Load(file->Path()); });

    ExpectOutcome({"separators, then a record", "", 0, {{1, 2, 3, 4}, Zero}}, error);
    EXPECT_LT(growth, MemoryAllowanceKiB) << "KiB more resident memory while loading";
}

// Lines of many megabytes: each is read through, never held.
TEST_F(HugeFile, MegabyteLinesNeedLittleMemory) {
    constexpr std::size_t Long = std::size_t{16} << 20;
    const std::vector<LoadCase> cases{
        {"junk after the fourth integer",
         "1 2 3 4 " + std::string(Long, 'x') + "\r\n5 6 7 8\r\n",
         1,
         {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {"blanks between two integers",
         "1" + std::string(Long, ' ') + "2 3 4\r\n5 6 7 8\r\n",
         1,
         {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        // Cut into 32-byte tokens: four of them fill the record, the rest of
        // the line is skipped.
        {"one token of zeros",
         std::string(Long, '0') + " 1 2 3\n5 6 7 8\n",
         1,
         {Zero, {5, 6, 7, 8}}},
        Rejected("one token of nines", std::string(Long, '9') + "\r\n5 6 7 8\r\n", {Zero, Zero},
                 std::string(32, '9'), 1),
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Write(c.Bytes);
        std::optional<LoadError> error;

        const long growth = GrowthKiB([&] { error = Load(path); });

        ExpectOutcome(c, error);
        EXPECT_LT(growth, MemoryAllowanceKiB) << "KiB more resident memory while loading";
    }
}

// ---------------------------------------------------------------------------
// Files that change while they are read.

class ChangedWhileRead : public TableFileCase,
                         public ::testing::WithParamInterface<ChangeWhileRead> {};

TEST_P(ChangedWhileRead, LoadsSafely) {
    GetParam().Run(*this);
}

INSTANTIATE_TEST_SUITE_P(ThisSystem, ChangedWhileRead,
                         ::testing::ValuesIn(SystemChangesWhileRead()), RowName<ChangeWhileRead>);

// ---------------------------------------------------------------------------
// The program's own call: the bare name in the current directory.

using DefaultFile = TableFileTest;

TEST_F(DefaultFile, IsPlanetsDtaInTheCurrentDirectory) {
    Write(ThreeLines);
    const fs::path saved = fs::current_path();
    fs::current_path(folder.Path());

    Reset();
    const auto error = LoadReferenceTable(Table());

    fs::current_path(saved);
    ExpectOutcome({"planets.dta", "", 2, ThreeRecords}, error);
}

// ---------------------------------------------------------------------------
// Tables saved by other editors: byte-order marks and UTF-16.

constexpr bool LE = false;
constexpr bool BE = true;
constexpr bool Mark = true;
constexpr bool NoMark = false;

using ReadBoundary = TableFileTest;

// Reads of a regular file come whole, so a code unit never straddles the 64
// KiB reads, but a surrogate pair and a token do, and so do their UTF-8 bytes.
// (Short reads, which cut the mark and code units, are covered with the
// decoder.) Each file puts its second record's third token across the end of
// the first read.
TEST_F(ReadBoundary, PairOrTokenOfUtf16AcrossTheFirstRead) {
    // Code units in the first 64 KiB read, the mark's bytes aside.
    constexpr std::size_t UnitsInFirstRead = (64 * 1024 - 2) / 2;
    const std::u16string first = u"1 2 3 4\r\n";
    const std::u16string head = u"5 6 ";
    // Line ends before the second record, so that the first inFirstRead units
    // of its third token end the first read.
    const auto lineEnds = [&](std::size_t inFirstRead) {
        return UnitsInFirstRead - first.size() - head.size() - inFirstRead;
    };
    const auto file = [&](std::u16string_view token, std::size_t inFirstRead) {
        return Utf16(first + std::u16string(lineEnds(inFirstRead), u'\n') + head +
                         std::u16string(token) + u" 8\r\n",
                     LE, Mark);
    };

    // The high surrogate ends the first read, its partner starts the second.
    ExpectLoads(Rejected("pair across", file(u"7\xD83D\xDE00", 2),
                         {{1, 2, 3, 4}, {5, 6, 0, 8}, Zero}, "7\xF0\x9F\x98\x80",
                         static_cast<std::int64_t>(2 + lineEnds(2))));
    // A token of digits: "123" in the first read, "4567" in the second.
    ExpectLoads(LoadCase{
        "digits across", file(u"1234567", 3), 1, {{1, 2, 3, 4}, {5, 6, 1234567, 8}, Zero}});
}

// A table from NewReferenceTable is all zero, as a value-initialised one, even
// in memory that held a full table just before: the loader writes only the
// file's records, and the records past them must read as zero.
TEST(NewTable, IsAllZeroWhereAFullTableWas) {
    for (int round = 0; round < 3; ++round) {
        const ReferenceTablePtr table = NewReferenceTable();
        ASSERT_TRUE(
            std::all_of(table->Records.begin(), table->Records.end(),
                        [](const ReferenceRecord& record) { return record == ReferenceRecord{}; }))
            << "round " << round;
        ASSERT_EQ(table->LastIndex, 0);
        table->Records.fill({1, 2, 3, 4});
        table->LastIndex = MaxLastIndex;
    }
}

// Memory given its pages ahead of the loader's writes keeps its bytes: those
// already written, and the zeros of a fresh table, at any alignment.
TEST(PrepareForWriting, KeepsEveryByte) {
    std::vector<unsigned char> written(std::size_t{1} << 20);
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<unsigned char>(i * 7 + 1);
    const std::vector<unsigned char> before = written;
    for (const std::size_t offset : {std::size_t{0}, std::size_t{1}, std::size_t{4095}}) {
        PrepareForWriting(written.data() + offset, written.size() - offset);
        ASSERT_EQ(written, before) << "from byte " << offset;
    }

    const ReferenceTablePtr table = NewReferenceTable();
    PrepareForWriting(table->Records.data(), sizeof(table->Records));
    EXPECT_TRUE(
        std::all_of(table->Records.begin(), table->Records.end(),
                    [](const ReferenceRecord& record) { return record == ReferenceRecord{}; }));
}

} // namespace
} // namespace habitability::file

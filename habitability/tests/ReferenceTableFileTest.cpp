#include "habitability/ReferenceTableFile.h"

#include "TableFileFixtures.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace habitability {

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Compares the first expected.size() records, which may reach past LastIndex
// to show records that must stay untouched.
void ExpectRecords(const ReferenceTable& table, const std::vector<ReferenceRecord>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table.Records[i], expected[i]) << "record " << i;
    }
}

constexpr ReferenceRecord Default{100, 0, 0, 0};
constexpr ReferenceRecord Zero{0, 0, 0, 0};

// The three records of a typical table, and the file that holds them with
// each line ended in CR LF.
const std::vector<ReferenceRecord> ThreeRecords{
    {90, 5, 10, 20}, {60, 20, 30, 40}, {30, 40, 60, 80}};
const std::string ThreeLines = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";

// ---------------------------------------------------------------------------
// Files that load.

struct LoadCase {
    const char* Name;
    std::string Bytes;
    std::int32_t LastIndex;
    std::vector<ReferenceRecord> Records;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.Name;
}

class LoadsFile : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadsFile, FillsRecordsAndLastIndex) {
    const LoadCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.Write("planets.dta", c.Bytes);
    auto table = std::make_unique<ReferenceTable>();

    const auto error = LoadReferenceTable(*table, path.c_str());

    EXPECT_FALSE(error) << Describe(error);
    EXPECT_EQ(table->LastIndex, c.LastIndex);
    ExpectRecords(*table, c.Records);
}

// Line ends of every kind, and separators before, between and after records.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, LoadsFile,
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
    RecordLayout, LoadsFile,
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
    EndMark, LoadsFile,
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
    FewRecords, LoadsFile,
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

// ---------------------------------------------------------------------------
// Tokens that do not convert.

struct BadTokenCase {
    const char* Name;
    std::string Bytes;
    std::vector<ReferenceRecord> Records;
    std::string Token; // the first that does not convert
    std::int64_t Line;
};

void PrintTo(const BadTokenCase& c, std::ostream* os) {
    *os << c.Name;
}

class RejectsToken : public ::testing::TestWithParam<BadTokenCase> {};

// The bad token is reported once its whole line is read: the other fields of
// its record are stored, later records are not, and LastIndex keeps its value.
TEST_P(RejectsToken, ReportsInvalidNumericInputAfterTheLine) {
    const BadTokenCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.Write("planets.dta", c.Bytes);
    auto table = std::make_unique<ReferenceTable>();
    table->LastIndex = 7;

    const auto error = LoadReferenceTable(*table, path.c_str());

    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, LoadFailure::InvalidNumericInput);
    EXPECT_EQ(error->Message(), "Invalid numeric input");
    EXPECT_EQ(error->Token, c.Token);
    EXPECT_EQ(error->Line, c.Line);
    EXPECT_EQ(table->LastIndex, 7);
    ExpectRecords(*table, c.Records);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, RejectsToken,
    ::testing::Values(
        BadTokenCase{
            "HeaderLine", "Value Dev1 Dev2 Dev3\r\n90 5 10 20\r\n", {Zero, Zero}, "Value", 1},
        BadTokenCase{"BadTokenInLaterRecord",
                     "90 5 10 20\r\n60 2x 30 40\r\n30 40 60 80\r\n",
                     {{90, 5, 10, 20}, {60, 0, 30, 40}, Zero},
                     "2x",
                     2},
        // The first record's line skip runs to the end; lines still count by LF.
        BadTokenCase{"BadTokenInLfOnlyFile",
                     "90 5 10 20\n60 20 30 40\n1.5 1 2 3\n4 5 6 7\n",
                     {{90, 5, 10, 20}, {60, 20, 30, 40}, {0, 1, 2, 3}, Zero},
                     "1.5",
                     3},
        BadTokenCase{"FirstOfTwoBadTokens", "\r\n\r\n1 a b 2\r\n", {{1, 0, 0, 2}}, "a", 3},
        BadTokenCase{"CommaIsNoSeparator", "1,2 3 4 5\r\n", {{0, 3, 4, 5}}, "1,2", 1},
        BadTokenCase{"HighByte", "1 2 3 \x80\r\n", {{1, 2, 3, 0}}, "\x80", 1},
        BadTokenCase{"DecimalOutOfRange", "2147483648 1 2 3\r\n", {{0, 1, 2, 3}}, "2147483648", 1},
        BadTokenCase{"NineHexDigits", "1 $123456789 2 3\r\n", {{1, 0, 2, 3}}, "$123456789", 1},
        BadTokenCase{"LoneSign", "1 2 - 3\r\n", {{1, 2, 0, 3}}, "-", 1},
        BadTokenCase{"SignBeforeHex", "-$10 1 2 3\r\n", {{0, 1, 2, 3}}, "-$10", 1},
        // 32 ones are out of range; the 33rd becomes the next integer.
        BadTokenCase{"TokenOf33Digits",
                     std::string(33, '1') + " 2 3\r\n",
                     {{0, 1, 2, 3}},
                     std::string(32, '1'),
                     1},
        // The 32-byte head is fine; the remainder "x" does not convert.
        BadTokenCase{
            "RemainderOf33ByteToken", std::string(31, '0') + "7x 1 2\r\n", {{7, 0, 1, 2}}, "x", 1},
        // A token across the loader's 64 KiB reads, on a line counted in both.
        BadTokenCase{"TokenAcrossReads",
                     std::string(65529, '\n') + "1 2 3 4z\r\n",
                     {{1, 2, 3, 0}},
                     "4z",
                     65530}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// The error texts the window shows.

TEST(LoadError, CodeAndMessageOfEachKind) {
    struct Case {
        LoadFailure kind;
        int systemErrno;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {LoadFailure::FileNotFound, ENOENT, 2, "File not found"},
        {LoadFailure::InvalidFilename, ENOTDIR, 3, "Invalid filename"},
        {LoadFailure::TooManyOpenFiles, EMFILE, 4, "Too many open files"},
        {LoadFailure::AccessDenied, EACCES, 5, "File access denied"},
        {LoadFailure::InvalidNumericInput, 0, 106, "Invalid numeric input"},
        {LoadFailure::InUse, 0, 32, "I/O error 32"},
        {LoadFailure::IsAFolder, 0, 21, "I/O error 21"},
        {LoadFailure::NotARegularFile, 0, 22, "I/O error 22"},
        // EIO is 5 as well, but access was not denied.
        {LoadFailure::SystemError, EIO, 5, "I/O error 5"},
        {LoadFailure::SystemError, ENOSPC, ENOSPC, "I/O error " + std::to_string(ENOSPC)},
        {LoadFailure::TooManyRecords, 0, 1000,
         "The file holds more records than the table can take (100001); the rest were "
         "ignored"},
    };
    for (const Case& c : cases) {
        const LoadError error(c.kind, c.systemErrno);
        EXPECT_EQ(error.Code(), c.code) << c.message;
        EXPECT_EQ(error.Message(), c.message) << c.code;
    }
}

// ---------------------------------------------------------------------------
// Files that cannot be opened. A failed open leaves the table as it was.

class OpenFailure : public ::testing::Test {
protected:
    void ExpectFailure(const std::string& path, int code, const std::string& message) {
        auto table = std::make_unique<ReferenceTable>();
        const auto error = LoadReferenceTable(*table, path.c_str());
        ASSERT_TRUE(error) << path;
        EXPECT_EQ(error->Code(), code);
        EXPECT_EQ(error->Message(), message);
        EXPECT_EQ(table->LastIndex, 0);
        EXPECT_EQ(table->Records[0], Zero);
    }

    TempFolder folder;
};

TEST_F(OpenFailure, MissingFileIsFileNotFound) {
    ExpectFailure(folder.PathOf("planets.dta"), 2, "File not found");
    ExpectFailure("", 2, "File not found");
}

TEST_F(OpenFailure, BadPathIsInvalidFilename) {
    folder.Write("plain", "1 2 3 4\r\n");
    ExpectFailure(folder.PathOf("plain/planets.dta"), 3, "Invalid filename");
    ExpectFailure(folder.PathOf(std::string(300, 'p')), 3, "Invalid filename");
}

// Neither may hang or be read as if it were a file of records.
TEST_F(OpenFailure, DirectoryOrFifoIsRefusedAtOnce) {
    ASSERT_EQ(::mkdir(folder.PathOf("planets.dta").c_str(), 0700), 0);
    ExpectFailure(folder.PathOf("planets.dta"), EISDIR, "I/O error " + std::to_string(EISDIR));

    ASSERT_EQ(::mkfifo(folder.PathOf("fifo").c_str(), 0600), 0);
    ExpectFailure(folder.PathOf("fifo"), EINVAL, "I/O error " + std::to_string(EINVAL));
}

TEST_F(OpenFailure, UnreadableFileIsFileAccessDenied) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file, so access cannot be denied";
    }
    const std::string path = folder.Write("planets.dta", "1 2 3 4\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    ExpectFailure(path, 5, "File access denied");
}

TEST_F(OpenFailure, NoDescriptorLeftIsTooManyOpenFiles) {
    const std::string path = folder.Write("planets.dta", "1 2 3 4\r\n");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 64);
    if (::setrlimit(RLIMIT_NOFILE, &low) != 0) {
        GTEST_SKIP() << "cannot lower the limit of open files";
    }
    std::vector<int> fillers;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
        fillers.push_back(fd);
    }
    const int openErrno = errno;

    auto table = std::make_unique<ReferenceTable>();
    const auto error = LoadReferenceTable(*table, path.c_str());

    for (const int fd : fillers) {
        ::close(fd);
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_EQ(openErrno, EMFILE);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), 4);
    EXPECT_EQ(error->Message(), "Too many open files");
    EXPECT_EQ(table->Records[0], Zero);
}

// ---------------------------------------------------------------------------
// Sharing the file with other programs.

class Sharing : public ::testing::Test {
protected:
    // A second open file description stands for another program: flock locks
    // of different descriptions conflict even inside one process.
    int OpenOther() {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        return fd;
    }

    TempFolder folder;
    std::string path = folder.Write("planets.dta", ThreeLines);
};

TEST_F(Sharing, ExclusiveHolderMakesOpenFail) {
    const int other = OpenOther();
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    auto table = std::make_unique<ReferenceTable>();
    const auto error = LoadReferenceTable(*table, path.c_str());
    ::close(other);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), 32);
    EXPECT_EQ(error->Message(), "I/O error 32");
    EXPECT_EQ(table->LastIndex, 0);
    EXPECT_EQ(table->Records[0], Zero);

    // Once the writer lets go, the file loads.
    const auto retry = LoadReferenceTable(*table, path.c_str());
    EXPECT_FALSE(retry) << Describe(retry);
    EXPECT_EQ(table->LastIndex, 2);
}

TEST_F(Sharing, OtherReadersShareTheFile) {
    const int other = OpenOther();
    ASSERT_EQ(::flock(other, LOCK_SH | LOCK_NB), 0);

    auto table = std::make_unique<ReferenceTable>();
    const auto error = LoadReferenceTable(*table, path.c_str());
    ::close(other);

    EXPECT_FALSE(error) << Describe(error);
    EXPECT_EQ(table->LastIndex, 2);
    ExpectRecords(*table, ThreeRecords);
}

// Whatever the outcome, the loader closes the file: no descriptor is left open
// and no lock is left to keep a writer out.
TEST_F(Sharing, EveryOutcomeClosesTheFile) {
    const auto openCount = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
    };
    const std::string bad = folder.Write("bad.dta", "1 2 3 4\r\nx\r\n");
    ASSERT_EQ(::mkdir(folder.PathOf("folder").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(folder.PathOf("fifo").c_str(), 0600), 0);
    const auto before = openCount();

    auto table = std::make_unique<ReferenceTable>();
    for (const std::string& name :
         {path, bad, folder.PathOf("missing"), folder.PathOf("folder"), folder.PathOf("fifo")}) {
        LoadReferenceTable(*table, name.c_str());
    }
    const int other = OpenOther();
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    LoadReferenceTable(*table, path.c_str());
    ::close(other);

    EXPECT_EQ(openCount(), before);
    for (const std::string& name : {path, bad}) {
        const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << name << " is still locked";
        ::close(fd);
    }
}

// ---------------------------------------------------------------------------
// The table's capacity and the size of the file.

ReferenceRecord RecordFor(std::int32_t i) {
    return {i, i % 97, -(i % 1000), 7 * i};
}

// Records of varied widths and line ends, so that tokens and line ends fall
// across every kind of read boundary.
std::string RecordsText(std::int32_t count) {
    std::string text;
    for (std::int32_t i = 0; i < count; ++i) {
        const ReferenceRecord r = RecordFor(i);
        text += std::to_string(r.Value) + ' ' + std::to_string(r.Dev1) + '\t' +
                std::to_string(r.Dev2) + ' ' + std::to_string(r.Dev3);
        text += i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r";
    }
    return text;
}

// The table with guard words right behind it, to catch a write past its end.
struct GuardedTable {
    static constexpr std::int32_t Pattern = 0x5A5A5A5A;
    ReferenceTable Table;
    std::array<std::int32_t, 8> Guard{Pattern, Pattern, Pattern, Pattern,
                                      Pattern, Pattern, Pattern, Pattern};
};

TEST(Capacity, LoadsAFullTableAndIgnoresWhatFollows) {
    struct Case {
        const char* Name;
        std::string Tail;
        bool TooMany;
    };
    const std::vector<Case> cases{
        {"exactly full", "", false},
        {"full, then blank lines", "\r\n\r\n \t\n", false},
        {"full, then a lone token", "5", true},
        {"one record more", RecordsText(100002).substr(RecordsText(100001).size()), true},
        {"many records more", std::string(200, '\n') + RecordsText(300), true},
    };
    TempFolder folder;
    const std::string full = RecordsText(ReferenceCapacity);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = folder.Write("planets.dta", full + c.Tail);
        auto guarded = std::make_unique<GuardedTable>();

        const auto error = LoadReferenceTable(guarded->Table, path.c_str());

        if (c.TooMany) {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->Code(), 1000);
            EXPECT_EQ(error->Kind, LoadFailure::TooManyRecords);
        } else {
            EXPECT_FALSE(error) << Describe(error);
        }
        EXPECT_EQ(guarded->Table.LastIndex, MaxLastIndex);
        for (std::int32_t i = 0; i < ReferenceCapacity; ++i) {
            ASSERT_EQ(guarded->Table.Records[i], RecordFor(i)) << "record " << i;
        }
        for (const std::int32_t word : guarded->Guard) {
            ASSERT_EQ(word, GuardedTable::Pattern) << "written past the table";
        }
    }
}

// A huge file of separators is read piece by piece, not held in memory. The
// file is sparse, so its 64 MB of zero bytes take no disk space.
TEST(Capacity, HugeFileNeedsLittleMemory) {
    constexpr off_t HoleSize = off_t{64} << 20;
    TempFolder folder;
    const std::string path = folder.PathOf("planets.dta");
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string_view record = "1 2 3 4\r\n";
        ASSERT_EQ(::pwrite(fd, record.data(), record.size(), HoleSize),
                  static_cast<ssize_t>(record.size()));
        ::close(fd);
    }
    auto table = std::make_unique<ReferenceTable>();
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);

    const auto error = LoadReferenceTable(*table, path.c_str());

    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_FALSE(error) << Describe(error);
    EXPECT_EQ(table->LastIndex, 0);
    EXPECT_EQ(table->Records[0], (ReferenceRecord{1, 2, 3, 4}));
    // ru_maxrss is in KiB; holding the file would add 64 MB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 * 1024);
}

// ---------------------------------------------------------------------------
// The program's own call: the bare name in the current directory.

TEST(DefaultFile, IsPlanetsDtaInTheCurrentDirectory) {
    TempFolder folder;
    folder.Write("planets.dta", ThreeLines);
    const fs::path saved = fs::current_path();
    fs::current_path(folder.PathOf(""));

    auto table = std::make_unique<ReferenceTable>();
    const auto error = LoadReferenceTable(*table);

    fs::current_path(saved);
    EXPECT_FALSE(error) << Describe(error);
    EXPECT_EQ(table->LastIndex, 2);
    ExpectRecords(*table, ThreeRecords);
}

} // namespace
} // namespace habitability

// ===========================================================================
// Tables saved by other editors: byte-order marks and UTF-16.

namespace habitability {
namespace {

// The bytes of an ASCII or UTF-16 text in UTF-16, with its mark if asked.
std::string Utf16(std::u16string_view text, bool bigEndian, bool mark) {
    std::string bytes;
    if (mark) {
        bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    }
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string Utf16(std::string_view ascii, bool bigEndian, bool mark) {
    return Utf16(std::u16string(ascii.begin(), ascii.end()), bigEndian, mark);
}

constexpr bool LE = false;
constexpr bool BE = true;
constexpr bool Mark = true;
constexpr bool NoMark = false;

struct EncodingCase {
    const char* Name;
    std::string Bytes;
    std::vector<ReferenceRecord> Records;
    std::int32_t LastIndex; // after a load without error
    std::string Token = {}; // the bad token, in UTF-8, where the load fails with 106
    std::int64_t Line = 0;
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.Name;
}

class ReadsEncoding : public ::testing::TestWithParam<EncodingCase> {};

// The text is read by the byte rules as if saved in 8 bits: the same records,
// and a character outside ASCII is a token that does not convert, shown in
// UTF-8 on its line.
TEST_P(ReadsEncoding, SameRecordsAndErrorsAsAnEightBitFile) {
    const EncodingCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.Write("planets.dta", c.Bytes);
    auto table = std::make_unique<ReferenceTable>();
    table->LastIndex = 7;

    const auto error = LoadReferenceTable(*table, path.c_str());

    if (c.Token.empty()) {
        EXPECT_FALSE(error) << Describe(error);
        EXPECT_EQ(table->LastIndex, c.LastIndex);
    } else {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Code(), 106);
        EXPECT_EQ(error->Message(), "Invalid numeric input");
        EXPECT_EQ(error->Token, c.Token);
        EXPECT_EQ(error->Line, c.Line);
        EXPECT_EQ(table->LastIndex, 7);
    }
    ExpectRecords(*table, c.Records);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, ReadsEncoding,
    ::testing::Values(EncodingCase{"Utf8Mark", "\xEF\xBB\xBF" + ThreeLines, ThreeRecords, 2},
                      EncodingCase{"Utf16LEMark", Utf16(ThreeLines, LE, Mark), ThreeRecords, 2},
                      EncodingCase{"Utf16BEMark", Utf16(ThreeLines, BE, Mark), ThreeRecords, 2},
                      EncodingCase{"Utf16LENoMark", Utf16(ThreeLines, LE, NoMark), ThreeRecords, 2},
                      // Characters outside ASCII: of two, three and four UTF-8 bytes, and a
                      // surrogate without its partner (U+FFFD).
                      EncodingCase{"Utf8MarkNotAscii",
                                   "\xEF\xBB\xBF"
                                   "90 5 10 20\r\n60 2\xC3\xA9 30 40\r\n",
                                   {{90, 5, 10, 20}, {60, 0, 30, 40}, Zero},
                                   0,
                                   "2\xC3\xA9",
                                   2},
                      EncodingCase{
                          "Utf16LEMarkNotAscii",
                          Utf16(u"90 5 10 20\r\n60 2\u00e9 30 40\r\n30 40 60 80\r\n", LE, Mark),
                          {{90, 5, 10, 20}, {60, 0, 30, 40}, Zero},
                          0,
                          "2\xC3\xA9",
                          2},
                      EncodingCase{"Utf16BEMarkSurrogatePair",
                                   Utf16(u"90 5 10 20\r\n\r\n1 2 \xD83D\xDE00 4\r\n", BE, Mark),
                                   {{90, 5, 10, 20}, {1, 2, 0, 4}, Zero},
                                   0,
                                   "\xF0\x9F\x98\x80",
                                   3},
                      EncodingCase{"Utf16LENoMarkNotAscii",
                                   Utf16(u"1 2 3 4\r\n5 6 7 8\u20ac\r\n", LE, NoMark),
                                   {{1, 2, 3, 4}, {5, 6, 7, 0}, Zero},
                                   0,
                                   "8\xE2\x82\xAC",
                                   2},
                      EncodingCase{"Utf16LoneSurrogate",
                                   Utf16(u"1 2 3 \xD800\r\n", LE, Mark),
                                   {{1, 2, 3, 0}},
                                   0,
                                   "\xEF\xBF\xBD",
                                   1},
                      // Code unit 0 separates and 0x1A ends the data, as the bytes do.
                      EncodingCase{"Utf16NulAndEndMark",
                                   Utf16(u"1 2\0"s
                                         u"3 4\r\n20 4\x1A"
                                         u"9 9\r\n",
                                         BE, Mark),
                                   {{1, 2, 3, 4}, {20, 4, 0, 0}, Zero},
                                   1},
                      // Zero bytes beside digits, but not a first line of UTF-16: an 8-bit
                      // file, where each zero byte separates.
                      EncodingCase{"EightBitWithZeroBytes",
                                   "1\0002\0003\0004\0\r\n5 6 7 8\r\n"s,
                                   {{1, 2, 3, 4}, {5, 6, 7, 8}, Zero},
                                   1}),
    [](const auto& info) { return std::string(info.param.Name); });

// Reads of a regular file come whole, so a code unit never straddles the 64
// KiB reads, but a surrogate pair and a token do, and so do their UTF-8 bytes.
// (Short reads, which cut the mark and code units, are covered with the
// decoder.) Each file puts its second record's third token across the end of
// the first read.
TEST(ReadsEncodingAcrossReads, PairOrTokenAcrossTheFirstRead) {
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
    TempFolder folder;

    // The high surrogate ends the first read, its partner starts the second.
    {
        auto table = std::make_unique<ReferenceTable>();
        const auto error = LoadReferenceTable(
            *table, folder.Write("planets.dta", file(u"7\xD83D\xDE00", 2)).c_str());
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Code(), 106);
        EXPECT_EQ(error->Token, "7\xF0\x9F\x98\x80");
        EXPECT_EQ(error->Line, static_cast<std::int64_t>(2 + lineEnds(2)));
        EXPECT_EQ(table->Records[1], (ReferenceRecord{5, 6, 0, 8}));
    }
    // A token of digits: "123" in the first read, "4567" in the second.
    {
        auto table = std::make_unique<ReferenceTable>();
        const auto error =
            LoadReferenceTable(*table, folder.Write("planets.dta", file(u"1234567", 3)).c_str());
        EXPECT_FALSE(error) << Describe(error);
        EXPECT_EQ(table->LastIndex, 1);
        EXPECT_EQ(table->Records[1], (ReferenceRecord{5, 6, 1234567, 8}));
    }
}

} // namespace
} // namespace habitability

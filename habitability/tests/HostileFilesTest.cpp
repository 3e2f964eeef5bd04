// Files that nobody meant as a table of planets, or that change while they are
// read. Whatever the file holds, the loader returns: it never crashes, hangs,
// holds the whole file in memory or writes outside the table.
#include "TableFileFixtures.h"
#include "habitability/ReferenceTableFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace habitability {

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

// LastIndex before a load, to show that a failed load leaves it alone.
constexpr std::int32_t Untouched = 7;

struct Loaded {
    std::unique_ptr<ReferenceTable> Table = std::make_unique<ReferenceTable>();
    std::optional<LoadError> Error;
};

Loaded Load(const std::string& path) {
    Loaded loaded;
    loaded.Table->LastIndex = Untouched;
    loaded.Error = LoadReferenceTable(*loaded.Table, path.c_str());
    return loaded;
}

// What a load in a child process gave.
struct Outcome {
    int Code = 0; // 0 for no error
    std::int32_t LastIndex = 0;
    ReferenceRecord First;
    LoadFailure Kind = LoadFailure::SystemError;
};

// Loads in a child process, so that a loader that blocks or spins ends as a
// failure of this test instead of a test run that never ends; the child may
// first give up root for the user nobody. Nothing when the child did not
// finish in time or could not give up root (skipReason then says why).
std::optional<Outcome> LoadInChild(const std::string& path, bool asNobody,
                                   std::string* skipReason = nullptr) {
    constexpr int CannotDropRoot = 3;
    constexpr int SecondsAllowed = 10;
    int channel[2];
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "pipe failed, errno " << errno;
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(SecondsAllowed);
        if (asNobody) {
            constexpr uid_t Nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
                ::_exit(CannotDropRoot);
            }
        }
        const Loaded loaded = Load(path);
        Outcome outcome;
        outcome.Code = loaded.Error ? loaded.Error->Code() : 0;
        outcome.LastIndex = loaded.Table->LastIndex;
        if (loaded.Error) {
            outcome.Kind = loaded.Error->Kind;
        }
        outcome.First = loaded.Table->Records[0];
        const bool sent =
            ::write(channel[1], &outcome, sizeof outcome) == static_cast<ssize_t>(sizeof outcome);
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    Outcome outcome;
    const ssize_t got = ::read(channel[0], &outcome, sizeof outcome);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotDropRoot) {
        if (skipReason != nullptr) {
            *skipReason = "cannot switch from root to the user nobody";
        }
        return std::nullopt;
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        ADD_FAILURE() << "loading " << path << " did not end within " << SecondsAllowed << " s";
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got != sizeof outcome) {
        ADD_FAILURE() << "loading " << path << " ended the child abnormally, status " << status;
        return std::nullopt;
    }
    return outcome;
}

// The peak of resident memory since the last reset, in KiB, from
// /proc/self/status; writing 5 to clear_refs resets the peak to what is
// resident now. Without either, 0.
long ResidentPeakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

bool ResetResidentPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    return static_cast<bool>(clear);
}

// How much the resident memory rose above its level before the call, in KiB.
// Holding any sizeable part of a file shows here; the loader's read buffer and
// the table (already resident) do not. Where the peak cannot be reset, only a
// rise above the earlier peak shows.
long GrowthKiB(const std::function<void()>& action) {
    const long before = ResetResidentPeak() ? ResidentKiB() : ResidentPeakKiB();
    action();
    return ResidentPeakKiB() - before;
}

constexpr long MemoryAllowanceKiB = 8 * 1024;

// A table on the heap that is resident before the load, so that only what the
// loader itself takes counts as growth.
std::unique_ptr<ReferenceTable> ResidentTable() {
    auto table = std::make_unique<ReferenceTable>();
    std::fill(table->Records.begin(), table->Records.end(), ReferenceRecord{1, 1, 1, 1});
    std::fill(table->Records.begin(), table->Records.end(), ReferenceRecord{});
    table->LastIndex = Untouched;
    return table;
}

// ---------------------------------------------------------------------------
// Huge files.

// A gigabyte of separators only: the file is read piece by piece and gives
// the default table. On a memory file system the bytes are real blanks,
// written in pieces; elsewhere the file is sparse and its bytes are zero, a
// separator too, so that it takes no disk space.
TEST(HugeFile, GigabyteOfBlanksNeedsLittleMemory) {
    // Under AddressSanitizer a gigabyte takes most of a minute to scan; a sixteenth
    // of it shows the same.
    constexpr off_t Size = Sanitized ? off_t{64} << 20 : off_t{1} << 30;
    struct statvfs shm {};
    const bool inMemory = ::statvfs("/dev/shm", &shm) == 0 &&
                          static_cast<off_t>(shm.f_bavail * shm.f_frsize) > 2 * Size;
    TempFolder folder(inMemory ? fs::path("/dev/shm") : fs::path(::testing::TempDir()));
    const std::string path = folder.PathOf("planets.dta");
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        if (inMemory) {
            const std::string blanks(std::size_t{1} << 20, ' ');
            for (off_t written = 0; written < Size;) {
                const ssize_t n = ::write(fd, blanks.data(), blanks.size());
                ASSERT_GT(n, 0) << "errno " << errno;
                written += n;
            }
        } else {
            ASSERT_EQ(::ftruncate(fd, Size), 0);
        }
        ::close(fd);
    }
    auto table = ResidentTable();
    std::optional<LoadError> error;

    const long growth = GrowthKiB([&] { error = LoadReferenceTable(*table, path.c_str()); });

    EXPECT_FALSE(error) << Describe(error);
    EXPECT_EQ(table->LastIndex, 0);
    EXPECT_EQ(table->Records[0], (ReferenceRecord{100, 0, 0, 0}));
    EXPECT_LT(growth, MemoryAllowanceKiB) << "KiB more resident memory while loading";
}

// Lines of many megabytes: each is read through, never held.
TEST(HugeFile, MegabyteLinesNeedLittleMemory) {
    constexpr std::size_t Long = std::size_t{16} << 20;
    struct Case {
        const char* Name;
        std::string Bytes;
        int Code;
        std::int32_t LastIndex;
        std::vector<ReferenceRecord> Records;
    };
    const std::vector<Case> cases{
        {"junk after the fourth integer",
         "1 2 3 4 " + std::string(Long, 'x') + "\r\n5 6 7 8\r\n",
         0,
         1,
         {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {"blanks between two integers",
         "1" + std::string(Long, ' ') + "2 3 4\r\n5 6 7 8\r\n",
         0,
         1,
         {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        // Cut into 32-byte tokens: four of them fill the record, the rest of
        // the line is skipped.
        {"one token of zeros",
         std::string(Long, '0') + " 1 2 3\n5 6 7 8\n",
         0,
         1,
         {{0, 0, 0, 0}, {5, 6, 7, 8}}},
        {"one token of nines", std::string(Long, '9') + "\r\n5 6 7 8\r\n", 106, Untouched, {}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = folder.Write("planets.dta", c.Bytes);
        auto table = ResidentTable();
        std::optional<LoadError> error;

        const long growth = GrowthKiB([&] { error = LoadReferenceTable(*table, path.c_str()); });

        EXPECT_EQ(error ? error->Code() : 0, c.Code) << Describe(error);
        EXPECT_EQ(table->LastIndex, c.LastIndex);
        for (std::size_t i = 0; i < c.Records.size(); ++i) {
            EXPECT_EQ(table->Records[i], c.Records[i]) << "record " << i;
        }
        EXPECT_LT(growth, MemoryAllowanceKiB) << "KiB more resident memory while loading";
    }
}

// ---------------------------------------------------------------------------
// Odd bytes and odd tokens.

struct BytesCase {
    const char* Name;
    std::string Bytes;
    int Code; // 0 for no error
    std::int32_t LastIndex;
    std::vector<ReferenceRecord> Records;
};

void PrintTo(const BytesCase& c, std::ostream* os) {
    *os << c.Name;
}

class HostileBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(HostileBytes, LoadAsTheRulesSay) {
    const BytesCase& c = GetParam();
    TempFolder folder;
    const Loaded loaded = Load(folder.Write("planets.dta", c.Bytes));

    EXPECT_EQ(loaded.Error ? loaded.Error->Code() : 0, c.Code) << Describe(loaded.Error);
    EXPECT_EQ(loaded.Table->LastIndex, c.LastIndex);
    for (std::size_t i = 0; i < c.Records.size(); ++i) {
        EXPECT_EQ(loaded.Table->Records[i], c.Records[i]) << "record " << i;
    }
}

// A NUL byte is a separator like a blank: it splits tokens, but it never ends
// a line.
INSTANTIATE_TEST_SUITE_P(
    NulBytes, HostileBytes,
    ::testing::Values(
        BytesCase{"SplitsAToken",
                  "12\0"s
                  "34 5 6\r\n7 8 9 10\r\n",
                  0,
                  1,
                  {{12, 34, 5, 6}, {7, 8, 9, 10}}},
        BytesCase{"SeparatesEveryInteger", "\0\0001\0002\0003\0004\0\r\n"s, 0, 0, {{1, 2, 3, 4}}},
        BytesCase{"DoesNotEndALine",
                  "1 2 3 4\0\0\0005 6 7 8\r\n9 9 9 9\r\n"s,
                  0,
                  1,
                  {{1, 2, 3, 4}, {9, 9, 9, 9}}},
        BytesCase{"BeforeTheEndMark",
                  "1 2 3 4\r\n\0\0\x1A"
                  "5 6 7 8\r\n"s,
                  0,
                  0,
                  {{1, 2, 3, 4}}},
        BytesCase{"AfterTheLastRecord",
                  "1 2 3 4\r\n5 6 7 8\r\n"s + std::string(100000, '\0'),
                  0,
                  1,
                  {{1, 2, 3, 4}, {5, 6, 7, 8}, {}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A token of 10,000 digits is read 32 bytes at a time: each piece is one
// integer, and the pieces beyond the record's fourth integer fall into the
// skipped rest of the line.
INSTANTIATE_TEST_SUITE_P(
    LongTokens, HostileBytes,
    ::testing::Values(
        BytesCase{"TenThousandZerosThenSeven",
                  std::string(9999, '0') + "7 1 2 3\r\n8 8 8 8\r\n",
                  0,
                  1,
                  {{0, 0, 0, 0}, {8, 8, 8, 8}}},
        BytesCase{"TenThousandDigitsAsFourthInteger",
                  "1 2 3 " + std::string(9998, '0') + "42\r\n8 8 8 8\r\n",
                  0,
                  1,
                  {{1, 2, 3, 0}, {8, 8, 8, 8}}},
        BytesCase{"TenThousandNines", std::string(10000, '9') + "\r\n", 106, Untouched, {{}}},
        BytesCase{"SignThenTenThousandZeros",
                  "-" + std::string(9999, '0') + "\r\n8 8 8 8\r\n",
                  0,
                  1,
                  {{0, 0, 0, 0}, {8, 8, 8, 8}}},
        BytesCase{"HexPrefixThenTenThousandZeros",
                  "$" + std::string(9998, '0') + "F\r\n8 8 8 8\r\n",
                  0,
                  1,
                  {{0, 0, 0, 0}, {8, 8, 8, 8}}},
        // The record is complete before the long token: it is all skipped.
        BytesCase{"TenThousandDigitsAfterTheRecord",
                  "1 2 3 4 " + std::string(10000, '9') + "\r\n5 6 7 8",
                  0,
                  1,
                  {{1, 2, 3, 4}, {5, 6, 7, 8}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The 256 byte values in ascending order: 0x00 to 0x19 are separators and
// 0x1A ends the data, so nothing after it is read, and the file is empty.
TEST(EveryByteValue, InAscendingOrderEndAtTheEndMark) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    TempFolder folder;
    const Loaded loaded = Load(folder.Write("planets.dta", bytes));

    EXPECT_FALSE(loaded.Error) << Describe(loaded.Error);
    EXPECT_EQ(loaded.Table->LastIndex, 0);
    EXPECT_EQ(loaded.Table->Records[0], (ReferenceRecord{100, 0, 0, 0}));
}

// Each byte value right before the digit 8 of a record's fourth integer:
// separators leave the 8 alone, 0x1A ends the data before it, and otherwise
// the byte belongs to the token, which converts only for a digit, a sign or a
// hexadecimal prefix.
TEST(EveryByteValue, BeforeAnInteger) {
    TempFolder folder;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE("byte " + std::to_string(b));
        const char byte = static_cast<char>(b);
        const Loaded loaded =
            Load(folder.Write("planets.dta", "1 2 3 "s + byte + "8\r\n5 6 7 8\r\n"));

        std::optional<std::int32_t> fourth;
        if (b == 0x1A) {
            EXPECT_FALSE(loaded.Error) << Describe(loaded.Error);
            EXPECT_EQ(loaded.Table->LastIndex, 0);
            EXPECT_EQ(loaded.Table->Records[0], (ReferenceRecord{1, 2, 3, 0}));
            continue;
        }
        if (b <= 0x20 || b == '+' || b == '$' || b == 'x' || b == 'X') {
            fourth = 8;
        } else if (b == '-') {
            fourth = -8;
        } else if (b >= '0' && b <= '9') {
            fourth = (b - '0') * 10 + 8;
        }
        if (fourth) {
            EXPECT_FALSE(loaded.Error) << Describe(loaded.Error);
            EXPECT_EQ(loaded.Table->LastIndex, 1);
            EXPECT_EQ(loaded.Table->Records[0], (ReferenceRecord{1, 2, 3, *fourth}));
            EXPECT_EQ(loaded.Table->Records[1], (ReferenceRecord{5, 6, 7, 8}));
        } else {
            ASSERT_TRUE(loaded.Error);
            EXPECT_EQ(loaded.Error->Code(), 106);
            EXPECT_EQ(loaded.Table->LastIndex, Untouched);
            EXPECT_EQ(loaded.Table->Records[1], ReferenceRecord{}) << "read past the bad line";
        }
    }
}

// Each byte value in the rest of a line after its fourth integer: CR and LF
// end the line there, 0x1A ends the data, and anything else is skipped.
TEST(EveryByteValue, InTheRestOfALine) {
    TempFolder folder;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE("byte " + std::to_string(b));
        const Loaded loaded = Load(
            folder.Write("planets.dta", "1 2 3 4 "s + static_cast<char>(b) + " 9\r\n5 6 7 8\r\n"));

        EXPECT_FALSE(loaded.Error) << Describe(loaded.Error);
        EXPECT_EQ(loaded.Table->Records[0], (ReferenceRecord{1, 2, 3, 4}));
        if (b == 0x1A) {
            EXPECT_EQ(loaded.Table->LastIndex, 0);
            EXPECT_EQ(loaded.Table->Records[1], ReferenceRecord{});
        } else if (b == '\r' || b == '\n') {
            // " 9" starts the next record, which takes 5 6 7 from the line
            // after it.
            EXPECT_EQ(loaded.Table->LastIndex, 1);
            EXPECT_EQ(loaded.Table->Records[1], (ReferenceRecord{9, 5, 6, 7}));
        } else {
            EXPECT_EQ(loaded.Table->LastIndex, 1);
            EXPECT_EQ(loaded.Table->Records[1], (ReferenceRecord{5, 6, 7, 8}));
        }
    }
}

// ---------------------------------------------------------------------------
// Files that change while they are read.

ReferenceRecord RecordFor(std::int32_t i) {
    return {i, i % 97, i % 1000, 7 * i};
}

// Unsigned integers only, so that a file cut anywhere still holds only tokens
// that convert.
std::string RecordsText(std::int32_t count) {
    std::string text;
    for (std::int32_t i = 0; i < count; ++i) {
        const ReferenceRecord r = RecordFor(i);
        text += std::to_string(r.Value) + ' ' + std::to_string(r.Dev1) + ' ' +
                std::to_string(r.Dev2) + ' ' + std::to_string(r.Dev3) + "\r\n";
    }
    return text;
}

// Runs an action in a thread as soon as the file is first read (inotify's
// IN_ACCESS), while the loader goes on reading it.
class OnFirstRead {
public:
    OnFirstRead(const std::string& path, std::function<void()> action) {
        notify_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        EXPECT_GE(notify_, 0) << "inotify_init1 failed, errno " << errno;
        EXPECT_GE(::inotify_add_watch(notify_, path.c_str(), IN_ACCESS), 0);
        thread_ = std::thread([this, action = std::move(action)] {
            pollfd wait{notify_, POLLIN, 0};
            while (!stop_) {
                if (::poll(&wait, 1, 10) > 0) {
                    action();
                    fired_ = true;
                    return;
                }
            }
        });
    }
    OnFirstRead(const OnFirstRead&) = delete;
    OnFirstRead& operator=(const OnFirstRead&) = delete;
    ~OnFirstRead() { Finish(); }

    // Waits for the action; true if it ran.
    bool Finish() {
        if (thread_.joinable()) {
            // Give a late action its chance before stopping the wait; a busy
            // machine may wake the thread only after the load.
            for (int i = 0; i < 5000 && !fired_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            stop_ = true;
            thread_.join();
            ::close(notify_);
        }
        return fired_;
    }

private:
    int notify_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

// The file is cut short while it is read. The loader sees the file up to the
// cut, or further where it had already read past it: the records it keeps are
// the file's own, in order, none of those before the cut is lost, and only the
// last one may be cut in two.
TEST(ChangedWhileRead, TruncatedFileGivesAPrefixOfItsRecords) {
    constexpr std::int32_t Count = 100000;
    const std::string text = RecordsText(Count);
    TempFolder folder;
    for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{40000} + 3,
                                  text.size() / 2 + 1, text.size() - 2}) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        const std::string path = folder.Write("planets.dta", text);
        auto table = ResidentTable();
        std::optional<LoadError> error;
        {
            OnFirstRead truncate(path, [&] { ASSERT_EQ(::truncate(path.c_str(), cut), 0); });
            error = LoadReferenceTable(*table, path.c_str());
            EXPECT_TRUE(truncate.Finish());
        }

        EXPECT_FALSE(error) << Describe(error);
        const std::int32_t last = table->LastIndex;
        ASSERT_GE(last, 0);
        ASSERT_LT(last, Count);
        const auto wholeBeforeCut =
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(cut), '\n');
        EXPECT_GE(last + 1, wholeBeforeCut);
        for (std::int32_t i = 0; i < last; ++i) {
            ASSERT_EQ(table->Records[static_cast<std::size_t>(i)], RecordFor(i)) << "record " << i;
        }
        EXPECT_EQ(table->Records[static_cast<std::size_t>(last) + 1], ReferenceRecord{});
    }
}

// The name is given to a new file, or taken away, while the old file is read:
// the loader goes on with the file it opened and loads it whole.
TEST(ChangedWhileRead, ReplacedOrRemovedFileLoadsAsOpened) {
    constexpr std::int32_t Count = 100000;
    const std::string text = RecordsText(Count);
    TempFolder folder;
    const std::string replacement = folder.PathOf("new.dta");
    const std::string path = folder.PathOf("planets.dta");
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"replaced", [&] { ASSERT_EQ(::rename(replacement.c_str(), path.c_str()), 0); }},
        {"removed", [&] { ASSERT_EQ(::unlink(path.c_str()), 0); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        folder.Write("planets.dta", text);
        folder.Write("new.dta", "5 5 5 5\r\n");
        auto table = ResidentTable();
        std::optional<LoadError> error;
        {
            OnFirstRead changeIt(path, change);
            error = LoadReferenceTable(*table, path.c_str());
            EXPECT_TRUE(changeIt.Finish());
        }

        EXPECT_FALSE(error) << Describe(error);
        ASSERT_EQ(table->LastIndex, Count - 1);
        for (std::int32_t i = 0; i < Count; ++i) {
            ASSERT_EQ(table->Records[static_cast<std::size_t>(i)], RecordFor(i)) << "record " << i;
        }
    }
}

// The file is emptied and written anew while it is read: what the loader sees
// is part old and part new, and any mixture still loads safely.
TEST(ChangedWhileRead, RewrittenFileLoadsSafely) {
    constexpr std::int32_t Count = 100000;
    const std::string text = RecordsText(Count);
    const std::string other = RecordsText(Count / 2);
    TempFolder folder;
    const std::string path = folder.Write("planets.dta", text);
    auto table = ResidentTable();
    std::optional<LoadError> error;
    {
        OnFirstRead rewrite(path, [&] {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(other.data(), static_cast<std::streamsize>(other.size()));
        });
        error = LoadReferenceTable(*table, path.c_str());
        EXPECT_TRUE(rewrite.Finish());
    }

    // A line cut and joined to another may form a token too long to convert.
    EXPECT_TRUE(!error || error->Code() == 106) << Describe(error);
    if (!error) {
        EXPECT_GE(table->LastIndex, 0);
        EXPECT_LT(table->LastIndex, Count);
    }
}

// ---------------------------------------------------------------------------
// Things named planets.dta that are not files of records. Each load runs in a
// child process, so that one that blocks or reads forever fails the test
// instead of stopping the test run; each must end at once with an error and
// leave the table as it was.

class NotAFile : public ::testing::Test {
protected:
    void SetUp() override { path = folder.PathOf("planets.dta"); }

    void ExpectRefused(const std::string& what, std::optional<int> code = std::nullopt) {
        SCOPED_TRACE(what);
        const std::optional<Outcome> outcome = LoadInChild(path, false);
        ASSERT_TRUE(outcome);
        EXPECT_NE(outcome->Code, 0);
        if (code) {
            EXPECT_EQ(outcome->Code, *code);
        }
        EXPECT_EQ(outcome->LastIndex, Untouched);
        EXPECT_EQ(outcome->First, ReferenceRecord{});
    }

    TempFolder folder;
    std::string path;
};

TEST_F(NotAFile, DirectoryIsRefused) {
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    ExpectRefused("an empty directory");
    folder.Write("planets.dta/planets.dta", "1 2 3 4\r\n");
    ExpectRefused("a directory holding a planets.dta");
}

// A FIFO could block the open until a writer comes, or the reads until it
// writes, or feed the loader for ever.
TEST_F(NotAFile, FifoIsRefusedWithOrWithoutWriter) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    ExpectRefused("a FIFO without a writer");

    // Read-write: holds the FIFO open as a writer without blocking here.
    const int writer = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ExpectRefused("a FIFO with a silent writer");
    const std::string record = "1 2 3 4\r\n";
    ASSERT_EQ(::write(writer, record.data(), record.size()), static_cast<ssize_t>(record.size()));
    ExpectRefused("a FIFO with a record waiting");
    ::close(writer);
}

// Endless devices: a loader that read them would never end.
TEST_F(NotAFile, DeviceIsRefused) {
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        ASSERT_EQ(::symlink(device, path.c_str()), 0);
        ExpectRefused(device);
        ASSERT_EQ(::unlink(path.c_str()), 0);
    }
}

TEST_F(NotAFile, SocketIsRefused) {
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        ::close(listener);
        GTEST_SKIP() << "the temporary folder's path is too long for a socket";
    }
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ExpectRefused("a listening socket");
    ::close(listener);
}

TEST_F(NotAFile, BrokenOrLoopingLinkIsRefused) {
    ASSERT_EQ(::symlink(folder.PathOf("missing").c_str(), path.c_str()), 0);
    ExpectRefused("a link to nothing", 2);
    ASSERT_EQ(::unlink(path.c_str()), 0);

    ASSERT_EQ(::symlink(path.c_str(), path.c_str()), 0);
    ExpectRefused("a link to itself");
}

// Root reads every file whatever its permissions, so as root the load runs in
// a child process that first becomes the user nobody.
TEST_F(NotAFile, UnreadableFileIsFileAccessDenied) {
    struct Case {
        const char* Name;
        fs::perms FilePerms;
        fs::perms FolderPerms;
    };
    const std::vector<Case> cases{
        {"a file without read permission", fs::perms::owner_write | fs::perms::others_write,
         fs::perms::owner_all | fs::perms::others_exec},
        {"a file in a folder that cannot be searched", fs::perms::all,
         fs::perms::owner_read | fs::perms::owner_write},
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        folder.Write("planets.dta", "1 2 3 4\r\n");
        fs::permissions(path, c.FilePerms);
        fs::permissions(folder.Path(), c.FolderPerms);

        std::string skip;
        const std::optional<Outcome> outcome = LoadInChild(path, root, &skip);
        fs::permissions(folder.Path(), fs::perms::owner_all);
        if (!skip.empty()) {
            GTEST_SKIP() << skip << ", and root reads every file";
        }
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->Code, 5);
        EXPECT_EQ(outcome->Kind, LoadFailure::AccessDenied);
        EXPECT_EQ(outcome->LastIndex, Untouched);
        EXPECT_EQ(outcome->First, ReferenceRecord{});
    }
}

} // namespace
} // namespace habitability

// ===========================================================================
// A file that grows while it is read.

namespace habitability {
namespace {

// A writer appends while the file loads: it completes the last line, which
// was cut in the middle of a number, and adds records. The loader reads the
// file as it was at the open, so no record joins bytes of the two writes; the
// cut line stays cut, as in a file that ends there. When it sees the growth,
// it says so and keeps the table; a writer that comes only after the load has
// ended leaves nothing to say.
TEST(ChangedWhileRead, AppendedBytesNeverJoinARecord) {
    constexpr std::int32_t Count = 90000;
    // Blanks make the load long enough for the writer to come during it.
    const std::string text =
        RecordsText(Count) + std::string(std::size_t{4} << 20, ' ') + "\r\n12345 6";
    const std::string appended = "78 9 10\r\n" + RecordsText(100);
    TempFolder folder;
    const std::string path = folder.Write("planets.dta", text);
    auto table = ResidentTable();
    std::optional<LoadError> error;
    {
        OnFirstRead append(path, [&] {
            std::ofstream out(path, std::ios::binary | std::ios::app);
            out.write(appended.data(), static_cast<std::streamsize>(appended.size()));
        });
        error = LoadReferenceTable(*table, path.c_str());
        EXPECT_TRUE(append.Finish());
    }

    if (error) {
        EXPECT_EQ(error->Kind, LoadFailure::GrewWhileRead);
        EXPECT_EQ(error->Code(), 1001);
        EXPECT_EQ(error->Message(),
                  "The file grew while it was read; what was added was not loaded");
    }
    ASSERT_EQ(table->LastIndex, Count);
    for (std::int32_t i = 0; i < Count; ++i) {
        ASSERT_EQ(table->Records[static_cast<std::size_t>(i)], RecordFor(i)) << "record " << i;
    }
    EXPECT_EQ(table->Records[Count], (ReferenceRecord{12345, 6, 0, 0}));
    EXPECT_EQ(table->Records[Count + 1], ReferenceRecord{});

    // The next load reads the whole file.
    const auto again = LoadReferenceTable(*table, path.c_str());
    EXPECT_FALSE(again) << Describe(again);
    EXPECT_EQ(table->LastIndex, Count + 100);
    EXPECT_EQ(table->Records[Count], (ReferenceRecord{12345, 678, 9, 10}));
}

} // namespace
} // namespace habitability

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The table loader, from the reading rules byte by byte to files that nobody
// meant as a table of planets or that change while they are read. Whatever the
// file holds, the loader returns: it never crashes, hangs, holds the whole file
// in memory or writes outside the table.
#include "habitability/ReferenceTableFile.h"

#include "TableFileFixtures.h"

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
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Windows keeps its own counterparts of the POSIX facilities the tests below
// rest on: share modes for locks, named pipes for FIFOs, NUL for devices.
#ifdef _WIN32
#include "habitability/SystemFile.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <unistd.h>
#endif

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

// ---------------------------------------------------------------------------
// Names that cannot be opened. A failed open leaves the table as it was.

using OpenFailure = TableFileTest;

TEST_F(OpenFailure, MissingFileIsFileNotFound) {
    for (const std::string& path : {folder.PathOf("planets.dta"), std::string()}) {
        ExpectOutcome({"missing", "", Untouched, {Zero}, LoadFailure::FileNotFound}, Load(path));
    }
}

TEST_F(OpenFailure, BadPathIsInvalidFilename) {
    folder.Write("plain", "1 2 3 4\r\n");
    ExpectOutcome({"a file on the way", "", Untouched, {Zero}, LoadFailure::NotAFolderOnTheWay},
                  Load(folder.PathOf("plain/planets.dta")));
    ExpectOutcome({"a name too long", "", Untouched, {Zero}, LoadFailure::NameTooLong},
                  Load(folder.PathOf(std::string(300, 'p'))));
#ifdef _WIN32
    // Windows says 3 for a folder that is missing too, and refuses some
    // characters in a name.
    ExpectOutcome({"a missing folder", "", Untouched, {Zero}, LoadFailure::FolderNotFound},
                  Load(folder.PathOf("missing/planets.dta")));
    ExpectOutcome({"a name with a wildcard", "", Untouched, {Zero}, LoadFailure::InvalidFilename},
                  Load(folder.PathOf("planets?.dta")));
#endif
}

TEST_F(OpenFailure, NoDescriptorLeftIsTooManyOpenFiles) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows sets no limit of open handles that a test could lower";
#else
    const std::string path = Write("1 2 3 4\r\n");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 64);
    if (::setrlimit(RLIMIT_NOFILE, &low) != 0) {
        GTEST_SKIP() << "cannot lower the limit of open files";
    }
    // While no descriptor is left, only the loader runs: UndefinedBehaviorSanitizer
    // needs one to check a call of a member of the fixture.
    ReferenceTable& table = Table();
    Reset();
    std::vector<int> fillers;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
        fillers.push_back(fd);
    }
    const int openErrno = errno;

    const auto error = LoadReferenceTable(table, path.c_str());

    for (const int fd : fillers) {
        ::close(fd);
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_EQ(openErrno, EMFILE);
    ExpectOutcome({"no descriptor", "", Untouched, {Zero}, LoadFailure::TooManyOpenFiles}, error);
#endif
}

// ---------------------------------------------------------------------------
// Things named planets.dta that are not files of records. Each load runs in a
// child process, so that one that blocks or reads forever fails the test
// instead of stopping the test run; each must end at once with an error and
// leave the table as it was.

class NotAFile : public TableFileTest {
protected:
    void ExpectRefused(const char* what, LoadFailure kind) {
        SCOPED_TRACE(what);
        std::optional<LoadError> error;
        ASSERT_TRUE(LoadInChild(path, false, error));
        ExpectOutcome({what, "", Untouched, {Zero}, kind}, error);
    }

    std::string path = folder.PathOf("planets.dta");
};

TEST_F(NotAFile, DirectoryIsRefused) {
    ASSERT_TRUE(fs::create_directory(path));
    ExpectRefused("an empty directory", LoadFailure::IsAFolder);
    folder.Write("planets.dta/planets.dta", "1 2 3 4\r\n");
    ExpectRefused("a directory holding a planets.dta", LoadFailure::IsAFolder);
}

// A FIFO could block the open until a writer comes, or the reads until it
// writes, or feed the loader for ever.
TEST_F(NotAFile, FifoIsRefusedWithOrWithoutWriter) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no FIFOs; NamedPipeIsRefused is its counterpart";
#else
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    ExpectRefused("a FIFO without a writer", LoadFailure::NotARegularFile);

    // Read-write: holds the FIFO open as a writer without blocking here.
    const int writer = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ExpectRefused("a FIFO with a silent writer", LoadFailure::NotARegularFile);
    const std::string record = "1 2 3 4\r\n";
    ASSERT_EQ(::write(writer, record.data(), record.size()), static_cast<ssize_t>(record.size()));
    ExpectRefused("a FIFO with a record waiting", LoadFailure::NotARegularFile);
    ::close(writer);
#endif
}

// Endless devices: a loader that read them would never end.
TEST_F(NotAFile, DeviceIsRefused) {
#ifdef _WIN32
    GTEST_SKIP()
        << "no /dev/zero or /dev/urandom on Windows; NulDeviceIsRefused is its counterpart";
#else
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        ASSERT_EQ(::symlink(device, path.c_str()), 0);
        ExpectRefused(device, LoadFailure::NotARegularFile);
        ASSERT_EQ(::unlink(path.c_str()), 0);
    }
#endif
}

// A socket cannot even be opened (ENXIO).
TEST_F(NotAFile, SocketIsRefused) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no Unix domain sockets in the file system";
#else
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
    ExpectRefused("a listening socket", LoadFailure::SystemError);
    ::close(listener);
#endif
}

TEST_F(NotAFile, BrokenOrLoopingLinkIsRefused) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#else
    ASSERT_EQ(::symlink(folder.PathOf("missing").c_str(), path.c_str()), 0);
    ExpectRefused("a link to nothing", LoadFailure::FileNotFound);
    ASSERT_EQ(::unlink(path.c_str()), 0);

    ASSERT_EQ(::symlink(path.c_str(), path.c_str()), 0);
    ExpectRefused("a link to itself (ELOOP)", LoadFailure::SystemError);
    // The system's own number and words come along, for the window to show.
    const auto error = Load(path);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), ELOOP);
    EXPECT_EQ(error->SystemText, std::strerror(ELOOP));
#endif
}

// Root reads every file whatever its permissions, so as root the load runs in
// a child process that first becomes the user nobody.
TEST_F(NotAFile, UnreadableFileIsFileAccessDenied) {
#ifdef _WIN32
    GTEST_SKIP()
        << "Windows grants access by access lists, not by the permission bits this test takes away";
#else
    struct Case {
        const char* Name;
        fs::perms FilePerms;
        fs::perms FolderPerms;
    };
    const std::vector<Case> cases{
        {"a file without any permission", fs::perms::none,
         fs::perms::owner_all | fs::perms::others_exec},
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
        std::optional<LoadError> error;
        const bool loaded = LoadInChild(path, root, error, &skip);
        fs::permissions(folder.Path(), fs::perms::owner_all);
        fs::permissions(path, fs::perms::owner_all);
        if (!skip.empty()) {
            GTEST_SKIP() << skip << ", and root reads every file";
        }
        ASSERT_TRUE(loaded);
        ExpectOutcome({c.Name, "", Untouched, {Zero}, LoadFailure::AccessDenied}, error);
    }
#endif
}

#ifdef _WIN32
// A named pipe with a server waiting: a loader that read it would block.
TEST_F(NotAFile, NamedPipeIsRefused) {
    const std::wstring name =
        L"\\\\.\\pipe\\tessomir-test-" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE server = ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND,
                                             PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE) << "error " << ::GetLastError();
    path = fs::path(name).string();
    ExpectRefused("a named pipe", LoadFailure::NotARegularFile);
    ::CloseHandle(server);
}

// The endless device of Windows, by its bare name and by its device path.
TEST_F(NotAFile, NulDeviceIsRefused) {
    for (const char* device : {"NUL", "\\\\.\\NUL"}) {
        path = device;
        ExpectRefused(device, LoadFailure::NotARegularFile);
    }
}
#endif

// ---------------------------------------------------------------------------
// Sharing the file with other programs.

#ifdef _WIN32
// Another program is another handle with its own access and share mode.
class Sharing : public TableFileTest {
protected:
    HANDLE OpenOther(DWORD access, DWORD share) {
        const HANDLE other = ::CreateFileW(fs::path(path).c_str(), access, share, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(other, INVALID_HANDLE_VALUE) << "error " << ::GetLastError();
        return other;
    }

    std::string path = Write(ThreeLines);
};

// A writer that lets others read and write still keeps the loader out: the
// loader shares the file with readers only. Windows' own code reaches the user.
TEST_F(Sharing, ExclusiveHolderMakesOpenFail) {
    const HANDLE other = OpenOther(GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);

    const auto error = Load(path);
    ::CloseHandle(other);

    ExpectOutcome({"held", "", Untouched, {Zero}, LoadFailure::InUse}, error);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), 32);
    EXPECT_EQ(error->SystemCode, ERROR_SHARING_VIOLATION);
    EXPECT_FALSE(error->SystemText.empty());
    ExpectOutcome({"let go", "", 2, ThreeRecords}, Load(path));
}

TEST_F(Sharing, OtherReadersShareTheFile) {
    const HANDLE other = OpenOther(GENERIC_READ, FILE_SHARE_READ);

    const auto error = Load(path);
    ::CloseHandle(other);

    ExpectOutcome({"shared", "", 2, ThreeRecords}, error);
}

// Whatever the outcome, the loader closes the file: each file opens
// exclusively afterwards, which no handle left open would allow.
TEST_F(Sharing, EveryOutcomeClosesTheFile) {
    const std::string bad = folder.Write("bad.dta", "1 2 3 4\r\nx\r\n");
    ASSERT_TRUE(fs::create_directory(folder.PathOf("folder")));
    for (const std::string& name :
         {path, bad, folder.PathOf("missing"), folder.PathOf("folder"), std::string("NUL")}) {
        Load(name);
    }
    const HANDLE other = OpenOther(GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    Load(path);
    ::CloseHandle(other);

    for (const std::string& name : {path, bad}) {
        const HANDLE alone = ::CreateFileW(fs::path(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(alone, INVALID_HANDLE_VALUE) << name << " is still open";
        ::CloseHandle(alone);
    }
}
#else
class Sharing : public TableFileTest {
protected:
    // A second open file description stands for another program: flock locks
    // of different descriptions conflict even inside one process.
    int OpenOther() {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        return fd;
    }

    std::string path = Write(ThreeLines);
};

TEST_F(Sharing, ExclusiveHolderMakesOpenFail) {
    const int other = OpenOther();
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    const auto error = Load(path);
    ::close(other);

    ExpectOutcome({"held", "", Untouched, {Zero}, LoadFailure::InUse}, error);
    // Once the writer lets go, the file loads.
    ExpectOutcome({"let go", "", 2, ThreeRecords}, Load(path));
}

TEST_F(Sharing, OtherReadersShareTheFile) {
    const int other = OpenOther();
    ASSERT_EQ(::flock(other, LOCK_SH | LOCK_NB), 0);

    const auto error = Load(path);
    ::close(other);

    ExpectOutcome({"shared", "", 2, ThreeRecords}, error);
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

    for (const std::string& name :
         {path, bad, folder.PathOf("missing"), folder.PathOf("folder"), folder.PathOf("fifo")}) {
        Load(name);
    }
    const int other = OpenOther();
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    Load(path);
    ::close(other);

    EXPECT_EQ(openCount(), before);
    for (const std::string& name : {path, bad}) {
        const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << name << " is still locked";
        ::close(fd);
    }
}
#endif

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

// ---------------------------------------------------------------------------
// Huge files: read piece by piece, never held in memory.

#ifdef _WIN32
// How much the peak working set rose above the working set before the call,
// in KiB; Windows cannot reset the peak, so only a rise above the earlier
// peak shows.
long GrowthKiB(const std::function<void()>& action) {
    PROCESS_MEMORY_COUNTERS before{};
    PROCESS_MEMORY_COUNTERS after{};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &before, sizeof before);
    action();
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &after, sizeof after);
    if (after.PeakWorkingSetSize <= before.PeakWorkingSetSize) {
        return 0;
    }
    return static_cast<long>((after.PeakWorkingSetSize - before.WorkingSetSize) / 1024);
}
#else
// A field of /proc/self/status in KiB ("VmRSS:", the resident memory, or
// "VmHWM:", its peak); 0 without it.
long StatusKiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::strtol(line.c_str() + field.size(), nullptr, 10);
        }
    }
    return 0;
}

// Writing 5 to clear_refs resets the peak of resident memory to what is
// resident now.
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
    const long before = ResetResidentPeak() ? StatusKiB("VmRSS:") : StatusKiB("VmHWM:");
    action();
    return StatusKiB("VmHWM:") - before;
}
#endif

constexpr long MemoryAllowanceKiB = 8 * 1024;

using HugeFile = TableFileTest;

// A gigabyte of separators gives the default table, and with a record after
// it, that record. On a memory file system the bytes are real blanks, written
// in pieces; elsewhere the file is sparse and its bytes are zero, a separator
// too, so that it takes no disk space.
TEST_F(HugeFile, GigabyteOfSeparatorsNeedsLittleMemory) {
#ifdef _WIN32
    // A file whose end is set a gigabyte on: its bytes read as zero, a
    // separator, and take no disk space where the file system can leave
    // them out.
    constexpr LONGLONG Size = Sanitized ? LONGLONG{64} << 20 : LONGLONG{1} << 30;
    const std::string path = folder.PathOf("planets.dta");
    const HANDLE file = ::CreateFileW(fs::path(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                      nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER end{};
    end.QuadPart = Size;
    ASSERT_TRUE(::SetFilePointerEx(file, end, nullptr, FILE_BEGIN));
    ASSERT_TRUE(::SetEndOfFile(file));
    ::CloseHandle(file);
    std::optional<LoadError> error;

    long growth = GrowthKiB([&] { error = Load(path); });

    ExpectOutcome({"separators only", "", 0, {Default, Zero}}, error);
    EXPECT_LT(growth, MemoryAllowanceKiB) << "KiB more resident memory while loading";

    std::ofstream(path, std::ios::binary | std::ios::app) << "1 2 3 4\r\n";

    growth = GrowthKiB([&] { error = Load(path); });

    ExpectOutcome({"separators, then a record", "", 0, {{1, 2, 3, 4}, Zero}}, error);
    EXPECT_LT(growth, MemoryAllowanceKiB) << "KiB more resident memory while loading";
#else
    // Under AddressSanitizer a gigabyte takes most of a minute to scan; a sixteenth
    // of it shows the same.
    constexpr off_t Size = Sanitized ? off_t{64} << 20 : off_t{1} << 30;
    struct statvfs shm {};
    const bool inMemory = ::statvfs("/dev/shm", &shm) == 0 &&
                          static_cast<off_t>(shm.f_bavail * shm.f_frsize) > 2 * Size;
    TempFolder huge(inMemory ? fs::path("/dev/shm") : fs::path(::testing::TempDir()));
    const std::string path = huge.PathOf("planets.dta");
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
    std::optional<LoadError> error;

    long growth = GrowthKiB([&] { error = Load(path); });

    ExpectOutcome({"separators only", "", 0, {Default, Zero}}, error);
    EXPECT_LT(growth, MemoryAllowanceKiB) << "KiB more resident memory while loading";

    const std::string_view record = "1 2 3 4\r\n";
    ASSERT_EQ(::pwrite(fd, record.data(), record.size(), Size),
              static_cast<ssize_t>(record.size()));
    ::close(fd);

    growth = GrowthKiB([&] { error = Load(path); });

    ExpectOutcome({"separators, then a record", "", 0, {{1, 2, 3, 4}, Zero}}, error);
    EXPECT_LT(growth, MemoryAllowanceKiB) << "KiB more resident memory while loading";
#endif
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

using ChangedWhileRead = TableFileTest;

#ifndef _WIN32
// The records that end within the first bytes of a text: a line ends at LF, at
// CR LF, or at a CR that is not followed by LF.
std::int64_t RecordsEndingWithin(std::string_view text, std::size_t bytes) {
    std::int64_t count = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        count += text[i] == '\n' || (text[i] == '\r' && (i + 1 == bytes || text[i + 1] != '\n'));
    }
    return count;
}
#endif

// The file is cut short while it is read. The loader sees the file up to the
// cut, or further where it had already read past it: the records it keeps are
// the file's own, in order, none of those before the cut is lost, and only the
// last one may be cut in two.
TEST_F(ChangedWhileRead, TruncatedFileGivesAPrefixOfItsRecords) {
#ifdef _WIN32
    GTEST_SKIP() << "the file is shared for reading only on Windows: no one can change it while it "
                    "is read (WritersAreKeptOutWhileRead)";
#else
    constexpr std::int32_t Count = 100000;
    const std::string text = RecordsText(Count);
    for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{40000} + 3,
                                  text.size() / 2 + 1, text.size() - 2}) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        const std::string path = Write(text);
        std::optional<LoadError> error;
        {
            OnFirstRead truncate(path, [&] { ASSERT_EQ(::truncate(path.c_str(), cut), 0); });
            error = Load(path);
            EXPECT_TRUE(truncate.Finish());
        }

        EXPECT_FALSE(error) << Describe(error);
        const std::int32_t last = Table().LastIndex;
        ASSERT_GE(last, 0);
        ASSERT_LT(last, Count);
        EXPECT_GE(last + 1, RecordsEndingWithin(text, cut));
        for (std::int32_t i = 0; i < last; ++i) {
            ASSERT_EQ(Table().Records[static_cast<std::size_t>(i)], RecordFor(i)) << "record " << i;
        }
        EXPECT_EQ(Table().Records[static_cast<std::size_t>(last) + 1], Zero);
        ExpectGuardIntact();
    }
#endif
}

// The name is given to a new file, or taken away, while the old file is read:
// the loader goes on with the file it opened and loads it whole.
TEST_F(ChangedWhileRead, ReplacedOrRemovedFileLoadsAsOpened) {
#ifdef _WIN32
    GTEST_SKIP() << "the file is shared for reading only on Windows: no one can change it while it "
                    "is read (WritersAreKeptOutWhileRead)";
#else
    constexpr std::int32_t Count = 100000;
    const LoadCase whole{"the whole file", RecordsText(Count), Count - 1, RecordList(Count)};
    const std::string replacement = folder.PathOf("new.dta");
    const std::string path = folder.PathOf("planets.dta");
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"replaced", [&] { ASSERT_EQ(::rename(replacement.c_str(), path.c_str()), 0); }},
        {"removed", [&] { ASSERT_EQ(::unlink(path.c_str()), 0); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Write(whole.Bytes);
        folder.Write("new.dta", "5 5 5 5\r\n");
        std::optional<LoadError> error;
        {
            OnFirstRead changeIt(path, change);
            error = Load(path);
            EXPECT_TRUE(changeIt.Finish());
        }

        ExpectOutcome(whole, error);
    }
#endif
}

// The file is emptied and written anew while it is read: what the loader sees
// is part old and part new, and any mixture still loads safely.
TEST_F(ChangedWhileRead, RewrittenFileLoadsSafely) {
#ifdef _WIN32
    GTEST_SKIP() << "the file is shared for reading only on Windows: no one can change it while it "
                    "is read (WritersAreKeptOutWhileRead)";
#else
    constexpr std::int32_t Count = 100000;
    const std::string other = RecordsText(Count / 2);
    const std::string path = Write(RecordsText(Count));
    std::optional<LoadError> error;
    {
        OnFirstRead rewrite(path, [&] {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(other.data(), static_cast<std::streamsize>(other.size()));
        });
        error = Load(path);
        EXPECT_TRUE(rewrite.Finish());
    }

    // A line cut and joined to another may form a token too long to convert.
    EXPECT_TRUE(!error || error->Kind == LoadFailure::InvalidNumericInput) << Describe(error);
    if (!error) {
        EXPECT_GE(Table().LastIndex, 0);
        EXPECT_LT(Table().LastIndex, Count);
    }
    ExpectGuardIntact();
#endif
}

// A writer appends while the file loads: it completes the last line, which
// was cut in the middle of a number, and adds records. The loader reads the
// file as it was at the open, so no record joins bytes of the two writes; the
// cut line stays cut, as in a file that ends there. When it sees the growth,
// it says so and keeps the table; a writer that comes only after the load has
// ended leaves nothing to say.
TEST_F(ChangedWhileRead, AppendedBytesNeverJoinARecord) {
#ifdef _WIN32
    GTEST_SKIP() << "the file is shared for reading only on Windows: no one can change it while it "
                    "is read (WritersAreKeptOutWhileRead)";
#else
    constexpr std::int32_t Count = 90000;
    // Blanks make the load long enough for the writer to come during it.
    const std::string text =
        RecordsText(Count) + std::string(std::size_t{4} << 20, ' ') + "\r\n12345 6";
    const std::string appended = "78 9 10\r\n" + RecordsText(100);
    const std::string path = Write(text);
    std::optional<LoadError> error;
    {
        OnFirstRead append(path, [&] {
            std::ofstream out(path, std::ios::binary | std::ios::app);
            out.write(appended.data(), static_cast<std::streamsize>(appended.size()));
        });
        error = Load(path);
        EXPECT_TRUE(append.Finish());
    }

    if (error) {
        EXPECT_EQ(error->Kind, LoadFailure::GrewWhileRead);
    }
    std::vector<ReferenceRecord> asOpened = RecordList(Count);
    asOpened.push_back({12345, 6, 0, 0});
    asOpened.push_back(Zero);
    ExpectOutcome(
        {"as opened", "", Count, asOpened, error ? error->Kind : std::optional<LoadFailure>()},
        error);

    // The next load reads the whole file.
    std::vector<ReferenceRecord> whole = RecordList(Count);
    whole.push_back({12345, 678, 9, 10});
    const std::vector<ReferenceRecord> more = RecordList(100);
    whole.insert(whole.end(), more.begin(), more.end());
    ExpectOutcome({"whole", "", Count + 100, whole}, Load(path));
#endif
}

#ifdef _WIN32
// While the table is open, writing it, cutting it, renaming another file over
// it or deleting it fails with a sharing violation; once it is closed, they
// all work.
TEST_F(ChangedWhileRead, WritersAreKeptOutWhileRead) {
    const fs::path path = fs::path(Write(ThreeLines));
    const fs::path other = fs::path(folder.Write("new.dta", "5 5 5 5\r\n"));
    const auto openForWriting = [&] {
        const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD err = ::GetLastError();
        if (file != INVALID_HANDLE_VALUE) {
            ::CloseHandle(file);
            return DWORD{ERROR_SUCCESS};
        }
        return err;
    };
    const auto outcome = [](BOOL done) { return done ? DWORD{ERROR_SUCCESS} : ::GetLastError(); };
    {
        SystemFile opened;
        ASSERT_FALSE(opened.Open(path));
        EXPECT_EQ(openForWriting(), DWORD{ERROR_SHARING_VIOLATION});
        // Windows calls this one access denied.
        EXPECT_NE(outcome(::MoveFileExW(other.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)),
                  DWORD{ERROR_SUCCESS});
        EXPECT_EQ(outcome(::DeleteFileW(path.c_str())), DWORD{ERROR_SHARING_VIOLATION});
        EXPECT_FALSE(opened.Close());
    }
    EXPECT_EQ(openForWriting(), DWORD{ERROR_SUCCESS});
    EXPECT_EQ(outcome(::MoveFileExW(other.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)),
              DWORD{ERROR_SUCCESS});
    ExpectOutcome({"the new file", "", 0, {{5, 5, 5, 5}, Zero}}, Load(path.string()));
}
#endif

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

} // namespace
} // namespace habitability

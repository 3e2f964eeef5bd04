// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

// The loader's test rows that a system has and another has not: the shapes of
// the rows, and each system's own rows, with the few things a test does its
// own way there. The one place where the loader's tests name a system; only
// ReferenceTableFileTest.cpp includes it.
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
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The facilities of each system that its rows below rest on: share modes for
// locks, named pipes for FIFOs, NUL for devices on Windows.
#include "habitability/system/SystemFile.h"
#ifdef _WIN32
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

namespace habitability::testsupport {

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// The shapes of the system's rows.

// What a row sets up and must keep while the table is loaded (a writer, a
// server, permissions taken away), undone when it is let go.
using Held = std::shared_ptr<void>;

// Undoes with the given action when let go.
Held Holding(std::function<void()> undo) {
    return Held(nullptr, [undo = std::move(undo)](void*) { undo(); });
}

// A name that does not open, in the test's folder, which holds a file
// "plain".
struct BadName {
    const char* Name;
    std::string InFolder;
    table::LoadFailure Kind;
    // Loads in conditions of the system's own instead of as they are (no
    // descriptor left); sets skip when they cannot be made here.
    std::function<std::optional<table::LoadError>(
        const std::function<std::optional<table::LoadError>()>& load, std::string& skip)>
        Around = nullptr;
};

// Something named planets.dta that is not a file of records.
struct NotATable {
    const char* Name;
    table::LoadFailure Kind;
    // Makes it at path, in the test's folder, or names it there (a device of
    // the system's own); what it returns stays until the load is done. Sets
    // skip when it cannot be made here.
    std::function<Held(std::string& path, const TempFolder& folder, std::string& skip)> Make;
    // Loaded as the user nobody: root reads every file.
    bool AsNobody = false;
    // What else the error of a load in this process must show.
    std::function<void(const table::LoadError&)> Check = nullptr;
};

// Another program that has the table open while it is loaded.
struct OtherProgram {
    const char* Name;
    std::function<Held(const std::string& path)> Open;
    bool KeepsOut; // the load fails InUse while it holds the file
    // The system's own number that the failure carries, where it has one.
    std::optional<int> SystemCode = std::nullopt;
};

// The loader's fixture, with its helpers at hand for the rows of the system.
class TableFileCase : public TableFileTest {
public:
    using TableFileTest::ExpectGuardIntact;
    using TableFileTest::ExpectOutcome;
    using TableFileTest::folder;
    using TableFileTest::Load;
    using TableFileTest::Table;
    using TableFileTest::Write;
};

// What the system makes of a file changed while it is loaded, and the checks
// of it.
struct ChangeWhileRead {
    const char* Name;
    std::function<void(TableFileCase& test)> Run;
};

template <typename Row> void PrintRow(const Row& row, std::ostream* os) {
    *os << row.Name;
}
void PrintTo(const BadName& row, std::ostream* os) {
    PrintRow(row, os);
}
void PrintTo(const NotATable& row, std::ostream* os) {
    PrintRow(row, os);
}
void PrintTo(const OtherProgram& row, std::ostream* os) {
    PrintRow(row, os);
}
void PrintTo(const ChangeWhileRead& row, std::ostream* os) {
    PrintRow(row, os);
}

// A file of separators a gigabyte long, and a record after them once asked.
class SeparatorFile {
public:
    virtual ~SeparatorFile() = default;
    virtual const std::string& Path() const = 0;
    virtual void Append(std::string_view bytes) = 0;
};

constexpr long MemoryAllowanceKiB = 8 * 1024;

// ---------------------------------------------------------------------------
// Each system's own rows, and the few things a test does its own way there:
// the one place where the tests name a system.

#ifdef _WIN32
// Windows says 3 for a folder that is missing too, and refuses some
// characters in a name. It sets no limit of open handles that a test could
// lower: no row loads with none left.
std::vector<BadName> SystemBadNames() {
    return {
        {"a missing folder", "missing/planets.dta", table::LoadFailure::FolderNotFound},
        {"a name with a wildcard", "planets?.dta", table::LoadFailure::InvalidFilename},
    };
}

// Windows' counterparts of FIFOs and endless devices. It has no Unix domain
// sockets in the file system; symbolic links need a privilege there; and it
// grants access by access lists, not by permission bits a test could take
// away.
std::vector<NotATable> SystemNotATables() {
    const auto device = [](const char* name) {
        return [name](std::string& path, const TempFolder&, std::string&) {
            path = name;
            return Held();
        };
    };
    return {
        // A named pipe with a server waiting: a loader that read it would
        // block.
        {"a named pipe", table::LoadFailure::NotARegularFile,
         [](std::string& path, const TempFolder&, std::string&) {
             const std::wstring name =
                 L"\\\\.\\pipe\\tessomir-test-" + std::to_wstring(::GetCurrentProcessId());
             const HANDLE server =
                 ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                    1, 4096, 4096, 0, nullptr);
             EXPECT_NE(server, INVALID_HANDLE_VALUE) << "error " << ::GetLastError();
             path = fs::path(name).string();
             return Holding([server] { ::CloseHandle(server); });
         }},
        // The endless device of Windows, by its bare name and by its device
        // path.
        {"NUL", table::LoadFailure::NotARegularFile, device("NUL")},
        {"\\\\.\\NUL", table::LoadFailure::NotARegularFile, device("\\\\.\\NUL")},
    };
}

// Another program is another handle with its own access and share mode.
Held OpenedBy(const std::string& path, DWORD access, DWORD share) {
    const HANDLE other = ::CreateFileW(fs::path(path).c_str(), access, share, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(other, INVALID_HANDLE_VALUE) << "error " << ::GetLastError();
    return Holding([other] { ::CloseHandle(other); });
}

// A writer that lets others read and write still keeps the loader out: the
// loader shares the file with readers only. Windows' own code reaches the
// user.
std::vector<OtherProgram> SystemOtherPrograms() {
    return {
        {"a writer sharing reading and writing",
         [](const std::string& path) {
             return OpenedBy(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
         },
         true, ERROR_SHARING_VIOLATION},
        {"a reader sharing reading",
         [](const std::string& path) { return OpenedBy(path, GENERIC_READ, FILE_SHARE_READ); },
         false},
    };
}

std::string SystemNotATableName(const TempFolder&) {
    return "NUL";
}

// Windows is not asked how many handles are open.
std::optional<long> OpenDescriptors() {
    return std::nullopt;
}

// No handle is left open: the file opens exclusively.
bool OpensAlone(const std::string& path) {
    const HANDLE alone = ::CreateFileW(fs::path(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (alone == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(alone);
    return true;
}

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

// A file whose end is set far on: its bytes read as zero, a separator, and
// take no disk space where the file system can leave them out.
class WindowsSeparatorFile : public SeparatorFile {
public:
    WindowsSeparatorFile(LONGLONG size, const TempFolder& folder)
        : path_(folder.PathOf("planets.dta")) {
        const HANDLE file = ::CreateFileW(fs::path(path_).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                          nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE);
        LARGE_INTEGER end{};
        end.QuadPart = size;
        EXPECT_TRUE(::SetFilePointerEx(file, end, nullptr, FILE_BEGIN));
        EXPECT_TRUE(::SetEndOfFile(file));
        ::CloseHandle(file);
    }

    const std::string& Path() const override { return path_; }
    void Append(std::string_view bytes) override {
        std::ofstream(path_, std::ios::binary | std::ios::app) << bytes;
    }

private:
    std::string path_;
};

std::unique_ptr<SeparatorFile> MakeSeparatorFile(std::int64_t size, const TempFolder& folder) {
    return std::make_unique<WindowsSeparatorFile>(size, folder);
}

// The file is shared for reading only while it is read: no one can change it
// meanwhile. Writing it, cutting it, renaming another file over it or
// deleting it fails with a sharing violation; once it is closed, they all
// work.
std::vector<ChangeWhileRead> SystemChangesWhileRead() {
    return {
        {"writers are kept out while it is read",
         [](TableFileCase& test) {
             const fs::path path = fs::path(test.Write(ThreeLines));
             const fs::path other = fs::path(test.folder.Write("new.dta", "5 5 5 5\r\n"));
             const auto openForWriting = [&] {
                 const HANDLE file =
                     ::CreateFileW(path.c_str(), GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
                 const DWORD err = ::GetLastError();
                 if (file != INVALID_HANDLE_VALUE) {
                     ::CloseHandle(file);
                     return DWORD{ERROR_SUCCESS};
                 }
                 return err;
             };
             const auto outcome = [](BOOL done) {
                 return done ? DWORD{ERROR_SUCCESS} : ::GetLastError();
             };
             {
                 system::SystemFile opened;
                 ASSERT_FALSE(opened.Open(path));
                 EXPECT_EQ(openForWriting(), DWORD{ERROR_SHARING_VIOLATION});
                 // Windows calls this one access denied.
                 EXPECT_NE(
                     outcome(::MoveFileExW(other.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)),
                     DWORD{ERROR_SUCCESS});
                 EXPECT_EQ(outcome(::DeleteFileW(path.c_str())), DWORD{ERROR_SHARING_VIOLATION});
                 EXPECT_FALSE(opened.Close());
             }
             EXPECT_EQ(openForWriting(), DWORD{ERROR_SUCCESS});
             EXPECT_EQ(
                 outcome(::MoveFileExW(other.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)),
                 DWORD{ERROR_SUCCESS});
             test.ExpectOutcome({"the new file", "", 0, {{5, 5, 5, 5}, Zero}},
                                test.Load(path.string()));
         }},
    };
}
#else
// POSIX names no characters that Windows refuses, and says "not found" for a
// missing folder on the way, as for a missing file.
std::vector<BadName> SystemBadNames() {
    return {
        // While no descriptor is left, only the loader runs: UndefinedBehaviorSanitizer
        // needs one to check a call of a member of the fixture.
        {"no descriptor left", "plain", table::LoadFailure::TooManyOpenFiles,
         [](const std::function<std::optional<table::LoadError>()>& load, std::string& skip) {
             rlimit saved{};
             EXPECT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
             rlimit low = saved;
             low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 64);
             if (::setrlimit(RLIMIT_NOFILE, &low) != 0) {
                 skip = "cannot lower the limit of open files";
                 return std::optional<table::LoadError>();
             }
             std::vector<int> fillers;
             for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
                 fillers.push_back(fd);
             }
             const int openErrno = errno;

             auto error = load();

             for (const int fd : fillers) {
                 ::close(fd);
             }
             ::setrlimit(RLIMIT_NOFILE, &saved);
             EXPECT_EQ(openErrno, EMFILE);
             return error;
         }},
    };
}

Held Removing(const std::string& path) {
    return Holding([path] { ::unlink(path.c_str()); });
}

// FIFOs, devices, sockets and links, and files that may not be read. A FIFO
// could block the open until a writer comes, or the reads until it writes, or
// feed the loader for ever; so could an endless device. A socket cannot even
// be opened (ENXIO).
std::vector<NotATable> SystemNotATables() {
    // Read-write: holds the FIFO open as a writer without blocking here.
    const auto fifo = [](bool writer, std::string waiting) {
        return [writer, waiting](std::string& path, const TempFolder&, std::string&) {
            EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
            if (!writer) {
                return Held();
            }
            const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            EXPECT_GE(fd, 0);
            EXPECT_EQ(::write(fd, waiting.data(), waiting.size()),
                      static_cast<ssize_t>(waiting.size()));
            return Holding([fd] { ::close(fd); });
        };
    };
    const auto device = [](const char* name) {
        return [name](std::string& path, const TempFolder&, std::string&) {
            EXPECT_EQ(::symlink(name, path.c_str()), 0);
            return Removing(path);
        };
    };
    // Root reads every file whatever its permissions, so as root the load runs
    // in a child process that first becomes the user nobody.
    const bool root = ::geteuid() == 0;
    const auto unreadable = [](fs::perms file, fs::perms folderPerms) {
        return [file, folderPerms](std::string& path, const TempFolder& folder, std::string&) {
            folder.Write("planets.dta", "1 2 3 4\r\n");
            fs::permissions(path, file);
            fs::permissions(folder.Path(), folderPerms);
            return Holding([path, where = folder.Path()] {
                fs::permissions(where, fs::perms::owner_all);
                fs::permissions(path, fs::perms::owner_all);
            });
        };
    };
    return {
        {"a FIFO without a writer", table::LoadFailure::NotARegularFile, fifo(false, "")},
        {"a FIFO with a silent writer", table::LoadFailure::NotARegularFile, fifo(true, "")},
        {"a FIFO with a record waiting", table::LoadFailure::NotARegularFile,
         fifo(true, "1 2 3 4\r\n")},
        {"/dev/zero", table::LoadFailure::NotARegularFile, device("/dev/zero")},
        {"/dev/urandom", table::LoadFailure::NotARegularFile, device("/dev/urandom")},
        {"a listening socket", table::LoadFailure::SystemError,
         [](std::string& path, const TempFolder&, std::string& skip) {
             const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             EXPECT_GE(listener, 0);
             Held closing = Holding([listener] { ::close(listener); });
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (path.size() >= sizeof address.sun_path) {
                 skip = "the temporary folder's path is too long for a socket";
                 return closing;
             }
             std::copy(path.begin(), path.end(), address.sun_path);
             EXPECT_EQ(
                 ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             EXPECT_EQ(::listen(listener, 1), 0);
             return closing;
         }},
        {"a link to nothing", table::LoadFailure::FileNotFound,
         [](std::string& path, const TempFolder& folder, std::string&) {
             EXPECT_EQ(::symlink(folder.PathOf("missing").c_str(), path.c_str()), 0);
             return Removing(path);
         }},
        // The system's own number and words come along, for the window to show.
        {"a link to itself (ELOOP)", table::LoadFailure::SystemError,
         [](std::string& path, const TempFolder&, std::string&) {
             EXPECT_EQ(::symlink(path.c_str(), path.c_str()), 0);
             return Removing(path);
         },
         false,
         [](const table::LoadError& error) {
             EXPECT_EQ(error.Code(), ELOOP);
             EXPECT_EQ(error.SystemText, std::strerror(ELOOP));
         }},
        {"a file without any permission", table::LoadFailure::AccessDenied,
         unreadable(fs::perms::none, fs::perms::owner_all | fs::perms::others_exec), root},
        {"a file without read permission", table::LoadFailure::AccessDenied,
         unreadable(fs::perms::owner_write | fs::perms::others_write,
                    fs::perms::owner_all | fs::perms::others_exec),
         root},
        {"a file in a folder that cannot be searched", table::LoadFailure::AccessDenied,
         unreadable(fs::perms::all, fs::perms::owner_read | fs::perms::owner_write), root},
    };
}

// A second open file description stands for another program: flock locks of
// different descriptions conflict even inside one process.
Held Flocked(const std::string& path, int operation) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, operation | LOCK_NB), 0);
    return Holding([fd] { ::close(fd); });
}

std::vector<OtherProgram> SystemOtherPrograms() {
    return {
        {"a writer's lock", [](const std::string& path) { return Flocked(path, LOCK_EX); }, true},
        {"a reader's lock", [](const std::string& path) { return Flocked(path, LOCK_SH); }, false},
    };
}

// A FIFO: loading it ends at once, as every other failure does.
std::string SystemNotATableName(const TempFolder& folder) {
    const std::string fifo = folder.PathOf("fifo");
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    return fifo;
}

std::optional<long> OpenDescriptors() {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
}

// No lock is left to keep a writer out.
bool OpensAlone(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool alone = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return alone;
}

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

// On a memory file system the bytes are real blanks, written in pieces;
// elsewhere the file is sparse and its bytes are zero, a separator too, so
// that it takes no disk space.
class PosixSeparatorFile : public SeparatorFile {
public:
    PosixSeparatorFile(off_t size, bool inMemory)
        : size_(size), folder_(inMemory ? fs::path("/dev/shm") : fs::path(::testing::TempDir())),
          path_(folder_.PathOf("planets.dta")) {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        EXPECT_GE(fd_, 0);
        if (!inMemory) {
            EXPECT_EQ(::ftruncate(fd_, size), 0);
            return;
        }
        const std::string blanks(std::size_t{1} << 20, ' ');
        for (off_t written = 0; written < size;) {
            const ssize_t n = ::write(fd_, blanks.data(), blanks.size());
            if (n <= 0) {
                ADD_FAILURE() << "errno " << errno;
                return;
            }
            written += n;
        }
    }
    ~PosixSeparatorFile() override { ::close(fd_); }

    const std::string& Path() const override { return path_; }
    void Append(std::string_view bytes) override {
        EXPECT_EQ(::pwrite(fd_, bytes.data(), bytes.size(), size_),
                  static_cast<ssize_t>(bytes.size()));
    }

private:
    off_t size_;
    TempFolder folder_;
    std::string path_;
    int fd_ = -1;
};

std::unique_ptr<SeparatorFile> MakeSeparatorFile(std::int64_t size, const TempFolder&) {
    struct statvfs shm {};
    const bool inMemory = ::statvfs("/dev/shm", &shm) == 0 &&
                          static_cast<off_t>(shm.f_bavail * shm.f_frsize) > 2 * size;
    return std::make_unique<PosixSeparatorFile>(static_cast<off_t>(size), inMemory);
}

// The records that end within the first bytes of a text: a line ends at LF, at
// CR LF, or at a CR that is not followed by LF.
std::int64_t RecordsEndingWithin(std::string_view text, std::size_t bytes) {
    std::int64_t count = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        count += text[i] == '\n' || (text[i] == '\r' && (i + 1 == bytes || text[i + 1] != '\n'));
    }
    return count;
}

// Another program may change the file while the loader reads it.
std::vector<ChangeWhileRead> SystemChangesWhileRead() {
    return {
        // The file is cut short while it is read. The loader sees the file up
        // to the cut, or further where it had already read past it: the
        // records it keeps are the file's own, in order, none of those before
        // the cut is lost, and only the last one may be cut in two.
        {"a truncated file gives a prefix of its records",
         [](TableFileCase& test) {
             constexpr std::int32_t Count = 100000;
             const std::string text = RecordsText(Count);
             for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{40000} + 3,
                                           text.size() / 2 + 1, text.size() - 2}) {
                 SCOPED_TRACE("cut at byte " + std::to_string(cut));
                 const std::string path = test.Write(text);
                 std::optional<table::LoadError> error;
                 {
                     OnFirstRead truncate(path,
                                          [&] { ASSERT_EQ(::truncate(path.c_str(), cut), 0); });
                     error = test.Load(path);
                     EXPECT_TRUE(truncate.Finish());
                 }

                 EXPECT_FALSE(error) << Describe(error);
                 const std::int32_t last = test.Table().LastIndex;
                 ASSERT_GE(last, 0);
                 ASSERT_LT(last, Count);
                 EXPECT_GE(last + 1, RecordsEndingWithin(text, cut));
                 for (std::int32_t i = 0; i < last; ++i) {
                     ASSERT_EQ(test.Table().Records[static_cast<std::size_t>(i)], RecordFor(i))
                         << "record " << i;
                 }
                 EXPECT_EQ(test.Table().Records[static_cast<std::size_t>(last) + 1], Zero);
                 test.ExpectGuardIntact();
             }
         }},
        // The name is given to a new file, or taken away, while the old file
        // is read: the loader goes on with the file it opened and loads it
        // whole.
        {"a replaced or removed file loads as opened",
         [](TableFileCase& test) {
             constexpr std::int32_t Count = 100000;
             const LoadCase whole{"the whole file", RecordsText(Count), Count - 1,
                                  RecordList(Count)};
             const std::string replacement = test.folder.PathOf("new.dta");
             const std::string path = test.folder.PathOf("planets.dta");
             const std::vector<std::pair<const char*, std::function<void()>>> changes{
                 {"replaced", [&] { ASSERT_EQ(::rename(replacement.c_str(), path.c_str()), 0); }},
                 {"removed", [&] { ASSERT_EQ(::unlink(path.c_str()), 0); }},
             };
             for (const auto& [name, change] : changes) {
                 SCOPED_TRACE(name);
                 test.Write(whole.Bytes);
                 test.folder.Write("new.dta", "5 5 5 5\r\n");
                 std::optional<table::LoadError> error;
                 {
                     OnFirstRead changeIt(path, change);
                     error = test.Load(path);
                     EXPECT_TRUE(changeIt.Finish());
                 }

                 test.ExpectOutcome(whole, error);
             }
         }},
        // The file is emptied and written anew while it is read: what the
        // loader sees is part old and part new, and any mixture still loads
        // safely.
        {"a rewritten file loads safely",
         [](TableFileCase& test) {
             constexpr std::int32_t Count = 100000;
             const std::string other = RecordsText(Count / 2);
             const std::string path = test.Write(RecordsText(Count));
             std::optional<table::LoadError> error;
             {
                 OnFirstRead rewrite(path, [&] {
                     std::ofstream out(path, std::ios::binary | std::ios::trunc);
                     out.write(other.data(), static_cast<std::streamsize>(other.size()));
                 });
                 error = test.Load(path);
                 EXPECT_TRUE(rewrite.Finish());
             }

             // A line cut and joined to another may form a token too long to
             // convert.
             EXPECT_TRUE(!error || error->Kind == table::LoadFailure::InvalidNumericInput)
                 << Describe(error);
             if (!error) {
                 EXPECT_GE(test.Table().LastIndex, 0);
                 EXPECT_LT(test.Table().LastIndex, Count);
             }
             test.ExpectGuardIntact();
         }},
        // A writer appends while the file loads: it completes the last line,
        // which was cut in the middle of a number, and adds records. The
        // loader reads the file as it was at the open, so no record joins
        // bytes of the two writes; the cut line stays cut, as in a file that
        // ends there. When it sees the growth, it says so and keeps the
        // table; a writer that comes only after the load has ended leaves
        // nothing to say.
        {"appended bytes never join a record",
         [](TableFileCase& test) {
             constexpr std::int32_t Count = 90000;
             // Blanks make the load long enough for the writer to come during
             // it.
             const std::string text =
                 RecordsText(Count) + std::string(std::size_t{4} << 20, ' ') + "\r\n12345 6";
             const std::string appended = "78 9 10\r\n" + RecordsText(100);
             const std::string path = test.Write(text);
             std::optional<table::LoadError> error;
             {
                 OnFirstRead append(path, [&] {
                     std::ofstream out(path, std::ios::binary | std::ios::app);
                     out.write(appended.data(), static_cast<std::streamsize>(appended.size()));
                 });
                 error = test.Load(path);
                 EXPECT_TRUE(append.Finish());
             }

             if (error) {
                 EXPECT_EQ(error->Kind, table::LoadFailure::GrewWhileRead);
             }
             std::vector<table::ReferenceRecord> asOpened = RecordList(Count);
             asOpened.push_back({12345, 6, 0, 0});
             asOpened.push_back(Zero);
             test.ExpectOutcome({"as opened", "", Count, asOpened,
                                 error ? error->Kind : std::optional<table::LoadFailure>()},
                                error);

             // The next load reads the whole file.
             std::vector<table::ReferenceRecord> whole = RecordList(Count);
             whole.push_back({12345, 678, 9, 10});
             const std::vector<table::ReferenceRecord> more = RecordList(100);
             whole.insert(whole.end(), more.begin(), more.end());
             test.ExpectOutcome({"whole", "", Count + 100, whole}, test.Load(path));
         }},
    };
}
#endif

} // namespace

} // namespace habitability::testsupport

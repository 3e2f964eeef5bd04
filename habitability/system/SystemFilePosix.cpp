// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The table's file on POSIX systems: the only place that calls them.
#include "habitability/system/SystemFileChange.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace habitability::system {

using table::LoadError;
using table::LoadFailure;

namespace {

// The same situations give the same kinds on every system; what has no
// counterpart keeps the system's own number ("I/O error 5" for EIO).
LoadError FailureOf(int err) {
    constexpr std::pair<int, LoadFailure> kinds[] = {
        {ENOENT, LoadFailure::FileNotFound},      {ENOTDIR, LoadFailure::NotAFolderOnTheWay},
        {ENAMETOOLONG, LoadFailure::NameTooLong}, {EMFILE, LoadFailure::TooManyOpenFiles},
        {ENFILE, LoadFailure::TooManyOpenFiles},  {EACCES, LoadFailure::AccessDenied},
        {EPERM, LoadFailure::AccessDenied},
    };
    LoadFailure kind = LoadFailure::SystemError;
    for (const auto& [code, named] : kinds) {
        kind = code == err ? named : kind;
    }
    return LoadError(kind, err, std::strerror(err));
}

int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// Takes the lock how (LOCK_SH, LOCK_EX) on fd, waiting a moment for another
// holder to let go; false when it does not. A file system without locks
// (ENOLCK, EINVAL) counts as locked: the lock guards against writers that
// cooperate, and refusing would lose the whole table.
bool TakeLock(int fd, int how) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(LockPatienceMilliseconds);
    for (;;) {
        if (::flock(fd, how | LOCK_NB) == 0) {
            return true;
        }
        const int err = errno;
        if (err == EINTR) {
            continue;
        }
        if (err != EWOULDBLOCK) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileSignature Signature(const struct stat& status) {
    return FileSignature{static_cast<std::uint64_t>(status.st_dev),
                         static_cast<std::uint64_t>(status.st_ino),
                         static_cast<std::uint64_t>(status.st_size), Nanoseconds(status.st_mtim),
                         Nanoseconds(status.st_ctim)};
}

} // namespace

std::optional<FileSignature> SignatureOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return Signature(status);
}

SystemFile::~SystemFile() {
    if (handle_ >= 0) {
        ::close(Descriptor(handle_));
    }
}

// O_NONBLOCK keeps a FIFO from blocking the open. The shared lock lets other
// readers in but waits while a writer holds the file exclusively.
std::optional<LoadError> SystemFile::Open(const std::filesystem::path& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return FailureOf(errno);
    }
    handle_ = fd;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return FailureOf(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return LoadError(LoadFailure::IsAFolder);
    }
    if (!S_ISREG(status.st_mode)) {
        return LoadError(LoadFailure::NotARegularFile);
    }
    sizeAtOpen_ = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
    remaining_ = sizeAtOpen_;
    // A change in progress is waited for; only a lock held beyond that stops
    // the load.
    if (!TakeLock(fd, LOCK_SH)) {
        return LoadError(LoadFailure::InUse);
    }
    return std::nullopt;
}

long SystemFile::Read(unsigned char* buffer, std::size_t size) {
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(size, remaining_));
    if (wanted == 0 || handle_ < 0) {
        return 0;
    }
    for (;;) {
        const ssize_t got = ::read(Descriptor(handle_), buffer, wanted);
        if (got >= 0) {
            remaining_ -= static_cast<std::uint64_t>(got);
            return static_cast<long>(got);
        }
        if (errno != EINTR) {
            readError_ = FailureOf(errno);
            return -1;
        }
    }
}

bool SystemFile::GrewSinceOpen() const {
    struct stat status {};
    return handle_ >= 0 && ::fstat(Descriptor(handle_), &status) == 0 &&
           static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0)) > sizeAtOpen_;
}

void PrepareForWriting(void* memory, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    // Linux 5.14 and later; before, the call fails and the pages fault in as
    // they are written, as ever.
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        return;
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)memory;
    (void)bytes;
#endif
}

// EINTR is not a failure: Linux has released the descriptor by then, and
// nothing was written anyway.
std::optional<LoadError> SystemFile::Close() {
    const int fd = Descriptor(handle_);
    handle_ = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
        return FailureOf(errno);
    }
    return std::nullopt;
}

// The system's own calls, in its own types, that the seam's calls below wrap.
namespace native {

// The whole of bytes at offset, however the system splits the write.
int WriteAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : ENOSPC;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

// As many of the file's bytes from offset as fit in into, fewer only at its
// end.
int ReadAt(int fd, off_t offset, char* into, std::size_t size, std::size_t& got) {
    got = 0;
    while (got < size) {
        const ssize_t read = ::pread(fd, into + got, size - got, offset + static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return errno;
        }
        if (read == 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    return 0;
}

// The file's bytes from offset to its end as it is now.
int ReadFrom(int fd, off_t offset, std::string& bytes) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return errno;
    }
    const auto size = static_cast<std::size_t>(std::max<off_t>(status.st_size - offset, 0));
    // A megabyte of fresh memory takes its pages in one call rather than a
    // fault for each.
    bytes.clear();
    bytes.reserve(size);
    PrepareForWriting(bytes.data(), size);
    bytes.resize(size);
    std::size_t done = 0;
    const int err = ReadAt(fd, offset, bytes.data(), size, done);
    bytes.resize(done);
    return err;
}

int Sync(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// Makes a rename or a new name in folder last through a crash.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        Sync(fd);
        ::close(fd);
    }
}

std::string RandomNumber() {
    static std::mt19937_64 random(std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()));
    return std::to_string(random() % 1'000'000'000);
}

// A name for a replacement of file, beside it, that no file has yet.
std::filesystem::path ReplacementName(const std::filesystem::path& file) {
    std::filesystem::path name = file;
    std::filesystem::path filename = ReplacementPrefix(file.filename());
    filename += RandomNumber();
    name.replace_filename(filename);
    return name;
}

// A new file in folder for reading and writing. Without a name where the file
// system allows it, so that nothing is left behind however the program ends;
// otherwise under a fresh name beside file, returned in named. -1 and errno
// when none can be made.
int NewFile(const std::filesystem::path& file, mode_t mode, std::filesystem::path& named) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    named.clear();
#ifdef O_TMPFILE
    int fd;
    do {
        fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    // Kernels and file systems without it say so in one of these ways.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
        return fd;
    }
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = ReplacementName(file);
        int fd;
        do {
            fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            named = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

// Gives the file without a name at fd the name at; fails with EEXIST rather
// than replace a file there.
int Name(int fd, const std::filesystem::path& at) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, at.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    const int err = errno;
    // Without /proc mounted, only a privileged process may name a descriptor.
    if (err == ENOENT && ::linkat(fd, "", AT_FDCWD, at.c_str(), AT_EMPTY_PATH) == 0) {
        return 0;
    }
    return err;
}

std::vector<std::string> AttributeNames(int fd) {
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size <= 0) {
            return {};
        }
        std::string list(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE) {
            continue; // one was added meanwhile
        }
        std::vector<std::string> names;
        for (std::size_t at = 0; got > 0 && at < static_cast<std::size_t>(got);) {
            names.emplace_back(list.c_str() + at);
            at += names.back().size() + 1;
        }
        std::sort(names.begin(), names.end());
        return names;
    }
}

std::optional<std::string> Attribute(int fd, const std::string& name) {
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0) {
            return std::nullopt;
        }
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got < 0 && errno == ERANGE) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        value.resize(static_cast<std::size_t>(got));
        return value;
    }
}

// Gives the new file at to everything the file at from has beyond its bytes:
// owner and group, permissions, and every extended attribute, ACLs included.
// Whether it now has them all, as far as this process can see.
bool CarryOver(int from, const struct stat& status, int to) {
    struct stat now {};
    if (::fstat(to, &now) != 0) {
        return false;
    }
    if ((now.st_uid != status.st_uid || now.st_gid != status.st_gid) &&
        ::fchown(to, status.st_uid, status.st_gid) != 0) {
        return false;
    }
    const std::vector<std::string> names = AttributeNames(from);
    for (const std::string& name : names) {
        const auto value = Attribute(from, name);
        if (!value || ::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) {
            return false;
        }
    }
    // What the folder handed down (a default ACL, a security label) and the
    // old file lacks.
    for (const std::string& name : AttributeNames(to)) {
        if (!std::binary_search(names.begin(), names.end(), name) &&
            ::fremovexattr(to, name.c_str()) != 0) {
            return false;
        }
    }
    // After the ACL, whose mask the group bits then set as they were.
    if (::fchmod(to, status.st_mode & 07777) != 0 || ::fstat(to, &now) != 0) {
        return false;
    }
    if (now.st_uid != status.st_uid || now.st_gid != status.st_gid ||
        (now.st_mode & 07777) != (status.st_mode & 07777) || AttributeNames(to) != names) {
        return false;
    }
    return std::all_of(names.begin(), names.end(), [&](const std::string& name) {
        return Attribute(to, name) == Attribute(from, name);
    });
}

} // namespace native

using namespace native;

LoadError Failure(Error err, const std::filesystem::path&) {
    return FailureOf(err);
}

Error IoError() {
    return EIO;
}

std::optional<LoadError> Take(const std::filesystem::path& path, Taken& taken) {
    // A file size limit is a failed write, as a full disk is, not the end of
    // the program: write then fails with EFBIG. A handler of the program's
    // own stays.
    static const bool ignored = [] {
        struct sigaction current {};
        return ::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
               ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    }();
    static_cast<void>(ignored);
    // A file renamed over the one just locked is opened and locked afresh.
    for (int attempt = 0; attempt < 100; ++attempt) {
        int fd;
        do {
            fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            const int err = errno;
            struct stat status {};
            const bool exists = ::stat(path.c_str(), &status) == 0;
            if (err == EISDIR || (exists && S_ISDIR(status.st_mode))) {
                return LoadError(LoadFailure::IsAFolder);
            }
            if (exists && (err == EACCES || err == EPERM || err == EROFS || err == ETXTBSY)) {
                return LoadError(LoadFailure::ReadOnly, err, std::strerror(err));
            }
            return FailureOf(err);
        }
        struct stat status {};
        if (::fstat(fd, &status) != 0) {
            const int err = errno;
            ::close(fd);
            return FailureOf(err);
        }
        if (!S_ISREG(status.st_mode)) {
            ::close(fd);
            return LoadError(LoadFailure::NotARegularFile);
        }
        // Marked read-only for everyone: root, who may write it all the same,
        // respects the mark as the file's owner meant it.
        if ((status.st_mode & 0222) == 0) {
            ::close(fd);
            return LoadError(LoadFailure::ReadOnly, EACCES, std::strerror(EACCES));
        }
        if (!TakeLock(fd, LOCK_EX)) {
            ::close(fd);
            return LoadError(LoadFailure::InUse);
        }
        struct stat named {};
        if (::stat(path.c_str(), &named) != 0 || named.st_dev != status.st_dev ||
            named.st_ino != status.st_ino) {
            ::close(fd);
            continue;
        }
        taken.File = fd;
        // As it is now that no other change can touch it.
        SignatureOf(fd, taken.Signature);
        ::fstat(fd, &status);
        taken.OneName = status.st_nlink == 1;
        taken.MayReplace = taken.OneName;
        char* real = ::realpath(path.c_str(), nullptr);
        taken.Path = real != nullptr ? std::filesystem::path(real) : path;
        std::free(real);
        return std::nullopt;
    }
    return LoadError(LoadFailure::InUse);
}

Error SignatureOf(Handle file, FileSignature& signature) {
    struct stat status {};
    if (::fstat(Descriptor(file), &status) != 0) {
        return errno;
    }
    signature = Signature(status);
    return 0;
}

Error ReadFrom(Handle file, std::uint64_t offset, std::string& bytes) {
    return native::ReadFrom(Descriptor(file), static_cast<off_t>(offset), bytes);
}

Error ReadAt(Handle file, std::uint64_t offset, char* into, std::size_t size, std::size_t& got) {
    return native::ReadAt(Descriptor(file), static_cast<off_t>(offset), into, size, got);
}

Error WriteAt(Handle file, std::string_view bytes, std::uint64_t offset) {
    return native::WriteAt(Descriptor(file), bytes, static_cast<off_t>(offset));
}

Error SetSize(Handle file, std::uint64_t size) {
    while (::ftruncate(Descriptor(file), static_cast<off_t>(size)) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

Error Flush(Handle file) {
    return Sync(Descriptor(file));
}

void FlushFolder(const std::filesystem::path& folder) {
    SyncFolder(folder);
}

void Close(Handle file) {
    if (file != NoHandle) {
        ::close(Descriptor(file));
    }
}

Error CreatePrivate(const std::filesystem::path& path, Handle& file) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                    0600);
    } while (fd < 0 && errno == EINTR);
    file = fd;
    return fd < 0 ? errno : 0;
}

namespace {

// The name of the user whose number is uid, or the number; from any thread.
std::string UserName(uid_t uid) {
    std::vector<char> buffer(1024);
    for (;;) {
        struct passwd entry {};
        struct passwd* found = nullptr;
        const int err = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found);
        if (err == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        return found != nullptr ? std::string(found->pw_name) : std::to_string(uid);
    }
}

} // namespace

Error OpenFound(const std::filesystem::path& path, Found& found) {
    found = {};
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    struct stat status {};
    // A link, or a file this user may not open, is told by its own status.
    if (fd < 0 ? ::lstat(path.c_str(), &status) != 0 : ::fstat(fd, &status) != 0) {
        const int err = errno;
        Close(fd);
        return err;
    }
    found.Owner = UserName(status.st_uid);
    found.Own = fd >= 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
                status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    if (found.Own) {
        found.File = fd;
    } else if (fd >= 0) {
        ::close(fd);
    }
    return 0;
}

namespace {

// 0 when path names the file at fd itself, not a link to it or another file;
// ENOENT when nothing has the name, EPERM when another file or a link has it.
int StillNames(int fd, const std::filesystem::path& path) {
    struct stat open {};
    struct stat named {};
    if (::fstat(fd, &open) != 0) {
        return errno;
    }
    if (::lstat(path.c_str(), &named) != 0) {
        return errno;
    }
    return S_ISREG(named.st_mode) && named.st_dev == open.st_dev && named.st_ino == open.st_ino
               ? 0
               : EPERM;
}

} // namespace

Error RemoveFound(const Found& found, const std::filesystem::path& path) {
    if (!found.Own || found.File == NoHandle) {
        return EPERM;
    }
    if (const int err = StillNames(Descriptor(found.File), path)) {
        return err == ENOENT ? 0 : err;
    }
    return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

Error RenameFound(Found& found, const std::filesystem::path& from,
                  const std::filesystem::path& to) {
    if (!found.Own || found.File == NoHandle) {
        return EPERM;
    }
    const int fd = Descriptor(found.File);
    if (const int err = StillNames(fd, from)) {
        return err;
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    const int err = errno;
    if (err != EINVAL && err != ENOSYS) {
        return err;
    }
    // Without a rename that refuses: a second name, which does, then the
    // first one gone.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    return StillNames(fd, from) == 0 && ::unlink(from.c_str()) == 0 ? 0 : errno;
}

bool NameTaken(Error err) {
    return err == EEXIST;
}

std::filesystem::path StateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return std::filesystem::path(state) / "tessomir";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "state" / "tessomir";
    }
    return {};
}

Error NewReplacement(const std::filesystem::path& path, bool forTable, Replacement& made) {
    // A new table gets the user's usual permissions (the umask applies); a
    // replacement stays private until it carries the old file's.
    made.File = NewFile(path, forTable ? 0600 : 0666, made.Name);
    return made.File < 0 ? errno : 0;
}

bool CarryOver(const Taken& from, Handle to) {
    struct stat status {};
    return ::fstat(Descriptor(from.File), &status) == 0 &&
           native::CarryOver(Descriptor(from.File), status, Descriptor(to));
}

Placing Place(Replacement& replacement, const std::filesystem::path& path, bool creating,
              Error& err) {
    err = 0;
    if (creating) {
        // Never over a file that another program made meanwhile.
        if (replacement.Name.empty()) {
            err = Name(Descriptor(replacement.File), path);
        } else if (::renameat2(AT_FDCWD, replacement.Name.c_str(), AT_FDCWD, path.c_str(),
                               RENAME_NOREPLACE) == 0) {
            replacement.Name.clear();
        } else if (errno != EINVAL && errno != ENOSYS) {
            err = errno;
        } else if (::link(replacement.Name.c_str(), path.c_str()) != 0) {
            err = errno; // neither a rename that refuses nor a second name
        }
        // A temporary name left, if any, goes; the file has its own.
        Drop(replacement);
        return err == 0 ? Placing::Placed : Placing::Failed;
    }
    if (replacement.Name.empty()) {
        const std::filesystem::path name = ReplacementName(path);
        if (Name(Descriptor(replacement.File), name) != 0) {
            return Placing::Refused;
        }
        replacement.Name = name;
    }
    if (::rename(replacement.Name.c_str(), path.c_str()) != 0) {
        return Placing::Refused;
    }
    replacement.Name.clear();
    return Placing::Placed;
}

void RemoveName(const std::filesystem::path& path) {
    ::unlink(path.c_str());
}

} // namespace habitability::system

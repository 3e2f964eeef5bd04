// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The table's file on POSIX systems: the only place that calls them.
#include "habitability/SystemFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace habitability {

namespace {

// The same situations give the same kinds on every system; what has no
// counterpart keeps the system's own number ("I/O error 5" for EIO).
LoadError Failure(int err) {
    const auto with = [err](LoadFailure kind) { return LoadError(kind, err, std::strerror(err)); };
    switch (err) {
    case ENOENT:
        return with(LoadFailure::FileNotFound);
    case ENOTDIR:
        return with(LoadFailure::NotAFolderOnTheWay);
    case ENAMETOOLONG:
        return with(LoadFailure::NameTooLong);
    case EMFILE:
    case ENFILE:
        return with(LoadFailure::TooManyOpenFiles);
    case EACCES:
    case EPERM:
        return with(LoadFailure::AccessDenied);
    default:
        return with(LoadFailure::SystemError);
    }
}

int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

std::optional<FileSignature> SignatureOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileSignature{static_cast<std::uint64_t>(status.st_dev),
                         static_cast<std::uint64_t>(status.st_ino),
                         static_cast<std::uint64_t>(status.st_size), Nanoseconds(status.st_mtim),
                         Nanoseconds(status.st_ctim)};
}

SystemFile::~SystemFile() {
    if (handle_ >= 0) {
        ::close(Descriptor(handle_));
    }
}

// O_NONBLOCK keeps a FIFO from blocking the open. The shared lock lets other
// readers in but fails while a writer holds the file exclusively.
std::optional<LoadError> SystemFile::Open(const std::filesystem::path& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return Failure(errno);
    }
    handle_ = fd;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return Failure(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return LoadError(LoadFailure::IsAFolder);
    }
    if (!S_ISREG(status.st_mode)) {
        return LoadError(LoadFailure::NotARegularFile);
    }
    sizeAtOpen_ = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
    remaining_ = sizeAtOpen_;
    int locked;
    do {
        locked = ::flock(fd, LOCK_SH | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    // Only a conflicting lock stops the load. A file system without locks
    // (ENOLCK, EINVAL) still gets read: the lock guards against writers that
    // cooperate, and refusing would lose the whole table.
    if (locked != 0 && errno == EWOULDBLOCK) {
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
            readError_ = Failure(errno);
            return -1;
        }
    }
}

bool SystemFile::GrewSinceOpen() const {
    struct stat status {};
    return handle_ >= 0 && ::fstat(Descriptor(handle_), &status) == 0 &&
           static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0)) > sizeAtOpen_;
}

// EINTR is not a failure: Linux has released the descriptor by then, and
// nothing was written anyway.
std::optional<LoadError> SystemFile::Close() {
    const int fd = Descriptor(handle_);
    handle_ = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
        return Failure(errno);
    }
    return std::nullopt;
}

ReplacementFile::~ReplacementFile() {
    if (handle_ >= 0) {
        ::close(Descriptor(handle_));
    }
    if (!placed_ && !path_.empty()) {
        ::unlink(path_.c_str());
    }
}

// A hidden name of its own beside the target, never one that exists: the
// open fails rather than write into a file that is there already.
std::optional<LoadError> ReplacementFile::Create(const std::filesystem::path& target) {
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    const mode_t mode = exists ? (status.st_mode & 07777) : 0666;
    std::random_device seed;
    std::mt19937_64 random(seed() ^ static_cast<std::uint64_t>(::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = target;
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict)
        // about a chain of + on strings.
        std::string name = ".";
        name += target.filename().string();
        name += ".tessomir-";
        name += std::to_string(random() % 1'000'000'000);
        candidate.replace_filename(name);
        int fd;
        do {
            fd =
                ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        if (fd < 0) {
            return Failure(errno);
        }
        handle_ = fd;
        path_ = std::move(candidate);
        // The umask took bits away from the old file's permissions.
        if (exists && ::fchmod(fd, mode) != 0) {
            return Failure(errno);
        }
        return std::nullopt;
    }
    return Failure(EEXIST);
}

std::optional<LoadError> ReplacementFile::Write(std::span<const unsigned char> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(Descriptor(handle_), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return Failure(written < 0 ? errno : ENOSPC);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<LoadError> ReplacementFile::Finish() {
    const int fd = Descriptor(handle_);
    handle_ = -1;
    int err = 0;
    if (::fsync(fd) != 0) {
        err = errno;
    }
    if (::close(fd) != 0 && errno != EINTR && err == 0) {
        err = errno;
    }
    return err == 0 ? std::nullopt : std::optional<LoadError>(Failure(err));
}

// The rename is the one step that replaces the file; syncing the folder
// makes it survive a crash.
std::optional<LoadError> ReplacementFile::Replace(const std::filesystem::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) {
        return Failure(errno);
    }
    placed_ = true;
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return std::nullopt;
}

} // namespace habitability

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/ReferenceTableFile.h"

#include "habitability/NumberText.h"
#include "habitability/TableEncoding.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <span>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace habitability {

namespace {

constexpr unsigned char EndOfDataMark = 0x1A;
constexpr std::size_t MaxTokenLength = 32;
constexpr std::size_t ChunkSize = 64 * 1024;

constexpr ReferenceRecord DefaultRecord{100, 0, 0, 0};

LoadError Failure(LoadFailure kind) {
    return LoadError(kind);
}

// The same situations give the same kinds on every system; what has no
// counterpart keeps the system's own number ("I/O error 5" for EIO).
LoadError SystemFailure(int err) {
    switch (err) {
    case ENOENT:
        return LoadError(LoadFailure::FileNotFound, err);
    case ENOTDIR:
    case ENAMETOOLONG:
        return LoadError(LoadFailure::InvalidFilename, err);
    case EMFILE:
    case ENFILE:
        return LoadError(LoadFailure::TooManyOpenFiles, err);
    case EACCES:
    case EPERM:
        return LoadError(LoadFailure::AccessDenied, err);
    default:
        return LoadError(LoadFailure::SystemError, err);
    }
}

// Owns the descriptor so that every early return closes it, which also drops
// the lock.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int Get() const { return fd_; }

    // 0, or the errno of a failed close. EINTR is not a failure: Linux has
    // released the descriptor by then, and nothing was written anyway.
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR) {
            return errno;
        }
        return 0;
    }

private:
    int fd_;
};

// Hands out the bytes of the file's text, chunk by chunk from the source
// (which skips a byte-order mark and decodes UTF-16), as bytes, tokens and
// runs of separators. The data ends at the end of the text or at the first
// 0x1A, which is never consumed. A failed read also ends the data; its errno
// waits in Error() for the caller's next check.
class ByteReader {
public:
    explicit ByteReader(TableByteSource& source) : source_(source) {}

    // The next byte, or -1 at the end of data.
    int Peek() {
        if (pos_ == end_ && !Refill()) {
            return -1;
        }
        const unsigned char byte = data_[pos_];
        return byte == EndOfDataMark ? -1 : byte;
    }

    // Only after a Peek that gave a byte.
    void Advance() { ++pos_; }

    // Past every byte up to 0x20 except 0x1A, which ends the data instead. A
    // whole chunk at a time: files may hold long runs of blanks.
    void SkipSeparators() {
        do {
            for (; pos_ < end_; ++pos_) {
                const unsigned char byte = data_[pos_];
                if (byte > 0x20 || byte == EndOfDataMark) {
                    return;
                }
            }
        } while (Refill());
    }

    // A token of one to nine decimal digits, as nearly every token is, read
    // and converted in one pass: what ParseInteger would make of it, and no
    // 32-bit overflow. False, with nothing consumed, for any other token or
    // one that reaches the end of the chunk.
    bool ReadShortDecimal(std::int32_t& value) {
        constexpr std::size_t MaxDigits = 9;
        const std::size_t start = pos_;
        const std::size_t limit = std::min(end_, start + MaxDigits);
        std::size_t pos = start;
        std::int32_t number = 0;
        for (; pos < limit; ++pos) {
            const unsigned digit = data_[pos] - unsigned{'0'};
            if (digit > 9) {
                break;
            }
            number = number * 10 + static_cast<std::int32_t>(digit);
        }
        // A tenth digit, or any other byte of a token, sends it the long way.
        if (pos == start || pos == end_ || IsTokenByte(data_[pos])) {
            return false;
        }
        pos_ = pos;
        value = number;
        return true;
    }

    // The token that starts here: the bytes above 0x20 up to the next
    // separator or the end of data, at most MaxTokenLength of them. It points
    // into the chunk when it lies wholly inside; only a token that runs across
    // the chunk's end is gathered into spill.
    std::string_view ReadToken(char (&spill)[MaxTokenLength]) {
        const std::size_t start = pos_;
        const std::size_t limit = std::min(end_, start + MaxTokenLength);
        while (pos_ < limit && IsTokenByte(data_[pos_])) {
            ++pos_;
        }
        std::size_t length = pos_ - start;
        if (pos_ < limit || length == MaxTokenLength) {
            return {reinterpret_cast<const char*>(data_ + start), length};
        }
        std::memcpy(spill, data_ + start, length);
        for (int byte = Peek(); byte > 0x20 && length < MaxTokenLength; byte = Peek()) {
            spill[length++] = static_cast<char>(byte);
            ++pos_;
        }
        return {spill, length};
    }

    int Error() const { return source_.Error(); }

    // The line of the next byte, counted from 1 by LF.
    std::int64_t Line() const { return linesBefore_ + std::count(data_, data_ + pos_, '\n') + 1; }

private:
    // Separators and 0x1A all lie at or below 0x20.
    static bool IsTokenByte(unsigned char byte) { return byte > 0x20; }

    bool Refill() {
        linesBefore_ += std::count(data_, data_ + end_, '\n');
        const std::span<const unsigned char> chunk = source_.Next();
        pos_ = 0;
        end_ = chunk.size();
        // data_ never becomes null: an empty token still copies from it.
        if (end_ > 0) {
            data_ = chunk.data();
        }
        return end_ > 0;
    }

    TableByteSource& source_;
    static constexpr unsigned char NoData[1] = {};
    const unsigned char* data_ = NoData;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::int64_t linesBefore_ = 0;
};

// One integer: 0 when the data ends first. A token longer than MaxTokenLength
// is cut there and its remainder becomes the next integer. A token that does
// not convert gives 0; the first one of a record is kept in bad, for the
// caller to report once the whole line is read.
std::int32_t ReadInteger(ByteReader& in, std::optional<LoadError>& bad) {
    in.SkipSeparators();
    if (std::int32_t value = 0; in.ReadShortDecimal(value)) {
        return value;
    }
    char spill[MaxTokenLength];
    const std::string_view token = in.ReadToken(spill);
    if (token.empty()) {
        return 0;
    }
    if (const auto value = ParseInteger(token)) {
        return *value;
    }
    if (!bad) {
        // A token holds no LF, so the line after it is its own.
        bad.emplace(LoadFailure::InvalidNumericInput);
        bad->Token = token;
        bad->Line = in.Line();
    }
    return 0;
}

// Past the end of the current line: CR LF, a lone CR, or a lone LF.
void SkipLine(ByteReader& in) {
    for (int byte = in.Peek(); byte >= 0; byte = in.Peek()) {
        in.Advance();
        if (byte == '\n') {
            return;
        }
        if (byte == '\r') {
            if (in.Peek() == '\n') {
                in.Advance();
            }
            return;
        }
    }
}

// Opens a regular file for reading and takes a shared lock: other readers may
// share the file, but a program that holds it exclusively (writing it) makes
// the open fail. O_NONBLOCK keeps a FIFO from blocking the open; anything but a
// regular file is refused before a byte is read. size is its size then.
std::optional<LoadError> OpenRegularFileShared(const char* fileName, int& fd, off_t& size) {
    if (fileName == nullptr) {
        return Failure(LoadFailure::InvalidFilename);
    }
    do {
        fd = ::open(fileName, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return SystemFailure(errno);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return SystemFailure(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return Failure(LoadFailure::IsAFolder);
    }
    if (!S_ISREG(status.st_mode)) {
        return Failure(LoadFailure::NotARegularFile);
    }
    size = status.st_size;
    int locked;
    do {
        locked = ::flock(fd, LOCK_SH | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    // Only a conflicting lock stops the load. A file system without locks
    // (ENOLCK, EINVAL) still gets read: the lock guards against writers that
    // cooperate, and refusing would lose the whole table.
    if (locked != 0 && errno == EWOULDBLOCK) {
        return Failure(LoadFailure::InUse);
    }
    return std::nullopt;
}

// Reads the file in fixed chunks, but no further than the size it had when it
// was opened: bytes a writer appends meanwhile never join a record read before
// them, and a file that keeps growing cannot keep the load going.
TableByteSource::ReadFunction ReadUpTo(int fd, off_t size) {
    return [fd, remaining = static_cast<std::uint64_t>(std::max<off_t>(size, 0))](
               unsigned char* buffer, std::size_t wanted) mutable -> long {
        wanted = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, remaining));
        if (wanted == 0) {
            return 0;
        }
        for (;;) {
            const ssize_t got = ::read(fd, buffer, wanted);
            if (got >= 0) {
                remaining -= static_cast<std::uint64_t>(got);
                return got;
            }
            if (errno != EINTR) {
                return -errno;
            }
        }
    };
}

// Whether the file is now longer than it was at the open: what was added has
// not been read.
bool GrewSinceOpen(int fd, off_t sizeAtOpen) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && status.st_size > sizeAtOpen;
}

} // namespace

int LoadError::Code() const {
    switch (Kind) {
    case LoadFailure::FileNotFound:
        return 2;
    case LoadFailure::InvalidFilename:
        return 3;
    case LoadFailure::TooManyOpenFiles:
        return 4;
    case LoadFailure::AccessDenied:
        return 5;
    case LoadFailure::InvalidNumericInput:
        return 106;
    // Refusals of our own keep the numbers that the system gives the same
    // situations, as they always showed.
    case LoadFailure::IsAFolder:
        return EISDIR;
    case LoadFailure::NotARegularFile:
        return EINVAL;
    case LoadFailure::InUse:
        return 32; // the sharing violation of the format's home system
    // Far above every errno value, so that no system error is mistaken for it.
    case LoadFailure::TooManyRecords:
        return 1000;
    case LoadFailure::GrewWhileRead:
        return 1001;
    case LoadFailure::SystemError:
        break;
    }
    return SystemErrno;
}

std::string LoadError::Message() const {
    switch (Kind) {
    case LoadFailure::FileNotFound:
        return "File not found";
    case LoadFailure::InvalidFilename:
        return "Invalid filename";
    case LoadFailure::TooManyOpenFiles:
        return "Too many open files";
    case LoadFailure::AccessDenied:
        return "File access denied";
    case LoadFailure::InvalidNumericInput:
        return "Invalid numeric input";
    case LoadFailure::TooManyRecords:
        return "The file holds more records than the table can take (" +
               std::to_string(ReferenceCapacity) + "); the rest were ignored";
    case LoadFailure::GrewWhileRead:
        return "The file grew while it was read; what was added was not loaded";
    case LoadFailure::IsAFolder:
    case LoadFailure::NotARegularFile:
    case LoadFailure::InUse:
    case LoadFailure::SystemError:
        break;
    }
    // EIO is 5 too, but it is not "File access denied".
    return "I/O error " + std::to_string(Code());
}

std::optional<LoadError> LoadReferenceTable(ReferenceTable& table, const char* fileName) {
    int rawFd = -1;
    off_t sizeAtOpen = 0;
    const auto openError = OpenRegularFileShared(fileName, rawFd, sizeAtOpen);
    FileDescriptor file(rawFd);
    if (openError) {
        return openError;
    }

    TableByteSource source(ReadUpTo(file.Get(), sizeAtOpen), ChunkSize);
    ByteReader in(source);
    std::int32_t count = 0;
    bool overflow = false;
    for (;;) {
        // Separators after the last record start no record of their own.
        in.SkipSeparators();
        if (in.Error() != 0) {
            return SystemFailure(in.Error());
        }
        if (in.Peek() < 0) {
            break;
        }
        if (count == ReferenceCapacity) {
            overflow = true;
            break;
        }
        // Each field is stored as soon as it is read, so a record with a bad
        // token keeps its other fields.
        ReferenceRecord& record = table.Records[count];
        std::optional<LoadError> bad;
        record.Value = ReadInteger(in, bad);
        record.Dev1 = ReadInteger(in, bad);
        record.Dev2 = ReadInteger(in, bad);
        record.Dev3 = ReadInteger(in, bad);
        SkipLine(in);
        if (bad) {
            return bad;
        }
        if (in.Error() != 0) {
            return SystemFailure(in.Error());
        }
        ++count;
    }

    // An empty file still gives evaluations one planet to bracket with.
    if (count == 0) {
        table.Records[0] = DefaultRecord;
        table.LastIndex = 0;
    } else {
        table.LastIndex = count - 1;
    }

    // The table is complete by now, for the file as it was opened; a change
    // since then, or a failed close, is still reported.
    const bool grew = !overflow && GrewSinceOpen(file.Get(), sizeAtOpen);
    const int closeError = file.Close();
    if (overflow) {
        return Failure(LoadFailure::TooManyRecords);
    }
    if (grew) {
        return Failure(LoadFailure::GrewWhileRead);
    }
    if (closeError != 0) {
        return SystemFailure(closeError);
    }
    return std::nullopt;
}

} // namespace habitability

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/table/LoadError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

// What reading the table's file needs from the operating system, and nothing
// more: opening a file as a table is opened, reading it and telling whether it
// has changed. Changing it is the other half of the seam
// (SystemFileChange.h). One implementation a system (SystemFilePosix.cpp,
// SystemFileWin32.cpp); everything else is plain C++.
namespace habitability::system {

// Which file a path names and how it was last written: a write in place or a
// file renamed over it both change it.
struct FileSignature {
    std::uint64_t Device = 0;
    std::uint64_t Identity = 0; // the file's number on its device
    std::uint64_t Size = 0;
    std::int64_t Modified = 0; // nanoseconds
    std::int64_t Changed = 0;  // of its status, nanoseconds; 0 where the system keeps none

    friend bool operator==(const FileSignature&, const FileSignature&) = default;
};

// The file at path now; none when there is no file there.
std::optional<FileSignature> SignatureOf(const std::filesystem::path& path);

// A table file open for reading. Other readers may share it, but a program
// that holds it for writing makes the open fail (InUse). Only a regular file
// opens: a folder or a device, FIFO or socket is refused before a byte is
// read. Closed when destroyed.
class SystemFile {
public:
    SystemFile() = default;
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;
    ~SystemFile();

    std::optional<table::LoadError> Open(const std::filesystem::path& path);

    // Reads up to size bytes, but no further than the size the file had when
    // it was opened: the number read, 0 at that end, or -1 when the read
    // failed (ReadError says why).
    long Read(unsigned char* buffer, std::size_t size);
    const std::optional<table::LoadError>& ReadError() const { return readError_; }

    // Whether the file is now longer than it was at the open.
    bool GrewSinceOpen() const;
    // Its size when it was opened.
    std::uint64_t SizeAtOpen() const { return sizeAtOpen_; }

    // Closes it; what the system reported, if anything.
    std::optional<table::LoadError> Close();

private:
    // A descriptor or a handle, whichever the system gives; -1 when closed.
    std::intptr_t handle_ = -1;
    std::uint64_t sizeAtOpen_ = 0;
    std::uint64_t remaining_ = 0;
    std::optional<table::LoadError> readError_;
};

// Has the system give the whole pages of memory[0, bytes) their frames now,
// in one call, ahead of the first writes to them: a fresh allocation
// otherwise takes one fault for each page as it is first written, a trip
// into the system each (on a virtual machine, often to the host). The bytes
// are unchanged. Nothing happens where the system has no such call.
void PrepareForWriting(void* memory, std::size_t bytes);

// How long a file's lock is waited for before it counts as held: long enough
// for another Tessomir to finish a change, short enough to feel at once.
inline constexpr int LockPatienceMilliseconds = 1000;

} // namespace habitability::system

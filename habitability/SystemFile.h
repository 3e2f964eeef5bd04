// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/LoadError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

// What the table's file needs from the operating system, and nothing more:
// opening a file as a table is opened, reading it, telling whether it has
// changed, and putting a new file in its place. One implementation a system
// (SystemFilePosix.cpp, ...); everything else is plain C++.
namespace habitability {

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

    std::optional<LoadError> Open(const std::filesystem::path& path);

    // Reads up to size bytes, but no further than the size the file had when
    // it was opened: the number read, 0 at that end, or -1 when the read
    // failed (ReadError says why).
    long Read(unsigned char* buffer, std::size_t size);
    const std::optional<LoadError>& ReadError() const { return readError_; }

    // Whether the file is now longer than it was at the open.
    bool GrewSinceOpen() const;

    // Closes it; what the system reported, if anything.
    std::optional<LoadError> Close();

private:
    // A descriptor or a handle, whichever the system gives; -1 when closed.
    std::intptr_t handle_ = -1;
    std::uint64_t sizeAtOpen_ = 0;
    std::uint64_t remaining_ = 0;
    std::optional<LoadError> readError_;
};

// A new file, written beside the one it is to replace and flushed to disk
// before it takes that one's place in a single step, so that a reader sees
// either the old file or the whole new one. Until then it has a temporary
// name; it is removed when destroyed without having taken a file's place.
class ReplacementFile {
public:
    ReplacementFile() = default;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    // Creates it in the folder of target, with target's permissions when
    // target exists (a new file gets the user's usual ones).
    std::optional<LoadError> Create(const std::filesystem::path& target);
    // Appends bytes; a full disk or a file size limit fails.
    std::optional<LoadError> Write(std::span<const unsigned char> bytes);
    // Flushes it to disk and closes it; it can then be read by its Path.
    std::optional<LoadError> Finish();
    const std::filesystem::path& Path() const { return path_; }
    // Takes target's place (after Finish), and makes that lasting on disk.
    std::optional<LoadError> Replace(const std::filesystem::path& target);

private:
    std::intptr_t handle_ = -1;
    std::filesystem::path path_;
    bool placed_ = false;
};

} // namespace habitability

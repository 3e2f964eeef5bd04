// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The table's file on Windows: the only place that calls it. Paths are wide
// (std::filesystem::path keeps UTF-16 here), so every name reaches the system
// exactly as the user gave it.
#include "habitability/SystemFile.h"

#include <algorithm>
#include <random>
#include <string>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace habitability {

namespace {

HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t Stored(HANDLE handle) {
    return reinterpret_cast<std::intptr_t>(handle);
}

// INVALID_HANDLE_VALUE is -1 as well, so a failed CreateFileW reads as closed.
bool IsOpen(std::intptr_t handle) {
    return handle != -1;
}

// The system's own words for err, in UTF-8, without the line end and full
// stop it adds (the window puts the text inside a sentence of its own).
std::string SystemText(DWORD err) {
    wchar_t* wide = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, err, 0, reinterpret_cast<wchar_t*>(&wide), 0, nullptr);
    std::wstring text(wide != nullptr ? wide : L"", length);
    ::LocalFree(wide);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.')) {
        text.pop_back();
    }
    if (text.empty()) {
        return {};
    }
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(size, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                          nullptr, nullptr);
    return utf8;
}

// Whether some folder on the way to path is a file.
bool FileOnTheWay(const std::filesystem::path& path) {
    for (std::filesystem::path part = path.parent_path();
         !part.empty() && part != part.root_path() && part.has_relative_path();
         part = part.parent_path()) {
        const DWORD attributes = ::GetFileAttributesW(part.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        }
    }
    return false;
}

// Whether a part of path is longer than any file system here keeps a name
// (255 UTF-16 units), which some report as a file that is not there.
bool PartTooLong(const std::filesystem::path& path) {
    return std::any_of(path.begin(), path.end(), [](const std::filesystem::path& part) {
        return part.native().size() > 255;
    });
}

// Windows' numbers are the ones the error codes were made from: 2, 3, 4, 5
// and 32 reach the user as they are. Whatever else fails keeps its number
// and the system's text.
LoadError Failure(DWORD err, const std::filesystem::path& path = {}) {
    const auto with = [err](LoadFailure kind) {
        return LoadError(kind, static_cast<int>(err), SystemText(err));
    };
    switch (err) {
    case ERROR_FILE_NOT_FOUND:
        return with(PartTooLong(path) ? LoadFailure::NameTooLong : LoadFailure::FileNotFound);
    case ERROR_PATH_NOT_FOUND:
        if (PartTooLong(path)) {
            return with(LoadFailure::NameTooLong);
        }
        return with(FileOnTheWay(path) ? LoadFailure::NotAFolderOnTheWay
                                       : LoadFailure::FolderNotFound);
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
        return with(LoadFailure::InvalidFilename);
    case ERROR_FILENAME_EXCED_RANGE:
        return with(LoadFailure::NameTooLong);
    case ERROR_TOO_MANY_OPEN_FILES:
        return with(LoadFailure::TooManyOpenFiles);
    case ERROR_ACCESS_DENIED:
        return with(LoadFailure::AccessDenied);
    case ERROR_SHARING_VIOLATION:
        return with(LoadFailure::InUse);
    default:
        return with(LoadFailure::SystemError);
    }
}

LoadError LastFailure(const std::filesystem::path& path = {}) {
    return Failure(::GetLastError(), path);
}

std::int64_t Nanoseconds(LARGE_INTEGER time) {
    return time.QuadPart * 100; // 100 ns ticks
}

} // namespace

// Opened for no access at all, which no share mode of another program
// refuses, and with backup semantics, which folders need.
std::optional<FileSignature> SignatureOf(const std::filesystem::path& path) {
    const HANDLE file =
        ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    FILE_BASIC_INFO times{};
    const bool known = ::GetFileInformationByHandle(file, &information) != 0;
    const bool timed = ::GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times);
    ::CloseHandle(file);
    if (!known) {
        return std::nullopt;
    }
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    FileSignature signature{
        information.dwVolumeSerialNumber,
        join(information.nFileIndexHigh, information.nFileIndexLow),
        join(information.nFileSizeHigh, information.nFileSizeLow),
        (static_cast<std::int64_t>(information.ftLastWriteTime.dwHighDateTime) << 32 |
         information.ftLastWriteTime.dwLowDateTime) *
            100,
        0};
    if (timed) {
        signature.Modified = Nanoseconds(times.LastWriteTime);
        signature.Changed = Nanoseconds(times.ChangeTime);
    }
    return signature;
}

SystemFile::~SystemFile() {
    if (IsOpen(handle_)) {
        ::CloseHandle(Handle(handle_));
    }
}

// Shared for reading only: a program that has the file open for writing makes
// the open fail with a sharing violation, and no one can write to it, cut it,
// rename or delete it while it is read. Other readers share it.
std::optional<LoadError> SystemFile::Open(const std::filesystem::path& path) {
    if (path.empty()) {
        return Failure(ERROR_FILE_NOT_FOUND);
    }
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD err = ::GetLastError();
        // A folder cannot be opened as a file, and Windows calls that access
        // denied.
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (err == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return LoadError(LoadFailure::IsAFolder);
        }
        return Failure(err, path);
    }
    handle_ = Stored(file);
    // A pipe, a console or a device such as NUL: reading could block or never
    // end.
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        return LoadError(LoadFailure::NotARegularFile);
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileInformationByHandle(file, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return LoadError(LoadFailure::IsAFolder);
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size)) {
        return LastFailure();
    }
    sizeAtOpen_ = static_cast<std::uint64_t>(std::max<LONGLONG>(size.QuadPart, 0));
    remaining_ = sizeAtOpen_;
    return std::nullopt;
}

long SystemFile::Read(unsigned char* buffer, std::size_t size) {
    // long is 32 bits here: a read never asks for more than a gigabyte.
    const DWORD wanted =
        static_cast<DWORD>(std::min<std::uint64_t>({size, remaining_, std::uint64_t{1} << 30}));
    if (wanted == 0 || !IsOpen(handle_)) {
        return 0;
    }
    DWORD got = 0;
    if (!::ReadFile(Handle(handle_), buffer, wanted, &got, nullptr)) {
        const DWORD err = ::GetLastError();
        if (err == ERROR_HANDLE_EOF) {
            return 0;
        }
        readError_ = Failure(err);
        return -1;
    }
    remaining_ -= got;
    return static_cast<long>(got);
}

bool SystemFile::GrewSinceOpen() const {
    LARGE_INTEGER size{};
    return IsOpen(handle_) && ::GetFileSizeEx(Handle(handle_), &size) &&
           static_cast<std::uint64_t>(std::max<LONGLONG>(size.QuadPart, 0)) > sizeAtOpen_;
}

std::optional<LoadError> SystemFile::Close() {
    const HANDLE file = Handle(handle_);
    handle_ = -1;
    if (file != INVALID_HANDLE_VALUE && !::CloseHandle(file)) {
        return LastFailure();
    }
    return std::nullopt;
}

ReplacementFile::~ReplacementFile() {
    if (IsOpen(handle_)) {
        ::CloseHandle(Handle(handle_));
    }
    if (!placed_ && !path_.empty()) {
        ::DeleteFileW(path_.c_str());
    }
}

// A name of its own beside the target, never one that exists: CREATE_NEW
// fails rather than write into a file that is there already. The target's
// permissions (its security descriptor and attributes) pass to the new file
// when it replaces the target.
std::optional<LoadError> ReplacementFile::Create(const std::filesystem::path& target) {
    std::random_device seed;
    std::mt19937_64 random(seed() ^ static_cast<std::uint64_t>(::GetCurrentProcessId()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = target;
        candidate.replace_filename(L"." + target.filename().wstring() + L".tessomir-" +
                                   std::to_wstring(random() % 1'000'000'000));
        const HANDLE file = ::CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD err = ::GetLastError();
            if (err == ERROR_FILE_EXISTS || err == ERROR_ALREADY_EXISTS) {
                continue;
            }
            return Failure(err, candidate);
        }
        handle_ = Stored(file);
        path_ = std::move(candidate);
        return std::nullopt;
    }
    return Failure(ERROR_FILE_EXISTS);
}

std::optional<LoadError> ReplacementFile::Write(std::span<const unsigned char> bytes) {
    while (!bytes.empty()) {
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
        DWORD written = 0;
        if (!::WriteFile(Handle(handle_), bytes.data(), wanted, &written, nullptr)) {
            return LastFailure();
        }
        if (written == 0) {
            return Failure(ERROR_DISK_FULL);
        }
        bytes = bytes.subspan(written);
    }
    return std::nullopt;
}

std::optional<LoadError> ReplacementFile::Finish() {
    const HANDLE file = Handle(handle_);
    handle_ = -1;
    DWORD err = 0;
    if (!::FlushFileBuffers(file)) {
        err = ::GetLastError();
    }
    if (!::CloseHandle(file) && err == 0) {
        err = ::GetLastError();
    }
    return err == 0 ? std::nullopt : std::optional<LoadError>(Failure(err));
}

// ReplaceFileW keeps the target's security descriptor and attributes, as the
// rename on POSIX keeps its mode. Where there is no target yet, or Windows
// removed it without moving the new file in, a rename puts the file there;
// write-through makes it lasting before the call returns.
std::optional<LoadError> ReplacementFile::Replace(const std::filesystem::path& target) {
    const bool exists = ::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (exists && ::ReplaceFileW(target.c_str(), path_.c_str(), nullptr,
                                 REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        placed_ = true;
        return std::nullopt;
    }
    if (exists && ::GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
        return LastFailure(target);
    }
    if (!::MoveFileExW(path_.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return LastFailure(target);
    }
    placed_ = true;
    return std::nullopt;
}

} // namespace habitability

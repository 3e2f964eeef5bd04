// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The table's file on Windows: the only place that calls it. Paths are wide
// (std::filesystem::path keeps UTF-16 here), so every name reaches the system
// exactly as the user gave it.
#include "habitability/system/SystemFileChange.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>
#include <sddl.h>

namespace habitability::system {

using table::LoadError;
using table::LoadFailure;

namespace {

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t Stored(HANDLE handle) {
    return reinterpret_cast<std::intptr_t>(handle);
}

// INVALID_HANDLE_VALUE is -1 as well, so a failed CreateFileW reads as closed.
bool IsOpen(std::intptr_t handle) {
    return handle != -1;
}

// text in UTF-8.
std::string Utf8(const std::wstring& text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(size, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                          nullptr, nullptr);
    return utf8;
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
    return Utf8(text);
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
LoadError FailureOf(DWORD err, const std::filesystem::path& path = {}) {
    constexpr std::pair<DWORD, LoadFailure> kinds[] = {
        {ERROR_FILE_NOT_FOUND, LoadFailure::FileNotFound},
        {ERROR_INVALID_NAME, LoadFailure::InvalidFilename},
        {ERROR_BAD_PATHNAME, LoadFailure::InvalidFilename},
        {ERROR_INVALID_DRIVE, LoadFailure::InvalidFilename},
        {ERROR_FILENAME_EXCED_RANGE, LoadFailure::NameTooLong},
        {ERROR_TOO_MANY_OPEN_FILES, LoadFailure::TooManyOpenFiles},
        {ERROR_ACCESS_DENIED, LoadFailure::AccessDenied},
        {ERROR_SHARING_VIOLATION, LoadFailure::InUse},
    };
    LoadFailure kind = LoadFailure::SystemError;
    for (const auto& [code, named] : kinds) {
        kind = code == err ? named : kind;
    }
    if (err == ERROR_PATH_NOT_FOUND) {
        kind = FileOnTheWay(path) ? LoadFailure::NotAFolderOnTheWay : LoadFailure::FolderNotFound;
    }
    // Some file systems report a part longer than they keep as a file or
    // folder that is not there.
    if ((err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) && PartTooLong(path)) {
        kind = LoadFailure::NameTooLong;
    }
    return LoadError(kind, static_cast<int>(err), SystemText(err));
}

LoadError LastFailure(const std::filesystem::path& path = {}) {
    return FailureOf(::GetLastError(), path);
}

// Whether a change is putting its replacement in path's place: ReplaceFileW
// takes the old file away before the new one has its name, which until then
// is a replacement's.
bool BeingReplaced(const std::filesystem::path& path) {
    std::filesystem::path pattern = path;
    std::filesystem::path name = ReplacementPrefix(path.filename());
    name += L"*";
    pattern.replace_filename(name);
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::FindClose(search);
    return true;
}

// CreateFileW for an existing file, tried again while a change of it shuts
// this open out, for at most LockPatienceMilliseconds; err says why it failed.
HANDLE OpenWaiting(const std::filesystem::path& path, DWORD access, DWORD share, DWORD flags,
                   DWORD& err) {
    const ULONGLONG deadline = ::GetTickCount64() + LockPatienceMilliseconds;
    for (;;) {
        const HANDLE file =
            ::CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING, flags, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            return file;
        }
        err = ::GetLastError();
        // Not found while a replacement takes its place, or found again
        // by now: the replacement has just taken it.
        const bool passing = err == ERROR_SHARING_VIOLATION ||
                             (err == ERROR_FILE_NOT_FOUND &&
                              (BeingReplaced(path) ||
                               ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES));
        if (!passing || ::GetTickCount64() >= deadline) {
            return file;
        }
        ::Sleep(10);
    }
}

std::int64_t Nanoseconds(LARGE_INTEGER time) {
    return time.QuadPart * 100; // 100 ns ticks
}

bool Signature(HANDLE file, FileSignature& signature) {
    BY_HANDLE_FILE_INFORMATION information{};
    FILE_BASIC_INFO times{};
    if (!::GetFileInformationByHandle(file, &information)) {
        return false;
    }
    const bool timed = ::GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times);
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    signature =
        FileSignature{information.dwVolumeSerialNumber,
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
    return true;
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
    FileSignature signature;
    const bool known = Signature(file, signature);
    ::CloseHandle(file);
    if (!known) {
        return std::nullopt;
    }
    return signature;
}

SystemFile::~SystemFile() {
    if (IsOpen(handle_)) {
        ::CloseHandle(AsHandle(handle_));
    }
}

// Shared for reading only: a program that has the file open for writing makes
// the open fail with a sharing violation, and no one can write to it, cut it,
// rename or delete it while it is read. Other readers share it. A change in
// progress is waited for; only one that lasts beyond that stops the load.
std::optional<LoadError> SystemFile::Open(const std::filesystem::path& path) {
    if (path.empty()) {
        return FailureOf(ERROR_FILE_NOT_FOUND);
    }
    DWORD err = 0;
    const HANDLE file =
        OpenWaiting(path, GENERIC_READ, FILE_SHARE_READ, FILE_FLAG_SEQUENTIAL_SCAN, err);
    if (file == INVALID_HANDLE_VALUE) {
        // A folder cannot be opened as a file, and Windows calls that access
        // denied.
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (err == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return LoadError(LoadFailure::IsAFolder);
        }
        return FailureOf(err, path);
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
    if (!::ReadFile(AsHandle(handle_), buffer, wanted, &got, nullptr)) {
        const DWORD err = ::GetLastError();
        if (err == ERROR_HANDLE_EOF) {
            return 0;
        }
        readError_ = FailureOf(err);
        return -1;
    }
    remaining_ -= got;
    return static_cast<long>(got);
}

// Windows has no call that gives fresh private pages their frames ahead of
// use: they fault in as they are written.
void PrepareForWriting(void*, std::size_t) {}

bool SystemFile::GrewSinceOpen() const {
    LARGE_INTEGER size{};
    return IsOpen(handle_) && ::GetFileSizeEx(AsHandle(handle_), &size) &&
           static_cast<std::uint64_t>(std::max<LONGLONG>(size.QuadPart, 0)) > sizeAtOpen_;
}

std::optional<LoadError> SystemFile::Close() {
    const HANDLE file = AsHandle(handle_);
    handle_ = -1;
    if (file != INVALID_HANDLE_VALUE && !::CloseHandle(file)) {
        return LastFailure();
    }
    return std::nullopt;
}

// The system's own calls, in its own types, that the seam's calls below wrap.
namespace native {

// The whole of bytes at offset, however the system splits the write.
DWORD WriteAt(HANDLE file, std::string_view bytes, std::uint64_t offset) {
    while (!bytes.empty()) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), wanted, &written, &at)) {
            return ::GetLastError();
        }
        if (written == 0) {
            return ERROR_DISK_FULL;
        }
        bytes.remove_prefix(written);
        offset += written;
    }
    return 0;
}

// As many of the file's bytes from offset as fit in into, fewer only at its
// end.
DWORD ReadAt(HANDLE file, std::uint64_t offset, char* into, std::size_t size, std::size_t& got) {
    got = 0;
    while (got < size) {
        OVERLAPPED at{};
        const std::uint64_t from = offset + got;
        at.Offset = static_cast<DWORD>(from);
        at.OffsetHigh = static_cast<DWORD>(from >> 32);
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(size - got, std::size_t{1} << 30));
        DWORD read = 0;
        if (!::ReadFile(file, into + got, wanted, &read, &at)) {
            const DWORD err = ::GetLastError();
            if (err == ERROR_HANDLE_EOF) {
                break;
            }
            return err;
        }
        if (read == 0) {
            break;
        }
        got += read;
    }
    return 0;
}

// The file's bytes from offset to its end as it is now.
DWORD ReadFrom(HANDLE file, std::uint64_t offset, std::string& bytes) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size)) {
        return ::GetLastError();
    }
    const auto end = static_cast<std::uint64_t>(std::max<LONGLONG>(size.QuadPart, 0));
    bytes.assign(static_cast<std::size_t>(end > offset ? end - offset : 0), '\0');
    std::size_t done = 0;
    const DWORD err = ReadAt(file, offset, bytes.data(), bytes.size(), done);
    bytes.resize(done);
    return err;
}

DWORD SetSize(HANDLE file, std::uint64_t size) {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(size);
    if (!::SetFilePointerEx(file, at, nullptr, FILE_BEGIN) || !::SetEndOfFile(file)) {
        return ::GetLastError();
    }
    return 0;
}

DWORD Flush(HANDLE file) {
    return ::FlushFileBuffers(file) ? 0 : ::GetLastError();
}

// ReplaceFileW has no write-through (its flag is not supported): flushing
// the folder makes the new name last through a crash where the file system
// can flush a folder at all.
void FlushFolder(const std::filesystem::path& folder) {
    const HANDLE handle = ::CreateFileW(
        folder.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        ::FlushFileBuffers(handle);
        ::CloseHandle(handle);
    }
}

std::wstring RandomNumber() {
    static std::mt19937_64 random(std::random_device{}() ^
                                  static_cast<std::uint64_t>(::GetCurrentProcessId()));
    return std::to_wstring(random() % 1'000'000'000);
}

// A new file beside file, under a name no file has yet (CREATE_NEW fails
// rather than write into one that is there), open for reading and writing
// and for no one else; its name in named. INVALID_HANDLE_VALUE and err when
// none can be made.
HANDLE NewFile(const std::filesystem::path& file, std::filesystem::path& named, DWORD& err) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = file;
        std::filesystem::path filename = ReplacementPrefix(file.filename());
        filename += RandomNumber();
        candidate.replace_filename(filename);
        const HANDLE handle = ::CreateFileW(candidate.c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                            nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            named = std::move(candidate);
            return handle;
        }
        err = ::GetLastError();
        if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS) {
            return INVALID_HANDLE_VALUE;
        }
    }
    err = ERROR_FILE_EXISTS;
    return INVALID_HANDLE_VALUE;
}

// ReplaceFileW gives the new file the old one's DACL, attributes and streams,
// but it stays the new file's owner's: only a file of the same owner is
// carried whole.
bool SameOwner(HANDLE from, HANDLE to) {
    PSID fromOwner = nullptr;
    PSID toOwner = nullptr;
    PSECURITY_DESCRIPTOR fromDescriptor = nullptr;
    PSECURITY_DESCRIPTOR toDescriptor = nullptr;
    const bool fromKnown =
        ::GetSecurityInfo(from, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &fromOwner, nullptr,
                          nullptr, nullptr, &fromDescriptor) == ERROR_SUCCESS;
    const bool toKnown =
        ::GetSecurityInfo(to, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &toOwner, nullptr,
                          nullptr, nullptr, &toDescriptor) == ERROR_SUCCESS;
    // A file system without security (FAT) has no owner to keep.
    const bool same = !fromKnown || fromOwner == nullptr ||
                      (toKnown && toOwner != nullptr && ::EqualSid(fromOwner, toOwner));
    ::LocalFree(fromDescriptor);
    ::LocalFree(toDescriptor);
    return same;
}

// The old file's attributes and creation time on its replacement. ReplaceFileW
// carries them too, but not everywhere (wine's does not).
bool TakeBasics(const FILE_BASIC_INFO& from, HANDLE to) {
    constexpr DWORD Carried = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                              FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED |
                              FILE_ATTRIBUTE_TEMPORARY;
    FILE_BASIC_INFO basics{}; // times of 0 stay as they are
    basics.CreationTime = from.CreationTime;
    basics.FileAttributes = from.FileAttributes & Carried;
    if (basics.FileAttributes == 0) {
        basics.FileAttributes = FILE_ATTRIBUTE_NORMAL; // 0 would leave the new file's
    }
    return ::SetFileInformationByHandle(to, FileBasicInfo, &basics, sizeof basics);
}

// Whether the file at path may leave its name now, as ReplaceFileW makes it:
// no other program holds it without sharing deletion, and the user may
// delete it. ReplaceFileW would fail otherwise, and wine's then leaves an
// empty temporary file in the folder.
bool MayLeaveItsName(const std::filesystem::path& path) {
    const HANDLE probe =
        ::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(probe);
    return true;
}

// GetFinalPathNameByHandleW answers in the \\?\ form; a path that fits
// without it is kept in the form the user reads (C:\tables\planets.dta,
// \\server\share\planets.dta), so that what the user is told, and the names
// made beside it, read as the user's own.
std::wstring WithoutLongPrefix(const std::wstring& path) {
    if (path.size() >= MAX_PATH) {
        return path;
    }
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) {
        return L"\\\\" + path.substr(8);
    }
    if (path.rfind(L"\\\\?\\", 0) == 0 && path.size() > 6 && path[5] == L':') {
        return path.substr(4);
    }
    return path;
}

std::mutex ownerHookMutex;
std::function<std::wstring(const std::filesystem::path&)> ownerHook;

// The account's name (DOMAIN\name), or the SID's text where none is known.
std::string AccountName(PSID sid) {
    wchar_t name[256];
    wchar_t domain[256];
    DWORD nameSize = 256;
    DWORD domainSize = 256;
    SID_NAME_USE use{};
    if (::LookupAccountSidW(nullptr, sid, name, &nameSize, domain, &domainSize, &use)) {
        return Utf8(domainSize > 0 ? std::wstring(domain) + L"\\" + name : std::wstring(name));
    }
    wchar_t* text = nullptr;
    std::string told = "?";
    if (::ConvertSidToStringSidW(sid, &text)) {
        told = Utf8(text);
        ::LocalFree(text);
    }
    return told;
}

// Whether sid is the process's user, or the owner it gives what it makes (an
// elevated administrator's files are the Administrators group's).
bool UsersSid(PSID sid) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return false;
    }
    bool same = false;
    for (const TOKEN_INFORMATION_CLASS kind : {TokenUser, TokenOwner}) {
        DWORD size = 0;
        ::GetTokenInformation(token, kind, nullptr, 0, &size);
        std::vector<char> buffer(size);
        if (size > 0 && ::GetTokenInformation(token, kind, buffer.data(), size, &size)) {
            const PSID user = kind == TokenUser
                                  ? reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid
                                  : reinterpret_cast<TOKEN_OWNER*>(buffer.data())->Owner;
            same = same || ::EqualSid(sid, user);
        }
    }
    ::CloseHandle(token);
    return same;
}

// Whether the file's owner, from its security descriptor, is the process's
// user; name: the owner's. A file system that keeps no owner (FAT) has no
// other user either.
bool OwnedByUser(HANDLE file, const std::filesystem::path& path, std::string& name) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                          nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
        name.assign(1, '?');
        return false;
    }
    std::function<std::wstring(const std::filesystem::path&)> hook;
    {
        const std::lock_guard<std::mutex> lock(ownerHookMutex);
        hook = ownerHook;
    }
    PSID planted = nullptr;
    if (const std::wstring text = hook ? hook(path) : std::wstring();
        !text.empty() && ::ConvertStringSidToSidW(text.c_str(), &planted)) {
        owner = planted;
    }
    bool own = true;
    if (owner != nullptr) {
        name = AccountName(owner);
        own = UsersSid(owner);
    }
    ::LocalFree(planted);
    ::LocalFree(descriptor);
    return own;
}

} // namespace native

using namespace native;

LoadError Failure(Error err, const std::filesystem::path& path) {
    return FailureOf(static_cast<DWORD>(err), path);
}

Error IoError() {
    return ERROR_IO_DEVICE;
}

// Write access with the file shared for reading only shuts out every other
// change (they ask for writing) and every loader (they share only reading)
// until the handle is closed. Deleting is shared because ReplaceFileW asks
// for it on the file it replaces.
std::optional<LoadError> Take(const std::filesystem::path& path, Taken& taken) {
    if (path.empty()) {
        return FailureOf(ERROR_FILE_NOT_FOUND);
    }
    DWORD err = 0;
    const HANDLE file =
        OpenWaiting(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                    FILE_ATTRIBUTE_NORMAL, err);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (err == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES) {
            // A folder cannot be opened as a file, and Windows calls that
            // access denied too.
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                return LoadError(LoadFailure::IsAFolder);
            }
            return LoadError(LoadFailure::ReadOnly, static_cast<int>(err), SystemText(err));
        }
        // Without its folder there is no file either, as on other systems: the
        // new one then cannot be made, and that failure names the folder.
        LoadError error = FailureOf(err, path);
        if (error.Kind == LoadFailure::FolderNotFound) {
            error.Kind = LoadFailure::FileNotFound;
        }
        return error;
    }
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        return LoadError(LoadFailure::NotARegularFile);
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file, &information) || !Signature(file, taken.Signature)) {
        err = ::GetLastError();
        ::CloseHandle(file);
        return FailureOf(err, path);
    }
    // The read-only attribute is the owner's word that the file stays as it
    // is, even where the open for writing succeeded (an administrator, wine).
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        ::CloseHandle(file);
        return LoadError(LoadFailure::ReadOnly, ERROR_ACCESS_DENIED,
                         SystemText(ERROR_ACCESS_DENIED));
    }
    taken.File = Stored(file);
    taken.Path = path;
    // The replacement goes beside the file the path leads to, and takes that
    // file's name: a symbolic link on the way stays a link.
    std::wstring found(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = ::GetFinalPathNameByHandleW(
            file, found.data(), static_cast<DWORD>(found.size()), FILE_NAME_NORMALIZED);
        if (length == 0) {
            break;
        }
        if (length < found.size()) {
            found.resize(length);
            taken.Path = WithoutLongPrefix(found);
            break;
        }
        found.assign(length, L'\0');
    }
    taken.OneName = information.nNumberOfLinks == 1;
    taken.MayReplace = taken.OneName && MayLeaveItsName(taken.Path);
    return std::nullopt;
}

Error SignatureOf(Handle file, FileSignature& signature) {
    return Signature(AsHandle(file), signature) ? 0 : ::GetLastError();
}

Error ReadFrom(Handle file, std::uint64_t offset, std::string& bytes) {
    return native::ReadFrom(AsHandle(file), offset, bytes);
}

Error ReadAt(Handle file, std::uint64_t offset, char* into, std::size_t size, std::size_t& got) {
    return native::ReadAt(AsHandle(file), offset, into, size, got);
}

Error WriteAt(Handle file, std::string_view bytes, std::uint64_t offset) {
    return native::WriteAt(AsHandle(file), bytes, offset);
}

Error SetSize(Handle file, std::uint64_t size) {
    return native::SetSize(AsHandle(file), size);
}

Error Flush(Handle file) {
    return native::Flush(AsHandle(file));
}

void FlushFolder(const std::filesystem::path& folder) {
    native::FlushFolder(folder);
}

void Close(Handle file) {
    if (file != NoHandle) {
        ::CloseHandle(AsHandle(file));
    }
}

// CREATE_NEW: never a file that someone else made first under the name.
// Deleting is asked for so that the change removes it through this handle.
Error CreatePrivate(const std::filesystem::path& path, Handle& file) {
    const HANDLE made = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    file = Stored(made);
    return made == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
}

void SetOwnerHook(std::function<std::wstring(const std::filesystem::path&)> hook) {
    const std::lock_guard<std::mutex> lock(ownerHookMutex);
    ownerHook = std::move(hook);
}

// Opened for reading and deleting, shared for reading and deleting only, so
// that no one writes it meanwhile; a reparse point (a symbolic link, a
// junction) itself rather than what it leads to.
Error OpenFound(const std::filesystem::path& path, Found& found) {
    found = {};
    HANDLE file =
        ::CreateFileW(path.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    const bool usable = file != INVALID_HANDLE_VALUE;
    if (!usable) {
        const DWORD err = ::GetLastError();
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) {
            return static_cast<Error>(err);
        }
        // One that this user may not read or remove is still told by its
        // owner.
        file = ::CreateFileW(path.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING,
                             FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return static_cast<Error>(err);
        }
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool ownedByUser = OwnedByUser(file, path, found.Owner);
    found.Own = usable && ownedByUser && ::GetFileType(file) == FILE_TYPE_DISK &&
                ::GetFileInformationByHandle(file, &information) &&
                (information.dwFileAttributes &
                 (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
                information.nNumberOfLinks == 1;
    if (found.Own) {
        found.File = Stored(file);
    } else {
        ::CloseHandle(file);
    }
    return 0;
}

// Through the handle: the name goes with the very file that was checked.
Error RemoveFound(const Found& found, const std::filesystem::path&) {
    if (!found.Own || !IsOpen(found.File)) {
        return ERROR_ACCESS_DENIED;
    }
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return ::SetFileInformationByHandle(AsHandle(found.File), FileDispositionInfo, &disposition,
                                        sizeof disposition)
               ? 0
               : static_cast<Error>(::GetLastError());
}

Error RenameFound(Found& found, const std::filesystem::path& from,
                  const std::filesystem::path& to) {
    if (!found.Own || !IsOpen(found.File)) {
        return ERROR_ACCESS_DENIED;
    }
    // Through the handle, never over a file (ReplaceIfExists left false).
    const std::wstring name = std::filesystem::absolute(to).native();
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::copy(name.begin(), name.end(), rename->FileName);
    if (::SetFileInformationByHandle(AsHandle(found.File), FileRenameInfo, rename,
                                     static_cast<DWORD>(buffer.size()))) {
        return 0;
    }
    const Error err = static_cast<Error>(::GetLastError());
    if (NameTaken(err) || err == ERROR_ACCESS_DENIED) {
        return err;
    }
    // Where the system renames no handle: by the name, which refuses a file
    // there as well, once no handle holds it.
    Close(found.File);
    found.File = NoHandle;
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)
               ? 0
               : static_cast<Error>(::GetLastError());
}

bool NameTaken(Error err) {
    return err == ERROR_FILE_EXISTS || err == ERROR_ALREADY_EXISTS;
}

std::filesystem::path StateFolder() {
    const wchar_t* local = ::_wgetenv(L"LOCALAPPDATA");
    if (local == nullptr || local[0] == L'\0') {
        return {};
    }
    return std::filesystem::path(local) / L"tessomir";
}

Error NewReplacement(const std::filesystem::path& path, bool, Replacement& made) {
    DWORD err = 0;
    made.File = Stored(NewFile(path, made.Name, err));
    return made.File == NoHandle ? static_cast<Error>(err) : 0;
}

bool CarryOver(const Taken& from, Handle to) {
    FILE_BASIC_INFO basics{};
    const HANDLE file = AsHandle(from.File);
    return ::GetFileInformationByHandleEx(file, FileBasicInfo, &basics, sizeof basics) &&
           SameOwner(file, AsHandle(to)) && TakeBasics(basics, AsHandle(to));
}

// ReplaceFileW and MoveFileExW take a file no one has open.
Placing Place(Replacement& replacement, const std::filesystem::path& path, bool creating,
              Error& err) {
    err = 0;
    Close(replacement.File);
    replacement.File = NoHandle;
    if (creating) {
        // Without MOVEFILE_REPLACE_EXISTING: never over a file that another
        // program made meanwhile.
        if (::MoveFileExW(replacement.Name.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)) {
            replacement.Name.clear();
            return Placing::Placed;
        }
        err = static_cast<Error>(::GetLastError());
        Drop(replacement);
        return Placing::Failed;
    }
    if (::ReplaceFileW(path.c_str(), replacement.Name.c_str(), nullptr, 0, nullptr, nullptr)) {
        replacement.Name.clear();
        return Placing::Placed;
    }
    DWORD failed = ::GetLastError();
    if (failed == ERROR_UNABLE_TO_MOVE_REPLACEMENT ||
        failed == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
        // The old file has left the name and the new one did not take it:
        // it takes it as a new file would.
        if (::MoveFileExW(replacement.Name.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)) {
            replacement.Name.clear();
            return Placing::Placed;
        }
        err = static_cast<Error>(::GetLastError());
        return Placing::Stranded;
    }
    // Every other failure leaves both files under their names (hard to tell
    // apart from the error alone: a folder that refuses the rename, another
    // program's handle that does not share deleting, an owner or DACL that
    // cannot be carried): the replacement is read again.
    const HANDLE written = ::CreateFileW(replacement.Name.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (written == INVALID_HANDLE_VALUE) {
        err = static_cast<Error>(::GetLastError());
        Drop(replacement);
        return Placing::Failed;
    }
    replacement.File = Stored(written);
    return Placing::Refused;
}

void RemoveName(const std::filesystem::path& path) {
    ::DeleteFileW(path.c_str());
}

} // namespace habitability::system

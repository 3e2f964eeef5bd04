// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/system/SystemFile.h"
#include "habitability/table/LoadError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <functional>
#endif

namespace habitability::system {

// The start of the names of the files that replace filename while they are
// written beside it ("." filename ".tessomir-"). Only a change that holds the
// table's lock ever makes one, so one found by another such change is left
// over from a write that was stopped, and may go.
inline std::filesystem::path ReplacementPrefix(const std::filesystem::path& filename) {
    std::filesystem::path prefix(".");
    prefix += filename;
    prefix += ".tessomir-";
    return prefix;
}

} // namespace habitability::system

// What changing a table's file needs from the operating system: the small
// calls that FileChange.cpp, the one strategy of a change, is made of. One
// implementation a system (SystemFilePosix.cpp, SystemFileWin32.cpp), beside
// the reading half of the seam (SystemFile.h). Each call does one thing and
// decides nothing: which path a change takes and what is put back is the
// strategy's.
namespace habitability::system {

// A descriptor or a handle, whichever the system gives.
using Handle = std::intptr_t;
inline constexpr Handle NoHandle = -1;

// The system's number for a failure (errno, GetLastError); 0 for none.
using Error = int;

// What the user is told of err, with path where the system's number alone
// does not say which file.
table::LoadError Failure(Error err, const std::filesystem::path& path = {});
// The number of a failed read or write of the disk (EIO, ERROR_IO_DEVICE).
Error IoError();

// A table file taken for a change: open for reading and writing, and shut to
// every other change and load until it is closed.
struct Taken {
    Handle File = NoHandle;
    // The file's own path, through symbolic links.
    std::filesystem::path Path;
    FileSignature Signature;
    // A new file renamed over it could be the same file for everyone: it has
    // one name, and may leave it.
    bool MayReplace = false;
    // It has no other name, in this folder or another (a hard link).
    bool OneName = true;
};

// Takes the file at path, waiting a moment for another change of it.
// FileNotFound when there is none; ReadOnly when it may not be written; InUse
// when another change holds it beyond the moment.
std::optional<table::LoadError> Take(const std::filesystem::path& path, Taken& taken);

// What the file at handle is now.
Error SignatureOf(Handle file, FileSignature& signature);
// Its bytes from offset to its end as it is now.
Error ReadFrom(Handle file, std::uint64_t offset, std::string& bytes);
// As many of its bytes from offset as fit in into (size of them); fewer, as
// got says, only at its end.
Error ReadAt(Handle file, std::uint64_t offset, char* into, std::size_t size, std::size_t& got);
// The whole of bytes at offset, however the system splits the write.
Error WriteAt(Handle file, std::string_view bytes, std::uint64_t offset);
Error SetSize(Handle file, std::uint64_t size);
// Its bytes on the disk, lastingly.
Error Flush(Handle file);
// A new, removed or renamed name in folder, lastingly, where the system can.
void FlushFolder(const std::filesystem::path& folder);
void Close(Handle file);

// A new file of one's own, at path: made for reading and writing, private to
// the user, and only if no file (or link) has the name yet; EEXIST
// (ERROR_FILE_EXISTS) when one has.
Error CreatePrivate(const std::filesystem::path& path, Handle& file);

// A file found by its name beside a table (a journal, a leftover), opened
// without following a link, and whether it is the user's own: a regular
// file of one name, the user's (POSIX: owned by the effective user and
// writable by no one else; Windows: its owner the process's user, and no
// reparse point). Only a file of one's own may be read, removed or renamed.
struct Found {
    // Open for reading, and on Windows for deleting, while it is the user's
    // own; NoHandle otherwise.
    Handle File = NoHandle;
    bool Own = false;
    // Its owner's name, for the user (the number where the system names none).
    std::string Owner;
};
// Opens the file at path as found; ENOENT (ERROR_FILE_NOT_FOUND) when no file
// or link has the name.
Error OpenFound(const std::filesystem::path& path, Found& found);
// Removes path's name if it still names found's file of the user's own, never
// a link; 0 too when nothing has the name any more. found stays open until
// closed.
Error RemoveFound(const Found& found, const std::filesystem::path& path);
// Gives found's file of the user's own, still at from, the name to, if no
// file has that name (NameTaken when one has). found stays open until closed,
// unless the system could only rename by the name.
Error RenameFound(Found& found, const std::filesystem::path& from, const std::filesystem::path& to);
// Whether err says a name is taken.
bool NameTaken(Error err);
// The user's own folder for what a program keeps between runs on this
// machine ($XDG_STATE_HOME/tessomir, %LOCALAPPDATA%\tessomir); empty when the
// system names none.
std::filesystem::path StateFolder();

// A new file that is to take a table's place, beside it.
struct Replacement {
    Handle File = NoHandle;
    // Its name while it has one (a file without a name has none).
    std::filesystem::path Name;
};

// Makes a new file beside the file at path, to take its place: forTable, a
// replacement of that file, private until it carries what the old one has;
// otherwise a new table, with the user's usual permissions.
Error NewReplacement(const std::filesystem::path& path, bool forTable, Replacement& made);
// Gives the replacement at to everything the taken file has beyond its bytes
// (owner, group, permissions, attributes); whether it now has them all.
bool CarryOver(const Taken& from, Handle to);

enum class Placing {
    Placed,   // the replacement has the name
    Refused,  // both files stay under their names; the replacement can be read
    Failed,   // nothing changed, and nothing can: err says why
    Stranded, // the old file left the name and the new one could not take it: it stays under its
              // own
};
// Gives the replacement path's name: over the file there, or, creating, only
// if no file has taken the name meanwhile.
Placing Place(Replacement& replacement, const std::filesystem::path& path, bool creating,
              Error& err);
// Removes a name of a file.
void RemoveName(const std::filesystem::path& path);

// Closes the replacement and removes its name.
inline void Drop(Replacement& replacement) {
    Close(replacement.File);
    replacement.File = NoHandle;
    if (!replacement.Name.empty()) {
        RemoveName(replacement.Name);
        replacement.Name.clear();
    }
}

#ifdef _WIN32
// Tests only: the owner, as a SID's text (S-1-5-...), that OpenFound reads
// for the file at a path instead of the one its security descriptor names;
// an empty answer, or no hook, reads the real one.
void SetOwnerHook(std::function<std::wstring(const std::filesystem::path&)> hook);
#endif

} // namespace habitability::system

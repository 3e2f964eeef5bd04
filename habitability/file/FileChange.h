// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/system/SystemFile.h"
#include "habitability/table/LoadError.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Changing a table's file without losing it or what makes it the file it is:
// the one strategy, written once over the system's calls
// (SystemFileChange.h).
namespace habitability::file {

// One change of a table file, made as a careful editor makes it.
//
// The file is opened for reading and writing and taken for this change:
// other changes of it, and loads, wait for it (at most a moment). A change
// that a crash cut off before is first undone (RecoverTable). Write puts the
// new content into a new file beside it when that file can carry all the old
// one has (owner, group, permissions, extended attributes and so ACLs, a
// single name), or else into the file itself, after its kept bytes: then the
// bytes it overwrites are first kept in a journal, flushed, so that whoever
// takes the file next can put them back if this change never ends. Commit
// makes the new content the file's, lastingly; until then it can be read
// back. Destroyed before Commit, the change leaves the file as it was and no
// file beside it.
class FileChange {
public:
    FileChange();
    FileChange(const FileChange&) = delete;
    FileChange& operator=(const FileChange&) = delete;
    ~FileChange();

    // Takes the file path leads to, through symbolic links. FileNotFound when
    // there is none (Create then makes one); ReadOnly when it may not be
    // written; InUse when another change holds it beyond the moment.
    std::optional<table::LoadError> Open(const std::filesystem::path& path);
    // Instead of Open: a new file at path, which Commit names only if nothing
    // has taken that name meanwhile.
    void Create(const std::filesystem::path& path);

    // Reads the opened file's bytes, which Bytes then gives until the change
    // ends.
    std::optional<table::LoadError> Read();
    // What Read found; empty before it, or without a file.
    const std::string& Bytes() const;
    // The new content, whose first kept bytes are the file's own.
    std::optional<table::LoadError> Write(std::string_view content, std::size_t kept);
    // Whether the disk's copy of what was written is content, read back a
    // piece at a time; an error when it cannot be read.
    std::optional<table::LoadError> CheckBack(std::string_view content, bool& same);
    std::optional<table::LoadError> Commit();

    // Whether the last Write went into the file itself.
    bool InPlace() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

// What was found of a change that a crash cut off, when a table was next
// taken.
struct TableRecovery {
    std::filesystem::path Table{};
    // The journal was whole and the table's: the old bytes are back.
    bool Undone = false;
    // Otherwise the journal was not applied (torn, another file's, or for a
    // table changed since) and went here, for the user to look at.
    std::filesystem::path SetAside{};
    // Neither, for a user who may not write the table: the journal stays
    // for one who may. The table was read as it was before the change when
    // the journal could be read and fitted, else as the change left it.
    bool ReadAsBefore = false;
    // Or a file at a journal's place that is not the user's own (another
    // user's, one that others may write, a link, a file of several names):
    // it was neither applied nor removed nor renamed, and the table was read
    // as it stands. Its owner's name.
    std::filesystem::path LeftAlone{};
    std::string Owner{};
};

// Undoes a change of the table at path that a crash cut off, if a journal of
// one of the user's own is there for it, taking the table as a change does.
// A load calls it when it finds a file at a journal's place
// (InterruptedChangeAt).
void RecoverTable(const std::filesystem::path& path);
// Whether a file is at a journal's place for the table at path, which is the
// file signature names: the user's own journal of a change cut off, or a file
// that recovering tells as left alone.
bool InterruptedChangeAt(const std::filesystem::path& path, const system::FileSignature& signature);
// For a user who may not write the table at path, and so cannot undo a
// change of it that a crash cut off: the bytes it had before that change,
// when a journal of the user's own can be read and fits bytes, the table's
// bytes now; else bytes. Told as a recovery either way, and a file at a
// journal's place that is not the user's own as left alone.
std::string TableBeforeCutOff(const std::filesystem::path& path, const system::FileSignature& table,
                              std::string bytes);
// What recoveries found since the last call, in order, for the window to tell
// once. Any thread.
std::vector<TableRecovery> TakeTableRecoveries();

// Tests only: called before each call to the system that a change makes,
// with what the call is, to let it go ahead, fail as the disk would, or stop
// the change there as a crash would: that call and every later one of the
// change do nothing, and nothing is cleaned up. Empty: every call goes ahead.
enum class ChangeStep { Go, Fail, Stop };
void SetChangeStepHook(std::function<ChangeStep(const char* call)> hook);

} // namespace habitability::file

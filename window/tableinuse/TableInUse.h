// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/file/TableChange.h"
#include "habitability/system/SystemFile.h"
#include "habitability/table/LoadError.h"
#include "habitability/table/ReferenceTable.h"

#include <QObject>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QFileSystemWatcher;
class QUndoStack;
class QTimer;

namespace tessomir::tableinuse {

// The start-up table, read on a thread of its own from the moment its name is
// known: the read goes on while the application connects to the display and
// the window is built. A table of 64 KiB or less, or none, is read when the
// table in use waits for it, by the thread that waits. The table in use takes
// it over.
class StartupTableRead {
public:
    // The table of startupTable, or of planets.dta in the current folder when
    // it is empty.
    explicit StartupTableRead(const std::filesystem::path& startupTable = {});

private:
    friend class TableInUse;
    struct Result {
        std::optional<habitability::system::FileSignature> Signature; // just before the read
        std::optional<habitability::table::LoadError> Error;
    };
    // Empty: the start-up default, planets.dta opened by its bare name.
    std::filesystem::path named;
    std::filesystem::path file; // absolute
    habitability::table::ReferenceTablePtr table;
    std::future<Result> result;
};

// The reference table every evaluation reads, and the file it comes from.
//
// Read once at start-up, and only then, when the table is the default one.
// Once the user names a table (on the command line, by opening, dropping or
// reloading one), the file is followed: when it changes on disk it is read
// again by itself. A table replaces the one in use only when it loads without
// error.
class TableInUse : public QObject {
    Q_OBJECT
public:
    // The table read, which LoadAtStartup waits for.
    explicit TableInUse(StartupTableRead read, QObject* parent = nullptr);
    explicit TableInUse(const std::filesystem::path& startupTable = {}, QObject* parent = nullptr)
        : TableInUse(StartupTableRead(startupTable), parent) {}
    ~TableInUse() override;

    const habitability::table::ReferenceTable& Table() const { return *table; }
    // The file the table in use came from (absolute), or was to come from
    // when the start-up load failed.
    const std::filesystem::path& File() const { return file; }
    // There is a file at File(): adding a planet writes into it rather than
    // creating it.
    bool FileExists() const;
    // Why the load at start-up failed, until another table is in use.
    const std::optional<habitability::table::LoadError>& StartupFailure() const {
        return startupFailure;
    }
    // What the last load or change the user asked for (and the reloads since)
    // found of a change that a crash had cut off: undone, or its journal set
    // aside. Told once: the next such load or change forgets it.
    const QString& Recovery() const { return recovery; }

    // Reads the start-up table straight into the table in use, which keeps
    // what was read before a failure; the failure, if any. A table named at
    // start-up is followed from then on, and is Chosen when it loads.
    std::optional<habitability::table::LoadError> LoadAtStartup();
    // Reads the file apart and puts it in use only if nothing failed; either
    // way, follows it from then on.
    void Replace(const std::filesystem::path& path);
    void Reload() { Replace(file); }

    // Adds record at the end of the table's file, or creates the file with
    // the record alone when there is none, and puts the table read back from
    // it in use (Replaced). On a failure the file and the table in use stay;
    // a file changed on disk since it was read is read again first.
    std::optional<habitability::file::ChangeError>
    Append(const habitability::table::ReferenceRecord& record);
    // Makes change in the table's file as Append adds, and puts it on the
    // history as text ("Remove Known Planet"), unless the change created the
    // file.
    std::optional<habitability::file::ChangeError>
    Change(const habitability::file::RecordChange& change, const QString& text);
    // Makes the changes one after the other, each as Change makes it, and
    // puts them on the history as one, which one undo takes back. Stops at
    // the first that fails: those made before it stay, on the history.
    std::optional<habitability::file::ChangeError>
    Change(std::span<const habitability::file::RecordChange> changes, const QString& text);
    // The changes made, to undo and make again. An undo or a redo that is
    // refused (another program has changed the file since, say) leaves the
    // file as it is and the history empty, and is reported (EditFailed) once
    // the history has returned from it.
    QUndoStack* History() const { return history; }

    // The lines of the file on which the given records of the table in use
    // start; none when the file is no longer the one they were read from.
    std::optional<std::vector<std::int64_t>>
    RecordLines(std::span<const std::int32_t> records) const;

signals:
    // The table of path is now in use.
    void Replaced(const std::filesystem::path& path);
    // The table the user named, at start-up or since, is in use: the one to
    // start with next time.
    void Chosen(const std::filesystem::path& path);
    // Loading path failed; the table in use stays.
    void Failed(const habitability::table::LoadError& error, const std::filesystem::path& path);
    // An undo or a redo (what) was refused, and the history dropped. When
    // the file had changed on disk, it was read again (ChangedSinceRead,
    // with the failure of that read as its cause); otherwise the file and
    // the table stay.
    void EditFailed(const habitability::file::ChangeError& error, const QString& what);
    // The table was read again (another program changed its file, or
    // another table is in use), and the changes made before can no longer
    // be undone.
    void HistoryDropped();
    // The file is gone from its path; the table in use stays until it is
    // back.
    void FileGone();

private:
    friend class TableEdit;

    // Replace without the report: the failure, if any. HistoryDropped tells
    // of a history it drops, unless told not to.
    std::optional<habitability::table::LoadError> Load(const std::filesystem::path& fresh,
                                                       bool tellDropped = true);
    // Puts the splice's bytes in place, as safely as a change; undo receives
    // the splice that takes them out again. Replaced is left to the caller.
    std::optional<habitability::file::ChangeError>
    Splice(const habitability::file::ByteSplice& splice, habitability::file::ByteSplice* undo);
    // An undo or a redo was refused: once the history has returned from it,
    // the file is read again if it changed, the history is dropped, and
    // EditFailed tells.
    void HistoryRefused(const habitability::file::ChangeError& error, const QString& what);
    void PrepareSpare();
    // The spare holds the file's records as this object just wrote them.
    void Accept();
    // The table in use is the one just written.
    void TellReplaced();
    void Follow();
    void FileChanged();
    void TakeRecoveries();

    // Allocated once each (about 1.6 MB): a replacement is read into the
    // spare, and the two change places when it loads.
    habitability::table::ReferenceTablePtr table;
    habitability::table::ReferenceTablePtr spare;
    std::filesystem::path file;
    // Empty: the start-up default, planets.dta opened by its bare name.
    std::filesystem::path startupFile;
    std::optional<habitability::table::LoadError> startupFailure;
    QString recovery;

    // Follows the file and its folder once the user has named a table.
    QFileSystemWatcher* watcher = nullptr;
    QUndoStack* history = nullptr;
    // A save is a burst of changes; it loads once, when they have settled.
    QTimer* settleTimer = nullptr;
    // What the file looked like when last loaded: a change in the folder
    // reloads only when the file itself differs.
    std::optional<habitability::system::FileSignature> signature;
    // The table in use holds all the file gave at that signature: it loaded
    // without error.
    bool whole = false;
    bool forceReload = false;
    // The file as this object last wrote it: its own write is no change to
    // read again.
    std::optional<habitability::system::FileSignature> written;
    // A failed load's report is open; changes wait until it is closed.
    bool replacing = false;
    // The file as it was when it last failed to load: the same failure is
    // not reported again until it changes.
    std::optional<habitability::system::FileSignature> failedAt;
    // The file was there when last looked at: its going is told once.
    bool present = true;
    // An undo or redo is running: the history must not be cleared under it.
    bool inHistory = false;
    // A refused undo or redo waits to be told.
    bool refusalPending = false;

    // The start-up read. Last, so that it has ended before the table goes.
    std::future<StartupTableRead::Result> startupRead;
};

} // namespace tessomir::tableinuse

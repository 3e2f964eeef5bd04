// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "tableinuse/TableInUse.h"

#include "habitability/file/FileChange.h"
#include "habitability/file/ReferenceTableFile.h"
#include "habitability/file/TableLayout.h"
#include "system/ProgramSystem.h"
#include "texts/ShownText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMetaObject>
#include <QScopeGuard>
#include <QTimer>
#include <QUndoStack>
#include <cstdint>
#include <system_error>
#include <thread>
#include <utility>

namespace tessomir::tableinuse {

namespace {

// How long a file must stay unchanged after a change before it is reloaded:
// long enough to take a save's writes together, short enough to feel at once.
constexpr int SettleMilliseconds = 150;

// Taken once, when the table is named, and never tidied: "lnk/.." is the
// folder that holds lnk only when lnk is no symbolic link, so the path stays
// as the system resolved it when the table loaded.
std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute;
}

// A table of this size or less is read in less time than a thread takes to
// start, and a thread beside the application's set-up slows it by about as
// much as the thread does: it is read when the table in use waits for it.
constexpr std::uintmax_t ReadWhenWaitedForBytes = 64 * 1024;

bool ReadWhenWaitedFor(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // No file is as quick: its load only says so.
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    if (error || !std::filesystem::is_regular_file(status))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && size <= ReadWhenWaitedForBytes;
}

} // namespace

StartupTableRead::StartupTableRead(const std::filesystem::path& startupTable)
    : named(startupTable),
      file(Absolute(startupTable.empty()
                        ? std::filesystem::path(habitability::file::DefaultTableName)
                        : startupTable)),
      table(habitability::table::NewReferenceTable()) {
    // Nothing else touches the table until the table in use waits for it.
    // With no thread to be had, that wait reads it.
    result = std::async(
        ReadWhenWaitedFor(file) ? std::launch::deferred
                                : std::launch::async | std::launch::deferred,
        [into = table.get(), named = named, file = file, starter = std::this_thread::get_id()] {
            // Wanted only once the window is built: the display's server
            // and the building go first.
            if (std::this_thread::get_id() != starter)
                tessomir::system::LowerThisThreadsPriority();
            Result read;
            read.Signature = habitability::system::SignatureOf(file);
            read.Error = named.empty() ? habitability::file::LoadReferenceTable(*into)
                                       : habitability::file::LoadReferenceTable(*into, named);
            return read;
        });
}

TableInUse::TableInUse(StartupTableRead read, QObject* parent)
    : QObject(parent), table(std::move(read.table)), file(std::move(read.file)),
      startupFile(std::move(read.named)), startupRead(std::move(read.result)) {
    history = new QUndoStack(this);
    history->setUndoLimit(100);
    watcher = new QFileSystemWatcher(this);
    settleTimer = new QTimer(this);
    settleTimer->setObjectName(QStringLiteral("ReloadTimer"));
    settleTimer->setSingleShot(true);
    settleTimer->setInterval(SettleMilliseconds);
    connect(settleTimer, &QTimer::timeout, this, &TableInUse::FileChanged);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        forceReload = true;
        settleTimer->start();
    });
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, [this] { settleTimer->start(); });
}

TableInUse::~TableInUse() = default;

std::optional<habitability::table::LoadError> TableInUse::LoadAtStartup() {
    StartupTableRead::Result read = startupRead.get();
    signature = read.Signature;
    const auto error = std::move(read.Error);
    TakeRecoveries();
    whole = !error;
    startupFailure = error;
    // A table named on the command line is one the user chose.
    if (!startupFile.empty()) {
        Follow();
        // Once the window is up: remembering it may write the settings
        // through to the disk.
        if (!error)
            QTimer::singleShot(0, this, [this, chosen = file] { emit Chosen(chosen); });
    }
    return error;
}

bool TableInUse::FileExists() const {
    return habitability::system::SignatureOf(file).has_value();
}

void TableInUse::Replace(const std::filesystem::path& path) {
    const std::filesystem::path fresh = Absolute(path);
    recovery.clear();
    replacing = true;
    const auto done = qScopeGuard([this] { replacing = false; });
    if (const auto error = Load(fresh))
        emit Failed(*error, fresh);
}

std::optional<habitability::table::LoadError> TableInUse::Load(const std::filesystem::path& fresh,
                                                               bool tellDropped) {
    if (startupRead.valid())
        startupRead.wait();
    const auto freshSignature = habitability::system::SignatureOf(fresh);
    if (spare == nullptr)
        spare = habitability::table::NewReferenceTable();
    // Every record zero, as in a table never used: the spare may hold the
    // table that was in use before.
    spare->Records.fill({});
    spare->LastIndex = 0;
    const auto error = habitability::file::LoadReferenceTable(*spare, fresh);
    TakeRecoveries();
    if (error) {
        // The same file failing again waits for its next change.
        if (fresh == file) {
            signature = freshSignature;
            failedAt = freshSignature;
        }
        Follow();
        return error;
    }
    std::swap(table, spare);
    whole = true;
    startupFailure.reset();
    failedAt.reset();
    present = true;
    // Another table, or the file as another program left it: the history's
    // splices no longer apply.
    const bool dropped = history->count() > 0;
    if (inHistory)
        // Never under the command that runs: once it has returned.
        QMetaObject::invokeMethod(history, &QUndoStack::clear, Qt::QueuedConnection);
    else
        history->clear();
    file = fresh;
    signature = freshSignature;
    Follow();
    emit Replaced(file);
    emit Chosen(file);
    if (dropped && tellDropped)
        emit HistoryDropped();
    return std::nullopt;
}

// A change of the table's file on the history: undone and done again by the
// splices of the file's bytes that each gives the other, one a step of the
// change, in the order they were made.
class TableEdit : public QUndoCommand {
    Q_DECLARE_TR_FUNCTIONS(TableEdit)

public:
    TableEdit(TableInUse& table, const QString& text,
              std::vector<habitability::file::ByteSplice> undo)
        : QUndoCommand(text), table(table), undoSplices(std::move(undo)),
          redoSplices(undoSplices.size()) {}

    void undo() override {
        Run(false, tr("The change was not undone"), tr("The change was only partly undone"));
    }

    void redo() override {
        // Made already, before it was put on the history.
        if (made) {
            made = false;
            return;
        }
        Run(true, tr("The change was not made again"), tr("The change was only partly made again"));
    }

private:
    // Undoes the steps last first, or makes them again first first.
    void Run(bool forward, const QString& notDone, const QString& partly) {
        table.inHistory = true;
        const auto done = qScopeGuard([this] { table.inHistory = false; });
        const std::size_t steps = undoSplices.size();
        for (std::size_t i = 0; i < steps; ++i) {
            const std::size_t step = forward ? i : steps - 1 - i;
            auto& splice = forward ? redoSplices[step] : undoSplices[step];
            auto& back = forward ? undoSplices[step] : redoSplices[step];
            if (auto error = table.Splice(splice, &back)) {
                if (i > 0)
                    table.TellReplaced();
                // The file is no longer the one this history changed: the
                // stack drops this command as it returns, the rest after.
                setObsolete(true);
                table.HistoryRefused(*error, i > 0 ? partly : notDone);
                return;
            }
        }
        table.TellReplaced();
    }

    TableInUse& table;
    std::vector<habitability::file::ByteSplice> undoSplices;
    std::vector<habitability::file::ByteSplice> redoSplices;
    bool made = true;
};

std::optional<habitability::file::ChangeError>
TableInUse::Append(const habitability::table::ReferenceRecord& record) {
    return Change(habitability::file::AddRecords{{record}}, tr("Add Known Planet"));
}

std::optional<habitability::file::ChangeError>
TableInUse::Change(const habitability::file::RecordChange& change, const QString& text) {
    return Change(std::span(&change, 1), text);
}

std::optional<habitability::file::ChangeError>
TableInUse::Change(std::span<const habitability::file::RecordChange> changes, const QString& text) {
    std::vector<habitability::file::ByteSplice> undo;
    std::optional<habitability::file::ChangeError> failure;
    bool created = false;
    recovery.clear();
    for (const habitability::file::RecordChange& change : changes) {
        PrepareSpare();
        created = created || !signature.has_value();
        habitability::file::ByteSplice back;
        if (auto error = habitability::file::ChangeTableFile(
                file, change, signature, *spare, whole ? table.get() : nullptr, &back)) {
            TakeRecoveries();
            failure = std::move(error);
            break;
        }
        TakeRecoveries();
        Accept();
        undo.push_back(std::move(back));
    }
    if (!undo.empty()) {
        // A file this change made has no bytes to go back to.
        if (!created)
            history->push(new TableEdit(*this, text, std::move(undo)));
        TellReplaced();
    }
    // Read again at once, and told in the same report: a failed read is its
    // cause.
    if (failure && failure->Kind == habitability::file::ChangeFailure::ChangedSinceRead)
        failure->Cause = Load(file);
    return failure;
}

std::optional<habitability::file::ChangeError>
TableInUse::Splice(const habitability::file::ByteSplice& splice,
                   habitability::file::ByteSplice* undo) {
    recovery.clear();
    PrepareSpare();
    auto error = habitability::file::SpliceTableFile(file, splice, signature, *spare, undo);
    TakeRecoveries();
    if (error)
        return error;
    Accept();
    return std::nullopt;
}

void TableInUse::HistoryRefused(const habitability::file::ChangeError& error, const QString& what) {
    // Undo pressed again before the first refusal is told is the same
    // refusal: told once.
    if (std::exchange(refusalPending, true))
        return;
    // After the stack has returned from the command: clearing it, or a box's
    // own event loop, under the running command would pull it from under it.
    QTimer::singleShot(0, this, [this, error, what] {
        refusalPending = false;
        habitability::file::ChangeError told = error;
        // Changed on disk (or gone): what is there now is read, and the
        // report says what came of it.
        if (habitability::system::SignatureOf(file) != signature) {
            told.Kind = habitability::file::ChangeFailure::ChangedSinceRead;
            // The report tells of the history dropped.
            told.Cause = Load(file, false);
        }
        history->clear();
        emit EditFailed(told, what);
    });
}

void TableInUse::TakeRecoveries() {
    for (const habitability::file::TableRecovery& found :
         habitability::file::TakeTableRecoveries()) {
        if (!recovery.isEmpty())
            recovery += QLatin1Char('\n');
        const QString table = tessomir::texts::ShownPath(found.Table);
        if (found.Undone) {
            recovery += tr("A change of %1 that was cut off (by a crash or a power failure) "
                           "was undone: the table is as it was before it.")
                            .arg(table);
        } else if (!found.LeftAlone.empty()) {
            recovery += tr("%1 is named as a journal of %2, but you did not make it (its owner "
                           "is %3): it was left alone, not applied, and the table is shown as "
                           "it is on the disk.")
                            .arg(tessomir::texts::ShownPath(found.LeftAlone), table,
                                 QString::fromStdString(found.Owner));
        } else if (!found.SetAside.empty()) {
            recovery += tr("A change of %1 was cut off, and what it kept to undo it did not "
                           "fit the table, so it was not applied; it was set aside as %2.")
                            .arg(table, tessomir::texts::ShownPath(found.SetAside));
        } else if (found.ReadAsBefore) {
            recovery += tr("A change of %1 was cut off, and you may not write the table to "
                           "undo it: it is shown as it was before that change, and is undone "
                           "on the disk when someone who may write it opens it here.")
                            .arg(table);
        } else {
            recovery += tr("A change of %1 was cut off, and you may not write the table to "
                           "undo it: it is shown as that change left it, until someone who "
                           "may write it opens it here.")
                            .arg(table);
        }
    }
}

void TableInUse::PrepareSpare() {
    if (startupRead.valid())
        startupRead.wait();
    if (spare == nullptr)
        spare = habitability::table::NewReferenceTable();
    spare->Records.fill({});
    spare->LastIndex = 0;
}

void TableInUse::Accept() {
    std::swap(table, spare);
    whole = true;
    startupFailure.reset();
    failedAt.reset();
    present = true;
    signature = habitability::system::SignatureOf(file);
    written = signature;
    Follow();
}

void TableInUse::TellReplaced() {
    emit Replaced(file);
    emit Chosen(file);
}

std::optional<std::vector<std::int64_t>>
TableInUse::RecordLines(std::span<const std::int32_t> records) const {
    if (!signature || habitability::system::SignatureOf(file) != signature)
        return std::nullopt;
    return habitability::file::RecordLinesOfFile(file, records);
}

void TableInUse::Follow() {
    // The path as it is, as the loads resolve it.
    const QFileInfo info(file);
    const QString name = info.filePath();
    const QString folder = info.path();
    QStringList stale = watcher->files() + watcher->directories();
    stale.removeAll(name);
    stale.removeAll(folder);
    if (!stale.isEmpty())
        watcher->removePaths(stale);
    // The folder tells when a file is renamed over the table or comes back.
    if (!watcher->directories().contains(folder) && QFileInfo(folder).isDir())
        watcher->addPath(folder);
    if (!watcher->files().contains(name) && QFileInfo::exists(name))
        watcher->addPath(name);
}

void TableInUse::FileChanged() {
    if (replacing) {
        // The report of a failed load is open; look again once it is closed.
        settleTimer->start();
        return;
    }
    // A save that renames a new file over the old one ends the old one's watch.
    Follow();
    const auto now = habitability::system::SignatureOf(file);
    // Mid-save, or deleted: the table in use stays until the file is back.
    if (!now) {
        if (std::exchange(present, false))
            emit FileGone();
        return;
    }
    present = true;
    if (now == written) {
        forceReload = false;
        return;
    }
    // Reported already as it is now: not again until it changes.
    if ((!forceReload && now == signature) || now == failedAt) {
        forceReload = false;
        return;
    }
    forceReload = false;
    Replace(file);
}

} // namespace tessomir::tableinuse

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// How a table's file is changed, on every system: which path the new content
// takes, the journal that keeps what a write in place overwrites, putting it
// back, and recovering from a change that a crash cut off. The system's own
// calls are in SystemFilePosix.cpp and SystemFileWin32.cpp.
#include "habitability/file/FileChange.h"

#include "habitability/system/SystemFileChange.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>

namespace habitability::file {

using system::Error;
using system::FileSignature;
using system::Handle;
using system::NoHandle;
using table::LoadError;

namespace {

using system::Error;
using system::Handle;
using system::NoHandle;

std::mutex hookMutex;
std::function<ChangeStep(const char*)> stepHook;

std::mutex recoveriesMutex;
std::vector<TableRecovery> recoveries;

// A file left alone is told once, however often it is found before the
// window asks.
void Tell(TableRecovery recovery) {
    const std::lock_guard<std::mutex> lock(recoveriesMutex);
    if (!recovery.LeftAlone.empty() &&
        std::any_of(recoveries.begin(), recoveries.end(), [&](const TableRecovery& told) {
            return told.LeftAlone == recovery.LeftAlone && told.Table == recovery.Table;
        })) {
        return;
    }
    recoveries.push_back(std::move(recovery));
}

// A checksum eight bytes at a time: a megabyte in a fraction of a
// millisecond. It tells a torn or altered journal, and a block of the table
// that is not what the change wrote, from the real thing; it guards against
// accidents, not against someone who means harm: only a journal of the
// user's own is read at all (OpenJournal). Fed in pieces, so that a
// journal's old bytes are summed where they are rather than copied first.
class Checksummer {
public:
    // size: of all the pieces together.
    explicit Checksummer(std::uint64_t size) : hash_(0x243F6A8885A308D3ULL ^ size) {}

    void Add(std::string_view bytes) {
        while (!bytes.empty() && pending_ != 0) {
            Take(bytes);
        }
        for (; bytes.size() >= 8; bytes.remove_prefix(8)) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data(), 8);
            Mix(word);
        }
        while (!bytes.empty()) {
            Take(bytes);
        }
    }

    // The last word, zero-filled, is always mixed in.
    std::uint64_t Sum() {
        std::uint64_t last = 0;
        std::memcpy(&last, word_.data(), pending_);
        Mix(last);
        return hash_;
    }

private:
    void Mix(std::uint64_t word) {
        hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ULL;
        hash_ ^= hash_ >> 31;
    }

    void Take(std::string_view& bytes) {
        word_[pending_++] = bytes.front();
        bytes.remove_prefix(1);
        if (pending_ == 8) {
            std::uint64_t word;
            std::memcpy(&word, word_.data(), 8);
            Mix(word);
            pending_ = 0;
        }
    }

    std::uint64_t hash_;
    std::array<char, 8> word_{};
    std::size_t pending_ = 0;
};

std::uint64_t Checksum(std::string_view bytes) {
    Checksummer sum(bytes.size());
    sum.Add(bytes);
    return sum.Sum();
}

// The journal's first bytes, written last: a journal without them was never
// finished, so the table was never touched.
constexpr std::array<char, 8> JournalMark{'T', 's', 'm', 'J', 'r', 'n', 'l', '1'};
// The table's bytes a write in place overwrites are checked block by block
// against what the change wrote, at this grain (a page).
constexpr std::uint64_t BlockSize = 4096;

// What a write in place overwrites, and enough of what it writes to know the
// change's own bytes from another program's.
struct Journal {
    FileSignature Table; // before the change
    std::uint64_t Kept = 0;
    std::uint64_t NewSize = 0;
    // The old bytes from Kept to the old end: the change's own copy when it
    // writes the journal, the journal's bytes when one is read.
    std::string_view OldTail;
    // The checksums of the new bytes of each block the change overwrites:
    // from Kept to the smaller of the two sizes, in blocks at multiples of
    // BlockSize.
    std::vector<std::uint64_t> NewBlocks;

    std::uint64_t OldSize() const { return Kept + OldTail.size(); }
    std::uint64_t Overwritten() const { return std::min(OldSize(), NewSize); }
};

// Calls f(start, end) for each block of [from, to).
template <class F> void ForEachBlock(std::uint64_t from, std::uint64_t to, F f) {
    for (std::uint64_t start = from; start < to;) {
        const std::uint64_t end = std::min((start / BlockSize + 1) * BlockSize, to);
        f(start, end);
        start = end;
    }
}

void Put(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

bool Get(std::string_view& in, std::uint64_t& value) {
    if (in.size() < 8) {
        return false;
    }
    value = 0;
    for (int i = 0; i < 8; ++i) {
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    }
    in.remove_prefix(8);
    return true;
}

// The journal's bytes around its old bytes: before them its mark, left
// zero, and what it says of the change; after them the blocks' checksums and
// the checksum of all but the mark.
struct Encoded {
    std::string Head;
    std::string Tail;
};

Encoded Encode(const Journal& journal) {
    Encoded out;
    out.Head.assign(JournalMark.size(), '\0');
    for (const std::uint64_t value :
         {journal.Table.Device, journal.Table.Identity, journal.Table.Size,
          static_cast<std::uint64_t>(journal.Table.Modified),
          static_cast<std::uint64_t>(journal.Table.Changed), journal.Kept, journal.NewSize,
          static_cast<std::uint64_t>(journal.OldTail.size()),
          static_cast<std::uint64_t>(journal.NewBlocks.size())}) {
        Put(out.Head, value);
    }
    for (const std::uint64_t block : journal.NewBlocks) {
        Put(out.Tail, block);
    }
    const std::string_view head = std::string_view(out.Head).substr(JournalMark.size());
    Checksummer sum(head.size() + journal.OldTail.size() + out.Tail.size());
    sum.Add(head);
    sum.Add(journal.OldTail);
    sum.Add(out.Tail);
    Put(out.Tail, sum.Sum());
    return out;
}

enum class Kind { Unfinished, Torn, Whole };

Kind Decode(std::string_view bytes, Journal& journal) {
    if (bytes.size() < JournalMark.size() ||
        std::all_of(bytes.begin(), bytes.begin() + JournalMark.size(),
                    [](char c) { return c == '\0'; })) {
        return Kind::Unfinished;
    }
    if (!std::equal(JournalMark.begin(), JournalMark.end(), bytes.begin()) || bytes.size() < 16) {
        return Kind::Torn;
    }
    std::string_view checked = bytes.substr(JournalMark.size(), bytes.size() - 16);
    std::string_view sum = bytes.substr(bytes.size() - 8);
    std::uint64_t expected = 0;
    if (!Get(sum, expected) || Checksum(checked) != expected) {
        return Kind::Torn;
    }
    std::uint64_t modified = 0, changed = 0, tail = 0, blocks = 0;
    if (!Get(checked, journal.Table.Device) || !Get(checked, journal.Table.Identity) ||
        !Get(checked, journal.Table.Size) || !Get(checked, modified) || !Get(checked, changed) ||
        !Get(checked, journal.Kept) || !Get(checked, journal.NewSize) || !Get(checked, tail) ||
        !Get(checked, blocks) || checked.size() / 8 < blocks ||
        checked.size() != tail + 8 * blocks) {
        return Kind::Torn;
    }
    journal.Table.Modified = static_cast<std::int64_t>(modified);
    journal.Table.Changed = static_cast<std::int64_t>(changed);
    journal.OldTail = checked.substr(0, tail);
    checked.remove_prefix(tail);
    journal.NewBlocks.resize(blocks);
    for (std::uint64_t& block : journal.NewBlocks) {
        Get(checked, block);
    }
    return Kind::Whole;
}

std::filesystem::path Folder(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The table's identity in a journal's name: its device and its number there.
std::string IdentityName(const FileSignature& table) {
    char name[40];
    std::snprintf(name, sizeof name, "%llx-%llx", static_cast<unsigned long long>(table.Device),
                  static_cast<unsigned long long>(table.Identity));
    return name;
}

// Where a journal of the table at file goes: beside it, or, where its folder
// takes no new file, in the user's state folder.
std::filesystem::path JournalBeside(const std::filesystem::path& file, const FileSignature& table) {
    std::filesystem::path name(".");
    name += file.filename();
    name += ".tessomir." + IdentityName(table) + ".journal";
    return Folder(file) / name;
}

std::filesystem::path JournalInStateFolder(const FileSignature& table) {
    const std::filesystem::path folder = system::StateFolder();
    if (folder.empty()) {
        return {};
    }
    // By identity alone: a table's name may be as long as a name can be.
    return folder / (IdentityName(table) + ".journal");
}

// The n'th name beside journal, for the user to find, under which a journal
// that was not applied is kept.
std::filesystem::path SetAsideName(const std::filesystem::path& table,
                                   const std::filesystem::path& journal, int n) {
    std::filesystem::path name = table.filename();
    name += ".journal-not-applied";
    if (n > 1) {
        name += "-";
        name += std::to_string(n);
    }
    return Folder(journal) / name;
}

// Where a journal of the table at file may be, in the order they are looked
// at: every reader of journals looks here and nowhere else.
std::array<std::filesystem::path, 2> JournalPlaces(const std::filesystem::path& file,
                                                   const FileSignature& table) {
    return {JournalBeside(file, table), JournalInStateFolder(table)};
}

bool NamedAt(const std::filesystem::path& at) {
    std::error_code error;
    return !at.empty() && std::filesystem::exists(std::filesystem::symlink_status(at, error));
}

enum class AtPlace { Nothing, LeftAlone, Own };

// Opens what is at a journal's place as found. A file there that is not the
// user's own is never read, removed or renamed: it is told, as left alone, of
// the table as the user named it.
AtPlace OpenJournal(const std::filesystem::path& at, const std::filesystem::path& table,
                    system::Found& found) {
    if (at.empty() || system::OpenFound(at, found) != 0) {
        return AtPlace::Nothing;
    }
    if (!found.Own) {
        Tell({.Table = table, .LeftAlone = at, .Owner = found.Owner});
        return AtPlace::LeftAlone;
    }
    return AtPlace::Own;
}

// Whether a file whose bytes, from the journal's Kept on, are the given ones
// (have) holds only what the journal's change could have left of it: each block it overwrites
// old or new, the old bytes past the new end until they are cut, and a size
// between the two.
bool LeftByChange(const Journal& found, std::string_view have) {
    const std::uint64_t low = std::min(found.OldSize(), found.NewSize);
    const std::uint64_t high = std::max(found.OldSize(), found.NewSize);
    const std::uint64_t size = found.Kept + have.size();
    if (size < low || size > high || found.Kept > low) {
        return false;
    }
    std::size_t blocks = 0;
    ForEachBlock(found.Kept, low, [&blocks](std::uint64_t, std::uint64_t) { ++blocks; });
    if (blocks != found.NewBlocks.size()) {
        return false;
    }
    const std::string_view old(found.OldTail);
    std::size_t block = 0;
    bool left = true;
    ForEachBlock(found.Kept, low, [&](std::uint64_t start, std::uint64_t end) {
        const std::string_view part = have.substr(start - found.Kept, end - start);
        left = left && (part == old.substr(start - found.Kept, end - start) ||
                        Checksum(part) == found.NewBlocks[block]);
        ++block;
    });
    const std::uint64_t oldUntil = std::min(size, found.OldSize());
    return left && (oldUntil <= low || have.substr(low - found.Kept, oldUntil - low) ==
                                           old.substr(low - found.Kept, oldUntil - low));
}

} // namespace

struct FileChange::State {
    system::Taken taken;
    // The table's path as the change was given it, as the user is told.
    std::filesystem::path opened;
    // A new file's path.
    std::filesystem::path path;
    bool creating = false;
    system::Replacement replacement;
    bool inPlace = false;
    bool committed = false;
    // A test stopped the change as a crash would.
    bool stopped = false;
    // Written in place: what the file had from kept on, to put back unless the
    // change is committed, and the journal that keeps it meanwhile.
    std::uint64_t oldSize = 0;
    std::uint64_t kept = 0;
    // Part of the bytes Read found when the file is still as it was then,
    // else its own copy in oldTailRead.
    std::string_view oldTail;
    std::string oldTailRead;
    // The file's bytes as Read found them, and what the file was then.
    std::string read;
    std::optional<FileSignature> readAt;
    bool touched = false;
    // The journal of the user's own that this change made or found, open.
    std::filesystem::path journal;
    system::Found journalFile;

    // Whether the next call to the system goes ahead: 0, or the failure that
    // stands for it.
    Error Step(const char* call) {
        if (stopped) {
            return system::IoError();
        }
        std::function<ChangeStep(const char*)> hook;
        {
            const std::lock_guard<std::mutex> lock(hookMutex);
            hook = stepHook;
        }
        switch (hook ? hook(call) : ChangeStep::Go) {
        case ChangeStep::Go:
            return 0;
        case ChangeStep::Stop:
            stopped = true;
            [[fallthrough]];
        case ChangeStep::Fail:
            break;
        }
        return system::IoError();
    }

    template <class Call> Error Do(const char* what, Call call) {
        if (const Error err = Step(what)) {
            return err;
        }
        return call();
    }

    // Nothing is cleaned up after a crash.
    void Drop() {
        if (!stopped) {
            system::Drop(replacement);
        }
    }

    void CloseTaken() {
        system::Close(taken.File);
        taken.File = NoHandle;
    }

    // Whether no journal is left.
    bool RemoveJournal() {
        if (journal.empty()) {
            return true;
        }
        if (Step("remove journal") != 0) {
            return false;
        }
        if (system::RemoveFound(journalFile, journal) != 0) {
            return false;
        }
        ForgetJournal();
        return true;
    }

    void ForgetJournal() {
        system::Close(journalFile.File);
        journalFile = {};
        journal.clear();
    }

    // The journal, whole and flushed where the next Tessomir finds it, before
    // the first byte of the file changes.
    Error WriteJournal(std::string_view content) {
        Journal entry;
        if (const Error err =
                Do("signature", [&] { return system::SignatureOf(taken.File, entry.Table); })) {
            return err;
        }
        entry.Kept = kept;
        entry.NewSize = content.size();
        entry.OldTail = oldTail;
        ForEachBlock(entry.Kept, entry.Overwritten(), [&](std::uint64_t start, std::uint64_t end) {
            entry.NewBlocks.push_back(Checksum(content.substr(start, end - start)));
        });
        const Encoded around = Encode(entry);

        // Beside the table, for whoever takes it next; a table of several
        // names is found through any of them only by its identity, in the
        // state folder.
        std::filesystem::path places[] = {JournalBeside(taken.Path, entry.Table),
                                          JournalInStateFolder(entry.Table)};
        if (!taken.OneName && !places[1].empty()) {
            std::swap(places[0], places[1]);
        }
        Handle file = NoHandle;
        std::filesystem::path at;
        Error err = system::IoError();
        for (const std::filesystem::path& place : places) {
            if (place.empty() || stopped) {
                continue;
            }
            if (place.parent_path() != Folder(taken.Path)) {
                std::error_code ignored;
                std::filesystem::create_directories(place.parent_path(), ignored);
            }
            err = Do("create journal", [&] { return system::CreatePrivate(place, file); });
            if (err == 0) {
                at = place;
                break;
            }
        }
        if (err != 0) {
            return err;
        }
        journal = at;
        journalFile.File = file;
        journalFile.Own = true;
        // The mark last: a journal cut off before it is unfinished, and the
        // table untouched. One flush makes both last; a power failure before
        // it ends leaves at worst a journal that does not fit, set aside.
        err = Do("write journal", [&] {
            const std::uint64_t tailAt = around.Head.size() + oldTail.size();
            Error written = system::WriteAt(file, around.Head, 0);
            if (written == 0) {
                written = system::WriteAt(file, oldTail, around.Head.size());
            }
            return written != 0 ? written : system::WriteAt(file, around.Tail, tailAt);
        });
        if (err == 0) {
            err = Do("mark journal", [&] {
                return system::WriteAt(file, std::string_view(JournalMark.data(), 8), 0);
            });
        }
        if (err == 0) {
            err = Do("flush journal", [&] { return system::Flush(file); });
        }
        if (err == 0) {
            err = Do("flush journal's folder", [&] {
                system::FlushFolder(Folder(at));
                return 0;
            });
        }
        if (err != 0) {
            RemoveJournal();
        }
        return err;
    }

    // The old bytes back where they were; the journal goes once they are on
    // the disk, and stays for the next Tessomir otherwise.
    void Restore() {
        if (touched) {
            Error err =
                Do("write back", [&] { return system::WriteAt(taken.File, oldTail, kept); });
            if (err == 0) {
                err = Do("set size back", [&] { return system::SetSize(taken.File, oldSize); });
            }
            if (err == 0) {
                err = Do("flush", [&] { return system::Flush(taken.File); });
            }
            if (err != 0) {
                return;
            }
            touched = false;
        }
        RemoveJournal();
    }

    Error WriteInPlace(std::string_view content, std::size_t keep) {
        inPlace = true;
        FileSignature now;
        if (const Error err =
                Do("signature", [&] { return system::SignatureOf(taken.File, now); })) {
            return err;
        }
        oldSize = now.Size;
        const std::uint64_t size = content.size();
        kept = std::min<std::uint64_t>({keep, oldSize, size});
        // The bytes Read found serve while the file is as it was then: a
        // megabyte read again is a megabyte of fresh memory.
        if (readAt == now && read.size() == oldSize) {
            oldTail = std::string_view(read).substr(kept);
        } else {
            if (const Error err =
                    Do("read", [&] { return system::ReadFrom(taken.File, kept, oldTailRead); })) {
                return err;
            }
            oldTail = oldTailRead;
        }
        oldSize = kept + oldTail.size();
        if (const Error err = WriteJournal(content)) {
            return err;
        }
        touched = true;
        // The part beyond the old end first: when it does not fit, nothing
        // of the old bytes has been touched.
        Error err = 0;
        if (size > oldSize) {
            err = Do("extend",
                     [&] { return system::WriteAt(taken.File, content.substr(oldSize), oldSize); });
        }
        const std::uint64_t end = std::min(size, oldSize);
        if (err == 0 && end > kept) {
            err = Do("overwrite", [&] {
                return system::WriteAt(taken.File, content.substr(kept, end - kept), kept);
            });
        }
        if (err == 0 && size < oldSize) {
            err = Do("truncate", [&] { return system::SetSize(taken.File, size); });
        }
        if (err == 0) {
            err = Do("flush", [&] { return system::Flush(taken.File); });
        }
        if (err != 0) {
            Restore();
        }
        return err;
    }

    // A write in place is the file's once its journal is gone; a journal
    // that stays would undo it, so the old bytes go back instead.
    std::optional<LoadError> Settle() {
        if (!RemoveJournal()) {
            Restore();
            return system::Failure(system::IoError());
        }
        committed = true;
        CloseTaken();
        return std::nullopt;
    }

    // A journal of the user's own that must not be applied goes aside under
    // a name that no file has, for the user to look at.
    void SetAside(system::Found& file, const std::filesystem::path& at) {
        if (Step("set journal aside") != 0) {
            return;
        }
        for (int n = 1; n <= 1000; ++n) {
            const std::filesystem::path aside = SetAsideName(taken.Path, at, n);
            const Error err = system::RenameFound(file, at, aside);
            if (err == 0) {
                Tell({.Table = opened, .SetAside = aside});
            }
            if (!system::NameTaken(err)) {
                return;
            }
        }
    }

    bool LeftByTheChange(const Journal& found, const FileSignature& now) {
        std::string bytes;
        return found.Kept <= now.Size &&
               Do("read", [&] { return system::ReadFrom(taken.File, found.Kept, bytes); }) == 0 &&
               bytes.size() + found.Kept == now.Size && LeftByChange(found, bytes);
    }

    // Puts back what a change cut off had overwritten, for each journal of
    // the file there is, or sets aside one that must not be applied.
    void Recover() {
        FileSignature table;
        if (Do("signature", [&] { return system::SignatureOf(taken.File, table); }) != 0) {
            return;
        }
        for (const std::filesystem::path& at : JournalPlaces(taken.Path, table)) {
            if (!NamedAt(at)) {
                continue;
            }
            system::Found file;
            AtPlace place = AtPlace::Nothing;
            if (Do("open journal",
                   [&] {
                       place = OpenJournal(at, opened, file);
                       return 0;
                   }) != 0 ||
                place != AtPlace::Own) {
                continue;
            }
            std::string bytes;
            if (Do("read journal", [&] { return system::ReadFrom(file.File, 0, bytes); }) != 0) {
                system::Close(file.File);
                continue;
            }
            Journal found;
            const Kind kind = Decode(bytes, found);
            if (kind == Kind::Unfinished) {
                // Cut off before it was whole, and so before the table changed.
                if (Step("remove journal") == 0) {
                    system::RemoveFound(file, at);
                }
                system::Close(file.File);
                continue;
            }
            if (kind == Kind::Torn || found.Table.Device != table.Device ||
                found.Table.Identity != table.Identity || !LeftByTheChange(found, table)) {
                SetAside(file, at);
                system::Close(file.File);
                continue;
            }
            oldSize = found.OldSize();
            kept = found.Kept;
            oldTailRead.assign(found.OldTail);
            oldTail = oldTailRead;
            touched = true;
            journal = at;
            journalFile = std::exchange(file, {});
            Restore();
            if (!touched && journal.empty()) {
                if (Step("flush journal's folder") == 0) {
                    system::FlushFolder(Folder(at));
                }
                Tell({.Table = opened, .Undone = true});
            }
            oldTail = {};
            oldTailRead.clear();
            touched = false;
            ForgetJournal();
            Do("signature", [&] { return system::SignatureOf(taken.File, table); });
        }
        taken.Signature = table;
    }
};

FileChange::FileChange() : state_(std::make_unique<State>()) {}

FileChange::~FileChange() {
    State& state = *state_;
    // Stopped as a crash would stop it: the system closes what was open, and
    // nothing else happens.
    if (!state.committed && !state.stopped) {
        state.Drop();
        if (state.inPlace) {
            state.Restore();
        }
    }
    system::Close(state.replacement.File);
    system::Close(state.journalFile.File);
    state.CloseTaken(); // and with it the lock
}

std::optional<LoadError> FileChange::Open(const std::filesystem::path& path) {
    State& state = *state_;
    if (const Error err = state.Step("take")) {
        return system::Failure(err, path);
    }
    state.opened = path;
    if (auto error = system::Take(path, state.taken)) {
        return error;
    }
    state.Recover();
    return std::nullopt;
}

void FileChange::Create(const std::filesystem::path& path) {
    state_->creating = true;
    state_->path = path;
}

std::optional<LoadError> FileChange::Read() {
    State& state = *state_;
    // The old bytes of a write in place may be part of the last read.
    if (!state.oldTail.empty() && state.oldTail.data() != state.oldTailRead.data()) {
        state.oldTailRead.assign(state.oldTail);
        state.oldTail = state.oldTailRead;
    }
    state.read.clear();
    state.readAt.reset();
    if (state.taken.File == NoHandle) {
        return std::nullopt;
    }
    FileSignature at;
    if (const Error err = state.Do("read", [&] {
            const Error signed_ = system::SignatureOf(state.taken.File, at);
            return signed_ != 0 ? signed_ : system::ReadFrom(state.taken.File, 0, state.read);
        })) {
        state.read.clear();
        return system::Failure(err);
    }
    // A file that changed size while it was read is not what was read.
    if (at.Size == state.read.size()) {
        state.readAt = at;
    }
    return std::nullopt;
}

const std::string& FileChange::Bytes() const {
    return state_->read;
}

std::optional<LoadError> FileChange::Write(std::string_view content, std::size_t kept) {
    State& state = *state_;
    // Without a file taken, or a new one to make, there is nothing to write.
    if (!state.creating && state.taken.File == NoHandle) {
        return system::Failure(system::IoError());
    }
    state.Drop();
    if (state.inPlace) {
        state.Restore();
        state.inPlace = false;
    }
    if (state.creating) {
        const Error err = state.Do("new file", [&] {
            return system::NewReplacement(state.path, false, state.replacement);
        });
        if (err != 0) {
            return system::Failure(err, state.path);
        }
    } else if (state.taken.MayReplace) {
        // A folder that takes no new file, a name too long to take the prefix,
        // or a file whose owner and attributes cannot be carried, leaves the
        // file itself.
        const Error err = state.Do("new file", [&] {
            return system::NewReplacement(state.taken.Path, true, state.replacement);
        });
        if (err == 0 && state.Do("carry over", [&] {
                return system::CarryOver(state.taken, state.replacement.File) ? 0
                                                                              : system::IoError();
            }) != 0) {
            state.Drop();
        }
    }
    if (state.replacement.File == NoHandle) {
        if (const Error err = state.WriteInPlace(content, kept)) {
            return system::Failure(err);
        }
        return std::nullopt;
    }
    Error err =
        state.Do("write", [&] { return system::WriteAt(state.replacement.File, content, 0); });
    if (err == 0) {
        err = state.Do("flush", [&] { return system::Flush(state.replacement.File); });
    }
    if (err != 0) {
        state.Drop();
        return system::Failure(err);
    }
    return std::nullopt;
}

std::optional<LoadError> FileChange::CheckBack(std::string_view content, bool& same) {
    State& state = *state_;
    const Handle file =
        state.replacement.File != NoHandle ? state.replacement.File : state.taken.File;
    same = false;
    // A piece at a time in one small buffer: a whole copy would be a
    // megabyte of fresh memory.
    std::string piece(std::size_t{1} << 16, '\0');
    const Error err = state.Do("read back", [&] {
        for (std::uint64_t at = 0;; at += piece.size()) {
            std::size_t got = 0;
            if (const Error failed = system::ReadAt(file, at, piece.data(), piece.size(), got)) {
                return failed;
            }
            const std::string_view expected =
                content.substr(std::min<std::uint64_t>(at, content.size()));
            if (std::string_view(piece.data(), got) != expected.substr(0, piece.size())) {
                return 0;
            }
            if (got < piece.size()) {
                same = true;
                return 0;
            }
        }
    });
    if (err != 0) {
        return system::Failure(err);
    }
    return std::nullopt;
}

std::optional<LoadError> FileChange::Commit() {
    State& state = *state_;
    if (state.stopped) {
        return system::Failure(system::IoError());
    }
    if (state.inPlace) {
        return state.Settle();
    }
    const std::filesystem::path& path = state.creating ? state.path : state.taken.Path;
    Error err = 0;
    system::Placing placing = system::Placing::Failed;
    err = state.Do("rename", [&] {
        Error placed = 0;
        placing = system::Place(state.replacement, path, state.creating, placed);
        return placed;
    });
    switch (placing) {
    case system::Placing::Placed:
        state.committed = true;
        // The file goes to the next change now rather than when this one ends.
        state.CloseTaken();
        state.Do("flush folder", [&] {
            system::FlushFolder(Folder(path));
            return 0;
        });
        return std::nullopt;
    case system::Placing::Stranded:
        // The new content is then only under the replacement's name: it stays
        // there rather than be lost too.
        system::Close(state.replacement.File);
        state.replacement = {};
        return system::Failure(err, path);
    case system::Placing::Failed:
        state.Drop();
        return system::Failure(err != 0 ? err : system::IoError(), path);
    case system::Placing::Refused:
        break;
    }
    // A file that cannot be replaced (a mount of its own, a folder that
    // refuses the name or the rename) takes the same verified bytes in place.
    std::string content;
    err = state.Do("read", [&] { return system::ReadFrom(state.replacement.File, 0, content); });
    state.Drop();
    if (err == 0) {
        err = state.WriteInPlace(content, 0);
    }
    std::string back;
    if (err == 0 &&
        (err = state.Do("read back",
                        [&] { return system::ReadFrom(state.taken.File, 0, back); })) == 0 &&
        back != content) {
        state.Restore();
        err = system::IoError();
    }
    if (err != 0) {
        return system::Failure(err);
    }
    return state.Settle();
}

bool FileChange::InPlace() const {
    return state_->inPlace;
}

void RecoverTable(const std::filesystem::path& path) {
    FileChange change;
    change.Open(path);
}

bool InterruptedChangeAt(const std::filesystem::path& path, const FileSignature& signature) {
    std::error_code error;
    std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error) {
        file = path;
    }
    const auto places = JournalPlaces(file, signature);
    return std::any_of(places.begin(), places.end(), NamedAt);
}

std::string TableBeforeCutOff(const std::filesystem::path& path, const FileSignature& table,
                              std::string bytes) {
    std::error_code error;
    std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error) {
        file = path;
    }
    bool own = false;
    bool leftAlone = false;
    for (const std::filesystem::path& at : JournalPlaces(file, table)) {
        system::Found journal;
        const AtPlace place = OpenJournal(at, path, journal);
        leftAlone = leftAlone || place == AtPlace::LeftAlone;
        if (place != AtPlace::Own) {
            continue;
        }
        own = true;
        std::string kept;
        const Error err = system::ReadFrom(journal.File, 0, kept);
        system::Close(journal.File);
        Journal found;
        if (err == 0 && Decode(kept, found) == Kind::Whole && found.Table.Device == table.Device &&
            found.Table.Identity == table.Identity && found.Kept <= bytes.size() &&
            LeftByChange(found, std::string_view(bytes).substr(found.Kept))) {
            bytes.resize(found.Kept);
            bytes += found.OldTail;
            Tell({.Table = path, .ReadAsBefore = true});
            return bytes;
        }
    }
    // Only files left alone: the table is what it is, and they are told.
    if (own || !leftAlone) {
        Tell({.Table = path});
    }
    return bytes;
}

std::vector<TableRecovery> TakeTableRecoveries() {
    const std::lock_guard<std::mutex> lock(recoveriesMutex);
    return std::exchange(recoveries, {});
}

void SetChangeStepHook(std::function<ChangeStep(const char* call)> hook) {
    const std::lock_guard<std::mutex> lock(hookMutex);
    stepHook = std::move(hook);
}

} // namespace habitability::file

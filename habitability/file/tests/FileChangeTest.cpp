// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Changing a table's file as a careful editor does (FileChange): adding a
// record in every form a file comes in, refusals that leave the file as it
// was, failures of the disk and the folder that must not lose or half-write
// it, and a change cut off at any of its steps.
#include "habitability/file/FileChange.h"

#include "habitability/file/TableChange.h"
#include "habitability/table/TableText.h"
#include "habitability/testing/ChildProcess.h"
#include "habitability/testing/TableFileFixtures.h"

#ifndef _WIN32
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <pwd.h>
#include <set>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#endif

namespace habitability::file {

using system::FileSignature;
using system::SignatureOf;
using table::LoadFailure;
using table::ReadTableText;
using table::ReferenceCapacity;
using table::ReferenceRecord;
using table::ReferenceTable;
using testsupport::Describe;
using testsupport::Names;
using testsupport::ReadBytes;
using testsupport::RecordsText;
using testsupport::TempFolder;
using testsupport::TextForm;
using testsupport::TextForms;
using testsupport::Utf16;

namespace {

namespace fs = std::filesystem;

constexpr ReferenceRecord Added{77, 1, 2, 3};
const std::vector<ReferenceRecord> TwoOld{{90, 5, 10, 20}, {60, 20, 30, 40}};

struct LastLine {
    const char* Name;
    // Before and after, in ASCII, with E for the line end; after empty when
    // the append must refuse.
    std::string Before;
    std::string After;
    std::vector<ReferenceRecord> Old; // the old records, which the new one follows
    std::optional<ChangeFailure> Refusal = std::nullopt;
};

const LastLine LastLines[] = {
    {"ended", "90 5 10 20E60 20 30 40E", "90 5 10 20E60 20 30 40E77 1 2 3E", TwoOld},
    {"not ended", "90 5 10 20E60 20 30 40", "90 5 10 20E60 20 30 40E77 1 2 3E", TwoOld},
    {"not ended, text after the numbers", "90 5 10 20E60 20 30 40 note",
     "90 5 10 20E60 20 30 40 noteE77 1 2 3E", TwoOld},
    {"ended, blank lines after", "90 5 10 20E60 20 30 40EE  E",
     "90 5 10 20E60 20 30 40EE  E77 1 2 3E", TwoOld},
    {"a record over two lines", "90 5E10 20E60 20 30 40E", "90 5E10 20E60 20 30 40E77 1 2 3E",
     TwoOld},
    {"incomplete", "90 5 10 20E60 20 30", "", {}, ChangeFailure::IncompleteLastRecord},
    {"incomplete, one number", "90 5 10 20E60E", "", {}, ChangeFailure::IncompleteLastRecord},
    {"end-of-data byte",
     "90 5 10 20E60 20 30 40E\x1A"
     "5 5 5 5E",
     "90 5 10 20E60 20 30 40E77 1 2 3E\x1A"
     "5 5 5 5E",
     TwoOld},
    {"end-of-data byte in the last line", "90 5 10 20E60 20 30 40\x1A",
     "90 5 10 20E60 20 30 40E77 1 2 3E\x1A", TwoOld},
    {"incomplete before the end-of-data byte",
     "90 5 10 20E60 20\x1A"
     "30 40E",
     "",
     {},
     ChangeFailure::IncompleteLastRecord},
    {"empty", "", "77 1 2 3E", {}},
    {"blank only", "E \tEE", "E \tEE77 1 2 3E", {}},
    {"one record", "100 0 0 0E", "100 0 0 0E77 1 2 3E", {{100, 0, 0, 0}}},
    {"a word", "90 5 10 20Eninety 1 2 3E", "", {}, ChangeFailure::NotLoaded},
};

// Adding one record, as Add Known Planet does.
std::optional<ChangeError> AppendRecord(const fs::path& path, const ReferenceRecord& record,
                                        const std::optional<FileSignature>& readAt,
                                        ReferenceTable& result,
                                        const ReferenceTable* known = nullptr) {
    return ChangeTableFile(path, AddRecords{{record}}, readAt, result, known);
}

std::string WithLineEnd(std::string_view ascii, std::string_view lineEnd) {
    std::string out;
    for (const char c : ascii) {
        if (c == 'E') {
            out += lineEnd;
        } else {
            out += c;
        }
    }
    return out;
}

class AddingARecord : public ::testing::Test {
protected:
    std::optional<ChangeError> Append(const fs::path& path, const ReferenceRecord& record) {
        return AppendRecord(path, record, SignatureOf(path), *result);
    }

    // Loads the file on disk: old records, then the new one, and no more.
    void ExpectHolds(const fs::path& path, const std::vector<ReferenceRecord>& old,
                     const ReferenceRecord& added) {
        ASSERT_FALSE(LoadReferenceTable(*loaded, path));
        ASSERT_EQ(loaded->LastIndex, static_cast<std::int32_t>(old.size()));
        for (std::size_t i = 0; i < old.size(); ++i) {
            EXPECT_EQ(loaded->Records[i], old[i]) << "record " << i;
        }
        EXPECT_EQ(loaded->Records[old.size()], added);
        EXPECT_EQ(result->LastIndex, loaded->LastIndex) << "the table read back";
    }

    TempFolder folder;
    std::unique_ptr<ReferenceTable> result = std::make_unique<ReferenceTable>();
    std::unique_ptr<ReferenceTable> loaded = std::make_unique<ReferenceTable>();
};

std::string Describe(const std::optional<ChangeError>& error) {
    if (!error) {
        return "no error";
    }
    return "failure " + std::to_string(static_cast<int>(error->Kind)) +
           (error->Cause ? " (" + error->Cause->Message() + ")" : "");
}

// Every form x line end x last line: the bytes on disk are the old bytes with
// the record's line where it belongs, or the old bytes unchanged.
TEST_F(AddingARecord, EveryFormLineEndAndLastLine) {
    const std::string path = folder.PathOf("planets.dta");
    for (const TextForm& form : TextForms) {
        for (const std::string_view lineEnd : {"\r\n", "\n", "\r"}) {
            for (const LastLine& last : LastLines) {
                const bool empty = last.Before.empty();
                // An empty file without a mark is 8-bit whatever it was meant
                // to be, and has no line end to keep.
                if (empty && (lineEnd != "\r\n" || (!form.Marked && &form != &TextForms[0]))) {
                    continue;
                }
                // UTF-16 without a mark is known by a first line of plain
                // text, and 0x1A is none: with CR alone, the first line takes
                // in the end-of-data byte, and the file is 8-bit by the rules.
                const bool unmarked16 = !form.Marked && &form != &TextForms[0];
                if (unmarked16 && lineEnd == "\r" &&
                    last.Before.find('\x1A') != std::string::npos) {
                    continue;
                }
                SCOPED_TRACE(std::string(form.Name) + ", line end " +
                             (lineEnd == "\r\n" ? "CR LF"
                              : lineEnd == "\n" ? "LF"
                                                : "CR") +
                             ", " + last.Name);
                const std::string before = form.Encode(WithLineEnd(last.Before, lineEnd));
                folder.Write("planets.dta", before);
                const auto error = Append(path, Added);
                if (last.Refusal) {
                    ASSERT_TRUE(error);
                    EXPECT_EQ(error->Kind, *last.Refusal) << Describe(error);
                    EXPECT_EQ(ReadBytes(path), before);
                } else {
                    ASSERT_FALSE(error) << Describe(error);
                    const std::string_view newEnd = empty ? "\r\n" : lineEnd;
                    EXPECT_EQ(ReadBytes(path), form.Encode(WithLineEnd(last.After, newEnd)));
                    ExpectHolds(path, last.Old, Added);
                }
                EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
            }
        }
    }
}

TEST_F(AddingARecord, RefusesAndLeavesTheBytes) {
    std::string full = RecordsText(ReferenceCapacity);
    struct Case {
        const char* Name;
        std::string Bytes;
        ChangeFailure Refusal;
    };
    const std::vector<Case> cases{
        {"a full table", full, ChangeFailure::TableFull},
        {"more records than a table holds", full + "1 2 3 4\r\n", ChangeFailure::TableFull},
        {"UTF-16 ending in half a character", Utf16("1 2 3 4 x", false, true) + "5",
         ChangeFailure::HalfUnitAtEnd},
        {"a word", "1 2 3 four\r\n", ChangeFailure::NotLoaded},
        // 8-bit, its zero bytes separating: "2 0", a line end, "6 1", then
        // the end of data. With the new line end after "\0" the first line
        // would read as UTF-16, and the records otherwise.
        {"a start that would become UTF-16",
         std::string("\0"
                     "2\0"
                     "0\0\n\0\r\0"
                     "6\0"
                     "1\0\x1A",
                     14),
         ChangeFailure::EncodingWouldChange},
    };
    const std::string path = folder.PathOf("planets.dta");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        folder.Write("planets.dta", c.Bytes);
        const auto error = Append(path, Added);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Kind, c.Refusal) << Describe(error);
        EXPECT_TRUE(ReadBytes(path) == c.Bytes);
        EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
    }
}

TEST_F(AddingARecord, TheFileMustBeAsItWasRead) {
    const std::string path = folder.PathOf("planets.dta");
    folder.Write("planets.dta", "90 5 10 20\r\n");
    const auto readAt = SignatureOf(path);
    // Saved by another program since: a different file, or none.
    folder.Write("planets.dta", "60 20 30 40\r\n");
    fs::remove(path);
    fs::path other = folder.PathOf("other.dta");
    folder.Write("other.dta", "60 20 30 40\r\n");
    fs::rename(other, path);
    auto error = AppendRecord(path, Added, readAt, *result);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, ChangeFailure::ChangedSinceRead);
    EXPECT_EQ(ReadBytes(path), "60 20 30 40\r\n");

    // There was no file when the table was read, and now there is one.
    error = AppendRecord(path, Added, std::nullopt, *result);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, ChangeFailure::ChangedSinceRead);
    EXPECT_EQ(ReadBytes(path), "60 20 30 40\r\n");

    fs::remove(path);
    error = AppendRecord(path, Added, readAt, *result);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, ChangeFailure::ChangedSinceRead);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(Names(folder.Path()).empty());
}

// The table in use stands for the file's records when the caller knows them:
// the same bytes result, and a table that is not the file's is caught by the
// check after writing, with the file left alone.
TEST_F(AddingARecord, KnownRecordsStandForTheFilesOwn) {
    const std::string path = folder.PathOf("planets.dta");
    const std::string before = "90 5 10 20\n60 20 30 40\n";
    folder.Write("planets.dta", before);
    auto known = std::make_unique<ReferenceTable>();
    ASSERT_FALSE(LoadReferenceTable(*known, path));
    ASSERT_FALSE(AppendRecord(path, Added, SignatureOf(path), *result, known.get()));
    EXPECT_EQ(ReadBytes(path), before + RecordText(Added) + "\n");
    ExpectHolds(path, {{90, 5, 10, 20}, {60, 20, 30, 40}}, Added);

    const std::string now = ReadBytes(path);
    ASSERT_FALSE(LoadReferenceTable(*known, path));
    known->Records[1].Value = 61;
    const auto error = AppendRecord(path, Added, SignatureOf(path), *result, known.get());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, ChangeFailure::CheckFailed);
    EXPECT_EQ(ReadBytes(path), now);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
}

TEST_F(AddingARecord, CreatesAMissingFileWithTheRecordAlone) {
    const std::string path = folder.PathOf("planets.dta");
    ASSERT_FALSE(AppendRecord(path, {-5, 0, 100, 2147483647}, std::nullopt, *result));
    EXPECT_EQ(ReadBytes(path), "-5 0 100 2147483647\r\n");
    ExpectHolds(path, {}, {-5, 0, 100, 2147483647});
    // A folder that is not there is a failure to write, not a folder made.
    const auto error =
        AppendRecord(folder.Path() / "none" / "planets.dta", Added, std::nullopt, *result);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, ChangeFailure::WriteFailed);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
}

// A change cut off at any step: the next load gives the old bytes or the new
// ones, byte for byte, and leaves no journal behind.

// The user's state folder, where a journal goes when the table's folder takes
// no new file: a throwaway one, open to every user a test becomes.
const fs::path& StateFolder() {
    static const TempFolder folder;
    static const bool set = [] {
        // Tessomir's own folder in it too, as each user has one.
        fs::create_directory(folder.Path() / "tessomir");
        for (const fs::path& made : {folder.Path(), folder.Path() / "tessomir"}) {
            fs::permissions(made, fs::perms::all | fs::perms::sticky_bit);
        }
#ifdef _WIN32
        return ::_putenv_s("LOCALAPPDATA", folder.Path().string().c_str()) == 0;
#else
        return ::setenv("XDG_STATE_HOME", folder.Path().c_str(), 1) == 0;
#endif
    }();
    EXPECT_TRUE(set);
    return folder.Path();
}
const bool stateFolderSet = !StateFolder().empty();

// The files in the state folder: journals.
std::size_t StateFiles() {
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(StateFolder())) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    return files;
}

// Makes the step'th call to the system of the changes that follow fail, or
// stop there as a crash would; counts the calls.
class StepCutter {
public:
    StepCutter(int step, ChangeStep how) {
        SetChangeStepHook(
            [this, step, how](const char*) { return ++calls_ == step ? how : ChangeStep::Go; });
    }
    StepCutter(const StepCutter&) = delete;
    StepCutter& operator=(const StepCutter&) = delete;
    ~StepCutter() { SetChangeStepHook({}); }
    int Calls() const { return calls_; }

private:
    int calls_ = 0;
};

struct CutForm {
    const char* Name;
    std::string Bytes;
};

const CutForm CutForms[] = {
    {"LF", "90 5 10 20\n60 20 30 40\n30 40 60 80\n"},
    {"CR LF", "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n"},
    {"CR", "90 5 10 20\r60 20 30 40\r30 40 60 80\r"},
    {"UTF-8 mark", "\xEF\xBB\xBF"
                   "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n"},
    {"UTF-16 with mark", Utf16("90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n", false, true)},
    {"text after 0x1A", "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n\x1A"
                        "5 5 5 5 a note\r\n"},
    {"a record over two lines", "90 5 10 20\r\n60 20\r\n30 40\r\n30 40 60 80\r\n"},
};

// One change of a table file, from its bytes before (which it may make first).
struct CutChange {
    const char* Name;
    std::function<std::optional<ChangeError>(const fs::path&, ReferenceTable&)> Make;
    // Run once, before: the splice undoes a removal.
    bool Spliced = false;
};

const ReferenceRecord Replaced{-7, 0, 2147483647, 12};

const CutChange CutChanges[] = {
    {"add",
     [](const fs::path& path, ReferenceTable& result) {
         return AppendRecord(path, Added, SignatureOf(path), result);
     }},
    {"remove the first record",
     [](const fs::path& path, ReferenceTable& result) {
         return ChangeTableFile(path, RemoveRecordAt{0}, SignatureOf(path), result);
     }},
    {"replace the second record",
     [](const fs::path& path, ReferenceTable& result) {
         return ChangeTableFile(path, ReplaceRecordAt{1, Replaced}, SignatureOf(path), result);
     }},
    {"undo's splice", {}, true},
    {"import",
     [](const fs::path& path, ReferenceTable& result) {
         return ChangeTableFile(path, AddRecords{{{1, 2, 3, 4}, Added, {5, 6, 7, 8}}},
                                SignatureOf(path), result);
     }},
};

// The table and, for a file that has a second name and so changes in place,
// that name.
std::vector<std::string> TableNames(bool linked) {
    return linked ? std::vector<std::string>{"other name.dta", "planets.dta"}
                  : std::vector<std::string>{"planets.dta"};
}

// The files beside the table that are not the table: a journal, a file set
// aside, a replacement.
std::vector<std::string> Beside(const fs::path& folder, bool linked) {
    std::vector<std::string> names = Names(folder);
    for (const std::string& table : TableNames(linked)) {
        names.erase(std::remove(names.begin(), names.end(), table), names.end());
    }
    return names;
}

class ChangeCutOff : public ::testing::Test {
protected:
    // Writes before as the table, with a second name when linked; its path.
    fs::path Table(const std::string& before, bool linked) {
        std::error_code ignored;
        fs::remove(folder.PathOf("other name.dta"), ignored);
        const fs::path path = folder.Write("planets.dta", before);
        if (linked) {
            fs::create_hard_link(path, folder.PathOf("other name.dta"));
        }
        return path;
    }

    // The change's bytes before and after, made once without a cut; the
    // splice, for a change that is one.
    void Prepare(const CutForm& form, const CutChange& change, bool linked) {
        splice = {};
        const fs::path path = Table(form.Bytes, linked);
        if (change.Spliced) {
            ASSERT_FALSE(ChangeTableFile(path, RemoveRecordAt{1}, SignatureOf(path), *result,
                                         nullptr, &splice));
        }
        before = ReadBytes(path);
        ASSERT_FALSE(Make(change, Table(before, linked)));
        after = ReadBytes(path);
        ASSERT_NE(before, after);
    }

    std::optional<ChangeError> Make(const CutChange& change, const fs::path& path) {
        if (change.Spliced) {
            return SpliceTableFile(path, splice, SignatureOf(path), *result);
        }
        return change.Make(path, *result);
    }

    // The next load after a change cut off at each step in turn.
    void CutAtEveryStep(const CutForm& form, const CutChange& change, bool linked, ChangeStep how) {
        Prepare(form, change, linked);
        for (int step = 1;; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const fs::path path = Table(before, linked);
            std::optional<ChangeError> error;
            bool cut = false;
            {
                StepCutter cutter(step, how);
                error = Make(change, path);
                cut = cutter.Calls() >= step;
            }
            if (how == ChangeStep::Fail) {
                EXPECT_EQ(ReadBytes(path), error ? before : after) << "before the load";
            }
            TakeTableRecoveries();
            ASSERT_FALSE(LoadReferenceTable(*loaded, path));
            for (const TableRecovery& found : TakeTableRecoveries()) {
                EXPECT_TRUE(found.Undone) << found.SetAside;
                ++undone;
            }
            const std::string now = ReadBytes(path);
            EXPECT_TRUE(now == before || now == after);
            if (how == ChangeStep::Fail || !cut) {
                EXPECT_EQ(now, error ? before : after);
            }
            if (linked) {
                EXPECT_EQ(ReadBytes(folder.PathOf("other name.dta")), now) << "the second name";
            }
            // Nothing beside the table; a replacement that a crash left
            // with a name goes with the next change.
            std::vector<std::string> left = Beside(folder.Path(), linked);
            if (!left.empty() && how == ChangeStep::Stop) {
                ASSERT_FALSE(AppendRecord(path, Added, SignatureOf(path), *result));
                left = Beside(folder.Path(), linked);
            }
            EXPECT_EQ(left, std::vector<std::string>{});
            EXPECT_EQ(StateFiles(), 0u);
            if (!cut) {
                break;
            }
        }
    }

    TempFolder folder;
    // How many changes cut off the loads undid.
    int undone = 0;
    ByteSplice splice;
    std::string before;
    std::string after;
    std::unique_ptr<ReferenceTable> result = std::make_unique<ReferenceTable>();
    std::unique_ptr<ReferenceTable> loaded = std::make_unique<ReferenceTable>();
};

TEST_F(ChangeCutOff, EveryStepOfEveryChangeFailsOrStops) {
    for (const ChangeStep how : {ChangeStep::Fail, ChangeStep::Stop}) {
        for (const bool linked : {false, true}) {
            for (const CutForm& form : CutForms) {
                for (const CutChange& change : CutChanges) {
                    SCOPED_TRACE(std::string(how == ChangeStep::Fail ? "fails" : "stops") + ", " +
                                 (linked ? "two names, " : "") + form.Name + ", " + change.Name);
                    CutAtEveryStep(form, change, linked, how);
                }
            }
        }
    }
    // Stopped in place, at the steps between the journal and its removal.
    EXPECT_GE(undone, static_cast<int>(std::size(CutForms) * std::size(CutChanges)));
}

#ifndef _WIN32
// The same with a real end of the process: a child that exits at the step,
// without a destructor or a flush of its own.
TEST_F(ChangeCutOff, AProcessThatEndsAtEveryStep) {
    constexpr int EndedAtTheStep = 0, Finished = 1;
    for (const bool linked : {false, true}) {
        for (const CutChange& change : CutChanges) {
            SCOPED_TRACE(std::string(linked ? "two names, " : "") + change.Name);
            Prepare(CutForms[5], change, linked);
            for (int step = 1;; ++step) {
                SCOPED_TRACE("step " + std::to_string(step));
                const fs::path path = Table(before, linked);
                const testsupport::ChildEnd end = testsupport::InChild(
                    [&] {
                        int calls = 0;
                        SetChangeStepHook([&calls, step](const char*) {
                            if (++calls == step) {
                                ::_exit(EndedAtTheStep);
                            }
                            return ChangeStep::Go;
                        });
                        return Make(change, path) ? 2 : Finished;
                    },
                    30);
                ASSERT_TRUE(end.ExitedWith(EndedAtTheStep) || end.ExitedWith(Finished));
                ASSERT_FALSE(LoadReferenceTable(*loaded, path));
                const std::string now = ReadBytes(path);
                EXPECT_TRUE(now == before || now == after);
                if (end.ExitedWith(Finished)) {
                    EXPECT_EQ(now, after);
                }
                EXPECT_EQ(Beside(folder.Path(), linked), std::vector<std::string>{});
                if (end.ExitedWith(Finished)) {
                    break;
                }
            }
        }
    }
    TakeTableRecoveries();
}
#endif

// A journal is applied only to the file it was made for, as the change left
// it; any other is set aside under a name that says so, and the table stays.
TEST_F(ChangeCutOff, AJournalThatDoesNotFitIsSetAside) {
    const std::string before = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";
    // A removal in place (no file could be made beside it) stopped after its
    // bytes were written, before the journal went.
    const auto stopAfterWriting = [&](const fs::path& path) {
        SetChangeStepHook([](const char* call) {
            const std::string_view what(call);
            return what == "new file"         ? ChangeStep::Fail
                   : what == "remove journal" ? ChangeStep::Stop
                                              : ChangeStep::Go;
        });
        EXPECT_TRUE(ChangeTableFile(path, RemoveRecordAt{0}, SignatureOf(path), *result));
        SetChangeStepHook({});
    };
    const auto journalOf = [&] {
        for (const std::string& name : Beside(folder.Path(), false)) {
            if (name.ends_with(".journal")) {
                return folder.Path() / name;
            }
        }
        return fs::path();
    };
    struct Case {
        const char* Name;
        std::function<void(const fs::path& table, const fs::path& journal)> Spoil;
    };
    const Case cases[] = {
        {"whole", [](const fs::path&, const fs::path&) {}},
        {"torn",
         [](const fs::path&, const fs::path& journal) {
             std::string bytes = ReadBytes(journal);
             bytes[bytes.size() / 2] ^= 1;
             std::ofstream(journal, std::ios::binary | std::ios::trunc) << bytes;
         }},
        {"another file's",
         [&](const fs::path& table, const fs::path& journal) {
             // The journal of another table, under this one's name.
             TempFolder other;
             const fs::path path = other.Write("planets.dta", before);
             stopAfterWriting(path);
             for (const std::string& name : Names(other.Path())) {
                 if (name.ends_with(".journal")) {
                     fs::remove(journal);
                     fs::copy_file(other.Path() / name, journal);
                 }
             }
             static_cast<void>(table);
         }},
        {"the table changed since",
         [](const fs::path& table, const fs::path&) {
             std::ofstream(table, std::ios::binary | std::ios::in | std::ios::out) << "91";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path path = Table(before, false);
        stopAfterWriting(path);
        const fs::path journal = journalOf();
        ASSERT_FALSE(journal.empty());
        c.Spoil(path, journal);
        const std::string left = ReadBytes(path);
        TakeTableRecoveries();
        ASSERT_FALSE(LoadReferenceTable(*loaded, path));
        const std::vector<TableRecovery> found = TakeTableRecoveries();
        ASSERT_EQ(found.size(), 1u);
        if (std::string_view(c.Name) == "whole") {
            EXPECT_TRUE(found[0].Undone);
            EXPECT_EQ(ReadBytes(path), before);
            EXPECT_EQ(Beside(folder.Path(), false), std::vector<std::string>{});
            continue;
        }
        EXPECT_FALSE(found[0].Undone);
        EXPECT_EQ(found[0].SetAside.filename(), "planets.dta.journal-not-applied");
        EXPECT_TRUE(fs::equivalent(found[0].SetAside.parent_path(), folder.Path()));
        EXPECT_EQ(ReadBytes(path), left) << "the table as it was found";
        EXPECT_EQ(Beside(folder.Path(), false),
                  std::vector<std::string>{"planets.dta.journal-not-applied"});
        fs::remove(found[0].SetAside);
    }
}

// Where the table's folder takes no new file, the journal goes to the user's
// state folder, and is found there.
TEST_F(ChangeCutOff, AJournalInTheStateFolder) {
    const fs::path path = Table(CutForms[1].Bytes, false);
    {
        int journals = 0;
        SetChangeStepHook([&journals](const char* call) {
            const std::string_view what(call);
            if (what == "new file") {
                return ChangeStep::Fail;
            }
            if (what == "create journal") {
                return ++journals == 1 ? ChangeStep::Fail : ChangeStep::Go;
            }
            return what == "truncate" ? ChangeStep::Stop : ChangeStep::Go;
        });
        EXPECT_TRUE(ChangeTableFile(path, RemoveRecordAt{0}, SignatureOf(path), *result));
        SetChangeStepHook({});
    }
    EXPECT_EQ(StateFiles(), 1u);
    EXPECT_NE(ReadBytes(path), CutForms[1].Bytes);
    TakeTableRecoveries();
    ASSERT_FALSE(LoadReferenceTable(*loaded, path));
    EXPECT_EQ(ReadBytes(path), CutForms[1].Bytes);
    EXPECT_EQ(StateFiles(), 0u);
    EXPECT_EQ(Beside(folder.Path(), false), std::vector<std::string>{});
    EXPECT_EQ(TakeTableRecoveries().size(), 1u);
}

// A table with a name in another folder keeps its journal where a load
// through either name finds it; without a state folder to take it, beside.
TEST_F(ChangeCutOff, ATableOfTwoNamesInTwoFoldersIsRecoveredThroughEither) {
    TempFolder elsewhere;
    for (const bool stateFolderTakesIt : {true, false}) {
        SCOPED_TRACE(stateFolderTakesIt ? "state folder" : "beside");
        const fs::path path = Table(CutForms[1].Bytes, false);
        const fs::path other = elsewhere.PathOf("planets.dta");
        std::error_code ignored;
        fs::remove(other, ignored);
        fs::create_hard_link(path, other);
        int journals = 0;
        SetChangeStepHook([stateFolderTakesIt, &journals](const char* call) {
            const std::string_view what(call);
            if (what == "create journal" && !stateFolderTakesIt) {
                return ++journals == 1 ? ChangeStep::Fail : ChangeStep::Go;
            }
            return what == "truncate" ? ChangeStep::Stop : ChangeStep::Go;
        });
        EXPECT_TRUE(ChangeTableFile(path, RemoveRecordAt{0}, SignatureOf(path), *result));
        SetChangeStepHook({});
        EXPECT_EQ(StateFiles(), stateFolderTakesIt ? 1u : 0u);
        EXPECT_NE(ReadBytes(other), CutForms[1].Bytes);
        TakeTableRecoveries();
        // Through the name the change did not take, where the state folder
        // holds the journal; through its own name otherwise.
        ASSERT_FALSE(LoadReferenceTable(*loaded, stateFolderTakesIt ? other : path));
        EXPECT_EQ(ReadBytes(other), CutForms[1].Bytes);
        EXPECT_EQ(TakeTableRecoveries().size(), 1u);
        EXPECT_EQ(StateFiles(), 0u);
        EXPECT_EQ(Beside(folder.Path(), false), std::vector<std::string>{});
        EXPECT_EQ(Names(elsewhere.Path()), std::vector<std::string>{"planets.dta"});
        fs::remove(other);
    }
}

// A user who may not write the table cannot undo a change of it that was cut
// off: the journal stays for one who may, and the table is read as it was
// before the change where the journal can be read, as the change left it
// where not; the file is not touched either way.
TEST_F(ChangeCutOff, ATableThatMayNotBeWrittenIsReadAsBeforeTheChange) {
    const std::string before = CutForms[1].Bytes;
    for (const bool journalFits : {true, false}) {
        SCOPED_TRACE(journalFits ? "journal fits" : "journal torn");
        const fs::path path = Table(before, false);
        SetChangeStepHook([](const char* call) {
            const std::string_view what(call);
            return what == "new file"   ? ChangeStep::Fail
                   : what == "truncate" ? ChangeStep::Stop
                                        : ChangeStep::Go;
        });
        auto changed = std::make_unique<ReferenceTable>();
        EXPECT_TRUE(ChangeTableFile(path, RemoveRecordAt{0}, SignatureOf(path), *changed));
        SetChangeStepHook({});
        const std::vector<std::string> journals = Beside(folder.Path(), false);
        ASSERT_EQ(journals.size(), 1u);
        if (!journalFits) {
            std::ofstream(folder.PathOf(journals[0]),
                          std::ios::binary | std::ios::in | std::ios::out)
                << "TsmJrnl1 torn";
        }
        const std::string left = ReadBytes(path);
        ASSERT_NE(left, before);
        fs::permissions(path,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        TakeTableRecoveries();
        ASSERT_FALSE(LoadReferenceTable(*loaded, path));
        const std::vector<TableRecovery> found = TakeTableRecoveries();
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_FALSE(found[0].Undone);
        EXPECT_TRUE(found[0].SetAside.empty());
        EXPECT_EQ(found[0].ReadAsBefore, journalFits);
        ASSERT_FALSE(ReadTableText(*result, journalFits ? before : left));
        EXPECT_EQ(loaded->LastIndex, result->LastIndex);
        EXPECT_EQ(loaded->Records, result->Records);
        EXPECT_EQ(ReadBytes(path), left);
        EXPECT_EQ(Beside(folder.Path(), false), journals);
        // Whoever may write it next puts the old bytes back, or sets a torn
        // journal aside.
        ASSERT_FALSE(LoadReferenceTable(*loaded, path));
        EXPECT_EQ(ReadBytes(path), journalFits ? before : left);
        for (const std::string& name : Beside(folder.Path(), false)) {
            fs::remove(folder.PathOf(name));
        }
    }
}

#ifndef _WIN32
// The user's name, or another's.
std::string UserName(uid_t uid) {
    const struct passwd* entry = ::getpwuid(uid);
    return entry != nullptr ? entry->pw_name : std::to_string(uid);
}

// Only a journal of the user's own is applied. In a folder others may write
// (sticky and open to all, as /tmp; or open to a group), anything else at a
// journal's place (another user's, one others may write, a link, a file of
// two names) leaves the table as it stands, after a load and after a change;
// it stays where it is, as it is, and the user is told whose it is. Another
// user plants the journal of the issue: the table's present bytes as the new
// side of a change, bytes of that user's choosing as the old.
TEST_F(ChangeCutOff, AJournalNotTheUsersOwnIsNeverApplied) {
    const std::string claimed = "1 99 99 99\n2 98 98 98\n";
    const std::string table = "90 5 10 20\n60 20 30 40\n30 40 60 80\n";
    constexpr uid_t Nobody = 65534;
    const testsupport::RunAs other{Nobody, Nobody, {}};
    TempFolder away;
    struct Planted {
        const char* Name;
        bool Own;
        uid_t Owner;
        // Turns the user's own journal at journal into the planted file.
        std::function<bool(const fs::path& journal)> Plant;
    };
    const Planted planted[] = {
        {"the user's own, whole", true, ::geteuid(), [](const fs::path&) { return true; }},
        {"another user's", false, Nobody,
         [&](const fs::path& journal) {
             const std::string bytes = ReadBytes(journal);
             fs::remove(journal);
             return testsupport::InChild(
                        [&] {
                            std::ofstream out(journal, std::ios::binary);
                            out << bytes;
                            return out.flush() ? 0 : 1;
                        },
                        30, &other)
                 .ExitedWith(0);
         }},
        {"writable by its group", false, ::geteuid(),
         [](const fs::path& journal) { return ::chmod(journal.c_str(), 0620) == 0; }},
        {"writable by others", false, ::geteuid(),
         [](const fs::path& journal) { return ::chmod(journal.c_str(), 0602) == 0; }},
        {"a symbolic link to a whole journal", false, ::geteuid(),
         [&](const fs::path& journal) {
             fs::rename(journal, away.PathOf("real"));
             fs::create_symlink(away.PathOf("real"), journal);
             return true;
         }},
        {"a journal of two names", false, ::geteuid(),
         [&](const fs::path& journal) {
             fs::create_hard_link(journal, away.PathOf("second"));
             return true;
         }},
    };
    // The folders on the way are open to the other user.
    fs::permissions(folder.Path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    std::vector<std::string> skipped;
    for (const mode_t shared : {01777, 0770}) {
        for (const Planted& row : planted) {
            for (const bool change : {false, true}) {
                SCOPED_TRACE(std::string(shared == 01777 ? "sticky folder, " : "group's folder, ") +
                             row.Name + (change ? ", a change" : ", a load"));
                const fs::path inside = folder.Path() / "shared";
                fs::remove_all(inside);
                for (const std::string& name : Names(away.Path())) {
                    fs::remove(away.PathOf(name));
                }
                fs::create_directory(inside);
                // The group's folder is the other user's group's.
                static_cast<void>(::chown(inside.c_str(), ::geteuid(), Nobody));
                ASSERT_EQ(::chmod(inside.c_str(), shared), 0);
                // The journal: made by a change in place of the table
                // from the claimed bytes to its own, cut off before it ended.
                const fs::path path = inside / "planets.dta";
                std::ofstream(path, std::ios::binary) << claimed;
                ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
                SetChangeStepHook([](const char* call) {
                    const std::string_view what(call);
                    return what == "new file"         ? ChangeStep::Fail
                           : what == "remove journal" ? ChangeStep::Stop
                                                      : ChangeStep::Go;
                });
                const ByteSplice whole{0, claimed.size(), table};
                EXPECT_TRUE(SpliceTableFile(path, whole, SignatureOf(path), *result));
                SetChangeStepHook({});
                ASSERT_EQ(ReadBytes(path), table);
                const std::vector<std::string> journals = Names(inside);
                ASSERT_EQ(journals.size(), 2u);
                const fs::path journal = inside / journals[journals[0] == "planets.dta" ? 1 : 0];
                const std::string journalBytes = ReadBytes(journal);
                if (!row.Plant(journal)) {
                    skipped.push_back(row.Name);
                    continue;
                }

                TakeTableRecoveries();
                const bool own = row.Own;
                std::string expected = own ? claimed : table;
                if (change) {
                    // In place, with a journal of its own: where the planted
                    // file has its name, in the state folder.
                    SetChangeStepHook([](const char* call) {
                        return std::string_view(call) == "new file" ? ChangeStep::Fail
                                                                    : ChangeStep::Go;
                    });
                    const auto error = AppendRecord(path, Added, SignatureOf(path), *result);
                    SetChangeStepHook({});
                    // The user's own journal undoes the change cut off first:
                    // the table is then not the one the change was asked for.
                    if (own) {
                        ASSERT_TRUE(error);
                        EXPECT_EQ(error->Kind, ChangeFailure::ChangedSinceRead);
                    } else {
                        EXPECT_FALSE(error);
                        expected += "77 1 2 3\n";
                    }
                } else {
                    ASSERT_FALSE(LoadReferenceTable(*loaded, path));
                    const auto shown = std::make_unique<ReferenceTable>();
                    ASSERT_FALSE(ReadTableText(*shown, expected));
                    ASSERT_EQ(loaded->LastIndex, shown->LastIndex);
                    EXPECT_TRUE(std::equal(shown->Records.begin(),
                                           shown->Records.begin() + shown->LastIndex + 1,
                                           loaded->Records.begin()));
                }
                EXPECT_EQ(ReadBytes(path), expected);
                const std::vector<TableRecovery> told = TakeTableRecoveries();
                ASSERT_EQ(told.size(), 1u);
                EXPECT_EQ(StateFiles(), 0u);
                if (own) {
                    EXPECT_TRUE(told[0].Undone);
                    EXPECT_EQ(Names(inside), std::vector<std::string>{"planets.dta"});
                    continue;
                }
                EXPECT_FALSE(told[0].Undone);
                EXPECT_EQ(told[0].LeftAlone, journal);
                EXPECT_EQ(told[0].Owner, UserName(row.Owner));
                EXPECT_EQ(Names(inside).size(), 2u);
                EXPECT_EQ(ReadBytes(journal), journalBytes) << "the planted file as it was";
            }
        }
    }
    fs::remove_all(folder.Path() / "shared");
    if (!skipped.empty()) {
        GTEST_SKIP() << "no file could be planted as user " << Nobody
                     << " (not root?): " << skipped.size() << " rows skipped";
    }
}
#endif

#ifdef _WIN32
// Symbolic links need a privilege, permission bits, file size limits and other
// users do not exist as on POSIX systems. What does: the read-only attribute,
// which refuses the change and leaves the file as it was and nothing beside it.
TEST_F(AddingARecord, AReadOnlyFileLeavesItAndNoTemporaryFile) {
    const std::string before = "90 5 10 20\r\n";
    const std::string path = folder.Write("planets.dta", before);
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const auto error = Append(path, Added);
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, ChangeFailure::ReadOnly);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
}
#else
// What makes a file the same file for everyone, beyond its bytes.
struct Identity {
    uid_t Owner = 0;
    gid_t Group = 0;
    mode_t Mode = 0;
    nlink_t Links = 0;
    std::map<std::string, std::string> Attributes; // ACLs among them

    bool operator==(const Identity&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Identity& identity) {
    out << identity.Owner << ':' << identity.Group << " mode " << std::oct << identity.Mode
        << std::dec << ", " << identity.Links << " name(s)";
    for (const auto& [name, value] : identity.Attributes) {
        out << ", " << name << " (" << value.size() << " bytes)";
    }
    return out;
}

Identity IdentityOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    Identity identity{status.st_uid, status.st_gid, status.st_mode & 07777, status.st_nlink, {}};
    std::string names(64 * 1024, '\0');
    const ssize_t size = ::listxattr(path.c_str(), names.data(), names.size());
    for (ssize_t at = 0; at < size;) {
        const std::string name(names.c_str() + at);
        std::string value(64 * 1024, '\0');
        const ssize_t got = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        value.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        identity.Attributes[name] = value;
        at += static_cast<ssize_t>(name.size()) + 1;
    }
    return identity;
}

// Who adds: a user by number and its groups. None of them need exist.
using Actor = testsupport::RunAs;

constexpr uid_t Alice = 4242;
constexpr uid_t Bob = 4444;
constexpr gid_t Astro = 4343;
const Actor Root{0, 0, {}};
const Actor AsBob{Bob, Bob, {}};
const Actor AsBobInAstro{Bob, Bob, {Astro}};

// Runs work in a child process as actor, so that another user, a file size
// limit or a storm of signals stays there; its exit code, or -1 when this
// process cannot become actor.
int InChild(const Actor& actor, const std::function<int()>& work) {
    const testsupport::ChildEnd end = testsupport::InChild(work, 120, &actor);
    if (end.CannotBecome) {
        return -1;
    }
    if (!end.Exited) {
        ADD_FAILURE() << "the child ended abnormally, signal " << end.Signal;
        return -2;
    }
    return end.Code;
}

// An append's outcome as an exit code: 0 when it went well.
int Outcome(const std::optional<ChangeError>& error) {
    if (!error) {
        return 0;
    }
    const int cause = error->Cause ? static_cast<int>(error->Cause->Kind) : 0;
    return 1 + static_cast<int>(error->Kind) * 16 + cause;
}

int Outcome(ChangeFailure kind, LoadFailure cause) {
    return 1 + static_cast<int>(kind) * 16 + static_cast<int>(cause);
}

int AppendAt(const fs::path& path) {
    auto result = std::make_unique<ReferenceTable>();
    return Outcome(AppendRecord(path, Added, SignatureOf(path), *result));
}

// A POSIX access ACL as the system.posix_acl_access attribute holds it.
struct AclEntry {
    std::uint16_t Tag;
    std::uint16_t Permissions;
    std::uint32_t Id = 0xFFFFFFFF;
};

std::string Acl(std::initializer_list<AclEntry> entries) {
    std::string out;
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    put(2, 4); // the format's version
    for (const AclEntry& entry : entries) {
        put(entry.Tag, 2);
        put(entry.Permissions, 2);
        put(entry.Id, 4);
    }
    return out;
}

constexpr std::uint16_t UserObj = 0x01, User = 0x02, GroupObj = 0x04, Mask = 0x10, Other = 0x20;

// One table file of one kind, made in a folder of its own.
struct Scene {
    fs::path Folder;
    std::string Skip;             // why this machine cannot make it
    std::vector<fs::path> Mounts; // to undo afterwards
    fs::path Table() const { return Folder / "planets.dta"; }
};

const std::string OneRecord = "90 5 10 20\n";

struct FileKind {
    const char* Name;
    // Makes the table; the path the append is given.
    fs::path (*Make)(Scene&);
    Actor By;
    std::optional<ChangeFailure> Refusal = std::nullopt;
};

void Check(bool ok, Scene& scene, const std::string& what) {
    if (!ok && scene.Skip.empty()) {
        scene.Skip = what + ": " + std::strerror(errno);
    }
}

fs::path Owned(Scene& scene, uid_t owner, gid_t group, mode_t mode, mode_t folderMode = 0777) {
    const fs::path table = scene.Table();
    Check(::chown(table.c_str(), owner, group) == 0, scene, "chown");
    Check(::chmod(table.c_str(), mode) == 0, scene, "chmod");
    Check(::chmod(scene.Folder.c_str(), folderMode) == 0, scene, "chmod of the folder");
    return table;
}

fs::path WithAcl(Scene& scene) {
    const fs::path table = Owned(scene, Alice, Astro, 0660);
    const std::string acl =
        Acl({{UserObj, 6}, {User, 6, Bob}, {GroupObj, 4}, {Mask, 6}, {Other, 0}});
    Check(::setxattr(table.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0,
          scene, "setting an ACL");
    return table;
}

const FileKind FileKinds[] = {
    {"another owner and group, root adds", [](Scene& s) { return Owned(s, Alice, Astro, 0600); },
     Root},
    {"a colleague's table, a member of its group adds",
     [](Scene& s) { return Owned(s, Alice, Astro, 0664); }, AsBobInAstro},
    {"the user's own table in another of its groups",
     [](Scene& s) { return Owned(s, Bob, Astro, 0664); }, AsBobInAstro},
    {"an ACL that lets one user write, that user adds", WithAcl, AsBob},
    {"an ACL that lets one user write, root adds", WithAcl, Root},
    {"an extended attribute",
     [](Scene& s) {
         Check(::setxattr(s.Table().c_str(), "user.note", "kept", 4, 0) == 0, s,
               "setting user.note");
         return s.Table();
     },
     Root},
    {"a second name",
     [](Scene& s) {
         fs::create_hard_link(s.Table(), s.Folder / "other.dta");
         return s.Table();
     },
     Root},
    {"a setgid folder of another group",
     [](Scene& s) {
         Check(::chown(s.Folder.c_str(), 0, Astro) == 0, s, "chown of the folder");
         return Owned(s, 0, 0, 0644, 02777);
     },
     Root},
    {"a folder the user may not write", [](Scene& s) { return Owned(s, 0, 0, 0666, 0755); }, AsBob},
    {"read-only for everyone", [](Scene& s) { return Owned(s, 0, 0, 0444); }, Root,
     ChangeFailure::ReadOnly},
    {"read-only for this user", [](Scene& s) { return Owned(s, 0, 0, 0644); }, AsBob,
     ChangeFailure::ReadOnly},
    {"a chain of symbolic links",
     [](Scene& s) {
         fs::create_directory(s.Folder / "tables");
         fs::rename(s.Table(), s.Folder / "tables" / "real.dta");
         fs::create_symlink("tables/real.dta", s.Table());
         fs::create_symlink("planets.dta", s.Folder / "chain.dta");
         return s.Folder / "chain.dta";
     },
     Root},
    {"a path through a linked folder and ..",
     [](Scene& s) {
         // x/lnk/.. is y, where lnk leads; x/planets.dta must not appear.
         fs::create_directories(s.Folder / "x");
         fs::create_directories(s.Folder / "y" / "sub");
         fs::rename(s.Table(), s.Folder / "y" / "planets.dta");
         fs::create_directory_symlink("../y/sub", s.Folder / "x" / "lnk");
         return s.Folder / "x" / "lnk" / ".." / "planets.dta";
     },
     Root},
    {"a file mounted over another",
     [](Scene& s) {
         const fs::path source = s.Folder / "mounted.dta";
         fs::rename(s.Table(), source);
         std::ofstream(s.Table()).close();
         if (::mount(source.c_str(), s.Table().c_str(), nullptr, MS_BIND, nullptr) != 0) {
             s.Skip = std::string("cannot bind-mount a file here: ") + std::strerror(errno);
         } else {
             s.Mounts.push_back(s.Table());
         }
         return s.Table();
     },
     Root},
    {"a replacement left over beside it",
     [](Scene& s) {
         std::ofstream(s.Folder / ".planets.dta.tessomir-123456") << "half a table";
         return s.Table();
     },
     Root},
};

// Every kind of file: after an add, the record is there and the file is the
// same file for everyone; or the add is refused and not a byte has changed.
// Nothing is left beside it either way.
TEST(AddingARecordFileKinds, StayTheSameFileOrAreRefused) {
    for (const FileKind& kind : FileKinds) {
        SCOPED_TRACE(kind.Name);
        TempFolder folder;
        Scene scene{folder.Path(), {}, {}};
        folder.Write("planets.dta", OneRecord);
        const fs::path through = kind.Make(scene);
        const auto unmount = [&scene] {
            for (const fs::path& mount : scene.Mounts) {
                ::umount2(mount.c_str(), MNT_DETACH);
            }
        };
        if (!scene.Skip.empty()) {
            unmount();
            std::cout << "[ SKIPPED  ] " << kind.Name << ": " << scene.Skip << '\n';
            continue;
        }
        const fs::path real = fs::canonical(through);
        const Identity before = IdentityOf(real);
        std::vector<std::string> names = Names(folder.Path());
        std::erase_if(names, [](const std::string& n) { return n.starts_with(".planets"); });

        const int outcome = InChild(kind.By, [&through] { return AppendAt(through); });
        const Identity after = IdentityOf(real);
        const std::string bytes = ReadBytes(real);
        unmount();
        if (outcome == -1) {
            std::cout << "[ SKIPPED  ] " << kind.Name << ": cannot switch to user " << kind.By.User
                      << '\n';
            continue;
        }
        if (kind.Refusal) {
            EXPECT_EQ(outcome, Outcome(*kind.Refusal, LoadFailure::ReadOnly));
            EXPECT_EQ(bytes, OneRecord);
        } else {
            EXPECT_EQ(outcome, 0);
            EXPECT_EQ(bytes, OneRecord + "77 1 2 3\n");
        }
        EXPECT_EQ(after, before);
        EXPECT_EQ(Names(folder.Path()), names);
        if (fs::exists(folder.Path() / "other.dta")) {
            EXPECT_EQ(ReadBytes(folder.Path() / "other.dta"), bytes) << "the second name";
        }
        if (fs::exists(folder.Path() / "chain.dta")) {
            EXPECT_TRUE(fs::is_symlink(folder.Path() / "chain.dta"));
            EXPECT_TRUE(fs::is_symlink(folder.Path() / "planets.dta"));
        }
    }
}

// A lock that another holds beyond the moment is a refusal, not a wait
// without end; the file is as it was.
TEST(AddingARecordTogether, ALockHeldBeyondTheMomentIsARefusal) {
    TempFolder folder;
    const std::string path = folder.Write("planets.dta", OneRecord);
    const int holder = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    auto result = std::make_unique<ReferenceTable>();
    const auto error = AppendRecord(path, Added, SignatureOf(path), *result);
    ::close(holder);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, ChangeFailure::Busy);
    EXPECT_EQ(ReadBytes(path), OneRecord);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
}

// Processes that add to one table at once, each reading it again when it
// changed under it, keep every record of every one of them, on the machine's
// own file system and in memory.
TEST(AddingARecordTogether, KeepEveryRecordOfEveryProcess) {
    constexpr int Writers = 4;
    constexpr int Each = 150;
    for (const fs::path& parent : {fs::path(::testing::TempDir()), fs::path("/dev/shm")}) {
        if (!fs::is_directory(parent)) {
            continue;
        }
        SCOPED_TRACE(parent);
        TempFolder folder(parent);
        const fs::path path = folder.Write("planets.dta", "90 5 10 20\r\n60 20 30 40\r\n");
        std::vector<pid_t> children;
        for (int writer = 1; writer <= Writers; ++writer) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::alarm(120);
                auto table = std::make_unique<ReferenceTable>();
                auto result = std::make_unique<ReferenceTable>();
                for (int i = 0; i < Each;) {
                    const auto readAt = SignatureOf(path);
                    table->LastIndex = 0;
                    if (LoadReferenceTable(*table, path)) {
                        continue; // mid-change: read again
                    }
                    const auto error =
                        AppendRecord(path, {writer, i, 0, 0}, readAt, *result, table.get());
                    if (!error) {
                        ++i;
                    } else if (error->Kind != ChangeFailure::ChangedSinceRead &&
                               error->Kind != ChangeFailure::Busy) {
                        ::_exit(1 + static_cast<int>(error->Kind));
                    }
                }
                ::_exit(0);
            }
            children.push_back(child);
        }
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        auto table = std::make_unique<ReferenceTable>();
        ASSERT_FALSE(LoadReferenceTable(*table, path));
        ASSERT_EQ(table->LastIndex, 1 + Writers * Each);
        std::set<std::pair<int, int>> added;
        for (std::int32_t i = 2; i <= table->LastIndex; ++i) {
            added.emplace(table->Records[i].Value, table->Records[i].Dev1);
        }
        EXPECT_EQ(added.size(), static_cast<std::size_t>(Writers * Each));
        EXPECT_EQ(added.begin()->first, 1);
        EXPECT_EQ(added.rbegin()->first, Writers);
        EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
    }
}

// A replaced file and one changed in place (it has a second name), each under
// a file size limit that stops the write at its start, within the old size,
// and between the old size and the new one: a write error, the bytes as they
// were, nothing beside them, and no signal that ends the process.
TEST(AddingARecordLimits, AFileSizeLimitLeavesTheFileAndNoTemporaryFile) {
    const std::string before = RecordsText(1000);
    for (const bool linked : {false, true}) {
        for (const rlim_t limit :
             {rlim_t{0}, rlim_t{10}, rlim_t{before.size()}, rlim_t{before.size() + 3}}) {
            SCOPED_TRACE(std::string(linked ? "in place" : "replaced") + ", file size limit " +
                         std::to_string(limit));
            TempFolder folder;
            const std::string path = folder.Write("planets.dta", before);
            if (linked) {
                fs::create_hard_link(path, folder.Path() / "other.dta");
            }
            const int outcome = InChild(Root, [&] {
                const rlimit fileSize{limit, limit};
                return ::setrlimit(RLIMIT_FSIZE, &fileSize) == 0 ? AppendAt(path) : 200;
            });
            EXPECT_EQ(outcome, Outcome(ChangeFailure::WriteFailed, LoadFailure::SystemError));
            EXPECT_TRUE(ReadBytes(path) == before);
            const std::vector<std::string> names =
                linked ? std::vector<std::string>{"other.dta", "planets.dta"}
                       : std::vector<std::string>{"planets.dta"};
            EXPECT_EQ(Names(folder.Path()), names);
        }
    }
}

// Signals that arrive all through the write (a handler without SA_RESTART,
// every 50 us) cut calls short; the record still goes in whole, either way.
TEST(AddingARecordLimits, SignalsThatInterruptTheWriteLoseNothing) {
    const std::string before = RecordsText(100'000);
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "in place" : "replaced");
        TempFolder folder;
        const std::string path = folder.Write("planets.dta", before);
        if (linked) {
            fs::create_hard_link(path, folder.Path() / "other.dta");
        }
        const int outcome = InChild(Root, [&] {
            struct sigaction interrupt {};
            interrupt.sa_handler = [](int) {};
            ::sigaction(SIGUSR1, &interrupt, nullptr);
            sigevent event{};
            event.sigev_notify = SIGEV_SIGNAL;
            event.sigev_signo = SIGUSR1;
            timer_t timer{};
            const itimerspec often{{0, 50'000}, {0, 50'000}};
            if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 ||
                ::timer_settime(timer, 0, &often, nullptr) != 0) {
                return 200;
            }
            return AppendAt(path);
        });
        EXPECT_EQ(outcome, 0);
        EXPECT_TRUE(ReadBytes(path) == before + "77 1 2 3\r\n");
    }
}
#endif

} // namespace
} // namespace habitability::file

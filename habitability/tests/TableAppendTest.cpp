// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Adding a record to a table's file: the new bytes in every form a file comes
// in, refusals that leave the file as it was, and failures of the disk and the
// folder that must not lose or half-write it.
#include "habitability/TableAppend.h"

#include "TableFileFixtures.h"
#include "habitability/TableText.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace habitability {
namespace {

namespace fs = std::filesystem;

constexpr ReferenceRecord Added{77, 1, 2, 3};
const std::vector<ReferenceRecord> TwoOld{{90, 5, 10, 20}, {60, 20, 30, 40}};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a folder: a temporary file left behind shows here.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct Form {
    const char* Name;
    // The text's bytes from its ASCII form.
    std::string (*Encode)(std::string_view);
    bool Marked; // an empty text keeps the form only through its mark
};

const Form Forms[] = {
    {"8-bit", [](std::string_view s) { return std::string(s); }, false},
    {"UTF-8 with mark", [](std::string_view s) { return "\xEF\xBB\xBF" + std::string(s); }, true},
    {"UTF-16LE with mark", [](std::string_view s) { return Utf16(s, false, true); }, true},
    {"UTF-16BE with mark", [](std::string_view s) { return Utf16(s, true, true); }, true},
    {"UTF-16LE", [](std::string_view s) { return Utf16(s, false); }, false},
    {"UTF-16BE", [](std::string_view s) { return Utf16(s, true); }, false},
};

struct LastLine {
    const char* Name;
    // Before and after, in ASCII, with E for the line end; after empty when
    // the append must refuse.
    std::string Before;
    std::string After;
    std::vector<ReferenceRecord> Old; // the old records, which the new one follows
    std::optional<AppendFailure> Refusal = std::nullopt;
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
    {"incomplete", "90 5 10 20E60 20 30", "", {}, AppendFailure::IncompleteLastRecord},
    {"incomplete, one number", "90 5 10 20E60E", "", {}, AppendFailure::IncompleteLastRecord},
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
     AppendFailure::IncompleteLastRecord},
    {"empty", "", "77 1 2 3E", {}},
    {"blank only", "E \tEE", "E \tEE77 1 2 3E", {}},
    {"one record", "100 0 0 0E", "100 0 0 0E77 1 2 3E", {{100, 0, 0, 0}}},
    {"a word", "90 5 10 20Eninety 1 2 3E", "", {}, AppendFailure::NotLoaded},
};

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

class TableAppend : public ::testing::Test {
protected:
    std::optional<AppendError> Append(const fs::path& path, const ReferenceRecord& record) {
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

std::string Describe(const std::optional<AppendError>& error) {
    if (!error) {
        return "no error";
    }
    return "failure " + std::to_string(static_cast<int>(error->Kind)) +
           (error->Cause ? " (" + error->Cause->Message() + ")" : "");
}

// Every form x line end x last line: the bytes on disk are the old bytes with
// the record's line where it belongs, or the old bytes unchanged.
TEST_F(TableAppend, EveryFormLineEndAndLastLine) {
    const std::string path = folder.PathOf("planets.dta");
    for (const Form& form : Forms) {
        for (const std::string_view lineEnd : {"\r\n", "\n", "\r"}) {
            for (const LastLine& last : LastLines) {
                const bool empty = last.Before.empty();
                // An empty file without a mark is 8-bit whatever it was meant
                // to be, and has no line end to keep.
                if (empty && (lineEnd != "\r\n" || (!form.Marked && &form != &Forms[0]))) {
                    continue;
                }
                // UTF-16 without a mark is known by a first line of plain
                // text, and 0x1A is none: with CR alone, the first line takes
                // in the end-of-data byte, and the file is 8-bit by the rules.
                const bool unmarked16 = !form.Marked && &form != &Forms[0];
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

TEST_F(TableAppend, RefusesAndLeavesTheBytes) {
    std::string full = RecordsText(ReferenceCapacity);
    struct Case {
        const char* Name;
        std::string Bytes;
        AppendFailure Refusal;
    };
    const std::vector<Case> cases{
        {"a full table", full, AppendFailure::TableFull},
        {"more records than a table holds", full + "1 2 3 4\r\n", AppendFailure::TableFull},
        {"UTF-16 ending in half a character", Utf16("1 2 3 4 x", false, true) + "5",
         AppendFailure::HalfUnitAtEnd},
        {"a word", "1 2 3 four\r\n", AppendFailure::NotLoaded},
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
         AppendFailure::EncodingWouldChange},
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

TEST_F(TableAppend, TheFileMustBeAsItWasRead) {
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
    EXPECT_EQ(error->Kind, AppendFailure::ChangedSinceRead);
    EXPECT_EQ(ReadBytes(path), "60 20 30 40\r\n");

    // There was no file when the table was read, and now there is one.
    error = AppendRecord(path, Added, std::nullopt, *result);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, AppendFailure::ChangedSinceRead);
    EXPECT_EQ(ReadBytes(path), "60 20 30 40\r\n");

    fs::remove(path);
    error = AppendRecord(path, Added, readAt, *result);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, AppendFailure::ChangedSinceRead);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(Names(folder.Path()).empty());
}

// The table in use stands for the file's records when the caller knows them:
// the same bytes result, and a table that is not the file's is caught by the
// check after writing, with the file left alone.
TEST_F(TableAppend, KnownRecordsStandForTheFilesOwn) {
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
    EXPECT_EQ(error->Kind, AppendFailure::CheckFailed);
    EXPECT_EQ(ReadBytes(path), now);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
}

TEST_F(TableAppend, CreatesAMissingFileWithTheRecordAlone) {
    const std::string path = folder.PathOf("planets.dta");
    ASSERT_FALSE(AppendRecord(path, {-5, 0, 100, 2147483647}, std::nullopt, *result));
    EXPECT_EQ(ReadBytes(path), "-5 0 100 2147483647\r\n");
    ExpectHolds(path, {}, {-5, 0, 100, 2147483647});
    // A folder that is not there is a failure to write, not a folder made.
    const auto error =
        AppendRecord(folder.Path() / "none" / "planets.dta", Added, std::nullopt, *result);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, AppendFailure::WriteFailed);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
}

#ifdef _WIN32
// Symbolic links need a privilege, permission bits, file size limits and other
// users do not exist as on POSIX systems. What does: a read-only file, which
// cannot be replaced; the refusal leaves it as it was and nothing beside it.
TEST_F(TableAppend, AReadOnlyFileLeavesItAndNoTemporaryFile) {
    const std::string before = "90 5 10 20\r\n";
    const std::string path = folder.Write("planets.dta", before);
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const auto error = Append(path, Added);
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, AppendFailure::WriteFailed);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
}
#else
TEST_F(TableAppend, KeepsTheLinkAndThePermissions) {
    fs::create_directory(folder.Path() / "tables");
    const std::string real = folder.Write("tables/real.dta", "90 5 10 20\n");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = folder.Path() / "planets.dta";
    fs::create_symlink("tables/real.dta", link);
    const fs::path chain = folder.Path() / "chain.dta";
    fs::create_symlink("planets.dta", chain);

    ASSERT_FALSE(Append(chain, Added));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(chain));
    EXPECT_EQ(fs::read_symlink(link), "tables/real.dta");
    EXPECT_EQ(ReadBytes(real), "90 5 10 20\n77 1 2 3\n");
    EXPECT_EQ(fs::status(real).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(folder.Path() / "tables"), std::vector<std::string>{"real.dta"});
}

// Runs the append in a child process, so that a file size limit or another
// user stays there; the failure's kind and cause come back as its exit code.
// -1 when the child could not become the user nobody.
int AppendInChild(const std::string& path, bool asNobody, rlim_t sizeLimit) {
    constexpr int CannotDropRoot = 100;
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        if (asNobody) {
            constexpr uid_t Nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
                ::_exit(CannotDropRoot);
            }
        }
        if (sizeLimit != RLIM_INFINITY) {
            // A full disk, as far as this process can tell.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{sizeLimit, sizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                ::_exit(CannotDropRoot + 1);
            }
        }
        auto result = std::make_unique<ReferenceTable>();
        const auto error = AppendRecord(path, Added, SignatureOf(path), *result);
        if (!error) {
            ::_exit(0);
        }
        const int cause = error->Cause ? static_cast<int>(error->Cause->Kind) : 0;
        ::_exit(1 + static_cast<int>(error->Kind) * 16 + cause);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) {
        ADD_FAILURE() << "the child ended abnormally, status " << status;
        return -2;
    }
    return WEXITSTATUS(status) == CannotDropRoot ? -1 : WEXITSTATUS(status);
}

int Outcome(AppendFailure kind, LoadFailure cause) {
    return 1 + static_cast<int>(kind) * 16 + static_cast<int>(cause);
}

TEST_F(TableAppend, AFullDiskLeavesTheFileAndNoTemporaryFile) {
    const std::string before = RecordsText(1000);
    const std::string path = folder.Write("planets.dta", before);
    for (const rlim_t limit : {rlim_t{0}, rlim_t{10}, static_cast<rlim_t>(before.size())}) {
        SCOPED_TRACE("file size limit " + std::to_string(limit));
        EXPECT_EQ(AppendInChild(path, false, limit),
                  Outcome(AppendFailure::WriteFailed, LoadFailure::SystemError));
        EXPECT_TRUE(ReadBytes(path) == before);
        EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
    }
}

// Root may write into any folder, so as root the append runs as the user
// nobody, who may read the file but not write into its folder.
TEST_F(TableAppend, AFolderThatMayNotBeWrittenLeavesTheFile) {
    const std::string before = "90 5 10 20\r\n";
    const std::string path = folder.Write("planets.dta", before);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_exec | fs::perms::others_exec);
    const int outcome = AppendInChild(path, ::geteuid() == 0, RLIM_INFINITY);
    fs::permissions(folder.Path(), fs::perms::owner_all);
    if (outcome == -1) {
        GTEST_SKIP() << "cannot switch from root to the user nobody";
    }
    EXPECT_EQ(outcome, Outcome(AppendFailure::WriteFailed, LoadFailure::AccessDenied));
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"planets.dta"});
}

#endif

} // namespace
} // namespace habitability

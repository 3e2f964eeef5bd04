// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// FileChange on Windows: where the new content goes (a replacement or the
// file itself), that a change not committed leaves the file and its folder
// as they were, which files are refused, and that a change shuts out other
// changes and loads while it lasts.
#include "habitability/file/FileChange.h"
#include "habitability/file/ReferenceTableFile.h"
#include "habitability/file/TableChange.h"
#include "habitability/system/SystemFileChange.h"
#include "habitability/table/TableText.h"
#include "habitability/testing/TableFileFixtures.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace habitability::system {

using file::FileChange;
using table::LoadError;
using table::LoadFailure;
using testsupport::Describe;
using testsupport::Names;
using testsupport::TempFolder;

namespace {

constexpr std::string_view Old = "100 1 2 3\r\n200 4 5 6\r\n\x1a";

// How many bytes content starts with that are the old file's own.
std::size_t Kept(std::string_view content) {
    return static_cast<std::size_t>(
        std::mismatch(content.begin(), content.end(), Old.begin(), Old.end()).first -
        content.begin());
}

// Paths in the long form, which takes names whose folder and name together
// are longer than MAX_PATH.
std::filesystem::path Long(const std::filesystem::path& path) {
    return L"\\\\?\\" + std::filesystem::absolute(path).native();
}

void Put(const std::filesystem::path& path, std::string_view bytes) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << "cannot create " << path << ", " << ::GetLastError();
    DWORD written = 0;
    const bool ok =
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0;
    ::CloseHandle(file);
    ASSERT_TRUE(ok && written == bytes.size()) << "cannot write " << path;
}

// The bytes at path, read by a reader that shuts no one out; nothing when
// there is no file.
std::optional<std::string> Bytes(const std::filesystem::path& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
    }
    ::CloseHandle(file);
    return bytes;
}

// The names in folder: a replacement left behind shows here.
std::set<std::wstring> Names(const std::filesystem::path& folder) {
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder / L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") {
            names.insert(name);
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

std::string Show(const std::optional<LoadError>& error) {
    return error ? Describe(error) + " (" + std::to_string(error->SystemCode) + " " +
                       error->SystemText + ")"
                 : "no error";
}

enum class TableShape {
    SingleName, // a replacement can take its place
    Hidden,     // as SingleName, with an attribute the replacement must take on
    HardLinked, // a second name, which a replacement would leave with the old bytes
    LongName,   // no name beside it is short enough for a replacement
    // Open in another program that shares writing but not deleting: a
    // replacement could not take its place.
    SharedWithoutDeleting,
};

struct ChangeCase {
    const char* Name;
    TableShape Shape;
    std::string Content;
    bool Commit;
    bool InPlace;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.Name;
}

const std::string Appended = std::string(Old.substr(0, Old.size() - 1)) + "300 7 8 9\r\n\x1a";
const std::string Shorter = "100 1 2 3\r\n";

class FileChangeWin32Test : public ::testing::TestWithParam<ChangeCase> {
protected:
    TempFolder folder;
};

TEST_P(FileChangeWin32Test, LeavesTheNewContentOrTheOldBytesAndNoOtherFile) {
    const ChangeCase& c = GetParam();
    const std::filesystem::path dir = Long(folder.Path());
    const std::wstring name =
        c.Shape == TableShape::LongName ? std::wstring(240, L'n') + L".dta" : L"planets.dta";
    const std::filesystem::path table = dir / name;
    const std::filesystem::path link = dir / L"second name.dta";
    // The folder's own removal takes no name this long everywhere.
    const struct Removed {
        std::filesystem::path Path;
        ~Removed() { ::DeleteFileW(Path.c_str()); }
    } removed{table};
    Put(table, Old);
    std::set<std::wstring> names{name};
    if (c.Shape == TableShape::HardLinked) {
        ASSERT_TRUE(::CreateHardLinkW(link.c_str(), table.c_str(), nullptr))
            << "CreateHardLinkW failed, " << ::GetLastError();
        names.insert(link.filename().native());
    }
    if (c.Shape == TableShape::Hidden) {
        ASSERT_TRUE(::SetFileAttributesW(table.c_str(), FILE_ATTRIBUTE_HIDDEN));
    }
    struct Other {
        HANDLE Handle = INVALID_HANDLE_VALUE;
        ~Other() { Close(); }
        void Close() {
            if (Handle != INVALID_HANDLE_VALUE) {
                ::CloseHandle(Handle);
                Handle = INVALID_HANDLE_VALUE;
            }
        }
    } other;
    if (c.Shape == TableShape::SharedWithoutDeleting) {
        other.Handle =
            ::CreateFileW(table.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(other.Handle, INVALID_HANDLE_VALUE);
    }
    {
        FileChange change;
        ASSERT_EQ(change.Open(table), std::nullopt);
        ASSERT_EQ(change.Read(), std::nullopt);
        EXPECT_EQ(change.Bytes(), Old);
        const auto written = change.Write(c.Content, Kept(c.Content));
        ASSERT_EQ(written, std::nullopt) << Show(written);
        EXPECT_EQ(change.InPlace(), c.InPlace);
        bool same = false;
        ASSERT_EQ(change.CheckBack(c.Content, same), std::nullopt);
        EXPECT_TRUE(same);
        if (c.Commit) {
            const auto committed = change.Commit();
            ASSERT_EQ(committed, std::nullopt) << Show(committed);
        }
        EXPECT_EQ(change.InPlace(), c.InPlace) << "at the end";
    }
    other.Close();
    const std::string expected = c.Commit ? c.Content : std::string(Old);
    EXPECT_EQ(Bytes(table), expected);
    if (c.Shape == TableShape::HardLinked) {
        EXPECT_EQ(Bytes(link), expected) << "the second name";
    }
    if (c.Shape == TableShape::Hidden) {
        EXPECT_NE(::GetFileAttributesW(table.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    }
    EXPECT_EQ(Names(dir), names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileChangeWin32Test,
    ::testing::Values(
        ChangeCase{"ReplacedWhenCommitted", TableShape::SingleName, Appended, true, false},
        ChangeCase{"ReplacementGoneWhenNotCommitted", TableShape::SingleName, Appended, false,
                   false},
        ChangeCase{"ReplacementTakesTheAttributes", TableShape::Hidden, Appended, true, false},
        ChangeCase{"HardLinkWrittenInPlace", TableShape::HardLinked, Appended, true, true},
        ChangeCase{"HardLinkCutInPlace", TableShape::HardLinked, Shorter, true, true},
        ChangeCase{"HardLinkGrownBackWhenNotCommitted", TableShape::HardLinked, Appended, false,
                   true},
        ChangeCase{"HardLinkCutBackWhenNotCommitted", TableShape::HardLinked, Shorter, false, true},
        ChangeCase{"LongNameWrittenInPlace", TableShape::LongName, Appended, true, true},
        ChangeCase{"LongNameBackWhenNotCommitted", TableShape::LongName, Appended, false, true},
        ChangeCase{"SharedWithoutDeletingWrittenInPlace", TableShape::SharedWithoutDeleting,
                   Appended, true, true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.Name; });

// Files a change must not take, and what it says of each; the bytes stay.
struct RefusalCase {
    const char* Name;
    LoadFailure Failure;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.Name;
}

class FileChangeRefusalTest : public ::testing::TestWithParam<RefusalCase> {
protected:
    TempFolder folder;
};

TEST_P(FileChangeRefusalTest, RefusesAndLeavesTheFile) {
    const RefusalCase& c = GetParam();
    const std::filesystem::path table = folder.Path() / "planets.dta";
    Put(table, Old);
    std::optional<FileChange> holder;
    std::filesystem::path path = table;
    switch (c.Failure) {
    case LoadFailure::ReadOnly:
        ASSERT_TRUE(::SetFileAttributesW(table.c_str(), FILE_ATTRIBUTE_READONLY));
        break;
    case LoadFailure::InUse:
        holder.emplace();
        ASSERT_EQ(holder->Open(table), std::nullopt);
        break;
    case LoadFailure::IsAFolder:
        path = folder.Path();
        break;
    case LoadFailure::NotARegularFile:
        path = "NUL";
        break;
    default:
        path = folder.Path() / "none.dta";
        break;
    }
    {
        FileChange change;
        const auto opened = change.Open(path);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->Kind, c.Failure) << Show(opened);
        EXPECT_NE(change.Write(Appended, Kept(Appended)), std::nullopt);
    }
    holder.reset();
    ::SetFileAttributesW(table.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Bytes(table), Old);
    EXPECT_EQ(Names(folder.Path()), std::set<std::wstring>{L"planets.dta"});
}

INSTANTIATE_TEST_SUITE_P(Cases, FileChangeRefusalTest,
                         ::testing::Values(RefusalCase{"ReadOnlyAttribute", LoadFailure::ReadOnly},
                                           RefusalCase{"HeldByAnotherChange", LoadFailure::InUse},
                                           RefusalCase{"Folder", LoadFailure::IsAFolder},
                                           RefusalCase{"Device", LoadFailure::NotARegularFile},
                                           RefusalCase{"Missing", LoadFailure::FileNotFound}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             return info.param.Name;
                         });

// A loader shares only reading, so a change shuts it out as it shuts out
// another change.
TEST(FileChangeWin32, LoaderIsShutOutWhileAChangeLasts) {
    TempFolder folder;
    const std::filesystem::path table = folder.Path() / "planets.dta";
    Put(table, Old);
    FileChange change;
    ASSERT_EQ(change.Open(table), std::nullopt);
    SystemFile loader;
    const auto opened = loader.Open(table);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->Kind, LoadFailure::InUse);
}

// A change that ends within the moment a load or another change waits is
// waited for, and they then see its new content.
TEST(FileChangeWin32, LoaderAndChangeWaitForAChangeThatEnds) {
    TempFolder folder;
    const std::filesystem::path table = folder.Path() / "planets.dta";
    Put(table, Old);
    std::promise<void> held;
    auto changed = std::async(std::launch::async, [&] {
        FileChange change;
        const auto opened = change.Open(table);
        held.set_value();
        if (opened) {
            return opened;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(LockPatienceMilliseconds / 10));
        if (auto error = change.Write(Appended, Kept(Appended))) {
            return error;
        }
        return change.Commit();
    });
    held.get_future().wait();
    SystemFile loader;
    EXPECT_EQ(loader.Open(table), std::nullopt);
    loader.Close();
    FileChange next;
    EXPECT_EQ(next.Open(table), std::nullopt);
    EXPECT_EQ(next.Read(), std::nullopt);
    EXPECT_EQ(changed.get(), std::nullopt);
    EXPECT_EQ(next.Bytes(), Appended);
}

// A new file takes its name only while no other file has it.
TEST(FileChangeWin32, CreatedFileNeverReplacesOneMadeMeanwhile) {
    TempFolder folder;
    const std::filesystem::path table = folder.Path() / "planets.dta";
    for (const bool madeMeanwhile : {false, true}) {
        SCOPED_TRACE(madeMeanwhile ? "made meanwhile" : "name free");
        std::filesystem::remove(table);
        {
            FileChange change;
            change.Create(table);
            ASSERT_EQ(change.Write(Shorter, 0), std::nullopt);
            bool same = false;
            ASSERT_EQ(change.CheckBack(Shorter, same), std::nullopt);
            EXPECT_TRUE(same);
            if (madeMeanwhile) {
                Put(table, Old);
            }
            EXPECT_EQ(change.Commit().has_value(), madeMeanwhile);
        }
        EXPECT_EQ(Bytes(table), madeMeanwhile ? Old : std::string_view(Shorter));
        EXPECT_EQ(Names(folder.Path()), std::set<std::wstring>{L"planets.dta"});
    }
}

// Through a symbolic link the file it leads to changes, and the link stays.
TEST(FileChangeWin32, SymbolicLinkStaysALink) {
    TempFolder folder;
    const std::filesystem::path table = folder.Path() / "planets.dta";
    const std::filesystem::path link = folder.Path() / "link.dta";
    Put(table, Old);
    if (!::CreateSymbolicLinkW(link.c_str(), table.c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
        GTEST_SKIP() << "no symbolic link may be made here, " << ::GetLastError();
    }
    if (::GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES) {
        GTEST_SKIP() << "CreateSymbolicLinkW succeeded but made no link (wine 8 does so)";
    }
    {
        FileChange change;
        ASSERT_EQ(change.Open(link), std::nullopt);
        ASSERT_EQ(change.Write(Appended, Kept(Appended)), std::nullopt);
        ASSERT_EQ(change.Commit(), std::nullopt);
    }
    EXPECT_EQ(Bytes(table), Appended);
    EXPECT_NE(::GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
    EXPECT_EQ(Names(folder.Path()), (std::set<std::wstring>{L"link.dta", L"planets.dta"}));
}

// Only a journal of the user's own is applied: one another account owns
// (its owner's SID, through the seam) or one with a second name leaves the
// table as it stands, after a load and after a change, stays where it is and
// is told with its owner's name; the user's own, whole, is the control.
TEST(FileChangeWin32, AJournalNotTheUsersOwnIsNeverApplied) {
    TempFolder folder;
    TempFolder state;
    TempFolder away;
    ASSERT_EQ(::_putenv_s("LOCALAPPDATA", state.Path().string().c_str()), 0);
    const std::string claimed = "1 99 99 99\r\n2 98 98 98\r\n";
    const std::string table = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";
    // Administrators: an account that is not the test's user, with a name.
    const std::wstring Foreign = L"S-1-5-32-544";
    struct Planted {
        const char* Name;
        bool Own;
        std::function<void(const std::filesystem::path& journal)> Plant;
    };
    const Planted planted[] = {
        {"the user's own, whole", true, [](const std::filesystem::path&) {}},
        {"another account's", false,
         [&](const std::filesystem::path& journal) {
             SetOwnerHook([journal, Foreign](const std::filesystem::path& at) {
                 return at.filename() == journal.filename() ? Foreign : std::wstring();
             });
         }},
        {"a journal of two names", false,
         [&](const std::filesystem::path& journal) {
             ASSERT_TRUE(
                 ::CreateHardLinkW((away.Path() / L"second").c_str(), journal.c_str(), nullptr));
         }},
    };
    auto result = std::make_unique<table::ReferenceTable>();
    auto loaded = std::make_unique<table::ReferenceTable>();
    for (const Planted& row : planted) {
        for (const bool change : {false, true}) {
            SCOPED_TRACE(std::string(row.Name) + (change ? ", a change" : ", a load"));
            for (const std::wstring& name : Names(folder.Path())) {
                std::filesystem::remove(folder.Path() / name);
            }
            std::filesystem::remove(away.Path() / L"second");
            const std::filesystem::path path = folder.Path() / "planets.dta";
            Put(path, claimed);
            // A change in place of the claimed bytes into the table's, cut
            // off before its journal went.
            file::SetChangeStepHook([](const char* call) {
                const std::string_view what(call);
                return what == "new file"         ? file::ChangeStep::Fail
                       : what == "remove journal" ? file::ChangeStep::Stop
                                                  : file::ChangeStep::Go;
            });
            const file::ByteSplice whole{0, claimed.size(), table};
            EXPECT_TRUE(file::SpliceTableFile(path, whole, SignatureOf(path), *result));
            file::SetChangeStepHook({});
            ASSERT_EQ(Bytes(path), table);
            std::filesystem::path journal;
            for (const std::wstring& name : Names(folder.Path())) {
                if (name != L"planets.dta") {
                    journal = folder.Path() / name;
                }
            }
            ASSERT_FALSE(journal.empty());
            const std::optional<std::string> journalBytes = Bytes(journal);
            row.Plant(journal);

            file::TakeTableRecoveries();
            std::string expected = row.Own ? claimed : table;
            if (change) {
                file::SetChangeStepHook([](const char* call) {
                    return std::string_view(call) == "new file" ? file::ChangeStep::Fail
                                                                : file::ChangeStep::Go;
                });
                const auto error = file::ChangeTableFile(path, file::AddRecords{{{77, 1, 2, 3}}},
                                                         SignatureOf(path), *result);
                file::SetChangeStepHook({});
                // The user's own journal undoes the change cut off first: the
                // table is then not the one the change was asked for.
                if (row.Own) {
                    ASSERT_TRUE(error);
                    EXPECT_EQ(error->Kind, file::ChangeFailure::ChangedSinceRead);
                } else {
                    EXPECT_FALSE(error);
                    expected += "77 1 2 3\r\n";
                }
            } else {
                ASSERT_FALSE(file::LoadReferenceTable(*loaded, path));
                const auto shown = std::make_unique<table::ReferenceTable>();
                ASSERT_FALSE(table::ReadTableText(*shown, expected));
                ASSERT_EQ(loaded->LastIndex, shown->LastIndex);
                EXPECT_TRUE(std::equal(shown->Records.begin(),
                                       shown->Records.begin() + shown->LastIndex + 1,
                                       loaded->Records.begin()));
            }
            SetOwnerHook({});
            EXPECT_EQ(Bytes(path), expected);
            const std::vector<file::TableRecovery> told = file::TakeTableRecoveries();
            ASSERT_EQ(told.size(), 1u);
            EXPECT_TRUE(Names(state.Path()).empty() || Names(state.Path() / L"tessomir").empty());
            if (row.Own) {
                EXPECT_TRUE(told[0].Undone);
                EXPECT_EQ(Names(folder.Path()), std::set<std::wstring>{L"planets.dta"});
                continue;
            }
            EXPECT_FALSE(told[0].Undone);
            EXPECT_EQ(told[0].LeftAlone.filename(), journal.filename());
            EXPECT_FALSE(told[0].Owner.empty());
            EXPECT_EQ(Bytes(journal), journalBytes) << "the planted file as it was";
        }
    }
}

} // namespace
} // namespace habitability::system

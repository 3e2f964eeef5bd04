// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

// What the table loader's tests share: one shape for a file and what loading it
// must give, one fixture that loads into a guarded table in a throwaway folder,
// and the helpers for long tables, files changed while they are read and loads
// that must not hang.
#include "habitability/ReferenceTableFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <cstdio>
#include <future>
#include <random>
#else
#include <grp.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace habitability {

inline void PrintTo(const ReferenceRecord& r, std::ostream* os) {
    *os << "(" << r.Value << ", " << r.Dev1 << ", " << r.Dev2 << ", " << r.Dev3 << ")";
}

inline std::string Describe(const std::optional<LoadError>& error) {
    return error ? std::to_string(error->Code()) + " \"" + error->Message() + "\"" : "no error";
}

inline void PrintTo(LoadFailure kind, std::ostream* os) {
    *os << Describe(LoadError(kind));
}

inline constexpr ReferenceRecord Zero{0, 0, 0, 0};
// What a file without any record gives.
inline constexpr ReferenceRecord Default{100, 0, 0, 0};
// LastIndex before every load, so that a failed load shows it left it alone.
inline constexpr std::int32_t Untouched = 7;

// A file's bytes and what loading them must give.
struct LoadCase {
    const char* Name;
    std::string Bytes;
    std::int32_t LastIndex; // Untouched for a failed load
    // From record 0 on; they may reach past LastIndex, to show records that a
    // load must leave alone (zero).
    std::vector<ReferenceRecord> Records;
    std::optional<LoadFailure> Failure = std::nullopt;
    // With InvalidNumericInput: the first token that did not convert, and its
    // line counted by LF from 1.
    std::string Token = {};
    std::int64_t Line = 0;
};

inline void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.Name;
}

// Record i of the long tables: integers of one to six digits, none negative,
// so that a file cut anywhere still holds only tokens that convert.
inline ReferenceRecord RecordFor(std::int32_t i) {
    return {i, i % 97, i % 1000, 7 * i};
}

// Records 0 to count - 1, with blanks and tabs between the integers and CR LF,
// LF and CR line ends in turn, so that tokens and line ends fall across every
// kind of read boundary.
inline std::string RecordsText(std::int32_t count) {
    std::string text;
    for (std::int32_t i = 0; i < count; ++i) {
        const ReferenceRecord r = RecordFor(i);
        text += std::to_string(r.Value) + ' ' + std::to_string(r.Dev1) + '\t' +
                std::to_string(r.Dev2) + ' ' + std::to_string(r.Dev3);
        text += i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r";
    }
    return text;
}

// Records 0 to count - 1 as RecordsText writes them.
inline std::vector<ReferenceRecord> RecordList(std::int32_t count) {
    std::vector<ReferenceRecord> records;
    for (std::int32_t i = 0; i < count; ++i) {
        records.push_back(RecordFor(i));
    }
    return records;
}

// The bytes of a text in UTF-16, with its mark if asked.
inline std::string Utf16(std::u16string_view text, bool bigEndian, bool mark = false) {
    std::string bytes;
    if (mark) {
        bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    }
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// The same for an ASCII text.
inline std::string Utf16(std::string_view ascii, bool bigEndian, bool mark = false) {
    return Utf16(std::u16string(ascii.begin(), ascii.end()), bigEndian, mark);
}

// A fresh folder for one test's files, removed afterwards.
class TempFolder {
public:
    explicit TempFolder(const std::filesystem::path& parent = ::testing::TempDir()) {
#ifdef _WIN32
        std::random_device random;
        std::error_code error;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const auto candidate = parent / ("tessomir-table-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate, error)) {
                path_ = candidate;
            }
        }
        if (path_.empty()) {
            ADD_FAILURE() << "no new folder in " << parent << ": " << error.message();
        }
#else
        std::string pattern = (parent / "tessomir-table-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp in " << parent << " failed, errno " << errno;
        }
        path_ = pattern;
#endif
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // A test may have taken the permissions away.
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::string PathOf(std::string_view name) const { return (path_ / name).string(); }

    std::string Write(std::string_view name, std::string_view bytes) const {
        const std::string path = PathOf(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        EXPECT_TRUE(out) << "cannot write " << path;
        return path;
    }

private:
    std::filesystem::path path_;
};

// The loader's tests: every load goes into one table, with guard words right
// behind it to catch a write past its end, reset before each load to all zero
// records and LastIndex Untouched. The table is resident from the start, so
// that only what the loader itself takes shows as a rise in memory.
class TableFileTest : public ::testing::Test {
protected:
    static constexpr std::int32_t GuardPattern = 0x5A5A5A5A;

    TableFileTest() {
        std::fill(guarded_->Table.Records.begin(), guarded_->Table.Records.end(),
                  ReferenceRecord{1, 1, 1, 1});
        Reset();
    }

    ReferenceTable& Table() { return guarded_->Table; }

    // Writes planets.dta in the test's folder; its path.
    std::string Write(std::string_view bytes) { return folder.Write("planets.dta", bytes); }

    std::optional<LoadError> Load(const std::string& path) {
        Reset();
        return LoadReferenceTable(guarded_->Table, path);
    }

    // Writes the case's bytes, loads them and checks the outcome.
    void ExpectLoads(const LoadCase& c) {
        SCOPED_TRACE(c.Name);
        ExpectOutcome(c, Load(Write(c.Bytes)));
    }

    // The error, LastIndex and records of the last load against the case's.
    void ExpectOutcome(const LoadCase& c, const std::optional<LoadError>& error) {
        const std::optional<LoadFailure> kind =
            error ? std::optional<LoadFailure>(error->Kind) : std::nullopt;
        EXPECT_EQ(kind, c.Failure) << Describe(error);
        if (error && c.Failure == LoadFailure::InvalidNumericInput) {
            EXPECT_EQ(error->Token, c.Token);
            EXPECT_EQ(error->Line, c.Line);
        }
        EXPECT_EQ(Table().LastIndex, c.LastIndex);
        // The first few differences say enough, even of a full table.
        int shown = 0;
        for (std::size_t i = 0; i < c.Records.size() && shown < 5; ++i) {
            if (Table().Records[i] != c.Records[i]) {
                EXPECT_EQ(Table().Records[i], c.Records[i]) << "record " << i;
                ++shown;
            }
        }
        ExpectGuardIntact();
    }

#ifdef _WIN32
    // Windows has no fork: the load runs in a thread, and one that does not end
    // in time fails the test and ends the test program, as the thread may
    // still write to the table. There is no user nobody to become (skipReason
    // then says so).
    [[nodiscard]] bool LoadInChild(const std::string& path, bool asNobody,
                                   std::optional<LoadError>& error,
                                   std::string* skipReason = nullptr) {
        constexpr int SecondsAllowed = 10;
        if (asNobody) {
            if (skipReason != nullptr) {
                *skipReason = "Windows has no user nobody to switch to";
            }
            return false;
        }
        auto loaded = std::async(std::launch::async, [this, &path] { return Load(path); });
        if (loaded.wait_for(std::chrono::seconds(SecondsAllowed)) != std::future_status::ready) {
            ADD_FAILURE() << "loading " << path << " did not end within " << SecondsAllowed << " s";
            std::fflush(nullptr);
            std::_Exit(1);
        }
        error = loaded.get();
        return true;
    }
#else
    // Loads in a child process, so that a loader that blocks or spins ends as
    // a failure of this test instead of a test run that never ends; the child
    // may first give up root for the user nobody. The child's error, LastIndex
    // and record 0 come back into error and this table (the other records are
    // zero). False when the child did not finish in time or could not give up
    // root (skipReason then says why).
    [[nodiscard]] bool LoadInChild(const std::string& path, bool asNobody,
                                   std::optional<LoadError>& error,
                                   std::string* skipReason = nullptr) {
        // Plain data, to cross the pipe.
        struct Outcome {
            bool Failed = false;
            LoadFailure Kind = LoadFailure::SystemError;
            int SystemCode = 0;
            std::int32_t LastIndex = 0;
            ReferenceRecord First;
        };
        constexpr int CannotDropRoot = 3;
        constexpr int SecondsAllowed = 10;
        int channel[2];
        if (::pipe(channel) != 0) {
            ADD_FAILURE() << "pipe failed, errno " << errno;
            return false;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(channel[0]);
            ::alarm(SecondsAllowed);
            if (asNobody) {
                constexpr uid_t Nobody = 65534;
                if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 ||
                    ::setuid(Nobody) != 0) {
                    ::_exit(CannotDropRoot);
                }
            }
            const std::optional<LoadError> loaded = Load(path);
            Outcome outcome;
            if (loaded) {
                outcome.Failed = true;
                outcome.Kind = loaded->Kind;
                outcome.SystemCode = loaded->SystemCode;
            }
            outcome.LastIndex = Table().LastIndex;
            outcome.First = Table().Records[0];
            const bool sent = ::write(channel[1], &outcome, sizeof outcome) ==
                              static_cast<ssize_t>(sizeof outcome);
            ::_exit(sent ? 0 : 1);
        }
        ::close(channel[1]);
        Outcome outcome;
        const ssize_t got = ::read(channel[0], &outcome, sizeof outcome);
        ::close(channel[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == CannotDropRoot) {
            if (skipReason != nullptr) {
                *skipReason = "cannot switch from root to the user nobody";
            }
            return false;
        }
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
            ADD_FAILURE() << "loading " << path << " did not end within " << SecondsAllowed << " s";
            return false;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got != sizeof outcome) {
            ADD_FAILURE() << "loading " << path << " ended the child abnormally, status " << status;
            return false;
        }
        Reset();
        Table().LastIndex = outcome.LastIndex;
        Table().Records[0] = outcome.First;
        error.reset();
        if (outcome.Failed) {
            error.emplace(outcome.Kind, outcome.SystemCode);
        }
        return true;
    }
#endif

    void ExpectGuardIntact() {
        for (const std::int32_t word : guarded_->Guard) {
            ASSERT_EQ(word, GuardPattern) << "written past the table";
        }
    }

    // Every record zero, LastIndex Untouched; Load does it first.
    void Reset() {
        std::fill(guarded_->Table.Records.begin(), guarded_->Table.Records.end(), Zero);
        guarded_->Table.LastIndex = Untouched;
        guarded_->Guard.fill(GuardPattern);
    }

    TempFolder folder;

private:
    // The table with guard words right behind it.
    struct GuardedTable {
        ReferenceTable Table;
        std::array<std::int32_t, 8> Guard{};
    };

    std::unique_ptr<GuardedTable> guarded_ = std::make_unique<GuardedTable>();
};

#ifndef _WIN32
// Runs an action in a thread as soon as the file is first read (inotify's
// IN_ACCESS), while the loader goes on reading it.
class OnFirstRead {
public:
    OnFirstRead(const std::string& path, std::function<void()> action) {
        notify_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        EXPECT_GE(notify_, 0) << "inotify_init1 failed, errno " << errno;
        EXPECT_GE(::inotify_add_watch(notify_, path.c_str(), IN_ACCESS), 0);
        thread_ = std::thread([this, action = std::move(action)] {
            pollfd wait{notify_, POLLIN, 0};
            while (!stop_) {
                if (::poll(&wait, 1, 10) > 0) {
                    action();
                    fired_ = true;
                    return;
                }
            }
        });
    }
    OnFirstRead(const OnFirstRead&) = delete;
    OnFirstRead& operator=(const OnFirstRead&) = delete;
    ~OnFirstRead() { Finish(); }

    // Waits for the action; true if it ran.
    bool Finish() {
        if (thread_.joinable()) {
            // Give a late action its chance before stopping the wait; a busy
            // machine may wake the thread only after the load.
            for (int i = 0; i < 5000 && !fired_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            stop_ = true;
            thread_.join();
            ::close(notify_);
        }
        return fired_;
    }

private:
    int notify_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<bool> fired_{false};
    std::thread thread_;
};
#endif

} // namespace habitability

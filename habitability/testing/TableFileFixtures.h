// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

// What the table loader's tests share beyond the cases of a text: a fixture
// that loads files from a throwaway folder into a guarded table, and the
// helpers for files changed while they are read and loads that must not hang.
#include "habitability/file/ReferenceTableFile.h"
#include "habitability/testing/ChildProcess.h"
#include "habitability/testing/TableCases.h"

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
#include <iterator>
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

namespace habitability::testsupport {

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

    const std::filesystem::path& Path() const {
        return path_;
    }
    std::string PathOf(std::string_view name) const {
        return (path_ / name).string();
    }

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

// A file's bytes, as they are on disk.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a folder: a temporary file left behind shows here.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The loader's tests: a guarded table, and files in a throwaway folder.
class TableFileTest : public GuardedTableTest {
protected:
    // Writes planets.dta in the test's folder; its path.
    std::string Write(std::string_view bytes) { return folder.Write("planets.dta", bytes); }

    std::optional<table::LoadError> Load(const std::string& path) {
        Reset();
        return file::LoadReferenceTable(Table(), path);
    }

    // Writes the case's bytes, loads them and checks the outcome.
    void ExpectLoads(const LoadCase& c) {
        SCOPED_TRACE(c.Name);
        ExpectOutcome(c, Load(Write(c.Bytes)));
    }

#ifdef _WIN32
    // Windows has no fork: the load runs in a thread, and one that does not end
    // in time fails the test and ends the test program, as the thread may
    // still write to the table. There is no user nobody to become (skipReason
    // then says so).
    [[nodiscard]] bool LoadInChild(const std::string& path, bool asNobody,
                                   std::optional<table::LoadError>& error,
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
                                   std::optional<table::LoadError>& error,
                                   std::string* skipReason = nullptr) {
        // Plain data, to cross the pipe.
        struct Outcome {
            bool Failed = false;
            table::LoadFailure Kind = table::LoadFailure::SystemError;
            int SystemCode = 0;
            std::int32_t LastIndex = 0;
            table::ReferenceRecord First;
        };
        constexpr unsigned SecondsAllowed = 10;
        int channel[2];
        if (::pipe(channel) != 0) {
            ADD_FAILURE() << "pipe failed, errno " << errno;
            return false;
        }
        constexpr uid_t Nobody = 65534;
        const testsupport::RunAs nobody{Nobody, Nobody, {}};
        const testsupport::ChildEnd end = testsupport::InChild(
            [&] {
                ::close(channel[0]);
                const std::optional<table::LoadError> loaded = Load(path);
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
                return sent ? 0 : 1;
            },
            SecondsAllowed, asNobody ? &nobody : nullptr);
        ::close(channel[1]);
        Outcome outcome;
        const ssize_t got = ::read(channel[0], &outcome, sizeof outcome);
        ::close(channel[0]);
        if (end.CannotBecome) {
            if (skipReason != nullptr) {
                *skipReason = "cannot switch from root to the user nobody";
            }
            return false;
        }
        if (end.TimedOut) {
            ADD_FAILURE() << "loading " << path << " did not end within " << SecondsAllowed << " s";
            return false;
        }
        if (!end.ExitedWith(0) || got != sizeof outcome) {
            ADD_FAILURE() << "loading " << path << " ended the child abnormally, signal "
                          << end.Signal << ", code " << end.Code;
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

    TempFolder folder;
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

} // namespace habitability::testsupport

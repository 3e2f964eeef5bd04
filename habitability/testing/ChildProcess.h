// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

// One way for every test to run work in a child process: a hang ends there
// (its alarm) and fails the test instead of the run, and another user, a file
// size limit, a storm of signals or a crash stays there. POSIX only; the
// window's tests include it too.
#ifndef _WIN32

#include <cerrno>
#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace habitability::testsupport {

// A user by number and its groups, none of which need exist.
struct RunAs {
    uid_t User;
    gid_t Group;
    std::vector<gid_t> Groups;
};

// How a child ended.
struct ChildEnd {
    bool Exited = false; // with Code
    int Code = 0;
    bool TimedOut = false;     // its alarm ended it
    int Signal = 0;            // what else ended it, if a signal did
    bool CannotBecome = false; // it could not become the user asked for

    bool ExitedWith(int code) const { return Exited && Code == code; }
};

// Runs work in a child process, which first becomes as (when given and not
// this process's user already), ends after seconds, and exits with what work
// returns (0 to 249). The child ends with _exit: nothing of this process's
// clean-up runs there.
inline ChildEnd InChild(const std::function<int()>& work, unsigned seconds = 120,
                        const RunAs* as = nullptr) {
    constexpr int CannotBecome = 250;
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        if (as != nullptr && as->User != ::geteuid() &&
            (::setgroups(as->Groups.size(), as->Groups.data()) != 0 || ::setgid(as->Group) != 0 ||
             ::setuid(as->User) != 0)) {
            ::_exit(CannotBecome);
        }
        ::_exit(work());
    }
    ChildEnd end;
    if (child < 0) {
        end.Signal = -1;
        return end;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        end.TimedOut = WTERMSIG(status) == SIGALRM;
        end.Signal = WTERMSIG(status);
    } else if (WIFEXITED(status)) {
        end.CannotBecome = WEXITSTATUS(status) == CannotBecome;
        end.Exited = !end.CannotBecome;
        end.Code = WEXITSTATUS(status);
    }
    return end;
}

} // namespace habitability::testsupport

#endif

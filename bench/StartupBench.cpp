// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The whole program's start-up, from starting it to its window mapped on the
// X display, against the same for the bare window (BareWindow), the two
// started by turns in rounds on the same display, so that both see the same
// load on the machine.
//
// The time ends when the X server reports the window mapped: this program
// watches the root window's children (SubstructureNotify) and takes the first
// window mapped whose _NET_WM_PID is the started program's. It also takes the
// time to the window's first frame, when the program first draws into it
// (the Damage extension's report on each new top-level window), for which no
// goal is set. Then the program is ended by its PID and waited for before the
// next one starts.
//
//   StartupBench --subject=PROGRAM --baseline=PROGRAM [--rounds=N]
//                [--setting=TEXT]
//                (--case=WHAT --goal=RATIO [--env=NAME=VALUE...] [ARGUMENT...])...
//
// Each --case starts a case; the arguments after it, up to the next --case,
// go to both programs (the table's name), and so do the variables of its
// --env options, on top of this program's environment. The ratio of a case is the median
// over the rounds of the subject's time over the baseline's in that round.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

// Longer than any start-up, even a first one from a cold disk.
constexpr int TimeoutMs = 30000;

struct Case {
    std::string What;
    double Goal = 0;
    std::vector<std::string> Arguments;
    std::vector<std::string> Environment; // NAME=VALUE
    std::vector<double> Subject;          // seconds, one per round
    std::vector<double> Baseline;         // seconds, one per round
    std::vector<double> Ratios;           // one per round
    // The same to the first frame.
    std::vector<double> SubjectDrawn;
    std::vector<double> BaselineDrawn;
    std::vector<double> RatiosDrawn;
};

// Seconds from the start to the window mapped, and to its first frame when
// the X server reports damage.
struct Times {
    double Mapped = 0;
    std::optional<double> Drawn;
};

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double MedianOf(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The coefficient of variation, in percent.
double SpreadOf(const std::vector<double>& values) {
    if (values.size() < 2)
        return 0;
    double mean = 0;
    for (const double value : values)
        mean += value;
    mean /= static_cast<double>(values.size());
    double squares = 0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    return 100 * std::sqrt(squares / static_cast<double>(values.size() - 1)) / mean;
}

class Display {
public:
    Display() {
        int screenNumber = 0;
        connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection))
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root = screens.data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        constexpr std::string_view Name = "_NET_WM_PID";
        const auto cookie = xcb_intern_atom(connection, 0, Name.size(), Name.data());
        if (auto* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
            pidAtom = reply->atom;
            std::free(reply);
        }
        const auto damage = xcb_get_extension_data(connection, &xcb_damage_id);
        if (damage != nullptr && damage->present) {
            std::free(xcb_damage_query_version_reply(
                connection, xcb_damage_query_version(connection, 1, 1), nullptr));
            damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        }
        xcb_flush(connection);
    }
    ~Display() { xcb_disconnect(connection); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool Usable() const { return !xcb_connection_has_error(connection) && pidAtom != 0; }

    // Starts arguments[0] with the rest as its arguments and returns the
    // seconds until a top-level window of its own is mapped, and drawn; none
    // if it ends first or takes too long. The program is ended either way.
    std::optional<Times> TimeToMapped(const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& environment) {
        Drain();
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& variable : environment)
            envp.push_back(const_cast<char*>(variable.c_str()));
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string_view name(*variable, std::strcspn(*variable, "="));
            const auto given = [&](const std::string& set) {
                return set.size() > name.size() && set.compare(0, name.size(), name) == 0 &&
                       set[name.size()] == '=';
            };
            if (std::none_of(environment.begin(), environment.end(), given))
                envp.push_back(*variable);
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

        pid_t pid = 0;
        const double start = Now();
        const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) {
            std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(failed));
            return std::nullopt;
        }

        std::optional<double> seconds;
        std::optional<double> drawn;
        xcb_window_t mapped = XCB_NONE;
        // Damage reported before the window is known to be the program's.
        std::vector<std::pair<xcb_window_t, double>> damaged;
        const int fd = xcb_get_file_descriptor(connection);
        const auto done = [&] { return seconds && (drawn || damageEvent == 0); };
        while (!done() && Now() - start < TimeoutMs / 1000.0) {
            pollfd watch{fd, POLLIN, 0};
            ::poll(&watch, 1, 50);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const double at = Now();
                const int type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY && damageEvent != 0) {
                    // Every new top-level window is watched from its start;
                    // the watch goes with the window.
                    const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
                    if (created->parent == root && !created->override_redirect)
                        xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(connection);
                } else if (type == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                    if (!seconds && !map->override_redirect &&
                        PidOf(map->window) == std::uint32_t(pid)) {
                        seconds = at - start;
                        mapped = map->window;
                        for (const auto& [window, when] : damaged)
                            if (window == mapped && !drawn)
                                drawn = when - start;
                    }
                } else if (damageEvent != 0 && type == damageEvent) {
                    const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
                    if (mapped == XCB_NONE)
                        damaged.emplace_back(damage->drawable, at);
                    else if (damage->drawable == mapped && !drawn)
                        drawn = at - start;
                }
                std::free(event);
            }
            if (xcb_connection_has_error(connection))
                break;
            int status = 0;
            if (!seconds && ::waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "%s ended before its window was mapped\n", argv[0]);
                return std::nullopt;
            }
        }
        if (!seconds)
            std::fprintf(stderr, "%s mapped no window in time\n", argv[0]);
        ::kill(pid, SIGTERM);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!seconds)
            return std::nullopt;
        return Times{*seconds, drawn};
    }

private:
    std::uint32_t PidOf(xcb_window_t window) {
        const auto cookie =
            xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection, cookie, nullptr), &std::free);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return 0;
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    }

    // What the last program left (its windows unmapped and destroyed).
    // A round trip first, so that the server has sent all of it.
    void Drain() {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
    }

    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t pidAtom = 0;
    // The Damage extension's notify event; 0 without the extension.
    int damageEvent = 0;
};

bool TakeOption(std::string_view argument, std::string_view name, std::string& value) {
    if (argument.substr(0, name.size()) != name)
        return false;
    value = std::string(argument.substr(name.size()));
    return true;
}

int Usage() {
    std::fprintf(stderr, "usage: StartupBench --subject=PROGRAM --baseline=PROGRAM [--rounds=N] "
                         "[--setting=TEXT] (--case=WHAT --goal=RATIO [--env=NAME=VALUE...] "
                         "[ARGUMENT...])...\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    std::string subject, baseline, setting, value;
    int rounds = 15;
    std::vector<Case> cases;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (TakeOption(argument, "--subject=", subject) ||
            TakeOption(argument, "--baseline=", baseline) ||
            TakeOption(argument, "--setting=", setting)) {
        } else if (TakeOption(argument, "--rounds=", value)) {
            rounds = std::max(1, std::atoi(value.c_str()));
        } else if (TakeOption(argument, "--case=", value)) {
            cases.push_back({value, 0, {}, {}, {}, {}, {}, {}, {}, {}});
        } else if (cases.empty()) {
            return Usage();
        } else if (TakeOption(argument, "--goal=", value)) {
            cases.back().Goal = std::atof(value.c_str());
        } else if (TakeOption(argument, "--env=", value)) {
            cases.back().Environment.push_back(value);
        } else {
            cases.back().Arguments.emplace_back(argument);
        }
    }
    if (subject.empty() || baseline.empty() || cases.empty())
        return Usage();

    Display display;
    if (!display.Usable()) {
        std::fprintf(stderr, "StartupBench: no X display\n");
        return 1;
    }
    const auto command = [](const std::string& program, const Case& which) {
        std::vector<std::string> arguments{program};
        arguments.insert(arguments.end(), which.Arguments.begin(), which.Arguments.end());
        return arguments;
    };
    // Once each first, uncounted: the libraries and the table are read from
    // the disk into the cache.
    for (const Case& which : cases)
        for (const std::string* program : {&subject, &baseline})
            if (!display.TimeToMapped(command(*program, which), which.Environment))
                return 1;

    for (int round = 0; round < rounds; ++round) {
        for (Case& which : cases) {
            const bool subjectFirst = round % 2 == 0;
            std::optional<Times> times[2];
            for (const bool isSubject : {subjectFirst, !subjectFirst})
                times[isSubject ? 0 : 1] = display.TimeToMapped(
                    command(isSubject ? subject : baseline, which), which.Environment);
            if (!times[0] || !times[1])
                continue;
            which.Subject.push_back(times[0]->Mapped);
            which.Baseline.push_back(times[1]->Mapped);
            which.Ratios.push_back(times[0]->Mapped / times[1]->Mapped);
            if (times[0]->Drawn && times[1]->Drawn) {
                which.SubjectDrawn.push_back(*times[0]->Drawn);
                which.BaselineDrawn.push_back(*times[1]->Drawn);
                which.RatiosDrawn.push_back(*times[0]->Drawn / *times[1]->Drawn);
            }
        }
    }

    const std::string where = setting.empty() ? std::string() : ", " + setting;
    const auto name = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
    std::printf("\nStart-up to the window mapped%s: %s against %s, %d rounds\n", where.c_str(),
                name(subject).c_str(), name(baseline).c_str(), rounds);
    std::printf("  %-56s %10s %8s %7s\n", "Case, to the window mapped (to its first frame)",
                "median", "spread", "runs");
    const auto row = [](const std::string& what, const std::vector<double>& mapped,
                        const std::vector<double>& drawn) {
        std::printf("  %-56s %7.1f ms %7.1f%% %7zu", what.c_str(), 1e3 * MedianOf(mapped),
                    SpreadOf(mapped), mapped.size());
        if (!drawn.empty())
            std::printf("   (%.1f ms)", 1e3 * MedianOf(drawn));
        std::printf("\n");
    };
    for (const Case& which : cases) {
        row(which.What + ", tessomir", which.Subject, which.SubjectDrawn);
        row(which.What + ", bare window", which.Baseline, which.BaselineDrawn);
    }
    std::printf("\nRatios: wall time from start to window mapped, tessomir / bare Qt window, "
                "each round's pair run side by side\n");
    for (const Case& which : cases) {
        const std::string what = "Start-up, " + which.What + where;
        if (which.Ratios.empty()) {
            std::printf("  %-56s not run\n", what.c_str());
            continue;
        }
        const double ratio = MedianOf(which.Ratios);
        std::printf("  %-56s %7.1f ms / %7.1f ms = %5.2f  goal <= %-3g  %s\n", what.c_str(),
                    1e3 * MedianOf(which.Subject), 1e3 * MedianOf(which.Baseline), ratio,
                    which.Goal, ratio <= which.Goal ? "met   " : "MISSED");
        if (!which.RatiosDrawn.empty())
            std::printf("  %-56s %7.1f ms / %7.1f ms = %5.2f  no goal\n",
                        ("  to the first frame, " + which.What).c_str(),
                        1e3 * MedianOf(which.SubjectDrawn), 1e3 * MedianOf(which.BaselineDrawn),
                        MedianOf(which.RatiosDrawn));
    }
    std::fflush(stdout);
    return 0;
}

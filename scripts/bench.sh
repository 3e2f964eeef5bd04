#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Installs what is missing, builds the benchmarks in Release into build-bench/,
# runs them and prints each figure beside its baseline as a ratio measured in
# the same run. Extra arguments go to both benchmark programs, for instance
# --rounds=25 (15 by default) or --benchmark_min_time=0.5; --rounds also sets
# the start-up benchmark's pairs.
set -euo pipefail
cd "$(dirname "$0")/.."
# The start-up benchmark runs the window on an X server of its own (Xvfb, with
# xauth for xvfb-run), with and without a session bus, and watches it with xcb
# and its Damage extension.
bash scripts/install-deps.sh libbenchmark-dev xvfb xauth dbus libxcb1-dev libxcb-damage0-dev

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTESSOMIR_BENCH=ON -DTESSOMIR_TESTS=OFF
cmake --build build-bench --parallel "$(nproc)"

log=build-bench/bench.log
: >"$log"

# The ratios are the lines after "Ratios" at the end of each program's output.
run() {
    "$@" | tee -a "$log"
}

run build-bench/bench/HabitabilityBench "$@"
QT_QPA_PLATFORM=offscreen run build-bench/bench/WindowBench "$@" 2> >(grep -v propagateSizeHints >&2)
QT_QPA_PLATFORM=offscreen run build-bench/bench/CandidatesBench "$@"

# Peak memory of the program itself: started offscreen in a folder with a full
# planets.dta and in one with an empty file, and stopped once it has been idle
# for a second (its peak no longer grows).
peak_kib() {
    (cd "$1" && QT_QPA_PLATFORM=offscreen exec "$tessomir" 2>/dev/null) &
    local pid=$! last=0 steady=0 hwm
    for _ in $(seq 150); do
        sleep 0.2
        hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
        if [ -z "$hwm" ]; then
            break # it ended by itself
        elif [ "$hwm" = "$last" ]; then
            steady=$((steady + 1))
            if [ "$steady" -ge 5 ]; then
                break
            fi
        else
            steady=0
            last=$hwm
        fi
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$last"
}

tessomir=$PWD/build-bench/window/tessomir
folders=$(mktemp -d)
trap 'rm -rf "$folders"' EXIT
mkdir "$folders/full" "$folders/empty"
# The benchmarks' own full table.
build-bench/bench/WriteKnownPlanets "$folders/full/planets.dta"
: >"$folders/empty/planets.dta"
full=$(peak_kib "$folders/full")
empty=$(peak_kib "$folders/empty")

{
    echo
    echo "Peak memory (VmHWM) of tessomir, full table / empty planets.dta"
    awk -v full="$full" -v empty="$empty" 'BEGIN {
        what = "Peak memory, 100,001 records / empty file"
        if (full > 0 && empty > 0)
            printf "  %-56s %7.1f MB / %7.1f MB = %5.2f  no goal\n", what, full / 1024, empty / 1024, full / empty
        else
            printf "  %-56s not measured\n", what }'
} | tee -a "$log"

# The whole program's start-up, from starting it to its window mapped, against
# a bare Qt window (a QLabel of the same size), started by turns on one X
# server: with a session bus as a desktop has, and without one. Each case has
# settings of its own, so that the table it names is already the remembered
# one, as when a user starts Tessomir again.
rounds=()
for argument in "$@"; do
    case $argument in --rounds=*) rounds=("$argument") ;; esac
done
mkdir "$folders/example" "$folders/records"
startup() {
    local setting=$1
    shift
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@" \
        build-bench/bench/StartupBench --subject="$tessomir" \
        --baseline="$PWD/build-bench/bench/BareWindow" --setting="$setting" "${rounds[@]}" \
        --case="example table" --goal=1.25 --env=XDG_CONFIG_HOME="$folders/example" \
        examples/planets.dta \
        --case="100,001 records" --goal=1.35 --env=XDG_CONFIG_HOME="$folders/records" \
        "$folders/full/planets.dta" 2> >(grep -v -e 'fd limit' -e XDG_RUNTIME_DIR >&2) |
        tee -a "$log"
}
startup "session bus" dbus-run-session --
startup "no session bus" env -u DBUS_SESSION_BUS_ADDRESS

echo
echo "Summary ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) cores):"
awk '/^Ratios|^Peak memory/ { on = 1; next } on && /^  / { print } !/^  / { on = 0 }' "$log"

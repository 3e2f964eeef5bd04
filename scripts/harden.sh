#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Hardening checks, each failing the script on any finding:
#  1. the habitability library and every test built with AddressSanitizer and
#     UndefinedBehaviorSanitizer (build-asan/), and run;
#  2. every fuzz target built with clang and libFuzzer (build-fuzz/) and run
#     for TESSOMIR_FUZZ_SECONDS (30 by default) on its committed corpus;
#  3. the evaluation's texts for every input of that run, from the fuzz build
#     and from a plain build (build-replay/), which must be the same.
# A failing fuzz input is kept under build-fuzz/findings/ with the command
# that repeats it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh googletest libgtest-dev clang libclang-rt-dev

seconds="${TESSOMIR_FUZZ_SECONDS:-30}"
jobs=$(($(nproc) < 2 ? $(nproc) : 2))
generator=()
if command -v ninja > /dev/null; then
    generator=(-G Ninja)
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

echo "== Sanitized tests (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S . -B build-asan "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DTESSOMIR_SANITIZE=ON -DTESSOMIR_WINDOW=OFF -DTESSOMIR_TESTS=ON > /dev/null
cmake --build build-asan --parallel "$jobs"
ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

echo "== Fuzz targets, ${seconds} s each"
CC=clang CXX=clang++ cmake -S . -B build-fuzz "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSOMIR_FUZZ=ON -DTESSOMIR_TESTS=OFF \
    -DTESSOMIR_WINDOW=OFF > /dev/null
cmake --build build-fuzz --parallel "$jobs"

findings="$PWD/build-fuzz/findings"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"
# A fuzzer keeps freed memory out of use for a while to catch late reads; a
# smaller quarantine still catches them and keeps short runs fast.
fuzz_env=(env ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=16")
failed=()
summary=()
# Every target fuzz/CMakeLists.txt builds, so that a new one is fuzzed too.
fuzzers=(build-fuzz/fuzz/*Fuzz)
if [ ! -x "${fuzzers[0]}" ]; then
    echo "No fuzz target was built" >&2
    exit 1
fi
for fuzzer in "${fuzzers[@]}"; do
    target=$(basename "$fuzzer" Fuzz)
    mkdir -p "$work/$target"
    log="$work/$target.log"
    # The loader's inputs must be able to cross its 64 KiB reads by themselves.
    max_len=()
    if [ "$target" = ReferenceTableFile ]; then
        max_len=(-max_len=140000)
    fi
    # One job at a time: the machine is shared.
    if "${fuzz_env[@]}" "$fuzzer" -max_total_time="$seconds" \
        "${max_len[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" "$work/$target" "fuzz/corpus/$target" \
        > "$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        summary+=("$target: ${runs:-?} executions, nothing found")
    else
        failed+=("$target")
        summary+=("$target: FOUND A FAULT")
        grep -E -A20 "check failed|ERROR: |runtime error|deadly signal|timeout" "$log" | head -40
        echo "Repeat it with: $fuzzer $findings/$target-*"
    fi
done

echo "== Evaluation texts: fuzz build against plain build"
# build/ has the replay programs only when scripts/test.sh configured it last.
if grep -qs '^TESSOMIR_TESTS:BOOL=ON$' build/CMakeCache.txt; then
    plain=build
else
    plain=build-replay
    cmake -S . -B build-replay "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTESSOMIR_WINDOW=OFF -DTESSOMIR_TESTS=ON > /dev/null
fi
cmake --build "$plain" --parallel "$jobs" --target PlanetEvaluationReplay
inputs=("$work/PlanetEvaluation" fuzz/corpus/PlanetEvaluation)
TESSOMIR_EVALUATION_DUMP="$work/fuzz.txt" "${fuzz_env[@]}" \
    build-fuzz/fuzz/PlanetEvaluationFuzz -runs=0 -max_len=1048576 "${inputs[@]}" \
    > "$work/dump.log" 2>&1
TESSOMIR_EVALUATION_DUMP="$work/plain.txt" "$plain/fuzz/PlanetEvaluationReplay" "${inputs[@]}" \
    > /dev/null
sort -u -o "$work/fuzz.txt" "$work/fuzz.txt"
sort -u -o "$work/plain.txt" "$work/plain.txt"
if cmp -s "$work/fuzz.txt" "$work/plain.txt"; then
    summary+=("PlanetEvaluation: same texts in both builds for $(wc -l < "$work/plain.txt") inputs")
else
    failed+=("the evaluation texts of the fuzz and plain builds")
    summary+=("PlanetEvaluation: TEXTS DIFFER between the fuzz and plain builds")
    diff "$work/plain.txt" "$work/fuzz.txt" | head -20 || true
fi

echo "== Summary"
printf '%s\n' "${summary[@]}"
if ((${#failed[@]})); then
    echo "Hardening failed: ${failed[*]}"
    exit 1
fi
echo "Hardening passed."

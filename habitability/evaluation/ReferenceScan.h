// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/table/ReferenceTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The bracket of known values around a planet, from the reference table.
namespace habitability::evaluation {

// For the planet's sorted deviations a <= b <= c, in percent of the half-range.
struct Bracket {
    std::int32_t Lower = 0;   // the highest value of the records at least as bad everywhere
    std::int32_t Nearest = 0; // the first nearest record's value, clamped to Upper, then Lower
    std::int32_t Upper = 100; // the lowest value of the records at least as good everywhere

    friend bool operator==(const Bracket&, const Bracket&) = default;
};

// The bracket, record after record from 0 to LastIndex (as far
// as the table reaches; none for a negative LastIndex): comparisons of each
// integer field with the double it stands against, and the first record at the
// smallest summed distance, below 1000, is the nearest. Works for any
// deviations, NaN included. The definition that ScanReferenceTable must match
// exactly; tests, fuzz target and benchmarks check it against this one.
Bracket ScanRecordByRecord(const table::ReferenceTable& table, double a, double b, double c);

// The same bracket, computed over blocks of records in vectors when every
// deviation lies from 0 to 100 (as an in-range planet's do): on x86-64 with
// each record's fields in bytes where they fit, otherwise in 32-bit integers.
// By ScanRecordByRecord for other deviations.
Bracket ScanReferenceTable(const table::ReferenceTable& table, double a, double b, double c);

// The builds of ScanReferenceTable's block loop, one for each processor level.
enum class ScanLevel { X86_64, Avx2, X86_64_V4 };
inline constexpr std::array<ScanLevel, 3> ScanLevels = {ScanLevel::X86_64, ScanLevel::Avx2,
                                                        ScanLevel::X86_64_V4};

// "x86-64", "AVX2" or "x86-64-v4".
const char* ScanLevelName(ScanLevel level);

// Whether this processor can run the level's build.
bool ProcessorRuns(ScanLevel level);

// The level whose build ScanReferenceTable uses: from start-up, the highest
// that the processor runs.
ScanLevel ScanLevelInUse();

// Makes ScanReferenceTable use the level's build from then on, so that tests
// and benchmarks hold every build the processor runs to the same rules and
// measure each. False, and nothing changes, for a level it cannot run.
bool UseScanLevel(ScanLevel level);

// The bracket and the records it came from: indexes into the table, -1 where
// no record gave the value (0 and 100 are then the limits, and no record lies
// nearer than 1000). Nearest is the nearest record before clamping.
struct BracketSources {
    Bracket Values;
    std::int32_t Lower = -1;   // the first record with the highest value of those at least as bad
    std::int32_t Nearest = -1; // the first record at the smallest distance
    std::int32_t Upper = -1;   // the first record with the lowest value of those at least as good
};

// The rules record by record, telling which records gave the bracket: for the
// window's explanation of a result, and ScanRecordByRecord's own definition.
BracketSources ScanWithSources(const table::ReferenceTable& table, double a, double b, double c);

// How the bounds line begins, before the bracket's numbers; the window shows
// its own words in the user's language in its place.
inline constexpr std::string_view BoundsLead = "Value: ";

// "30<60<90": lower, nearest and upper as plain integers, as the bounds line
// shows them after its lead.
std::string BracketText(const Bracket& bracket);

// "Value: 30<60<90".
std::string BoundsLine(const Bracket& bracket);

// How many records a scan of table consults: 0 to LastIndex, as far as the
// table reaches; none for a negative LastIndex.
std::int32_t ConsultedRecords(const table::ReferenceTable& table);

} // namespace habitability::evaluation

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/ReferenceTable.h"

#include <cstdint>
#include <string>

// The bracket of known values around a planet, from the reference table.
namespace habitability {

// For the planet's sorted deviations a <= b <= c, in percent of the half-range.
struct Bracket {
    std::int32_t Lower = 0;   // the highest value of the records at least as bad everywhere
    std::int32_t Nearest = 0; // the first nearest record's value, clamped to Upper, then Lower
    std::int32_t Upper = 100; // the lowest value of the records at least as good everywhere

    friend bool operator==(const Bracket&, const Bracket&) = default;
};

// The rules as they are stated, record after record from 0 to LastIndex (as far
// as the table reaches; none for a negative LastIndex): comparisons of each
// integer field with the double it stands against, and the first record at the
// smallest summed distance, below 1000, is the nearest. Works for any
// deviations, NaN included. The definition that ScanReferenceTable must match
// exactly; tests, fuzz target and benchmarks check it against this one.
Bracket ScanRecordByRecord(const ReferenceTable& table, double a, double b, double c);

// The same bracket, computed in blocks of records that the compiler vectorises
// when every deviation lies from 0 to 100 (as an in-range planet's do), and by
// ScanRecordByRecord otherwise.
Bracket ScanReferenceTable(const ReferenceTable& table, double a, double b, double c);

// "Value: 30<60<90": lower, nearest and upper as plain integers.
std::string BoundsLine(const Bracket& bracket);

} // namespace habitability

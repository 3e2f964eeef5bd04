// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/evaluation/ReferenceScan.h"
#include "habitability/table/ReferenceTable.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

// What the bracket's rules say of one known planet against the planet: the
// comparisons the scan makes, for anyone who shows a record beside the bracket.
namespace habitability::evaluation {

// The record lies at least as close to the centre as the planet (deviations
// a <= b <= c) in every deviation: it may give the high.
inline bool AtLeastAsClose(const table::ReferenceRecord& record, double a, double b, double c) {
    return record.Dev1 <= a && record.Dev2 <= b && record.Dev3 <= c;
}

// At least as far in every deviation: it may give the low.
inline bool AtLeastAsFar(const table::ReferenceRecord& record, double a, double b, double c) {
    return record.Dev1 >= a && record.Dev2 >= b && record.Dev3 >= c;
}

// The summed difference of the deviations, by which the nearest record (the
// average) is picked.
inline double Distance(const table::ReferenceRecord& record, double a, double b, double c) {
    const double dev1 = record.Dev1;
    const double dev2 = record.Dev2;
    const double dev3 = record.Dev3;
    return std::abs(dev1 - a) + std::abs(dev2 - b) + std::abs(dev3 - c);
}

// A record's standing against the planet. One with the planet's very
// deviations is both: it counts as at least as close.
enum class Standing : std::uint8_t { AtLeastAsClose, AtLeastAsFar, Neither };

Standing StandingOf(const table::ReferenceRecord& record, const std::array<double, 3>& sorted);
double DistanceOf(const table::ReferenceRecord& record, const std::array<double, 3>& sorted);

// The known planets disagree when the low lies above the high: a record at
// least as far in every deviation is worth more than one at least as close.
bool Disagree(const Bracket& bracket);

// The two records whose values disagree: the one that gave the low and the
// one that gave the high.
struct Disagreement {
    std::int32_t Low = -1;
    std::int32_t High = -1;

    friend bool operator==(const Disagreement&, const Disagreement&) = default;
};

// Those records; none when the known planets agree.
std::optional<Disagreement> DisagreementOf(const BracketSources& sources);

} // namespace habitability::evaluation

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/evaluation/RecordStanding.h"

namespace habitability::evaluation {

// Applies the scan's own comparisons to a single record, and tests a finished bracket for bounds
// that cross; sorted must run smallest first, matching Dev1 to Dev3.
Standing StandingOf(const table::ReferenceRecord& record, const std::array<double, 3>& sorted) {
    const auto& [a, b, c] = sorted;
    if (AtLeastAsClose(record, a, b, c)) {
        return Standing::AtLeastAsClose;
    }
    if (AtLeastAsFar(record, a, b, c)) {
        return Standing::AtLeastAsFar;
    }
    // Mixed records end here: against 10, 20, 30, a record at 5, 25, 30 is closer in one deviation
    // and farther in another.
    return Standing::Neither;
}

double DistanceOf(const table::ReferenceRecord& record, const std::array<double, 3>& sorted) {
    return Distance(record, sorted[0], sorted[1], sorted[2]);
}

bool Disagree(const Bracket& bracket) {
    // Strict, so equal bounds such as 40 and 40 still agree.
    return bracket.Lower > bracket.Upper;
}

std::optional<Disagreement> DisagreementOf(const BracketSources& sources) {
    if (!Disagree(sources.Values)) {
        return std::nullopt;
    }
    // Indices into the scanned table, meaningful only while its records stay unchanged.
    return Disagreement{sources.Lower, sources.Upper};
}

} // namespace habitability::evaluation

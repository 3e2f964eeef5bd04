// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/HabitatRange.h"
#include "habitability/ParameterScales.h"
#include "habitability/ReferenceScan.h"
#include "habitability/ReferenceTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value of a planet for a habitable range: a closed-form estimate and a
// bracket of known values from the reference table.
namespace habitability {

struct EvaluationResult {
    std::string BoundsLine;   // "Value: 30<60<90"
    std::string EstimateLine; // "Estimated Value:65.36%"

    friend bool operator==(const EvaluationResult&, const EvaluationResult&) = default;
};

inline constexpr std::string_view BelowZero = "Value: below Zero";
// How the estimate line begins, before the percentage; the window shows its
// own words in the user's language in its place, as for BoundsLead.
inline constexpr std::string_view EstimateLead = "Estimated Value:";

// The planet's steps on the three scales (the slider positions).
struct PlanetPosition {
    ScaleIndex Gravity = 0;
    ScaleIndex Temperature = 0;
    ScaleIndex Radiation = 0;
};

// Where the planet lies in one parameter's range.
struct ParameterDeviation {
    // From the centre, in percent of the half-range; over 100 is out of range
    // (20000 for a range of no width).
    double Percent = 0;
    bool NoWidth = false;      // its low and high bound are the same step
    bool LowAboveHigh = false; // its low bound is the higher step
};

// Gravity, temperature and radiation, in that order.
std::array<ParameterDeviation, 3> ParameterDeviations(const HabitatRange& range,
                                                      PlanetPosition planet);

// The three deviations the bracket is looked up with, smallest first; none
// when the result is "Value: below Zero". EvaluatePlanet uses these.
std::optional<std::array<double, 3>> SortedDeviations(const HabitatRange& range,
                                                      PlanetPosition planet);

// Pure: reads the range, the position and records 0..LastIndex of the table;
// the estimate is written with decimalSeparator (the user's, "," in many
// regions). Never fails; texts that are not canonical and a LastIndex outside
// the table give some result but never a crash or a read outside the table.
EvaluationResult EvaluatePlanet(const HabitatRange& range, PlanetPosition planet,
                                const ReferenceTable& table, std::string_view decimalSeparator);

// One evaluation with everything that is shown of it: the two lines, and what
// their explanations, Copy Results and Add Known Planet need.
struct Evaluation {
    // What was evaluated.
    HabitatRange Range;
    PlanetPosition Planet;
    // The slider readouts of the planet: gravity, temperature, radiation.
    std::array<std::string, 3> Readouts;

    EvaluationResult Lines;
    std::array<ParameterDeviation, 3> Deviations;
    // The bracket's deviations, smallest first; none under "Value: below
    // Zero".
    std::optional<std::array<double, 3>> Sorted;

    // The bounds line holds a bracket.
    bool HasBracket() const { return Sorted.has_value(); }
    // The three deviations a record of this planet holds: whole percents,
    // ties away from zero; none without a bracket.
    std::optional<std::array<std::int32_t, 3>> RecordDeviations() const;
};

// EvaluatePlanet, keeping what it was worked out from.
Evaluation Evaluate(const HabitatRange& range, PlanetPosition planet, const ReferenceTable& table,
                    std::string_view decimalSeparator);

// The records of table that gave the evaluation's bracket; none without a
// bracket. Scans record by record: for explaining one result, not for every
// step.
std::optional<BracketSources> SourcesOf(const Evaluation& evaluation, const ReferenceTable& table);

} // namespace habitability

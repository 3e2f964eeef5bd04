// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/HabitatRange.h"
#include "habitability/ParameterScales.h"
#include "habitability/ReferenceTable.h"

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

// The planet's steps on the three scales (the slider positions).
struct PlanetPosition {
    ScaleIndex Gravity = 0;
    ScaleIndex Temperature = 0;
    ScaleIndex Radiation = 0;
};

// Pure: reads the range, the position and records 0..LastIndex of the table;
// the estimate is written with decimalSeparator (the user's, "," in many
// regions). Never fails; texts that are not canonical and a LastIndex outside
// the table give some result but never a crash or a read outside the table.
EvaluationResult EvaluatePlanet(const HabitatRange& range, PlanetPosition planet,
                                const ReferenceTable& table, std::string_view decimalSeparator);

} // namespace habitability

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/evaluation/ReferenceScan.h"
#include "habitability/numbers/HabitatRange.h"
#include "habitability/numbers/ParameterScales.h"
#include "habitability/table/ReferenceTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value of a planet for a habitable range: a closed-form estimate and a
// bracket of known values from the reference table.
namespace habitability::evaluation {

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
    numbers::ScaleIndex Gravity = 0;
    numbers::ScaleIndex Temperature = 0;
    numbers::ScaleIndex Radiation = 0;

    friend bool operator==(const PlanetPosition&, const PlanetPosition&) = default;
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
std::array<ParameterDeviation, 3> ParameterDeviations(const numbers::HabitatRange& range,
                                                      PlanetPosition planet);

// The three deviations the bracket is looked up with, smallest first; none
// when the result is "Value: below Zero". EvaluatePlanet uses these.
std::optional<std::array<double, 3>> SortedDeviations(const numbers::HabitatRange& range,
                                                      PlanetPosition planet);

// Pure: reads the range, the position and records 0..LastIndex of the table;
// the estimate is written with decimalSeparator (the user's, "," in many
// regions). Never fails; texts that are not canonical and a LastIndex outside
// the table give some result but never a crash or a read outside the table.
EvaluationResult EvaluatePlanet(const numbers::HabitatRange& range, PlanetPosition planet,
                                const table::ReferenceTable& table,
                                std::string_view decimalSeparator);

// One evaluation with everything that is shown of it, as numbers: the lines
// are made from them, and a window writes its own words round them.
struct Evaluation {
    // What was evaluated.
    numbers::HabitatRange Range;
    PlanetPosition Planet;
    // The slider readouts of the planet: gravity, temperature, radiation.
    std::array<std::string, 3> Readouts;

    // The decimal separator the estimate is written with.
    std::string DecimalSeparator;
    // The estimate in percent, before the estimate line cuts it to five
    // characters; worked out under "Value: below Zero" too.
    double EstimatePercent = 0;
    std::array<ParameterDeviation, 3> Deviations;
    // The bracket's deviations, smallest first; none under "Value: below
    // Zero".
    std::optional<std::array<double, 3>> Sorted;
    // Low, average and high; none under "Value: below Zero".
    std::optional<Bracket> Bounds;

    // The bounds line holds a bracket: the planet lies in a range of some
    // width in every parameter.
    bool HasBracket() const { return Bounds.has_value(); }
    // The three deviations a record of this planet holds: whole percents,
    // ties away from zero; none without a bracket.
    std::optional<std::array<std::int32_t, 3>> RecordDeviations() const;

    // The records of table that gave Bounds; none without a bracket. Found on
    // the first call, by a scan record by record, and kept: table must be the
    // one this was evaluated with.
    const std::optional<BracketSources>& Sources(const table::ReferenceTable& table) const;

private:
    mutable bool sourcesFound = false;
    mutable std::optional<BracketSources> sources;
};

// The estimate in percent, uncut: what the estimate line shows the first
// characters of, worked out without consulting any table.
double EstimateOf(const numbers::HabitatRange& range, PlanetPosition planet);

// The estimate line after its lead: the percentage cut to five characters,
// then "%" ("65.36%", "6.790%", "100%").
std::string EstimateText(double percent, std::string_view decimalSeparator);
// The same number without the "%" ("65.36"), for a column titled in percent.
std::string EstimateNumber(double percent, std::string_view decimalSeparator);

// What a list of kept planets shows of each: the estimate and the bracket for
// a range and a table, without the lines, the readouts or a count.
struct EstimateAndBracket {
    // In percent, uncut; worked out under "Value: below Zero" too.
    double EstimatePercent = 0;
    // The bracket's deviations, smallest first, and the bracket; none under
    // "Value: below Zero".
    std::optional<std::array<double, 3>> Sorted;
    std::optional<Bracket> Bounds;

    // As Evaluation::HasBracket.
    bool HasBracket() const { return Bounds.has_value(); }
};

// The planet's estimate and bracket, as EvaluatePlanet works them out.
EstimateAndBracket EstimateAndBracketOf(const numbers::HabitatRange& range, PlanetPosition planet,
                                        const table::ReferenceTable& table);

// The records of table that gave the bracket; none without one. Scans record
// by record: for what is shown of one planet, not for every step.
std::optional<BracketSources> SourcesOf(const EstimateAndBracket& planet,
                                        const table::ReferenceTable& table);
// The two lines of an evaluation: "Value: below Zero" twice without a
// bracket, else BoundsLead and EstimateLead before those texts.
EvaluationResult LinesOf(const std::optional<Bracket>& bounds, double estimatePercent,
                         std::string_view decimalSeparator);

// EvaluatePlanet, keeping what it was worked out from. The lines are not
// written here: a window writes its own words round the numbers, and LinesOf
// gives the system's own lines when they are wanted.
Evaluation Evaluate(const numbers::HabitatRange& range, PlanetPosition planet,
                    const table::ReferenceTable& table, std::string_view decimalSeparator);
EvaluationResult LinesOf(const Evaluation& evaluation);

// The evaluation a window shows: worked out again only when the range, the
// planet or the decimal separator differ from those it was made from, or the
// table changed since. Letting go of a slider, or leaving a field unchanged,
// asks again for the result already shown, and gets it without a second scan.
class ShownEvaluation {
public:
    const Evaluation& Of(const numbers::HabitatRange& range, PlanetPosition planet,
                         const table::ReferenceTable& table, std::string_view decimalSeparator);
    // The table's records changed: the next Of works the result out again.
    void TableChanged() { stale = true; }

    // How many results Of has worked out: a new one is a new number.
    std::int64_t Made() const { return made; }
    // None until the first Of.
    explicit operator bool() const { return shown.has_value(); }
    const Evaluation& operator*() const { return *shown; }
    const Evaluation* operator->() const { return &*shown; }

private:
    std::optional<Evaluation> shown;
    bool stale = false;
    std::int64_t made = 0;
};

// The records of table that gave the evaluation's bracket; none without a
// bracket. Scans record by record each time: for explaining one result, not
// for every step (Evaluation::Sources keeps what it found).
std::optional<BracketSources> SourcesOf(const Evaluation& evaluation,
                                        const table::ReferenceTable& table);

} // namespace habitability::evaluation

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/evaluation/PlanetEvaluation.h"

#include "habitability/evaluation/ReferenceScan.h"
#include "habitability/numbers/NumberText.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace habitability::evaluation {

using numbers::FormatGeneral;
using numbers::GravityIndexOf;
using numbers::GravityReadout;
using numbers::HabitatRange;
using numbers::ParseDecimal;
using numbers::RadiationReadout;
using numbers::RadiationStepOf;
using numbers::ScaleIndex;
using numbers::TemperatureReadout;
using numbers::TemperatureStepOf;
using table::ReferenceTable;

namespace {

// A bound's step number. Kept in a double: canonical bounds give small whole
// numbers, and any other text still gives a finite value without overflow.
struct Steps {
    double Low;
    double High;
};

double DecimalOrZero(const std::string& text) {
    // Text that does not parse counts as 0, so every range yields steps and the callers need no
    // error path.
    return ParseDecimal(text).value_or(0.0);
}

Steps GravitySteps(const HabitatRange& range) {
    return {static_cast<double>(GravityIndexOf(DecimalOrZero(range.GravityLow))),
            static_cast<double>(GravityIndexOf(DecimalOrZero(range.GravityHigh)))};
}

Steps TemperatureSteps(const HabitatRange& range) {
    return {TemperatureStepOf(DecimalOrZero(range.TemperatureLow)),
            TemperatureStepOf(DecimalOrZero(range.TemperatureHigh))};
}

Steps RadiationSteps(const HabitatRange& range) {
    return {RadiationStepOf(DecimalOrZero(range.RadiationLow)),
            RadiationStepOf(DecimalOrZero(range.RadiationHigh))};
}

// How far the planet lies from the centre of one parameter's range.
struct Deviation {
    // Negative when the bounds are reversed, which Penalise depends on.
    double Quarter; // a quarter of the signed width
    double Centre;
    double Distance; // from the planet to the centre
    bool Zero;       // low and high are the same step
};

Deviation DeviationOf(Steps steps, ScaleIndex planet) {
    // Steps 20 to 60 with the planet at 70 give a centre of 40, a quarter of 10 and a distance of
    // 30. Halving in doubles keeps the half step of an odd sum.
    const double centre = (steps.Low + steps.High) / 2;
    return {(steps.High - steps.Low) / 4, centre, std::abs(static_cast<double>(planet) - centre),
            steps.Low == steps.High};
}

// Each parameter further out than a quarter of its width costs part of the
// score; reversed bounds make the quarter negative and the term add instead.
void Penalise(double& score, const Deviation& d) {
    // Zero is tested first because the quarter is then 0 and would be divided by. With distance 30
    // and quarter 10 the score loses (30 - 10) / 10 = 2. Reversed bounds make the quarter -10, and
    // (30 + 10) / -10 = -4 raises the score by 4 instead.
    if (!d.Zero && d.Distance - d.Quarter > 0) {
        score = score - (d.Distance - d.Quarter) / d.Quarter;
    }
}

// A zero-width range is always out of range.
double Relative(const Deviation& d, Steps steps) {
    // The distance as a share of half the width: 1 lies on a bound, and 30 / 20 = 1.5 is half as
    // far out again. The absolute value keeps it positive for reversed bounds. The 200 becomes
    // 20000 percent in Measure, far above the limit of 100 in Sorted.
    return d.Zero ? 200 : d.Distance / std::abs(d.Centre - steps.Low);
}

void CompareAndSwap(double& first, double& second) {
    if (first > second) {
        std::swap(first, second);
    }
}

// The first count characters of a UTF-8 text, so that a multi-byte decimal
// separator is never cut in half.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        // UTF-8 continuation bytes have the form 10xxxxxx, so they are taken along with the lead
        // byte just counted. A text shorter than count comes back whole.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return text.substr(0, end);
}

// The score and the three percentages, worked out once for the evaluation and
// for what the window shows of it.
struct Measures {
    double Score;
    std::array<ParameterDeviation, 3> Deviations;
};

Measures Measure(const HabitatRange& range, PlanetPosition planet) {
    const Steps gravity = GravitySteps(range);
    const Steps temperature = TemperatureSteps(range);
    const Steps radiation = RadiationSteps(range);
    const Deviation dG = DeviationOf(gravity, planet.Gravity);
    const Deviation dT = DeviationOf(temperature, planet.Temperature);
    const Deviation dR = DeviationOf(radiation, planet.Radiation);

    // The order of these operations is part of the result: the estimate's
    // last digits depend on it.
    double score = 3;
    // The score starts at one point per parameter and is not held at 0, so large penalties can
    // make it negative.
    Penalise(score, dG);
    Penalise(score, dT);
    Penalise(score, dR);
    score = score / 3;
    const double relG = Relative(dG, gravity);
    const double relT = Relative(dT, temperature);
    const double relR = Relative(dR, radiation);
    // The mean relative distance scales what the penalties left. With gravity at distance 30 and
    // quarter 10, and the other two parameters at their centres, the score is (3 - 2) / 3, and the
    // factor 1 - 1.5 / 3 = 0.5 brings it to one sixth, an estimate of about 16.7 percent.
    score = (1 - (relG + relT + relR) / 3) * score;
    // These stay in the order gravity, temperature, radiation, with the flags beside them; only
    // Sorted gives up which parameter a percentage belongs to.
    return {score,
            {{{relG * 100, dG.Zero, gravity.Low > gravity.High},
              {relT * 100, dT.Zero, temperature.Low > temperature.High},
              {relR * 100, dR.Zero, radiation.Low > radiation.High}}}};
}

std::optional<std::array<double, 3>> Sorted(const std::array<ParameterDeviation, 3>& deviations) {
    double a = deviations[0].Percent;
    double b = deviations[1].Percent;
    double c = deviations[2].Percent;

    // Exactly on a bound (100 percent) is still in range.
    if (a > 100 || b > 100 || c > 100) {
        return std::nullopt;
    }

    // Three exchanges in this order sort any three values: 90, 40, 10 becomes 40, 90, 10, then 10,
    // 90, 40, then 10, 40, 90.
    CompareAndSwap(a, b);
    CompareAndSwap(a, c);
    CompareAndSwap(b, c);
    return std::array<double, 3>{a, b, c};
}

// The bracket of an in-range planet; none under "Value: below Zero".
std::optional<Bracket> BracketOf(const std::optional<std::array<double, 3>>& deviations,
                                 const ReferenceTable& table) {
    if (!deviations) {
        return std::nullopt;
    }
    const auto [a, b, c] = *deviations;
    // The scan gets the percentages in ascending order, whichever parameters they came from.
    return ScanReferenceTable(table, a, b, c);
}

} // namespace

std::array<ParameterDeviation, 3> ParameterDeviations(const HabitatRange& range,
                                                      PlanetPosition planet) {
    return Measure(range, planet).Deviations;
}

std::optional<std::array<double, 3>> SortedDeviations(const HabitatRange& range,
                                                      PlanetPosition planet) {
    return Sorted(Measure(range, planet).Deviations);
}

double EstimateOf(const HabitatRange& range, PlanetPosition planet) {
    return Measure(range, planet).Score * 100;
}

std::string EstimateNumber(double percent, std::string_view decimalSeparator) {
    // The number is cut, not rounded, and a minus sign or decimal separator counts among the five
    // characters. FirstCharacters returns a view into the temporary text, so it has to be copied
    // into a string within this same expression.
    return std::string(FirstCharacters(FormatGeneral(percent, decimalSeparator), 5));
}

std::string EstimateText(double percent, std::string_view decimalSeparator) {
    return EstimateNumber(percent, decimalSeparator) + '%';
}

EstimateAndBracket EstimateAndBracketOf(const HabitatRange& range, PlanetPosition planet,
                                        const ReferenceTable& table) {
    const Measures measures = Measure(range, planet);
    EstimateAndBracket result;
    result.EstimatePercent = measures.Score * 100;
    result.Sorted = Sorted(measures.Deviations);
    // Needs Sorted filled in first: an empty one means out of range and leaves Bounds empty too.
    result.Bounds = BracketOf(result.Sorted, table);
    return result;
}

std::optional<BracketSources> SourcesOf(const EstimateAndBracket& planet,
                                        const ReferenceTable& table) {
    if (!planet.Sorted)
        return std::nullopt;
    const auto [a, b, c] = *planet.Sorted;
    return ScanWithSources(table, a, b, c);
}

EvaluationResult LinesOf(const std::optional<Bracket>& bounds, double estimatePercent,
                         std::string_view decimalSeparator) {
    if (!bounds) {
        // Without a bracket both lines say the same and the estimate is dropped, even though it
        // was worked out.
        return {std::string(BelowZero), std::string(BelowZero)};
    }
    return {std::string(BoundsLead) + BracketText(*bounds),
            std::string(EstimateLead) + EstimateText(estimatePercent, decimalSeparator)};
}

EvaluationResult EvaluatePlanet(const HabitatRange& range, PlanetPosition planet,
                                const ReferenceTable& table, std::string_view decimalSeparator) {
    const Measures measures = Measure(range, planet);
    // Takes the same steps as Evaluate but skips the readouts and the copies of the inputs, for a
    // caller who wants just the two lines.
    return LinesOf(BracketOf(Sorted(measures.Deviations), table), measures.Score * 100,
                   decimalSeparator);
}

std::optional<std::array<std::int32_t, 3>> Evaluation::RecordDeviations() const {
    if (!Sorted)
        return std::nullopt;
    std::array<std::int32_t, 3> rounded{};
    // lround takes halves away from zero, so 12.5 becomes 13. Sorted holds nothing above 100, so
    // the result fits 32 bits, and rounding cannot upset the ascending order.
    for (std::size_t i = 0; i < rounded.size(); ++i)
        rounded[i] = static_cast<std::int32_t>(std::lround((*Sorted)[i]));
    return rounded;
}

Evaluation Evaluate(const HabitatRange& range, PlanetPosition planet, const ReferenceTable& table,
                    std::string_view decimalSeparator) {
    const Measures measures = Measure(range, planet);
    Evaluation evaluation;
    evaluation.Range = range;
    evaluation.Planet = planet;
    evaluation.Readouts = {GravityReadout(planet.Gravity), TemperatureReadout(planet.Temperature),
                           RadiationReadout(planet.Radiation)};
    evaluation.EstimatePercent = measures.Score * 100;
    evaluation.Deviations = measures.Deviations;
    // Copied from the same Measures as the estimate, so the lines, the percentages and the bracket
    // of one evaluation agree with each other.
    evaluation.Sorted = Sorted(measures.Deviations);
    evaluation.Bounds = BracketOf(evaluation.Sorted, table);
    evaluation.DecimalSeparator = decimalSeparator;
    return evaluation;
}

EvaluationResult LinesOf(const Evaluation& evaluation) {
    return LinesOf(evaluation.Bounds, evaluation.EstimatePercent, evaluation.DecimalSeparator);
}

const Evaluation& ShownEvaluation::Of(const HabitatRange& range, PlanetPosition planet,
                                      const ReferenceTable& table,
                                      std::string_view decimalSeparator) {
    // The table is not among the things compared, so a change in it shows only once stale is set.
    // The test of shown has to precede those that look inside it.
    if (stale || !shown || shown->Planet != planet || shown->Range != range ||
        shown->DecimalSeparator != decimalSeparator) {
        shown = Evaluate(range, planet, table, decimalSeparator);
        ++made;
    }
    stale = false;
    // The reference is to the kept evaluation, which a later call with other inputs overwrites.
    return *shown;
}

const std::optional<BracketSources>& Evaluation::Sources(const ReferenceTable& table) const {
    // A flag of its own is needed because an empty sources is also a valid answer, for a planet
    // out of range. After the first call the kept result is returned whatever table is passed.
    if (!sourcesFound) {
        sources = SourcesOf(*this, table);
        sourcesFound = true;
    }
    return sources;
}

std::optional<BracketSources> SourcesOf(const Evaluation& evaluation, const ReferenceTable& table) {
    // Out of range there are no percentages to scan with, so there are no sources either.
    if (!evaluation.Sorted)
        return std::nullopt;
    const auto [a, b, c] = *evaluation.Sorted;
    return ScanWithSources(table, a, b, c);
}

} // namespace habitability::evaluation

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/evaluation/PlanetEvaluation.h"

#include "habitability/testing/KnownPlanets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace habitability::evaluation {

using numbers::GravityReadout;
using numbers::HabitatRange;
using numbers::RadiationReadout;
using numbers::ScaleIndex;
using numbers::TemperatureReadout;
using table::ReferenceRecord;

namespace {

using habitability::testsupport::TableOf;

// Checks how a habitat range and a planet's three positions become an estimate and a bracket of
// known values, and how both are written as two lines. Each parameter's deviation is taken in
// percent of its half-range, and the sorted three are held against a small table; a planet out of
// range gets BelowZero in both lines. EvaluatePlanet, Evaluate, EstimateAndBracketOf and
// ShownEvaluation answer the same question and are compared with each other, so a change to one
// must keep the rest in step. The constants here are shared: a test copies DesignRange before
// altering a text, and builds its own table.
const HabitatRange DesignRange{"0.22", "4.40", "-144", "144", "15", "85"};

// A record is its value, then three deviations in ascending order. This one has no deviation at
// all, so it is at least as good as an in-range planet of DesignRange, and equal to one at the
// centre.
const std::vector<ReferenceRecord> Default = {{100, 0, 0, 0}};
// The deviations rise as the values fall, so a planet between two records gets one as its upper
// value and the other as its lower.
const std::vector<ReferenceRecord> ThreeKnown = {
    {90, 5, 10, 20}, {60, 20, 30, 40}, {30, 40, 60, 80}};

// Follows whole evaluations from range texts to both lines. For positions {40, 55, 60} in
// DesignRange the distances are 10/35, 5/36 and 10/35; their mean is 0.2368, and 100 * (1 -
// 0.2368) gives the 76.32 expected below.
TEST(EvaluatePlanet, WorkedExamples) {
    struct Case {
        // Names the case in a failure message; nothing is computed from it.
        const char* what;
        HabitatRange range;
        PlanetPosition planet;
        std::vector<ReferenceRecord> records;
        std::string bounds;
        std::string estimate;
    };
    HabitatRange road = DesignRange;
    road.GravityLow = "0.31";
    // Low above high is not refused. At the centre it gives 133.3, so an estimate may exceed 100
    // and code that uses it must not take 100 as a ceiling.
    HabitatRange reversed = DesignRange;
    std::swap(reversed.GravityLow, reversed.GravityHigh);

    // Two brackets from ThreeKnown, by hand. Off centre the deviations are 13.9, 28.6, 28.6: only
    // 90 is at least as good, 60 and 30 are at least as bad, and the higher of those, 60, is the
    // lower value and also the nearest. On two bounds they are 38.9, 100, 100: the record of 30
    // misses being as good because 40 exceeds 38.9, so the upper value is 60, and with no record
    // as bad the lower stays 0.
    const Case cases[] = {
        {"typical road",
         road,
         {60, 45, 70},
         ThreeKnown,
         "Value: 30<60<90",
         "Estimated Value:65.36%"},
        {"centre",
         DesignRange,
         {50, 50, 50},
         Default,
         "Value: 100<100<100",
         "Estimated Value:100%"},
        {"off centre",
         DesignRange,
         {40, 55, 60},
         Default,
         "Value: 0<100<100",
         "Estimated Value:76.32%"},
        {"off centre, three known",
         DesignRange,
         {40, 55, 60},
         ThreeKnown,
         "Value: 60<60<90",
         "Estimated Value:76.32%"},
        {"on two bounds",
         DesignRange,
         {15, 36, 15},
         Default,
         "Value: 0<100<100",
         "Estimated Value:6.790%"},
        {"on two bounds, three known",
         DesignRange,
         {15, 36, 15},
         ThreeKnown,
         "Value: 0<30<60",
         "Estimated Value:6.790%"},
        {"reversed gravity",
         reversed,
         {50, 50, 50},
         Default,
         "Value: 100<100<100",
         "Estimated Value:133.3%"},
    };
    for (const Case& c : cases) {
        const auto table = TableOf(c.records);
        const EvaluationResult result = EvaluatePlanet(c.range, c.planet, *table, ".");
        EXPECT_EQ(result.BoundsLine, c.bounds) << c.what;
        EXPECT_EQ(result.EstimateLine, c.estimate) << c.what;
    }
}

// Bounds belong to the range: 15 on gravity still gets a number in the worked examples, while 14
// here does not. A range of no width holds no planet, not even one at its single value, as
// radiation 40 shows.
TEST(EvaluatePlanet, OutOfRangeOrZeroWidthIsBelowZero) {
    HabitatRange zeroWidth = DesignRange;
    zeroWidth.GravityLow = zeroWidth.GravityHigh = "1.00";
    HabitatRange zeroRadiation = DesignRange;
    zeroRadiation.RadiationLow = zeroRadiation.RadiationHigh = "40";
    const auto table = TableOf(Default);
    // Both lines carry the same text, so comparing whole results also catches one line being set
    // without the other.
    const EvaluationResult below{std::string(BelowZero), std::string(BelowZero)};
    EXPECT_EQ(EvaluatePlanet(DesignRange, {0, 0, 0}, *table, "."), below);
    EXPECT_EQ(EvaluatePlanet(DesignRange, {14, 50, 50}, *table, "."), below) << "just past a bound";
    for (ScaleIndex g : {0, 50, 100}) {
        EXPECT_EQ(EvaluatePlanet(zeroWidth, {g, 50, 50}, *table, "."), below) << g;
    }
    EXPECT_EQ(EvaluatePlanet(zeroRadiation, {50, 50, 40}, *table, "."), below);
}

// LastIndex, not the size of the table, decides which records count. Were record 1 consulted in
// the first check, its value 5 would become the upper one, since it too matches the centre
// exactly.
TEST(EvaluatePlanet, ConsultsOnlyRecordsUpToLastIndex) {
    auto table = TableOf({{100, 0, 0, 0}, {5, 0, 0, 0}});
    table->LastIndex = 0;
    EXPECT_EQ(EvaluatePlanet(DesignRange, {50, 50, 50}, *table, ".").BoundsLine,
              "Value: 100<100<100");
    // With nothing consulted the limits remain: lower 0, upper 100, and a nearest value of 0.
    table->LastIndex = -7;
    EXPECT_EQ(EvaluatePlanet(DesignRange, {50, 50, 50}, *table, ".").BoundsLine, "Value: 0<0<100");
    // Past the table: every record counts, the zero records past record 1 too.
    table->LastIndex = std::numeric_limits<std::int32_t>::max();
    // The unused records read as value 0 with no deviations, so they match the centre too. The
    // lowest good value is then 0 and the highest bad one 100, which leaves lower above upper. The
    // nearest, 100, is clamped to upper first, giving 0, and then to lower, giving 100 again;
    // clamping in the other order would end at 0.
    EXPECT_EQ(EvaluatePlanet(DesignRange, {50, 50, 50}, *table, ".").BoundsLine,
              "Value: 100<100<0");
}

// Texts off the scales and positions off the sliders still give two lines of
// the usual shape. With the one record (100, 0, 0, 0), which is at least as
// good as any planet, a planet in range reads "Value: 0<100<100", or
// "Value: 100<100<100" at the centre of every range.
TEST(EvaluatePlanet, AnyTextsAndPositionsGiveAResult) {
    const auto table = TableOf(Default);
    const HabitatRange odd[] = {
        {"", "", "", "", "", ""},
        {"9", "1e308", "1e308", "-1e308", "1e308", "-1e308"},
        {"x", "4.40", "12.5", "1e400", "nan", "1e-400"},
        // Between steps: temperature steps 14 and 86, radiation 16 and 84.
        {"0.22", "4.40", "-143", "145", "15.5", "84.5"},
        {"0.22", "4.40", "-1e308", "1e308", "-1e308", "1e308"},
    };
    // One to five characters before the percent sign. The minus sign and the E are allowed because
    // a reversed range or a tiny estimate can bring them into the text; the whole line has to
    // match.
    const std::regex estimateLine("Estimated Value:[-0-9.E]{1,5}%");
    for (const HabitatRange& range : odd) {
        for (const PlanetPosition planet :
             {PlanetPosition{50, 50, 50}, PlanetPosition{40, 55, 60}, PlanetPosition{-5, 1000, 100},
              PlanetPosition{INT32_MIN, INT32_MAX, 0}}) {
            const EvaluationResult result = EvaluatePlanet(range, planet, *table, ".");
            SCOPED_TRACE(result.BoundsLine + " | " + result.EstimateLine);
            // The two lines must agree on whether the planet is in range: either both are
            // BelowZero or both carry numbers.
            if (result.BoundsLine == BelowZero) {
                EXPECT_EQ(result.EstimateLine, BelowZero);
            } else {
                EXPECT_TRUE(result.BoundsLine == "Value: 0<100<100" ||
                            result.BoundsLine == "Value: 100<100<100");
                EXPECT_TRUE(std::regex_match(result.EstimateLine, estimateLine));
            }
        }
    }
    // Empty texts read as 0, so every range has zero width.
    EXPECT_EQ(EvaluatePlanet(odd[0], {50, 50, 50}, *table, ".").BoundsLine, BelowZero);
    EXPECT_EQ(EvaluatePlanet(odd[3], {50, 50, 50}, *table, "."),
              (EvaluationResult{"Value: 100<100<100", "Estimated Value:100%"}));
    // Huge bounds on two scales must not push the planet out. Gravity's 10/35 alone keeps it off
    // centre, so no record is as bad and the lower value stays 0.
    EXPECT_EQ(EvaluatePlanet(odd[4], {40, 55, 60}, *table, ".").BoundsLine, "Value: 0<100<100");
}

// The estimate line shows the first five characters of the estimate's text:
// cut, never rounded, and in scientific form the exponent is cut away. Only
// bounds far off the scales make an estimate that small.
TEST(EvaluatePlanet, EstimateIsCutToFiveCharacters) {
    HabitatRange twoThirds = DesignRange;
    twoThirds.RadiationLow = "20";
    twoThirds.RadiationHigh = "80";
    // The middle of 0 to 20000 is 10000, so radiation 1 lies at 9999/10000 of the half-range. With
    // the other two on a bound, almost nothing is left of the estimate, which forces the
    // scientific form.
    HabitatRange wideRadiation = DesignRange;
    wideRadiation.RadiationLow = "0";
    wideRadiation.RadiationHigh = "20000";
    struct Case {
        // The full text before the cut, shown when a case fails. Only the line is compared, so
        // keep this in step by hand.
        const char* estimate;
        HabitatRange range;
        PlanetPosition planet;
        std::string line;
    };
    const Case cases[] = {
        // Relative distances 0, 1/2 and 1/2: 100 * (1 - 1/3).
        {"66.6666666666667", twoThirds, {50, 68, 65}, "Estimated Value:66.66%"},
        {"6.79012345679012", DesignRange, {15, 36, 15}, "Estimated Value:6.790%"},
        {"100", DesignRange, {50, 50, 50}, "Estimated Value:100%"},
        // Gravity and temperature on a bound, radiation one step inside it.
        {"2.22222222221433E-7", wideRadiation, {15, 14, 1}, "Estimated Value:2.222%"},
        {"2.00000000000215E-6", wideRadiation, {15, 14, 3}, "Estimated Value:2.000%"},
    };
    const auto table = TableOf(Default);
    for (const Case& c : cases) {
        EXPECT_EQ(EvaluatePlanet(c.range, c.planet, *table, ".").EstimateLine, c.line)
            << "for an estimate of " << c.estimate;
    }
}

// The separator counts as one character however many bytes it takes. U+066B is two bytes in UTF-8,
// so a cut after five bytes would lose the final 2 of 76.32.
TEST(EvaluatePlanet, EstimateUsesTheGivenSeparatorAndCutsWholeCharacters) {
    const auto table = TableOf(Default);
    EXPECT_EQ(EvaluatePlanet(DesignRange, {40, 55, 60}, *table, ",").EstimateLine,
              "Estimated Value:76,32%");
    EXPECT_EQ(EvaluatePlanet(DesignRange, {40, 55, 60}, *table, "\u066B").EstimateLine,
              "Estimated Value:76\u066B32%");
}

// The array runs gravity, temperature, radiation, and each entry tells its own reason: gravity has
// no width, temperature is at its centre, radiation is reversed. Percent above 100 is what marks a
// parameter as out of range, whatever the reason.
TEST(ParameterDeviations, NameWhatIsOutOfRange) {
    const HabitatRange zeroWidth{"1.00", "1.00", "-144", "144", "85", "15"};
    const auto d = ParameterDeviations(zeroWidth, {50, 50, 90});
    EXPECT_TRUE(d[0].NoWidth);
    EXPECT_GT(d[0].Percent, 100);
    EXPECT_FALSE(d[1].NoWidth || d[1].LowAboveHigh);
    EXPECT_EQ(d[1].Percent, 0);
    EXPECT_TRUE(d[2].LowAboveHigh);
    EXPECT_GT(d[2].Percent, 100);
    // One parameter out of range leaves no sorted deviations at all.
    EXPECT_FALSE(SortedDeviations(zeroWidth, {50, 50, 90}));
    // Temperature at 14/36 sorts ahead of the two parameters on their bounds. Exact comparison of
    // doubles holds because sorting moves the percentages without recomputing them, and a bound
    // gives exactly 100.
    EXPECT_EQ(*SortedDeviations(DesignRange, {15, 36, 15}),
              (std::array<double, 3>{ParameterDeviations(DesignRange, {15, 36, 15})[1].Percent, 100,
                                     100}));
}

// An Evaluation keeps the inputs, numbers and texts behind the two lines, so the window can
// explain a result. Each kept part is compared here with the function that gives it directly.
TEST(Evaluate, KeepsWhatTheWindowShowsOfTheResult) {
    const auto table = TableOf(ThreeKnown);
    HabitatRange road = DesignRange;
    road.GravityLow = "0.31";
    const PlanetPosition planet{60, 45, 70};
    const Evaluation shown = Evaluate(road, planet, *table, ",");
    EXPECT_EQ(LinesOf(shown), EvaluatePlanet(road, planet, *table, ","));
    EXPECT_EQ(shown.Readouts,
              (std::array<std::string, 3>{GravityReadout(60), TemperatureReadout(45),
                                          RadiationReadout(70)}));
    EXPECT_EQ(shown.Sorted, SortedDeviations(road, planet));
    ASSERT_TRUE(shown.HasBracket());
    const auto sources = SourcesOf(shown, *table);
    ASSERT_TRUE(sources);
    EXPECT_EQ(sources->Values, (Bracket{30, 60, 90}));
    // Sources are indexes into the table: record 0 holds 90, the upper value, and record 2 holds
    // 30, the lower.
    EXPECT_EQ(sources->Upper, 0);
    EXPECT_EQ(sources->Lower, 2);

    // The numbers the lines are written from.
    EXPECT_EQ(shown.Bounds, (Bracket{30, 60, 90}));
    EXPECT_EQ(ConsultedRecords(*table), 3);
    EXPECT_EQ(shown.DecimalSeparator, ",");
    EXPECT_EQ(BracketText(*shown.Bounds), "30<60<90");
    EXPECT_EQ(EstimateText(shown.EstimatePercent, ","), "65,36%");
    EXPECT_EQ(LinesOf(shown.Bounds, shown.EstimatePercent, ","), LinesOf(shown));
    // Found once, on asking, and kept with the result.
    const auto& kept = shown.Sources(*table);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Values, sources->Values);
    EXPECT_EQ(kept->Nearest, sources->Nearest);
    // Compares addresses, not contents: a second call has to hand back the same stored object
    // instead of scanning again.
    EXPECT_EQ(&shown.Sources(*table), &kept);

    const Evaluation below = Evaluate(DesignRange, {0, 0, 0}, *table, ".");
    EXPECT_EQ(LinesOf(below).BoundsLine, BelowZero);
    EXPECT_EQ(LinesOf(below).EstimateLine, BelowZero);
    EXPECT_FALSE(below.HasBracket());
    EXPECT_FALSE(below.Bounds);
    // Deviations are filled in even when there is no bracket, so the parameter at fault can still
    // be named. What depends on a bracket stays empty.
    EXPECT_GT(below.Deviations[0].Percent, 100);
    EXPECT_FALSE(below.RecordDeviations());
    EXPECT_FALSE(SourcesOf(below, *table));
    EXPECT_FALSE(below.Sources(*table));
}

// The result shown is worked out again only when something it was worked out
// from changed: the same step asked for twice scans once.
TEST(ShownEvaluation, WorksTheResultOutAgainOnlyWhenItsInputsChanged) {
    const auto table = TableOf(ThreeKnown);
    HabitatRange road = DesignRange;
    road.GravityLow = "0.31";
    const PlanetPosition planet{60, 45, 70};
    // Holds one result, empty until first asked. Made counts the evaluations, which is how the
    // test tells a kept result from an equal one worked out anew.
    ShownEvaluation shown;
    EXPECT_FALSE(shown);
    // Used only while the inputs stay the same, since a later call with other inputs may replace
    // the object it points to.
    const Evaluation* first = &shown.Of(road, planet, *table, ".");
    EXPECT_EQ(LinesOf(*shown), EvaluatePlanet(road, planet, *table, "."));
    EXPECT_EQ(first->Bounds, (Bracket{30, 60, 90}));

    // The same step again keeps the result, and what was found for it.
    const auto* sources = &first->Sources(*table);
    EXPECT_EQ(&shown.Of(road, planet, *table, ".").Sources(*table), sources);
    EXPECT_EQ(shown.Made(), 1);

    // Each input, and a changed table, gives a result of its own.
    EXPECT_EQ(shown.Of(road, {60, 45, 71}, *table, ".").Planet, (PlanetPosition{60, 45, 71}));
    HabitatRange other = road;
    other.RadiationHigh = "90";
    EXPECT_EQ(shown.Of(other, planet, *table, ".").Range, other);
    EXPECT_EQ(shown.Of(road, planet, *table, ",").DecimalSeparator, ",");
    // The table's contents are not watched, so whoever edits a record has to call TableChanged.
    // Until then the old upper value of 90 is still given.
    table->Records[0].Value = 95;
    EXPECT_EQ(shown.Of(road, planet, *table, ",").Bounds, (Bracket{30, 60, 90}))
        << "kept until the table is said to have changed";
    shown.TableChanged();
    EXPECT_EQ(shown.Of(road, planet, *table, ",").Bounds, (Bracket{30, 60, 95}));
    // Five in all: the first, the new planet, the other range, the return to road with a comma,
    // and the changed table. The repeated calls add none.
    EXPECT_EQ(shown.Made(), 5);
}

// The estimate's text, cut to five characters and never inside a separator
// of more than one byte.
TEST(EstimateText, CutsTheFormattedPercentage) {
    struct Case {
        double percent;
        const char* separator;
        std::string text;
    };
    const Case cases[] = {
        {76.3227513227513, ".", "76.32%"},
        {6.79012345679012, ".", "6.790%"},
        {100, ".", "100%"},
        {65.36, "\u066B", "65\u066B36%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EstimateText(c.percent, c.separator), c.text) << c.percent;
        // EstimateNumber is the same cut text without the percent sign, so the two may not drift
        // apart.
        EXPECT_EQ(EstimateNumber(c.percent, c.separator) + '%', c.text) << c.percent;
    }
}

// A list's question, the estimate and the bracket alone, answered as the
// lines answer it: over a realistic full table, for planets across every
// scale and ranges reversed and of no width.
TEST(EstimateAndBracketOf, AgreesWithTheLinesAcrossTheScales) {
    const auto table = habitability::testsupport::RealisticTable();
    // The second range has reversed gravity and the third gravity of no width, for which both ways
    // must agree that there is no bracket. Their GravityLow texts differ, so the failure message
    // tells the ranges apart.
    const HabitatRange ranges[] = {DesignRange,
                                   {"4.40", "0.22", "-200", "200", "0", "100"},
                                   {"1.00", "1.00", "-144", "144", "15", "85"}};
    for (const HabitatRange& range : ranges)
        for (ScaleIndex g = 0; g <= 100; g += 10)
            for (ScaleIndex t = 0; t <= 100; t += 10)
                for (ScaleIndex r = 0; r <= 100; r += 10) {
                    const PlanetPosition planet{g, t, r};
                    const EstimateAndBracket asked = EstimateAndBracketOf(range, planet, *table);
                    const Evaluation shown = Evaluate(range, planet, *table, ".");
                    const std::string where = std::to_string(g) + ' ' + std::to_string(t) + ' ' +
                                              std::to_string(r) + " from " + range.GravityLow;
                    EXPECT_EQ(asked.HasBracket(), shown.HasBracket()) << where;
                    EXPECT_EQ(asked.Bounds, shown.Bounds) << where;
                    EXPECT_EQ(asked.Sorted, shown.Sorted) << where;
                    // Writes lines from the bare numbers and compares them with the full
                    // evaluation, so the short way cannot differ even in its wording. The grid is
                    // 11 steps per scale: 1331 planets for each range.
                    EXPECT_EQ(LinesOf(asked.Bounds, asked.EstimatePercent, "."),
                              EvaluatePlanet(range, planet, *table, "."))
                        << where;
                }
}

// The short answer carries enough for SourcesOf to find the same records as a full Evaluation
// does, and no separator is needed until the estimate is written as text.
TEST(EstimateAndBracketOf, NamesTheRecordsOfTheBracket) {
    const auto table = TableOf(ThreeKnown);
    HabitatRange road = DesignRange;
    road.GravityLow = "0.31";
    const EstimateAndBracket asked = EstimateAndBracketOf(road, {60, 45, 70}, *table);
    const auto sources = SourcesOf(asked, *table);
    ASSERT_TRUE(sources);
    EXPECT_EQ(sources->Values, (Bracket{30, 60, 90}));
    EXPECT_EQ(sources->Upper, 0);
    EXPECT_EQ(sources->Lower, 2);
    EXPECT_EQ(EstimateNumber(asked.EstimatePercent, "."), "65.36");

    const EstimateAndBracket below = EstimateAndBracketOf(DesignRange, {0, 0, 0}, *table);
    EXPECT_FALSE(below.HasBracket());
    EXPECT_FALSE(below.Sorted);
    EXPECT_FALSE(SourcesOf(below, *table));
}

// A planet's record holds whole percents; a half goes away from zero, as the
// table's own numbers are typed.
TEST(Evaluate, RecordDeviationsRoundHalvesAwayFromZero) {
    const auto table = TableOf(Default);
    HabitatRange range = DesignRange;
    range.RadiationLow = "10";
    range.RadiationHigh = "90";
    // One step to either side of the centre, with a half-range of 40: 1/40 is exactly 2.5 percent.
    // Rounding halves to even would give 2, where 3 is required.
    for (const ScaleIndex radiation : {49, 51}) {
        const Evaluation shown = Evaluate(range, {50, 50, radiation}, *table, ".");
        ASSERT_TRUE(shown.Sorted);
        EXPECT_EQ(shown.Deviations[2].Percent, 2.5);
        const auto record = shown.RecordDeviations();
        ASSERT_TRUE(record);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ((*record)[i], std::lround((*shown.Sorted)[i])) << i;
        // Pins the rounded number itself, as the loop above only shows that the record agrees with
        // the sorted deviations.
        EXPECT_NE(std::find(record->begin(), record->end(), 3), record->end());
    }
}

} // namespace
} // namespace habitability::evaluation

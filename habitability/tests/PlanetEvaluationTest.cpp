// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/PlanetEvaluation.h"

#include "habitability/ReferenceScan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace habitability {
namespace {

const HabitatRange DesignRange{"0.22", "4.40", "-144", "144", "15", "85"};

std::unique_ptr<ReferenceTable> TableOf(const std::vector<ReferenceRecord>& records) {
    auto table = std::make_unique<ReferenceTable>();
    for (std::size_t i = 0; i < records.size(); ++i) {
        table->Records[i] = records[i];
    }
    table->LastIndex = static_cast<std::int32_t>(records.size()) - 1;
    return table;
}

const std::vector<ReferenceRecord> Default = {{100, 0, 0, 0}};
const std::vector<ReferenceRecord> ThreeKnown = {
    {90, 5, 10, 20}, {60, 20, 30, 40}, {30, 40, 60, 80}};

TEST(EvaluatePlanet, WorkedExamples) {
    struct Case {
        const char* what;
        HabitatRange range;
        PlanetPosition planet;
        std::vector<ReferenceRecord> records;
        std::string bounds;
        std::string estimate;
    };
    HabitatRange road = DesignRange;
    road.GravityLow = "0.31";
    HabitatRange reversed = DesignRange;
    std::swap(reversed.GravityLow, reversed.GravityHigh);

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

TEST(EvaluatePlanet, OutOfRangeOrZeroWidthIsBelowZero) {
    HabitatRange zeroWidth = DesignRange;
    zeroWidth.GravityLow = zeroWidth.GravityHigh = "1.00";
    HabitatRange zeroRadiation = DesignRange;
    zeroRadiation.RadiationLow = zeroRadiation.RadiationHigh = "40";
    const auto table = TableOf(Default);
    const EvaluationResult below{std::string(BelowZero), std::string(BelowZero)};
    EXPECT_EQ(EvaluatePlanet(DesignRange, {0, 0, 0}, *table, "."), below);
    EXPECT_EQ(EvaluatePlanet(DesignRange, {14, 50, 50}, *table, "."), below) << "just past a bound";
    for (ScaleIndex g : {0, 50, 100}) {
        EXPECT_EQ(EvaluatePlanet(zeroWidth, {g, 50, 50}, *table, "."), below) << g;
    }
    EXPECT_EQ(EvaluatePlanet(zeroRadiation, {50, 50, 40}, *table, "."), below);
}

TEST(EvaluatePlanet, ScanRules) {
    struct Case {
        const char* what;
        std::vector<ReferenceRecord> records;
        std::string bounds;
    };
    // Sliders 40, 55, 60 sort to deviations 13.89, 28.57, 28.57.
    const Case cases[] = {
        {"the first of equally near records wins",
         {{70, 10, 30, 30}, {20, 10, 30, 30}},
         "Value: 0<70<100"},
        {"a strictly nearer later record wins",
         {{70, 10, 30, 30}, {20, 14, 29, 29}},
         "Value: 20<20<100"},
        {"a record 1000 or more away is never nearest", {{55, 0, 0, 3000}}, "Value: 0<0<100"},
        {"a record less than 1000 away can be nearest", {{55, 0, 0, 500}}, "Value: 0<55<100"},
        {"nearest is clamped down to upper", {{40, 0, 0, 0}, {80, 14, 28, 29}}, "Value: 0<40<40"},
        {"lower above upper wins", {{20, 0, 0, 0}, {60, 50, 50, 50}}, "Value: 60<60<20"},
        {"integers compared with the exact deviation",
         {{10, 14, 29, 29}, {90, 13, 28, 28}},
         "Value: 10<10<90"},
    };
    for (const Case& c : cases) {
        const auto table = TableOf(c.records);
        EXPECT_EQ(EvaluatePlanet(DesignRange, {40, 55, 60}, *table, ".").BoundsLine, c.bounds)
            << c.what;
        // The record-by-record scan that the other tests compare with keeps
        // the same rules.
        EXPECT_EQ(BoundsLine(
                      ScanRecordByRecord(*table, 5.0 / 36 * 100, 10.0 / 35 * 100, 10.0 / 35 * 100)),
                  c.bounds)
            << c.what << ", record by record";
    }
}

TEST(EvaluatePlanet, ConsultsOnlyRecordsUpToLastIndex) {
    auto table = TableOf({{100, 0, 0, 0}, {5, 0, 0, 0}});
    table->LastIndex = 0;
    EXPECT_EQ(EvaluatePlanet(DesignRange, {50, 50, 50}, *table, ".").BoundsLine,
              "Value: 100<100<100");
    table->LastIndex = -7;
    EXPECT_EQ(EvaluatePlanet(DesignRange, {50, 50, 50}, *table, ".").BoundsLine, "Value: 0<0<100");
    // Past the table: every record counts, the zero records past record 1 too.
    table->LastIndex = std::numeric_limits<std::int32_t>::max();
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
    const std::regex estimateLine("Estimated Value:[-0-9.E]{1,5}%");
    for (const HabitatRange& range : odd) {
        for (const PlanetPosition planet :
             {PlanetPosition{50, 50, 50}, PlanetPosition{40, 55, 60}, PlanetPosition{-5, 1000, 100},
              PlanetPosition{INT32_MIN, INT32_MAX, 0}}) {
            const EvaluationResult result = EvaluatePlanet(range, planet, *table, ".");
            SCOPED_TRACE(result.BoundsLine + " | " + result.EstimateLine);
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
    EXPECT_EQ(EvaluatePlanet(odd[4], {40, 55, 60}, *table, ".").BoundsLine, "Value: 0<100<100");
}

// The estimate line shows the first five characters of the estimate's text:
// cut, never rounded, and in scientific form the exponent is cut away. Only
// bounds far off the scales make an estimate that small.
TEST(EvaluatePlanet, EstimateIsCutToFiveCharacters) {
    HabitatRange twoThirds = DesignRange;
    twoThirds.RadiationLow = "20";
    twoThirds.RadiationHigh = "80";
    HabitatRange wideRadiation = DesignRange;
    wideRadiation.RadiationLow = "0";
    wideRadiation.RadiationHigh = "20000";
    struct Case {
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

TEST(EvaluatePlanet, EstimateUsesTheGivenSeparatorAndCutsWholeCharacters) {
    const auto table = TableOf(Default);
    EXPECT_EQ(EvaluatePlanet(DesignRange, {40, 55, 60}, *table, ",").EstimateLine,
              "Estimated Value:76,32%");
    EXPECT_EQ(EvaluatePlanet(DesignRange, {40, 55, 60}, *table, "\u066B").EstimateLine,
              "Estimated Value:76\u066B32%");
}

// A range given by whole steps, its bound texts, and the sorted percentages of
// a planet, computed in the evaluation's own order of operations.
struct StepRange {
    int GravityLow, GravityHigh, TemperatureLow, TemperatureHigh, RadiationLow, RadiationHigh;

    HabitatRange Texts() const {
        return {std::string(GravityText[static_cast<std::size_t>(GravityLow)]),
                std::string(GravityText[static_cast<std::size_t>(GravityHigh)]),
                std::to_string(TemperatureLow * 4 - 200),
                std::to_string(TemperatureHigh * 4 - 200),
                std::to_string(RadiationLow),
                std::to_string(RadiationHigh)};
    }

    std::array<double, 3> Sorted(PlanetPosition p) const {
        const auto percent = [](int planet, double low, double high) {
            const double centre = (low + high) / 2;
            return std::abs(planet - centre) / std::abs(centre - low) * 100;
        };
        std::array<double, 3> x = {percent(p.Gravity, GravityLow, GravityHigh),
                                   percent(p.Temperature, TemperatureLow, TemperatureHigh),
                                   percent(p.Radiation, RadiationLow, RadiationHigh)};
        if (x[0] > x[1])
            std::swap(x[0], x[1]);
        if (x[0] > x[2])
            std::swap(x[0], x[2]);
        if (x[1] > x[2])
            std::swap(x[1], x[2]);
        return x;
    }

    bool Contains(PlanetPosition p) const {
        const std::array<double, 3> x = Sorted(p);
        return x[2] <= 100;
    }
};

// Checks the bracket of every planet in range against the rules applied record
// by record; returns how many it checked.
int ExpectBracketRecordByRecord(const ReferenceTable& table, const StepRange& range,
                                const std::vector<PlanetPosition>& planets, const char* what) {
    int checked = 0;
    for (const PlanetPosition planet : planets) {
        if (!range.Contains(planet)) {
            continue;
        }
        const std::array<double, 3> x = range.Sorted(planet);
        EXPECT_EQ(EvaluatePlanet(range.Texts(), planet, table, ".").BoundsLine,
                  BoundsLine(ScanRecordByRecord(table, x[0], x[1], x[2])))
            << what << " at " << planet.Gravity << ", " << planet.Temperature << ", "
            << planet.Radiation << ", last index " << table.LastIndex;
        ++checked;
    }
    return checked;
}

const StepRange DesignSteps{15, 85, 14, 86, 15, 85};
// Odd widths give centres on half steps and other fractions of a percent.
const StepRange OddSteps{20, 83, 13, 88, 15, 86};

std::vector<PlanetPosition> PlanetsIn(std::mt19937& random, int count) {
    std::uniform_int_distribution<int> step(13, 88);
    std::vector<PlanetPosition> planets = {{50, 50, 50}, {15, 36, 15}, {40, 55, 60}, {85, 86, 85}};
    for (int i = 0; i < count; ++i) {
        planets.push_back({step(random), step(random), step(random)});
    }
    return planets;
}

TEST(EvaluatePlanet, FullTableOfRealisticRecordsGivesTheModelBracket) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::int32_t> percent(0, 100);
    auto table = std::make_unique<ReferenceTable>();
    for (ReferenceRecord& r : table->Records) {
        std::array<std::int32_t, 3> dev = {percent(random), percent(random), percent(random)};
        std::sort(dev.begin(), dev.end());
        r = {percent(random), dev[0], dev[1], dev[2]};
    }
    const std::vector<PlanetPosition> planets = PlanetsIn(random, 40);
    for (const std::int32_t last : {MaxLastIndex, 0, 1, 127, 128, 129, 50000}) {
        table->LastIndex = last;
        EXPECT_GT(ExpectBracketRecordByRecord(*table, DesignSteps, planets, "design range"), 20);
        EXPECT_GT(ExpectBracketRecordByRecord(*table, OddSteps, planets, "odd range"), 20);
    }
}

TEST(EvaluatePlanet, RecordsCrowdedAroundThePlanetGiveTheModelBracket) {
    // Records within a few steps of the planet's deviations, densely or
    // sparsely, over many ranges and planets: records at equal or all but equal
    // distances, on either side of each deviation, so that which one is first
    // and nearest is decided by the last bits. Bound texts off the scales give
    // ranges thousands of steps wide and so deviations with any fraction.
    // Records at least as good everywhere are worth 100 and at least as bad 0,
    // so that the bounds never hide which record is nearest.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> step(0, 100);
    std::uniform_int_distribution<int> wideStep(-5000, 5000);
    auto table = std::make_unique<ReferenceTable>();
    int checked = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        // Gravity steps whose text repeats an earlier step's stand for that step.
        const auto gravity = [&] { return GravityIndexOf(GravityScale[step(random)]); };
        const bool wide = trial % 2 == 0;
        const auto other = [&] { return wide ? wideStep(random) : step(random); };
        const StepRange range{gravity(), gravity(), other(), other(), other(), other()};
        const auto inside = [&](int low, int high) {
            return std::uniform_int_distribution<int>(std::min(low, high),
                                                      std::max(low, high))(random);
        };
        const PlanetPosition planet{inside(range.GravityLow, range.GravityHigh),
                                    inside(range.TemperatureLow, range.TemperatureHigh),
                                    inside(range.RadiationLow, range.RadiationHigh)};
        if (range.GravityLow == range.GravityHigh ||
            range.TemperatureLow == range.TemperatureHigh ||
            range.RadiationLow == range.RadiationHigh) {
            continue;
        }
        const std::array<double, 3> x = range.Sorted(planet);
        const bool dense = trial % 4 < 2;
        table->LastIndex = dense ? 2999 : 40;
        std::uniform_int_distribution<std::int32_t> jitter(dense ? -2 : -4, dense ? 2 : 4);
        for (std::size_t k = 0; k <= static_cast<std::size_t>(table->LastIndex); ++k) {
            ReferenceRecord& r = table->Records[k];
            r.Dev1 = static_cast<std::int32_t>(std::floor(x[0])) + jitter(random);
            r.Dev2 = static_cast<std::int32_t>(std::floor(x[1])) + jitter(random);
            r.Dev3 = static_cast<std::int32_t>(std::floor(x[2])) + jitter(random);
            const bool better = r.Dev1 <= x[0] && r.Dev2 <= x[1] && r.Dev3 <= x[2];
            const bool worse = r.Dev1 >= x[0] && r.Dev2 >= x[1] && r.Dev3 >= x[2];
            r.Value = better ? 100 : worse ? 0 : 1 + static_cast<std::int32_t>(k % 99);
        }
        checked += ExpectBracketRecordByRecord(*table, range, {planet}, "crowded");
    }
    EXPECT_GT(checked, 1800);
}

TEST(EvaluatePlanet, ExtremeDeviationsGiveTheModelBracket) {
    // Deviations at the ends of int32 and around the distance of 1000 beyond
    // which no record is nearest.
    const std::int32_t devs[] = {INT32_MIN,
                                 INT32_MIN + 1,
                                 -1101,
                                 -1001,
                                 -1000,
                                 -999,
                                 -1,
                                 0,
                                 13,
                                 14,
                                 28,
                                 29,
                                 100,
                                 1013,
                                 1014,
                                 1099,
                                 1100,
                                 1101,
                                 INT32_MAX - 1,
                                 INT32_MAX};
    std::mt19937 random(99);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(devs) - 1);
    auto table = std::make_unique<ReferenceTable>();
    for (std::int32_t last : {MaxLastIndex, 200, 0}) {
        for (ReferenceRecord& r : table->Records) {
            r = {devs[pick(random)], devs[pick(random)], devs[pick(random)], devs[pick(random)]};
        }
        table->LastIndex = last;
        EXPECT_GT(
            ExpectBracketRecordByRecord(*table, DesignSteps, PlanetsIn(random, 20), "extreme"), 10);
    }
    // Deviations so large that scaling them up in 32 bits would wrap round to
    // look like a perfect match.
    table->Records[0] = {7, (1 << 24) + 14, (1 << 24) + 29, (1 << 24) + 29};
    table->Records[1] = {50, 10, 35, 35};
    table->LastIndex = 1;
    EXPECT_EQ(EvaluatePlanet(DesignRange, {40, 55, 60}, *table, ".").BoundsLine, "Value: 7<50<100");
    // Only far records: none is ever nearest.
    for (ReferenceRecord& r : table->Records) {
        r = {55, 0, 0, 1014};
    }
    table->LastIndex = MaxLastIndex;
    EXPECT_EQ(EvaluatePlanet(DesignRange, {40, 55, 60}, *table, ".").BoundsLine, "Value: 0<0<100");
}

TEST(EvaluatePlanet, RecordsPastLastIndexNeverCount) {
    // Every record past LastIndex would decide all three numbers.
    auto table = std::make_unique<ReferenceTable>();
    table->Records.fill({-7, 14, 28, 28});
    for (const std::int32_t last : {0, 126, 127, 128, 129, 99999}) {
        for (std::size_t k = 0; k < table->Records.size(); ++k) {
            table->Records[k] = k <= static_cast<std::size_t>(last)
                                    ? ReferenceRecord{50, 14, 29, 29}
                                    : ReferenceRecord{-7, 14, 28, 28};
        }
        table->LastIndex = last;
        EXPECT_EQ(EvaluatePlanet(DesignRange, {40, 55, 60}, *table, ".").BoundsLine,
                  "Value: 50<50<100")
            << last;
    }
}

} // namespace
} // namespace habitability

namespace habitability {
namespace {

// The deviations the window shows are the ones the bracket is looked up with.
TEST(SortedDeviations, AreTheOnesTheBracketUses) {
    std::mt19937 random(16);
    std::uniform_int_distribution<std::int32_t> percent(0, 100);
    const auto table = std::make_unique<ReferenceTable>();
    for (ReferenceRecord& r : table->Records) {
        r = {percent(random), percent(random), percent(random), percent(random)};
    }
    table->LastIndex = 2000;
    for (const StepRange& range : {DesignSteps, OddSteps}) {
        for (const PlanetPosition planet : PlanetsIn(random, 200)) {
            const auto deviations = SortedDeviations(range.Texts(), planet);
            const EvaluationResult result = EvaluatePlanet(range.Texts(), planet, *table, ".");
            ASSERT_EQ(deviations.has_value(), result.BoundsLine != BelowZero);
            if (!deviations) {
                continue;
            }
            const auto [a, b, c] = *deviations;
            EXPECT_TRUE(a <= b && b <= c);
            EXPECT_EQ(result.BoundsLine, BoundsLine(ScanRecordByRecord(*table, a, b, c)));
            const BracketSources sources = ScanWithSources(*table, a, b, c);
            EXPECT_EQ(sources.Values, ScanRecordByRecord(*table, a, b, c));
            // Each source is the first record that reaches its value.
            const auto first = [&](auto qualifies, std::int32_t value) {
                for (std::int32_t k = 0; k <= table->LastIndex; ++k) {
                    if (qualifies(table->Records[k]) && table->Records[k].Value == value) {
                        return k;
                    }
                }
                return -1;
            };
            EXPECT_EQ(sources.Upper, first(
                                         [&](const ReferenceRecord& r) {
                                             return r.Dev1 <= a && r.Dev2 <= b && r.Dev3 <= c;
                                         },
                                         sources.Values.Upper));
            EXPECT_EQ(sources.Lower, first(
                                         [&](const ReferenceRecord& r) {
                                             return r.Dev1 >= a && r.Dev2 >= b && r.Dev3 >= c;
                                         },
                                         sources.Values.Lower));
            ASSERT_GE(sources.Nearest, 0);
        }
    }
}

TEST(ScanWithSources, LimitsWhereNoRecordBounds) {
    // At least as good but above the limit 100, at least as bad but below the
    // limit 0: the limits stay, and no record gave them.
    const auto table = TableOf({{120, 0, 0, 0}, {-5, 20, 20, 20}, {50, 5000, 0, 0}});
    const BracketSources sources = ScanWithSources(*table, 10, 10, 10);
    EXPECT_EQ(sources.Values, (Bracket{0, 100, 100}));
    EXPECT_EQ(sources.Upper, -1);
    EXPECT_EQ(sources.Lower, -1);
    EXPECT_EQ(sources.Nearest, 0) << "the first of two at the same distance";
    // A record at the limit itself gives it.
    table->Records[2] = {100, 1, 1, 1};
    EXPECT_EQ(ScanWithSources(*table, 10, 10, 10).Upper, 2);
}

TEST(ParameterDeviations, NameWhatIsOutOfRange) {
    const HabitatRange zeroWidth{"1.00", "1.00", "-144", "144", "85", "15"};
    const auto d = ParameterDeviations(zeroWidth, {50, 50, 90});
    EXPECT_TRUE(d[0].NoWidth);
    EXPECT_GT(d[0].Percent, 100);
    EXPECT_FALSE(d[1].NoWidth || d[1].LowAboveHigh);
    EXPECT_EQ(d[1].Percent, 0);
    EXPECT_TRUE(d[2].LowAboveHigh);
    EXPECT_GT(d[2].Percent, 100);
    EXPECT_FALSE(SortedDeviations(zeroWidth, {50, 50, 90}));
    EXPECT_EQ(*SortedDeviations(DesignRange, {15, 36, 15}),
              (std::array<double, 3>{ParameterDeviations(DesignRange, {15, 36, 15})[1].Percent, 100,
                                     100}));
}

} // namespace
} // namespace habitability

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The bracket from the reference table: both scans held to the same rules,
// then the block scan against the record-by-record one on tables that make
// the difference, through the whole evaluation.
#include "habitability/evaluation/ReferenceScan.h"

#include "habitability/testing/KnownPlanets.h"
#include "habitability/evaluation/PlanetEvaluation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace habitability::evaluation {

using numbers::GravityIndexOf;
using numbers::GravityScale;
using numbers::GravityText;
using numbers::HabitatRange;
using numbers::TemperatureAt;
using table::MaxLastIndex;
using table::ReferenceRecord;
using table::ReferenceTable;

namespace {

using habitability::testsupport::TableOf;

const HabitatRange DesignRange{"0.22", "4.40", "-144", "144", "15", "85"};

// The block loop's build for a level in use for one test, which is skipped
// where this processor cannot run it; the build chosen at start-up again
// afterwards.
class WithScanLevel {
protected:
    void Use(ScanLevel level) {
        if (!UseScanLevel(level)) {
            GTEST_SKIP() << "this processor does not run " << ScanLevelName(level);
        }
    }
    ~WithScanLevel() { UseScanLevel(chosen_); }

private:
    ScanLevel chosen_ = ScanLevelInUse();
};

// A test name for the level: x86_64_v4 for x86-64-v4.
std::string TestNameOf(ScanLevel level) {
    std::string name = ScanLevelName(level);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// ---------------------------------------------------------------------------
// Both scans, one suite: every rule holds for each, and for every build of the
// block scan.

using ScanFunction = Bracket (*)(const ReferenceTable&, double, double, double);

struct Scan {
    std::string Name;
    ScanFunction Function;
    ScanLevel Level = ScanLevel::X86_64;
};

void PrintTo(const Scan& scan, std::ostream* os) {
    *os << scan.Name;
}

std::vector<Scan> EveryScan() {
    std::vector<Scan> scans = {{"RecordByRecord", ScanRecordByRecord}};
    for (const ScanLevel level : ScanLevels) {
        scans.push_back({"Blocks_" + TestNameOf(level), ScanReferenceTable, level});
    }
    return scans;
}

class BothScans : public ::testing::TestWithParam<Scan>, WithScanLevel {
protected:
    void SetUp() override { Use(GetParam().Level); }

    std::string Bounds(const ReferenceTable& table, double a, double b, double c) const {
        return BoundsLine(GetParam().Function(table, a, b, c));
    }
    // The design range's planet at 40, 55 and 60.
    std::string Bounds(const ReferenceTable& table) const { return Bounds(table, A, B, C); }

    // Sliders 40, 55, 60 in the design range sort to these deviations.
    static constexpr double A = 5.0 / 36 * 100;  // 13.89
    static constexpr double B = 10.0 / 35 * 100; // 28.57
    static constexpr double C = 10.0 / 35 * 100;
};

TEST_P(BothScans, KeepTheRules) {
    struct Case {
        const char* what;
        std::vector<ReferenceRecord> records;
        std::string bounds;
    };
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
        // Scaled up in 32 bits, these would wrap round to look like a perfect
        // match.
        {"deviations far beyond 32-bit fixed point",
         {{7, (1 << 24) + 14, (1 << 24) + 29, (1 << 24) + 29}, {50, 10, 35, 35}},
         "Value: 7<50<100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bounds(*TableOf(c.records)), c.bounds) << c.what;
    }
}

TEST_P(BothScans, OnlyFarRecordsGiveNoNearest) {
    auto table = std::make_unique<ReferenceTable>();
    table->Records.fill({55, 0, 0, 1014});
    table->LastIndex = MaxLastIndex;
    EXPECT_EQ(Bounds(*table), "Value: 0<0<100");
}

TEST_P(BothScans, ConsultOnlyRecordsUpToLastIndex) {
    // Every record past LastIndex would decide all three numbers.
    auto table = std::make_unique<ReferenceTable>();
    for (const std::int32_t last : {0, 126, 127, 128, 129, 99999}) {
        for (std::size_t k = 0; k < table->Records.size(); ++k) {
            table->Records[k] = k <= static_cast<std::size_t>(last)
                                    ? ReferenceRecord{50, 14, 29, 29}
                                    : ReferenceRecord{-7, 14, 28, 28};
        }
        table->LastIndex = last;
        EXPECT_EQ(Bounds(*table), "Value: 50<50<100") << last;
    }
    // None at all, and every record of the table however far LastIndex lies.
    table = TableOf({{100, 0, 0, 0}, {5, 0, 0, 0}});
    table->LastIndex = -7;
    EXPECT_EQ(Bounds(*table, 0, 0, 0), "Value: 0<0<100");
    table->LastIndex = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(Bounds(*table, 0, 0, 0), "Value: 100<100<0");
}

// The block scan picks the records to measure exactly by a whole-number
// estimate of their distance: for each deviation x, a dev below it counts
// ceil(x) - dev, one above it dev - floor(x). That overstates a term by the
// fraction of x lying beyond the dev, so two records' estimates may differ
// from their distances' difference by up to the sum over the deviations of
// |(x - floor(x)) - (ceil(x) - x)|, and the scan keeps every record within
// that slack, rounded down, of the least estimate. Here each x lies 0.02 past
// a whole number (0.98 short of one in the mirror case): the slack is 2.88,
// and the nearest record lies exactly 2 above the least estimate, which a
// slack of 1 would miss.
TEST_P(BothScans, NearestRecordBehindALargerEstimateStillWins) {
    struct Case {
        const char* what;
        std::array<double, 3> x;
        std::vector<ReferenceRecord> records;
        std::string bounds;
    };
    const Case cases[] = {
        {"nearer below",
         {30.02, 40.02, 50.02},
         // estimate 3 at distance 2.94; estimate 5 at distance 2.06
         {{40, 31, 41, 51}, {60, 29, 39, 50}},
         "Value: 40<60<60"},
        {"nearer above",
         {30.98, 40.98, 50.98},
         {{60, 30, 40, 50}, {40, 32, 42, 51}},
         "Value: 40<40<60"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bounds(*TableOf(c.records), c.x[0], c.x[1], c.x[2]), c.bounds) << c.what;
    }
}

// Near ties far from the planet: the nearer of two records has the larger
// estimate, by as much as each block scan's rounding allows, so that a scan
// keeping only the least estimate names the other one.
// - The 32-bit scan (every record 27 or more away, which the byte scan hands
//   over): each x times 256 lies 0.49 from the whole number it is rounded to,
//   so the estimate of a record on one side of every x is 1.47 low and one on
//   the other side 1.47 high; the nearer record's estimate is 2 above.
// - The byte scan (records about 20 away): each x lies 0.02 past a whole
//   number (0.98 short of one in the mirror case), as above.
// Each pair alone, and far apart in a full table among records that neither
// bound nor come near.
TEST_P(BothScans, NearTiesFarFromThePlanet) {
    struct Case {
        const char* what;
        std::array<double, 3> x;
        std::array<ReferenceRecord, 2> records;
        std::string bounds;
    };
    const Case cases[] = {
        {"32-bit, nearer above",
         {7680.49 / 256, 10240.49 / 256, 12799.49 / 256},
         // estimate 7679 at distance 30.0018; estimate 7681 at 29.9982
         {{{60, 20, 30, 40}, {40, 40, 50, 60}}},
         "Value: 40<40<60"},
        {"32-bit, nearer below",
         {7679.51 / 256, 10239.51 / 256, 12800.51 / 256},
         {{{40, 40, 50, 60}, {60, 20, 30, 40}}},
         "Value: 40<60<60"},
        {"bytes, nearer below",
         {30.02, 40.02, 50.02},
         // estimate 21 at distance 20.94; estimate 23 at 20.06
         {{{40, 37, 47, 57}, {60, 23, 33, 44}}},
         "Value: 40<60<60"},
        {"bytes, nearer above",
         {30.98, 40.98, 50.98},
         {{{60, 24, 34, 44}, {40, 38, 48, 57}}},
         "Value: 40<40<60"},
    };
    auto full = std::make_unique<ReferenceTable>();
    full->Records.fill({50, 0, 0, 127});
    full->LastIndex = 99999;
    for (const Case& c : cases) {
        const std::vector<ReferenceRecord> pair(c.records.begin(), c.records.end());
        EXPECT_EQ(Bounds(*TableOf(pair), c.x[0], c.x[1], c.x[2]), c.bounds) << c.what;
        full->Records[1000] = c.records[0];
        full->Records[70000] = c.records[1];
        EXPECT_EQ(Bounds(*full, c.x[0], c.x[1], c.x[2]), c.bounds) << c.what << ", full table";
    }
}

INSTANTIATE_TEST_SUITE_P(, BothScans, ::testing::ValuesIn(EveryScan()),
                         [](const auto& info) { return info.param.Name; });

// ---------------------------------------------------------------------------
// The block scan against the record-by-record one, through the evaluation: on
// full, crowded and extreme tables, where its shortcuts would show, with every
// build of the block loop.

class BlockScan : public ::testing::TestWithParam<ScanLevel>, WithScanLevel {
protected:
    void SetUp() override { Use(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, BlockScan, ::testing::ValuesIn(ScanLevels),
                         [](const auto& info) { return TestNameOf(info.param); });

// A range given by whole steps, its bound texts, and the sorted percentages of
// a planet, computed in the evaluation's own order of operations.
struct StepRange {
    int GravityLow, GravityHigh, TemperatureLow, TemperatureHigh, RadiationLow, RadiationHigh;

    HabitatRange Texts() const {
        return {std::string(GravityText[static_cast<std::size_t>(GravityLow)]),
                std::string(GravityText[static_cast<std::size_t>(GravityHigh)]),
                std::to_string(TemperatureAt(TemperatureLow)),
                std::to_string(TemperatureAt(TemperatureHigh)),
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

TEST_P(BlockScan, FullTableOfRealisticRecordsGivesTheModelBracket) {
    std::mt19937 random(20240601);
    auto table = habitability::testsupport::RealisticTable();
    const std::vector<PlanetPosition> planets = PlanetsIn(random, 40);
    for (const std::int32_t last : {MaxLastIndex, 0, 1, 127, 128, 129, 50000}) {
        table->LastIndex = last;
        EXPECT_GT(ExpectBracketRecordByRecord(*table, DesignSteps, planets, "design range"), 20);
        EXPECT_GT(ExpectBracketRecordByRecord(*table, OddSteps, planets, "odd range"), 20);
    }
}

TEST_P(BlockScan, RecordsCrowdedAroundThePlanetGiveTheModelBracket) {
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

TEST_P(BlockScan, ExtremeDeviationsGiveTheModelBracket) {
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
}

// The block loop reads each field as a byte saturated to -128..127. Values and
// deviations at and beyond those ends, where a bound or the least estimate
// may have saturated and the scan must fall back on 32 bits.
TEST_P(BlockScan, FieldsAtTheEndsOfAByteGiveTheRecordByRecordBracket) {
    struct Case {
        const char* what;
        std::array<double, 3> x;
        std::vector<ReferenceRecord> records;
    };
    const Case cases[] = {
        {"at least as good, worth -127", {50, 50, 50}, {{-127, 40, 40, 40}, {30, 50, 50, 51}}},
        {"at least as good, worth -128", {50, 50, 50}, {{-128, 40, 40, 40}, {30, 50, 50, 51}}},
        {"at least as good, worth -129", {50, 50, 50}, {{-129, 40, 40, 40}, {30, 50, 50, 51}}},
        {"at least as bad, worth 126", {50, 50, 50}, {{126, 60, 60, 60}, {30, 50, 50, 49}}},
        {"at least as bad, worth 127", {50, 50, 50}, {{127, 60, 60, 60}, {30, 50, 50, 49}}},
        {"at least as bad, worth 128", {50, 50, 50}, {{128, 60, 60, 60}, {30, 50, 50, 49}}},
        // A dev of 200 reads as 127, an estimate of 27 for a distance of 100;
        // the nearer record's is 40.
        {"a least estimate lowered by saturation",
         {100, 100, 100},
         {{10, 100, 100, 200}, {20, 60, 100, 100}}},
        {"deviations at the ends of a byte",
         {0.5, 99.5, 100},
         {{1, -128, 127, 127}, {2, -129, 128, 128}, {3, 0, 99, 127}}},
        // Its lane of w reaches 2^31 and must not hide the record at least
        // as bad.
        {"a Dev3 128 below its ceiling",
         {0, 0, 100},
         {{5, 0, 0, -28}, {7, 0, 0, 99}, {8, 0, 0, 100}, {6, 0, 0, -27}}},
    };
    for (const Case& c : cases) {
        const auto table = TableOf(c.records);
        EXPECT_EQ(ScanReferenceTable(*table, c.x[0], c.x[1], c.x[2]),
                  ScanRecordByRecord(*table, c.x[0], c.x[1], c.x[2]))
            << c.what;
    }
}

// ---------------------------------------------------------------------------
// Which records gave the bracket, for the window to name them.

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
            EXPECT_EQ(sources.Values, ScanReferenceTable(*table, a, b, c));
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

} // namespace
} // namespace habitability::evaluation

#include "habitability/PlanetEvaluation.h"

#include "habitability/NumberText.h"

#include <gtest/gtest.h>
#include <memory>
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
    HabitatRange zeroWidth = DesignRange;
    zeroWidth.GravityLow = zeroWidth.GravityHigh = "1.00";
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
        const EvaluationResult result = EvaluatePlanet(c.range, c.planet, *table);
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
    EXPECT_EQ(EvaluatePlanet(DesignRange, {0, 0, 0}, *table), below);
    EXPECT_EQ(EvaluatePlanet(DesignRange, {14, 50, 50}, *table), below) << "just past a bound";
    for (ScaleIndex g : {0, 50, 100}) {
        EXPECT_EQ(EvaluatePlanet(zeroWidth, {g, 50, 50}, *table), below) << g;
    }
    EXPECT_EQ(EvaluatePlanet(zeroRadiation, {50, 50, 40}, *table), below);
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
        EXPECT_EQ(EvaluatePlanet(DesignRange, {40, 55, 60}, *table).BoundsLine, c.bounds) << c.what;
    }
}

TEST(EvaluatePlanet, ConsultsOnlyRecordsUpToLastIndex) {
    auto table = TableOf({{100, 0, 0, 0}, {5, 0, 0, 0}});
    table->LastIndex = 0;
    EXPECT_EQ(EvaluatePlanet(DesignRange, {50, 50, 50}, *table).BoundsLine, "Value: 100<100<100");
    table->LastIndex = -7;
    EXPECT_EQ(EvaluatePlanet(DesignRange, {50, 50, 50}, *table).BoundsLine, "Value: 0<0<100");
    // Past the table: every record counts, the zero records past record 1 too.
    table->LastIndex = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(EvaluatePlanet(DesignRange, {50, 50, 50}, *table).BoundsLine, "Value: 100<100<0");
}

TEST(EvaluatePlanet, AnyTextsAndPositionsGiveAResult) {
    const auto table = TableOf(Default);
    const HabitatRange odd[] = {
        {"", "", "", "", "", ""},
        {"9", "1e308", "1e308", "-1e308", "1e308", "-1e308"},
        {"x", "4.40", "12.5", "1e400", "nan", "1e-400"},
        {"0.22", "4.40", "-143", "145", "15.5", "84.5"},
    };
    for (const HabitatRange& range : odd) {
        for (const PlanetPosition planet :
             {PlanetPosition{50, 50, 50}, PlanetPosition{-5, 1000, 100},
              PlanetPosition{INT32_MIN, INT32_MAX, 0}}) {
            const EvaluationResult result = EvaluatePlanet(range, planet, *table);
            EXPECT_FALSE(result.BoundsLine.empty());
            EXPECT_LE(result.EstimateLine.size(), std::string("Estimated Value:-1.23%").size());
        }
    }
}

TEST(EvaluatePlanet, EstimateUsesTheProgramSeparatorAndCutsWholeCharacters) {
    const auto table = TableOf(Default);
    SetDecimalSeparator(",");
    EXPECT_EQ(EvaluatePlanet(DesignRange, {40, 55, 60}, *table).EstimateLine,
              "Estimated Value:76,32%");
    SetDecimalSeparator("\u066B");
    EXPECT_EQ(EvaluatePlanet(DesignRange, {40, 55, 60}, *table).EstimateLine,
              "Estimated Value:76\u066B32%");
    SetDecimalSeparator(".");
}

} // namespace
} // namespace habitability

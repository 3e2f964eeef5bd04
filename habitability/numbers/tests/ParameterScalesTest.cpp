// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/numbers/ParameterScales.h"

#include "habitability/numbers/NumberText.h"

#include <gtest/gtest.h>

namespace habitability::numbers {
namespace {

// Checks the gravity table against its texts, the lookup from a gravity to a step, and the
// readouts made from a step. Gravity steps are uneven and sampled by hand; temperature and
// radiation grow evenly with the step.
TEST(GravityScale, EachTextReadsAsItsValue) {
    for (ScaleIndex i = 0; i < ScaleSteps; ++i) {
        const auto text = GravityText[static_cast<std::size_t>(i)];
        // Exact equality matters: a text read slightly above its value would be looked up one step
        // too high.
        EXPECT_EQ(ParseDecimal(text), GravityScale[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(text.size(), i == LastScaleIndex ? 1U : 4U) << i;
    }
}

TEST(GravityScale, KeepsItsIrregularPlaces) {
    EXPECT_EQ(GravityText[0], "0.12");
    EXPECT_EQ(GravityText[1], "0.12");
    EXPECT_EQ(GravityText[24], "0.44");
    EXPECT_EQ(GravityText[25], "0.50");
    EXPECT_EQ(GravityText[50], "1.00");
    EXPECT_EQ(GravityText[75], "2.00");
    EXPECT_EQ(GravityText[76], "2.24");
    EXPECT_EQ(GravityText[89], "5.32");
    EXPECT_EQ(GravityText[100], "8");
}

// Steps 0 and 1 both hold 0.12, so 0.12 gives 0 and 0.13 gives 2. Above 8 the answer is 101, one
// past the last step and no valid index.
TEST(GravityIndexOf, FindsTheFirstStepNotBelow) {
    struct Case {
        double gravity;
        ScaleIndex step;
    };
    const Case cases[] = {
        {0.22, 15}, {0.215, 15}, {0.23, 16}, {4.40, 85},  {7.77, 100},  {8, 100},
        {0.12, 0},  {0.13, 2},   {0.17, 9},  {0.0, 0},    {-3, 0},      {-1e300, 0},
        {0.45, 25}, {5.33, 90},  {1.0, 50},  {8.01, 101}, {1e300, 101},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GravityIndexOf(c.gravity), c.step) << c.gravity;
    }
    // NaN compares false with every step, yet must land past the end, not on step 0.
    EXPECT_EQ(GravityIndexOf(std::numeric_limits<double>::quiet_NaN()), 101);
}

TEST(Readouts, ShowTheStepInItsUnit) {
    struct Case {
        ScaleIndex step;
        const char* gravity;
        const char* temperature;
        const char* radiation;
    };
    const Case cases[] = {
        {0, "0.12g", "-200C", "0mr"}, {1, "0.12g", "-196C", "1mr"},  {49, "0.96g", "-4C", "49mr"},
        {50, "1.00g", "0C", "50mr"},  {99, "7.76g", "196C", "99mr"}, {100, "8g", "200C", "100mr"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GravityReadout(c.step), c.gravity) << c.step;
        EXPECT_EQ(TemperatureReadout(c.step), c.temperature) << c.step;
        EXPECT_EQ(RadiationReadout(c.step), c.radiation) << c.step;
    }
}

TEST(Readouts, StepsOffTheScaleNeverReadOutsideIt) {
    EXPECT_EQ(GravityReadout(-1), "0.12g");
    EXPECT_EQ(GravityReadout(1000), "8g");
    // Temperature is not clamped as gravity is: (-2147483648 - 50) * 4 = -8589934792, which does
    // not fit 32 bits.
    EXPECT_EQ(TemperatureReadout(std::numeric_limits<int>::min()), "-8589934792C");
}

} // namespace
} // namespace habitability::numbers

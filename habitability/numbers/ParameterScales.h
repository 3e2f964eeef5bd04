// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The three parameter scales of 101 steps each. A step number is what a slider
// position means and the unit in which the evaluation measures distances.
// Gravity has a table of steps; temperature and radiation are arithmetic.
namespace habitability::numbers {

using ScaleIndex = int;

inline constexpr ScaleIndex ScaleSteps = 101;
inline constexpr ScaleIndex LastScaleIndex = 100;

// Gravity in g at each step; the irregular places are data, not rounding.
extern const std::array<double, ScaleSteps> GravityScale;
// The display text of each gravity step; step 100 is "8".
extern const std::array<std::string_view, ScaleSteps> GravityText;

// Temperature: step k stands for (k - 50) * 4 degrees C.
inline constexpr std::int64_t LowestTemperature = -200;
inline constexpr std::int64_t HighestTemperature = 200;
inline constexpr std::int64_t TemperatureStepWidth = 4;
// Radiation: step k stands for k mr.
inline constexpr std::int64_t LowestRadiation = 0;
inline constexpr std::int64_t HighestRadiation = 100;

// The smallest step whose gravity is not below the argument; anything at or
// below 0.12 gives 0. A value above 8 (or NaN) has no step and gives 101.
ScaleIndex GravityIndexOf(double gravity);

// The temperature at step k, in 64 bits so that no int overflows.
std::int64_t TemperatureAt(ScaleIndex k);
// A temperature's step, to the nearest with ties to even, for any finite value:
// a canonical bound gives a whole step in 0..100.
double TemperatureStepOf(double celsius);
// A radiation's step, the same way.
double RadiationStepOf(double mr);
// A temperature rounded down to a step and kept on the scale.
std::int64_t TemperatureOnScale(std::int64_t celsius);
// A radiation kept on the scale.
std::int64_t RadiationOnScale(std::int64_t mr);

// The slider readouts: "1.00g", "-200C", "100mr".
std::string GravityReadout(ScaleIndex k);
std::string TemperatureReadout(ScaleIndex k);
std::string RadiationReadout(ScaleIndex k);

} // namespace habitability::numbers

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string>
#include <string_view>

// The three parameter scales of 101 steps each. A step number is what a slider
// position means and the unit in which the evaluation measures distances.
namespace habitability {

using ScaleIndex = int;

inline constexpr ScaleIndex ScaleSteps = 101;
inline constexpr ScaleIndex LastScaleIndex = 100;

// Gravity in g at each step; the irregular places are data, not rounding.
extern const std::array<double, ScaleSteps> GravityScale;
// The display text of each gravity step; step 100 is "8".
extern const std::array<std::string_view, ScaleSteps> GravityText;

// The smallest step whose gravity is not below the argument; anything at or
// below 0.12 gives 0. A value above 8 (or NaN) has no step and gives 101.
ScaleIndex GravityIndexOf(double gravity);

// The slider readouts: "1.00g", "-200C", "100mr".
std::string GravityReadout(ScaleIndex k);
std::string TemperatureReadout(ScaleIndex k);
std::string RadiationReadout(ScaleIndex k);

} // namespace habitability

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/numbers/ParameterScales.h"

#include "habitability/numbers/NumberText.h"

#include <algorithm>
#include <cmath>

namespace habitability::numbers {

// Each step is written once: its text and its value come from the same literal.
#define TESSOMIR_GRAVITY_STEPS(X)                                                                  \
    X(0.12)                                                                                        \
    X(0.12)                                                                                        \
    X(0.13)                                                                                        \
    X(0.13)                                                                                        \
    X(0.14) X(0.14) X(0.15) X(0.15) X(0.16) X(0.17) X(0.17) X(0.18) X(0.19) X(0.20) X(0.21)        \
        X(0.22) X(0.24) X(0.25) X(0.27) X(0.29) X(0.31) X(0.33) X(0.36) X(0.40) X(0.44) X(0.50)    \
            X(0.51) X(0.52) X(0.53) X(0.54) X(0.55) X(0.56) X(0.58) X(0.59) X(0.60) X(0.62)        \
                X(0.64) X(0.65) X(0.67) X(0.69) X(0.71) X(0.73) X(0.75) X(0.78) X(0.80) X(0.83)    \
                    X(0.86) X(0.89) X(0.92) X(0.96) X(1.00) X(1.04) X(1.08) X(1.12) X(1.16)        \
                        X(1.20) X(1.24) X(1.28) X(1.32) X(1.36) X(1.40) X(1.44) X(1.48) X(1.52)    \
                            X(1.56) X(1.60) X(1.64) X(1.68) X(1.72) X(1.76) X(1.80) X(1.84)        \
                                X(1.88) X(1.92) X(1.96) X(2.00) X(2.24) X(2.48) X(2.72) X(2.96)    \
                                    X(3.20) X(3.44) X(3.68) X(3.92) X(4.16) X(4.40) X(4.64)        \
                                        X(4.88) X(5.12) X(5.32) X(5.60) X(5.84) X(6.08) X(6.32)    \
                                            X(6.56) X(6.80) X(7.04) X(7.28) X(7.52) X(7.76) X(8)

// The trailing comma makes each step one initializer in a braced list.
#define TESSOMIR_STEP_VALUE(literal) literal,
// Stringizing keeps the literal as spelled, so 0.20 shows as "0.20" and the last step as "8",
// which no formatting of the double would preserve.
#define TESSOMIR_STEP_TEXT(literal) #literal,

// Both arrays expand the same list, so index k means the same step in each. The list must hold
// exactly 101 steps in ascending order: an extra one does not compile, but a missing one would
// leave a zero at the end and break the binary search in GravityIndexOf.
const std::array<double, ScaleSteps> GravityScale = {TESSOMIR_GRAVITY_STEPS(TESSOMIR_STEP_VALUE)};
const std::array<std::string_view, ScaleSteps> GravityText = {
    TESSOMIR_GRAVITY_STEPS(TESSOMIR_STEP_TEXT)};

#undef TESSOMIR_STEP_TEXT
#undef TESSOMIR_STEP_VALUE
#undef TESSOMIR_GRAVITY_STEPS

ScaleIndex GravityIndexOf(double gravity) {
    // Every comparison with NaN is false, so the search would otherwise stop at step 0 and pass
    // NaN off as the lowest gravity.
    if (std::isnan(gravity)) {
        return ScaleSteps;
    }
    // The scale never decreases, so the first step not below the value is the
    // first one it fits under; duplicates resolve to their lowest step.
    const auto step = std::lower_bound(GravityScale.begin(), GravityScale.end(), gravity);
    // For example, 0.125 gives step 2, the first 0.13, and 9 runs to the end of the array, which
    // is 101.
    return static_cast<ScaleIndex>(step - GravityScale.begin());
}

std::int64_t TemperatureAt(ScaleIndex k) {
    return (static_cast<std::int64_t>(k) - 50) * TemperatureStepWidth;
}

// Ties go to even, as the default rounding mode does.
double TemperatureStepOf(double celsius) {
    // A value midway between steps shows the tie rule: 10 gives 52.5 and so 52, while 14 gives
    // 53.5 and so 54. The result is not clamped.
    return std::nearbyint((celsius - static_cast<double>(LowestTemperature)) /
                          static_cast<double>(TemperatureStepWidth));
}

double RadiationStepOf(double mr) {
    return std::nearbyint(mr);
}

std::int64_t TemperatureOnScale(std::int64_t celsius) {
    // Down towards minus infinity; exact for every 32-bit value in 64 bits.
    const std::int64_t floored =
        celsius -
        (((celsius % TemperatureStepWidth) + TemperatureStepWidth) % TemperatureStepWidth);
    // In C++ the remainder of a negative number is negative, hence the second modulo above: -3
    // becomes -4, not 0. Both limits are multiples of the step width, so clamping still lands on a
    // step.
    return std::clamp(floored, LowestTemperature, HighestTemperature);
}

std::int64_t RadiationOnScale(std::int64_t mr) {
    return std::clamp(mr, LowestRadiation, HighestRadiation);
}

std::string GravityReadout(ScaleIndex k) {
    // Clamping keeps the array index valid; the 101 that GravityIndexOf can return reads as "8g".
    const ScaleIndex step = std::clamp(k, 0, LastScaleIndex);
    std::string text(GravityText[static_cast<std::size_t>(step)]);
    text += 'g';
    return text;
}

std::string TemperatureReadout(ScaleIndex k) {
    // No clamping here, so step 101 would read "204C".
    return IntegerText(TemperatureAt(k)) + 'C';
}

std::string RadiationReadout(ScaleIndex k) {
    return IntegerText(k) + "mr";
}

} // namespace habitability::numbers

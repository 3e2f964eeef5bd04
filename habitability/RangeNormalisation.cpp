// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/RangeNormalisation.h"

#include "habitability/NumberText.h"
#include "habitability/ParameterScales.h"

#include <algorithm>
#include <cstdint>

namespace habitability {

namespace {
constexpr std::int64_t MinTemperature = -200;
constexpr std::int64_t MaxTemperature = 200;
constexpr std::int64_t MinRadiation = 0;
constexpr std::int64_t MaxRadiation = 100;
} // namespace

std::string NormaliseGravityBound(std::string_view text) {
    const std::optional<double> gravity = ParseDecimal(text);
    if (!gravity) {
        return "1.00";
    }
    const ScaleIndex step = GravityIndexOf(*gravity);
    // Above the top of the scale falls back to 1 g, not to the top step.
    if (step > LastScaleIndex) {
        return "1.00";
    }
    return std::string(GravityText[static_cast<std::size_t>(step)]);
}

std::string NormaliseTemperatureBound(std::string_view text) {
    const std::optional<std::int32_t> parsed = ParseInteger(text);
    if (!parsed) {
        return "0";
    }
    // Down to a multiple of 4 towards minus infinity, in 64 bits so that no
    // 32-bit value can overflow on the way.
    const std::int64_t value = *parsed;
    const std::int64_t floored = value - (((value % 4) + 4) % 4);
    return IntegerText(std::clamp(floored, MinTemperature, MaxTemperature));
}

std::string NormaliseRadiationBound(std::string_view text) {
    const std::optional<std::int32_t> parsed = ParseInteger(text);
    if (!parsed) {
        return "50";
    }
    return IntegerText(std::clamp<std::int64_t>(*parsed, MinRadiation, MaxRadiation));
}

} // namespace habitability

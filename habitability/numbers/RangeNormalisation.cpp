// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/numbers/RangeNormalisation.h"

#include "habitability/numbers/NumberText.h"
#include "habitability/numbers/ParameterScales.h"

#include <cstdint>

namespace habitability::numbers {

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
    return IntegerText(TemperatureOnScale(*parsed));
}

std::string NormaliseRadiationBound(std::string_view text) {
    const std::optional<std::int32_t> parsed = ParseInteger(text);
    if (!parsed) {
        return "50";
    }
    return IntegerText(RadiationOnScale(*parsed));
}

} // namespace habitability::numbers

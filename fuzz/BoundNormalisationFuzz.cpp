// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The three bound rules on any text: the result is always a canonical bound of
// its parameter, normalising it again gives it back unchanged, and a text that
// does not convert gives the field's fallback.
#include "FuzzCheck.h"
#include "habitability/numbers/NumberText.h"
#include "habitability/numbers/ParameterScales.h"
#include "habitability/numbers/RangeNormalisation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace habitability::numbers;

// The plain integer text of a number from low to high that step divides.
bool IsCanonicalInteger(const std::string& text, std::int64_t low, std::int64_t high,
                        std::int64_t step) {
    const std::optional<std::int32_t> value = ParseInteger(text);
    return value && IntegerText(*value) == text && *value >= low && *value <= high &&
           *value % step == 0;
}

void CheckGravity(std::string_view text) {
    const std::string result = NormaliseGravityBound(text);
    FUZZ_CHECK(std::find(GravityText.begin(), GravityText.end(), result) != GravityText.end(),
               "gravity \"%.*s\" gave \"%s\", no step of the scale", static_cast<int>(text.size()),
               text.data(), result.c_str());
    FUZZ_CHECK(NormaliseGravityBound(result) == result, "gravity \"%s\" is not kept",
               result.c_str());
    const std::optional<double> value = ParseDecimal(text);
    if (!value || !(*value <= 8)) {
        FUZZ_CHECK(result == "1.00", "gravity \"%.*s\" gave \"%s\", not the fallback",
                   static_cast<int>(text.size()), text.data(), result.c_str());
        return;
    }
    // Rounded up: the step is not below the value, and the step before it is.
    const std::size_t step = static_cast<std::size_t>(
        std::find(GravityText.begin(), GravityText.end(), result) - GravityText.begin());
    FUZZ_CHECK(*value <= GravityScale[step] && (step == 0 || GravityScale[step - 1] < *value),
               "gravity %.17g gave step %zu", *value, step);
}

void CheckTemperature(std::string_view text) {
    const std::string result = NormaliseTemperatureBound(text);
    FUZZ_CHECK(
        IsCanonicalInteger(result, LowestTemperature, HighestTemperature, TemperatureStepWidth),
        "temperature \"%.*s\" gave \"%s\", no step of the scale", static_cast<int>(text.size()),
        text.data(), result.c_str());
    FUZZ_CHECK(NormaliseTemperatureBound(result) == result, "temperature \"%s\" is not kept",
               result.c_str());
    const std::optional<std::int32_t> value = ParseInteger(text);
    // Worked out apart from the scale's own integer arithmetic, in doubles.
    const double step = static_cast<double>(TemperatureStepWidth);
    const double expected =
        value ? std::clamp(std::floor(*value / step) * step, static_cast<double>(LowestTemperature),
                           static_cast<double>(HighestTemperature))
              : 0.0;
    FUZZ_CHECK(*ParseInteger(result) == expected, "temperature \"%.*s\" gave \"%s\", not %g",
               static_cast<int>(text.size()), text.data(), result.c_str(), expected);
}

void CheckRadiation(std::string_view text) {
    const std::string result = NormaliseRadiationBound(text);
    FUZZ_CHECK(IsCanonicalInteger(result, LowestRadiation, HighestRadiation, 1),
               "radiation \"%.*s\" gave \"%s\", no step of the scale",
               static_cast<int>(text.size()), text.data(), result.c_str());
    FUZZ_CHECK(NormaliseRadiationBound(result) == result, "radiation \"%s\" is not kept",
               result.c_str());
    const std::optional<std::int32_t> value = ParseInteger(text);
    const auto expected = static_cast<std::int32_t>(
        value ? std::clamp<std::int64_t>(*value, LowestRadiation, HighestRadiation) : 50);
    FUZZ_CHECK(*ParseInteger(result) == expected, "radiation \"%.*s\" gave \"%s\", not %d",
               static_cast<int>(text.size()), text.data(), result.c_str(), expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckGravity(text);
    CheckTemperature(text);
    CheckRadiation(text);
    return 0;
}

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "settings/RememberedRange.h"

#include "habitability/numbers/ParameterScales.h"
#include "habitability/numbers/RangeNormalisation.h"

#include <array>
#include <string>

namespace tessomir::settings {

namespace {

using habitability::evaluation::PlanetPosition;
using habitability::numbers::HabitatRange;

// The six bounds in the fields' order, each with its key and its rounding.
struct Bound {
    const char* key;
    std::string HabitatRange::*text;
    // Must give its own result back unchanged: Set stores what it returns, and Get refuses a text
    // it would still alter.
    std::string (*normalise)(std::string_view);
};
// Get and Set both walk this table, so a new row is read and written alike. Settings stored before
// that lack its key, and Get then gives nothing until the next Set.
const std::array<Bound, 6> Bounds = {{
    {"range/gravityLow", &HabitatRange::GravityLow, habitability::numbers::NormaliseGravityBound},
    {"range/gravityHigh", &HabitatRange::GravityHigh, habitability::numbers::NormaliseGravityBound},
    {"range/temperatureLow", &HabitatRange::TemperatureLow,
     habitability::numbers::NormaliseTemperatureBound},
    {"range/temperatureHigh", &HabitatRange::TemperatureHigh,
     habitability::numbers::NormaliseTemperatureBound},
    {"range/radiationLow", &HabitatRange::RadiationLow,
     habitability::numbers::NormaliseRadiationBound},
    {"range/radiationHigh", &HabitatRange::RadiationHigh,
     habitability::numbers::NormaliseRadiationBound},
}};

struct Position {
    const char* key;
    habitability::numbers::ScaleIndex PlanetPosition::*step;
};
const std::array<Position, 3> Positions = {{
    {"planet/gravity", &PlanetPosition::Gravity},
    {"planet/temperature", &PlanetPosition::Temperature},
    {"planet/radiation", &PlanetPosition::Radiation},
}};

} // namespace

RememberedRange::RememberedRange(const QString& settingsFile) : settings(settingsFile) {}

std::optional<RememberedRange::State> RememberedRange::Get() const {
    State state;
    for (const Bound& bound : Bounds) {
        const auto stored = settings.Value(QString::fromLatin1(bound.key));
        // No value means the file could not be read, an empty one that the key is absent; neither
        // reaches the rounding.
        if (!stored || stored->isEmpty())
            return std::nullopt;
        const std::string text = stored->toStdString();
        if (bound.normalise(text) != text)
            return std::nullopt;
        state.Range.*bound.text = text;
    }
    for (const Position& position : Positions) {
        const auto stored = settings.Value(QString::fromLatin1(position.key));
        // Stays false when nothing is stored, so that the test below stops before it dereferences
        // stored.
        bool number = false;
        // The number is turned back into text to compare: "07" reads as 7, which writes "7", and
        // is refused.
        const int step = stored ? stored->toInt(&number) : 0;
        // As Set writes it: plain digits on the scale.
        if (!number || QByteArray::number(step) != *stored || step < 0 ||
            step > habitability::numbers::LastScaleIndex)
            return std::nullopt;
        state.Planet.*position.step = step;
    }
    return state;
}

// Bounds are rounded on the way in, but positions are written as given, so they must already be on
// the scale for Get to accept them.
void RememberedRange::Set(const State& state) {
    QMap<QString, QByteArray> values;
    for (const Bound& bound : Bounds)
        values.insert(QString::fromLatin1(bound.key),
                      QByteArray::fromStdString(bound.normalise(state.Range.*bound.text)));
    for (const Position& position : Positions)
        values.insert(QString::fromLatin1(position.key),
                      QByteArray::number(state.Planet.*position.step));
    // All nine values go in one call, which writes nothing if they are all stored already and
    // reports no failure.
    settings.SetValues(values);
}

} // namespace tessomir::settings

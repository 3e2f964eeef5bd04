// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/evaluation/PlanetEvaluation.h"
#include "habitability/numbers/HabitatRange.h"
#include "settings/UserSettings.h"

#include <QString>
#include <optional>

namespace tessomir::settings {

// The habitable range and the planet the window showed when it was closed,
// kept in the user's settings for the next start.
class RememberedRange {
public:
    struct State {
        habitability::numbers::HabitatRange Range;
        habitability::evaluation::PlanetPosition Planet;
    };

    // The user's own settings.
    RememberedRange() = default;
    // A settings file of its own (tests).
    explicit RememberedRange(const QString& settingsFile);

    // The remembered state; none when any part of it is missing or is not a
    // text its field keeps (a bound as leaving its field makes it, a slider
    // position on its scale).
    std::optional<State> Get() const;
    // Keeps the bounds as leaving their fields makes them.
    void Set(const State& state);

private:
    UserSettings settings;
};

} // namespace tessomir::settings

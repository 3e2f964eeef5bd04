// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace habitability::numbers {

// The habitable range, as the six bound texts in role order: what the window's
// fields hold, canonical once each has been left.
struct HabitatRange {
    std::string GravityLow;
    std::string GravityHigh;
    std::string TemperatureLow;
    std::string TemperatureHigh;
    std::string RadiationLow;
    std::string RadiationHigh;

    friend bool operator==(const HabitatRange&, const HabitatRange&) = default;
};

} // namespace habitability::numbers

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "settings/UserSettings.h"

#include <QRect>
#include <QString>
#include <optional>

namespace tessomir::settings {

// Where the user left the main window's other windows (each one's frame on
// the desktop, by its object name), kept in the user's settings for the next
// start.
class RememberedPlaces {
public:
    // The user's own settings.
    RememberedPlaces() = default;
    // A settings file of its own (tests).
    explicit RememberedPlaces(const QString& settingsFile);

    // The window's remembered frame; none when there is none or it is not as
    // Set writes it.
    std::optional<QRect> Get(const QString& window) const;
    void Set(const QString& window, const QRect& frame);

private:
    UserSettings settings;
};

} // namespace tessomir::settings

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "settings/UserSettings.h"

#include <QString>
#include <filesystem>

namespace tessomir::tableinuse {
class TableInUse;
} // namespace tessomir::tableinuse

namespace tessomir::settings {

// The table the user last named (on the command line, by opening or dropping
// it, or by creating it with Add Known Planet), kept in the user's settings
// for the next start.
class RememberedTable {
public:
    // The user's own settings.
    RememberedTable();
    // A settings file of its own (tests).
    explicit RememberedTable(const QString& settingsFile);

    // The remembered table's path; empty when there is none.
    std::filesystem::path Get() const;
    void Set(const std::filesystem::path& table);

    // The table to start with: the one named on the command line; with none,
    // planets.dta in the current folder when there is one (empty: the
    // default, read as it always is); otherwise the remembered one when it
    // still exists; otherwise empty again, and the default's load reports it
    // missing.
    std::filesystem::path ForStartup(const std::filesystem::path& named) const;

    // Remembers each table the user chooses in table from then on; table must
    // not outlive this object.
    void Follow(const tableinuse::TableInUse& table);

private:
    UserSettings settings;
};

} // namespace tessomir::settings

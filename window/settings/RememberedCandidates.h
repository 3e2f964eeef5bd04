// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "candidates/CandidatesModel.h"
#include "settings/UserSettings.h"

#include <QString>
#include <vector>

namespace tessomir::settings {

// The kept candidates, in the user's settings beside the range, for the next
// start.
class RememberedCandidates {
public:
    // The user's own settings.
    RememberedCandidates() = default;
    // A settings file of its own (tests).
    explicit RememberedCandidates(const QString& settingsFile);

    // The remembered candidates, in their order; an entry that is missing or
    // not as Set writes it is passed over.
    std::vector<candidates::Candidate> Get() const;
    void Set(const std::vector<candidates::Candidate>& candidates);

    // Remembers model's candidates each time they change; model must not
    // outlive this object.
    void Follow(const candidates::CandidatesModel& model);

private:
    UserSettings settings;
};

} // namespace tessomir::settings

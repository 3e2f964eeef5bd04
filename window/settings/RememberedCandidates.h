// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "candidates/CandidateList.h"
#include "candidates/CandidatesModel.h"
#include "settings/UserSettings.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QFileSystemWatcher;
class QTimer;

namespace tessomir::settings {

// The kept candidates, in the user's settings beside the range: shared by
// every window of the user, and there again at the next start. Each entry
// keeps its candidate's identity beside it, so that a window's change is
// merged into the list as stored, by that identity.
class RememberedCandidates : public candidates::CandidateStore {
public:
    // The user's own settings.
    RememberedCandidates();
    // A settings file of its own (tests).
    explicit RememberedCandidates(const QString& settingsFile);
    ~RememberedCandidates() override;

    // The remembered candidates, in their order; an entry that is missing or
    // not as they are stored is passed over.
    std::vector<candidates::Candidate> Get() const;

    std::optional<candidates::CandidateList> Stored() override;
    std::optional<candidates::CandidateList>
    Merge(const std::vector<candidates::CandidateStep>& steps,
          std::vector<candidates::StepOutcome>& outcomes) override;

    // Shares model's list with the user's other windows: model shows the
    // stored list at once, merges each change into it, and shows the other
    // windows' changes within a moment, as this object follows the file.
    // Changes still to be stored go in when this object ends.
    void Follow(candidates::CandidatesModel& model);

private:
    // Watches the settings file and its folder, once they exist.
    void Watch();

    UserSettings settings;
    // Since the settings were last found busy: asked again before a while,
    // they are taken as busy still, so that a lock never let go (a stale one
    // that may not be removed) holds the window up only now and then.
    QElapsedTimer busy;
    bool quitting = false;
    QPointer<candidates::CandidatesModel> followed;
    std::unique_ptr<QFileSystemWatcher> watcher;
    std::unique_ptr<QTimer> poll;
};

} // namespace tessomir::settings

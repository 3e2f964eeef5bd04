// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "candidates/CandidatesModel.h"

#include <QString>
#include <optional>
#include <vector>

namespace tessomir::candidates {

// A kept candidate with the identity it has in every window of the user,
// whatever its name or place in the list becomes.
struct CandidateEntry {
    QString Id;
    Candidate Kept;

    friend bool operator==(const CandidateEntry&, const CandidateEntry&) = default;
};
using CandidateList = std::vector<CandidateEntry>;

// One candidate's change, as a window makes it: from what the window saw to
// what it makes of it, none for a candidate not in the list. A candidate put
// in goes to At, or to the end when the list is shorter.
struct CandidateStep {
    QString Id;
    std::optional<Candidate> From;
    std::optional<Candidate> To;
    int At = 0;
};

enum class StepOutcome {
    Made,
    // The list already was as the step makes it.
    AlreadyMade,
    // Another window renamed the candidate or put it back since: left as it is.
    ChangedElsewhere,
    // Another window removed the candidate since: left out.
    RemovedElsewhere,
};

// Makes step on list when the candidate is as the step found it; another
// window's change to the same candidate since is left as it is, so that no
// window takes back or writes over what another did.
StepOutcome MakeStep(CandidateList& list, const CandidateStep& step);

// A new identity, unlike any other window's.
QString NewCandidateId();

// Where the windows of one user share their list (the user's settings).
class CandidateStore {
public:
    virtual ~CandidateStore() = default;
    // The list as stored now; none when it may not be read at once.
    virtual std::optional<CandidateList> Stored() = 0;
    // Makes steps, in order, on the list as stored now and stores the result,
    // none reading or writing it meanwhile: the list then, each step's
    // outcome in outcomes; none when the store may not be had at once.
    virtual std::optional<CandidateList> Merge(const std::vector<CandidateStep>& steps,
                                               std::vector<StepOutcome>& outcomes) = 0;
};

} // namespace tessomir::candidates

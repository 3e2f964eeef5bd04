// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "candidates/CandidateList.h"

#include <QRandomGenerator>
#include <algorithm>

namespace tessomir::candidates {

// Makes one step on a list, provided the candidate is as the step expects. What the list holds
// under the step's Id, or none, is compared first with To, so that a step made twice does no harm,
// and then with From, which tells a change from a removal. Adding, replacing and erasing follow
// from To and found.
StepOutcome MakeStep(CandidateList& list, const CandidateStep& step) {
    const auto found = std::find_if(list.begin(), list.end(), [&step](const CandidateEntry& entry) {
        return entry.Id == step.Id;
    });
    const std::optional<Candidate> now =
        found == list.end() ? std::nullopt : std::optional<Candidate>(found->Kept);
    if (now == step.To)
        return StepOutcome::AlreadyMade;
    if (now != step.From)
        return now ? StepOutcome::ChangedElsewhere : StepOutcome::RemovedElsewhere;
    if (!step.To)
        list.erase(found);
    else if (found != list.end())
        found->Kept = *step.To;
    else
        list.insert(list.begin() + std::clamp(step.At, 0, int(list.size())), {step.Id, *step.To});
    // At is clamped: 7 in a list of 3 inserts at 3.
    return StepOutcome::Made;
}

QString NewCandidateId() {
    // 64 random bits: two windows never draw the same.
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                    QLatin1Char('0'));
}

} // namespace tessomir::candidates

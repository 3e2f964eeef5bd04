// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "settings/RememberedCandidates.h"

#include "habitability/numbers/ParameterScales.h"

#include <QByteArrayList>

namespace tessomir::settings {

using candidates::Candidate;
using candidates::CandidatesModel;

namespace {

const QString CountKey = QStringLiteral("candidates/count");

// More than anyone compares; a count beyond it is a damaged one.
constexpr int MostCandidates = 10000;

QString EntryKey(int entry) {
    return QStringLiteral("candidates/%1").arg(entry);
}

// A step as Set writes it: plain digits on the scale.
std::optional<habitability::numbers::ScaleIndex> StepOf(const QByteArray& text) {
    bool number = false;
    const int step = text.toInt(&number);
    if (!number || QByteArray::number(step) != text || step < 0 ||
        step > habitability::numbers::LastScaleIndex)
        return std::nullopt;
    return step;
}

// "gravity temperature radiation name", the name in UTF-8.
std::optional<Candidate> CandidateOf(const QByteArray& entry) {
    const QByteArrayList parts = entry.split(' ');
    if (parts.size() < 4)
        return std::nullopt;
    const auto gravity = StepOf(parts[0]);
    const auto temperature = StepOf(parts[1]);
    const auto radiation = StepOf(parts[2]);
    const qsizetype nameAt = parts[0].size() + parts[1].size() + parts[2].size() + 3;
    const QString name = QString::fromUtf8(entry.mid(nameAt));
    if (!gravity || !temperature || !radiation || name.trimmed().isEmpty() ||
        name.toUtf8() != entry.mid(nameAt))
        return std::nullopt;
    return Candidate{name, {*gravity, *temperature, *radiation}};
}

} // namespace

RememberedCandidates::RememberedCandidates(const QString& settingsFile) : settings(settingsFile) {}

std::vector<Candidate> RememberedCandidates::Get() const {
    std::vector<Candidate> candidates;
    const auto count = settings.Value(CountKey);
    bool number = false;
    const int entries = count ? count->toInt(&number) : 0;
    if (!number || entries < 0 || entries > MostCandidates)
        return candidates;
    for (int entry = 1; entry <= entries; ++entry) {
        const auto stored = settings.Value(EntryKey(entry));
        if (!stored)
            return candidates; // the file may not be read now
        if (const auto candidate = CandidateOf(*stored))
            candidates.push_back(*candidate);
    }
    return candidates;
}

void RememberedCandidates::Set(const std::vector<Candidate>& candidates) {
    QMap<QString, QByteArray> values;
    values.insert(CountKey, QByteArray::number(qsizetype(candidates.size())));
    int entry = 0;
    for (const Candidate& candidate : candidates) {
        const habitability::evaluation::PlanetPosition& planet = candidate.Planet;
        values.insert(EntryKey(++entry), QByteArray::number(planet.Gravity) + ' ' +
                                             QByteArray::number(planet.Temperature) + ' ' +
                                             QByteArray::number(planet.Radiation) + ' ' +
                                             candidate.Name.toUtf8());
    }
    settings.SetValues(values);
}

void RememberedCandidates::Follow(const CandidatesModel& model) {
    QObject::connect(&model, &CandidatesModel::CandidatesChanged, &model,
                     [this, &model] { Set(model.Candidates()); });
}

} // namespace tessomir::settings

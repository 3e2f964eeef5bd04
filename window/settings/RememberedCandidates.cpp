// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "settings/RememberedCandidates.h"

#include "habitability/numbers/ParameterScales.h"

#include <QByteArrayList>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QTimer>
#include <algorithm>

namespace tessomir::settings {

using candidates::Candidate;
using candidates::CandidateEntry;
using candidates::CandidateList;
using candidates::CandidatesModel;
using candidates::CandidateStep;
using candidates::StepOutcome;

namespace {

const QString CountKey = QStringLiteral("candidates/count");

// More than anyone compares; a count beyond it is a damaged one.
constexpr int MostCandidates = 10000;

// A file system's notice can be lost (a network folder, a watch too many):
// looked at this often all the same, well within the second another window's
// change is to be shown in.
constexpr int PollMs = 400;

// How long busy settings are left alone: a change made meanwhile is shown in
// its window and stored after.
constexpr qint64 BusyMs = 2000;

QString EntryKey(int entry) {
    return QStringLiteral("candidates/%1").arg(entry);
}

// Beside the entry, where a version that knew no identities reads nothing.
QString IdKey(int entry) {
    return QStringLiteral("candidates/%1/id").arg(entry);
}

// An identity as NewCandidateId makes it or as one is given below: letters,
// digits and '-'.
bool IsId(const QByteArray& text) {
    return !text.isEmpty() && text.size() <= 64 &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      c == '-';
           });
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
    // A name kept by an earlier version may hold a tab or a line break.
    return Candidate{candidates::OneLineName(name), {*gravity, *temperature, *radiation}};
}

// The list the values hold. An entry stored without an identity (by a
// version that knew none), or with one taken before it, is given one made of
// its place, the same in every window that reads it, until a change stores
// it beside the entry.
CandidateList ListOf(const QMap<QString, QByteArray>& values) {
    CandidateList list;
    bool number = false;
    const int entries = values.value(CountKey).toInt(&number);
    if (!number || entries < 0 || entries > MostCandidates)
        return list;
    QSet<QString> taken;
    for (int entry = 1; entry <= entries; ++entry) {
        const auto candidate = CandidateOf(values.value(EntryKey(entry)));
        if (!candidate)
            continue;
        const QByteArray stored = values.value(IdKey(entry));
        QString id = IsId(stored) ? QString::fromLatin1(stored) : QString();
        if (id.isEmpty() || taken.contains(id)) {
            id = QStringLiteral("entry-%1").arg(entry);
            while (taken.contains(id))
                id += QStringLiteral("-%1").arg(entry);
        }
        taken.insert(id);
        list.push_back({id, *candidate});
    }
    return list;
}

QMap<QString, QByteArray> ValuesOf(const CandidateList& list) {
    QMap<QString, QByteArray> values;
    values.insert(CountKey, QByteArray::number(qsizetype(list.size())));
    int entry = 0;
    for (const CandidateEntry& kept : list) {
        const habitability::evaluation::PlanetPosition& planet = kept.Kept.Planet;
        values.insert(EntryKey(++entry), QByteArray::number(planet.Gravity) + ' ' +
                                             QByteArray::number(planet.Temperature) + ' ' +
                                             QByteArray::number(planet.Radiation) + ' ' +
                                             kept.Kept.Name.toUtf8());
        values.insert(IdKey(entry), kept.Id.toLatin1());
    }
    return values;
}

} // namespace

RememberedCandidates::RememberedCandidates() = default;

RememberedCandidates::RememberedCandidates(const QString& settingsFile) : settings(settingsFile) {}

RememberedCandidates::~RememberedCandidates() {
    if (followed) {
        // Whatever this window changed while the settings were busy.
        quitting = true;
        followed->Synchronise();
        followed->Share(nullptr);
    }
}

std::vector<Candidate> RememberedCandidates::Get() const {
    std::vector<Candidate> candidates;
    if (const auto values = settings.Values())
        for (const CandidateEntry& entry : ListOf(*values))
            candidates.push_back(entry.Kept);
    return candidates;
}

std::optional<CandidateList> RememberedCandidates::Stored() {
    const auto values = settings.Values();
    if (!values)
        return std::nullopt;
    return ListOf(*values);
}

std::optional<CandidateList> RememberedCandidates::Merge(const std::vector<CandidateStep>& steps,
                                                         std::vector<StepOutcome>& outcomes) {
    if (busy.isValid() && busy.elapsed() < BusyMs && !quitting)
        return std::nullopt;
    CandidateList list;
    const bool stored = settings.Update([&](const QMap<QString, QByteArray>& values) {
        list = ListOf(values);
        outcomes.clear();
        for (const CandidateStep& step : steps)
            outcomes.push_back(candidates::MakeStep(list, step));
        return ValuesOf(list);
    });
    if (!stored) {
        busy.start();
        return std::nullopt;
    }
    busy.invalidate();
    return list;
}

void RememberedCandidates::Follow(CandidatesModel& model) {
    followed = &model;
    model.Share(this);
    const auto look = [this] {
        Watch();
        if (followed)
            followed->Synchronise();
    };
    watcher = std::make_unique<QFileSystemWatcher>();
    QObject::connect(watcher.get(), &QFileSystemWatcher::fileChanged, &model, look);
    QObject::connect(watcher.get(), &QFileSystemWatcher::directoryChanged, &model, look);
    poll = std::make_unique<QTimer>();
    poll->setInterval(PollMs);
    QObject::connect(poll.get(), &QTimer::timeout, &model, look);
    poll->start();
    Watch();
}

void RememberedCandidates::Watch() {
    // A save replaces the file: its folder tells of the new one.
    const QFileInfo file(settings.File());
    const QStringList watched = watcher->files() + watcher->directories();
    for (const QString& path : {file.absolutePath(), file.absoluteFilePath()})
        if (!watched.contains(path) && QFileInfo::exists(path))
            watcher->addPath(path);
}

} // namespace tessomir::settings

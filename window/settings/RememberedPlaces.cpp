// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "settings/RememberedPlaces.h"

#include <QByteArray>
#include <QList>
#include <limits>

namespace tessomir::settings {

namespace {

QString KeyOf(const QString& window) {
    return QStringLiteral("places/") + window;
}

// "left top width height", as Set writes it.
QByteArray TextOf(const QRect& frame) {
    return QByteArray::number(frame.left()) + ' ' + QByteArray::number(frame.top()) + ' ' +
           QByteArray::number(frame.width()) + ' ' + QByteArray::number(frame.height());
}

} // namespace

RememberedPlaces::RememberedPlaces(const QString& settingsFile) : settings(settingsFile) {}

std::optional<QRect> RememberedPlaces::Get(const QString& window) const {
    const std::optional<QByteArray> stored = settings.Value(KeyOf(window));
    if (!stored)
        return std::nullopt;
    const QList<QByteArray> parts = stored->split(' ');
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool number = false;
        numbers[i] = parts[i].toInt(&number);
        if (!number)
            return std::nullopt;
    }
    // A frame of some size, whose far edges are numbers too.
    if (numbers[2] <= 0 || numbers[3] <= 0 ||
        qint64(numbers[0]) + numbers[2] > std::numeric_limits<int>::max() ||
        qint64(numbers[1]) + numbers[3] > std::numeric_limits<int>::max())
        return std::nullopt;
    const QRect frame(numbers[0], numbers[1], numbers[2], numbers[3]);
    // Nothing but what Set writes: plain digits.
    if (TextOf(frame) != *stored)
        return std::nullopt;
    return frame;
}

void RememberedPlaces::Set(const QString& window, const QRect& frame) {
    settings.SetValues({{KeyOf(window), TextOf(frame)}});
}

} // namespace tessomir::settings

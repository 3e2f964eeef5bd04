// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <optional>

namespace tessomir::settings {

// The user's settings file (tessomir.ini, as QSettings keeps it), read and
// written so that neither ever waits.
//
// Settings are a convenience: whatever the settings folder holds (a file that
// is no file, a lock that is never let go, a folder that may not be written),
// reading and saving take at most a moment, and what cannot be read or saved
// is simply not.
class UserSettings {
public:
    // The user's own settings.
    UserSettings();
    // A settings file of its own (tests).
    explicit UserSettings(const QString& file);

    // The value stored under key: empty when there is none; none when the file
    // may not be read at once.
    std::optional<QByteArray> Value(const QString& key) const;
    // Stores values under their keys; nothing when every one is stored
    // already, or when the file may not be written at once.
    void SetValues(const QMap<QString, QByteArray>& values);

private:
    // The stored values as last read or saved, with the file's size and time
    // then: read again only when they change.
    struct Seen {
        QMap<QString, QByteArray> values;
        qint64 size = -1;
        QDateTime modified;
    };
    const Seen* Read() const;

    QString file;
    mutable std::optional<Seen> seen;
};

} // namespace tessomir::settings

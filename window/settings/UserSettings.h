// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>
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
    // Every stored value by its key; none when the file may not be read at
    // once.
    std::optional<QMap<QString, QByteArray>> Values() const;
    // Stores values under their keys; nothing when every one is stored
    // already, or when the file may not be written at once.
    void SetValues(const QMap<QString, QByteArray>& values);
    // Reads the stored values afresh and stores the values change makes of
    // them, no other Update of the file coming between: so that what several
    // programs keep in it is merged, never written over. False when the file
    // may not be read or written at once.
    bool Update(
        const std::function<QMap<QString, QByteArray>(const QMap<QString, QByteArray>&)>& change);

    const QString& File() const { return file; }

private:
    // The stored values as last read or saved, with the file's bytes then:
    // read again only when they change (two saves within a moment may leave
    // the same size and time).
    struct Seen {
        QMap<QString, QByteArray> values;
        QByteArray bytes;
    };
    const Seen* Read() const;

    QString file;
    mutable std::optional<Seen> seen;
};

} // namespace tessomir::settings

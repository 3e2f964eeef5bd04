// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <filesystem>
#include <optional>

class TableInUse;

// The table the user last named (on the command line, by opening or dropping
// it, or by creating it with Add Known Planet), kept in the user's settings
// for the next start.
//
// Remembering is a convenience: whatever the settings folder holds (a file
// that is no file, a lock that is never let go, a folder that may not be
// written), reading and saving take at most a moment, and what cannot be read
// or saved is simply not remembered.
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
    void Follow(const TableInUse& table);

private:
    // The stored value as last read or saved, with the file's size and time
    // then: read again only when they change, and not saved again when the
    // same, as after every reload.
    struct Seen {
        QByteArray value;
        qint64 size = -1;
        QDateTime modified;
    };
    std::optional<QByteArray> Stored() const;

    QString settingsFile;
    mutable std::optional<Seen> seen;
};

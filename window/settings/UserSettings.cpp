// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "settings/UserSettings.h"

#include "system/ProgramSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <system_error>

namespace tessomir::settings {

namespace {

// Far more than a path; reading a bigger file would be no moment.
constexpr qint64 LargestSettings = 1 << 20;

// Another Tessomir's save holds the lock for a moment; a lock still held after
// this one is not let go soon, or ever when it is stale and may not be removed.
constexpr int LockWaitMs = 100;

// The file QSettings(IniFormat, UserScope, "tessomir", "tessomir") uses,
// found without constructing one: that reads the file at once, and more
// files besides, any of which may block.
QString UserSettingsFile() {
    const std::optional<QString> base = tessomir::system::UserSettingsFolder();
    if (!base)
        return {};
    return *base + QStringLiteral("/tessomir/tessomir.ini");
}

// Absent, or a regular file through any link: what QSettings and QLockFile
// may open. Opening a FIFO waits for a writer, for ever.
bool MayOpen(const QFileInfo& info) {
    return !info.exists() || info.isFile();
}

} // namespace

UserSettings::UserSettings() : file(UserSettingsFile()) {}

UserSettings::UserSettings(const QString& file) : file(file) {}

const UserSettings::Seen* UserSettings::Read() const {
    const QFileInfo info(file);
    if (file.isEmpty() || !MayOpen(info) || info.size() > LargestSettings)
        return nullptr;
    if (!info.exists()) {
        seen = Seen{};
        return &*seen;
    }
    if (seen && seen->size == info.size() && seen->modified == info.lastModified())
        return &*seen;
    const QSettings settings(file, QSettings::IniFormat);
    seen = Seen{{}, info.size(), info.lastModified()};
    // Kept as bytes: a file name's own bytes, which a QString does not keep
    // for every name.
    for (const QString& key : settings.allKeys())
        seen->values.insert(key, settings.value(key).toByteArray());
    return &*seen;
}

std::optional<QByteArray> UserSettings::Value(const QString& key) const {
    const Seen* stored = Read();
    if (stored == nullptr)
        return std::nullopt;
    return stored->values.value(key);
}

void UserSettings::SetValues(const QMap<QString, QByteArray>& values) {
    const Seen* stored = Read();
    if (stored == nullptr)
        return;
    bool same = true;
    for (auto value = values.begin(); value != values.end() && same; ++value)
        same = stored->values.contains(value.key()) && stored->values.value(value.key()) == *value;
    if (same)
        return;

    // QSettings waits for its lock for ever. The lock's own lock is opened
    // too when the lock is stale.
    const QString lockFile = file + QStringLiteral(".lock");
    if (!MayOpen(QFileInfo(lockFile)) || !MayOpen(QFileInfo(lockFile + QStringLiteral(".rmlock"))))
        return;
    // Made as QSettings makes it, so that the lock can be taken.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return;
    // Let go again at once, at the temporary's end, for QSettings to take.
    if (!QLockFile(lockFile).tryLock(LockWaitMs))
        return;

    QSettings settings(file, QSettings::IniFormat);
    for (auto value = values.begin(); value != values.end(); ++value)
        settings.setValue(value.key(), *value);
    settings.sync();
    seen.reset();
    if (settings.status() == QSettings::NoError)
        Read();
}

} // namespace tessomir::settings

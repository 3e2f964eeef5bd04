// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "settings/UserSettings.h"

#include "system/ProgramSystem.h"

#include <QDir>
#include <QFile>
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

// Every value of settings, as bytes: a file name's own bytes, which a QString
// does not keep for every name.
QMap<QString, QByteArray> ValuesOf(const QSettings& settings) {
    QMap<QString, QByteArray> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key).toByteArray());
    return values;
}

// The locks QSettings and Update take beside file, and their own locks when
// stale, may be opened.
bool MayLock(const QString& file) {
    for (const char* lock : {".lock", ".lock.rmlock", ".merge.lock", ".merge.lock.rmlock"})
        if (!MayOpen(QFileInfo(file + QLatin1String(lock))))
            return false;
    return true;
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
    // A file that may not be read now holds what it held all the same.
    QFile stored(file);
    if (!stored.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = stored.read(LargestSettings);
    if (seen && seen->bytes == bytes)
        return &*seen;
    seen = Seen{ValuesOf(QSettings(file, QSettings::IniFormat)), bytes};
    return &*seen;
}

std::optional<QByteArray> UserSettings::Value(const QString& key) const {
    const Seen* stored = Read();
    if (stored == nullptr)
        return std::nullopt;
    return stored->values.value(key);
}

std::optional<QMap<QString, QByteArray>> UserSettings::Values() const {
    const Seen* stored = Read();
    if (stored == nullptr)
        return std::nullopt;
    return stored->values;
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
    if (!MayLock(file))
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

bool UserSettings::Update(
    const std::function<QMap<QString, QByteArray>(const QMap<QString, QByteArray>&)>& change) {
    const QFileInfo info(file);
    if (file.isEmpty() || !MayOpen(info) || info.size() > LargestSettings || !MayLock(file) ||
        (info.exists() && !info.isReadable()))
        return false;
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // Held from the read to the write: QSettings holds its own lock only
    // while it writes, and merges key by key, where a list is merged whole.
    QLockFile merging(file + QStringLiteral(".merge.lock"));
    if (!merging.tryLock(LockWaitMs) ||
        !QLockFile(file + QStringLiteral(".lock")).tryLock(LockWaitMs))
        return false;

    // Made, a QSettings reads the file afresh.
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    const QMap<QString, QByteArray> stored = ValuesOf(settings);
    const QMap<QString, QByteArray> values = change(stored);
    bool same = true;
    for (auto value = values.begin(); value != values.end(); ++value) {
        if (stored.contains(value.key()) && stored.value(value.key()) == *value)
            continue;
        settings.setValue(value.key(), *value);
        same = false;
    }
    if (same)
        return true;
    settings.sync();
    seen.reset();
    if (settings.status() != QSettings::NoError)
        return false;
    Read();
    return true;
}

} // namespace tessomir::settings

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "RememberedTable.h"

#include "ProgramSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <system_error>

namespace {

constexpr char Key[] = "table/file";

// Far more than a path; reading a bigger file would be no moment.
constexpr qint64 LargestSettings = 1 << 20;

// Another Tessomir's save holds the lock for a moment; a lock still held after
// this one is not let go soon, or ever when it is stale and may not be removed.
constexpr int LockWaitMs = 100;

// The file QSettings(IniFormat, UserScope, "tessomir", "tessomir") uses,
// found without constructing one: that reads the file at once, and more
// files besides, any of which may block.
QString UserSettingsFile() {
    const std::optional<QString> base = tessomir::UserSettingsFolder();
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

RememberedTable::RememberedTable() : settingsFile(UserSettingsFile()) {}

RememberedTable::RememberedTable(const QString& settingsFile) : settingsFile(settingsFile) {}

// The stored value (empty when nothing is); none when the file may not be
// read at once.
std::optional<QByteArray> RememberedTable::Stored() const {
    const QFileInfo info(settingsFile);
    if (settingsFile.isEmpty() || !MayOpen(info) || info.size() > LargestSettings)
        return std::nullopt;
    if (!info.exists()) {
        seen.reset();
        return QByteArray();
    }
    if (seen && seen->size == info.size() && seen->modified == info.lastModified())
        return seen->value;
    const QSettings settings(settingsFile, QSettings::IniFormat);
    // Kept as the file system's own bytes, which a QString does not keep for
    // every name.
    seen = Seen{settings.value(Key).toByteArray(), info.size(), info.lastModified()};
    return seen->value;
}

std::filesystem::path RememberedTable::Get() const {
    // UTF-8 where the system names files in UTF-16; its own bytes elsewhere.
    const QByteArray bytes = Stored().value_or(QByteArray());
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(bytes.constData()),
                                               std::size_t(bytes.size())));
}

void RememberedTable::Set(const std::filesystem::path& table) {
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::absolute(table, ignored);
    if (absolute.empty())
        absolute = table;
    // Not folded lexically: through a link to a folder, "lnk/.." is the
    // link's target's parent, not the folder lnk is in. Windows' own
    // separators there, as ever.
    const std::u8string path = absolute.make_preferred().u8string();
    const QByteArray bytes(reinterpret_cast<const char*>(path.data()), qsizetype(path.size()));
    const std::optional<QByteArray> stored = Stored();
    if (!stored || *stored == bytes)
        return;

    // QSettings waits for its lock for ever. The lock's own lock is opened
    // too when the lock is stale.
    const QString lockFile = settingsFile + QStringLiteral(".lock");
    if (!MayOpen(QFileInfo(lockFile)) || !MayOpen(QFileInfo(lockFile + QStringLiteral(".rmlock"))))
        return;
    // Made as QSettings makes it, so that the lock can be taken.
    if (!QDir().mkpath(QFileInfo(settingsFile).absolutePath()))
        return;
    // Let go again at once, at the temporary's end, for QSettings to take.
    if (!QLockFile(lockFile).tryLock(LockWaitMs))
        return;

    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(Key, bytes);
    settings.sync();
    seen.reset();
    if (settings.status() == QSettings::NoError) {
        const QFileInfo saved(settingsFile);
        seen = Seen{bytes, saved.size(), saved.lastModified()};
    }
}

std::filesystem::path RememberedTable::ForStartup(const std::filesystem::path& named) const {
    std::error_code ignored;
    // Anything by that name, even a broken link: its load says what is wrong.
    if (!named.empty() ||
        std::filesystem::exists(std::filesystem::symlink_status("planets.dta", ignored)))
        return named;
    const std::filesystem::path remembered = Get();
    if (!remembered.empty() && std::filesystem::is_regular_file(remembered, ignored))
        return remembered;
    return {};
}

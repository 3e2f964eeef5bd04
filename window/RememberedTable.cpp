// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "RememberedTable.h"

#include <QSettings>
#include <memory>
#include <system_error>

namespace {

constexpr char Key[] = "table/file";

// Kept as the file system's own bytes, which a QString does not keep for
// every name.
QSettings* Open(const QString& file) {
    if (file.isEmpty())
        return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tessomir"),
                             QStringLiteral("tessomir"));
    return new QSettings(file, QSettings::IniFormat);
}

} // namespace

RememberedTable::RememberedTable() = default;

RememberedTable::RememberedTable(const QString& settingsFile) : settingsFile(settingsFile) {}

std::filesystem::path RememberedTable::Get() const {
    const std::unique_ptr<QSettings> settings(Open(settingsFile));
    // UTF-8 where the system names files in UTF-16; its own bytes elsewhere.
    const QByteArray bytes = settings->value(Key).toByteArray();
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(bytes.constData()),
                                               std::size_t(bytes.size())));
}

void RememberedTable::Set(const std::filesystem::path& table) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(table, ignored);
    const std::u8string bytes = (absolute.empty() ? table : absolute).lexically_normal().u8string();
    const std::unique_ptr<QSettings> settings(Open(settingsFile));
    settings->setValue(
        Key, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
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

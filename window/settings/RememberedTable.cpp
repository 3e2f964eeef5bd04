// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "settings/RememberedTable.h"

#include "habitability/file/ReferenceTableFile.h"
#include "tableinuse/TableInUse.h"

#include <system_error>

namespace tessomir::settings {

using tableinuse::TableInUse;

namespace {

const QString Key = QStringLiteral("table/file");

} // namespace

RememberedTable::RememberedTable() = default;

RememberedTable::RememberedTable(const QString& settingsFile) : settings(settingsFile) {}

std::filesystem::path RememberedTable::Get() const {
    // UTF-8 where the system names files in UTF-16; its own bytes elsewhere.
    const QByteArray bytes = settings.Value(Key).value_or(QByteArray());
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
    settings.SetValues({{Key, bytes}});
}

std::filesystem::path RememberedTable::ForStartup(const std::filesystem::path& named) const {
    std::error_code ignored;
    // Anything by that name, even a broken link: its load says what is wrong.
    if (!named.empty() || std::filesystem::exists(std::filesystem::symlink_status(
                              habitability::file::DefaultTableName, ignored)))
        return named;
    const std::filesystem::path remembered = Get();
    if (!remembered.empty() && std::filesystem::is_regular_file(remembered, ignored))
        return remembered;
    return {};
}

void RememberedTable::Follow(const TableInUse& table) {
    QObject::connect(&table, &TableInUse::Chosen, &table,
                     [this](const std::filesystem::path& path) { Set(path); });
}

} // namespace tessomir::settings

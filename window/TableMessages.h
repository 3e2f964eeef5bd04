// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <filesystem>
#include <string_view>

namespace habitability {
struct LoadError;
struct ReferenceTable;
} // namespace habitability

// The words the window uses about its reference table: what a failed load
// means and what to do, and which table is in use.
namespace tessomir {

// Bytes as a person can read them whatever they hold: valid UTF-8 stays as it
// is, except that control, format and unassigned characters, invalid bytes and
// the backslash itself are written \xNN, byte by byte. At most maxBytes bytes
// are shown; "…" marks a cut.
QString ShownBytes(std::string_view bytes, std::size_t maxBytes = 64);

// The same for a path, as the file system holds it.
QString ShownPath(const std::filesystem::path& path);

// The error box's informative text for a failed load of the file at path
// (absolute): the path, then what the failure means and what to do.
QString LoadErrorDetails(const habitability::LoadError& error, const std::filesystem::path& path);

// The bounds line's tooltip: the table's path and its number of records. After
// a failed load at start-up (failure is the report shown then), what the
// bounds are made of instead.
QString TableDescription(const std::filesystem::path& path,
                         const habitability::ReferenceTable& table, const QString& failure = {});

} // namespace tessomir

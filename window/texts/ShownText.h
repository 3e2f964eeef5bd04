// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace tessomir::texts {

// Bytes from outside (a table's tokens, a path) as the window shows them.

// Bytes as a person can read them whatever they hold: valid UTF-8 stays as it
// is, except that control, format and unassigned characters, invalid bytes and
// the backslash itself are written \xNN, byte by byte. At most maxBytes bytes
// are shown; "…" marks a cut.
QString ShownBytes(std::string_view bytes, std::size_t maxBytes = 64);

// The same for a path, as the file system holds it.
QString ShownPath(const std::filesystem::path& path);

// A text the user typed (a name) as a tooltip shows it: as it is, never read
// as markup, and with room to break a long run without spaces so that the
// tooltip wraps inside the screen.
QString ShownInToolTip(const QString& text);

} // namespace tessomir::texts

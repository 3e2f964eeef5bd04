// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/file/TableChange.h"

#include <QString>
#include <cstdint>
#include <filesystem>

namespace habitability::table {
struct LoadError;
} // namespace habitability::table

namespace tessomir::texts {

// The informative texts of the error boxes about the table: the file, what
// went wrong and what to do.

// A failed load's message in the user's language, the error box's main text:
// in English, LoadError::Message() as it is.
QString LoadErrorMessage(const habitability::table::LoadError& error);

// A failed load of the file at path (absolute): the path, then what the
// failure means and what to do.
QString LoadErrorDetails(const habitability::table::LoadError& error,
                         const std::filesystem::path& path);

// The same for the load at start-up, pointing to exampleTable (the one
// installed with the program; empty when there is none) when there is no file.
QString StartupLoadErrorDetails(const habitability::table::LoadError& error,
                                const std::filesystem::path& path, const QString& exampleTable);

// The same for a table that was to replace the one in use, at inUse.
QString ReplaceErrorDetails(const habitability::table::LoadError& error,
                            const std::filesystem::path& path, const std::filesystem::path& inUse);

// A planet could not be added to the table file at path: why, and that the
// file is as it was.
QString AppendErrorDetails(const habitability::file::ChangeError& error,
                           const std::filesystem::path& path);

// The same for another change of the file (a record removed or changed, a
// change undone or made again).
QString ChangeErrorDetails(const habitability::file::ChangeError& error,
                           const std::filesystem::path& path);

// An undo or a redo of a change of the file at path was refused, and the
// history dropped: why, what became of the file (as it was, read again, gone,
// or no table now) and of the history.
QString HistoryErrorDetails(const habitability::file::ChangeError& error,
                            const std::filesystem::path& path);

// A table file at path that was to be imported (Import Known Planets) failed
// to load: what LoadErrorDetails says, and that the table in use, at inUse,
// stays as it was.
QString ImportLoadErrorDetails(const habitability::table::LoadError& error,
                               const std::filesystem::path& path,
                               const std::filesystem::path& inUse);

// The records imported could not be added to the table file at path, which
// held a number of records (held) and was to get more (added): why, and that
// the file is as it was.
QString ImportErrorDetails(const habitability::file::ChangeError& error,
                           const std::filesystem::path& path, std::int64_t held,
                           std::int64_t added);

} // namespace tessomir::texts

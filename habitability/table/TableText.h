// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/table/LoadError.h"
#include "habitability/table/ReferenceTable.h"
#include "habitability/table/TableEncoding.h"

#include <optional>
#include <string_view>

// The reading rules of a table's text: from its bytes to records, whatever
// the bytes come from.
namespace habitability::table {

// The one record a text without records gives, so that evaluations still
// have a planet to bracket with.
inline constexpr ReferenceRecord DefaultRecord{100, 0, 0, 0};

// Fills table with the records of the text that read hands out, chunk by
// chunk; nothing when all went well. The text is 8-bit, or UTF-8 or UTF-16
// with a byte-order mark, or UTF-16 without one when its first line shows it
// plainly. A token that is not an integer, or a failed read, leaves the table
// partly filled with LastIndex at the value it had; a failed read gives
// SystemError with no code, since only the reader knows why it failed. A text
// of more records than the table holds fills it (LastIndex 100000) and
// reports the rest as lost. A text without records gives the one record
// 100 0 0 0.
std::optional<LoadError> ReadTableText(ReferenceTable& table,
                                       const TableByteSource::ReadFunction& read);

// The same for a text held in memory.
std::optional<LoadError> ReadTableText(ReferenceTable& table, std::string_view bytes);

} // namespace habitability::table

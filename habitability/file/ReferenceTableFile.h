// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/table/LoadError.h"
#include "habitability/table/ReferenceTable.h"

#include <filesystem>
#include <optional>

// Loading the reference table from its file.
namespace habitability::file {

// The table's file when none is named: opened by this bare name, so in the
// current folder.
inline constexpr char DefaultTableName[] = "planets.dta";

// Fills table from the file by the reading rules of TableText.h; nothing when
// all went well. The file is read up to the size it had when opened. A
// failure to open or read, or a token that is not an integer, leaves the table
// partly filled with LastIndex at the value it had (0 at start). A file of
// more records than the table holds fills it (LastIndex 100000) and still
// reports the rest as lost; so does a file that grew while it was read, for
// what was added.
std::optional<table::LoadError>
LoadReferenceTable(table::ReferenceTable& table,
                   const std::filesystem::path& file = DefaultTableName);

} // namespace habitability::file

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/table/ReferenceTable.h"

#include <filesystem>
#include <memory>
#include <vector>

// The reference tables the benchmarks and the tests work on.
namespace habitability::testsupport {

// A full table of known planets as a user would collect them: values and
// deviations from 0 to 100, the deviations smallest first. The same every run.
std::unique_ptr<habitability::table::ReferenceTable> RealisticTable();

// A table of just these records: LastIndex is the last of them, and every
// record after it is zero.
std::unique_ptr<habitability::table::ReferenceTable>
TableOf(const std::vector<habitability::table::ReferenceRecord>& records);

// Writes records 0 to LastIndex as a well-formed planets.dta: one record a
// line, blank-separated, CR LF line ends. Exits the program on failure.
void WritePlanetsFile(const std::filesystem::path& path,
                      const habitability::table::ReferenceTable& table);

} // namespace habitability::testsupport

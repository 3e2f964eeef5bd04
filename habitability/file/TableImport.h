// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/table/LoadError.h"
#include "habitability/table/ReferenceTable.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// Merging the records of another table (a friend's file) into the table in
// use: which of them the table already knows, which give a planet it knows
// another value, and which are new.
namespace habitability::file {

// An imported record at its place in the imported table (from 0, in the
// loader's order).
struct ImportedRecord {
    std::int32_t Index = 0;
    table::ReferenceRecord Record;

    friend bool operator==(const ImportedRecord&, const ImportedRecord&) = default;
};

// An imported record whose three deviations the table already gives another
// value, or an earlier record of the imported table does.
struct ImportConflict {
    ImportedRecord Imported;
    // The value first given to these deviations: by the table, or else by the
    // imported table's earlier record.
    std::int32_t KnownValue = 0;
    bool KnownFromImport = false;

    friend bool operator==(const ImportConflict&, const ImportConflict&) = default;
};

struct ImportPlan {
    // Records with deviations nobody gave a value yet, in the imported order.
    std::vector<ImportedRecord> New;
    // In the imported order; each is added only when the user keeps it.
    std::vector<ImportConflict> Conflicts;
    // Records the table holds already, value and deviations alike, and
    // repeats of an earlier imported record.
    std::int32_t AlreadyKnown = 0;
};

// Sorts the imported records against the known ones (the table in use): a
// table of 100,001 records against another as large takes milliseconds.
ImportPlan PlanImport(std::span<const table::ReferenceRecord> known,
                      std::span<const table::ReferenceRecord> imported);

// The records to add: the new ones and the conflicts kept (keep[i] for
// Conflicts[i]; missing entries are not kept), in the imported order.
std::vector<table::ReferenceRecord> RecordsToAdd(const ImportPlan& plan,
                                                 const std::vector<bool>& keep);

// Reads the table file to import by the loader's rules into records; nothing
// when all went well. A file of more records than a table holds is refused
// as the loader reports it. A file without records imports none: the default
// record such a file reads as is no planet anybody knows.
std::optional<table::LoadError> LoadImportedRecords(const std::filesystem::path& file,
                                                    std::vector<table::ReferenceRecord>& records);

} // namespace habitability::file

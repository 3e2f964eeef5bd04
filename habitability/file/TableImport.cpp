// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/file/TableImport.h"

#include "habitability/file/ReferenceTableFile.h"
#include "habitability/file/TableLayout.h"
#include "habitability/table/TableText.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace habitability::file {

using table::DefaultRecord;
using table::LoadError;
using table::NewReferenceTable;
using table::ReferenceRecord;
using table::ReferenceTablePtr;

namespace {

// An integer as an unsigned one of the same order.
std::uint64_t Ordered(std::int32_t n) {
    return static_cast<std::uint32_t>(n) ^ 0x80000000u;
}

// A record of either table, at its place in the order in which they count:
// the known ones first, in the table's order, then the imported ones in
// theirs. Its numbers are packed into two keys that sort as the deviations,
// then the value.
struct Entry {
    Entry(const ReferenceRecord& r, std::uint32_t place)
        : Deviations((Ordered(r.Dev1) << 32) | Ordered(r.Dev2)),
          LastAndValue((Ordered(r.Dev3) << 32) | Ordered(r.Value)), Place(place) {}

    bool SameDeviations(const Entry& other) const {
        return Deviations == other.Deviations && (LastAndValue >> 32) == (other.LastAndValue >> 32);
    }
    bool SameValue(const Entry& other) const {
        return static_cast<std::uint32_t>(LastAndValue) ==
               static_cast<std::uint32_t>(other.LastAndValue);
    }
    friend bool operator<(const Entry& a, const Entry& b) {
        if (a.Deviations != b.Deviations)
            return a.Deviations < b.Deviations;
        if (a.LastAndValue != b.LastAndValue)
            return a.LastAndValue < b.LastAndValue;
        return a.Place < b.Place;
    }

    std::uint64_t Deviations;
    std::uint64_t LastAndValue;
    std::uint32_t Place;
};

enum class Kind : std::uint8_t { AlreadyKnown, New, Conflict };

} // namespace

ImportPlan PlanImport(std::span<const ReferenceRecord> known,
                      std::span<const ReferenceRecord> imported) {
    // Sorted by deviations, then value, then place: the records that share
    // deviations lie together, and those of one value within them with the
    // first to count at their head. Sorting beats hashing here: one block of
    // memory, and no allocation per record.
    const auto knownCount = static_cast<std::uint32_t>(known.size());
    std::vector<Entry> entries;
    entries.reserve(known.size() + imported.size());
    for (std::uint32_t i = 0; i < knownCount; ++i) {
        entries.emplace_back(known[i], i);
    }
    for (std::uint32_t i = 0; i < imported.size(); ++i) {
        entries.emplace_back(imported[i], knownCount + i);
    }
    // A merge sort: tables often come sorted, or in runs, which the pivots of
    // a quicksort can take badly.
    std::stable_sort(entries.begin(), entries.end());

    std::vector<Kind> kinds(imported.size(), Kind::AlreadyKnown);
    // For a conflict, the place of the record that gave its deviations their
    // value first.
    std::vector<std::uint32_t> against(imported.size(), 0);
    for (std::size_t group = 0; group < entries.size();) {
        std::size_t end = group + 1;
        std::uint32_t first = entries[group].Place;
        for (; end < entries.size() && entries[end].SameDeviations(entries[group]); ++end)
            first = std::min(first, entries[end].Place);
        // The head of each run of one value counts; the rest of the run
        // repeats it, and is known. A head from the table is known too.
        for (std::size_t i = group; i < end; ++i) {
            const Entry& head = entries[i];
            if (head.Place < knownCount || (i > group && entries[i - 1].SameValue(head)))
                continue;
            const std::uint32_t at = head.Place - knownCount;
            kinds[at] = head.Place == first ? Kind::New : Kind::Conflict;
            against[at] = first;
        }
        group = end;
    }

    ImportPlan plan;
    plan.New.reserve(static_cast<std::size_t>(std::count(kinds.begin(), kinds.end(), Kind::New)));
    plan.Conflicts.reserve(
        static_cast<std::size_t>(std::count(kinds.begin(), kinds.end(), Kind::Conflict)));
    for (std::uint32_t i = 0; i < imported.size(); ++i) {
        const ImportedRecord at{static_cast<std::int32_t>(i), imported[i]};
        switch (kinds[i]) {
        case Kind::AlreadyKnown:
            ++plan.AlreadyKnown;
            break;
        case Kind::New:
            plan.New.push_back(at);
            break;
        case Kind::Conflict: {
            const bool fromImport = against[i] >= knownCount;
            const ReferenceRecord& first =
                fromImport ? imported[against[i] - knownCount] : known[against[i]];
            plan.Conflicts.push_back({at, first.Value, fromImport});
            break;
        }
        }
    }
    return plan;
}

std::vector<ReferenceRecord> RecordsToAdd(const ImportPlan& plan, const std::vector<bool>& keep) {
    std::vector<ReferenceRecord> records;
    records.reserve(plan.New.size() + plan.Conflicts.size());
    // Both lists are in the imported order: merged, they keep it.
    auto fresh = plan.New.begin();
    for (std::size_t i = 0; i < plan.Conflicts.size(); ++i) {
        if (i >= keep.size() || !keep[i])
            continue;
        const ImportedRecord& kept = plan.Conflicts[i].Imported;
        for (; fresh != plan.New.end() && fresh->Index < kept.Index; ++fresh)
            records.push_back(fresh->Record);
        records.push_back(kept.Record);
    }
    for (; fresh != plan.New.end(); ++fresh)
        records.push_back(fresh->Record);
    return records;
}

std::optional<LoadError> LoadImportedRecords(const std::filesystem::path& file,
                                             std::vector<ReferenceRecord>& records) {
    records.clear();
    const ReferenceTablePtr table = NewReferenceTable();
    if (auto error = LoadReferenceTable(*table, file))
        return error;
    const std::int32_t count = table->LastIndex + 1;
    // The default record stands for a text without records; only the text
    // tells it apart from one that holds that very record.
    if (count == 1 && table->Records[0] == DefaultRecord) {
        const std::array<std::int32_t, 1> first{0};
        const auto lines = RecordLinesOfFile(file, first);
        if (lines && lines->front() == 0)
            return std::nullopt;
    }
    records.assign(table->Records.begin(), table->Records.begin() + count);
    return std::nullopt;
}

} // namespace habitability::file

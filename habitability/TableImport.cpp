// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/TableImport.h"

#include "habitability/ReferenceTableFile.h"
#include "habitability/TableLayout.h"
#include "habitability/TableText.h"

#include <array>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>

namespace habitability {

namespace {

// A 64-bit mix (MurmurHash3's finaliser): neighbouring deviations, which a
// table is full of, land far apart.
std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

std::uint64_t Pair(std::int32_t high, std::int32_t low) {
    return (std::uint64_t{static_cast<std::uint32_t>(high)} << 32) |
           static_cast<std::uint32_t>(low);
}

struct Deviations {
    std::int32_t Dev1 = 0;
    std::int32_t Dev2 = 0;
    std::int32_t Dev3 = 0;

    friend bool operator==(const Deviations&, const Deviations&) = default;
};

Deviations DeviationsOf(const ReferenceRecord& record) {
    return {record.Dev1, record.Dev2, record.Dev3};
}

std::size_t HashOf(std::int32_t first, std::int32_t second, std::int32_t third,
                   std::int32_t fourth) {
    return static_cast<std::size_t>(Mix(Pair(first, second) ^ Mix(Pair(third, fourth))));
}

struct DeviationsHash {
    std::size_t operator()(const Deviations& d) const { return HashOf(d.Dev1, d.Dev2, d.Dev3, 0); }
};

struct RecordHash {
    std::size_t operator()(const ReferenceRecord& r) const {
        return HashOf(r.Dev1, r.Dev2, r.Dev3, r.Value);
    }
};

// The value first given to some deviations, and by whom.
struct FirstValue {
    std::int32_t Value = 0;
    bool FromImport = false;
};

} // namespace

ImportPlan PlanImport(std::span<const ReferenceRecord> known,
                      std::span<const ReferenceRecord> imported) {
    std::unordered_map<Deviations, FirstValue, DeviationsHash> first;
    std::unordered_set<ReferenceRecord, RecordHash> seen;
    first.reserve(known.size() + imported.size());
    seen.reserve(known.size() + imported.size());
    for (const ReferenceRecord& record : known) {
        first.try_emplace(DeviationsOf(record), FirstValue{record.Value, false});
        seen.insert(record);
    }
    ImportPlan plan;
    for (std::size_t i = 0; i < imported.size(); ++i) {
        const ReferenceRecord& record = imported[i];
        // A repeat of a record already imported is known by then, whether
        // that one is added or not.
        if (!seen.insert(record).second) {
            ++plan.AlreadyKnown;
            continue;
        }
        const ImportedRecord at{static_cast<std::int32_t>(i), record};
        const auto [given, fresh] =
            first.try_emplace(DeviationsOf(record), FirstValue{record.Value, true});
        if (fresh)
            plan.New.push_back(at);
        else
            plan.Conflicts.push_back({at, given->second.Value, given->second.FromImport});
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

} // namespace habitability

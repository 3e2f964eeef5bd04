// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// PlanImport and RecordsToAdd on any two record lists: each imported record is
// sorted out as a plain reading of the rules does, record by record against
// every record before it (the table's, then the imported ones before it), and
// the records to add are the new ones and the kept conflicts, in the imported
// order.
//
// Input: a byte for how many records of the input are the table's, then
// records of four bytes: a value byte and three deviation bytes. Deviations
// take four values, so that records share them often; a value byte from 0xF8
// up stands for an extreme int32. After the records, bytes whose bits say
// which conflicts are kept, one bit each, taken from the input's end.
#include "FuzzCheck.h"
#include "habitability/file/TableImport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace {

using namespace habitability::file;
using namespace habitability::table;

std::int32_t ValueOf(std::uint8_t byte) {
    constexpr std::int32_t Extremes[] = {
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min() + 1, std::numeric_limits<std::int32_t>::max() - 1};
    return byte >= 0xF8 ? Extremes[byte % 4] : static_cast<std::int8_t>(byte);
}

bool SameDeviations(const ReferenceRecord& a, const ReferenceRecord& b) {
    return a.Dev1 == b.Dev1 && a.Dev2 == b.Dev2 && a.Dev3 == b.Dev3;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t count = (size - 1) / 4;
    const std::size_t knownCount = count == 0 ? 0 : data[0] % (count + 1);
    std::vector<ReferenceRecord> records;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* at = data + 1 + 4 * i;
        records.push_back({ValueOf(at[0]), at[1] % 4, at[2] % 4, at[3] % 4});
    }
    const std::span<const ReferenceRecord> known(records.data(), knownCount);
    const std::span<const ReferenceRecord> imported(records.data() + knownCount,
                                                    count - knownCount);

    const ImportPlan plan = PlanImport(known, imported);

    // The plain reading: the first record before it with the same deviations
    // gives them their value; one with the same value too makes it known.
    std::vector<ImportedRecord> fresh;
    std::vector<ImportConflict> conflicts;
    std::int32_t alreadyKnown = 0;
    for (std::size_t i = 0; i < imported.size(); ++i) {
        const ReferenceRecord& record = imported[i];
        const ReferenceRecord* first = nullptr;
        bool firstFromImport = false;
        bool same = false;
        for (std::size_t j = 0; j < knownCount + i; ++j) {
            const ReferenceRecord& earlier = records[j];
            if (!SameDeviations(earlier, record))
                continue;
            if (first == nullptr) {
                first = &earlier;
                firstFromImport = j >= knownCount;
            }
            same = same || earlier.Value == record.Value;
        }
        const ImportedRecord at{static_cast<std::int32_t>(i), record};
        if (same)
            ++alreadyKnown;
        else if (first != nullptr)
            conflicts.push_back({at, first->Value, firstFromImport});
        else
            fresh.push_back(at);
    }
    FUZZ_CHECK(plan.AlreadyKnown == alreadyKnown, "%d already known, expected %d",
               plan.AlreadyKnown, alreadyKnown);
    FUZZ_CHECK(plan.New == fresh, "%zu new, expected %zu", plan.New.size(), fresh.size());
    FUZZ_CHECK(plan.Conflicts == conflicts, "%zu conflicts, expected %zu", plan.Conflicts.size(),
               conflicts.size());

    // Which conflicts are kept: one bit each, from the input's last byte on.
    std::vector<bool> keep;
    for (std::size_t i = 0; i < conflicts.size(); ++i)
        keep.push_back(i / 8 < size && (data[size - 1 - i / 8] >> (i % 8) & 1) != 0);
    std::vector<ReferenceRecord> expected;
    for (std::size_t i = 0, c = 0; i < imported.size(); ++i) {
        const bool isNew = std::any_of(fresh.begin(), fresh.end(), [i](const ImportedRecord& r) {
            return r.Index == static_cast<std::int32_t>(i);
        });
        const bool isKept = c < conflicts.size() &&
                            conflicts[c].Imported.Index == static_cast<std::int32_t>(i) && keep[c];
        if (c < conflicts.size() && conflicts[c].Imported.Index == static_cast<std::int32_t>(i))
            ++c;
        if (isNew || isKept)
            expected.push_back(imported[i]);
    }
    FUZZ_CHECK(RecordsToAdd(plan, keep) == expected, "%zu records to add, expected %zu",
               RecordsToAdd(plan, keep).size(), expected.size());
    return 0;
}

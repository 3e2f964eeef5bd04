// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Adding one record (AppendRecordsText) to any table bytes and any record: either it refuses, and
// the caller writes nothing, or the new bytes load to the old records and the
// new one after them, and keep the old bytes up to the end of data and after
// it. The walk that finds the last record agrees with the loader on how many
// records there are.
//
// Input: the record as four little-endian int32 (missing bytes read as zero),
// then the table's bytes.
#include "FuzzCheck.h"
#include "habitability/file/TableChange.h"
#include "habitability/file/TableLayout.h"
#include "habitability/table/TableText.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

using namespace habitability::file;
using namespace habitability::table;

std::int32_t Int32(const std::uint8_t* data, std::size_t size, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t byte = at + i < size ? data[at + i] : 0;
        value |= byte << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto old = std::make_unique<ReferenceTable>();
    static const auto now = std::make_unique<ReferenceTable>();
    const ReferenceRecord record{Int32(data, size, 0), Int32(data, size, 4), Int32(data, size, 8),
                                 Int32(data, size, 12)};
    const std::size_t skip = size < 16 ? size : 16;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + skip, size - skip);

    const ChangedText appended = AppendRecordsText(bytes, {&record, 1}, *old);
    if (!appended.Refusal || appended.Refusal->Kind != ChangeFailure::NotLoaded) {
        const std::int64_t records = LayoutOf(bytes).Records;
        FUZZ_CHECK(records == appended.OldCount || appended.Refusal, "walk %lld records, loader %d",
                   static_cast<long long>(records), appended.OldCount);
    }
    if (appended.Refusal) {
        return 0;
    }
    const auto error = ReadTableText(*now, appended.Bytes);
    FUZZ_CHECK(!error, "the new text does not load: %s", error->Message().c_str());
    FUZZ_CHECK(appended.OldCount < ReferenceCapacity &&
                   HoldsChange(*old, appended.OldCount, *now, AddRecords{{record}}),
               "not the %d old records and the new one (last index %d)", appended.OldCount,
               now->LastIndex);
    const std::size_t end = LayoutOf(bytes).EndOfData;
    FUZZ_CHECK(
        appended.Bytes.size() > bytes.size() &&
            std::string_view(appended.Bytes).substr(0, end) == bytes.substr(0, end) &&
            std::string_view(appended.Bytes).substr(appended.Bytes.size() - (bytes.size() - end)) ==
                bytes.substr(end),
        "the old bytes are not kept around the new line");
    return 0;
}

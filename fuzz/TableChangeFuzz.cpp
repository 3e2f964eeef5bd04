// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// ChangeRecordText on any table bytes and any change: either it refuses, and
// the caller writes nothing, or the new bytes load to the old records with
// exactly that change, keep the old bytes before and after the part they say
// changed, and that part is where the change belongs: whole lines for a
// removal, from a first integer to a last one for a replacement, the end of
// data for an addition.
//
// Input: an options byte (bits 0-1: remove, replace, add, add; bits 2-3: how
// many records are added, at most 2; bit 4: the index as it is, not folded
// into the records the text has), the index as a little-endian uint16, two
// records of four little-endian int32, then the table's bytes. Records that
// lie across the loader's 64 KiB reads are the tests' (TableChangeTest): a
// padded input here costs a hundred small ones.
#include "FuzzCheck.h"
#include "habitability/file/TableChange.h"
#include "habitability/file/TableLayout.h"
#include "habitability/table/TableText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace habitability::file;
using namespace habitability::table;

constexpr std::size_t HeaderSize = 1 + 2 + 2 * 16;

std::uint32_t Little(const std::uint8_t* data, std::size_t size, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        const std::size_t index = at + static_cast<std::size_t>(i);
        const std::uint32_t byte = index < size ? data[index] : 0;
        value |= byte << (8 * i);
    }
    return value;
}

ReferenceRecord RecordAt(const std::uint8_t* data, std::size_t size, std::size_t at) {
    const auto field = [&](std::size_t i) {
        return static_cast<std::int32_t>(Little(data, size, at + 4 * i, 4));
    };
    return {field(0), field(1), field(2), field(3)};
}

bool IsUtf16(TableEncoding encoding) {
    return encoding == TableEncoding::Utf16LE || encoding == TableEncoding::Utf16BE;
}

// The code unit that ends just before offset, in the text's encoding.
unsigned UnitBefore(std::string_view bytes, std::size_t offset, TableEncoding encoding) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    if (!IsUtf16(encoding)) {
        return byte(offset - 1);
    }
    const unsigned first = byte(offset - 2);
    const unsigned second = byte(offset - 1);
    return encoding == TableEncoding::Utf16LE ? second << 8 | first : first << 8 | second;
}

unsigned UnitAt(std::string_view bytes, std::size_t offset, TableEncoding encoding) {
    return UnitBefore(bytes, offset + (IsUtf16(encoding) ? 2 : 1), encoding);
}

// Whether offset starts a line: the start of the text, or just past a line end.
bool StartsLine(std::string_view bytes, std::size_t offset, const DetectedEncoding& text) {
    if (offset == text.MarkLength) {
        return true;
    }
    const unsigned unit = UnitBefore(bytes, offset, text.Encoding);
    return unit == '\r' || unit == '\n';
}

std::string Encoded(std::string_view ascii, TableEncoding encoding) {
    std::string out;
    for (const char c : ascii) {
        if (encoding == TableEncoding::Utf16LE) {
            out += c;
            out += '\0';
        } else if (encoding == TableEncoding::Utf16BE) {
            out += '\0';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto old = std::make_unique<ReferenceTable>();
    static const auto now = std::make_unique<ReferenceTable>();
    const unsigned options = size > 0 ? data[0] : 0;
    const std::size_t skip = std::min(size, HeaderSize);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + skip, size - skip);

    const TableLayout layout = LayoutOf(bytes);
    const std::int64_t count = layout.Records;
    std::int32_t index = static_cast<std::int32_t>(Little(data, size, 1, 2));
    if ((options & 0x10) == 0) {
        index = static_cast<std::int32_t>(index % (std::min<std::int64_t>(count, 65535) + 1));
    }
    const std::vector<ReferenceRecord> given{RecordAt(data, size, 3), RecordAt(data, size, 19)};
    RecordChange change;
    switch (options & 3) {
    case 0:
        change = RemoveRecordAt{index};
        break;
    case 1:
        change = ReplaceRecordAt{index, given[0]};
        break;
    default:
        change = AddRecords{{given.begin(), given.begin() + std::min((options >> 2) & 3, 2u)}};
        break;
    }

    const ChangedText changed = ChangeRecordText(bytes, change, *old);
    if (changed.Refusal) {
        const ChangeFailure kind = changed.Refusal->Kind;
        FUZZ_CHECK(kind != ChangeFailure::CheckFailed, "the walk and the loader disagree");
        if (kind == ChangeFailure::NoSuchRecord) {
            FUZZ_CHECK(
                !std::holds_alternative<AddRecords>(change) && (index >= count || index < 0) &&
                    !(std::holds_alternative<ReplaceRecordAt>(change) && count == 0 && index == 0),
                "record %d of %lld refused", index, static_cast<long long>(count));
        }
        return 0;
    }

    // What the records must now be.
    FUZZ_CHECK(changed.OldCount == count, "%d old records, the walk read %lld", changed.OldCount,
               static_cast<long long>(count));
    std::vector<ReferenceRecord> records(old->Records.begin(),
                                         old->Records.begin() + changed.OldCount);
    std::string_view inserted;
    if (std::holds_alternative<RemoveRecordAt>(change)) {
        FUZZ_CHECK(index >= 0 && index < count, "record %d of %lld removed", index,
                   static_cast<long long>(count));
        records.erase(records.begin() + index);
    } else if (const auto* replace = std::get_if<ReplaceRecordAt>(&change)) {
        FUZZ_CHECK(index >= 0 && index < std::max<std::int64_t>(count, 1),
                   "record %d of %lld replaced", index, static_cast<long long>(count));
        if (records.empty()) {
            records.push_back(replace->Record);
        } else {
            records[static_cast<std::size_t>(index)] = replace->Record;
        }
    } else {
        const auto& added = std::get<AddRecords>(change).Records;
        records.insert(records.end(), added.begin(), added.end());
    }
    if (records.empty()) {
        records.push_back(DefaultRecord);
    }
    const auto error = ReadTableText(*now, changed.Bytes);
    FUZZ_CHECK(!error, "the new text does not load: %s", error->Message().c_str());
    FUZZ_CHECK(now->LastIndex + 1 == static_cast<std::int64_t>(records.size()),
               "%d records, not %zu", now->LastIndex + 1, records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        FUZZ_CHECK(now->Records[i] == records[i], "record %zu is not the one it must be", i);
    }

    // The old bytes around the change, and the change where it belongs.
    const std::string_view after = changed.Bytes;
    FUZZ_CHECK(changed.Kept + changed.KeptAtEnd <= std::min(bytes.size(), after.size()),
               "keeps %zu + %zu bytes of %zu", changed.Kept, changed.KeptAtEnd, bytes.size());
    FUZZ_CHECK(after.substr(0, changed.Kept) == bytes.substr(0, changed.Kept),
               "the bytes before the change are not the old ones");
    FUZZ_CHECK(after.substr(after.size() - changed.KeptAtEnd) ==
                   bytes.substr(bytes.size() - changed.KeptAtEnd),
               "the bytes after the change are not the old ones");
    const std::size_t from = changed.Kept;
    const std::size_t to = bytes.size() - changed.KeptAtEnd;
    inserted = after.substr(from, after.size() - changed.KeptAtEnd - from);
    const TableEncoding encoding = layout.Encoding.Encoding;
    if (std::holds_alternative<RemoveRecordAt>(change)) {
        FUZZ_CHECK(inserted.empty() && from < to, "a removal that removes nothing or adds");
        FUZZ_CHECK(StartsLine(bytes, from, layout.Encoding) &&
                       (to == layout.EndOfData || StartsLine(bytes, to, layout.Encoding)),
                   "removed %zu to %zu, not whole lines", from, to);
    } else if (const auto* replace = std::get_if<ReplaceRecordAt>(&change); replace && count > 0) {
        FUZZ_CHECK(inserted == Encoded(RecordText(replace->Record), encoding),
                   "the record's new text is not its four integers");
        FUZZ_CHECK(from < to && UnitAt(bytes, from, encoding) > 0x20 &&
                       UnitBefore(bytes, to, encoding) > 0x20,
                   "replaced %zu to %zu, not from an integer to an integer", from, to);
    } else {
        FUZZ_CHECK(from == to && (from == layout.EndOfData || inserted.empty()),
                   "added at %zu to %zu, not at the end of data %zu", from, to, layout.EndOfData);
    }
    return 0;
}

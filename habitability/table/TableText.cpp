// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/table/TableText.h"

#include "habitability/numbers/NumberText.h"
#include "habitability/table/TableReader.h"

#include <cstdint>
#include <utility>

namespace habitability::table {

using numbers::ParseInteger;

namespace {

using reading::MaxTokenLength;
using reading::TableReader;
using reading::WalkEnd;

// One integer: 0 when the data ends first. A token longer than MaxTokenLength
// is cut there and its remainder becomes the next integer. A token that does
// not convert gives 0; the first one of a record is kept in bad, for the
// caller to report once the whole line is read.
std::int32_t ReadInteger(TableReader& in, std::optional<LoadError>& bad) {
    in.SkipSeparators();
    if (std::int32_t value = 0; in.ReadShortDecimal(value)) {
        return value;
    }
    char spill[MaxTokenLength];
    const std::string_view token = in.ReadToken(spill);
    if (token.empty()) {
        return 0;
    }
    if (const auto value = ParseInteger(token)) {
        return *value;
    }
    if (!bad) {
        // A token holds no line end, so the line after it is its own.
        bad.emplace(LoadFailure::InvalidNumericInput);
        bad->Token = token;
        bad->Line = in.Line();
    }
    return 0;
}

// The records of the walk, into the table.
class IntoTable {
public:
    explicit IntoTable(ReferenceTable& table) : table_(table) {}

    bool Begin(TableReader&) {
        if (count_ == ReferenceCapacity) {
            full_ = true;
            return false;
        }
        return true;
    }

    // Each field is stored as soon as it is read, so a record with a bad
    // token keeps its other fields.
    void Fields(TableReader& in) {
        ReferenceRecord& record = table_.Records[count_];
        record.Value = ReadInteger(in, bad_);
        record.Dev1 = ReadInteger(in, bad_);
        record.Dev2 = ReadInteger(in, bad_);
        record.Dev3 = ReadInteger(in, bad_);
    }

    // The first bad token of a record ends the reading.
    bool End(bool) {
        if (bad_) {
            return false;
        }
        ++count_;
        return true;
    }

    std::int32_t Count() const { return count_; }
    bool Full() const { return full_; }
    // Kept out of the loop: clearing an error of this size for every record
    // costs more than reading the record.
    std::optional<LoadError>& Bad() { return bad_; }

private:
    ReferenceTable& table_;
    std::int32_t count_ = 0;
    bool full_ = false;
    std::optional<LoadError> bad_;
};

} // namespace

std::optional<LoadError> ReadTableText(ReferenceTable& table,
                                       const TableByteSource::ReadFunction& read) {
    TableByteSource source(read, reading::ChunkSize);
    TableReader in(source);
    IntoTable records(table);
    switch (reading::WalkRecords(in, records)) {
    case WalkEnd::ReadFailed:
        // Only the reader knows why a read failed.
        return LoadError(LoadFailure::SystemError);
    case WalkEnd::Stopped:
        if (records.Bad()) {
            return std::move(records.Bad());
        }
        break;
    case WalkEnd::EndOfData:
        break;
    }

    // An empty text still gives evaluations one planet to bracket with.
    if (records.Count() == 0) {
        table.Records[0] = DefaultRecord;
        table.LastIndex = 0;
    } else {
        table.LastIndex = records.Count() - 1;
    }
    if (records.Full()) {
        return LoadError(LoadFailure::TooManyRecords);
    }
    return std::nullopt;
}

std::optional<LoadError> ReadTableText(ReferenceTable& table, std::string_view bytes) {
    return ReadTableText(table, reading::ReadFrom(bytes));
}

} // namespace habitability::table

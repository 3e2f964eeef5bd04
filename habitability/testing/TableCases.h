// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

// What the tests of a table's text and of its file share: one shape for a
// text and what reading it must give, the long tables, UTF-16, and a table
// with guard words behind it. Plain C++, for every system.
#include "habitability/table/LoadError.h"
#include "habitability/table/ReferenceTable.h"
#include "habitability/table/TableText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// GoogleTest prints a record and a kind of failure through their own
// namespace.
namespace habitability::table {

inline void PrintTo(const ReferenceRecord& r, std::ostream* os) {
    *os << "(" << r.Value << ", " << r.Dev1 << ", " << r.Dev2 << ", " << r.Dev3 << ")";
}

inline void PrintTo(LoadFailure kind, std::ostream* os) {
    const LoadError error(kind);
    *os << error.Code() << " \"" << error.Message() << "\"";
}

} // namespace habitability::table

namespace habitability::testsupport {

inline std::string Describe(const std::optional<table::LoadError>& error) {
    return error ? std::to_string(error->Code()) + " \"" + error->Message() + "\"" : "no error";
}

inline constexpr table::ReferenceRecord Zero{0, 0, 0, 0};
// What a file without any record gives.
inline constexpr table::ReferenceRecord Default{100, 0, 0, 0};
// LastIndex before every load, so that a failed load shows it left it alone.
inline constexpr std::int32_t Untouched = 7;

// A file's bytes and what loading them must give.
struct LoadCase {
    const char* Name;
    std::string Bytes;
    std::int32_t LastIndex; // Untouched for a failed load
    // From record 0 on; they may reach past LastIndex, to show records that a
    // load must leave alone (zero).
    std::vector<table::ReferenceRecord> Records;
    std::optional<table::LoadFailure> Failure = std::nullopt;
    // With InvalidNumericInput: the first token that did not convert, and its
    // line counted from 1 as an editor counts lines.
    std::string Token = {};
    std::int64_t Line = 0;
};

inline void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.Name;
}

// The three records of a typical table, and the text that holds them with
// each line ended in CR LF.
inline const std::vector<table::ReferenceRecord> ThreeRecords{
    {90, 5, 10, 20}, {60, 20, 30, 40}, {30, 40, 60, 80}};
inline const std::string ThreeLines = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";

// A text with a token that does not convert, reported with its line: LastIndex
// keeps its value.
inline LoadCase Rejected(const char* name, std::string bytes,
                         std::vector<table::ReferenceRecord> records, std::string token,
                         std::int64_t line) {
    return {name,
            std::move(bytes),
            Untouched,
            std::move(records),
            table::LoadFailure::InvalidNumericInput,
            std::move(token),
            line};
}

// Record i of the long tables: integers of one to six digits, none negative,
// so that a file cut anywhere still holds only tokens that convert.
inline table::ReferenceRecord RecordFor(std::int32_t i) {
    return {i, i % 97, i % 1000, 7 * i};
}

// Records 0 to count - 1, with blanks and tabs between the integers and CR LF,
// LF and CR line ends in turn, so that tokens and line ends fall across every
// kind of read boundary.
inline std::string RecordsText(std::int32_t count) {
    std::string text;
    for (std::int32_t i = 0; i < count; ++i) {
        const table::ReferenceRecord r = RecordFor(i);
        text += std::to_string(r.Value) + ' ' + std::to_string(r.Dev1) + '\t' +
                std::to_string(r.Dev2) + ' ' + std::to_string(r.Dev3);
        text += i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r";
    }
    return text;
}

// Records 0 to count - 1 as RecordsText writes them.
inline std::vector<table::ReferenceRecord> RecordList(std::int32_t count) {
    std::vector<table::ReferenceRecord> records;
    for (std::int32_t i = 0; i < count; ++i) {
        records.push_back(RecordFor(i));
    }
    return records;
}

// The bytes of a text in UTF-16, with its mark if asked.
inline std::string Utf16(std::u16string_view text, bool bigEndian, bool mark = false) {
    std::string bytes;
    if (mark) {
        bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    }
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// The same for an ASCII text.
inline std::string Utf16(std::string_view ascii, bool bigEndian, bool mark = false) {
    return Utf16(std::u16string(ascii.begin(), ascii.end()), bigEndian, mark);
}

// The forms a table's text comes in, each made from the text's ASCII.
struct TextForm {
    const char* Name;
    std::string (*Encode)(std::string_view);
    bool Marked; // an empty text keeps the form only through its mark
    table::TableEncoding Encoding;
};

inline const TextForm TextForms[] = {
    {"8-bit", [](std::string_view s) { return std::string(s); }, false,
     table::TableEncoding::Bytes},
    {"UTF-8 with mark", [](std::string_view s) { return "\xEF\xBB\xBF" + std::string(s); }, true,
     table::TableEncoding::Utf8},
    {"UTF-16LE with mark", [](std::string_view s) { return Utf16(s, false, true); }, true,
     table::TableEncoding::Utf16LE},
    {"UTF-16BE with mark", [](std::string_view s) { return Utf16(s, true, true); }, true,
     table::TableEncoding::Utf16BE},
    {"UTF-16LE", [](std::string_view s) { return Utf16(s, false); }, false,
     table::TableEncoding::Utf16LE},
    {"UTF-16BE", [](std::string_view s) { return Utf16(s, true); }, false,
     table::TableEncoding::Utf16BE},
};

// Every read or load goes into one table, with guard words right behind it to
// catch a write past its end, reset before each one to all zero records and
// LastIndex Untouched. The table is resident from the start, so that only what
// the reader itself takes shows as a rise in memory.
class GuardedTableTest : public ::testing::Test {
protected:
    static constexpr std::int32_t GuardPattern = 0x5A5A5A5A;

    GuardedTableTest() {
        std::fill(guarded_->Table.Records.begin(), guarded_->Table.Records.end(),
                  table::ReferenceRecord{1, 1, 1, 1});
        Reset();
    }

    table::ReferenceTable& Table() { return guarded_->Table; }

    // Reads the bytes as a table's text, from memory.
    std::optional<table::LoadError> Read(std::string_view bytes) {
        Reset();
        return table::ReadTableText(guarded_->Table, bytes);
    }

    // Reads the case's bytes and checks the outcome.
    void ExpectReads(const LoadCase& c) {
        SCOPED_TRACE(c.Name);
        ExpectOutcome(c, Read(c.Bytes));
    }

    // The error, LastIndex and records of the last load against the case's.
    void ExpectOutcome(const LoadCase& c, const std::optional<table::LoadError>& error) {
        const std::optional<table::LoadFailure> kind =
            error ? std::optional<table::LoadFailure>(error->Kind) : std::nullopt;
        EXPECT_EQ(kind, c.Failure) << Describe(error);
        if (error && c.Failure == table::LoadFailure::InvalidNumericInput) {
            EXPECT_EQ(error->Token, c.Token);
            EXPECT_EQ(error->Line, c.Line);
        }
        EXPECT_EQ(Table().LastIndex, c.LastIndex);
        // The first few differences say enough, even of a full table.
        int shown = 0;
        for (std::size_t i = 0; i < c.Records.size() && shown < 5; ++i) {
            if (Table().Records[i] != c.Records[i]) {
                EXPECT_EQ(Table().Records[i], c.Records[i]) << "record " << i;
                ++shown;
            }
        }
        ExpectGuardIntact();
    }

    void ExpectGuardIntact() {
        for (const std::int32_t word : guarded_->Guard) {
            ASSERT_EQ(word, GuardPattern) << "written past the table";
        }
    }

    // Every record zero, LastIndex Untouched; Load does it first.
    void Reset() {
        std::fill(guarded_->Table.Records.begin(), guarded_->Table.Records.end(), Zero);
        guarded_->Table.LastIndex = Untouched;
        guarded_->Guard.fill(GuardPattern);
    }

private:
    // The table with guard words right behind it.
    struct GuardedTable {
        table::ReferenceTable Table;
        std::array<std::int32_t, 8> Guard{};
    };

    std::unique_ptr<GuardedTable> guarded_ = std::make_unique<GuardedTable>();
};

} // namespace habitability::testsupport

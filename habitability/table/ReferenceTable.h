// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <memory>

// The known planets that bracket an evaluation.
namespace habitability::table {

// A planet whose value is known, with its three deviations from the centre of
// the range in percent of the half-range, smallest first (nothing checks that).
// Aligned to its size, so that the scan reads every record with one aligned
// 16-byte load.
struct alignas(16) ReferenceRecord {
    std::int32_t Value = 0;
    std::int32_t Dev1 = 0;
    std::int32_t Dev2 = 0;
    std::int32_t Dev3 = 0;

    friend bool operator==(const ReferenceRecord&, const ReferenceRecord&) = default;
};

inline constexpr std::int32_t ReferenceCapacity = 100001;
inline constexpr std::int32_t MaxLastIndex = ReferenceCapacity - 1;

// Records 0 to LastIndex take part in evaluations. All zero at start. About
// 1.6 MB: keep it static or on the heap, never on the stack.
struct ReferenceTable {
    std::array<ReferenceRecord, ReferenceCapacity> Records{};
    std::int32_t LastIndex = 0;
};

// Lets go of a table from NewReferenceTable.
struct FreeReferenceTable {
    void operator()(ReferenceTable* table) const noexcept;
};
using ReferenceTablePtr = std::unique_ptr<ReferenceTable, FreeReferenceTable>;

// A table on the heap, all zero as at start, without writing its 1.6 MB: the
// system hands a block that large over as pages of zeros, each mapped only
// when a record is first written to it. A small table costs a page or two,
// where std::make_unique writes every page before the first record is read.
ReferenceTablePtr NewReferenceTable();

} // namespace habitability::table

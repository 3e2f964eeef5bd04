// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/table/ReferenceTable.h"

#include <cstdlib>
#include <new>
#include <type_traits>

namespace habitability::table {

// What lets calloc's zero bytes be a table.
static_assert(std::is_aggregate_v<ReferenceTable> &&
              std::is_trivially_destructible_v<ReferenceTable>);

void FreeReferenceTable::operator()(ReferenceTable* table) const noexcept {
    std::free(table);
}

ReferenceTablePtr NewReferenceTable() {
    // calloc creates the table there (an aggregate, so a type whose objects
    // the allocation itself brings to life) with every byte zero: every
    // record zero and LastIndex 0, as a value-initialised table.
    void* memory = std::calloc(1, sizeof(ReferenceTable));
    if (memory == nullptr)
        throw std::bad_alloc();
    return ReferenceTablePtr(static_cast<ReferenceTable*>(memory));
}

} // namespace habitability::table

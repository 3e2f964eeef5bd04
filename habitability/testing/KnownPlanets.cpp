// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/testing/KnownPlanets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

namespace habitability::testsupport {

using habitability::table::ReferenceRecord;
using habitability::table::ReferenceTable;

std::unique_ptr<ReferenceTable> RealisticTable() {
    // The fixed seed makes every run draw the same numbers, though another standard library's
    // distribution may map them differently.
    std::mt19937 random(1998);
    std::uniform_int_distribution<std::int32_t> percent(0, 100);
    auto table = std::make_unique<ReferenceTable>();
    for (ReferenceRecord& record : table->Records) {
        // Braces evaluate left to right, so the draw order is fixed; draws of 70, 5, 40 are stored
        // as 5, 40, 70.
        std::array<std::int32_t, 3> dev = {percent(random), percent(random), percent(random)};
        std::sort(dev.begin(), dev.end());
        record = {percent(random), dev[0], dev[1], dev[2]};
    }
    table->LastIndex = habitability::table::MaxLastIndex;
    return table;
}

// The copy checks no bounds: records must not outnumber the table's slots.
std::unique_ptr<ReferenceTable> TableOf(const std::vector<ReferenceRecord>& records) {
    auto table = std::make_unique<ReferenceTable>();
    std::copy(records.begin(), records.end(), table->Records.begin());
    // Three records give 2; none give -1, which WritePlanetsFile writes as an empty file.
    table->LastIndex = static_cast<std::int32_t>(records.size()) - 1;
    return table;
}

void WritePlanetsFile(const std::filesystem::path& path, const ReferenceTable& table) {
    // Binary mode keeps Windows from turning the written CR LF into CR CR LF.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (std::int32_t k = 0; file && k <= table.LastIndex; ++k) {
        const ReferenceRecord& r = table.Records[static_cast<std::size_t>(k)];
        file << r.Value << ' ' << r.Dev1 << ' ' << r.Dev2 << ' ' << r.Dev3 << "\r\n";
    }
    // Closing flushes the buffer, so the one check after it catches a failed open, write or flush.
    file.close();
    if (!file) {
        std::cerr << "cannot write " << path << '\n';
        std::exit(1);
    }
}

} // namespace habitability::testsupport

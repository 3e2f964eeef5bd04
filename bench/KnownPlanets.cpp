// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "KnownPlanets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace bench {

using habitability::ReferenceRecord;
using habitability::ReferenceTable;

// The fixed seed gives equal tables at each call, so that runs can be compared.
std::unique_ptr<ReferenceTable> RealisticTable() {
    std::mt19937 random(1998);
    std::uniform_int_distribution<std::int32_t> percent(0, 100);
    auto table = std::make_unique<ReferenceTable>();
    for (ReferenceRecord& record : table->Records) {
        std::array<std::int32_t, 3> dev = {percent(random), percent(random), percent(random)};
        // Dev1 <= Dev2 <= Dev3 holds in every record: draws of 70, 5 and 33 are stored as 5, 33
        // and 70.
        std::sort(dev.begin(), dev.end());
        record = {percent(random), dev[0], dev[1], dev[2]};
    }
    table->LastIndex = habitability::MaxLastIndex;
    return table;
}

void WritePlanetsFile(const std::filesystem::path& path, const ReferenceTable& table) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file != nullptr;
    for (std::int32_t k = 0; written && k <= table.LastIndex; ++k) {
        const ReferenceRecord& r = table.Records[static_cast<std::size_t>(k)];
        written = std::fprintf(file, "%d %d %d %d\r\n", r.Value, r.Dev1, r.Dev2, r.Dev3) > 0;
    }
    // Buffered output can still fail in fclose, so its result counts too. It comes before the test
    // of written so that the file is closed after a failed write as well.
    if (file == nullptr || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

} // namespace bench

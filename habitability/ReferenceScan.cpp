// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/ReferenceScan.h"

#include "habitability/NumberText.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace habitability {

namespace {

// Records 0 to LastIndex, as far as the table reaches.
std::size_t ConsultedCount(const ReferenceTable& table) {
    const std::int32_t last = std::min(table.LastIndex, MaxLastIndex);
    return last < 0 ? 0 : static_cast<std::size_t>(last) + 1;
}

double Distance(const ReferenceRecord& record, double a, double b, double c) {
    const double dev1 = record.Dev1;
    const double dev2 = record.Dev2;
    const double dev3 = record.Dev3;
    return std::abs(dev1 - a) + std::abs(dev2 - b) + std::abs(dev3 - c);
}

void ClampNearest(Bracket& bracket) {
    if (bracket.Upper < bracket.Nearest) {
        bracket.Nearest = bracket.Upper;
    }
    if (bracket.Lower > bracket.Nearest) {
        bracket.Nearest = bracket.Lower;
    }
}

// The same bracket as ScanRecordByRecord for deviations from 0 to 100, the only
// ones an in-range planet has, computed in integers over blocks of records so
// that the compiler vectorises the pass over the whole table.
//
// With integer deviations, dev <= a is dev <= floor(a) and dev >= a is
// dev >= ceil(a). The distance is estimated in fixed point: each term
// |dev * Scale - round(a * Scale)| lies within 1/2 of Scale times the exact
// term, so a record's estimate lies within 3/2 of Scale times its exact
// distance. A record at the smallest double distance is therefore at most 3
// units (plus rounding far below one) above the smallest estimate, and Slack
// keeps it. Only blocks holding such candidates are visited again, and only
// candidates get the double distance, in table order with the strict < of
// ScanRecordByRecord, so the first nearest record still wins.
constexpr std::size_t Block = 128;
constexpr std::size_t BlockCount = (ReferenceCapacity + Block - 1) / Block;
constexpr std::int32_t Scale = 256;
constexpr std::int32_t Slack = 4;
// A deviation further than this from every percentage is never nearest (the
// distance would be at least 1000); clamping it keeps the estimate in range.
constexpr std::int32_t Far = 1000;

struct Limits {
    std::array<std::int32_t, 3> AtMost;  // floor of a, b, c
    std::array<std::int32_t, 3> AtLeast; // ceil of a, b, c
    std::array<std::int32_t, 3> Scaled;  // a, b, c times Scale, rounded
};

struct BlockSummary {
    std::int32_t Upper = 100;
    std::int32_t Lower = 0;
    std::int32_t LeastEstimate = std::numeric_limits<std::int32_t>::max();
};

// The helpers of the block loop are declared inline so that they are inlined
// even at -O2: a call left in the loop stops it vectorising.

// All ones when the condition holds: a mask the compiler keeps in vector lanes
// where a branch or a bool would stop it vectorising.
inline std::int32_t MaskOf(bool condition) {
    return -static_cast<std::int32_t>(condition);
}

inline std::int32_t EstimateTerm(std::int32_t dev, std::int32_t scaled) {
    return std::abs(std::clamp(dev, -Far, 100 + Far) * Scale - scaled);
}

inline std::int32_t Estimate(const ReferenceRecord& record, const Limits& limits) {
    return EstimateTerm(record.Dev1, limits.Scaled[0]) +
           EstimateTerm(record.Dev2, limits.Scaled[1]) +
           EstimateTerm(record.Dev3, limits.Scaled[2]);
}

// The block loop's body, built once for each processor below.
[[gnu::always_inline]] inline BlockSummary SummariseBlockBody(const ReferenceRecord* records,
                                                              const Limits& limits) {
    BlockSummary summary;
    for (std::size_t i = 0; i < Block; ++i) {
        const ReferenceRecord& record = records[i];
        const std::int32_t better = MaskOf(record.Dev1 <= limits.AtMost[0]) &
                                    MaskOf(record.Dev2 <= limits.AtMost[1]) &
                                    MaskOf(record.Dev3 <= limits.AtMost[2]);
        const std::int32_t worse = MaskOf(record.Dev1 >= limits.AtLeast[0]) &
                                   MaskOf(record.Dev2 >= limits.AtLeast[1]) &
                                   MaskOf(record.Dev3 >= limits.AtLeast[2]);
        summary.Upper = std::min(summary.Upper, (record.Value & better) | (100 & ~better));
        // Lower starts at 0, so a record that is not worse may count as 0.
        summary.Lower = std::max(summary.Lower, record.Value & worse);
        summary.LeastEstimate = std::min(summary.LeastEstimate, Estimate(record, limits));
    }
    return summary;
}

using BlockSummariser = BlockSummary (*)(const ReferenceRecord*, const Limits&);

BlockSummary SummariseBlockBaseline(const ReferenceRecord* records, const Limits& limits) {
    return SummariseBlockBody(records, limits);
}

// The hot loop is also built for AVX2 and AVX-512, and the build for the
// processor is chosen once, at start-up: more lanes, the integer min, max and
// abs that baseline x86-64 lacks, and compares straight into masks. The choice
// is made here rather than by the loader (target_clones), which Windows lacks.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2")]] BlockSummary SummariseBlockAvx2(const ReferenceRecord* records,
                                                        const Limits& limits) {
    return SummariseBlockBody(records, limits);
}

[[gnu::target("arch=x86-64-v4")]] BlockSummary SummariseBlockV4(const ReferenceRecord* records,
                                                                const Limits& limits) {
    return SummariseBlockBody(records, limits);
}

// x86-64-v4 by its features, which every compiler names.
bool Runs(ScanLevel level) {
    __builtin_cpu_init();
    switch (level) {
    case ScanLevel::X86_64:
        return true;
    case ScanLevel::Avx2:
        return __builtin_cpu_supports("avx2");
    case ScanLevel::X86_64_V4:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512dq") &&
               __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx2") &&
               __builtin_cpu_supports("fma") && __builtin_cpu_supports("bmi") &&
               __builtin_cpu_supports("bmi2");
    }
    return false;
}

BlockSummariser SummariserOf(ScanLevel level) {
    switch (level) {
    case ScanLevel::X86_64:
        break;
    case ScanLevel::Avx2:
        return SummariseBlockAvx2;
    case ScanLevel::X86_64_V4:
        return SummariseBlockV4;
    }
    return SummariseBlockBaseline;
}
#else
bool Runs(ScanLevel level) {
    return level == ScanLevel::X86_64;
}

BlockSummariser SummariserOf(ScanLevel) {
    return SummariseBlockBaseline;
}
#endif

ScanLevel HighestLevel() {
    ScanLevel highest = ScanLevel::X86_64;
    for (const ScanLevel level : ScanLevels) {
        if (Runs(level)) {
            highest = level;
        }
    }
    return highest;
}

// Atomic, as a test or benchmark may switch builds while the window scans.
std::atomic<ScanLevel> LevelInUse{HighestLevel()};

Bracket ScanPercentages(const ReferenceRecord* records, std::size_t count, double a, double b,
                        double c) {
    const Limits limits{
        {static_cast<std::int32_t>(std::floor(a)), static_cast<std::int32_t>(std::floor(b)),
         static_cast<std::int32_t>(std::floor(c))},
        {static_cast<std::int32_t>(std::ceil(a)), static_cast<std::int32_t>(std::ceil(b)),
         static_cast<std::int32_t>(std::ceil(c))},
        {static_cast<std::int32_t>(std::lround(a * Scale)),
         static_cast<std::int32_t>(std::lround(b * Scale)),
         static_cast<std::int32_t>(std::lround(c * Scale))}};

    // The last block is filled up with copies of the last record: a repeated
    // record changes no minimum or maximum.
    const std::size_t blocks = (count + Block - 1) / Block;
    std::array<ReferenceRecord, Block> last;
    const std::size_t lastBegin = (blocks - 1) * Block;
    std::fill(std::copy(records + lastBegin, records + count, last.begin()), last.end(),
              records[count - 1]);

    const BlockSummariser summarise = SummariserOf(LevelInUse.load(std::memory_order_relaxed));
    Bracket bracket;
    std::array<std::int32_t, BlockCount> leastEstimate;
    std::int32_t least = std::numeric_limits<std::int32_t>::max();
    for (std::size_t block = 0; block < blocks; ++block) {
        const ReferenceRecord* first = block + 1 < blocks ? records + block * Block : last.data();
        const BlockSummary summary = summarise(first, limits);
        bracket.Upper = std::min(bracket.Upper, summary.Upper);
        bracket.Lower = std::max(bracket.Lower, summary.Lower);
        leastEstimate[block] = summary.LeastEstimate;
        least = std::min(least, summary.LeastEstimate);
    }

    const std::int32_t within = least + Slack;
    double best = 1000;
    for (std::size_t block = 0; block < blocks; ++block) {
        if (leastEstimate[block] > within) {
            continue;
        }
        const std::size_t end = std::min(count, (block + 1) * Block);
        for (std::size_t k = block * Block; k < end; ++k) {
            if (Estimate(records[k], limits) > within) {
                continue;
            }
            const double distance = Distance(records[k], a, b, c);
            if (distance < best) {
                best = distance;
                bracket.Nearest = records[k].Value;
            }
        }
    }
    ClampNearest(bracket);
    return bracket;
}

bool IsPercentage(double x) {
    return x >= 0 && x <= 100;
}

} // namespace

const char* ScanLevelName(ScanLevel level) {
    switch (level) {
    case ScanLevel::X86_64:
        break;
    case ScanLevel::Avx2:
        return "AVX2";
    case ScanLevel::X86_64_V4:
        return "x86-64-v4";
    }
    return "x86-64";
}

bool ProcessorRuns(ScanLevel level) {
    return Runs(level);
}

ScanLevel ScanLevelInUse() {
    return LevelInUse.load(std::memory_order_relaxed);
}

bool UseScanLevel(ScanLevel level) {
    if (!Runs(level)) {
        return false;
    }
    LevelInUse.store(level, std::memory_order_relaxed);
    return true;
}

BracketSources ScanWithSources(const ReferenceTable& table, double a, double b, double c) {
    const std::size_t count = ConsultedCount(table);
    BracketSources sources;
    Bracket& bracket = sources.Values;
    double best = 1000;
    for (std::size_t k = 0; k < count; ++k) {
        const ReferenceRecord& record = table.Records[k];
        const double dev1 = record.Dev1;
        const double dev2 = record.Dev2;
        const double dev3 = record.Dev3;
        const auto index = static_cast<std::int32_t>(k);
        // A record gives a bound it reaches, the limit included: the first
        // one at the final value.
        if (dev1 <= a && dev2 <= b && dev3 <= c &&
            (record.Value < bracket.Upper || (sources.Upper < 0 && record.Value == 100))) {
            bracket.Upper = record.Value;
            sources.Upper = index;
        }
        if (dev1 >= a && dev2 >= b && dev3 >= c &&
            (record.Value > bracket.Lower || (sources.Lower < 0 && record.Value == 0))) {
            bracket.Lower = record.Value;
            sources.Lower = index;
        }
        const double distance = Distance(record, a, b, c);
        if (distance < best) {
            best = distance;
            bracket.Nearest = record.Value;
            sources.Nearest = index;
        }
    }
    ClampNearest(bracket);
    return sources;
}

// The rules once: the record-by-record scan is the one that names its records.
Bracket ScanRecordByRecord(const ReferenceTable& table, double a, double b, double c) {
    return ScanWithSources(table, a, b, c).Values;
}

Bracket ScanReferenceTable(const ReferenceTable& table, double a, double b, double c) {
    const std::size_t count = ConsultedCount(table);
    if (count > 0 && IsPercentage(a) && IsPercentage(b) && IsPercentage(c)) {
        return ScanPercentages(table.Records.data(), count, a, b, c);
    }
    return ScanRecordByRecord(table, a, b, c);
}

std::string BoundsLine(const Bracket& bracket) {
    return "Value: " + IntegerText(bracket.Lower) + "<" + IntegerText(bracket.Nearest) + "<" +
           IntegerText(bracket.Upper);
}

} // namespace habitability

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
#if defined(__x86_64__) && defined(__GNUC__)
#include <emmintrin.h>
#endif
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
// |(dev - round(a)) * Scale - (round(a * Scale) - round(a) * Scale)| lies
// within 1/2 of Scale times the exact term, so a record's estimate lies within
// 3/2 of Scale times its exact distance. A record at the smallest double
// distance is therefore at most 3 units (plus rounding far below one) above
// the smallest estimate, and Slack keeps it. Only blocks holding such
// candidates are visited again, and only candidates get the double distance,
// in table order with the strict < of ScanRecordByRecord, so the first nearest
// record still wins.
//
// Every number of the estimate fits in 16 bits, so that baseline x86-64 works
// on eight records at once and has the min and max it lacks for 32 bits.
constexpr std::size_t Block = 128;
constexpr std::size_t BlockCount = (ReferenceCapacity + Block - 1) / Block;
constexpr std::int32_t Scale = 10;
constexpr std::int32_t Slack = 4;
// A deviation further than this from the rounded percentage is never nearest
// (the distance would be more than 1000); clamping it keeps the estimate in
// 16 bits: three terms of at most Far * Scale + Scale / 2.
constexpr std::int32_t Far = 1050;
static_assert(Far > 1000 && 3 * (Far * Scale + Scale / 2) <= INT16_MAX);

struct Limits {
    std::array<std::int32_t, 3> AtMost;  // floor of a, b, c
    std::array<std::int32_t, 3> AtLeast; // ceil of a, b, c
    std::array<std::int32_t, 3> Nearest; // a, b, c rounded
    std::array<std::int32_t, 3> Offset;  // a, b, c times Scale, rounded, less Nearest * Scale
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

// The same term as the 16-bit loop's, which saturates the deviation and its
// distance in steps before clamping: a deviation beyond 16 bits is clamped
// there too.
inline std::int32_t EstimateTerm(std::int32_t dev, std::int32_t nearest, std::int32_t offset) {
    const std::int32_t steps = std::clamp(dev, nearest - Far, nearest + Far) - nearest;
    return std::abs(steps * Scale - offset);
}

inline std::int32_t Estimate(const ReferenceRecord& record, const Limits& limits) {
    return EstimateTerm(record.Dev1, limits.Nearest[0], limits.Offset[0]) +
           EstimateTerm(record.Dev2, limits.Nearest[1], limits.Offset[1]) +
           EstimateTerm(record.Dev3, limits.Nearest[2], limits.Offset[2]);
}

// The block loop in 32 bits, as the compiler vectorises it: for AVX-512, for
// other processors than x86-64, and for blocks with values beyond 16 bits.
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

#if defined(__x86_64__) && defined(__GNUC__)
// The block loop in 16-bit lanes, eight records at a time, for processors
// without AVX-512: baseline x86-64 has the 16-bit min and max but not the
// 32-bit ones, and packing with saturation clamps the fields for free. Four
// records a vector would need 32-bit min, max and abs emulated, and letting
// the compiler gather the fields in table order costs AVX2 a lane-crossing
// permute per vector; the order within a block changes no minimum or maximum.
//
// A deviation saturated to 16 bits compares with a percentage as it is. A
// value does not: a block whose bound reached a saturated value is summarised
// again in 32 bits.
[[gnu::always_inline]] inline BlockSummary SummariseBlockIn16Bits(const ReferenceRecord* records,
                                                                  const Limits& limits) {
    const auto splat = [](std::int32_t x) { return _mm_set1_epi16(static_cast<short>(x)); };
    const __m128i atMost[3] = {splat(limits.AtMost[0]), splat(limits.AtMost[1]),
                               splat(limits.AtMost[2])};
    const __m128i atLeast[3] = {splat(limits.AtLeast[0]), splat(limits.AtLeast[1]),
                                splat(limits.AtLeast[2])};
    const __m128i nearest[3] = {splat(limits.Nearest[0]), splat(limits.Nearest[1]),
                                splat(limits.Nearest[2])};
    const __m128i offset[3] = {splat(limits.Offset[0]), splat(limits.Offset[1]),
                               splat(limits.Offset[2])};
    const __m128i far = splat(Far);
    const __m128i nearFar = splat(-Far);
    const __m128i scale = splat(Scale);
    const __m128i hundred = splat(100);
    const __m128i zero = _mm_setzero_si128();

    __m128i upper = hundred;
    __m128i lower = zero;
    __m128i least = splat(INT16_MAX);
    for (std::size_t i = 0; i < Block; i += 8) {
        // Eight records, four fields each, saturated to 16 bits and moved
        // into one vector a field: pairs of records, then fields side by side.
        const auto load = [&](std::size_t k) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(records + i + k));
        };
        const __m128i p0 = _mm_packs_epi32(load(0), load(1));
        const __m128i p1 = _mm_packs_epi32(load(2), load(3));
        const __m128i p2 = _mm_packs_epi32(load(4), load(5));
        const __m128i p3 = _mm_packs_epi32(load(6), load(7));
        const __m128i q0 = _mm_unpacklo_epi16(p0, p1);
        const __m128i q1 = _mm_unpackhi_epi16(p0, p1);
        const __m128i q2 = _mm_unpacklo_epi16(p2, p3);
        const __m128i q3 = _mm_unpackhi_epi16(p2, p3);
        const __m128i s0 = _mm_unpacklo_epi16(q0, q1); // values, then Dev1
        const __m128i s1 = _mm_unpackhi_epi16(q0, q1); // Dev2, then Dev3
        const __m128i s2 = _mm_unpacklo_epi16(q2, q3);
        const __m128i s3 = _mm_unpackhi_epi16(q2, q3);
        const __m128i value = _mm_unpacklo_epi64(s0, s2);
        const __m128i dev[3] = {_mm_unpackhi_epi64(s0, s2), _mm_unpacklo_epi64(s1, s3),
                                _mm_unpackhi_epi64(s1, s3)};

        __m128i notBetter = zero;
        __m128i notWorse = zero;
        __m128i estimate = zero;
        for (int f = 0; f < 3; ++f) {
            notBetter = _mm_or_si128(notBetter, _mm_cmpgt_epi16(dev[f], atMost[f]));
            notWorse = _mm_or_si128(notWorse, _mm_cmplt_epi16(dev[f], atLeast[f]));
            __m128i steps = _mm_subs_epi16(dev[f], nearest[f]);
            steps = _mm_min_epi16(_mm_max_epi16(steps, nearFar), far);
            const __m128i term = _mm_sub_epi16(_mm_mullo_epi16(steps, scale), offset[f]);
            estimate = _mm_add_epi16(estimate, _mm_max_epi16(term, _mm_sub_epi16(zero, term)));
        }
        const __m128i upperOrHundred =
            _mm_or_si128(_mm_andnot_si128(notBetter, value), _mm_and_si128(notBetter, hundred));
        upper = _mm_min_epi16(upper, upperOrHundred);
        // Lower starts at 0, so a record that is not worse may count as 0.
        lower = _mm_max_epi16(lower, _mm_andnot_si128(notWorse, value));
        least = _mm_min_epi16(least, estimate);
    }

    // The eight lanes down to one.
    const auto across = [](__m128i v, auto combine) {
        v = combine(v, _mm_shuffle_epi32(v, 0x4e));
        v = combine(v, _mm_shuffle_epi32(v, 0xb1));
        v = combine(v, _mm_srli_epi32(v, 16));
        return static_cast<std::int16_t>(_mm_cvtsi128_si32(v));
    };
    const auto min = [](__m128i x, __m128i y) { return _mm_min_epi16(x, y); };
    const auto max = [](__m128i x, __m128i y) { return _mm_max_epi16(x, y); };
    BlockSummary summary;
    summary.Upper = across(upper, min);
    summary.Lower = across(lower, max);
    summary.LeastEstimate = across(least, min);
    return summary;
}

// A block whose bound reached a saturated value, which may stand for one
// beyond 16 bits, summarised again in 32 bits.
[[gnu::always_inline]] inline BlockSummary
CheckedIn32Bits(const BlockSummary& summary, const ReferenceRecord* records, const Limits& limits) {
    if (summary.Upper == INT16_MIN || summary.Lower == INT16_MAX) {
        return SummariseBlockBaseline(records, limits);
    }
    return summary;
}

// The hot loop is built for each processor level, and the build for the
// processor is chosen once, at start-up. The choice is made here rather than
// by the loader (target_clones), which Windows lacks. AVX2 gives the 16-bit
// loop three-operand forms; AVX-512 has 32-bit min, max and abs, and compares
// straight into masks, over sixteen records a vector.
BlockSummary SummariseBlockX86_64(const ReferenceRecord* records, const Limits& limits) {
    return CheckedIn32Bits(SummariseBlockIn16Bits(records, limits), records, limits);
}

[[gnu::target("avx2")]] BlockSummary SummariseBlockAvx2(const ReferenceRecord* records,
                                                        const Limits& limits) {
    return CheckedIn32Bits(SummariseBlockIn16Bits(records, limits), records, limits);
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
        return SummariseBlockX86_64;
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
        {static_cast<std::int32_t>(std::lround(a)), static_cast<std::int32_t>(std::lround(b)),
         static_cast<std::int32_t>(std::lround(c))},
        {static_cast<std::int32_t>(std::lround(a * Scale) - std::lround(a) * Scale),
         static_cast<std::int32_t>(std::lround(b * Scale) - std::lround(b) * Scale),
         static_cast<std::int32_t>(std::lround(c * Scale) - std::lround(c) * Scale)}};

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

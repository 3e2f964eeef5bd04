// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/evaluation/ReferenceScan.h"

#include "habitability/evaluation/RecordStanding.h"
#include "habitability/numbers/NumberText.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace habitability::evaluation {

using numbers::IntegerText;
using table::MaxLastIndex;
using table::ReferenceCapacity;
using table::ReferenceRecord;
using table::ReferenceTable;

namespace {

// Records 0 to LastIndex, as far as the table reaches.
std::size_t ConsultedCount(const ReferenceTable& table) {
    const std::int32_t last = std::min(table.LastIndex, MaxLastIndex);
    return last < 0 ? 0 : static_cast<std::size_t>(last) + 1;
}

void ClampNearest(Bracket& bracket) {
    if (bracket.Upper < bracket.Nearest) {
        bracket.Nearest = bracket.Upper;
    }
    if (bracket.Lower > bracket.Nearest) {
        bracket.Nearest = bracket.Lower;
    }
}

// ---------------------------------------------------------------------------
// The block scan in 32-bit integers: for any table, and on processors other
// than x86-64.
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

BlockSummary SummariseBlock(const ReferenceRecord* records, const Limits& limits) {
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

Bracket ScanInIntegers(const ReferenceRecord* records, std::size_t count, double a, double b,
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

    Bracket bracket;
    std::array<std::int32_t, BlockCount> leastEstimate;
    std::int32_t least = std::numeric_limits<std::int32_t>::max();
    for (std::size_t block = 0; block < blocks; ++block) {
        const ReferenceRecord* first = block + 1 < blocks ? records + block * Block : last.data();
        const BlockSummary summary = SummariseBlock(first, limits);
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

// ---------------------------------------------------------------------------
// The block scan in bytes, built for each x86-64 processor level.
//
// Its block loop reads each record as four bytes, value, Dev1, Dev2, Dev3 in
// one 32-bit lane, each saturated to -128..127 and moved up by 128, so that
// unsigned byte arithmetic orders them: four times as many records a vector as
// in 32 bits, and byte operations that every level has. For each deviation x,
// with f its floor and g its ceiling (as bytes alike), u = max(dev - f, 0) is 0
// exactly when dev <= x, and w = max(g - dev, 0) exactly when dev >= x;
// saturation changes neither, as f and g lie in 0..100.
// - With the value's byte beside the three u, the lane of a record at least as
//   good everywhere holds its biased value alone, and any other lane 256 or
//   more: the least lane gives upper.
// - Likewise the least lane of the three w beside 255 less the biased value
//   gives lower.
// - u + w over the three deviations is the estimate, a whole number above the
//   exact distance by x - f for each dev above x and by g - x for each dev
//   below it. So the nearest record's estimate lies above the least estimate
//   by at most the sum over the deviations of |(x - f) - (g - x)|, under 3,
//   and as estimates are whole, by at most that sum rounded down: the slack.
//   Only blocks whose least estimate lies within the slack are visited again,
//   and only their records within it get the double distance, in table order
//   with the strict < of ScanRecordByRecord: the first nearest record still
//   wins.
// A value saturates beyond -128..127, so an upper of -128 or a lower of 127
// may stand for one further out. A saturated deviation or sum only lowers an
// estimate, and only to 27 or more (127 - 100): an estimate under 27 is exact,
// and with a least estimate under 27 no record is missed. Any other table
// takes the scan in 32-bit integers.
#if defined(__x86_64__) && defined(__GNUC__)
constexpr std::size_t ByteBlock = 64;
// Room for the least estimates of every block, in whole vectors.
constexpr std::size_t ByteBlockCount =
    (ReferenceCapacity + 16 * ByteBlock - 1) / ByteBlock / 16 * 16;
constexpr std::int32_t ExactBelow = 27;
// Far above the rounding of the doubles that the slack and the distances come
// from, far below the step between whole estimates.
constexpr double SlackMargin = 1e-9;

// Each deviation's floor (or ceiling) plus 128 in the byte of the record's
// deviation, 0 in the value's byte.
struct ByteLimits {
    std::uint32_t Floors = 0;
    std::uint32_t Ceilings = 0;
};

// Over every record: the least lanes as above, 256 or more where no record
// gave a bound, and the least estimate.
struct ByteTotals {
    std::uint32_t Upper; // a record at least as good everywhere: its value + 128
    std::uint32_t Lower; // a record at least as bad everywhere: 127 - its value
    std::uint32_t Least;
};

// Summarises whole blocks: the totals over them, and each block's least
// estimate (at most 255) in leastEstimate.
using ByteSummariser = ByteTotals (*)(const ReferenceRecord* records, std::size_t blocks,
                                      const ByteLimits& limits, std::uint8_t* leastEstimate);

// Four records from records on, in bytes, one 32-bit lane each.
static_assert(sizeof(ReferenceRecord) == 16 && alignof(ReferenceRecord) == 16);
inline __m128i FourRecordsInBytes(const ReferenceRecord* records) {
    const auto* p = reinterpret_cast<const __m128i*>(records);
    const __m128i first = _mm_packs_epi32(_mm_load_si128(p), _mm_load_si128(p + 1));
    const __m128i second = _mm_packs_epi32(_mm_load_si128(p + 2), _mm_load_si128(p + 3));
    return _mm_xor_si128(_mm_packs_epi16(first, second), _mm_set1_epi8(-128));
}

// Their estimates from u and w, in the bytes of Dev1 (saturating at 255):
// Dev2's and Dev3's terms shifted onto Dev1's and added there.
inline __m128i EstimatesInBytes(__m128i u, __m128i w) {
    const __m128i t = _mm_or_si128(u, w);
    return _mm_adds_epu8(_mm_adds_epu8(t, _mm_srli_epi32(t, 8)), _mm_srli_epi32(t, 16));
}

// One bit for each byte of estimates, set where it is at most within's.
inline int WithinMask(__m128i estimates, __m128i within) {
    return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(estimates, within), _mm_setzero_si128()));
}

// Baseline x86-64 (SSE2), four records a vector. It has no 32-bit minimum,
// but saturating the lanes to 16 bits keeps their order, and it has a 16-bit
// one. The upper lanes lie below 2^31 (f >= 0); a lower lane reaches 2^31
// only for a Dev3 128 or more below its ceiling, which then reads as a worse
// record worth 127 and sends the table to the 32-bit scan.
ByteTotals SummariseBytesX86_64(const ReferenceRecord* records, std::size_t blocks,
                                const ByteLimits& limits, std::uint8_t* leastEstimate) {
    const __m128i floors = _mm_set1_epi32(static_cast<std::int32_t>(limits.Floors));
    const __m128i ceilings = _mm_set1_epi32(static_cast<std::int32_t>(limits.Ceilings | 0xFF));
    __m128i bounds = _mm_set1_epi16(256); // four upper lanes, four lower
    std::uint32_t least = 255;
    for (std::size_t block = 0; block < blocks; ++block, records += ByteBlock) {
        __m128i estimates = _mm_set1_epi8(-1);
#pragma GCC unroll 2
        for (std::size_t i = 0; i < ByteBlock; i += 4) {
            const __m128i x = FourRecordsInBytes(records + i);
            const __m128i u = _mm_subs_epu8(x, floors);
            const __m128i w = _mm_subs_epu8(ceilings, x);
            bounds = _mm_min_epi16(bounds, _mm_packs_epi32(u, w));
            estimates = _mm_min_epu8(estimates, EstimatesInBytes(u, w));
        }
        estimates = _mm_min_epu8(estimates, _mm_shuffle_epi32(estimates, 0x4E));
        estimates = _mm_min_epu8(estimates, _mm_shuffle_epi32(estimates, 0xB1));
        leastEstimate[block] = static_cast<std::uint8_t>(_mm_cvtsi128_si32(estimates) >> 8);
        least = std::min<std::uint32_t>(least, leastEstimate[block]);
    }
    bounds = _mm_min_epi16(bounds, _mm_shufflelo_epi16(bounds, 0x4E));
    bounds = _mm_min_epi16(bounds, _mm_shufflelo_epi16(bounds, 0xB1));
    bounds = _mm_min_epi16(bounds, _mm_shufflehi_epi16(bounds, 0x4E));
    bounds = _mm_min_epi16(bounds, _mm_shufflehi_epi16(bounds, 0xB1));
    const auto upper = static_cast<std::int16_t>(_mm_extract_epi16(bounds, 0));
    const auto lower = static_cast<std::int16_t>(_mm_extract_epi16(bounds, 4));
    return {static_cast<std::uint32_t>(upper), lower < 0 ? 0 : static_cast<std::uint32_t>(lower),
            least};
}

// AVX2, eight records a vector, with the 32-bit minimum, and the estimate
// summed by multiply-adds. Its packs work within each 128-bit half and so mix
// the order of the records, which no block's summary depends on.
[[gnu::target("avx2")]] inline std::uint32_t LeastLane(__m256i v) {
    __m128i m = _mm_min_epu32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    m = _mm_min_epu32(m, _mm_shuffle_epi32(m, 0x4E));
    m = _mm_min_epu32(m, _mm_shuffle_epi32(m, 0xB1));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(m));
}

[[gnu::target("avx2")]] ByteTotals SummariseBytesAvx2(const ReferenceRecord* records,
                                                      std::size_t blocks, const ByteLimits& limits,
                                                      std::uint8_t* leastEstimate) {
    const __m256i bias = _mm256_set1_epi8(-128);
    const __m256i floors = _mm256_set1_epi32(static_cast<std::int32_t>(limits.Floors));
    const __m256i ceilings = _mm256_set1_epi32(static_cast<std::int32_t>(limits.Ceilings | 0xFF));
    const __m256i deviations = _mm256_set1_epi32(0x01010100);
    const __m256i pairs = _mm256_set1_epi16(1);
    __m256i upper = _mm256_set1_epi32(-1);
    __m256i lower = _mm256_set1_epi32(-1);
    std::uint32_t least = 255;
    for (std::size_t block = 0; block < blocks; ++block, records += ByteBlock) {
        __m256i estimates = _mm256_set1_epi32(255);
        for (std::size_t i = 0; i < ByteBlock; i += 8) {
            const auto* p = reinterpret_cast<const __m256i*>(records + i);
            const __m256i x = _mm256_xor_si256(
                _mm256_packs_epi16(
                    _mm256_packs_epi32(_mm256_loadu_si256(p), _mm256_loadu_si256(p + 1)),
                    _mm256_packs_epi32(_mm256_loadu_si256(p + 2), _mm256_loadu_si256(p + 3))),
                bias);
            const __m256i u = _mm256_subs_epu8(x, floors);
            const __m256i w = _mm256_subs_epu8(ceilings, x);
            upper = _mm256_min_epu32(upper, u);
            lower = _mm256_min_epu32(lower, w);
            const __m256i estimate =
                _mm256_madd_epi16(_mm256_maddubs_epi16(_mm256_or_si256(u, w), deviations), pairs);
            estimates = _mm256_min_epu32(estimates, estimate);
        }
        leastEstimate[block] = static_cast<std::uint8_t>(LeastLane(estimates));
        least = std::min<std::uint32_t>(least, leastEstimate[block]);
    }
    return {LeastLane(upper), LeastLane(lower), least};
}

// x86-64-v4 (AVX-512), sixteen records a vector, as AVX2. GCC 12 warns of the
// undefined vector that its own AVX-512 headers start some results from.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
[[gnu::target("arch=x86-64-v4")]] ByteTotals SummariseBytesV4(const ReferenceRecord* records,
                                                              std::size_t blocks,
                                                              const ByteLimits& limits,
                                                              std::uint8_t* leastEstimate) {
    const __m512i bias = _mm512_set1_epi8(-128);
    const __m512i floors = _mm512_set1_epi32(static_cast<std::int32_t>(limits.Floors));
    const __m512i ceilings = _mm512_set1_epi32(static_cast<std::int32_t>(limits.Ceilings | 0xFF));
    const __m512i deviations = _mm512_set1_epi32(0x01010100);
    const __m512i pairs = _mm512_set1_epi16(1);
    __m512i upper = _mm512_set1_epi32(-1);
    __m512i lower = _mm512_set1_epi32(-1);
    std::uint32_t least = 255;
    for (std::size_t block = 0; block < blocks; ++block, records += ByteBlock) {
        __m512i estimates = _mm512_set1_epi32(255);
        for (std::size_t i = 0; i < ByteBlock; i += 16) {
            const ReferenceRecord* p = records + i;
            const __m512i x = _mm512_xor_si512(
                _mm512_packs_epi16(
                    _mm512_packs_epi32(_mm512_loadu_si512(p), _mm512_loadu_si512(p + 4)),
                    _mm512_packs_epi32(_mm512_loadu_si512(p + 8), _mm512_loadu_si512(p + 12))),
                bias);
            const __m512i u = _mm512_subs_epu8(x, floors);
            const __m512i w = _mm512_subs_epu8(ceilings, x);
            upper = _mm512_min_epu32(upper, u);
            lower = _mm512_min_epu32(lower, w);
            const __m512i estimate =
                _mm512_madd_epi16(_mm512_maddubs_epi16(_mm512_or_si512(u, w), deviations), pairs);
            estimates = _mm512_min_epu32(estimates, estimate);
        }
        leastEstimate[block] = static_cast<std::uint8_t>(_mm512_reduce_min_epu32(estimates));
        least = std::min<std::uint32_t>(least, leastEstimate[block]);
    }
    return {_mm512_reduce_min_epu32(upper), _mm512_reduce_min_epu32(lower), least};
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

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

// The build for the processor is chosen once, at start-up, rather than by the
// loader (target_clones), which Windows lacks.
ByteSummariser ByteSummariserOf(ScanLevel level) {
    switch (level) {
    case ScanLevel::X86_64:
        break;
    case ScanLevel::Avx2:
        return SummariseBytesAvx2;
    case ScanLevel::X86_64_V4:
        return SummariseBytesV4;
    }
    return SummariseBytesX86_64;
}

// The bracket by the level's block loop, or none where a byte saturated.
std::optional<Bracket> ScanInBytes(const ReferenceRecord* records, std::size_t count, double a,
                                   double b, double c, ByteSummariser summarise) {
    ByteLimits limits;
    double spread = 0;
    const std::array<double, 3> deviations = {a, b, c};
    for (std::size_t i = 0; i < 3; ++i) {
        const double x = deviations[i];
        const double f = std::floor(x);
        const double g = std::ceil(x);
        limits.Floors |= static_cast<std::uint32_t>(f + 128) << (8 * (i + 1));
        limits.Ceilings |= static_cast<std::uint32_t>(g + 128) << (8 * (i + 1));
        spread += std::abs((x - f) - (g - x));
    }
    const auto slack = static_cast<std::int32_t>(spread + SlackMargin);

    std::array<std::uint8_t, ByteBlockCount> leastEstimate;
    const std::size_t full = count / ByteBlock;
    ByteTotals totals = summarise(records, full, limits, leastEstimate.data());
    // A last block of fewer records is filled up with copies of its last: a
    // repeated record changes no least lane.
    std::array<ReferenceRecord, ByteBlock> last;
    std::size_t blocks = full;
    if (full * ByteBlock < count) {
        std::fill(std::copy(records + full * ByteBlock, records + count, last.begin()), last.end(),
                  records[count - 1]);
        const ByteTotals tail = summarise(last.data(), 1, limits, leastEstimate.data() + full);
        totals = {std::min(totals.Upper, tail.Upper), std::min(totals.Lower, tail.Lower),
                  std::min(totals.Least, tail.Least)};
        ++blocks;
    }

    Bracket bracket;
    const auto least = static_cast<std::int32_t>(totals.Least);
    if (least >= ExactBelow) {
        return std::nullopt;
    }
    if (totals.Upper < 256) {
        const std::int32_t upper = static_cast<std::int32_t>(totals.Upper) - 128;
        if (upper == -128) {
            return std::nullopt;
        }
        bracket.Upper = std::min(bracket.Upper, upper);
    }
    if (totals.Lower < 256) {
        const std::int32_t lower = 127 - static_cast<std::int32_t>(totals.Lower);
        if (lower == 127) {
            return std::nullopt;
        }
        bracket.Lower = std::max(bracket.Lower, lower);
    }

    // Only the records within the slack of the least estimate, in table order.
    double best = 1000;
    const auto measure = [&](std::size_t k) {
        const double distance = Distance(records[k], a, b, c);
        if (distance < best) {
            best = distance;
            bracket.Nearest = records[k].Value;
        }
    };
    const __m128i floors = _mm_set1_epi32(static_cast<std::int32_t>(limits.Floors));
    const __m128i ceilings = _mm_set1_epi32(static_cast<std::int32_t>(limits.Ceilings));
    const __m128i within = _mm_set1_epi8(static_cast<char>(least + slack));
    std::fill(leastEstimate.begin() + static_cast<std::ptrdiff_t>(blocks), leastEstimate.end(),
              255);
    for (std::size_t sixteen = 0; sixteen < blocks; sixteen += 16) {
        const auto* estimates = reinterpret_cast<const __m128i*>(leastEstimate.data() + sixteen);
        for (int blocksWithin = WithinMask(_mm_loadu_si128(estimates), within); blocksWithin != 0;
             blocksWithin &= blocksWithin - 1) {
            const std::size_t block =
                sixteen +
                static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(blocksWithin)));
            const ReferenceRecord* first = block < full ? records + block * ByteBlock : last.data();
            for (std::size_t i = 0; i < ByteBlock; i += 4) {
                const __m128i x = FourRecordsInBytes(first + i);
                // Bit 4j + 1 for record j, Dev1's byte.
                const int recordsWithin = WithinMask(
                    EstimatesInBytes(_mm_subs_epu8(x, floors), _mm_subs_epu8(ceilings, x)), within);
                for (std::size_t j = 0; j < 4; ++j) {
                    const std::size_t k = block * ByteBlock + i + j;
                    if ((recordsWithin >> (4 * j + 1) & 1) != 0 && k < count) {
                        measure(k);
                    }
                }
            }
        }
    }
    ClampNearest(bracket);
    return bracket;
}
#else
bool Runs(ScanLevel level) {
    return level == ScanLevel::X86_64;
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
        const auto index = static_cast<std::int32_t>(k);
        // A record gives a bound it reaches, the limit included: the first
        // one at the final value.
        if (AtLeastAsClose(record, a, b, c) &&
            (record.Value < bracket.Upper || (sources.Upper < 0 && record.Value == 100))) {
            bracket.Upper = record.Value;
            sources.Upper = index;
        }
        if (AtLeastAsFar(record, a, b, c) &&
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
        const ReferenceRecord* records = table.Records.data();
#if defined(__x86_64__) && defined(__GNUC__)
        const ByteSummariser summarise =
            ByteSummariserOf(LevelInUse.load(std::memory_order_relaxed));
        if (const std::optional<Bracket> bracket =
                ScanInBytes(records, count, a, b, c, summarise)) {
            return *bracket;
        }
#endif
        return ScanInIntegers(records, count, a, b, c);
    }
    return ScanRecordByRecord(table, a, b, c);
}

std::string BracketText(const Bracket& bracket) {
    return IntegerText(bracket.Lower) + "<" + IntegerText(bracket.Nearest) + "<" +
           IntegerText(bracket.Upper);
}

std::string BoundsLine(const Bracket& bracket) {
    return std::string(BoundsLead) + BracketText(bracket);
}

std::int32_t ConsultedRecords(const ReferenceTable& table) {
    return static_cast<std::int32_t>(ConsultedCount(table));
}

} // namespace habitability::evaluation

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// EvaluatePlanet on any texts, positions and tables: never a crash, undefined
// behaviour or a read outside the table, and always two well-formed lines. For
// canonical bounds and sliders on the scales, the bracket is checked against
// the rules applied record by record (ScanRecordByRecord) and, for bounds in
// order, the estimate against the closed form of the score. Every build of the
// block scan that the processor runs gives the same lines.
//
// Input: the six bound texts, each ended by a newline (gravity low and high,
// temperature low and high, radiation low and high); then the three slider
// positions as little-endian int32; an options byte (bits 0-1 how LastIndex is
// chosen, bits 2-3 the decimal separator); a LastIndex byte; then up to 256
// records of four little-endian int32. Missing bytes read as zero.
//
// With TESSOMIR_EVALUATION_DUMP naming a file, each input's hash and result are
// appended to it, so that two builds can be compared on the same corpus.
#include "FuzzCheck.h"
#include "habitability/evaluation/PlanetEvaluation.h"
#include "habitability/evaluation/ReferenceScan.h"
#include "habitability/numbers/NumberText.h"
#include "habitability/numbers/ParameterScales.h"
#include "habitability/numbers/RangeNormalisation.h"
#include "habitability/table/ReferenceTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace habitability::evaluation;
using namespace habitability::numbers;
using namespace habitability::table;

constexpr std::size_t MaxRecords = 256;
constexpr std::array<std::string_view, 4> Separators{".", ",", "\xC2\xB7", "\xD9\xAB"};

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {}

    std::string Line() {
        const std::size_t end = std::min(bytes_.find('\n'), bytes_.size());
        std::string line(bytes_.substr(0, end));
        bytes_.remove_prefix(std::min(end + 1, bytes_.size()));
        return line;
    }

    std::uint8_t Byte() {
        std::uint8_t byte = 0;
        Take(&byte, 1);
        return byte;
    }

    std::int32_t Int32() {
        std::uint8_t raw[4] = {};
        Take(raw, 4);
        return static_cast<std::int32_t>(raw[0] | raw[1] << 8 | raw[2] << 16 |
                                         static_cast<std::uint32_t>(raw[3]) << 24);
    }

    std::size_t Left() const { return bytes_.size(); }

private:
    // Byte by byte: GCC 12.2 at -O2 (full redundancy elimination) miscompiles
    // a memcpy of min(count, size) bytes here, and an empty copy after a short
    // one gave back a byte already read; the builds then disagreed.
    void Take(std::uint8_t* out, std::size_t count) {
        const std::size_t n = std::min(count, bytes_.size());
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = static_cast<std::uint8_t>(bytes_[i]);
        }
        bytes_.remove_prefix(n);
    }

    std::string_view bytes_;
};

std::unique_ptr<ReferenceTable> table;
std::size_t dirtyRecords = 0;
std::FILE* dump = nullptr;

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::optional<std::int64_t> Integer(std::string_view text) {
    const auto value = ParseInteger(text);
    if (!value || IntegerText(*value) != text) {
        return std::nullopt;
    }
    return *value;
}

// "Value: L<N<U" with lower at least 0, upper at most 100, and the nearest
// value clamped between them (to the lower one when they cross).
void CheckBoundsLine(const std::string& line) {
    constexpr std::string_view Head = "Value: ";
    FUZZ_CHECK(line.starts_with(Head), "bounds line \"%s\"", line.c_str());
    const std::string_view numbers = std::string_view(line).substr(Head.size());
    const std::size_t first = numbers.find('<');
    const std::size_t second = numbers.find('<', first + 1);
    FUZZ_CHECK(first != numbers.npos && second != numbers.npos, "bounds line \"%s\"", line.c_str());
    const auto lower = Integer(numbers.substr(0, first));
    const auto nearest = Integer(numbers.substr(first + 1, second - first - 1));
    const auto upper = Integer(numbers.substr(second + 1));
    FUZZ_CHECK(lower && nearest && upper, "bounds line \"%s\"", line.c_str());
    FUZZ_CHECK(*lower >= 0 && *upper <= 100, "bounds line \"%s\"", line.c_str());
    FUZZ_CHECK(*lower <= *upper ? *lower <= *nearest && *nearest <= *upper : *nearest == *lower,
               "bounds line \"%s\"", line.c_str());
}

// "Estimated Value:" and at most five characters, never half of a separator.
std::string_view CheckEstimateLine(const std::string& line) {
    constexpr std::string_view Head = "Estimated Value:";
    FUZZ_CHECK(line.starts_with(Head) && line.ends_with('%') && IsValidUtf8(line),
               "estimate line \"%s\"", line.c_str());
    const std::string_view shown =
        std::string_view(line).substr(Head.size(), line.size() - Head.size() - 1);
    const std::size_t characters = CharacterCount(shown);
    FUZZ_CHECK(characters >= 1 && characters <= 5, "estimate line \"%s\"", line.c_str());
    return shown;
}

// The bound's step when the text is canonical for its parameter.
std::optional<int> GravityStep(const std::string& text) {
    const auto step = std::find(GravityText.begin(), GravityText.end(), text);
    if (step == GravityText.end()) {
        return std::nullopt;
    }
    return static_cast<int>(step - GravityText.begin());
}

std::optional<int> TemperatureStep(const std::string& text) {
    const auto value = Integer(text);
    if (!value || *value < LowestTemperature || *value > HighestTemperature ||
        *value % TemperatureStepWidth != 0) {
        return std::nullopt;
    }
    return static_cast<int>((*value - LowestTemperature) / TemperatureStepWidth);
}

std::optional<int> RadiationStep(const std::string& text) {
    const auto value = Integer(text);
    if (!value || *value < LowestRadiation || *value > HighestRadiation) {
        return std::nullopt;
    }
    return static_cast<int>(*value - LowestRadiation);
}

// The bracket of known values by the rules, record by record in table order.
std::string ExpectedBoundsLine(const ReferenceTable& known, std::array<double, 3> deviations) {
    std::sort(deviations.begin(), deviations.end());
    return BoundsLine(ScanRecordByRecord(known, deviations[0], deviations[1], deviations[2]));
}

// Canonical bounds and a planet on the scales. Out of range exactly when a
// range has zero width or a relative distance exceeds 1; otherwise the
// bracket is that of the record-by-record scan, and for bounds in order the
// estimate shows the first characters of
// 100 * (1 - mean(rel)) * (3 - sum(max(0, 2 rel - 1))) / 3.
void CheckCanonical(const HabitatRange& range, PlanetPosition planet, const ReferenceTable& known,
                    const EvaluationResult& result, std::string_view separator) {
    const std::optional<int> lows[3] = {GravityStep(range.GravityLow),
                                        TemperatureStep(range.TemperatureLow),
                                        RadiationStep(range.RadiationLow)};
    const std::optional<int> highs[3] = {GravityStep(range.GravityHigh),
                                         TemperatureStep(range.TemperatureHigh),
                                         RadiationStep(range.RadiationHigh)};
    const int positions[3] = {planet.Gravity, planet.Temperature, planet.Radiation};
    std::array<double, 3> rel{};
    bool outside = false;
    bool ordered = true;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!lows[i] || !highs[i] || positions[i] < 0 || positions[i] > LastScaleIndex) {
            return;
        }
        const double centre = (*lows[i] + *highs[i]) / 2.0;
        rel[i] = std::abs(positions[i] - centre) / std::abs(centre - *lows[i]);
        outside = outside || *lows[i] == *highs[i] || rel[i] > 1;
        ordered = ordered && *lows[i] < *highs[i];
    }
    FUZZ_CHECK(outside == (result.BoundsLine == BelowZero), "rel %g %g %g gave \"%s\"", rel[0],
               rel[1], rel[2], result.BoundsLine.c_str());
    if (outside) {
        return;
    }
    const std::string bounds =
        ExpectedBoundsLine(known, {rel[0] * 100, rel[1] * 100, rel[2] * 100});
    FUZZ_CHECK(result.BoundsLine == bounds, "bounds line \"%s\", record by record \"%s\"",
               result.BoundsLine.c_str(), bounds.c_str());
    if (!ordered) {
        return;
    }
    double penalty = 0;
    for (const double r : rel) {
        penalty += std::max(0.0, 2 * r - 1);
    }
    const double percent = 100 * (1 - (rel[0] + rel[1] + rel[2]) / 3) * (3 - penalty) / 3;
    const std::string_view cut =
        std::string_view(result.EstimateLine).substr(16, result.EstimateLine.size() - 17);
    std::string shown(cut.substr(0, cut.find(separator)));
    if (shown.size() < cut.size()) {
        shown += '.';
        shown += cut.substr(std::min(cut.size(), shown.size() - 1 + separator.size()));
    }
    if (shown.find('E') != shown.npos) {
        return; // scientific, cut inside its exponent
    }
    char* end = nullptr;
    const double value = std::strtod(shown.c_str(), &end);
    FUZZ_CHECK(*end == '\0' && value >= percent - 0.0101 && value <= percent + 1e-9,
               "estimate \"%s\" for %.17g", result.EstimateLine.c_str(), percent);
}

std::uint64_t Hash(const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 1099511628211ULL;
    }
    return hash;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    table = std::make_unique<ReferenceTable>();
    if (const char* path = std::getenv("TESSOMIR_EVALUATION_DUMP")) {
        dump = std::fopen(path, "a");
        FUZZ_CHECK(dump != nullptr, "cannot open %s", path);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    HabitatRange range;
    range.GravityLow = in.Line();
    range.GravityHigh = in.Line();
    range.TemperatureLow = in.Line();
    range.TemperatureHigh = in.Line();
    range.RadiationLow = in.Line();
    range.RadiationHigh = in.Line();
    PlanetPosition planet;
    planet.Gravity = in.Int32();
    planet.Temperature = in.Int32();
    planet.Radiation = in.Int32();
    const std::uint8_t options = in.Byte();
    const std::uint8_t lastIndexByte = in.Byte();

    std::fill(table->Records.begin(),
              table->Records.begin() + static_cast<std::ptrdiff_t>(dirtyRecords),
              ReferenceRecord{});
    std::size_t count = 0;
    while (in.Left() > 0 && count < MaxRecords) {
        ReferenceRecord& record = table->Records[count++];
        record.Value = in.Int32();
        record.Dev1 = in.Int32();
        record.Dev2 = in.Int32();
        record.Dev3 = in.Int32();
    }
    dirtyRecords = count;
    const std::int32_t last = std::max<std::int32_t>(static_cast<std::int32_t>(count) - 1, 0);
    switch (options & 3) {
    case 0:
        table->LastIndex = last;
        break;
    case 1: // negative: no record at all
        table->LastIndex = -1 - lastIndexByte * 0x800000;
        break;
    case 2: // into the zero records after the ones given
        table->LastIndex = last + lastIndexByte;
        break;
    default: // the whole table, or past its end
        table->LastIndex = MaxLastIndex + lastIndexByte * 0x7FFF80;
        break;
    }
    const std::string_view separator = Separators[(options >> 2) & 3];
    const EvaluationResult result = EvaluatePlanet(range, planet, *table, separator);
    // Every build of the block scan that this processor runs gives the same lines.
    const ScanLevel chosen = ScanLevelInUse();
    for (const ScanLevel level : ScanLevels) {
        if (level != chosen && UseScanLevel(level)) {
            FUZZ_CHECK(EvaluatePlanet(range, planet, *table, separator) == result,
                       "the %s build of the block scan gave other lines", ScanLevelName(level));
        }
    }
    UseScanLevel(chosen);

    if (result.BoundsLine == BelowZero) {
        FUZZ_CHECK(result.EstimateLine == BelowZero, "estimate line \"%s\" below zero",
                   result.EstimateLine.c_str());
    } else {
        CheckBoundsLine(result.BoundsLine);
        CheckEstimateLine(result.EstimateLine);
    }
    CheckCanonical(range, planet, *table, result, separator);
    // libFuzzer tries an empty input of its own first; it is no corpus input.
    if (dump != nullptr && size > 0) {
        std::fprintf(dump, "%016llx %s|%s\n", static_cast<unsigned long long>(Hash(data, size)),
                     result.BoundsLine.c_str(), result.EstimateLine.c_str());
        std::fflush(dump);
    }
    return 0;
}

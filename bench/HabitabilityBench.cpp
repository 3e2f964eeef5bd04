// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The hot paths of the habitability logic, each against the plainest code that
// does the same amount of work: the evaluation against one read of the table,
// the loader against std::from_chars over the file in memory, and the number
// texts against std::from_chars and std::to_chars.

#include "habitability/testing/KnownPlanets.h"
#include "Ratios.h"
#include "habitability/evaluation/PlanetEvaluation.h"
#include "habitability/evaluation/ReferenceScan.h"
#include "habitability/file/ReferenceTableFile.h"
#include "habitability/file/TableChange.h"
#include "habitability/numbers/NumberText.h"
#include "habitability/numbers/ParameterScales.h"
#include "habitability/system/SystemFile.h"
#include "habitability/table/ReferenceTable.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace habitability::evaluation;
using namespace habitability::file;
using namespace habitability::numbers;
using namespace habitability::system;
using namespace habitability::table;

namespace {

const ReferenceTable& FullTable() {
    static const std::unique_ptr<ReferenceTable> table = habitability::testsupport::RealisticTable();
    return *table;
}

const HabitatRange DesignRange{"0.22", "4.40", "-144", "144", "15", "85"};

// Slider positions inside the design range, so that every evaluation scans.
std::vector<PlanetPosition> PlanetsInRange() {
    std::mt19937 random(4);
    std::uniform_int_distribution<int> step(15, 85);
    std::vector<PlanetPosition> planets(64);
    for (PlanetPosition& planet : planets) {
        planet = {step(random), step(random), step(random)};
    }
    return planets;
}

// The bracket of the rules, record after record, for a planet in the design
// range (steps 15 to 85, 14 to 86 and 15 to 85).
Bracket RecordByRecord(const ReferenceTable& table, PlanetPosition planet) {
    const auto percent = [](int position, double low, double high) {
        const double centre = (low + high) / 2;
        return std::abs(position - centre) / std::abs(centre - low) * 100;
    };
    std::array<double, 3> deviations = {percent(planet.Gravity, 15, 85),
                                        percent(planet.Temperature, 14, 86),
                                        percent(planet.Radiation, 15, 85)};
    std::sort(deviations.begin(), deviations.end());
    return ScanRecordByRecord(table, deviations[0], deviations[1], deviations[2]);
}

// With the block loop's build for the level, which the processor must run;
// the one chosen at start-up again afterwards.
void EvaluatePlanetFullTable(benchmark::State& state, ScanLevel level) {
    const ScanLevel chosen = ScanLevelInUse();
    UseScanLevel(level);
    const ReferenceTable& table = FullTable();
    const std::vector<PlanetPosition> planets = PlanetsInRange();
    std::size_t next = 0;
    for (auto _ : state) {
        EvaluationResult result = EvaluatePlanet(DesignRange, planets[next], table, ".");
        benchmark::DoNotOptimize(result);
        next = (next + 1) % planets.size();
    }
    // A fast scan is worth measuring only if it gives the bracket of the rules.
    for (const PlanetPosition planet : planets) {
        if (EvaluatePlanet(DesignRange, planet, table, ".").BoundsLine !=
            BoundsLine(RecordByRecord(table, planet))) {
            state.SkipWithError("the planets must lie in range, bracketed as the rules say");
        }
    }
    UseScanLevel(chosen);
}

std::string EvaluatePlanetName(ScanLevel level) {
    return std::string("EvaluatePlanetFullTable/") + ScanLevelName(level);
}

// The memory-bound limit: every field of every record read once.
void ReadEveryField(benchmark::State& state) {
    const ReferenceTable& table = FullTable();
    for (auto _ : state) {
        benchmark::ClobberMemory();
        std::uint32_t sum = 0;
        for (std::int32_t k = 0; k <= table.LastIndex; ++k) {
            const ReferenceRecord& record = table.Records[static_cast<std::size_t>(k)];
            sum +=
                static_cast<std::uint32_t>(record.Value) ^ static_cast<std::uint32_t>(record.Dev1) ^
                static_cast<std::uint32_t>(record.Dev2) ^ static_cast<std::uint32_t>(record.Dev3);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(ReadEveryField);

// A well-formed planets.dta of records 0 to last of the full table, CR LF
// lines, in a folder of its own that goes when the program ends; with a
// second name there when asked.
class TableFile {
public:
    explicit TableFile(std::int32_t last, bool secondName = false) {
        char folder[] = "/tmp/tessomir-bench-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        folder_ = folder;
        path_ = folder_ / "planets.dta";
        auto table = std::make_unique<ReferenceTable>(FullTable());
        table->LastIndex = last;
        habitability::testsupport::WritePlanetsFile(path_, *table);
        size_ = std::filesystem::file_size(path_);
        if (secondName) {
            std::filesystem::create_hard_link(path_, folder_ / "linked.dta");
        }
    }
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;
    ~TableFile() { std::filesystem::remove_all(folder_); }

    const std::filesystem::path& Path() const { return path_; }
    std::uintmax_t Size() const { return size_; }

    // The file back to as it was written, after a record was added; its
    // signature.
    std::optional<FileSignature> Restore() const {
        std::filesystem::copy_file(path_, Copy(), std::filesystem::copy_options::skip_existing);
        std::filesystem::copy_file(Copy(), path_,
                                   std::filesystem::copy_options::overwrite_existing);
        // On the disk before the change is timed, as a table at rest is: a
        // change's flush then writes only what the change wrote.
        if (const int file = ::open(path_.c_str(), O_RDONLY); file >= 0) {
            ::fsync(file);
            ::close(file);
        }
        return SignatureOf(path_);
    }

private:
    std::filesystem::path Copy() const { return folder_ / "original.dta"; }

    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::uintmax_t size_ = 0;
};

const TableFile& FullTableFile() {
    static const TableFile file(MaxLastIndex);
    return file;
}

void LoadReferenceTableFullFile(benchmark::State& state) {
    const TableFile& file = FullTableFile();
    auto table = std::make_unique<ReferenceTable>();
    for (auto _ : state) {
        auto error = LoadReferenceTable(*table, file.Path());
        benchmark::DoNotOptimize(error);
    }
    if (table->LastIndex != MaxLastIndex || table->Records != FullTable().Records) {
        state.SkipWithError("the file did not load as written");
    }
}
BENCHMARK(LoadReferenceTableFullFile);

// One short of full, written afresh before each timed step so that every
// append finds the same file.
const TableFile& HundredThousandFile() {
    static const TableFile file(MaxLastIndex - 1);
    return file;
}

// The same with a second name, which only a write in place keeps.
const TableFile& HundredThousandLinkedFile() {
    static const TableFile file(MaxLastIndex - 1, true);
    return file;
}

// A change of the table's file as the window makes it: the file opened and
// locked, its signature checked and its bytes read, the new content written
// beside the old file with the old one's owner, permissions and attributes
// (or in place, for a file of two names) and flushed, read back and checked
// against the table in use, then put in place. holds tells whether the
// result is the change's.
template <class Holds>
void ChangeFile(benchmark::State& state, const TableFile& file, const RecordChange& change,
                const Holds& holds) {
    auto inUse = std::make_unique<ReferenceTable>();
    auto result = std::make_unique<ReferenceTable>();
    file.Restore();
    if (LoadReferenceTable(*inUse, file.Path())) {
        state.SkipWithError("the table did not load");
        return;
    }
    std::optional<ChangeError> error;
    for (auto _ : state) {
        state.PauseTiming();
        const auto signature = file.Restore();
        state.ResumeTiming();
        error = ChangeTableFile(file.Path(), change, signature, *result, inUse.get());
    }
    if (error || !holds(*inUse, *result)) {
        state.SkipWithError("the change was not made");
    }
}

// Adding a record, as Add Known Planet does.
void AppendRecord(benchmark::State& state, const TableFile& file) {
    ChangeFile(state, file, AddRecords{{{77, 1, 2, 3}}},
               [](const ReferenceTable&, const ReferenceTable& result) {
                   return result.LastIndex == MaxLastIndex;
               });
}
void AppendRecordHundredThousand(benchmark::State& state) {
    AppendRecord(state, HundredThousandFile());
}
BENCHMARK(AppendRecordHundredThousand);

void AppendRecordInPlaceHundredThousand(benchmark::State& state) {
    AppendRecord(state, HundredThousandLinkedFile());
}
BENCHMARK(AppendRecordInPlaceHundredThousand);

// Removing a record from the middle as the list of known planets does, with
// the half of the file after the record moved.
void RemoveRecord(benchmark::State& state, const TableFile& file) {
    constexpr std::int32_t Removed = 50'000;
    ChangeFile(state, file, RemoveRecordAt{Removed},
               [](const ReferenceTable& inUse, const ReferenceTable& result) {
                   return result.LastIndex == MaxLastIndex - 2 &&
                          result.Records[Removed] == inUse.Records[Removed + 1];
               });
}
void RemoveRecordHundredThousand(benchmark::State& state) {
    RemoveRecord(state, HundredThousandFile());
}
BENCHMARK(RemoveRecordHundredThousand);

// In place, that half of the file first goes into the journal.
void RemoveRecordInPlaceHundredThousand(benchmark::State& state) {
    RemoveRecord(state, HundredThousandLinkedFile());
}
BENCHMARK(RemoveRecordInPlaceHundredThousand);

// Undoing that removal, as Undo does: the record's line spliced back where it
// was, with the same lock, checks, writing and read-back as a change.
void UndoRemovalHundredThousand(benchmark::State& state) {
    constexpr std::int32_t Removed = 50'000;
    const TableFile& file = HundredThousandFile();
    auto inUse = std::make_unique<ReferenceTable>();
    auto removed = std::make_unique<ReferenceTable>();
    auto result = std::make_unique<ReferenceTable>();
    file.Restore();
    if (LoadReferenceTable(*inUse, file.Path())) {
        state.SkipWithError("the table did not load");
        return;
    }
    std::optional<ChangeError> error;
    for (auto _ : state) {
        state.PauseTiming();
        ByteSplice undo;
        error = ChangeTableFile(file.Path(), RemoveRecordAt{Removed}, file.Restore(), *removed,
                                inUse.get(), &undo);
        const auto signature = SignatureOf(file.Path());
        state.ResumeTiming();
        if (!error)
            error = SpliceTableFile(file.Path(), undo, signature, *result);
    }
    if (error || result->LastIndex != inUse->LastIndex ||
        result->Records[Removed] != inUse->Records[Removed]) {
        state.SkipWithError("the removal was not undone");
    }
    file.Restore();
}
BENCHMARK(UndoRemovalHundredThousand);

void LoadReferenceTableHundredThousand(benchmark::State& state) {
    const TableFile& file = HundredThousandFile();
    file.Restore();
    auto table = std::make_unique<ReferenceTable>();
    for (auto _ : state) {
        auto error = LoadReferenceTable(*table, file.Path());
        benchmark::DoNotOptimize(error);
    }
    if (table->LastIndex != MaxLastIndex - 1) {
        state.SkipWithError("the file did not load as written");
    }
}
BENCHMARK(LoadReferenceTableHundredThousand);

// The same file read whole into memory and every token converted, with no
// checks beyond what std::from_chars does.
void ReadFileAndFromChars(benchmark::State& state) {
    const TableFile& file = FullTableFile();
    std::vector<char> text;
    std::vector<std::int32_t> fields(4 * static_cast<std::size_t>(ReferenceCapacity));
    for (auto _ : state) {
        const int fd = ::open(file.Path().c_str(), O_RDONLY);
        struct stat status {};
        ::fstat(fd, &status);
        text.resize(static_cast<std::size_t>(status.st_size));
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);

        const char* p = text.data();
        const char* const end = p + got;
        std::size_t field = 0;
        for (;;) {
            while (p != end && static_cast<unsigned char>(*p) <= ' ') {
                ++p;
            }
            if (p == end || field == fields.size()) {
                break;
            }
            p = std::from_chars(p, end, fields[field++]).ptr;
        }
        benchmark::DoNotOptimize(fields.data());
        benchmark::ClobberMemory();
    }
    if (fields[4 * MaxLastIndex + 3] != FullTable().Records[MaxLastIndex].Dev3) {
        state.SkipWithError("the file did not convert as written");
    }
}
BENCHMARK(ReadFileAndFromChars);

// The texts the program converts: every bound text on the scales.
std::vector<std::string> BoundTexts() {
    std::vector<std::string> texts;
    for (std::string_view gravity : GravityText) {
        texts.emplace_back(gravity);
    }
    for (int k = 0; k <= LastScaleIndex; ++k) {
        texts.push_back(std::to_string((k - 50) * 4));
        texts.push_back(std::to_string(k));
    }
    return texts;
}

// The integer texts among them, as planets.dta holds too.
std::vector<std::string> IntegerTexts() {
    std::vector<std::string> texts;
    for (int k = 0; k <= LastScaleIndex; ++k) {
        texts.push_back(std::to_string((k - 50) * 4));
        texts.push_back(std::to_string(k));
    }
    return texts;
}

void ParseDecimalBoundTexts(benchmark::State& state) {
    const std::vector<std::string> texts = BoundTexts();
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& text : texts) {
            sum += ParseDecimal(text).value_or(0.0);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(ParseDecimalBoundTexts);

void FromCharsDoubleBoundTexts(benchmark::State& state) {
    const std::vector<std::string> texts = BoundTexts();
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& text : texts) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(FromCharsDoubleBoundTexts);

void ParseIntegerTexts(benchmark::State& state) {
    const std::vector<std::string> texts = IntegerTexts();
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (const std::string& text : texts) {
            sum ^= ParseInteger(text).value_or(0);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(ParseIntegerTexts);

void FromCharsIntegerTexts(benchmark::State& state) {
    const std::vector<std::string> texts = IntegerTexts();
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (const std::string& text : texts) {
            std::int32_t value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            sum ^= value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(FromCharsIntegerTexts);

// Estimates as the evaluation formats them: percentages with all their digits,
// and the round and short ones.
std::vector<double> Estimates() {
    std::mt19937 random(15);
    std::uniform_real_distribution<double> percent(0, 133);
    std::vector<double> values = {100,     400.0 / 7, 200.0 / 3, 76.3227513227513, 6.79012345679012,
                                  0.00123, 1.5e-6};
    while (values.size() < 256) {
        values.push_back(percent(random));
    }
    return values;
}

void FormatGeneralEstimates(benchmark::State& state) {
    const std::vector<double> values = Estimates();
    for (auto _ : state) {
        std::size_t length = 0;
        for (const double value : values) {
            length += FormatGeneral(value, ".").size();
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(FormatGeneralEstimates);

void ToCharsGeneral15Estimates(benchmark::State& state) {
    const std::vector<double> values = Estimates();
    for (auto _ : state) {
        std::size_t length = 0;
        for (const double value : values) {
            char text[32];
            const auto result =
                std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
            length += static_cast<std::size_t>(result.ptr - text);
            benchmark::DoNotOptimize(text);
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(ToCharsGeneral15Estimates);

} // namespace

int main(int argc, char** argv) {
    const double fileBytes = static_cast<double>(FullTableFile().Size());
    const double texts = static_cast<double>(BoundTexts().size());
    const double integers = static_cast<double>(IntegerTexts().size());
    const double estimates = static_cast<double>(Estimates().size());
    // One figure for each build of the block loop that this processor runs.
    std::vector<bench::Ratio> ratios;
    for (const ScanLevel level : ScanLevels) {
        if (ProcessorRuns(level)) {
            benchmark::RegisterBenchmark(EvaluatePlanetName(level).c_str(), EvaluatePlanetFullTable,
                                         level);
            ratios.push_back({std::string("EvaluatePlanet ") + ScanLevelName(level) +
                                  ", 100,001 records / read every field",
                              EvaluatePlanetName(level), "ReadEveryField", 1.5, ReferenceCapacity,
                              "records"});
        }
    }
    ratios.insert(
        ratios.end(),
        {
            {"LoadReferenceTable, 100,001 lines / read + from_chars", "LoadReferenceTableFullFile",
             "ReadFileAndFromChars", 1.5, fileBytes, "B"},
            {"ParseDecimal / from_chars, bound texts", "ParseDecimalBoundTexts",
             "FromCharsDoubleBoundTexts", 1.5, texts, "texts"},
            {"ParseInteger / from_chars, integer texts", "ParseIntegerTexts",
             "FromCharsIntegerTexts", 1.5, integers, "texts"},
            {"FormatGeneral / to_chars general 15, estimates", "FormatGeneralEstimates",
             "ToCharsGeneral15Estimates", 1.6, estimates, "numbers"},
            {"AppendRecord, 100,000 records / LoadReferenceTable", "AppendRecordHundredThousand",
             "LoadReferenceTableHundredThousand", 3, MaxLastIndex, "records"},
            {"AppendRecord in place, 100,000 records / LoadReferenceTable",
             "AppendRecordInPlaceHundredThousand", "LoadReferenceTableHundredThousand", 3,
             MaxLastIndex, "records"},
            {"ChangeTableFile removing record 50,000 of 100,000 / LoadReferenceTable",
             "RemoveRecordHundredThousand", "LoadReferenceTableHundredThousand", 3, MaxLastIndex,
             "records"},
            {"ChangeTableFile removing record 50,000 of 100,000 in place / LoadReferenceTable",
             "RemoveRecordInPlaceHundredThousand", "LoadReferenceTableHundredThousand", 3,
             MaxLastIndex, "records"},
            {"SpliceTableFile undoing that removal / LoadReferenceTable",
             "UndoRemovalHundredThousand", "LoadReferenceTableHundredThousand", 3, MaxLastIndex,
             "records"},
        });
    return bench::RunAndPrintRatios(argc, argv, ratios);
}

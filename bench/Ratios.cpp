#include "Ratios.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace bench {

namespace {

// Shows only the median and the coefficient of variation of each benchmark,
// and keeps the CPU time per iteration of every repetition for the ratios.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                seconds_[run.run_name.function_name].push_back(run.cpu_accumulated_time /
                                                               static_cast<double>(run.iterations));
            }
            const bool single = run.repetitions <= 1;
            const bool summary = run.run_type == Run::RT_Aggregate &&
                                 (run.aggregate_name == "median" || run.aggregate_name == "cv");
            if (single || summary) {
                shown.push_back(run);
            }
        }
        if (!shown.empty()) {
            ConsoleReporter::ReportRuns(shown);
        }
    }

    // The median CPU seconds per iteration; 0 when the benchmark did not run.
    double Median(const std::string& name) const {
        const auto found = seconds_.find(name);
        if (found == seconds_.end() || found->second.empty()) {
            return 0;
        }
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const std::size_t mid = times.size() / 2;
        return times.size() % 2 == 1 ? times[mid] : (times[mid - 1] + times[mid]) / 2;
    }

    std::size_t Repetitions(const std::string& name) const {
        const auto found = seconds_.find(name);
        return found == seconds_.end() ? 0 : found->second.size();
    }

private:
    std::map<std::string, std::vector<double>> seconds_;
};

std::string Time(double seconds) {
    char text[32];
    if (seconds < 1e-6) {
        std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    } else if (seconds < 1e-3) {
        std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    } else {
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    }
    return text;
}

std::string PerSecond(double amount, const std::string& unit) {
    const char* prefix = "";
    if (amount >= 1e9) {
        amount /= 1e9;
        prefix = "G";
    } else if (amount >= 1e6) {
        amount /= 1e6;
        prefix = "M";
    } else if (amount >= 1e3) {
        amount /= 1e3;
        prefix = "k";
    }
    const bool joined = unit.size() == 1; // "MB/s", but "M records/s"
    char text[64];
    std::snprintf(text, sizeof text, "%.3g %s%s%s/s", amount, prefix, joined ? "" : " ",
                  unit.c_str());
    return text;
}

} // namespace

int RunAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    // Defaults first, so that the caller's own flags override them.
    std::vector<char*> args{argv[0]};
    char repetitions[] = "--benchmark_repetitions=15";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char minTime[] = "--benchmark_min_time=0.2";
    args.insert(args.end(), {repetitions, interleaving, minTime});
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nRatios: median CPU time of subject / baseline, in the same run\n");
    for (const Ratio& ratio : ratios) {
        const double subject = reporter.Median(ratio.Subject);
        const double baseline = reporter.Median(ratio.Baseline);
        if (subject <= 0 || baseline <= 0) {
            std::printf("  %-56s not run\n", ratio.What.c_str());
            continue;
        }
        const double value = subject / baseline;
        std::printf(
            "  %-56s %10s / %10s = %5.2f  goal <= %-3g  %-6s %zu reps", ratio.What.c_str(),
            Time(subject).c_str(), Time(baseline).c_str(), value, ratio.Goal,
            value <= ratio.Goal ? "met" : "MISSED",
            std::min(reporter.Repetitions(ratio.Subject), reporter.Repetitions(ratio.Baseline)));
        if (ratio.Amount > 0) {
            std::printf("  %s", PerSecond(ratio.Amount / subject, ratio.Unit).c_str());
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    return 0;
}

} // namespace bench

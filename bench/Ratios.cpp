// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "Ratios.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string_view>

namespace bench {

namespace {

// Takes a copy to sort, so the caller keeps its times in round order. An even count gives the mean
// of the middle two, 2.5 for 4, 1, 3, 2; no values give 0, which the callers take as no time.
double MedianOf(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The coefficient of variation, in percent.
double SpreadOf(const std::vector<double>& values) {
    // The division by n - 1 needs two values. For 9 and 11 the mean is 10 and the squares add up
    // to 2, which gives 14.1 percent.
    if (values.size() < 2) {
        return 0;
    }
    double mean = 0;
    for (const double value : values) {
        mean += value;
    }
    mean /= static_cast<double>(values.size());
    double squares = 0;
    for (const double value : values) {
        squares += (value - mean) * (value - mean);
    }
    return 100 * std::sqrt(squares / static_cast<double>(values.size() - 1)) / mean;
}

// Keeps, for every benchmark, the CPU time per iteration of each round; shows
// nothing but the machine's description, once.
class RoundReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        // The library calls this anew for each RunSpecifiedBenchmarks, and each round makes
        // several of those.
        if (!described_) {
            PrintBasicContext(&GetErrorStream(), context);
            described_ = true;
        }
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<double> seconds;
        std::string name;
        for (const Run& run : runs) {
            // Aggregate rows, such as the mean of repetitions, are not measurements of their own.
            if (run.run_type != Run::RT_Iteration) {
                continue;
            }
            name = run.run_name.function_name;
            if (run.error_occurred) {
                errors_[name] = run.error_message;
            } else if (run.iterations > 0) {
                // cpu_accumulated_time covers all iterations: 0.2 s over 1,000 of them is 200 us
                // each.
                seconds.push_back(run.cpu_accumulated_time / static_cast<double>(run.iterations));
            }
        }
        if (!seconds.empty()) {
            rounds_[name].push_back(MedianOf(seconds));
        }
        // Set to 0 when there is no time, so that a failed run cannot leave an earlier round's
        // time to be paired.
        latest_[name] = MedianOf(seconds);
    }

    // The CPU seconds per iteration of the benchmark's latest run; 0 if it
    // failed or never ran.
    double Latest(const std::string& name) const {
        const auto found = latest_.find(name);
        return found == latest_.end() ? 0 : found->second;
    }

    // The CPU seconds per iteration in each round, in the order of the rounds.
    const std::vector<double>& Rounds(const std::string& name) const {
        // Gives the returned reference something to refer to that outlives the call.
        static const std::vector<double> none;
        const auto found = rounds_.find(name);
        return found == rounds_.end() ? none : found->second;
    }

    const std::map<std::string, std::string>& Errors() const { return errors_; }

private:
    bool described_ = false;
    std::map<std::string, std::vector<double>> rounds_;
    std::map<std::string, double> latest_;
    std::map<std::string, std::string> errors_;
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

// An amount of 1.5e9 with the unit "B" reads 1.5 GB/s, and 5e6 with "records" reads 5 M records/s.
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

// The benchmarks must be registered before the call. Returns 1 for arguments left unrecognised and
// 0 otherwise, even when a goal is missed or a benchmark fails: those show in the printed text
// alone.
int RunAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    // A default first, so that the caller's own flags override it; --rounds is
    // ours.
    int rounds = 15;
    char minTime[] = "--benchmark_min_time=0.2";
    std::vector<char*> args{argv[0], minTime};
    for (int i = 1; i < argc; ++i) {
        constexpr std::string_view RoundsFlag = "--rounds=";
        if (std::string_view(argv[i]).substr(0, RoundsFlag.size()) == RoundsFlag) {
            // atoi gives 0 for text that is not a number, so the lower limit turns that into one
            // round.
            rounds = std::max(1, std::atoi(argv[i] + RoundsFlag.size()));
        } else {
            args.push_back(argv[i]);
        }
    }
    // Counted before the closing null is added, as argc does not count the null that ends argv.
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }

    // Each subject runs right beside its baseline, first and second by turns,
    // so that both see the same load on the machine.
    // A baseline shared by several subjects runs beside each of them, and each
    // ratio takes only the times of its own pairs.
    // --benchmark_filter picks the ratios whose subject it matches.
    const std::string pattern = benchmark::GetBenchmarkFilter();
    // As an expression, "all" would look for those letters in the names; the empty one matches
    // every name.
    const std::regex filter(pattern == "all" ? "" : pattern);
    const auto chosen = [&](const Ratio& ratio) {
        return std::regex_search(ratio.Subject, filter);
    };
    RoundReporter reporter;
    // Both lists are indexed like ratios; an entry stays empty when its ratio is not chosen or
    // none of its pairs gave two times.
    std::vector<std::vector<double>> subjectTimes(ratios.size());
    std::vector<std::vector<double>> pairRatios(ratios.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            const Ratio& ratio = ratios[i];
            if (!chosen(ratio)) {
                continue;
            }
            const bool subjectFirst = round % 2 == 0;
            for (const std::string* name : {subjectFirst ? &ratio.Subject : &ratio.Baseline,
                                            subjectFirst ? &ratio.Baseline : &ratio.Subject}) {
                // The name is matched as a regular expression, and the anchors keep benchmarks
                // whose names merely contain it from running too. Passing it here takes the place
                // of the filter flag, which was applied to the ratios above.
                benchmark::RunSpecifiedBenchmarks(&reporter, "^" + *name + "$");
            }
            const double subject = reporter.Latest(ratio.Subject);
            const double baseline = reporter.Latest(ratio.Baseline);
            // A time of 0 means there was no usable run, so the pair is dropped, and the division
            // below never meets a zero.
            if (subject > 0 && baseline > 0) {
                subjectTimes[i].push_back(subject);
                // Dividing within the pair cancels a load that slows both alike: 2 ms / 1 ms and 6
                // ms / 3 ms both give 2.
                pairRatios[i].push_back(subject / baseline);
            }
        }
    }
    benchmark::Shutdown();

    std::printf("\n  %-34s %10s %8s %7s\n", "Benchmark", "median", "spread", "runs");
    std::vector<std::string> shown;
    for (const Ratio& ratio : ratios) {
        if (!chosen(ratio)) {
            continue;
        }
        for (const std::string& name : {ratio.Subject, ratio.Baseline}) {
            if (std::find(shown.begin(), shown.end(), name) != shown.end()) {
                continue;
            }
            shown.push_back(name);
            // Takes in every timed run of the name, so a baseline shared by three subjects shows
            // 45 runs after 15 rounds.
            const std::vector<double>& times = reporter.Rounds(name);
            std::printf("  %-34s %10s %7.1f%% %7zu\n", name.c_str(), Time(MedianOf(times)).c_str(),
                        SpreadOf(times), times.size());
        }
    }
    for (const auto& [name, error] : reporter.Errors()) {
        std::printf("  %-34s failed: %s\n", name.c_str(), error.c_str());
    }

    std::printf("\nRatios: CPU time of subject / baseline, each round's pair run side by side\n");
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const Ratio& ratio = ratios[i];
        if (!chosen(ratio)) {
            continue;
        }
        if (pairRatios[i].empty()) {
            std::printf("  %-56s not run\n", ratio.What.c_str());
            continue;
        }
        const double seconds = MedianOf(subjectTimes[i]);
        // The median of the pairs' ratios, which need not equal the quotient of the two times
        // printed beside it.
        const double value = MedianOf(pairRatios[i]);
        std::printf("  %-56s %10s / %10s = %5.2f  goal <= %-3g  %s", ratio.What.c_str(),
                    Time(seconds).c_str(), Time(MedianOf(reporter.Rounds(ratio.Baseline))).c_str(),
                    value, ratio.Goal, value <= ratio.Goal ? "met   " : "MISSED");
        // Only times above 0 were kept, so seconds is not 0 here. An amount of 100,000 records at
        // a median of 50 us makes 2e9 a second, printed as 2 G records/s.
        if (ratio.Amount > 0) {
            std::printf("  %s", PerSecond(ratio.Amount / seconds, ratio.Unit).c_str());
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    return 0;
}

} // namespace bench

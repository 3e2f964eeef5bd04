#pragma once

#include <string>
#include <vector>

// Absolute times drift on a shared machine, so every figure is a ratio to a
// baseline measured in the same run, repetitions of the two interleaved.
namespace bench {

// The subject's median CPU time over the baseline's, with its goal.
struct Ratio {
    std::string What;
    std::string Subject;  // benchmark name
    std::string Baseline; // benchmark name
    double Goal = 0;      // the ratio must not exceed it
    // The subject's throughput: Amount of Unit per iteration (100001 "records",
    // bytes as "B"), shown per second with a metric prefix.
    double Amount = 0;
    std::string Unit;
};

// Runs the registered benchmarks, by default 15 repetitions in random order, and
// shows the median of each; then prints the ratios, one line each, under a
// line starting "Ratios". Returns the process exit code.
int RunAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

} // namespace bench

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

// Absolute times drift on a shared machine, so every figure is a ratio to a
// baseline measured in the same run, repetitions of the two interleaved.
namespace bench {

// The subject's CPU time over the baseline's, with its goal.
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

// Runs each subject and its baseline side by side, first and second by turns,
// in rounds (15, or --rounds=N), and prints the median time of each benchmark
// and then the ratios, one line each, under a line starting "Ratios". A ratio
// is the median over the rounds of the subject's time over the baseline's.
// Returns the process exit code.
int RunAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

} // namespace bench

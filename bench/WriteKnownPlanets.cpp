// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Writes the benchmarks' full table of known planets as a planets.dta, for
// measuring the program itself with it.
#include "habitability/testing/KnownPlanets.h"

#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: WriteKnownPlanets FILE\n";
        return 1;
    }
    habitability::testsupport::WritePlanetsFile(argv[1], *habitability::testsupport::RealisticTable());
    return 0;
}

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// One known planet against the planet: its standing and distance, held to
// the bracket that the block scan finds, and when the known planets disagree.
#include "habitability/evaluation/RecordStanding.h"

#include "habitability/testing/KnownPlanets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>

namespace habitability::evaluation {

using table::ReferenceRecord;

namespace {

TEST(RecordStandingTest, StandingAndDistanceOfOneRecord) {
    const std::array<double, 3> planet = {10, 20.5, 30};
    struct Case {
        ReferenceRecord record;
        Standing standing;
        double distance;
    };
    const Case cases[] = {
        {{50, 10, 20, 30}, Standing::AtLeastAsClose, 0.5},
        {{50, 0, 0, 0}, Standing::AtLeastAsClose, 60.5},
        {{50, 10, 21, 30}, Standing::AtLeastAsFar, 0.5},
        {{50, 100, 100, 100}, Standing::AtLeastAsFar, 239.5},
        {{50, 5, 25, 30}, Standing::Neither, 9.5},
        {{50, 11, 20, 30}, Standing::Neither, 1.5},
        {{50, -7, 20, 1000}, Standing::Neither, 987.5},
    };
    for (const Case& c : cases) {
        const ReferenceRecord& r = c.record;
        EXPECT_EQ(c.standing, StandingOf(r, planet)) << r.Dev1 << ' ' << r.Dev2 << ' ' << r.Dev3;
        EXPECT_DOUBLE_EQ(c.distance, DistanceOf(r, planet)) << r.Dev1 << ' ' << r.Dev2;
    }
    // The planet's very deviations are both: they count as at least as close.
    const ReferenceRecord same{50, 10, 20, 30};
    EXPECT_EQ(Standing::AtLeastAsClose, StandingOf(same, {10, 20, 30}));
    EXPECT_TRUE(AtLeastAsFar(same, 10, 20, 30));
}

// The bracket as the standings and distances tell it, worked out apart from
// any scan: the block scan must find the same, so that a record shown as
// closer or farther is one the bracket counted as such.
TEST(RecordStandingTest, StandingsGiveTheBracketTheScanFinds) {
    const auto full = habitability::testsupport::RealisticTable();
    std::mt19937 random(41);
    std::uniform_real_distribution<double> percent(0, 100);
    for (const std::int32_t last : {0, 2, 1999, table::MaxLastIndex}) {
        full->LastIndex = last;
        for (int planet = 0; planet < 8; ++planet) {
            std::array<double, 3> sorted = {percent(random), percent(random), percent(random)};
            std::sort(sorted.begin(), sorted.end());
            Bracket expected;
            double best = 1000;
            std::int32_t nearest = -1;
            for (std::int32_t k = 0; k <= last; ++k) {
                const ReferenceRecord& r = full->Records[std::size_t(k)];
                if (AtLeastAsClose(r, sorted[0], sorted[1], sorted[2]))
                    expected.Upper = std::min(expected.Upper, r.Value);
                if (AtLeastAsFar(r, sorted[0], sorted[1], sorted[2]))
                    expected.Lower = std::max(expected.Lower, r.Value);
                if (DistanceOf(r, sorted) < best) {
                    best = DistanceOf(r, sorted);
                    nearest = k;
                }
            }
            // Kept under the high, then over the low.
            expected.Nearest =
                std::max(expected.Lower,
                         std::min(expected.Upper, full->Records[std::size_t(nearest)].Value));
            const Bracket scanned = ScanReferenceTable(*full, sorted[0], sorted[1], sorted[2]);
            EXPECT_EQ(expected, scanned)
                << last << " records, " << sorted[0] << ' ' << sorted[1] << ' ' << sorted[2];
            EXPECT_EQ(Disagree(scanned), scanned.Lower > scanned.Upper);
        }
    }
}

TEST(RecordStandingTest, DisagreementNamesTheRecordsOfTheLowAndTheHigh) {
    struct Case {
        BracketSources sources;
        std::optional<Disagreement> disagreement;
    };
    const Case cases[] = {
        {{{60, 60, 40}, 3, 1, 2}, Disagreement{3, 2}},
        {{{100, 100, 28}, 1, 0, 0}, Disagreement{1, 0}},
        {{{30, 60, 90}, 2, 1, 0}, std::nullopt},
        {{{50, 50, 50}, 2, 1, 0}, std::nullopt},
        {{{0, 0, 100}, -1, -1, -1}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.disagreement, DisagreementOf(c.sources))
            << c.sources.Values.Lower << '<' << c.sources.Values.Upper;
        EXPECT_EQ(c.disagreement.has_value(), Disagree(c.sources.Values));
    }
}

} // namespace

} // namespace habitability::evaluation

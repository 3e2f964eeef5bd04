// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Importing another table: each imported record is already known, new, or
// gives known deviations another value, counted once however often the
// imported file repeats it; the records to add keep the imported order.
#include "habitability/file/TableImport.h"

#include "habitability/testing/TableFileFixtures.h"

namespace habitability::file {

using table::LoadFailure;
using table::ReferenceCapacity;
using table::ReferenceRecord;
using testsupport::TempFolder;
using testsupport::Utf16;

namespace {

inline void PrintTo(const ImportedRecord& r, std::ostream* os) {
    *os << "#" << r.Index << " ";
    PrintTo(r.Record, os);
}

inline void PrintTo(const ImportConflict& c, std::ostream* os) {
    PrintTo(c.Imported, os);
    *os << " against " << c.KnownValue << (c.KnownFromImport ? " imported" : " known");
}

struct PlanCase {
    const char* Name;
    std::vector<ReferenceRecord> Known;
    std::vector<ReferenceRecord> Imported;
    std::vector<ImportedRecord> New;
    std::vector<ImportConflict> Conflicts;
    std::int32_t AlreadyKnown;
};

const ReferenceRecord A{90, 5, 10, 20};
const ReferenceRecord B{60, 20, 30, 40};
const ReferenceRecord C{30, 40, 60, 80};
// C's deviations with another value, and a permutation of A's deviations,
// which is another planet.
const ReferenceRecord OtherC{35, 40, 60, 80};
const ReferenceRecord ShuffledA{90, 10, 5, 20};

const PlanCase PlanCases[] = {
    {"nothing to import", {A, B}, {}, {}, {}, 0},
    {"into an empty table", {}, {A, B}, {{0, A}, {1, B}}, {}, 0},
    {"nothing new: the table imported into itself", {A, B, C}, {A, B, C}, {}, {}, 3},
    {"known ones skipped, new ones in the imported order",
     {A},
     {C, A, B, ShuffledA},
     {{0, C}, {2, B}, {3, ShuffledA}},
     {},
     1},
    {"a record repeated in the import counts once", {A}, {B, A, B, B, A}, {{0, B}}, {}, 4},
    {"known deviations with another value",
     {A, C},
     {B, OtherC},
     {{0, B}},
     {{{1, OtherC}, 30, false}},
     0},
    {"a conflict repeated counts once, the repeats are known",
     {C},
     {OtherC, OtherC},
     {},
     {{{0, OtherC}, 30, false}},
     1},
    {"two imported records conflicting with each other",
     {A},
     {OtherC, B, C, {36, 40, 60, 80}},
     {{0, OtherC}, {1, B}},
     {{{2, C}, 35, true}, {{3, {36, 40, 60, 80}}, 35, true}},
     0},
    {"the table's first value of its deviations is the one shown",
     {C, OtherC},
     {{37, 40, 60, 80}, OtherC},
     {},
     {{{0, {37, 40, 60, 80}}, 30, false}},
     1},
    {"extreme numbers",
     {{INT32_MIN, INT32_MAX, 0, -1}},
     {{INT32_MAX, INT32_MAX, 0, -1}, {INT32_MIN, INT32_MAX, 0, -1}, {0, -1, 0, INT32_MAX}},
     {{2, {0, -1, 0, INT32_MAX}}},
     {{{0, {INT32_MAX, INT32_MAX, 0, -1}}, INT32_MIN, false}},
     1},
};

TEST(TableImportTest, SortsEachImportedRecord) {
    for (const PlanCase& c : PlanCases) {
        SCOPED_TRACE(c.Name);
        const ImportPlan plan = PlanImport(c.Known, c.Imported);
        EXPECT_EQ(plan.New, c.New);
        EXPECT_EQ(plan.Conflicts, c.Conflicts);
        EXPECT_EQ(plan.AlreadyKnown, c.AlreadyKnown);
        // Every imported record is counted once.
        EXPECT_EQ(plan.New.size() + plan.Conflicts.size() + std::size_t(plan.AlreadyKnown),
                  c.Imported.size());
    }
}

TEST(TableImportTest, RecordsToAddKeepTheImportedOrder) {
    const ImportPlan plan = PlanImport({{A, C}}, {{OtherC, B, {36, 5, 10, 20}, ShuffledA}});
    ASSERT_EQ(plan.Conflicts.size(), 2u);
    const struct {
        std::vector<bool> Keep;
        std::vector<ReferenceRecord> Added;
    } cases[] = {
        {{}, {B, ShuffledA}},
        {{false, false}, {B, ShuffledA}},
        {{true, false}, {OtherC, B, ShuffledA}},
        {{false, true}, {B, {36, 5, 10, 20}, ShuffledA}},
        {{true, true}, {OtherC, B, {36, 5, 10, 20}, ShuffledA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Keep));
        EXPECT_EQ(RecordsToAdd(plan, c.Keep), c.Added);
    }
}

// A full table against an import as large: half of it known, a quarter with
// other values, a quarter new.
TEST(TableImportTest, FullTableAgainstAsLargeAnImport) {
    std::vector<ReferenceRecord> known;
    std::vector<ReferenceRecord> imported;
    for (std::int32_t i = 0; i < ReferenceCapacity; ++i)
        known.push_back({i % 101, i / 10000, i / 100 % 100, i % 100});
    for (std::int32_t i = 0; i < 100000; ++i) {
        ReferenceRecord record = known[std::size_t(99999 - i)];
        if (i % 4 == 1)
            record.Value += 1000;
        else if (i % 4 == 3)
            record.Dev1 += 100;
        imported.push_back(record);
    }
    const ImportPlan plan = PlanImport(known, imported);
    EXPECT_EQ(plan.AlreadyKnown, 50000);
    ASSERT_EQ(plan.Conflicts.size(), 25000u);
    ASSERT_EQ(plan.New.size(), 25000u);
    EXPECT_EQ(plan.Conflicts[1].Imported.Index, 5);
    EXPECT_EQ(plan.Conflicts[1].KnownValue, known[99994].Value);
    EXPECT_EQ(plan.New.back().Index, 99999);
    EXPECT_EQ(plan.New.back().Record, (ReferenceRecord{0, 100, 0, 0}));
    EXPECT_EQ(RecordsToAdd(plan, std::vector<bool>(25000, true)).size(), 50000u);
}

TEST(TableImportTest, LoadsWhatTheLoaderReads) {
    TempFolder folder;
    const struct {
        const char* Name;
        std::string Bytes;
        std::vector<ReferenceRecord> Records;
        std::optional<LoadFailure> Failure = std::nullopt;
    } cases[] = {
        {"UTF-16 with CR line ends, no line end at the end",
         Utf16("90 5 10 20\r60 20 30 40", false, true),
         {A, B}},
        {"Latin-1 with a note", "90 5 10 20 caf\xE9\n", {A}},
        {"no records", "\r\n\r\n", {}},
        {"empty", "", {}},
        {"the default record written out", "100 0 0 0\n", {{100, 0, 0, 0}}},
        {"a word", "90 5 ten 20\n", {}, LoadFailure::InvalidNumericInput},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<ReferenceRecord> records{C};
        const auto error = LoadImportedRecords(folder.Write("friend.dta", c.Bytes), records);
        EXPECT_EQ(error ? std::optional(error->Kind) : std::nullopt, c.Failure);
        if (!c.Failure) {
            EXPECT_EQ(records, c.Records);
        }
    }
    std::vector<ReferenceRecord> records;
    const auto missing = LoadImportedRecords(folder.Path() / "none.dta", records);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Kind, LoadFailure::FileNotFound);
}

} // namespace
} // namespace habitability::file

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/ResultExplanations.h"

#include "habitability/table/ReferenceTable.h"

#include <QDir>
#include <QTest>
#include <memory>

using namespace tessomir::texts;

// Checks the table's description and the two result lines against exact English texts. The
// description is tested by rows, on a table of which just the last index and the first record's
// value are set. The result lines are tested by evaluating the same input twice, once as the
// core's finished lines and once as numbers that the window's functions put into words.
class ResultExplanationsTest : public QObject {
    Q_OBJECT

private slots:
    void tableDescription_data();
    void tableDescription();
    void englishLinesAreTheCoresOwn();
};

// The count is the last index plus one, so 2 gives "3 records" and 0 gives the singular. With a
// failure and a last index of 0, the first value decides: 0 is reported as one empty record, 90 as
// the file's first record.
void ResultExplanationsTest::tableDescription_data() {
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<int>("firstValue");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("description");
    QTest::newRow("three records") << 2 << 90 << ""
                                   << "Table: /t/planets.dta\n3 records";
    QTest::newRow("one record") << 0 << 100 << ""
                                << "Table: /t/planets.dta\n1 record";
    QTest::newRow("missing at start-up") << 0 << 0 << "File not found."
                                         << "Table: /t/planets.dta\nNot loaded: File not found.\n"
                                            "The bounds come from one empty record: 0<0<0.";
    QTest::newRow("bad token after the first record")
        << 0 << 90 << "Invalid numeric input."
        << "Table: /t/planets.dta\nNot loaded: Invalid numeric input.\n"
           "The bounds come from the file's first record alone.";
    // Full at last index 100000, the table keeps its count and the failure follows it.
    QTest::newRow("full table") << 100000 << 90 << "Too many."
                                << "Table: /t/planets.dta\n100001 records, then: Too many.";
}

void ResultExplanationsTest::tableDescription() {
    QFETCH(int, lastIndex);
    QFETCH(int, firstValue);
    QFETCH(QString, failure);
    QFETCH(QString, description);

    auto table = std::make_unique<habitability::table::ReferenceTable>();
    // No record but the first is filled, even for the full table, so the count has to come from
    // LastIndex.
    table->LastIndex = lastIndex;
    table->Records[0].Value = firstValue;
    // The path with the system's own separators.
    QCOMPARE(tessomir::texts::TableDescription("/t/planets.dta", *table, failure),
             description.replace("/t/planets.dta", QDir::toNativeSeparators("/t/planets.dta")));
}

void ResultExplanationsTest::englishLinesAreTheCoresOwn() {
    // The evaluation's lines as the window shows them: byte for byte.
    auto table = std::make_unique<habitability::table::ReferenceTable>();
    table->Records[0] = {60, 20, 30, 40};
    const habitability::numbers::HabitatRange range{"0.22", "4.40", "-144", "144", "15", "85"};
    // The first planet names its type so that the list's type can be deduced; the other two take
    // it from there.
    for (const habitability::evaluation::PlanetPosition planet :
         {habitability::evaluation::PlanetPosition{60, 45, 70}, {50, 50, 50}, {0, 0, 0}}) {
        for (const char* separator : {".", ","}) {
            // Both calls must get the same arguments, or the lines below would differ for that
            // reason alone.
            const auto lines =
                habitability::evaluation::EvaluatePlanet(range, planet, *table, separator);
            const auto shown = habitability::evaluation::Evaluate(range, planet, *table, separator);
            QCOMPARE(tessomir::texts::ShownBoundsLine(shown),
                     QString::fromStdString(lines.BoundsLine));
            QCOMPARE(tessomir::texts::ShownEstimateLine(shown),
                     QString::fromStdString(lines.EstimateLine));
        }
    }
}

QTEST_GUILESS_MAIN(ResultExplanationsTest)

#include "ResultExplanationsTest.moc"

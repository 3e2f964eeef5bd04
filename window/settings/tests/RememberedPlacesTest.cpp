// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Where the user left a window is remembered as it was; anything else in the
// settings is no place at all.
#include "settings/RememberedPlaces.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tessomir::settings;

// Checks that window frames go through an INI file and come back unchanged, and that malformed
// text under a place's key gives an empty result. Each call makes a RememberedPlaces of its own on
// the same file, so no frame is carried over in the object. The data function supplies one bad
// text per row, and its test runs once for each row in a new temporary folder.
class RememberedPlacesTest : public QObject {
    Q_OBJECT

private slots:
    void keepsEachWindowsFrame();
    void anythingElseIsNoPlace_data();
    void anythingElseIsNoPlace();
};

void RememberedPlacesTest::keepsEachWindowsFrame() {
    QTemporaryDir folder;
    const QString file = folder.filePath("tessomir.ini");
    QVERIFY(!RememberedPlaces(file).Get("KnownPlanets1"));
    RememberedPlaces(file).Set("KnownPlanets1", QRect(-1300, 20, 608, 774));
    RememberedPlaces(file).Set("Candidates1", QRect(563, 118, 728, 334));
    QCOMPARE(RememberedPlaces(file).Get("KnownPlanets1"),
             std::optional<QRect>(QRect(-1300, 20, 608, 774)));
    QCOMPARE(RememberedPlaces(file).Get("Candidates1"),
             std::optional<QRect>(QRect(563, 118, 728, 334)));
    // As the file holds it, beside whatever else it holds.
    QSettings settings(file, QSettings::IniFormat);
    QCOMPARE(settings.value("places/KnownPlanets1").toByteArray(), QByteArray("-1300 20 608 774"));
}

void RememberedPlacesTest::anythingElseIsNoPlace_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("three numbers") << "10 20 600";
    QTest::newRow("five numbers") << "10 20 600 700 1";
    QTest::newRow("no width") << "10 20 0 700";
    QTest::newRow("a negative height") << "10 20 600 -700";
    QTest::newRow("a plus sign") << "+10 20 600 700";
    QTest::newRow("a leading zero") << "010 20 600 700";
    QTest::newRow("two spaces") << "10  20 600 700";
    QTest::newRow("words") << "left top wide high";
    // Left and width each fit in an int, but their sum, 2147483000 + 2147483000 = 4294966000, is
    // past its largest value, 2147483647.
    QTest::newRow("a far edge beyond any number") << "2147483000 0 2147483000 10";
    QTest::newRow("empty") << "";
}

void RememberedPlacesTest::anythingElseIsNoPlace() {
    QFETCH(QString, stored);
    QTemporaryDir folder;
    const QString file = folder.filePath("tessomir.ini");
    {
        // The braces end this QSettings before the read below, since its destructor writes the
        // pending value to the file.
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("places/KnownPlanets1", stored.toUtf8());
    }
    QVERIFY(!RememberedPlaces(file).Get("KnownPlanets1"));
}

QTEST_MAIN(RememberedPlacesTest)
#include "RememberedPlacesTest.moc"

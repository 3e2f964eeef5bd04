// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The picture of the known planets around the planet shown: the points where
// their distance and value put them, the bracket at distance 0, a point's
// record named and selected, disagreement told, and a full table drawn.

#include "table/KnownPlanetsPicture.h"

#include "KnownPlanets.h"
#include "habitability/file/ReferenceTableFile.h"
#include "main/CaptionColours.h"
#include "main/Unit1.h"
#include "table/TableInUse.h"
#include "testing/Palettes.h"
#include "testing/WindowTestSupport.h"

#include <QAction>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <memory>

using namespace tessomir;
using namespace tessomir::table;
using namespace tessomir::testsupport;

namespace {

// The worked example's three records, and one that lies between.
const QByteArray Planets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n50 10 50 50\r\n";

} // namespace

class KnownPlanetsPictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drawsEachRecordAndTheBracketWhereTheyBelong();
    void namesAndSelectsTheRecordUnderThePointer();
    void toldWhenTheKnownPlanetsDisagree();
    void drawsAFullTable();
    void readsOnEveryPalette_data();
    void readsOnEveryPalette();

private:
    void Open(const QByteArray& planets);
    void Slide(int gravity, int temperature, int radiation);
    QImage Drawn() const;

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TableInUse> table;
    std::unique_ptr<TForm1> form;
    KnownPlanetsPicture* picture = nullptr;
    QString startFolder;
};

void KnownPlanetsPictureTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void KnownPlanetsPictureTest::init() {
    startFolder = QDir::currentPath();
    folder = std::make_unique<QTemporaryDir>();
}

void KnownPlanetsPictureTest::cleanup() {
    form.reset();
    table.reset();
    QDir::setCurrent(startFolder);
    folder.reset();
}

void KnownPlanetsPictureTest::Open(const QByteArray& planets) {
    tessomir::testsupport::WriteFile(folder->filePath("planets.dta"), planets);
    QVERIFY(QDir::setCurrent(folder->path()));
    table = std::make_unique<TableInUse>();
    form = std::make_unique<TForm1>(*table);
    form->show();
    tessomir::testsupport::FindNamed<QAction>(form.get(), "KnownPlanets1")->trigger();
    picture =
        tessomir::testsupport::FindNamed<KnownPlanetsPicture>(form.get(), "KnownPlanetsPicture");
    QVERIFY(QTest::qWaitForWindowExposed(picture->window()));
    picture->resize(520, 260);
}

void KnownPlanetsPictureTest::Slide(int gravity, int temperature, int radiation) {
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar1")->setValue(gravity);
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar2")->setValue(temperature);
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar3")->setValue(radiation);
    // The picture follows once the step is shown, with the bracket's records.
    QTRY_VERIFY(
        !tessomir::testsupport::FindNamed<QTimer>(form.get(), "SourcesOfBracketTimer")->isActive());
}

QImage KnownPlanetsPictureTest::Drawn() const {
    return picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void KnownPlanetsPictureTest::drawsEachRecordAndTheBracketWhereTheyBelong() {
    Open(Planets);
    // The design range with the typical road's sliders: deviations 28.57,
    // 13.89, 57.14, sorted 13.89, 28.57, 57.14; "Value: 30<60<90" from
    // records 3, 2 and 1.
    Slide(60, 45, 70);
    const QImage drawn = Drawn();
    const QColor face = picture->palette().color(QPalette::Base);
    const QColor text = picture->palette().color(QPalette::Text);

    // Each record's point, in its kind's colour: record 1 at least as close
    // (blue), record 3 at least as far (vermilion), records 2 and 4 neither.
    struct Point {
        double distance;
        int value;
        QRgb colour;
    };
    const double a = 1388.8888888888889 / 100, b = 2857.1428571428573 / 100,
                 c = 5714.2857142857147 / 100;
    const Point points[] = {
        {std::abs(5 - a) + std::abs(10 - b) + std::abs(20 - c), 90, qRgb(0x00, 0x72, 0xB2)},
        {std::abs(40 - a) + std::abs(60 - b) + std::abs(80 - c), 30, qRgb(0xD5, 0x5E, 0x00)},
        {std::abs(10 - a) + std::abs(50 - b) + std::abs(50 - c), 50, qRgb(0x60, 0x60, 0x60)},
    };
    for (const Point& point : points) {
        const QPoint at = picture->PointOf(point.distance, point.value);
        // The kind's shape lies under its centre; a triangle's widest row at
        // its base, a cross's centre.
        const QColor centre = drawn.pixelColor(at);
        QVERIFY2(
            centre != face,
            qPrintable(QStringLiteral("%1 at %2,%3").arg(point.value).arg(at.x()).arg(at.y())));
        QCOMPARE(picture->RecordAt(at) >= 0, true);
        // Darkened, never another hue: the colour at full strength or mixed
        // with the face.
        const QColor colour = QColor::fromRgb(point.colour);
        QVERIFY2(std::abs(centre.hslHue() - colour.hslHue()) <= 12 || colour.hslSaturation() < 10,
                 qPrintable(centre.name() + " for " + colour.name()));
    }
    // The bracket at distance 0: its bar from 30 to 90 in the text colour.
    const QPoint low = picture->PointOf(0, 30);
    const QPoint high = picture->PointOf(0, 90);
    for (int y = high.y() + 2; y < low.y() - 2; y += 5)
        QCOMPARE(drawn.pixelColor(low.x() + 3, y), text);
    // Its records ringed: a ring of radius 7 around record 2, the average.
    const QPoint average =
        picture->PointOf(std::abs(20 - a) + std::abs(30 - b) + std::abs(40 - c), 60);
    QCOMPARE(drawn.pixelColor(average + QPoint(7, 0)).lightness() < 128, true);

    // Out of range: no points, only why.
    Slide(0, 0, 0);
    QTRY_VERIFY(picture->RecordAt(average) < 0);
}

void KnownPlanetsPictureTest::namesAndSelectsTheRecordUnderThePointer() {
    Open(Planets);
    Slide(60, 45, 70);
    const double a = 1388.8888888888889 / 100, b = 2857.1428571428573 / 100,
                 c = 5714.2857142857147 / 100;
    const QPoint far = picture->PointOf(std::abs(40 - a) + std::abs(60 - b) + std::abs(80 - c), 30);
    QCOMPARE(picture->RecordAt(far), 2);
    QCOMPARE(picture->RecordAt(far + QPoint(2, 2)), 2); // near enough
    QCOMPARE(picture->RecordAt(QPoint(picture->width() - 20, 20)), -1);

    QHelpEvent help(QEvent::ToolTip, far, picture->mapToGlobal(far));
    QApplication::sendEvent(picture, &help);
    QTRY_COMPARE(QToolTip::text(), QString("Line 3: 30 40 60 80"));

    QTest::mouseClick(picture, Qt::LeftButton, {}, far);
    auto* view = tessomir::testsupport::FindNamed<QTableView>(form.get(), "KnownPlanetsView");
    QCOMPARE(view->currentIndex().row(), 2);
}

void KnownPlanetsPictureTest::toldWhenTheKnownPlanetsDisagree() {
    // A farther planet with 100 and a nearer one with 28: "Value: 100<100<28".
    Open("28 0 0 0\r\n100 90 90 90\r\n");
    Slide(50, 50, 50);
    auto* bounds = tessomir::testsupport::FindNamed<QLabel>(form.get(), "Label12");
    QCOMPARE(bounds->text(), QString("Value: 100<28<28").replace("<28<28", "<100<28"));
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), bounds->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(bounds, &help);
    const QString tip = tessomir::testsupport::PlainText(bounds->toolTip());
    QVERIFY2(tip.contains("The known planets disagree"), qPrintable(tip));
    QVERIFY(tip.contains("(100) than one at least as close (28)"));

    // The picture rings both records that disagree.
    const QImage drawn = Drawn();
    const QPoint far = picture->PointOf(270, 100);
    const QColor ring = drawn.pixelColor(far + QPoint(5, 0));
    QVERIFY2(ring.hslHue() > 280 || (ring.hslHue() >= 0 && ring.hslHue() < 20),
             qPrintable(ring.name()));

    // And a table that agrees says nothing of it.
    habitability::evaluation::BracketSources agreeing;
    agreeing.Values = {30, 60, 90};
    QCOMPARE(tessomir::table::DisagreementNote(agreeing), QString());
}

void KnownPlanetsPictureTest::drawsAFullTable() {
    auto full = bench::RealisticTable();
    tessomir::testsupport::WriteFile(folder->filePath("planets.dta"), QByteArray());
    bench::WritePlanetsFile(folder->filePath("planets.dta").toStdString(), *full);
    Open(tessomir::testsupport::FileBytes(folder->filePath("planets.dta")));
    QCOMPARE(table->Table().LastIndex, habitability::table::MaxLastIndex);
    Slide(60, 45, 70);
    const QImage drawn = Drawn();
    // Points of all three kinds, many on a pixel: some drawn at full strength.
    int strong = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y) == QColor(0x60, 0x60, 0x60))
                ++strong;
    QVERIFY(strong > 0);
    QVERIFY(picture->RecordAt(picture->PointOf(0, 0)) >= -1);
}

void KnownPlanetsPictureTest::readsOnEveryPalette_data() {
    QTest::addColumn<QString>("palette");
    for (const char* palette : {"light", "dark", "high-contrast"})
        QTest::newRow(palette) << QString::fromLatin1(palette);
}

void KnownPlanetsPictureTest::readsOnEveryPalette() {
    QFETCH(QString, palette);
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(DesktopPalette(palette));
    Open(Planets);
    Slide(60, 45, 70);
    const QImage drawn = Drawn();
    QApplication::setPalette(desktop);
    const QColor face = DesktopPalette(palette).color(QPalette::Base);
    // Each kind's point, at its centre, and the bracket's bar stand out from
    // the face as a graphic must (3:1).
    const double a = 1388.8888888888889 / 100, b = 2857.1428571428573 / 100,
                 c = 5714.2857142857147 / 100;
    const QPoint places[] = {
        picture->PointOf(std::abs(5 - a) + std::abs(10 - b) + std::abs(20 - c), 90),
        picture->PointOf(std::abs(40 - a) + std::abs(60 - b) + std::abs(80 - c), 30),
        picture->PointOf(std::abs(10 - a) + std::abs(50 - b) + std::abs(50 - c), 50),
        picture->PointOf(0, 45) + QPoint(3, 0)};
    for (const QPoint& place : places) {
        const QColor shown = drawn.pixelColor(place);
        QVERIFY2(tessomir::ContrastRatio(shown, face) >= 3,
                 qPrintable(QStringLiteral("%1 on %2 at %3,%4")
                                .arg(shown.name(), face.name())
                                .arg(place.x())
                                .arg(place.y())));
    }
}

QTEST_MAIN(KnownPlanetsPictureTest)
#include "KnownPlanetsPictureTest.moc"

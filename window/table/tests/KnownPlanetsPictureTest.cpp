// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The picture of the known planets around the planet shown: the points where
// their distance and value put them, the bracket at distance 0, a point's
// record named and selected, disagreement told, and a full table drawn; its
// layout for real tables, its zoom, the keys and what a screen reader gets.

#include "table/KnownPlanetsPicture.h"

#include "habitability/file/ReferenceTableFile.h"
#include "habitability/testing/KnownPlanets.h"
#include "main/CaptionColours.h"
#include "main/Unit1.h"
#include "tableinuse/TableInUse.h"
#include "testing/Palettes.h"
#include "testing/WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace tessomir;
using namespace tessomir::table;
using namespace tessomir::tableinuse;
using namespace tessomir::testsupport;

namespace {

// The worked example's three records, and one that lies between.
const QByteArray Planets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n50 10 50 50\r\n";

// The design range with the typical road's sliders (60, 45, 70): the sorted
// deviations 13.89, 28.57, 57.14.
const double A = 1388.8888888888889 / 100, B = 2857.1428571428573 / 100,
             C = 5714.2857142857147 / 100;

double DistanceOf(const habitability::table::ReferenceRecord& r) {
    return std::abs(r.Dev1 - A) + std::abs(r.Dev2 - B) + std::abs(r.Dev3 - C);
}

// The focus events a screen reader is told of, and of which child.
std::vector<std::pair<QObject*, int>> toldFocus;
void RecordFocus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus)
        toldFocus.emplace_back(event->object(), event->child());
}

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
    void fitsARealTable_data();
    void fitsARealTable();
    void showsTheNeighbourhoodLarger();
    void stepsFromPointToPointNearestFirst();
    void marksTheListsSelection();

private:
    void Open(const QByteArray& planets);
    void OpenRealistic(std::int32_t last);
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

void KnownPlanetsPictureTest::OpenRealistic(std::int32_t last) {
    auto full = habitability::testsupport::RealisticTable();
    full->LastIndex = last;
    habitability::testsupport::WritePlanetsFile(folder->filePath("planets.dta").toStdString(),
                                                *full);
    Open(tessomir::testsupport::FileBytes(folder->filePath("planets.dta")));
    QCOMPARE(table->Table().LastIndex, last);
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
        QCOMPARE(drawn.pixelColor(low.x(), y), text);
    // Clear of the value axis.
    QVERIFY(low.x() - 5 > picture->LaidOut().Plot.left() + 1);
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
    // As it is shown.
    Drawn();
    const double a = 1388.8888888888889 / 100, b = 2857.1428571428573 / 100,
                 c = 5714.2857142857147 / 100;
    const QPoint far = picture->PointOf(std::abs(40 - a) + std::abs(60 - b) + std::abs(80 - c), 30);
    QCOMPARE(picture->RecordAt(far), 2);
    QCOMPARE(picture->RecordAt(far + QPoint(2, 2)), 2); // near enough
    QCOMPARE(picture->RecordAt(QPoint(picture->width() - 20, 20)), -1);

    QHelpEvent help(QEvent::ToolTip, far, picture->mapToGlobal(far));
    QApplication::sendEvent(picture, &help);
    QTRY_COMPARE(QToolTip::text(), QString("Line 3: 30 40 60 80; at least as far in every "
                                           "deviation; distance 80.4; gives the low"));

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

    // The picture rings both records that disagree, in purple.
    const auto& laid = picture->LaidOut();
    QVERIFY(laid.Disagreeing.has_value());
    QCOMPARE(laid.Disagreeing->Low, 1);
    QCOMPARE(laid.Disagreeing->High, 0);
    const QImage drawn = Drawn();
    for (const KnownPlanetsPicture::Letter& letter : laid.Letters) {
        int purple = 0;
        for (int y = letter.Place.top(); y <= letter.Place.bottom(); ++y)
            for (int x = letter.Place.left(); x <= letter.Place.right(); ++x)
                if (const QColor c = drawn.pixelColor(x, y);
                    c.hslSaturation() > 80 && c.hslHue() > 290 && c.hslHue() < 345)
                    ++purple;
        QVERIFY2(purple > 0, qPrintable(letter.Text));
    }

    // And a table that agrees says nothing of it.
    habitability::evaluation::BracketSources agreeing;
    agreeing.Values = {30, 60, 90};
    QCOMPARE(tessomir::table::DisagreementNote(agreeing), QString());
}

void KnownPlanetsPictureTest::drawsAFullTable() {
    auto full = habitability::testsupport::RealisticTable();
    tessomir::testsupport::WriteFile(folder->filePath("planets.dta"), QByteArray());
    habitability::testsupport::WritePlanetsFile(folder->filePath("planets.dta").toStdString(),
                                                *full);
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
        picture->PointOf(0, 45)};
    for (const QPoint& place : places) {
        const QColor shown = drawn.pixelColor(place);
        QVERIFY2(tessomir::ContrastRatio(shown, face) >= 3,
                 qPrintable(QStringLiteral("%1 on %2 at %3,%4")
                                .arg(shown.name(), face.name())
                                .arg(place.x())
                                .arg(place.y())));
    }
}

void KnownPlanetsPictureTest::fitsARealTable_data() {
    QTest::addColumn<int>("last");
    QTest::newRow("2,000 records") << 1999;
    QTest::newRow("100,001 records") << int(habitability::table::MaxLastIndex);
}

void KnownPlanetsPictureTest::fitsARealTable() {
    QFETCH(int, last);
    OpenRealistic(last);
    Slide(60, 45, 70);
    const KnownPlanetsPicture::Layout& laid = picture->LaidOut();
    const habitability::table::ReferenceTable& records = table->Table();
    double farthest = 0;
    int low = 1000, high = -1000;
    for (int k = 0; k <= last; ++k) {
        farthest = std::max(farthest, DistanceOf(records.Records[std::size_t(k)]));
        low = std::min(low, records.Records[std::size_t(k)].Value);
        high = std::max(high, records.Records[std::size_t(k)].Value);
    }
    // Both axes end within a tick of the farthest point and the values.
    QVERIFY2(laid.DistanceEnd >= farthest && laid.DistanceEnd < farthest + laid.DistanceStep,
             qPrintable(QStringLiteral("%1 for %2").arg(laid.DistanceEnd).arg(farthest)));
    QVERIFY(laid.DistanceEnd / laid.DistanceStep <= 7);
    QVERIFY(laid.ValueLow <= low && laid.ValueLow > low - laid.ValueStep);
    QVERIFY(laid.ValueHigh >= high && laid.ValueHigh < high + laid.ValueStep);

    // The bracket and its rings clear of the axes, each letter inside the
    // plot and apart from the others.
    const QRect inside = laid.Plot.adjusted(1, 0, 0, -1);
    const auto at = [&](std::int32_t record) {
        return picture->PointOf(DistanceOf(records.Records[std::size_t(record)]),
                                records.Records[std::size_t(record)].Value);
    };
    QVERIFY(picture->PointOf(0, laid.ValueLow).x() - 5 > inside.left());
    QVERIFY(picture->PointOf(0, laid.ValueLow).y() + 5 < inside.bottom());
    QVERIFY(!laid.Letters.empty());
    QCOMPARE(laid.Letters.size(), laid.Ringed.size());
    for (const KnownPlanetsPicture::Letter& letter : laid.Letters) {
        QVERIFY2(inside.contains(letter.Place), qPrintable(letter.Text));
        QVERIFY(inside.contains(QRect(at(letter.Record) - QPoint(8, 8), QSize(17, 17))));
        for (const KnownPlanetsPicture::Letter& other : laid.Letters)
            QVERIFY(&other == &letter || !other.Place.intersects(letter.Place));
    }

    // Standing out: the few records that explain the bracket, the low's and
    // the high's in purple when they disagree, as a table of random values
    // does; no other point is ringed in purple.
    QVERIFY(laid.Ringed.size() <= 3);
    QVERIFY(laid.Disagreeing.has_value());
    const QImage drawn = Drawn();
    std::vector<QRect> purpleAllowed;
    for (const KnownPlanetsPicture::Letter& letter : laid.Letters)
        if (letter.Record == laid.Disagreeing->Low || letter.Record == laid.Disagreeing->High) {
            purpleAllowed.push_back(letter.Place.adjusted(-1, -1, 1, 1));
            purpleAllowed.emplace_back(at(letter.Record) - QPoint(9, 9), QSize(19, 19));
        }
    QCOMPARE(purpleAllowed.size(), std::size_t(4));
    int purple = 0;
    for (int y = laid.Plot.top(); y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            if (c.hslSaturation() < 80 || c.hslHue() < 290 || c.hslHue() > 345)
                continue;
            ++purple;
            QVERIFY2(std::any_of(purpleAllowed.begin(), purpleAllowed.end(),
                                 [x, y](const QRect& r) { return r.contains(x, y); }),
                     qPrintable(QStringLiteral("purple at %1,%2").arg(x).arg(y)));
        }
    QVERIFY(purple > 20);
}

void KnownPlanetsPictureTest::showsTheNeighbourhoodLarger() {
    OpenRealistic(1999);
    Slide(60, 45, 70);
    picture->setFocus();
    const double all = picture->LaidOut().DistanceEnd;
    const int lowAll = picture->LaidOut().ValueLow;
    QCOMPARE(picture->Magnification(), 1);
    QTest::keyClick(picture, Qt::Key_Plus);
    QTest::keyClick(picture, Qt::Key_Plus);
    QCOMPARE(picture->Magnification(), 4);
    const KnownPlanetsPicture::Layout& near = picture->LaidOut();
    QVERIFY2(near.DistanceEnd <= all / 4 + near.DistanceStep,
             qPrintable(QStringLiteral("%1 of %2").arg(near.DistanceEnd).arg(all)));
    for (const KnownPlanetsPicture::Letter& letter : near.Letters)
        QVERIFY(near.Plot.adjusted(1, 0, 0, -1).contains(letter.Place));
    QTest::keyClick(picture, Qt::Key_Minus);
    QCOMPARE(picture->Magnification(), 2);
    QTest::keyClick(picture, Qt::Key_0);
    QCOMPARE(picture->Magnification(), 1);
    QCOMPARE(picture->LaidOut().DistanceEnd, all);
    QCOMPARE(picture->LaidOut().ValueLow, lowAll);

    // The wheel, as the keys.
    const QPointF centre = QRectF(picture->rect()).center();
    for (const int turned : {120, 120, -120}) {
        QWheelEvent wheel(centre, picture->mapToGlobal(centre), {}, {0, turned}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picture, &wheel);
    }
    QCOMPARE(picture->Magnification(), 2);
}

void KnownPlanetsPictureTest::stepsFromPointToPointNearestFirst() {
    Open(Planets);
    Slide(60, 45, 70);
    auto* view = tessomir::testsupport::FindNamed<QTableView>(form.get(), "KnownPlanetsView");
    picture->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(picture->window()));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Tab);
    QTRY_VERIFY(picture->hasFocus());

    QAccessible::setActive(true);
    toldFocus.clear();
    QAccessible::installUpdateHandler(RecordFocus);
    const auto restore = qScopeGuard([] {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
    });

    // Nearest first: records 2 (24.7), 4 (32.5), 1 (64.6), 3 (80.4); Enter
    // selects the point's record in the list.
    struct Key {
        Qt::Key key;
        int record;
    };
    const Key keys[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 3}, {Qt::Key_Down, 0},
                        {Qt::Key_Left, 3},  {Qt::Key_End, 2},   {Qt::Key_Right, 2},
                        {Qt::Key_Home, 1},  {Qt::Key_Up, 1}};
    for (const Key& key : keys) {
        QTest::keyClick(picture, key.key);
        QTest::keyClick(picture, Qt::Key_Return);
        QCOMPARE(view->currentIndex().row(), key.record);
        QVERIFY(picture->hasFocus());
    }

    // A screen reader is told of the point, its first child, by name (where
    // the platform has a bridge to tell it through).
    if (QAccessible::isActive()) {
        QVERIFY(!toldFocus.empty());
        QCOMPARE(toldFocus.back(), std::make_pair(static_cast<QObject*>(picture), 0));
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture);
    QCOMPARE(face->role(), QAccessible::Chart);
    QCOMPARE(face->text(QAccessible::Name), QString("The known planets around the planet shown"));
    QVERIFY2(face->text(QAccessible::Description)
                 .startsWith("Known planets: 4; at least as close in every deviation: 1; at "
                             "least as far: 1; neither: 2."),
             qPrintable(face->text(QAccessible::Description)));
    QAccessibleInterface* point = face->focusChild();
    QVERIFY(point != nullptr);
    QCOMPARE(point->text(QAccessible::Name),
             QString("Line 2: 60 20 30 40; neither as close nor as far in every deviation; "
                     "distance 24.7; gives the average"));
    QVERIFY(point->state().focused);
    QCOMPARE(face->indexOfChild(point), 0);
    // The bracket's other records are children too: the low's and the high's.
    QCOMPARE(face->childCount(), 3);
    QVERIFY(face->child(1)->text(QAccessible::Name).startsWith("Line 3: "));
    QVERIFY(face->child(2)->text(QAccessible::Name).startsWith("Line 1: "));
}

void KnownPlanetsPictureTest::marksTheListsSelection() {
    Open(Planets);
    Slide(60, 45, 70);
    auto* view = tessomir::testsupport::FindNamed<QTableView>(form.get(), "KnownPlanetsView");
    const QColor highlight = picture->palette().color(QPalette::Highlight);
    // A square in the selection's colour around the point of a selected
    // record, whether the list or Go to Nearest selected it.
    const auto marked = [&](const QImage& drawn, int record, int value) {
        const auto& r = table->Table().Records[std::size_t(record)];
        const QPoint at = picture->PointOf(DistanceOf(r), value);
        int found = 0;
        for (int y = at.y() - 3; y <= at.y() + 3; ++y)
            for (int x : {at.x() - 6, at.x() - 5, at.x() + 5, at.x() + 6})
                found += drawn.pixelColor(x, y) == highlight;
        return found >= 5;
    };
    QVERIFY(!marked(Drawn(), 3, 50));
    view->selectRow(3);
    QVERIFY(marked(Drawn(), 3, 50));
    tessomir::testsupport::FindNamed<QPushButton>(form.get(), "GoToNearestButton")->click();
    const QImage drawn = Drawn();
    QVERIFY(marked(drawn, 1, 60));
    QVERIFY(!marked(drawn, 3, 50));
}

QTEST_MAIN(KnownPlanetsPictureTest)
#include "KnownPlanetsPictureTest.moc"

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The main window's other windows open whole inside the screen's available
// area, beside the main window where there is room, and the next time where
// the user left them.
#include "screen/WindowPlacement.h"

#include "main/Unit1.h"
#include "settings/RememberedPlaces.h"
#include "table/ImportKnownPlanets.h"
#include "testing/WindowTestSupport.h"

#include <QAction>
#include <QDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

using namespace tessomir;
using namespace tessomir::screen;
using namespace tessomir::testsupport;

namespace {

const QByteArray ThreePlanets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";

// The main window at its design place, in its frame: a title bar and borders.
const QRect MainFrame(192, 118, 363, 283);
// The frames of Known Planets and Candidates as they first open.
const QSize KnownPlanetsFrame(608, 774);
const QSize CandidatesFrame(728, 334);

const std::vector<Side> KnownPlanetsSides{Side::Right, Side::Left};
const std::vector<Side> CandidatesSides{Side::Below, Side::Right, Side::Left};

QString Placed(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Side>)

class WindowPlacementTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { StartFixture(); }
    void init() { ClearReports(); }
    void cleanup() { EndFixture(); }

    void placeBeside_data();
    void placeBeside();
    void windowsOpenWholeInsideTheScreen();
    void reopensWhereTheUserLeftIt();

private:
    QWidget* OpenWindow(const char* action, const char* window);
};

void WindowPlacementTest::placeBeside_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<std::vector<Side>>("sides");
    QTest::addColumn<QRect>("placed");

    // A task bar of 40 pixels along the bottom.
    const QRect laptop(0, 0, 1366, 728);
    const QRect desktop(0, 0, 1920, 1040);
    QTest::newRow("Known Planets, 1366x768: at the right, cut to the screen's height")
        << KnownPlanetsFrame << MainFrame << laptop << KnownPlanetsSides << QRect(563, 0, 608, 728);
    QTest::newRow("Known Planets, 1920x1080: at the right, level with the main window")
        << KnownPlanetsFrame << MainFrame << desktop << KnownPlanetsSides
        << QRect(563, 118, 608, 774);
    QTest::newRow("Candidates, 1366x768: no room below, at the right")
        << CandidatesFrame << MainFrame << laptop << CandidatesSides << QRect(563, 118, 728, 334);
    QTest::newRow("Candidates, 1920x1080: below, as it always opened")
        << CandidatesFrame << MainFrame << desktop << CandidatesSides << QRect(192, 409, 728, 334);
    QTest::newRow("main window at the screen's right: at its left")
        << KnownPlanetsFrame << MainFrame.translated(798, 0) << laptop << KnownPlanetsSides
        << QRect(374, 0, 608, 728);
    QTest::newRow("no room at either side: slid into the screen over the main window")
        << KnownPlanetsFrame << MainFrame << QRect(0, 0, 800, 600) << KnownPlanetsSides
        << QRect(192, 0, 608, 600);
    QTest::newRow("panels at the top and the left: under neither")
        << KnownPlanetsFrame << QRect(20, 10, 363, 283) << QRect(48, 27, 1318, 741)
        << KnownPlanetsSides << QRect(391, 27, 608, 741);
    QTest::newRow("second screen at the left of the first")
        << CandidatesFrame << MainFrame.translated(-1920, 0) << QRect(-1920, 0, 1920, 1040)
        << CandidatesSides << QRect(-1728, 409, 728, 334);
}

void WindowPlacementTest::placeBeside() {
    QFETCH(QSize, size);
    QFETCH(QRect, main);
    QFETCH(QRect, available);
    QFETCH(std::vector<Side>, sides);
    QFETCH(QRect, placed);

    const QRect frame = PlaceBeside(size, main, available, sides);
    QCOMPARE(Placed(frame), Placed(placed));
    QVERIFY(available.contains(frame));
}

QWidget* WindowPlacementTest::OpenWindow(const char* action, const char* window) {
    Find<QAction>(action)->trigger();
    QWidget* opened = Find<QWidget>(window);
    if (!QTest::qWaitForWindowExposed(opened))
        qWarning("%s not shown", window);
    return opened;
}

void WindowPlacementTest::windowsOpenWholeInsideTheScreen() {
#ifdef _WIN32
    // Its 800x800 screen is narrower than the windows laid out without
    // fonts; the placement itself is the table of placeBeside.
    QSKIP("the offscreen platform of a Windows Qt finds no fonts");
#endif
    Open(ThreePlanets);
    // The main window at its design place, on whatever screen the test has.
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(192, 118));
    const QRect available = form->screen()->availableGeometry();
    const QRect main = form->frameGeometry();
    const std::pair<const char*, const char*> windows[] = {{"KnownPlanets1", "KnownPlanets1"},
                                                           {"Candidates1", "Candidates1"}};
    for (const auto& [action, name] : windows) {
        const QRect frame = OpenWindow(action, name)->frameGeometry();
        const QString where = QStringLiteral("%1 at %2 on %3")
                                  .arg(QString::fromLatin1(name), Placed(frame), Placed(available));
        QVERIFY2(available.contains(frame), qPrintable(where));
        // Clear of the main window wherever the screen has room beside it.
        if (available.right() - main.right() > frame.width() + 8 ||
            main.left() - available.left() > frame.width() + 8)
            QVERIFY2(!frame.intersects(main), qPrintable(where));
    }

    // The dialogs, over the main window and inside the screen too.
    SlideToExample();
    Find<QAction>("AddKnownPlanet1")->trigger();
    QDialog* add = nullptr;
    QTRY_VERIFY((add = form->findChild<QDialog*>("AddPlanetDialog1")) && add->isVisible());
    QVERIFY2(available.contains(add->frameGeometry()), qPrintable(Placed(add->frameGeometry())));
    add->reject();
    table::ImportKnownPlanets(*table, Write("other.dta", "95 5 10 20\r\n").toStdString(),
                              form.get());
    QDialog* conflicts = nullptr;
    QTRY_VERIFY((conflicts = form->findChild<QDialog*>("ImportConflictsDialog1")) &&
                conflicts->isVisible());
    QVERIFY2(available.contains(conflicts->frameGeometry()),
             qPrintable(Placed(conflicts->frameGeometry())));
    conflicts->reject();
}

void WindowPlacementTest::reopensWhereTheUserLeftIt() {
#ifdef _WIN32
    // Its 800x800 screen is narrower than the windows laid out without
    // fonts; the placement itself is the table of placeBeside.
    QSKIP("the offscreen platform of a Windows Qt finds no fonts");
#endif
    QTemporaryDir settingsFolder;
    QVERIFY(settingsFolder.isValid());
    settings::RememberedPlaces places(settingsFolder.filePath("tessomir.ini"));

    // Moved and closed: remembered as it was left.
    Open(ThreePlanets);
    form->RememberPlacesIn(places);
    QWidget* planets = OpenWindow("KnownPlanets1", "KnownPlanets1");
    planets->move(40, 50);
    QTRY_COMPARE(planets->frameGeometry().topLeft(), QPoint(40, 50));
    const QRect left = planets->frameGeometry();
    planets->close();
    QCOMPARE(places.Get("KnownPlanets1"), std::optional<QRect>(left));

    // The next start opens it there.
    EndFixture();
    Open(ThreePlanets);
    form->RememberPlacesIn(places);
    QCOMPARE(OpenWindow("KnownPlanets1", "KnownPlanets1")->frameGeometry(), left);

    // A place on a screen that is no longer there: beside the main window.
    EndFixture();
    places.Set("KnownPlanets1", QRect(5000, 5000, 600, 700));
    Open(ThreePlanets);
    form->RememberPlacesIn(places);
    const QRect frame = OpenWindow("KnownPlanets1", "KnownPlanets1")->frameGeometry();
    QVERIFY2(form->screen()->availableGeometry().contains(frame), qPrintable(Placed(frame)));
    // The window goes before the places it is remembered in.
    EndFixture();
}

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"

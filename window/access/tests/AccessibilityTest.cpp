// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// What a screen reader finds in the three windows: frames with their titles,
// every list and every control it can focus named, and the planet's sliders
// read as their readouts, with the results at hand.
#include "access/Accessibility.h"

#include "candidates/CandidatesModel.h"
#include "main/Unit1.h"
#include "table/ImportKnownPlanets.h"
#include "testing/WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>
#include <functional>

using namespace tessomir;
using namespace tessomir::testsupport;

namespace {

const QByteArray ThreePlanets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";

QAccessibleInterface* Face(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Every interface under root, root first.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(root);
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* child = root->child(i))
            Walk(child, visit);
}

// The focusable controls under root that a screen reader could name by
// nothing: their roles and object names. A list's cell with no text is a
// blank value, read with its column's title; one with a check box is not.
QStringList Nameless(QAccessibleInterface* root) {
    QStringList nameless;
    Walk(root, [&](QAccessibleInterface* face) {
        const QAccessible::State state = face->state();
        if (!state.focusable || state.invisible || !face->text(QAccessible::Name).isEmpty())
            return;
        if (face->tableCellInterface() != nullptr && !state.checkable)
            return;
        QString what = QStringLiteral("role %1").arg(int(face->role()));
        if (face->object() != nullptr)
            what += u' ' + face->object()->objectName();
        if (QAccessibleTableCellInterface* cell = face->tableCellInterface())
            what += QStringLiteral(" cell %1,%2 of %3")
                        .arg(cell->rowIndex())
                        .arg(cell->columnIndex())
                        .arg(cell->table()->text(QAccessible::Name));
        nameless << what;
    });
    return nameless;
}

// The accessible events seen, as "object event".
QStringList Events;

void RecordEvent(QAccessibleEvent* event) {
    if (event->object() != nullptr)
        Events
            << QStringLiteral("%1 %2").arg(event->object()->objectName()).arg(int(event->type()));
}

} // namespace

class AccessibilityTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { StartFixture(); }
    void init() { ClearReports(); }
    void cleanup() { EndFixture(); }

    void windowsAreNamedFramesAndEveryControlNamed();
    void importListAndItsBoxesAreNamed();
    void sliderReadsItsReadout_data();
    void sliderReadsItsReadout();
    void resultsAreHeardFromEverySlider();
    void bracketDescriptionIsNeverStale();

private:
    QWidget* OpenWindow(const char* action, const char* window);
};

QWidget* AccessibilityTest::OpenWindow(const char* action, const char* window) {
    Find<QAction>(action)->trigger();
    QWidget* opened = Find<QWidget>(window);
    if (!QTest::qWaitForWindowExposed(opened))
        qWarning("%s not shown", window);
    return opened;
}

void AccessibilityTest::windowsAreNamedFramesAndEveryControlNamed() {
    Open(ThreePlanets);
    SlideToExample();
    // A candidate kept, so that its list has cells.
    form->Candidates().Keep({QStringLiteral("Kept"), form->Planet()});
    const std::pair<QWidget*, const char*> windows[] = {
        {form.get(), "Tessomir"},
        {OpenWindow("KnownPlanets1", "KnownPlanets1"), "Known Planets"},
        {OpenWindow("Candidates1", "Candidates1"), "Candidates"},
    };
    for (const auto& [window, title] : windows) {
        QAccessibleInterface* face = Face(window);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Window);
        QCOMPARE(face->text(QAccessible::Name), QString(title));
        QCOMPARE(Nameless(face).join(", "), QString());
    }
    QCOMPARE(Face(Find<QWidget>("CandidatesView"))->text(QAccessible::Name), QString("Candidates"));
    QCOMPARE(Face(Find<QWidget>("KnownPlanetsView"))->text(QAccessible::Name),
             QString("Known planets"));
}

void AccessibilityTest::importListAndItsBoxesAreNamed() {
    Open(ThreePlanets);
    const habitability::file::ImportConflict conflicts[] = {
        {{4, {75, 20, 30, 40}}, 60, false},
        {{7, {10, 40, 60, 80}}, 30, true},
    };
    table::ImportConflictsDialog dialog(conflicts, form.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAccessibleInterface* face = Face(&dialog);
    QCOMPARE(face->role(), QAccessible::Dialog);
    QCOMPARE(face->text(QAccessible::Name), QString("Import Known Planets"));
    QCOMPARE(Nameless(face).join(", "), QString());
    QAccessibleInterface* list = Face(FindNamed<QWidget>(&dialog, "ImportConflictsList"));
    QCOMPARE(list->text(QAccessible::Name), QString("Planets with another value"));
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name),
             QString("Add 20 30 40 with the value 75"));
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name),
             QString("Add 40 60 80 with the value 10"));
    QVERIFY(table->cellAt(1, 0)->state().checkable);
}

void AccessibilityTest::sliderReadsItsReadout_data() {
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<double>("value"); // in the parameter's unit
    QTest::addColumn<double>("set");   // by a screen reader
    QTest::addColumn<QString>("setReadout");

    QTest::newRow("gravity: uneven steps, a value set rounded up as a field rounds it")
        << "TrackBar1" << 60 << "1.40g" << 1.40 << 1.39 << "1.40g";
    QTest::newRow("temperature: to the nearest step")
        << "TrackBar2" << 45 << "-20C" << -20.0 << -18.5 << "-20C";
    QTest::newRow("radiation") << "TrackBar3" << 70 << "70mr" << 70.0 << 33.4 << "33mr";
    QTest::newRow("beyond the scale: its end")
        << "TrackBar3" << 100 << "100mr" << 100.0 << 1e9 << "100mr";
}

void AccessibilityTest::sliderReadsItsReadout() {
    QFETCH(QString, slider);
    QFETCH(int, step);
    QFETCH(QString, readout);
    QFETCH(double, value);
    QFETCH(double, set);
    QFETCH(QString, setReadout);

    Open(ThreePlanets);
    const QByteArray name = slider.toLatin1();
    SlideTo(name.constData(), step);
    QAccessibleInterface* face = Face(Find<QSlider>(name.constData()));
    QCOMPARE(face->role(), QAccessible::Slider);
    QCOMPARE(face->text(QAccessible::Value), readout);
    QAccessibleValueInterface* values = face->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toDouble(), value);
    QVERIFY(values->minimumValue().toDouble() < values->maximumValue().toDouble());

    // Set from a screen reader as from the keys: the readout and the results
    // follow.
    QTest::keyClick(Find<QWidget>(name.constData()), Qt::Key_Home);
    values->setCurrentValue(set);
    QCOMPARE(face->text(QAccessible::Value), setReadout);
    const auto* readoutLabel = Find<QLabel>(slider == "TrackBar1"   ? "Label9"
                                            : slider == "TrackBar2" ? "Label10"
                                                                    : "Label11");
    QCOMPARE(readoutLabel->text(), setReadout);
}

void AccessibilityTest::resultsAreHeardFromEverySlider() {
    // As when a screen reader is listening, where the platform has a bridge
    // to one: then each new text is told too.
    QAccessible::setActive(true);
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    Open(ThreePlanets);
    const char* sliders[] = {"TrackBar1", "TrackBar2", "TrackBar3"};
    // No result yet: nothing to hear.
    for (const char* slider : sliders)
        QCOMPARE(Face(Find<QWidget>(slider))->text(QAccessible::Description), QString());
    Events.clear();
    QAccessible::installUpdateHandler(RecordEvent);
    SlideToExample();
    QAccessible::installUpdateHandler(nullptr);

    const QString results =
        Find<QLabel>("Label12")->text() + u'\n' + Find<QLabel>("Label15")->text();
    QVERIFY(results.contains(u'<'));
    for (const char* slider : sliders) {
        QCOMPARE(Face(Find<QWidget>(slider))->text(QAccessible::Description), results);
        const QString told =
            QStringLiteral("%1 %2").arg(slider).arg(int(QAccessible::DescriptionChanged));
        QVERIFY2(!QAccessible::isActive() || Events.contains(told), slider);
    }
}

void AccessibilityTest::bracketDescriptionIsNeverStale() {
    Open(ThreePlanets);
    auto* bracket = Find<QLabel>("Label12");
    const auto description = [bracket] { return Face(bracket)->text(QAccessible::Description); };
    // What the tooltip explains when the pointer rests on the bracket.
    const auto hovered = [bracket, &description] {
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), bracket->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(bracket, &tip);
        return description();
    };
    SlideToExample();
    const QString example = hovered();
    QVERIFY2(example.contains("Avg 60: the nearest known planet is at line 2"),
             qPrintable(example));

    // The table's description until the tooltip is asked for again, or a
    // screen reader's bridge has its turn: never the bracket left behind.
    SlideTo("TrackBar3", 50);
    const QString moved = description();
    QVERIFY2(!moved.contains("Avg"), qPrintable(moved));
    const QString centre = hovered();
    QVERIFY(centre.contains("Avg") && centre != example);

    // With one, the new bracket's explanation at once.
    QAccessible::setActive(true);
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    if (!QAccessible::isActive())
        QSKIP("this platform has no accessibility bridge to tell");
    SlideTo("TrackBar3", 70);
    QTRY_COMPARE(description(), example);
    SlideTo("TrackBar3", 50);
    QTRY_COMPARE(description(), centre);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"

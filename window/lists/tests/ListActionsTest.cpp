// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The keys every list window shares, pressed in Known Planets and in
// Candidates alike: Tab out of the list, the close keys, Undo and Redo from
// anywhere but a cell, the main window's own keys, and sorting from the
// keyboard, each checked by where the focus goes and what the window then
// shows.
#include "lists/ListActions.h"

#include "candidates/CandidatesModel.h"
#include "main/Unit1.h"
#include "testing/WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

using namespace tessomir;
using namespace tessomir::testsupport;

namespace {

const QByteArray FourPlanets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n70 1 2 3\r\n";

// What a key does, as the window shows it afterwards.
enum class Outcome {
    LeavesList,  // the focus on another control of the same window
    Closes,      // the window hidden
    Undoes,      // the window's history one change back
    Redoes,      // the change made again
    KeepsPlanet, // the main window's Keep as Candidate box
    OpensOther,  // the other list window active
    AddsPlanet,  // the main window's Add Known Planet dialog
    Quits,       // the main window closed
    Sorts,       // by the first column, descending
    CellKeeps,   // Undo and Redo the open cell's own, the history as it was
};

// The two list windows: how the main window opens each, its list, and what
// its first column's first cell then reads sorted descending.
struct ListWindow {
    const char* Name; // the window's, and the main window's action that opens it
    const char* View;
    int EditableColumn;
    const char* SortButton;
    const char* OtherName;
    QKeySequence OpensOther;
    QString FirstDescending;
};

const ListWindow KnownPlanets{"KnownPlanets1",
                              "KnownPlanetsView",
                              1,
                              "SortButton",
                              "Candidates1",
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
                              "4"};
const ListWindow Candidates{"Candidates1",
                            "CandidatesView",
                            0,
                            "CandidatesSortButton",
                            "KnownPlanets1",
                            QKeySequence(Qt::CTRL | Qt::Key_K),
                            "two"};

} // namespace

Q_DECLARE_METATYPE(Outcome)

class ListActionsTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { StartFixture(); }
    void init() { ClearReports(); }
    void cleanup() { EndFixture(); }

    void keysOfBothListWindows_data();
    void keysOfBothListWindows();
};

void ListActionsTest::keysOfBothListWindows_data() {
    QTest::addColumn<bool>("candidates");
    QTest::addColumn<QKeySequence>("key");
    // The list, or the Sort button, has the focus when the key is pressed.
    QTest::addColumn<bool>("fromList");
    QTest::addColumn<Outcome>("outcome");
    for (const bool candidates : {false, true}) {
        const ListWindow& window = candidates ? Candidates : KnownPlanets;
        const auto row = [&window, candidates](const QString& what, const QKeySequence& key,
                                               bool fromList, Outcome outcome) {
            QTest::newRow(qPrintable(QString::fromLatin1(window.Name) + u' ' + what))
                << candidates << key << fromList << outcome;
        };
        row("Tab out of the list", QKeySequence(Qt::Key_Tab), true, Outcome::LeavesList);
        row("Shift+Tab out of the list", QKeySequence(Qt::SHIFT | Qt::Key_Backtab), true,
            Outcome::LeavesList);
        row("Esc", QKeySequence(Qt::Key_Escape), true, Outcome::Closes);
        for (const QKeySequence& close : tessomir::lists::CloseKeys())
            row(close.toString(), close, true, Outcome::Closes);
        row("Ctrl+Z", QKeySequence(Qt::CTRL | Qt::Key_Z), true, Outcome::Undoes);
        row("Ctrl+Y", QKeySequence(Qt::CTRL | Qt::Key_Y), true, Outcome::Redoes);
        row("Ctrl+Y from a button", QKeySequence(Qt::CTRL | Qt::Key_Y), false, Outcome::Redoes);
        row("Ctrl+Shift+Z from a button", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), false,
            Outcome::Redoes);
        row("main window's Ctrl+T", QKeySequence(Qt::CTRL | Qt::Key_T), true, Outcome::KeepsPlanet);
        row("main window's " + window.OpensOther.toString(), window.OpensOther, true,
            Outcome::OpensOther);
        row("main window's Insert", QKeySequence(Qt::Key_Insert), true, Outcome::AddsPlanet);
        row("main window's Ctrl+Q", QKeySequence(Qt::CTRL | Qt::Key_Q), true, Outcome::Quits);
        row("Ctrl+Z in an open cell", QKeySequence(Qt::CTRL | Qt::Key_Z), true, Outcome::CellKeeps);
        row("Ctrl+Y in an open cell", QKeySequence(Qt::CTRL | Qt::Key_Y), true, Outcome::CellKeeps);
        row("Alt+S sorts", QKeySequence(Qt::ALT | Qt::Key_S), false, Outcome::Sorts);
    }
}

void ListActionsTest::keysOfBothListWindows() {
    QFETCH(bool, candidates);
    QFETCH(QKeySequence, key);
    QFETCH(bool, fromList);
    QFETCH(Outcome, outcome);
    const ListWindow& shown = candidates ? Candidates : KnownPlanets;
    Open(FourPlanets);
    // A result, which Insert adds to the table.
    SlideToExample();
    for (const char* name : {"one", "two", "three"})
        form->Candidates().Keep({name, {60, 45, 70}});
    Find<QAction>(shown.Name)->trigger();
    auto* window = Find<QWidget>(shown.Name);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::activeWindow(), window);
    auto* view = FindNamed<QTableView>(window, shown.View);
    auto* sort = FindNamed<QToolButton>(window, shown.SortButton);
    QUndoStack* history = candidates ? form->Candidates().History() : table->History();

    // A change on the window's history, taken back for Redo.
    const int changed = history->index() + 1;
    if (outcome == Outcome::Undoes || outcome == Outcome::Redoes || outcome == Outcome::CellKeeps) {
        view->setFocus(Qt::TabFocusReason);
        view->setCurrentIndex(view->model()->index(0, 0));
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(history->index(), changed);
    }
    if (outcome == Outcome::Redoes)
        history->undo();
    QWidget* from = fromList ? static_cast<QWidget*>(view) : sort;
    from->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), from);
    if (outcome == Outcome::CellKeeps) {
        view->setCurrentIndex(view->model()->index(0, shown.EditableColumn));
        QTest::keyClick(view, Qt::Key_F2);
        from = QApplication::focusWidget();
        QVERIFY(from != nullptr && from->parent() == view->viewport());
        QTest::keyClicks(from, "1");
    }

    // The Sort menu runs a loop of its own: pressed below.
    if (outcome != Outcome::Sorts)
        QTest::keySequence(QApplication::focusWidget(), key);
    switch (outcome) {
    case Outcome::LeavesList:
        QVERIFY(QApplication::focusWidget() != view);
        QCOMPARE(QApplication::focusWidget()->window(), window);
        break;
    case Outcome::Closes:
        QVERIFY(!window->isVisible());
        QVERIFY(form->isVisible());
        break;
    case Outcome::Undoes:
        QCOMPARE(history->index(), changed - 1);
        QVERIFY(window->isVisible());
        break;
    case Outcome::Redoes:
        QCOMPARE(history->index(), changed);
        QCOMPARE(QApplication::focusWidget(), from);
        break;
    case Outcome::KeepsPlanet:
    case Outcome::OpensOther:
    case Outcome::AddsPlanet: {
        const char* opened = outcome == Outcome::KeepsPlanet  ? "KeepDialog1"
                             : outcome == Outcome::AddsPlanet ? "AddPlanetDialog1"
                                                              : shown.OtherName;
        QWidget* other = nullptr;
        QTRY_VERIFY((other = form->findChild<QWidget*>(opened)) != nullptr && other->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), other);
        break;
    }
    case Outcome::CellKeeps:
        QCOMPARE(history->index(), changed);
        QCOMPARE(QApplication::focusWidget(), from);
        break;
    case Outcome::Quits:
        QVERIFY(!form->isVisible());
        break;
    case Outcome::Sorts: {
        // The button's menu from its Alt key, each entry chosen by Return
        // from within the menu's own loop: the first column, then
        // Descending.
        const QString first = view->model()->headerData(0, Qt::Horizontal).toString();
        for (const QString& entry : {first, QString("Descending")}) {
            QTimer choose;
            connect(&choose, &QTimer::timeout, this, [&choose, entry] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu == nullptr)
                    return;
                choose.stop();
                for (QAction* action : menu->actions())
                    if (action->text() == entry)
                        menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            choose.start(10);
            // The key's click ends after the menu's loop.
            QSignalSpy clicked(sort, &QToolButton::clicked);
            QTest::keySequence(QApplication::focusWidget(), key);
            QTRY_VERIFY(!choose.isActive());
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
            QTRY_COMPARE(clicked.count(), 1);
        }
        QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(view->model()->index(0, 0).data().toString(), shown.FirstDescending);
        // Told to a screen reader, on the list and on the button.
        const QString told =
            "Sorted by " + view->model()->headerData(0, Qt::Horizontal).toString() + ", descending";
        for (QWidget* describes : {static_cast<QWidget*>(view), static_cast<QWidget*>(sort)})
            QCOMPARE(
                QAccessible::queryAccessibleInterface(describes)->text(QAccessible::Description),
                told);
        break;
    }
    }
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
}

QTEST_MAIN(ListActionsTest)

#include "ListActionsTest.moc"

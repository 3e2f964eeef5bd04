// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The Known Planets window: a row for each record with its line, sorting,
// finding, and the rows behind the bracket shown.

#include "table/KnownPlanetsModel.h"

#include "main/Unit1.h"
#include "table/KnownPlanetsDelegate.h"
#include "table/KnownPlanetsWindow.h"
#include "tableinuse/TableInUse.h"
#include "testing/WindowTestSupport.h"
#include "texts/ErrorBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <functional>
#include <memory>

using namespace tessomir;
using namespace tessomir::table;
using namespace tessomir::tableinuse;
using namespace tessomir::testsupport;
using namespace tessomir::texts;

namespace {

// Blank lines, a record over two lines and CR LF: lines 1, 3 and 4.
const QByteArray Planets = "90 5 10 20\r\n\r\n60 20 30 40\r\n30 40\r\n60 80\r\n";

} // namespace

// Drives the Known Planets window through the real main form and checks what its table shows,
// finds, marks, writes and draws. Before each test a fresh folder gets a small table file, a table
// in use is built on it, and the form is shown with the window opened from its action; afterwards
// all of it is taken down in reverse. Tests reach widgets and the model by object name and compare
// cells as text, so they see what a user would. Checks on effects that arrive through the event
// loop use the retrying macros, and plain comparisons demand the result at once.
class KnownPlanetsModelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsInTheFilesOrderWithTheirLines();
    void sortsFindsAndComesBackToTheFilesOrder();
    void marksTheRecordsBehindTheBracketShown();
    void correctsAndUndoesByteForByte();
    // Qt Test runs the function with the _data ending first, then the test of the same name once
    // for each row it added, with init and cleanup around each run.
    void givesALargeTablesRowsAsTheyAreReached_data();
    void givesALargeTablesRowsAsTheyAreReached();
    void drawsCellsAsTheStyledDelegateWithAGrid();

private:
    QAbstractItemModel* Model() const;
    QStringList Row(int row) const;

    // Members are destroyed in reverse order, so the form goes before the table it refers to, and
    // the table before the folder with its file.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TableInUse> table;
    std::unique_ptr<TForm1> form;
    QString startFolder;
};

// The order matters: the table in use is given no path, so the file must be written and its folder
// made current before it is built. The current folder belongs to the whole process, hence the old
// one is kept for cleanup. A QVERIFY that fails here keeps the test function from running.
void KnownPlanetsModelTest::init() {
    startFolder = QDir::currentPath();
    folder = std::make_unique<QTemporaryDir>();
    tessomir::testsupport::WriteFile(folder->filePath("planets.dta"), Planets);
    QVERIFY(QDir::setCurrent(folder->path()));
    table = std::make_unique<TableInUse>();
    form = std::make_unique<TForm1>(*table);
    form->show();
    tessomir::testsupport::FindNamed<QAction>(form.get(), "KnownPlanets1")->trigger();
    QVERIFY(form->findChild<QWidget*>("KnownPlanets1")->isVisible());
}

// The form holds a reference to the table and goes first. The process leaves the temporary folder
// before QTemporaryDir deletes it, since some platforms refuse to remove a current folder.
void KnownPlanetsModelTest::cleanup() {
    form.reset();
    table.reset();
    QDir::setCurrent(startFolder);
    folder.reset();
}

// Looked up afresh on each call, so the pointer is good only while the form lives.
QAbstractItemModel* KnownPlanetsModelTest::Model() const {
    return tessomir::testsupport::FindNamed<QTableView>(form.get(), "KnownPlanetsView")->model();
}

// Gives the display text of every column in order: line, value, the three deviations, and the part
// the record plays in the bracket, empty when it plays none.
QStringList KnownPlanetsModelTest::Row(int row) const {
    QStringList cells;
    for (int column = 0; column < Model()->columnCount(); ++column)
        cells << Model()->index(row, column).data().toString();
    return cells;
}

void KnownPlanetsModelTest::rowsInTheFilesOrderWithTheirLines() {
    QCOMPARE(Model()->rowCount(), 3);
    QCOMPARE(Row(0), (QStringList{"1", "90", "5", "10", "20", ""}));
    QCOMPARE(Row(1), (QStringList{"3", "60", "20", "30", "40", ""}));
    QCOMPARE(Row(2), (QStringList{"4", "30", "40", "60", "80", ""}));

    // Another table in use: its rows, at once.
    const QString other =
        tessomir::testsupport::WriteFile(folder->filePath("other.dta"), "70 1 2 3\n");
    table->Replace(other.toStdString());
    // Compared without waiting: the open window's model must have the new rows by the time Replace
    // returns.
    QCOMPARE(Model()->rowCount(), 1);
    QCOMPARE(Row(0), (QStringList{"1", "70", "1", "2", "3", ""}));
}

void KnownPlanetsModelTest::sortsFindsAndComesBackToTheFilesOrder() {
    // The cast is unchecked, so the view must hold this model itself, with no proxy model between
    // them.
    auto* model = static_cast<KnownPlanetsModel*>(Model());
    // Values 90, 60, 30 become 30, 60, 90, so the rows show records 2, 1, 0. Records are numbered
    // from 0 in the file's order, whatever the sorting.
    model->sort(KnownPlanetsModel::ValueColumn, Qt::AscendingOrder);
    QCOMPARE(Row(0)[1], QString("30"));
    QCOMPARE(Row(2)[1], QString("90"));
    QCOMPARE(Row(0)[0], QString("4")); // each row keeps its line
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model->RowOf(model->RecordAt(row)), row);
    model->sort(KnownPlanetsModel::Dev3Column, Qt::DescendingOrder);
    QCOMPARE(Row(0)[4], QString("80"));

    // The second argument is the row after which the search starts, so -1 starts at the top. Only
    // values count: 80 below is a deviation of record 2 and must not be found.
    QCOMPARE(model->FindValue(60, -1), model->RowOf(1));
    QCOMPARE(model->FindValue(80, 2), -1); // no record has it
    // From the only row with it, round to that row again.
    QCOMPARE(model->FindValue(Row(0)[1].toInt(), 0), 0);

    auto* find = tessomir::testsupport::FindNamed<QLineEdit>(form.get(), "FindValueEdit");
    find->setText("30");
    QTest::keyClick(find, Qt::Key_Return);
    auto* view = tessomir::testsupport::FindNamed<QTableView>(form.get(), "KnownPlanetsView");
    // Record 2 is in row 0 under the present sorting, and moves to row 2 once sorted by line.
    QCOMPARE(view->currentIndex().row(), model->RowOf(2));

    model->sort(KnownPlanetsModel::LineColumn, Qt::AscendingOrder);
    QCOMPARE(Row(0)[0], QString("1"));
    QCOMPARE(Row(2)[0], QString("4"));
    // The current row follows its record.
    QCOMPARE(view->currentIndex().row(), 2);

    // A click on a column's title sorts by it, a second the other way.
    QHeaderView* header = view->horizontalHeader();
    // A point a few pixels inside the section, in the viewport's coordinates, because the header's
    // viewport is what receives the mouse.
    const QPoint title(header->sectionViewportPosition(KnownPlanetsModel::Dev2Column) + 4,
                       header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    QCOMPARE(header->sortIndicatorSection(), int(KnownPlanetsModel::Dev2Column));
    // The first click may give either order, so a second follows only after an ascending one. The
    // second deviations 10, 30, 60 then stand as 60, 30, 10.
    if (header->sortIndicatorOrder() == Qt::AscendingOrder)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(Row(0)[3], QString("60"));
    QCOMPARE(Row(2)[3], QString("10"));
}

void KnownPlanetsModelTest::marksTheRecordsBehindTheBracketShown() {
    auto* nearest = tessomir::testsupport::FindNamed<QPushButton>(form.get(), "GoToNearestButton");
    QVERIFY(!nearest->isEnabled());
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar1")->setValue(60);
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar2")->setValue(45);
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar3")->setValue(70);
    // "Value: 30<60<90" with the typical road's sliders: low from 30, the
    // average from 60, the high from 90, marked once the steps are shown.
    QTRY_COMPARE(Row(0)[5], QString("High"));
    QCOMPARE(Row(1)[5], QString("Average"));
    QCOMPARE(Row(2)[5], QString("Low"));
    // A record behind the bracket is also set in bold.
    QVERIFY(Model()->index(1, 1).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(nearest->isEnabled());
    // With the sorted deviations 13.89, 28.57 and 57.14, record 1 is nearest: 6.11 + 1.43 + 17.14
    // = 24.7, against 64.6 for record 0 and 80.4 for record 2.
    nearest->click();
    QCOMPARE(tessomir::testsupport::FindNamed<QTableView>(form.get(), "KnownPlanetsView")
                 ->currentIndex()
                 .row(),
             1);

    // Out of range: no bracket, nothing marked.
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar1")->setValue(0);
    for (int row = 0; row < 3; ++row)
        QTRY_COMPARE(Row(row)[5], QString());
    QVERIFY(!nearest->isEnabled());

    // Closed while the result changes, and opened again: as it is now.
    form->findChild<QWidget*>("KnownPlanets1")->close();
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar1")->setValue(60);
    tessomir::testsupport::FindNamed<QAction>(form.get(), "KnownPlanets1")->trigger();
    // No waiting here: opening the window must itself bring the marks up to date, not leave them
    // to a later event.
    QCOMPARE(Row(1)[5], QString("Average"));
    QVERIFY(nearest->isEnabled());
}

void KnownPlanetsModelTest::correctsAndUndoesByteForByte() {
    QStringList reports;
    // Gathers the text of each error told; the call hands back the observer it replaces, which is
    // set again at the end.
    const tessomir::texts::ErrorObserver box = tessomir::texts::SetErrorObserver(
        [&reports](const QString& text, const QString&) { reports << text; });
    const QString file = folder->filePath("planets.dta");
    auto* view = tessomir::testsupport::FindNamed<QTableView>(form.get(), "KnownPlanetsView");

    // A value typed in place, then the record removed by its key.
    QVERIFY(!Model()->setData(Model()->index(1, 1), 65));
    // setData returned false, yet the edit reaches the file a little later, hence the retry. Only
    // the two digits differ: the CR LF ends, the blank line and the split record stay as they
    // were.
    QTRY_COMPARE(tessomir::testsupport::FileBytes(file),
                 QByteArray("90 5 10 20\r\n\r\n65 20 30 40\r\n30 40\r\n60 80\r\n"));
    QCOMPARE(Row(1), (QStringList{"3", "65", "20", "30", "40", ""}));
    view->setCurrentIndex(Model()->index(0, 1));
    view->window()->activateWindow();
    // A widget has the keyboard focus only while its window is active, so the key press waits for
    // that.
    QVERIFY(QTest::qWaitForWindowActive(view->window()));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Delete);
    // The record goes with its line end, but the blank line after it stays.
    QCOMPARE(tessomir::testsupport::FileBytes(file),
             QByteArray("\r\n65 20 30 40\r\n30 40\r\n60 80\r\n"));
    QCOMPARE(Model()->rowCount(), 2);

    QUndoStack* history = table->History();
    QCOMPARE(history->count(), 2);
    // Undone in reverse: first the removal, then the typed value. The single redo below brings
    // back only the typed value.
    history->undo();
    history->undo();
    QCOMPARE(tessomir::testsupport::FileBytes(file), Planets);
    QCOMPARE(Row(1), (QStringList{"3", "60", "20", "30", "40", ""}));
    history->redo();
    QCOMPARE(tessomir::testsupport::FileBytes(file),
             QByteArray("90 5 10 20\r\n\r\n65 20 30 40\r\n30 40\r\n60 80\r\n"));
    QVERIFY(reports.isEmpty());

    // Another program saves the file: the undo is refused, the bytes stay.
    const QByteArray edited = tessomir::testsupport::FileBytes(file) + "1 2 3 4\r\n";
    tessomir::testsupport::WriteFile(file, edited);
    history->undo();
    // The refusal must be told exactly once, and may come after undo returns.
    QTRY_COMPARE(reports, QStringList{"The change was not undone."});
    QCOMPARE(tessomir::testsupport::FileBytes(file), edited);
    tessomir::texts::SetErrorObserver(box);
}

// The view is given the first rows at once; scrolling to their end, finding
// or going to a record beyond them, or sorting gives it every row.
void KnownPlanetsModelTest::givesALargeTablesRowsAsTheyAreReached_data() {
    // The names and types here must match the QFETCH lines of the test.
    QTest::addColumn<std::function<void(KnownPlanetsWindow&)>>("reach");
    QTest::addColumn<int>("currentRow"); // -1: none

    // Captured by value below, because the stored functions run after this one has returned.
    const auto view = [](KnownPlanetsWindow& window) {
        return tessomir::testsupport::FindNamed<QTableView>(&window, "KnownPlanetsView");
    };
    // Wrapped in std::function because the stream operator takes its column type from the
    // argument, and a bare lambda would not match the column declared.
    QTest::newRow("scrolled to the end") << std::function([view](KnownPlanetsWindow& window) {
        QScrollBar* bar = view(window)->verticalScrollBar();
        bar->setValue(bar->maximum());
    }) << -1;
    QTest::newRow("found") << std::function([](KnownPlanetsWindow& window) {
        auto* find = tessomir::testsupport::FindNamed<QLineEdit>(&window, "FindValueEdit");
        find->setText("9000");
        QTest::keyClick(find, Qt::Key_Return);
    }) << 9000;
    QTest::newRow("Ctrl+End") << std::function([view](KnownPlanetsWindow& window) {
        QTableView* list = view(window);
        // Ctrl+End moves from the current cell, so one is set first. It must land on the last
        // record of the table, 9999, not on the last row given so far.
        list->setCurrentIndex(list->model()->index(0, KnownPlanetsModel::ValueColumn));
        QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    }) << 9999;
    QTest::newRow("sorted") << std::function([](KnownPlanetsWindow& window) {
        window.findChild<KnownPlanetsModel*>()->sort(KnownPlanetsModel::ValueColumn,
                                                     Qt::DescendingOrder);
    }) << -1;
}

void KnownPlanetsModelTest::givesALargeTablesRowsAsTheyAreReached() {
    QFETCH(std::function<void(KnownPlanetsWindow&)>, reach);
    QFETCH(int, currentRow);
    constexpr int records = 10000;
    QByteArray text;
    // Each value equals its record's number, so in the file's order value 9000 is in row 9000.
    for (int record = 0; record < records; ++record)
        text += QByteArray::number(record) + " 1 2 " + QByteArray::number(record % 100) + "\n";
    table->Replace(
        tessomir::testsupport::WriteFile(folder->filePath("large.dta"), text).toStdString());

    // A window of its own on the same table, shown only after the large file is in use, so it
    // starts with just the first rows.
    KnownPlanetsWindow window(*table);
    window.show();
    auto* view = tessomir::testsupport::FindNamed<QTableView>(&window, "KnownPlanetsView");
    QAbstractItemModel* model = view->model();
    QVERIFY(model->rowCount() < records);
    QVERIFY(model->canFetchMore({}));
    // The summary counts the table's records, not the rows given so far.
    QVERIFY(tessomir::testsupport::FindNamed<QLabel>(&window, "KnownPlanetsSummary")
                ->text()
                .startsWith(QStringLiteral("10000 records")));

    reach(window);
    // All rows must be there as soon as the action returns.
    QCOMPARE(model->rowCount(), records);
    QVERIFY(!model->canFetchMore({}));
    QVERIFY(!model->index(records - 1, KnownPlanetsModel::ValueColumn).data().isNull());
    if (currentRow >= 0)
        QCOMPARE(view->currentIndex().row(), currentRow);

    // The table read again, as after each change: every row still there.
    table->Reload();
    QCOMPARE(model->rowCount(), records);
}

// The same cells, selected, with the focus, bold, elided and empty, either
// way round, as Qt's own delegate and grid draw them.
void KnownPlanetsModelTest::drawsCellsAsTheStyledDelegateWithAGrid() {
    // These settings give a bracket, and with it bold cells and texts in the last column.
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar1")->setValue(60);
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar2")->setValue(45);
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar3")->setValue(70);
    QAbstractItemModel* model = Model();
    // Builds the same view twice over: once with Qt's delegate and grid, once with the view's grid
    // off, so that the delegate has to draw the lines itself.
    const auto drawn = [model](bool ours, Qt::LayoutDirection direction) {
        QTableView view;
        view.setLayoutDirection(direction);
        view.verticalHeader()->hide();
        view.horizontalHeader()->setStretchLastSection(true);
        if (ours) {
            view.setShowGrid(false);
            // setItemDelegate does not take ownership; the view deletes the delegate as its
            // parent.
            view.setItemDelegate(new KnownPlanetsDelegate(&view));
        }
        view.setModel(model);
        // Too narrow for the text, so it is elided. Column widths can be set only once the model
        // has given the header its sections.
        view.setColumnWidth(KnownPlanetsModel::Dev1Column, 12);
        view.resize(420, 120);
        view.selectRow(1);
        // The focus on a cell of a row not selected.
        view.show();
        view.activateWindow();
        // QVERIFY returns without a value and so cannot be used in a lambda that returns an image.
        if (!QTest::qWaitForWindowActive(&view))
            qFatal("the view never became active");
        view.setFocus();
        // NoUpdate moves the focus to row 2 and leaves row 1 selected.
        view.selectionModel()->setCurrentIndex(model->index(2, KnownPlanetsModel::ValueColumn),
                                               QItemSelectionModel::NoUpdate);
        return view.grab().toImage();
    };
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const QImage styled = drawn(false, direction);
        // Images are compared pixel by pixel, so a grid line one pixel off fails.
        QCOMPARE(drawn(true, direction), styled);
    }
}

QTEST_MAIN(KnownPlanetsModelTest)

#include "KnownPlanetsModelTest.moc"

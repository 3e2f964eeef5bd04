// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Candidates: kept from the main window, evaluated for the range and the
// table in use (never for the sliders), sorted, put back on the sliders,
// renamed, removed and undone on their own history, copied and exported for
// spreadsheets, and remembered, every name on one line.

#include "candidates/CandidatesModel.h"

#include "candidates/CandidatesWindow.h"
#include "main/Unit1.h"
#include "settings/RememberedCandidates.h"
#include "tableinuse/TableInUse.h"
#include "testing/WindowTestSupport.h"
#include "texts/ErrorBox.h"
#include "texts/Translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <memory>
#include <optional>

using namespace tessomir::candidates;
using namespace tessomir;
using namespace tessomir::settings;
using namespace tessomir::table;
using namespace tessomir::tableinuse;
using namespace tessomir::testsupport;
using namespace tessomir::texts;

namespace {

// Each row holds a value and then three numbers. The values 90, 60 and 30 come back in the Low,
// Avg and High cells the tests expect, so a change to these rows changes the expected bounds and
// estimates as well.
const QByteArray ThreePlanets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";

using habitability::evaluation::PlanetPosition;
using Stored = QMap<QString, QString>;

} // namespace

// Qt Test runs init before and cleanup after each test function, and again for each data row, so
// no test sees another's candidates, sliders or settings. The tests reach the candidates in two
// ways: through the form's own model, and through the window's view and buttons as a user would.
// Rows count in the order kept in the model, but in sorted order in the view.
class CandidatesModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsAgreeWithTheEvaluation_data();
    void rowsAgreeWithTheEvaluation();
    void evaluatedAgainForTheRangeAndTableNeverForTheSliders();
    void keptFromTheMainWindowSortedAndPutBackOnTheSliders();
    void renamesRemovesAndUndoesOnItsOwnHistory();
    void enterFinishesARenameAndNothingElse();
    void buttonsWaitForASelection();
    void namesKeptOnOneLine();
    void longNamesKeepTheWindowOnASmallScreen_data();
    void longNamesKeepTheWindowOnASmallScreen();
    void formulaLikeTextsStayText();
    void copiesAndExportsNumbersThatSpreadsheetsCompute_data();
    void copiesAndExportsNumbersThatSpreadsheetsCompute();
    void rememberedAndDamagedEntriesSkipped_data();
    void rememberedAndDamagedEntriesSkipped();
    void fitsInEveryLanguage_data();
    void fitsInEveryLanguage();

private:
    QString Cell(int row, int column) const;
    // The model belongs to the current form, so this asks the form anew each time. A reference
    // kept across ShowFormIn would dangle, since that replaces the form.
    CandidatesModel& Model() const { return form->Candidates(); }
    void Slide(PlanetPosition planet);
    // The Candidates window, open and active; none if it never is.
    QWidget* OpenWindow();
    // A new main window in language, whose translation is held by the caller.
    void ShowFormIn(const QString& language,
                    std::optional<tessomir::texts::Translation>& translation);

    // The form is built on a reference to the table, and both are made while the folder is the
    // current directory. Declared in this order, they are also destroyed safely by default: form,
    // then table, then folder.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TableInUse> table;
    std::unique_ptr<TForm1> form;
    QString startFolder;
};

// Puts a form built under the translation in place of the one init made. English leaves the
// optional empty. The caller owns the translation because it must last as long as the test body
// reads texts. The new form is shown but not waited for, so tests that send keys must activate it
// first.
void CandidatesModelTest::ShowFormIn(const QString& language,
                                     std::optional<tessomir::texts::Translation>& translation) {
    // The old form goes first because it still refers to the table that is replaced below.
    form.reset();
    if (language != "en")
        translation.emplace(language);
    table = std::make_unique<TableInUse>();
    form = std::make_unique<TForm1>(*table);
    form->show();
}

// Runs once, before the first init. QFAIL returns from the observer alone: an unexpected error box
// marks the running test as failed, while the test's own code runs on to its next check.
void CandidatesModelTest::initTestCase() {
    // Standard paths now lead to test locations, so a run leaves the user's own settings and data
    // as they are.
    QStandardPaths::setTestModeEnabled(true);
    // No box waits for a click.
    tessomir::texts::SetErrorObserver(
        [](const QString& text, const QString&) { QFAIL(qPrintable("error box: " + text)); });
}

// Builds the world of one test. The order matters: the planets file must exist and its folder must
// be current before the table is made, and the table before the form that refers to it. A QVERIFY
// that fails here keeps the test function itself from running.
void CandidatesModelTest::init() {
    startFolder = QDir::currentPath();
    folder = std::make_unique<QTemporaryDir>();
    tessomir::testsupport::WriteFile(folder->filePath("planets.dta"), ThreePlanets);
    QVERIFY(QDir::setCurrent(folder->path()));
    table = std::make_unique<TableInUse>();
    form = std::make_unique<TForm1>(*table);
    form->show();
    form->activateWindow();
    // Keys and shortcuts go to the active window, so a test that began earlier could lose its
    // first key press.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

// Takes down in the reverse order of init: the form before the table it refers to, and the current
// directory back before the folder is deleted, since Windows does not delete a directory that is a
// process's current one. The default locale is reset because the export test sets a German one.
void CandidatesModelTest::cleanup() {
    form.reset();
    table.reset();
    QDir::setCurrent(startFolder);
    folder.reset();
    QLocale::setDefault(QLocale::c());
}

// Reads the text as displayed, by the model's own row. Row 0 is the candidate kept first, whatever
// order the window's list is sorted in.
QString CandidatesModelTest::Cell(int row, int column) const {
    return Model().index(row, column).data().toString();
}

// Gives back a null pointer instead of checking with QVERIFY, because that macro returns without a
// value and so does not compile in a function with a result. Callers verify the pointer before
// they use it.
QWidget* CandidatesModelTest::OpenWindow() {
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    // The action and the window it opens share one object name; the type asked for tells them
    // apart.
    tessomir::testsupport::FindNamed<QAction>(form.get(), "Candidates1")->trigger();
    auto* window = tessomir::testsupport::FindNamed<QWidget>(form.get(), "Candidates1");
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// The sliders move one after another, so the form passes through mixed positions on the way: from
// 60 45 70 to 40 55 60 it first stands at 40 45 70. Code that listens to the sliders sees these as
// well.
void CandidatesModelTest::Slide(PlanetPosition planet) {
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar1")->setValue(planet.Gravity);
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar2")
        ->setValue(planet.Temperature);
    tessomir::testsupport::FindNamed<QSlider>(form.get(), "TrackBar3")->setValue(planet.Radiation);
}

void CandidatesModelTest::rowsAgreeWithTheEvaluation_data() {
    QTest::addColumn<int>("gravity");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("radiation");
    QTest::addColumn<QStringList>("cells"); // estimate, low, avg, high, none
    // The cells show readouts, not slider steps: in this document's examples gravity step 60 reads
    // 1.40g, 50 reads 1.00g and 40 reads 0.71g; temperature moves four degrees a step from 50, so
    // 45 is (45 - 50) * 4 = -20; radiation reads as its step.
    QTest::newRow("the typical road")
        << 60 << 45 << 70 << QStringList{"63.61", "30", "60", "90", ""};
    QTest::newRow("the centre: no record as close, the high unbounded")
        << 50 << 50 << 50 << QStringList{"100", "90", "90", "100", "High"};
    // The last cell names the bound that no record backs. Here it is Low, and the low cell shows 0
    // in its place; at the centre it is High, and the high cell shows 100.
    QTest::newRow("on two bounds: no record as far")
        << 15 << 36 << 15 << QStringList{"6.790", "0", "30", "60", "Low"};
    QTest::newRow("outside: below Zero")
        << 0 << 0 << 100 << QStringList{"below Zero", "", "", "", ""};
}

void CandidatesModelTest::rowsAgreeWithTheEvaluation() {
    QFETCH(int, gravity);
    QFETCH(int, temperature);
    QFETCH(int, radiation);
    QFETCH(QStringList, cells);
    const PlanetPosition planet{gravity, temperature, radiation};
    Model().Keep({"planet", planet});
    QStringList shown;
    // Runs over the five columns from the estimate to the last, in the order of the expected list.
    // A column added among them must be added to every data row too.
    for (int column = CandidatesModel::EstimateColumn; column < CandidatesModel::Columns; ++column)
        shown << Cell(0, column);
    QCOMPARE(shown, cells);
    // The three position cells joined by spaces must make the name a candidate gets by default,
    // for example "1.40g -20C 70mr" for 60 45 70. This ties the units and the rounding of the
    // cells to those of the name.
    QCOMPARE(Cell(0, CandidatesModel::GravityColumn) + ' ' +
                 Cell(0, CandidatesModel::TemperatureColumn) + ' ' +
                 Cell(0, CandidatesModel::RadiationColumn),
             CandidateName(planet));

    // The window's own evaluation of the same planet says the same.
    Slide(planet);
    const QString bounds = tessomir::testsupport::FindNamed<QLabel>(form.get(), "Label12")->text();
    const QString estimate =
        tessomir::testsupport::FindNamed<QLabel>(form.get(), "Label15")->text();
    // A planet out of range has no bounds to compare, so the label's text stands for the whole
    // result and the estimate label is left unchecked.
    if (cells[0] == "below Zero") {
        QCOMPARE(bounds, QString("Value: below Zero"));
    } else {
        QCOMPARE(bounds, "Value: " + cells[1] + '<' + cells[2] + '<' + cells[3]);
        QCOMPARE(estimate, "Estimated Value:" + cells[0] + '%');
    }
}

void CandidatesModelTest::evaluatedAgainForTheRangeAndTableNeverForTheSliders() {
    Model().Keep({"near", {60, 45, 70}});
    Model().Keep({"far", {90, 45, 70}});
    QCOMPARE(Cell(1, CandidatesModel::EstimateColumn), QString("below Zero"));
    // Made after both candidates are kept, so that the count starts at zero and tells of later
    // evaluations alone.
    QSignalSpy changed(&Model(), &QAbstractItemModel::dataChanged);

    // The sliders move: no row changes.
    Slide({40, 55, 60});
    // This comes within one gravity step of the kept 60 45 70, and still no row may change: a row
    // depends on its own planet, the range and the table.
    Slide({61, 45, 70});
    QCOMPARE(changed.count(), 0);

    // The gravity range widened: both rows at once, the far one in range now.
    auto* high = tessomir::testsupport::FindNamed<QLineEdit>(form.get(), "Edit7");
    // The new bound counts once the field is left. Setting the text does not finish an edit, so
    // the field needs the focus first for Tab to take it away again.
    high->setFocus();
    high->setText("8");
    QTest::keyClick(high, Qt::Key_Tab);
    QCOMPARE(high->text(), QString("8"));
    // One signal has to cover both rows. A model that told of each row separately would count two
    // here and make the view work once per candidate.
    QCOMPARE(changed.count(), 1);
    QVERIFY(Cell(1, CandidatesModel::EstimateColumn) != "below Zero");
    // The expected estimate is computed from the form's range as it now stands and the table in
    // use, so the test does not depend on a number worked out by hand for the widened range.
    const auto expected =
        habitability::evaluation::EstimateAndBracketOf(form->Range(), {90, 45, 70}, table->Table());
    QCOMPARE(Cell(1, CandidatesModel::EstimateColumn),
             QString::fromStdString(
                 habitability::evaluation::EstimateNumber(expected.EstimatePercent, ".")));

    // Another table in use: every row anew.
    const QString other = tessomir::testsupport::WriteFile(folder->filePath("other.dta"),
                                                           "70 1 2 3\r\n20 90 90 90\r\n");
    // Replacing the table must reach the model without any call from the test, as one more signal
    // for both rows. The first planet lies between the two new records, so its High becomes 70 and
    // its Low 20.
    table->Replace(other.toStdString());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(Cell(0, CandidatesModel::HighColumn), QString("70"));
    QCOMPARE(Cell(0, CandidatesModel::LowColumn), QString("20"));
}

void CandidatesModelTest::keptFromTheMainWindowSortedAndPutBackOnTheSliders() {
    QVERIFY(form->findChild<QWidget*>("Candidates1") == nullptr); // made when first asked for
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Keeps one planet by the keyboard, as a user does. A QCOMPARE that fails in here leaves this
    // lambda but not the test, so later lines may then fail as a consequence of the first failure.
    const auto keep = [this](PlanetPosition planet, const QString& name) {
        Slide(planet);
        // In a field, as after typing a bound: the field keeps no Ctrl+T.
        // The offscreen platform activates the list once it shows.
        QTest::qWait(0);
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        tessomir::testsupport::FindNamed<QWidget>(form.get(), "Edit9")->setFocus();
        QTest::keyClick(form->focusWidget(), Qt::Key_T, Qt::ControlModifier);
        // The dialog is looked up right after the key press, which works because it opens without
        // blocking the caller. An exec() in its place would hang the test here.
        auto* dialog = tessomir::testsupport::FindNamed<QInputDialog>(form.get(), "KeepDialog1");
        QCOMPARE(dialog->textValue(), CandidateName(planet));
        // An empty name means the suggestion is accepted as it stands, so the second candidate is
        // called "1.00g 0C 50mr".
        if (!name.isEmpty())
            dialog->setTextValue(name);
        dialog->accept();
        // The dialog is deleted some time after it is accepted. Without the wait, the next call
        // could find this old one by the same name.
        QTRY_VERIFY(form->findChild<QInputDialog*>("KeepDialog1") == nullptr);
    };
    keep({60, 45, 70}, "Tessa, \"b\"");
    keep({50, 50, 50}, "");
    keep({40, 55, 60}, "third");
    QCOMPARE(Model().rowCount(), 3);
    QCOMPARE(Model().At(1).Name, QString("1.00g 0C 50mr"));

    // Nothing here asked for the window: keeping a candidate has already made and shown it.
    auto* window = tessomir::testsupport::FindNamed<QWidget>(form.get(), "Candidates1");
    QVERIFY(window->isVisible());
    auto* view = tessomir::testsupport::FindNamed<QTableView>(window, "CandidatesView");
    // The best estimate first: 100, 76.32, 63.61.
    const auto column = [view](int column) {
        QStringList cells;
        // Goes through the view's model, which is in sorted order, and not through Model(), which
        // stays in the order kept.
        for (int row = 0; row < view->model()->rowCount(); ++row)
            cells << view->model()->index(row, column).data().toString();
        return cells;
    };
    QCOMPARE(column(CandidatesModel::EstimateColumn), (QStringList{"100", "76.32", "63.61"}));
    // Any column: the gravity readout by its step, not its text.
    view->sortByColumn(CandidatesModel::GravityColumn, Qt::AscendingOrder);
    QCOMPARE(column(CandidatesModel::GravityColumn), (QStringList{"0.71g", "1.00g", "1.40g"}));

    // Enter on a row, and a double-click, put the sliders to it.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    view->setFocus();
    // With gravity ascending the steps are 40, 50 and 60, so row 2 is the planet 60 45 70 and
    // Return must bring back 60 and 70.
    view->setCurrentIndex(view->model()->index(2, CandidatesModel::EstimateColumn));
    // Moves the sliders away first, so that the positions checked below can come from the Return
    // key alone.
    Slide({0, 0, 0});
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(form->Planet().Gravity, 60);
    QCOMPARE(form->Planet().Radiation, 70);
    QCOMPARE(tessomir::testsupport::FindNamed<QLabel>(form.get(), "Label12")->text(),
             QString("Value: 30<60<90"));
    const QModelIndex first = view->model()->index(0, CandidatesModel::HighColumn);
    // A double-click comes after the press of its first click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
    QCOMPARE(form->Planet().Gravity, 40);
    QCOMPARE(form->Planet().Temperature, 55);
}

void CandidatesModelTest::renamesRemovesAndUndoesOnItsOwnHistory() {
    Model().Keep({"one", {60, 45, 70}});
    Model().Keep({"two", {50, 50, 50}});
    Model().Keep({"three", {40, 55, 60}});
    // A rename that is accepted gives true. A name of blanks is empty once trimmed and is refused,
    // as is any edit of the estimate, which is computed. The undo steps below rely on a refusal
    // leaving no entry in the history.
    QVERIFY(Model().setData(Model().index(0, CandidatesModel::NameColumn), "first"));
    QVERIFY(!Model().setData(Model().index(0, CandidatesModel::NameColumn), "  "));
    QVERIFY(!Model().setData(Model().index(0, CandidatesModel::EstimateColumn), "1"));
    // Both numbers are rows of the list before anything is removed: 2 is "three" and 0 is "first",
    // which leaves "two". Together they make a single undo step.
    Model().Remove({2, 0});
    QCOMPARE(Model().rowCount(), 1);
    QCOMPARE(Model().At(0).Name, QString("two"));

    // The window's Undo takes each change back in turn, its places kept;
    // the table's history is not touched.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    auto* window = tessomir::testsupport::FindNamed<QWidget>(form.get(), "Candidates1");
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* undo = tessomir::testsupport::FindNamed<QAction>(window, "CandidatesUndo1");
    QCOMPARE(undo->text(), QString("Undo Remove 2 Candidates"));
    undo->trigger();
    // Compares names, planets and places: the removed candidates must return to rows 0 and 2,
    // around the one that stayed, and not at the end.
    QCOMPARE(Model().Candidates(),
             (std::vector<Candidate>{
                 {"first", {60, 45, 70}}, {"two", {50, 50, 50}}, {"three", {40, 55, 60}}}));
    // The second undo reaches the rename directly, which shows that the two refused edits added no
    // step of their own.
    undo->trigger();
    QCOMPARE(Model().At(0).Name, QString("one"));
    tessomir::testsupport::FindNamed<QAction>(window, "CandidatesRedo1")->trigger();
    QCOMPARE(Model().At(0).Name, QString("first"));
    QCOMPARE(table->History()->count(), 0);

    // Delete removes the selected rows.
    auto* view = tessomir::testsupport::FindNamed<QTableView>(window, "CandidatesView");
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    view->setFocus();
    // Making a cell current through the view also selects its row, so Delete has something to act
    // on.
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(Model().rowCount(), 2);
    // The Delete was pushed after an undone removal and took its place in the history, so this
    // undo brings back the one row just deleted.
    Model().History()->undo();
    QCOMPARE(Model().rowCount(), 3);
}

void CandidatesModelTest::enterFinishesARenameAndNothingElse() {
    Model().Keep({"kept", {60, 45, 70}});
    QWidget* window = OpenWindow();
    QVERIFY(window);
    auto* view = tessomir::testsupport::FindNamed<QTableView>(window, "CandidatesView");
    // Radiation 50 differs from the candidate's 70 on purpose. If the Return that ends the rename
    // also reached the list, the sliders would jump to 70 and the check for 50 below would fail.
    Slide({60, 45, 50});
    view->setFocus();
    const QString bounds = tessomir::testsupport::FindNamed<QLabel>(form.get(), "Label12")->text();
    // F2 on any cell of the row names the candidate anew.
    view->setCurrentIndex(view->model()->index(0, CandidatesModel::RadiationColumn));
    QTest::keyClick(view, Qt::Key_F2);
    // An item view makes a cell's editor a child of its viewport, so that is where to look for it.
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->maxLength(), NameLimit);
    // Typing replaces the old name "kept". With the pasted text the field then holds "Tessa", a
    // tab, "b", a line break and "c", which becomes "Tessa b c": the pair \r\n gives one space,
    // not two.
    editor->selectAll();
    QTest::keyClicks(editor, "Tessa");
    // A pasted tab or line break is a space once the name is kept.
    editor->insert("\tb\r\nc");
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor's text is handed to the model only after the key press has been processed, so the
    // name is waited for.
    QTRY_COMPARE(Model().At(0).Name, QString("Tessa b c"));
    QCOMPARE(form->Planet().Radiation, 50);
    QCOMPARE(tessomir::testsupport::FindNamed<QLabel>(form.get(), "Label12")->text(), bounds);

    // Enter on the list is still its own action.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(form->Planet().Radiation, 70);
    QCOMPARE(Model().At(0).Name, QString("Tessa b c"));
}

void CandidatesModelTest::buttonsWaitForASelection() {
    Model().Keep({"one", {60, 45, 70}});
    Model().Keep({"two", {50, 50, 50}});
    QWidget* window = OpenWindow();
    QVERIFY(window);
    auto* view = tessomir::testsupport::FindNamed<QTableView>(window, "CandidatesView");
    // Lists the enabled buttons in the same fixed order as the expected list below, so one
    // comparison shows which of them is wrong.
    const auto enabled = [window] {
        QStringList on;
        for (const char* name : {"PutOnSlidersButton", "RenameButton", "RemoveCandidateButton",
                                 "CopyCandidatesButton"})
            if (tessomir::testsupport::FindNamed<QAbstractButton>(window, name)->isEnabled())
                on << name;
        return on;
    };
    const QStringList every{"PutOnSlidersButton", "RenameButton", "RemoveCandidateButton",
                            "CopyCandidatesButton"};
    // clear() drops the current index along with the selection. clearSelection() would leave a
    // current row, and the buttons would stay enabled.
    view->selectionModel()->clear();
    QCOMPARE(enabled(), QStringList());
    // Export takes every row: it waits for none.
    QVERIFY(
        tessomir::testsupport::FindNamed<QAbstractButton>(window, "ExportCsvButton")->isEnabled());
    view->selectRow(1);
    QCOMPARE(enabled(), every);
    view->selectionModel()->clear();
    QCOMPARE(enabled(), QStringList());
    // The current row alone is what Enter and Delete act on.
    view->selectionModel()->setCurrentIndex(view->model()->index(0, 0),
                                            QItemSelectionModel::NoUpdate);
    QCOMPARE(enabled(), every);

    // Every row removed: nothing left to act on.
    view->selectAll();
    // The removal leaves neither a selection nor a current row, so the buttons have to follow the
    // change in rows as well as a click in the list.
    tessomir::testsupport::FindNamed<QAbstractButton>(window, "RemoveCandidateButton")->click();
    QCOMPARE(Model().rowCount(), 0);
    QCOMPARE(enabled(), QStringList());
}

void CandidatesModelTest::namesKeptOnOneLine() {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Each separator becomes a space of its own, apart from \r\n, which counts as one. Runs are
    // not merged: in the third case \v and \f give the two spaces between x and y, while the
    // blanks at both ends are trimmed. The Unicode line and paragraph separators and U+0085 count
    // as line breaks too.
    const Case cases[] = {{"a\tb", "a b"},
                          {"a\r\nb\nc\rd", "a b c d"},
                          {"\t x\v\fy ", "x  y"},
                          {"a\u2028b\u2029c\u0085d", "a b c d"},
                          {"  ", ""},
                          {"Zoë \"x\"", "Zoë \"x\""}};
    for (const Case& c : cases)
        QCOMPARE(OneLineName(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept));
}

void CandidatesModelTest::longNamesKeepTheWindowOnASmallScreen_data() {
    // Qt Test pairs a data function with its test by name, so the shared language list is called
    // from here. A language added there is tested here as well.
    fitsInEveryLanguage_data();
}

void CandidatesModelTest::longNamesKeepTheWindowOnASmallScreen() {
#ifdef _WIN32
    // Without fonts the text widths mean nothing, so the test is skipped on that platform. The
    // rest still compiles there.
    QSKIP("the offscreen platform of a Windows Qt finds no fonts");
#endif
    QFETCH(QString, language);
    std::optional<tessomir::texts::Translation> translation;
    ShowFormIn(language, translation);

    // Kept by an earlier version: a long name whole, a tab a space.
    const QString file = folder->filePath("settings/tessomir.ini");
    // Sixty parts of four characters, such as "Lo7g", make 240 in all. The numbering lets a cut or
    // shifted name show up in a comparison.
    QString longName;
    for (int part = 0; part < 60; ++part)
        longName += QStringLiteral("Lo%1g").arg(part % 10);
    QCOMPARE(longName.size(), 240);
    {
        // The block ends the life of the QSettings object, which writes the file on destruction.
        // The reader made below needs the entries on disk.
        QDir().mkpath(folder->filePath("settings"));
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("candidates/count", "2");
        settings.setValue("candidates/1", "60 45 70 " + longName);
        settings.setValue("candidates/2", "50 50 50 tab\there");
    }
    RememberedCandidates remembered(file);
    remembered.Follow(Model());
    // A new one: cut to the limit, on one line.
    Model().Keep({longName + "\tmore", {40, 55, 60}});
    // The limit applies to names as they are kept, not as they are read: the remembered name stays
    // whole at 240 characters, while the same text kept now is cut to NameLimit, which also drops
    // the added "more".
    const QStringList stored{longName, "tab here", longName.left(NameLimit)};
    QStringList names;
    for (const Candidate& candidate : RememberedCandidates(file).Get())
        names << candidate.Name;
    QCOMPARE(names, stored);

    // The Keep dialog takes no more than the limit either.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    tessomir::testsupport::FindNamed<QAction>(form.get(), "KeepAsCandidate1")->trigger();
    auto* dialog = tessomir::testsupport::FindNamed<QInputDialog>(form.get(), "KeepDialog1");
    QCOMPARE(tessomir::testsupport::FindNamed<QLineEdit>(dialog, "")->maxLength(), NameLimit);
    dialog->reject();

    // Long names in the list and in the Undo and Redo labels, cut with "…",
    // whole in their tooltips: the window stays inside a small screen (the
    // labels of two changes make it wider than the 800 px of a window
    // without them, in some languages, with any names).
    QWidget* window = OpenWindow();
    QVERIFY(window);
    // Removing and undoing fills both labels at once. Redo then speaks of removing the remembered
    // 240-character name, and Undo of the step before it, keeping the shortened one; the tooltips
    // are checked for exactly these two names.
    Model().Remove({0});
    Model().History()->undo();
    auto* undo = tessomir::testsupport::FindNamed<QAction>(window, "CandidatesUndo1");
    auto* redo = tessomir::testsupport::FindNamed<QAction>(window, "CandidatesRedo1");
    QVERIFY2(undo->text().contains(QChar(0x2026)), qPrintable(undo->text()));
    QVERIFY2(redo->text().contains(QChar(0x2026)), qPrintable(redo->text()));
    // Where a tooltip may break its line (a zero-width space) aside.
    const auto tip = [](const QString& shown) { return QString(shown).remove(QChar(0x200B)); };
    QVERIFY(tip(undo->toolTip()).contains(stored[2]));
    QVERIFY(tip(redo->toolTip()).contains(longName));
    QCoreApplication::processEvents();
    // The width shows how the window stands now, and the minimum hint how far it can shrink. A
    // label that was not cut would push up either one.
    QVERIFY2(window->width() <= 1024, qPrintable(QString::number(window->width())));
    QVERIFY2(window->minimumSizeHint().width() <= 1024,
             qPrintable(QString::number(window->minimumSizeHint().width())));

    auto* view = tessomir::testsupport::FindNamed<QTableView>(window, "CandidatesView");
    QHeaderView* header = view->horizontalHeader();
    // With no sideways scrolling, section positions count from the left edge of the viewport,
    // which the check of the last numbers' right edge relies on.
    QCOMPARE(header->offset(), 0);
    QVERIFY(header->sectionSize(CandidatesModel::NameColumn) <
            view->fontMetrics().horizontalAdvance(longName) / 4);
    // The numbers stay in sight beside the name.
    QVERIFY(header->sectionViewportPosition(CandidatesModel::HighColumn) +
                header->sectionSize(CandidatesModel::HighColumn) <=
            view->viewport()->width());
    // Undo has put the long name back in row 0. Its tooltip starts with the whole name on a line
    // of its own, followed by more text.
    const QString nameTip =
        tip(Model().index(0, CandidatesModel::NameColumn).data(Qt::ToolTipRole).toString());
    QVERIFY2(nameTip.startsWith(longName + '\n'), qPrintable(nameTip));
}

void CandidatesModelTest::formulaLikeTextsStayText() {
    struct Case {
        const char* text;
        const char* kept;
    };
    // The first character decides: =, +, -, @, a tab or a carriage return gets an apostrophe in
    // front. The same sign further in, as in "a=b", changes nothing, and a text that already
    // starts with an apostrophe gets no second one.
    const Case cases[] = {
        {"=1+1", "'=1+1"}, {"+49 30", "'+49 30"}, {"-5", "'-5"},  {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"}, {"\r=1", "'\r=1"},     {"a=b", "a=b"}, {"'quoted", "'quoted"},
        {"", ""}};
    for (const Case& c : cases)
        QCOMPARE(SheetText(c.text), QString(c.kept));
    // Kept text is quoted, in either writer; a number is never kept.
    const std::vector<QStringList> cells{{SheetText("-5"), "-5", SheetText("\t=1")}};
    // The middle field is given as a number and passes through bare, while the same "-5" sent
    // through SheetText is marked and quoted. Copied text ends its lines with \n; the CSV starts
    // with a UTF-8 byte order mark and ends them with \r\n.
    QCOMPARE(TabSeparated(cells), QString("\"'-5\"\t-5\t\"'\t=1\"\n"));
    QCOMPARE(CommaSeparated(cells, u';'), QByteArray("\xEF\xBB\xBF\"'-5\";-5;\"'\t=1\"\r\n"));
}

void CandidatesModelTest::copiesAndExportsNumbersThatSpreadsheetsCompute_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("copied");
    // Held as bytes, so the byte order mark, the encoding and the line ends are compared too. In
    // the rows, the degree sign and the C after it stand in separate literals because C is a
    // hexadecimal digit and would otherwise be read as part of the escape \xB0.
    QTest::addColumn<QByteArray>("exported");
    // Shown best first: the centre, the typical planet, then one out of range.
    QTest::newRow("English: a decimal point, fields between commas")
        << "en"
        << QString::fromUtf8(
               "Name\tGravity (g)\tTemperature (°C)\tRadiation (mr)\tEstimate (%)\tIn range\t"
               "Low\tAvg\tHigh\tNo known planet\n"
               "\"'+1\"\t1.00\t0\t50\t100\tyes\t90\t90\t100\tHigh\n"
               "\"Tessa, \"\"b\"\"\"\t1.40\t-20\t70\t63.61\tyes\t30\t60\t90\t\n"
               "\"'=HYPERLINK(\"\"x\"\")\"\t0.12\t-200\t0\t\tno\t\t\t\t\n")
        << QByteArray("\xEF\xBB\xBF"
                      "Name,Gravity (g),Temperature (\xC2\xB0"
                      "C),Radiation (mr),Estimate (%),In range,Low,Avg,High,No known planet\r\n"
                      "\"'+1\",1.00,0,50,100,yes,90,90,100,High\r\n"
                      "\"Tessa, \"\"b\"\"\",1.40,-20,70,63.61,yes,30,60,90,\r\n"
                      "\"'=HYPERLINK(\"\"x\"\")\",0.12,-200,0,,no,,,,\r\n");
    // With a comma inside 63,61 the fields need another separator, hence the semicolon. The planet
    // out of range leaves its estimate and bounds empty and says "nein", so no text stands in a
    // number column.
    QTest::newRow("German: a decimal comma, fields between semicolons")
        << "de"
        << QString::fromUtf8(
               "Name\tSchwerkraft (g)\tTemperatur (°C)\tStrahlung (mr)\tSchätzung (%)\t"
               "Im Bereich\tMin\tMittel\tMax\tKein bekannter Planet\n"
               "\"'+1\"\t1,00\t0\t50\t100\tja\t90\t90\t100\tMax\n"
               "\"Tessa, \"\"b\"\"\"\t1,40\t-20\t70\t63,61\tja\t30\t60\t90\t\n"
               "\"'=HYPERLINK(\"\"x\"\")\"\t0,12\t-200\t0\t\tnein\t\t\t\t\n")
        << "\xEF\xBB\xBF" + QString::fromUtf8(
                                "Name;Schwerkraft (g);Temperatur (°C);Strahlung (mr);Schätzung (%);"
                                "Im Bereich;Min;Mittel;Max;Kein bekannter Planet\r\n"
                                "\"'+1\";1,00;0;50;100;ja;90;90;100;Max\r\n"
                                "\"Tessa, \"\"b\"\"\";1,40;-20;70;63,61;ja;30;60;90;\r\n"
                                "\"'=HYPERLINK(\"\"x\"\")\";0,12;-200;0;;nein;;;;\r\n")
                                .toUtf8();
}

void CandidatesModelTest::copiesAndExportsNumbersThatSpreadsheetsCompute() {
    QFETCH(QString, language);
    QFETCH(QString, copied);
    QFETCH(QByteArray, exported);
    std::optional<tessomir::texts::Translation> translation;
    // The translation gives the words, and the default locale the decimal sign and the field
    // separator. The form exists already at this point, so the headings must follow a change of
    // language while it is open.
    if (language != "en") {
        translation.emplace(language);
        QLocale::setDefault(QLocale(language));
    }
    // Kept in another order than the one expected, so the result shows that the copy and the
    // export follow the sorting of the list: 100, 63.61, then the planet out of range.
    Model().Keep({"Tessa, \"b\"", {60, 45, 70}});
    Model().Keep({"=HYPERLINK(\"x\")", {0, 0, 0}});
    Model().Keep({"+1", {50, 50, 50}});
    QWidget* window = OpenWindow();
    QVERIFY(window);
    auto* view = tessomir::testsupport::FindNamed<QTableView>(window, "CandidatesView");

    // Copy: the selected rows, in the order shown.
    view->selectAll();
    tessomir::testsupport::FindNamed<QAbstractButton>(window, "CopyCandidatesButton")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);

    // Export: every row, the file holding the CSV byte for byte.
    view->selectionModel()->clear();
    tessomir::testsupport::FindNamed<QAbstractButton>(window, "ExportCsvButton")->click();
    auto* dialog = tessomir::testsupport::FindNamed<QFileDialog>(window, "ExportDialog1");
    const QString file = folder->filePath("kept.csv");
    // The file exists already and is longer than the export. Writing over it without truncating
    // would leave a tail of the old text, which the comparison of bytes would catch.
    tessomir::testsupport::WriteFile(
        file, "old content that is longer than the new one, surely......"
              "............................................................"
              "............................................................"
              "............................................................"
              "............................................................");
    // Stands in for the user's choice of a file. Rejecting afterwards closes the dialog without
    // choosing a second time.
    emit dialog->fileSelected(file);
    dialog->reject();
    QTRY_COMPARE(tessomir::testsupport::FileBytes(file), exported);
}

void CandidatesModelTest::rememberedAndDamagedEntriesSkipped_data() {
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("nothing stored") << Stored{} << QStringList{};
    // The first entry is well formed, but without a readable count no entry is looked for.
    QTest::newRow("a damaged count")
        << Stored{{"candidates/count", "two"}, {"candidates/1", "1 2 3 a"}} << QStringList{};
    // Entry 2 has a step above 100, entry 3 lacks a number and a name, entry 4 writes 45 with a
    // leading zero, and entry 5 is absent. Each is passed over by itself, so entry 6 is still read
    // and the count of 6 yields two candidates.
    QTest::newRow("damaged entries between good ones")
        << Stored{{"candidates/count", "6"},
                  {"candidates/1", "60 45 70 good one"},
                  {"candidates/2", "101 45 70 off the scale"},
                  {"candidates/3", "60 45"},
                  {"candidates/4", "60 045 70 leading zero"},
                  {"candidates/6", "0 0 0 last"}}
        << QStringList{"good one", "last"};
}

void CandidatesModelTest::rememberedAndDamagedEntriesSkipped() {
    // The alias is needed here: the comma in the full map type would split the macro's arguments.
    QFETCH(Stored, stored);
    QFETCH(QStringList, names);
    const QString file = folder->filePath("settings/tessomir.ini");
    {
        QDir().mkpath(folder->filePath("settings"));
        QSettings settings(file, QSettings::IniFormat);
        for (auto value = stored.begin(); value != stored.end(); ++value)
            settings.setValue(value.key(), value.value());
    }
    // Get reads the file without a model. Follow then fills the model and from there on stores
    // each change, which is why a second reader can check the file while this one is still in use.
    RememberedCandidates remembered(file);
    QStringList got;
    for (const Candidate& candidate : remembered.Get())
        got << candidate.Name;
    QCOMPARE(got, names);

    // Shown once followed, kept as they change, and read back as they were,
    // every name whole.
    remembered.Follow(Model());
    QCOMPARE(Model().rowCount(), int(names.size()));
    Model().Keep({QString::fromUtf8("Zoë, \"x\" = y; z"), {60, 45, 70}});
    Model().Keep({"second", {0, 100, 7}});
    const std::vector<Candidate> kept = Model().Candidates();
    QCOMPARE(RememberedCandidates(file).Get(), kept);
    // The count is written anew from the candidates in the list: two good entries out of six plus
    // the two new ones give 4, so the damaged entries are gone from the count.
    QCOMPARE(QSettings(file, QSettings::IniFormat).value("candidates/count").toString(),
             QString::number(names.size() + 2));
    // An undo is stored just as an edit is: of the two candidates kept above, one remains in the
    // file.
    Model().History()->undo();
    QCOMPARE(RememberedCandidates(file).Get().size(), std::size_t(names.size() + 1));
}

void CandidatesModelTest::fitsInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es", "ru", "pl"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void CandidatesModelTest::fitsInEveryLanguage() {
#ifdef _WIN32
    QSKIP("the offscreen platform of a Windows Qt finds no fonts");
#endif
    QFETCH(QString, language);
    std::optional<tessomir::texts::Translation> translation;
    ShowFormIn(language, translation);
    Model().Keep({"one", {60, 45, 70}});
    Model().Keep({"two", {50, 50, 50}});
    tessomir::testsupport::FindNamed<QAction>(form.get(), "Candidates1")->trigger();
    tessomir::testsupport::FindNamed<QAction>(form.get(), "KnownPlanets1")->trigger();
    // Faults are gathered and reported together at the end, so one run names every cut text in a
    // language instead of the first alone.
    QStringList faults;
    for (const char* name : {"Candidates1", "KnownPlanets1"}) {
        auto* window = tessomir::testsupport::FindNamed<QWidget>(form.get(), name);
        // Sizes are final only once the window is laid out and shown; measured earlier, the
        // buttons could still have provisional widths.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Every button whole, in a window no wider than a small screen.
        if (window->width() > 800)
            faults << QStringLiteral("%1 is %2 wide").arg(name).arg(window->width());
        // Hidden buttons are passed over, since a layout gives them no width of their own to
        // judge.
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->width() < button->sizeHint().width())
                faults << button->objectName() + " (" + button->text() + ") cut";
    }
    // Each column title of the candidates whole.
    auto* view = tessomir::testsupport::FindNamed<QTableView>(form.get(), "CandidatesView");
    QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < CandidatesModel::Columns - 1; ++column) {
        const QString title = Model().headerData(column, Qt::Horizontal).toString();
        if (header->sectionSize(column) < header->fontMetrics().horizontalAdvance(title))
            faults << title + " cut";
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

// Supplies a main function with a QApplication, which the widgets need. The moc output is included
// below because the test class, with its Q_OBJECT, is defined in a source file and not in a
// header.
QTEST_MAIN(CandidatesModelTest)
#include "CandidatesModelTest.moc"

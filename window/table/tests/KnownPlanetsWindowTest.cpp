// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The Known Planets window as the user drives it: changes typed in place and
// refused when no record can hold them, several records removed as one
// change, Undo and Redo refused once the file changed on disk, its keys, its
// words in every language, and what a screen reader hears.
#include "table/KnownPlanetsWindow.h"

#include "main/Unit1.h"
#include "table/KnownPlanetsModel.h"
#include "tableinuse/TableInUse.h"
#include "testing/WindowTestSupport.h"
#include "texts/ErrorBox.h"
#include "texts/Translations.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <map>
#include <memory>

#ifndef _WIN32
#include <sys/stat.h>

#endif

using namespace tessomir;
using namespace tessomir::table;
using namespace tessomir::tableinuse;
using namespace tessomir::testsupport;
using namespace tessomir::texts;

namespace {

const QByteArray FourPlanets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n70 1 2 3\r\n";

// What happens to the table's file between the change and its undo.
enum class OnDisk { Appended, Deleted, Folder, Fifo, SecondWindowAdds };

// The access keys of the window's labels and buttons, lower case.
QStringList AccessKeys(const QWidget* window) {
    QStringList keys;
    const QRegularExpression key(QStringLiteral("&([^&])"));
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QString& text : texts)
        if (const auto match = key.match(text); match.hasMatch())
            keys << match.captured(1).toLower();
    return keys;
}

} // namespace

Q_DECLARE_METATYPE(OnDisk)

class KnownPlanetsWindowTest : public QObject, tessomir::testsupport::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { StartFixture(); }
    void init() { ClearReports(); }
    void cleanup() { EndFixture(); }

    void refusedUndoOrRedoLeavesTheWindowAndTheFile_data();
    void refusedUndoOrRedoLeavesTheWindowAndTheFile();
    void typedValuesAreTakenOnlyAsTheFileHoldsThem_data();
    void typedValuesAreTakenOnlyAsTheFileHoldsThem();
    void severalRecordsRemovedAsOneChange();
    void readAgainWhileAValueIsTyped_data();
    void readAgainWhileAValueIsTyped();
    void keys();
    void translatedAndWideEnough_data();
    void translatedAndWideEnough();
    void accessibleNames();

private:
    // Opens the main window on bytes, and the Known Planets window, active.
    void OpenKnownPlanets(const QByteArray& planets);
    QTableView* View() const {
        return tessomir::testsupport::FindNamed<QTableView>(planets, "KnownPlanetsView");
    }
    QAbstractItemModel* Model() const { return View()->model(); }
    // Types text into the cell of row and column, opened by F2, and presses
    // Enter unless told not to.
    void TypeInCell(int row, int column, const QString& text, bool enter = true);
    QString Summary() const {
        return tessomir::testsupport::FindNamed<QLabel>(planets, "KnownPlanetsSummary")->text();
    }

    QWidget* planets = nullptr;
};

void KnownPlanetsWindowTest::OpenKnownPlanets(const QByteArray& bytes) {
    Open(bytes);
    Find<QAction>("KnownPlanets1")->trigger();
    planets = Find<QWidget>("KnownPlanets1");
    planets->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), planets);
}

void KnownPlanetsWindowTest::TypeInCell(int row, int column, const QString& text, bool enter) {
    QTableView* view = View();
    view->setFocus();
    view->setCurrentIndex(Model()->index(row, column));
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = view->findChild<QLineEdit*>("CellEditor");
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    if (enter)
        QTest::keyClick(editor, Qt::Key_Return);
}

void KnownPlanetsWindowTest::refusedUndoOrRedoLeavesTheWindowAndTheFile_data() {
    QTest::addColumn<OnDisk>("onDisk");
    QTest::addColumn<bool>("redo");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("why");
    QTest::newRow("appended by another program")
        << OnDisk::Appended << false << "The change was not undone."
        << "Another program changed the file since Tessomir last read or wrote it, so nothing "
           "was written: the file is as that program left it. It has been read again";
    QTest::newRow("appended, then redo")
        << OnDisk::Appended << true << "The change was not made again."
        << "the file is as that program left it. It has been read again";
    QTest::newRow("deleted") << OnDisk::Deleted << false << "The change was not undone."
                             << "The file is gone: it was deleted, moved or renamed";
    QTest::newRow("replaced by a folder")
        << OnDisk::Folder << false << "The change was not undone."
        << "it cannot be read as a table now: a folder now has its name. Nothing was written.";
    QTest::newRow("replaced by a FIFO")
        << OnDisk::Fifo << false << "The change was not undone."
        << "it cannot be read as a table now: a device, a pipe or a socket now has its name.";
    QTest::newRow("a second window adds a planet")
        << OnDisk::SecondWindowAdds << false << "The change was not undone."
        << "the file is as that program left it. It has been read again";
}

// Another program changes the file just before Undo (or Redo), and the box
// stays open while the file is followed: one box that says what became of
// the change and of the file, the window and the history go on, and the
// file is as the other program left it.
void KnownPlanetsWindowTest::refusedUndoOrRedoLeavesTheWindowAndTheFile() {
    QFETCH(OnDisk, onDisk);
    QFETCH(bool, redo);
    QFETCH(QString, report);
    QFETCH(QString, why);
#ifdef _WIN32
    if (onDisk == OnDisk::Fifo)
        QSKIP("Windows has no FIFO in its file system");
#endif
    const tessomir::texts::ErrorObserver fixtures =
        tessomir::texts::SetErrorObserver([this](const QString& text, const QString& more) {
            reports << text;
            details << more;
            // As a box's own event loop does while the user reads it: the
            // file is followed, and read again.
            QTest::qWait(500);
        });
    const auto restore = qScopeGuard([&fixtures] { tessomir::texts::SetErrorObserver(fixtures); });
    OpenKnownPlanets(FourPlanets);
    QTableView* view = View();
    view->setFocus();
    view->setCurrentIndex(Model()->index(0, KnownPlanetsModel::ValueColumn));
    // Two changes on the history.
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(Bytes(), FourPlanets.mid(12));
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(Bytes(), FourPlanets.mid(25));
    if (redo) {
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Bytes(), FourPlanets.mid(12));
    }
    const QString path = folder->filePath("planets.dta");
    QByteArray left = Bytes() + "51 1 2 3\r\n";
    std::unique_ptr<TableInUse> second;
    switch (onDisk) {
    case OnDisk::Appended:
        tessomir::testsupport::WriteFile(path, left);
        break;
    case OnDisk::Deleted:
        QVERIFY(QFile::remove(path));
        break;
    case OnDisk::Folder:
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        break;
    case OnDisk::Fifo:
#ifndef _WIN32
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        break;
    case OnDisk::SecondWindowAdds:
        second = std::make_unique<TableInUse>(path.toStdString());
        QVERIFY(!second->LoadAtStartup());
        QVERIFY(!second->Append({51, 1, 2, 3}));
        break;
    }
    // Pressed twice before the first is told: one box all the same.
    for (int times = 0; times < 2; ++times) {
        if (redo)
            QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    }

    QTRY_COMPARE(reports, QStringList{report});
    QVERIFY2(details.front().contains(why), qPrintable(details.front()));
    QVERIFY2(details.front().contains("The history of changes was cleared"),
             qPrintable(details.front()));
    QTest::qWait(500); // the file followed after the box, as before it
    QCOMPARE(reports.size(), 1);
    QVERIFY(planets->isVisible());
    QVERIFY(form->isVisible());
    QCOMPARE(table->History()->count(), 0);
    const QString summary =
        tessomir::testsupport::FindNamed<QLabel>(planets, "KnownPlanetsSummary")->text();
    switch (onDisk) {
    case OnDisk::Appended:
    case OnDisk::SecondWindowAdds:
        QCOMPARE(Bytes(), left);
        QCOMPARE(Model()->rowCount(), redo ? 4 : 3);
        QVERIFY2(summary.startsWith(redo ? "4 records" : "3 records"), qPrintable(summary));
        break;
    case OnDisk::Deleted:
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY2(summary.contains("(no file there now)"), qPrintable(summary));
        break;
    case OnDisk::Folder:
        QVERIFY(QFileInfo(path).isDir());
        break;
    case OnDisk::Fifo:
        QVERIFY(!QFileInfo(path).isFile());
        break;
    }
    // The window goes on: the undo keys do nothing more, the list answers.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(reports.size(), 1);
    QVERIFY(Model()->rowCount() > 0);
}

void KnownPlanetsWindowTest::typedValuesAreTakenOnlyAsTheFileHoldsThem_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("line"); // empty: refused, the file as it was
    QTest::newRow("the largest") << "2147483647" << QByteArray("2147483647 20 30 40");
    QTest::newRow("the smallest") << "-2147483648" << QByteArray("-2147483648 20 30 40");
    QTest::newRow("one past the largest") << "2147483648" << QByteArray();
    QTest::newRow("one past the smallest") << "-2147483649" << QByteArray();
    QTest::newRow("wraps to 14 in 32 bits") << "4294967310" << QByteArray();
    QTest::newRow("letters") << "abc" << QByteArray();
    QTest::newRow("a number and a letter") << "7x" << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("negative") << "-7" << QByteArray("-7 20 30 40");
    QTest::newRow("hexadecimal after $") << "$1F" << QByteArray("31 20 30 40");
    QTest::newRow("hexadecimal after 0x") << "0x1F" << QByteArray("31 20 30 40");
    QTest::newRow("all 32 bits") << "$FFFFFFFF" << QByteArray("-1 20 30 40");
    QTest::newRow("33 bits") << "$1FFFFFFFF" << QByteArray();
}

// What the loader reads the text as is written; anything else is refused
// with its reason, and the file stays byte for byte as it was.
void KnownPlanetsWindowTest::typedValuesAreTakenOnlyAsTheFileHoldsThem() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, line);
    OpenKnownPlanets(FourPlanets);
    TypeInCell(1, KnownPlanetsModel::ValueColumn, typed, false);
    // Said as typed, and only while typed.
    QCOMPARE(Summary().contains("Not a whole number a table holds"), line.isEmpty());
    QTest::keyClick(View()->findChild<QLineEdit*>("CellEditor"), Qt::Key_Return);
    QTRY_VERIFY(!Summary().contains("Not a whole number"));
    if (line.isEmpty()) {
        QTRY_COMPARE(reports, QStringList{"The planet was not changed."});
        QVERIFY2(details.front().contains(typed.isEmpty() ? QString("An empty cell holds no number")
                                                          : '"' + typed + "\" is not a number"),
                 qPrintable(details.front()));
        QVERIFY(details.front().contains("from -2147483648 to 2147483647"));
        QVERIFY(details.front().endsWith("The file is as it was."));
        QCOMPARE(Bytes(), FourPlanets);
        QCOMPARE(table->History()->count(), 0);
    } else {
        QTRY_COMPARE(Bytes(), QByteArray(FourPlanets).replace("60 20 30 40", line));
        QVERIFY(reports.isEmpty());
        QCOMPARE(Model()->index(1, KnownPlanetsModel::ValueColumn).data().toString(),
                 QString::fromLatin1(line.left(line.indexOf(' '))));
        table->History()->undo();
        QCOMPARE(Bytes(), FourPlanets);
    }
}

// Shift+Down and Ctrl+click select several records; Delete removes them as
// one change, and one undo puts them back byte for byte.
void KnownPlanetsWindowTest::severalRecordsRemovedAsOneChange() {
    OpenKnownPlanets(FourPlanets);
    QTableView* view = View();
    view->setFocus();
    view->setCurrentIndex(Model()->index(0, KnownPlanetsModel::ValueColumn));
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    const QRect last = view->visualRect(Model()->index(3, KnownPlanetsModel::ValueColumn));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, last.center());
    QCOMPARE(view->selectionModel()->selectedRows().size(), 3);

    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(Bytes(), QByteArray("30 40 60 80\r\n"));
    QCOMPARE(Model()->rowCount(), 1);
    QCOMPARE(table->History()->count(), 1);
    QCOMPARE(table->History()->undoText(), QString("Remove 3 Known Planets"));
    table->History()->undo();
    QCOMPARE(Bytes(), FourPlanets);
    QCOMPARE(Model()->rowCount(), 4);
    table->History()->redo();
    QCOMPARE(Bytes(), QByteArray("30 40 60 80\r\n"));
    QVERIFY(reports.isEmpty());
}

void KnownPlanetsWindowTest::readAgainWhileAValueIsTyped_data() {
    QTest::addColumn<QByteArray>("saved"); // by another program
    QTest::addColumn<bool>("kept");
    QTest::newRow("a record added at the end") << FourPlanets + "51 1 2 3\r\n" << true;
    QTest::newRow("the record itself changed")
        << QByteArray(FourPlanets).replace("60 20", "61 20") << false;
}

// Another program saves the file while a value is half typed: the history
// goes, which the status line says, and the value stays in its cell while
// its record is as it was; otherwise the status line says it was not
// written.
void KnownPlanetsWindowTest::readAgainWhileAValueIsTyped() {
    QFETCH(QByteArray, saved);
    QFETCH(bool, kept);
    OpenKnownPlanets(FourPlanets);
    TypeInCell(2, KnownPlanetsModel::Dev1Column, "41");
    QTRY_COMPARE(table->History()->count(), 1);

    QTableView* view = View();
    view->setCurrentIndex(Model()->index(1, KnownPlanetsModel::ValueColumn));
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = view->findChild<QLineEdit*>("CellEditor");
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "6");
    tessomir::testsupport::WriteFile(folder->filePath("planets.dta"), saved);
    table->Reload();

    QCOMPARE(table->History()->count(), 0);
    const QString summary =
        tessomir::testsupport::FindNamed<QLabel>(planets, "KnownPlanetsSummary")->text();
    if (kept) {
        QVERIFY2(summary.contains("the changes made before can no longer be undone"),
                 qPrintable(summary));
        editor = qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex()));
        QVERIFY(editor != nullptr && editor->isVisible());
        QCOMPARE(editor->text(), QString("6"));
        QTest::keyClicks(editor, "5");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(Bytes(), QByteArray(saved).replace("60 20", "65 20"));
    } else {
        QVERIFY2(summary.contains("so \"6\" was not written"), qPrintable(summary));
        QCOMPARE(Bytes(), saved);
    }
    QVERIFY(reports.isEmpty());
}

void KnownPlanetsWindowTest::keys() {
    OpenKnownPlanets(FourPlanets);
    // One access key a control.
    const QStringList accessKeys = AccessKeys(planets);
    QCOMPARE(QSet<QString>(accessKeys.begin(), accessKeys.end()).size(), accessKeys.size());

    // Tab leaves the list, rather than walking its cells.
    QTableView* view = View();
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(Model()->index(0, KnownPlanetsModel::ValueColumn));
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != view);

    // The table's Undo and Redo keys from the find field, which keeps its
    // text, and Ctrl+Y as well.
    view->setFocus();
    view->setCurrentIndex(Model()->index(0, KnownPlanetsModel::ValueColumn));
    QTest::keyClick(view, Qt::Key_Delete);
    auto* find = tessomir::testsupport::FindNamed<QLineEdit>(planets, "FindValueEdit");
    find->setFocus();
    QTest::keyClicks(find, "5");
    QTest::keyClick(find, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Bytes(), FourPlanets);
    QCOMPARE(find->text(), QString("5"));
    QTest::keyClick(find, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Bytes(), FourPlanets.mid(12));
    QTest::keyClick(find, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Bytes(), FourPlanets);

    // Inside an open cell's editor they are the editor's own.
    view->setFocus();
    view->setCurrentIndex(Model()->index(1, KnownPlanetsModel::ValueColumn));
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = view->findChild<QLineEdit*>("CellEditor");
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, "1");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Bytes(), FourPlanets);
    QCOMPARE(table->History()->count(), 1);
    QCOMPARE(table->History()->index(), 0);
    // Esc there leaves the cell, not the window.
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(view->findChild<QLineEdit*>("CellEditor") == nullptr);
    QVERIFY(planets->isVisible());

    // Esc, and the platform's close key, close the window.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!planets->isVisible());
    for (const QKeySequence& close : QKeySequence::keyBindings(QKeySequence::Close) +
                                         QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        Find<QAction>("KnownPlanets1")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(planets));
        QTest::keySequence(View(), close);
        QVERIFY2(!planets->isVisible(), qPrintable(close.toString()));
    }
    QVERIFY(reports.isEmpty());
}

void KnownPlanetsWindowTest::translatedAndWideEnough_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (QString language : QDir(QStringLiteral(":/i18n")).entryList({"tessomir_*.qm"})) {
        language = language.mid(9).chopped(3);
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Each language's window opens wide enough for its column titles, with one
// access key a control, and every text translated, also a failed import's
// message and the import's dialog.
void KnownPlanetsWindowTest::translatedAndWideEnough() {
#ifdef _WIN32
    QSKIP("the offscreen platform of a Windows Qt finds no fonts (it looks in Qt's lib/fonts), "
          "so the titles are not measured in the design's");
#endif
    QFETCH(QString, language);
    const tessomir::texts::Translation translation(language);
    OpenKnownPlanets(FourPlanets);
    QTableView* view = View();
    QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                 qPrintable(Model()->headerData(column, Qt::Horizontal).toString()));
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    const QStringList accessKeys = AccessKeys(planets);
    QVERIFY2(QSet<QString>(accessKeys.begin(), accessKeys.end()).size() == accessKeys.size(),
             qPrintable(accessKeys.join(' ')));
    // Made as small as it goes, nothing is cut: no button, label or picture
    // below what its text and drawing ask for in the language.
    const QSize opened = planets->size();
    planets->resize(1, 1);
    QVERIFY(planets->width() > 1 && planets->height() > 1);
    for (QWidget* control : planets->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(planets) || qobject_cast<QAbstractScrollArea*>(control) ||
            control->parentWidget() != planets)
            continue;
        const QSize least = qobject_cast<QAbstractButton*>(control) != nullptr
                                ? control->sizeHint()
                                : control->minimumSizeHint();
        QVERIFY2(control->width() >= least.width() && control->height() >= least.height(),
                 qPrintable(control->objectName() + u' ' + control->metaObject()->className()));
    }
    planets->resize(opened);

    // A failed import's message, and the dialog of planets with another value.
    const QString word = Write("word.dta", "1 1 1 1\r\n2 2 two 2\r\n");
    const QString other = Write("other.dta", "95 5 10 20\r\n");
    for (const QString& imported : {word, other}) {
        QTest::mouseClick(tessomir::testsupport::FindNamed<QPushButton>(planets, "ImportButton"),
                          Qt::LeftButton);
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = planets->findChild<QFileDialog*>("ImportDialog1")) != nullptr &&
                    dialog->isVisible());
        dialog->selectFile(imported);
        static_cast<QDialog*>(dialog)->accept();
        QTRY_VERIFY(planets->findChild<QFileDialog*>("ImportDialog1") == nullptr);
    }
    QTRY_COMPARE(reports.size(), 1);
    QCOMPARE(reports.front() == "Invalid numeric input.", language.isEmpty());
    QDialog* conflicts = nullptr;
    QTRY_VERIFY((conflicts = planets->findChild<QDialog*>("ImportConflictsDialog1")) != nullptr &&
                conflicts->isVisible());
    auto* list = tessomir::testsupport::FindNamed<QTableWidget>(conflicts, "ImportConflictsList");
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    QCOMPARE(list->horizontalHeaderItem(1)->text() == "Deviations", language.isEmpty());
    const QStringList checkKeys = AccessKeys(conflicts);
    QVERIFY2(QSet<QString>(checkKeys.begin(), checkKeys.end()).size() == checkKeys.size(),
             qPrintable(checkKeys.join(' ')));
    conflicts->reject();

    // Every text of the window in the language.
    QStringList english{"Known Planets", "Find Next", "Go to Nearest", "Remove",
                        "Import…",       "Line",      "Value",         "Bound"};
    QStringList shown{planets->windowTitle()};
    for (const char* button :
         {"FindNextButton", "GoToNearestButton", "RemoveButton", "ImportButton"})
        shown << tessomir::testsupport::FindNamed<QPushButton>(planets, button)->text().remove('&');
    for (const int column : {KnownPlanetsModel::LineColumn, KnownPlanetsModel::ValueColumn,
                             KnownPlanetsModel::BoundColumn})
        shown << Model()->headerData(column, Qt::Horizontal).toString();
    for (int i = 0; i < english.size(); ++i)
        QVERIFY2((shown[i] == english[i]) == language.isEmpty(), qPrintable(shown[i]));
}

// The list, the find field and its clear button, and every button have a
// name; the bracket's description is its text, not its tooltip's markup.
void KnownPlanetsWindowTest::accessibleNames() {
    OpenKnownPlanets(FourPlanets);
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(name(View()), QString("Known planets"));
    auto* find = tessomir::testsupport::FindNamed<QLineEdit>(planets, "FindValueEdit");
    QCOMPARE(name(find), QString("Find value:"));
    const QList<QToolButton*> clear = find->findChildren<QToolButton*>();
    QCOMPARE(clear.size(), 1);
    QCOMPARE(name(clear.front()), QString("Clear the value to find"));
    for (QAbstractButton* button : planets->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(planets))
            QVERIFY2(!name(button).isEmpty(), qPrintable(button->objectName()));

    SlideToExample();
    QAccessibleInterface* bracket = QAccessible::queryAccessibleInterface(Find<QWidget>("Label12"));
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2),
                   Find<QWidget>("Label12")->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(Find<QWidget>("Label12"), &tip);
    const QString description = bracket->text(QAccessible::Description);
    QVERIFY2(description.startsWith("Table: ") && !description.contains('<'),
             qPrintable(description));
    QVERIFY(description.contains("Avg 60: the nearest known planet is at line 2: 60 20 30 40"));
}

QTEST_MAIN(KnownPlanetsWindowTest)

#include "KnownPlanetsWindowTest.moc"

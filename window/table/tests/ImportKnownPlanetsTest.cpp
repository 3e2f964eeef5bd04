// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Importing a friend's table from the window: the records the table does not
// know go at the end of its file in its own form, as one change that one undo
// takes back byte for byte; planets with another value are the user's to keep
// or pass over; a full table and an unreadable file leave it as it was.
#include "table/ImportKnownPlanets.h"

#include "lists/ListActions.h"
#include "main/Unit1.h"
#include "tableinuse/TableInUse.h"
#include "testing/WindowTestSupport.h"
#include "texts/ErrorBox.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <memory>
#include <utility>

using namespace tessomir;
using namespace tessomir::table;
using namespace tessomir::tableinuse;
using namespace tessomir::testsupport;
using namespace tessomir::texts;

namespace {

using tessomir::testsupport::FileBytes;

// UTF-8 with its mark and LF line ends.
const QByteArray TwoPlanets = "\xEF\xBB\xBF"
                              "90 5 10 20\n60 20 30 40\n";

} // namespace

class ImportKnownPlanetsTest : public QObject, tessomir::testsupport::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addsWhatIsNewAsOneChange_data();
    void addsWhatIsNewAsOneChange();
    void otherValuesKeptOrPassedOver_data();
    void otherValuesKeptOrPassedOver();
    void theTableItselfFromTheKnownPlanetsWindow();
    void intoAFileWithoutRecords();
    void readAgainWhileTheUserChooses();
    void conflictListLeftByTabClosedByItsKeys();
    void fullTableOrUnreadableFileChangesNothing_data();
    void fullTableOrUnreadableFileChangesNothing();

private:
    // Chooses file in the import dialog that the menu item (or the Known
    // Planets window's button) opened.
    bool Choose(const QString& file);
    // Imports file through the window's menu item.
    bool Import(const QString& file) {
        tessomir::testsupport::FindNamed<QAction>(form.get(), "ImportKnownPlanets1")->trigger();
        return Choose(file);
    }
    // The conflicts dialog once it shows; none when it does not.
    QDialog* ShownConflicts() const {
        const auto shown = [this] {
            auto* dialog = form->findChild<QDialog*>("ImportConflictsDialog1");
            return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
        };
        return QTest::qWaitFor([&] { return shown() != nullptr; }) ? shown() : nullptr;
    }
    // The summary box's text, once it shows; closes it.
    QString Summary();
    QByteArray Table() const { return Bytes(); }
};

void ImportKnownPlanetsTest::initTestCase() {
    StartFixture();
}

void ImportKnownPlanetsTest::init() {
    ClearReports();
}

void ImportKnownPlanetsTest::cleanup() {
    EndFixture();
}

bool ImportKnownPlanetsTest::Choose(const QString& file) {
    QFileDialog* dialog = nullptr;
    if (!QTest::qWaitFor([&] {
            dialog = form->findChild<QFileDialog*>("ImportDialog1");
            return dialog != nullptr && dialog->isVisible();
        }))
        return false;
    // It starts in the folder of the table in use.
    if (QDir(dialog->directory()) != QDir(folder->path()))
        return false;
    dialog->selectFile(file);
    static_cast<QDialog*>(dialog)->accept(); // as OK does

    return true;
}

QString ImportKnownPlanetsTest::Summary() {
    QMessageBox* box = nullptr;
    if (!QTest::qWaitFor([&] {
            box = form->findChild<QMessageBox*>("ImportSummaryBox1");
            return box != nullptr && box->isVisible();
        }))
        return "<no summary>";
    const QString text = box->text();
    box->accept();
    return text;
}

void ImportKnownPlanetsTest::addsWhatIsNewAsOneChange_data() {
    QTest::addColumn<QByteArray>("imported");
    // Known, new, known, a repeat, new; no line end at the end.
    const QString records = "60 20 30 40\r70 1 2 3\r90 5 10 20\r70 1 2 3\r-5 0 0 $64";
    QTest::newRow("UTF-16 with CR line ends") << tessomir::testsupport::Utf16WithMark(records);
    QTest::newRow("Latin-1 with CR LF and notes")
        << QString(records).replace("\r", " caf\u00E9\r\n").toLatin1();
}

void ImportKnownPlanetsTest::addsWhatIsNewAsOneChange() {
    QFETCH(QByteArray, imported);
    Open(TwoPlanets);
    const QString friendsTable = Write("friend.dta", imported);

    QVERIFY(Import(friendsTable));
    QCOMPARE(Summary(), QString("2 added, 3 already known, 0 with another value passed over"));
    // The old bytes as they were, the new records in the table's own form.
    QCOMPARE(Table(), TwoPlanets + "70 1 2 3\n-5 0 0 100\n");
    QCOMPARE(table->Table().LastIndex, 3);
    QCOMPARE(table->History()->count(), 1);
    QCOMPARE(table->History()->undoText(), QString("Import Known Planets"));

    table->History()->undo();
    QCOMPARE(Table(), TwoPlanets);
    QCOMPARE(table->Table().LastIndex, 1);
    table->History()->redo();
    QCOMPARE(Table(), TwoPlanets + "70 1 2 3\n-5 0 0 100\n");
    QVERIFY(reports.isEmpty());
}

void ImportKnownPlanetsTest::otherValuesKeptOrPassedOver_data() {
    // Which planets with another value are checked: -1 none, 3 all, or the
    // one of the three; cancelled imports nothing.
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("summary"); // each of the four records once
    QTest::addColumn<QByteArray>("added");
    QTest::newRow("one kept, the others passed over")
        << 1 << true << "2 added, 0 already known, 2 with another value passed over"
        << QByteArray("1 2 3 4\n65 20 30 40\n");
    QTest::newRow("Check All") << 3 << true
                               << "4 added, 0 already known, 0 with another value passed over"
                               << QByteArray("95 5 10 20\n1 2 3 4\n65 20 30 40\n2 2 3 4\n");
    QTest::newRow("Check None") << -1 << true
                                << "1 added, 0 already known, 3 with another value passed over"
                                << QByteArray("1 2 3 4\n");
    QTest::newRow("cancelled") << 1 << false << QString() << QByteArray();
}

void ImportKnownPlanetsTest::otherValuesKeptOrPassedOver() {
    QFETCH(int, checked);
    QFETCH(bool, ok);
    QFETCH(QString, summary);
    QFETCH(QByteArray, added);
    Open(TwoPlanets);
    // Another value for each of the table's planets, a new planet, and
    // another value for that one too.
    const QString friendsTable = Write("friend.dta", "95 5 10 20\n1 2 3 4\n65 20 30 40\n2 2 3 4\n");

    QVERIFY(Import(friendsTable));
    QDialog* const dialog = ShownConflicts();
    QVERIFY(dialog != nullptr);
    auto* list = tessomir::testsupport::FindNamed<QTableWidget>(dialog, "ImportConflictsList");
    QCOMPARE(list->rowCount(), 3);
    const QStringList rows[] = {{"5 10 20", "90", "95"},
                                {"20 30 40", "60", "65"},
                                {"2 3 4", "1 (earlier in the file)", "2"}};
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(list->item(row, 0)->checkState(), Qt::Unchecked);
        QCOMPARE((QStringList{list->item(row, 1)->text(), list->item(row, 2)->text(),
                              list->item(row, 3)->text()}),
                 rows[row]);
    }
    // Every planet checked, and none again.
    for (const auto& [button, state] :
         {std::pair{"CheckAllButton", Qt::Checked}, std::pair{"CheckNoneButton", Qt::Unchecked}}) {
        QTest::mouseClick(tessomir::testsupport::FindNamed<QPushButton>(dialog, button),
                          Qt::LeftButton);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(list->item(row, 0)->checkState(), state);
    }
    if (checked == 3)
        QTest::mouseClick(tessomir::testsupport::FindNamed<QPushButton>(dialog, "CheckAllButton"),
                          Qt::LeftButton);
    else if (checked >= 0)
        list->item(checked, 0)->setCheckState(Qt::Checked);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    QTRY_VERIFY(form->findChild<QDialog*>("ImportConflictsDialog1") == nullptr);

    if (ok) {
        QCOMPARE(Summary(), summary);
        QCOMPARE(Table(), TwoPlanets + added);
        QCOMPARE(table->History()->count(), 1);
    } else {
        QTest::qWait(50);
        QVERIFY(form->findChild<QMessageBox*>("ImportSummaryBox1") == nullptr);
        QCOMPARE(Table(), TwoPlanets);
        QCOMPARE(table->History()->count(), 0);
    }
    QVERIFY(reports.isEmpty());
}

// Tab and Shift+Tab leave the list of conflicts rather than walk its cells,
// and the platform's close keys cancel, as Esc does.
void ImportKnownPlanetsTest::conflictListLeftByTabClosedByItsKeys() {
    Open(TwoPlanets);
    const QString friendsTable = Write("friend.dta", "95 5 10 20\n");
    for (const QKeySequence& close : tessomir::lists::CloseKeys()) {
        QVERIFY(Import(friendsTable));
        QDialog* const dialog = ShownConflicts();
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* list = tessomir::testsupport::FindNamed<QTableWidget>(dialog, "ImportConflictsList");
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            list->setFocus(Qt::TabFocusReason);
            list->setCurrentCell(0, 1);
            QTest::keyClick(list, key);
            QVERIFY(QApplication::focusWidget() != list);
            QCOMPARE(QApplication::focusWidget()->window(), dialog);
        }
        QTest::keySequence(QApplication::focusWidget(), close);
        QTRY_VERIFY2(form->findChild<QDialog*>("ImportConflictsDialog1") == nullptr,
                     qPrintable(close.toString()));
    }
    QCOMPARE(Table(), TwoPlanets);
    QCOMPARE(table->History()->count(), 0);
    QVERIFY(reports.isEmpty());
}

void ImportKnownPlanetsTest::theTableItselfFromTheKnownPlanetsWindow() {
    Open(TwoPlanets);
    tessomir::testsupport::FindNamed<QAction>(form.get(), "KnownPlanets1")->trigger();
    QTest::mouseClick(tessomir::testsupport::FindNamed<QPushButton>(form.get(), "ImportButton"),
                      Qt::LeftButton);
    QVERIFY(Choose(folder->filePath("planets.dta")));
    QCOMPARE(Summary(), QString("0 added, 2 already known, 0 with another value passed over"));
    QCOMPARE(Table(), TwoPlanets);
    QCOMPARE(table->History()->count(), 0);
    QVERIFY(reports.isEmpty());
}

// Another program adds a planet of the import while the conflicts are
// shown: it is known by the time the user chooses, and not added twice.
void ImportKnownPlanetsTest::readAgainWhileTheUserChooses() {
    Open(TwoPlanets);
    const QString friendsTable = Write("friend.dta", "95 5 10 20\n70 1 2 3\n");
    QVERIFY(Import(friendsTable));
    QDialog* const dialog = ShownConflicts();
    QVERIFY(dialog != nullptr);

    Write("planets.dta", TwoPlanets + "70 1 2 3\n");
    table->Reload();
    QCOMPARE(table->Table().LastIndex, 2);
    tessomir::testsupport::FindNamed<QTableWidget>(dialog, "ImportConflictsList")
        ->item(0, 0)
        ->setCheckState(Qt::Checked);
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QCOMPARE(Summary(), QString("1 added, 1 already known, 0 with another value passed over"));
    QCOMPARE(Table(), TwoPlanets + "70 1 2 3\n95 5 10 20\n");
    QCOMPARE(table->History()->count(), 1);
    QVERIFY(reports.isEmpty());
}

// An empty file reads as one default record, which it does not hold: the
// same record imported is written, not taken as known.
void ImportKnownPlanetsTest::intoAFileWithoutRecords() {
    Open("");
    const QString friendsTable = Write("friend.dta", "100 0 0 0\n70 1 2 3\n");
    QVERIFY(Import(friendsTable));
    QCOMPARE(Summary(), QString("2 added, 0 already known, 0 with another value passed over"));
    QCOMPARE(Table(), QByteArray("100 0 0 0\r\n70 1 2 3\r\n"));
    table->History()->undo();
    QCOMPARE(Table(), QByteArray());
    QVERIFY(reports.isEmpty());
}

void ImportKnownPlanetsTest::fullTableOrUnreadableFileChangesNothing_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<QByteArray>("imported");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("detail");
    QTest::newRow("the new records would not fit")
        << 99999 << QByteArray("1 1 1 1\n2 2 2 2\n3 3 3 3\n") << "The planets were not imported."
        << "The table holds 99999 records; with the 3 to add it would hold 100002, more than "
           "the 100001 a table can.";
    QTest::newRow("a word in the file")
        << 2 << QByteArray("1 1 1 1\n2 2 two 2\n") << "Invalid numeric input."
        << "Line 2: \"two\" is not an integer.";
}

void ImportKnownPlanetsTest::fullTableOrUnreadableFileChangesNothing() {
    QFETCH(int, records);
    QFETCH(QByteArray, imported);
    QFETCH(QString, report);
    QFETCH(QString, detail);
    QByteArray planets;
    for (int i = 0; i < records; ++i)
        planets += QByteArray::number(i % 101) + ' ' + QByteArray::number(10 + i / 10000) + ' ' +
                   QByteArray::number(i / 100 % 100) + ' ' + QByteArray::number(i % 100) + '\n';
    Open(planets);
    const QString friendsTable = Write("friend.dta", imported);

    QVERIFY(Import(friendsTable));
    QTRY_COMPARE(reports, QStringList{report});
    QVERIFY2(details.front().contains(detail), qPrintable(details.front()));
    QVERIFY2(details.front().endsWith("as it was.") ||
                 details.front().contains("the table in use is as it was"),
             qPrintable(details.front()));
    QCOMPARE(Table(), planets);
    QCOMPARE(table->Table().LastIndex, records - 1);
    QCOMPARE(table->History()->count(), 0);
    QVERIFY(form->findChild<QMessageBox*>("ImportSummaryBox1") == nullptr);
}

QTEST_MAIN(ImportKnownPlanetsTest)

#include "ImportKnownPlanetsTest.moc"

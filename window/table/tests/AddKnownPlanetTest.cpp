// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Growing the table from the window: Add Known Planet, the tooltips that say
// where each result comes from, and the table remembered for the next start.
#include "main/Unit1.h"
#include "settings/RememberedTable.h"
#include "tableinuse/TableInUse.h"
#include "testing/WindowTestSupport.h"
#include "texts/ErrorBox.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <memory>

#ifndef Q_OS_WIN
#include <sys/resource.h>

#endif

using namespace tessomir;
using namespace tessomir::settings;
using namespace tessomir::table;
using namespace tessomir::tableinuse;
using namespace tessomir::testsupport;
using namespace tessomir::texts;

namespace {

// Value first, then three deviations. Against the example planet's 13.89, 28.57 and 57.14, the
// record 40 60 80 is as far out in each and gives the low 30, 5 10 20 is as close in each and
// gives the high 90, and 20 30 40 is the nearest and gives 60. So the bracket is 30<60<90.
const QByteArray ThreePlanets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";

using tessomir::testsupport::FileBytes;
using tessomir::testsupport::PlainText;

} // namespace

// Each test opens a window on a table in a temporary folder, moves the sliders to get a bracket,
// then acts by keys, menu or mouse and compares labels, tooltips, the file's bytes and the
// reports. Qt Test runs init and cleanup around every data row, so no row sees the files or the
// remembered table of another.
class AddKnownPlanetTest : public QObject, tessomir::testsupport::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void disabledUntilThereIsABracket();
    void addsByKeyAndByMenu_data();
    void addsByKeyAndByMenu();
    void createsAMissingTable();
    void oneReportSaysWhatHappened_data();
    void oneReportSaysWhatHappened();
    void addsToTheFileThePathLeadsTo();
    void boundsTooltipNamesTheKnownPlanets_data();
    void boundsTooltipNamesTheKnownPlanets();
    void estimateTooltipNamesWhatIsOut_data();
    void estimateTooltipNamesWhatIsOut();
    void rememberedTableAndItsPrecedence();

private:
    // As the program wires them: the table the user chooses is remembered.
    void Open(const std::optional<QByteArray>& planets, const QString& tableFile = {}) {
        // The window side gets a bare pointer, so init must have made remembered before this, and
        // it must outlive the window.
        WindowFixture::Open(planets, tableFile, remembered.get());
    }
    // Opens the dialog by its key or its menu item; none when it did not open.
    QDialog* OpenDialog(bool byMenu);
    // Opens the dialog (by the key or the menu), types value and presses OK.
    void AddPlanet(const QString& value, bool byMenu);
    QString BoundsTooltip();

    // Declared before remembered, so that the folder outlives the object whose file lies in it.
    std::unique_ptr<QTemporaryDir> settingsFolder;
    std::unique_ptr<RememberedTable> remembered;
};

void AddKnownPlanetTest::initTestCase() {
    StartFixture();
}

void AddKnownPlanetTest::init() {
    ClearReports();
    folder = std::make_unique<QTemporaryDir>();
    settingsFolder = std::make_unique<QTemporaryDir>();
    // The settings file lies in a temporary folder of its own, so the user's real settings are not
    // touched and the folder of the table holds nothing but what a test puts there.
    // oneReportSaysWhatHappened counts on that when it lists the folder.
    remembered = std::make_unique<RememberedTable>(settingsFolder->filePath("tessomir.conf"));
}

void AddKnownPlanetTest::cleanup() {
    // The fixture ends first, while the RememberedTable it was handed still exists; the folder
    // with its file goes last.
    EndFixture();
    remembered.reset();
    settingsFolder.reset();
}

QDialog* AddKnownPlanetTest::OpenDialog(bool byMenu) {
    auto* action = Find<QAction>("AddKnownPlanet1");
    // A disabled action ends the attempt at once with null, rather than after a wait for a dialog
    // that will not come.
    if (!action->isEnabled())
        return nullptr;
    if (byMenu) {
        auto* menu = Find<QMenu>("PopupMenu1");
        menu->popup(form->mapToGlobal(QPoint(10, 10)));
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return nullptr;
        // Return triggers the menu's active item, so the action is made active first.
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        // The window is active again once a dialog before has closed.
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return nullptr;
        QTest::keyClick(form.get(), Qt::Key_Insert);
    }
    QDialog* dialog = nullptr;
    // The dialog is looked up anew on each turn, since it may appear only after the key has been
    // handled. It is found by name among the window's children and counts only once visible.
    const bool shown = QTest::qWaitFor([&] {
        dialog = form->findChild<QDialog*>("AddPlanetDialog1");
        return dialog != nullptr && dialog->isVisible();
    });
    return shown ? dialog : nullptr;
}

// Returns once the dialog is gone, not once the table has changed: callers wait for the label or
// the file themselves. A QVERIFY that fails here leaves only this helper, and the calling test
// runs on, though marked as failed.
void AddKnownPlanetTest::AddPlanet(const QString& value, bool byMenu) {
    QDialog* dialog = OpenDialog(byMenu);
    QVERIFY(dialog);
    auto* edit = dialog->findChild<QLineEdit*>("KnownValue");
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // OK must be off while the field is empty and on once a value is typed.
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(edit, value);
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    // Waits for the dialog to be destroyed, not just hidden; otherwise the next findChild by this
    // name could return the old one.
    QTRY_VERIFY(form->findChild<QDialog*>("AddPlanetDialog1") == nullptr);
}

// Sends the label the event a resting mouse would cause, so a tooltip worked out on demand is in
// place before it is read. The event is handled before sendEvent returns.
QString AddKnownPlanetTest::BoundsTooltip() {
    auto* label = Find<QLabel>("Label12");
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(label, &event);
    return PlainText(label->toolTip());
}

void AddKnownPlanetTest::disabledUntilThereIsABracket() {
    Open(ThreePlanets);
    auto* action = Find<QAction>("AddKnownPlanet1");
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_Insert));
    QVERIFY(!action->isEnabled());
    QVERIFY(action->statusTip().contains("No result yet"));
    // Pressed while the action is disabled, here and again below Zero; the search for the dialog
    // further down covers both presses.
    QTest::keyClick(form->focusWidget(), Qt::Key_Insert);
    SlideTo("TrackBar1", 1); // below Zero
    QVERIFY(!action->isEnabled());
    QVERIFY(action->toolTip().contains("below Zero"));
    QTest::keyClick(form->focusWidget(), Qt::Key_Insert);
    QVERIFY(form->findChild<QDialog*>("AddPlanetDialog1") == nullptr);
    SlideToExample();
    QVERIFY(action->isEnabled());
    // Neither the refused keys nor the bracket appearing may write to the table.
    QCOMPARE(FileBytes(folder->filePath("planets.dta")), ThreePlanets);
}

void AddKnownPlanetTest::addsByKeyAndByMenu_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("by its key") << false;
    QTest::newRow("by the menu") << true;
}

void AddKnownPlanetTest::addsByKeyAndByMenu() {
    QFETCH(bool, byMenu);
    Open(ThreePlanets);
    SlideToExample();
    QCOMPARE(Find<QLabel>("Label12")->text(), QString("Value: 30<60<90"));
    // Followed from now on, so that its own write would be seen.
    QTest::keyClick(form->focusWidget(), Qt::Key_F5);
    QDialog* dialog = OpenDialog(byMenu);
    QVERIFY(dialog);
    // The readouts as the window shows them, and the deviations 28.57, 13.89
    // and 57.14 sorted and rounded.
    QCOMPARE(dialog->findChild<QLabel*>("PlanetReadouts")->text(), QString("1.40g  -20C  70mr"));
    QVERIFY(dialog->findChild<QLabel*>("PlanetDeviations")->text().startsWith("14  29  57"));
    QVERIFY(dialog->findChild<QLabel*>("TableFileNote")->text().contains("adds this planet"));
    // This first dialog is opened only to be read. Cancelling must add nothing, which the exact
    // bytes compared below confirm: they hold one new record, not two.
    dialog->reject();
    QTRY_VERIFY(form->findChild<QDialog*>("AddPlanetDialog1") == nullptr);

    // Both spies start after the F5 reading, so they count only what the add causes.
    QSignalSpy seen(table->findChild<QFileSystemWatcher*>(), &QFileSystemWatcher::directoryChanged);
    QSignalSpy replaced(table.get(), &TableInUse::Replaced);
    // The record written is 75 14 29 57. It is farther out than the planet in the first two
    // deviations (14 over 13.89, 29 over 28.57) but closer in the third (57 under 57.14), so it
    // can be neither the low nor the high. Only the middle number changes, from 60 to 75.
    AddPlanet("75", byMenu);
    // The new planet lies at the planet's rounded deviations, so it is the
    // nearest at once.
    QTRY_COMPARE(Find<QLabel>("Label12")->text(), QString("Value: 30<75<90"));
    QCOMPARE(FileBytes(folder->filePath("planets.dta")), ThreePlanets + "75 14 29 57\r\n");
    QVERIFY(reports.isEmpty());
    // Its own write is no change to read again: seen, settled, and not loaded.
    QTRY_VERIFY(seen.count() > 0);
    // The directory notice starts a delayed check; only when its timer has run out is it certain
    // that no reading is still to come.
    QTRY_VERIFY(!table->findChild<QTimer*>("ReloadTimer")->isActive());
    QCoreApplication::processEvents();
    // The one signal is the add itself. A second would mean that the window had read its own write
    // back.
    QCOMPARE(replaced.count(), 1);
}

// Without a file there is still a bracket, 0<0<0, so the action is enabled and the first add makes
// the file.
void AddKnownPlanetTest::createsAMissingTable() {
    Open(std::nullopt);
    QCOMPARE(reports, QStringList{"File not found."});
    SlideToExample();
    QCOMPARE(Find<QLabel>("Label12")->text(), QString("Value: 0<0<0"));
    QTest::keyClick(form->focusWidget(), Qt::Key_Insert);
    QDialog* dialog = nullptr;
    // The assignment stands inside the condition because QTRY_VERIFY evaluates it again on each
    // turn, which leaves dialog set to the one found.
    QTRY_VERIFY((dialog = form->findChild<QDialog*>("AddPlanetDialog1")) != nullptr);
    const QString note = dialog->findChild<QLabel*>("TableFileNote")->text();
    QVERIFY2(note.contains("creates it") &&
                 note.contains(QDir::toNativeSeparators(
                     QDir(folder->path()).absoluteFilePath("planets.dta"))),
             qPrintable(note));
    dialog->reject();
    QTRY_VERIFY(form->findChild<QDialog*>("AddPlanetDialog1") == nullptr);
    AddPlanet("40", false);
    QTRY_COMPARE(Find<QLabel>("Label12")->text(), QString("Value: 0<40<100"));
    // The first record of a new file ends in CR LF. It is the nearest but no bound, so the low and
    // high are the limits 0 and 100.
    QCOMPARE(FileBytes(folder->filePath("planets.dta")), QByteArray("40 14 29 57\r\n"));
    // A table that came into being by an add is remembered like one that was opened.
    QCOMPARE(QFileInfo(remembered->Get()).absoluteFilePath(),
             QDir(folder->path()).absoluteFilePath("planets.dta"));
    // And the next one goes after it.
    AddPlanet("-5", false);
    // A negative value is taken as typed, and the record goes to the end although its deviations
    // repeat those of the first.
    QTRY_COMPARE(FileBytes(folder->filePath("planets.dta")),
                 QByteArray("40 14 29 57\r\n-5 14 29 57\r\n"));
    // Still just the report from the start: neither add caused one.
    QCOMPARE(reports, QStringList{"File not found."});
}

// What happens to the table file while the dialog is open.
enum class BeforeOk { Nothing, MadeReadOnly, Deleted, SizeLimited };
// Lets the enum travel through the test's data table; it has to stand before the first addColumn
// or QFETCH that uses the type.
Q_DECLARE_METATYPE(BeforeOk)

void AddKnownPlanetTest::oneReportSaysWhatHappened_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<BeforeOk>("beforeOk");
    QTest::addColumn<QString>("why");
    // Records may run over lines, so a record appended here would be misread: its 75 would become
    // the missing fourth number, giving 60 20 30 75, and 14 29 57 would be left over.
    QTest::newRow("its last record lacks numbers")
        << QByteArray("90 5 10 20\n60 20 30") << BeforeOk::Nothing
        << QString("fewer than four numbers");
    QTest::newRow("made read-only")
        << ThreePlanets << BeforeOk::MadeReadOnly << QString("The table is read-only");
    QTest::newRow("deleted") << ThreePlanets << BeforeOk::Deleted
                             << QString("reading it again failed (File not found");
    QTest::newRow("a file size limit") << ThreePlanets << BeforeOk::SizeLimited
                                       << QString("The new record could not be written (");
}

// A refusal or a failure is one report that says what happened, the file
// stays byte for byte as it was, nothing is left beside it, and the window
// goes on.
void AddKnownPlanetTest::oneReportSaysWhatHappened() {
    // From here on table means the row's bytes and hides the fixture's member of the same name.
    QFETCH(QByteArray, table);
    QFETCH(BeforeOk, beforeOk);
    QFETCH(QString, why);
#ifdef Q_OS_WIN
    if (beforeOk == BeforeOk::SizeLimited)
        QSKIP("Windows has no file size limit of a process");
#endif
    Open(table);
    SlideToExample();
    QDialog* dialog = OpenDialog(false);
    QVERIFY(dialog);
    // The value is typed before the file is tampered with, so the trouble is met when OK is
    // pressed and not when the dialog opens.
    QTest::keyClicks(dialog->findChild<QLineEdit*>("KnownValue"), "75");
    const QString path = folder->filePath("planets.dta");
    switch (beforeOk) {
    case BeforeOk::Nothing:
        break;
    case BeforeOk::MadeReadOnly:
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        break;
    case BeforeOk::Deleted:
        QVERIFY(QFile::remove(path));
        break;
    // This one concerns the process rather than the file, and is set below, just before OK.
    case BeforeOk::SizeLimited:
        break;
    }
#ifndef Q_OS_WIN
    rlimit unlimited{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // Set up before the limit is lowered, so the old one comes back even when a failing check
    // returns early. A limit left in place would spoil the rows and tests that follow.
    const auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_FSIZE, &unlimited); });
    if (beforeOk == BeforeOk::SizeLimited) {
        // Not a byte more than the file has: the window must not die of it.
        rlimit limited = unlimited;
        // Only the soft limit is lowered, so the process may raise it again. ThreePlanets has 38
        // bytes: a file of that size can still be written, but a 39th byte fails. Going over also
        // raises SIGXFSZ, which by default ends the process.
        limited.rlim_cur = rlim_t(table.size());
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
#endif
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QTRY_VERIFY(!reports.isEmpty());
    // Comparing the whole list also proves that there was no second report.
    QCOMPARE(reports, QStringList{"The planet was not added."});
    QVERIFY2(details.front().contains(why), qPrintable(details.front()));
    // Makes the file writable again so that the temporary folder can be removed. In the deleted
    // row there is no file and the call simply fails, so its result is not checked.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (beforeOk == BeforeOk::Deleted)
        QVERIFY(!QFileInfo::exists(path));
    else
        QCOMPARE(FileBytes(path), table);
    // Hidden files are listed too, so a temporary or lock file left beside the table would be
    // noticed.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden),
             beforeOk == BeforeOk::Deleted ? QStringList{} : QStringList{"planets.dta"});
    QVERIFY(form->isVisible());
}

// A table named through a linked folder and "..": the file the system found
// there is the one the dialog names, the one that grows, and the one
// remembered; no file appears where the path would lead with ".." taken away.
void AddKnownPlanetTest::addsToTheFileThePathLeadsTo() {
#ifdef Q_OS_WIN
    QSKIP("symbolic links need a privilege on Windows");
#endif
    QDir here(folder->path());
    QVERIFY(here.mkpath("x") && here.mkpath("y/sub"));
    // The link's target is relative to x. The system therefore takes x/lnk/.. to y, where the
    // table is, while striking out "lnk/.." as text would give x/planets.dta, which does not
    // exist.
    QVERIFY(QFile::link("../y/sub", here.filePath("x/lnk")));
    Write("y/planets.dta", ThreePlanets);
    Open(std::nullopt, "x/lnk/../planets.dta");
    QVERIFY(reports.isEmpty());
    SlideToExample();
    QCOMPARE(Find<QLabel>("Label12")->text(), QString("Value: 30<60<90"));
    QDialog* dialog = OpenDialog(false);
    QVERIFY(dialog);
    const QString note = dialog->findChild<QLabel*>("TableFileNote")->text();
    // The note keeps the path as it was given, and says that the file grows rather than that it is
    // created, so the path was followed to the existing file.
    QVERIFY2(note.contains("x/lnk/../planets.dta") && note.contains("adds this planet"),
             qPrintable(note));
    dialog->reject();
    QTRY_VERIFY(form->findChild<QDialog*>("AddPlanetDialog1") == nullptr);
    AddPlanet("75", false);
    QTRY_COMPARE(FileBytes(here.filePath("y/planets.dta")), ThreePlanets + "75 14 29 57\r\n");
    QVERIFY(!QFileInfo::exists(here.filePath("x/planets.dta")));
    QVERIFY(reports.isEmpty());
    // Compared as text, unlike in the other tests, since making the path absolute through
    // QFileInfo could fold the ".." away and hide a difference.
    QCOMPARE(QString::fromStdString(remembered->Get().string()),
             here.filePath("x/lnk/../planets.dta"));
}

void AddKnownPlanetTest::boundsTooltipNamesTheKnownPlanets_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one record a line")
        << ThreePlanets
        << QStringList{"Low 30 from the known planet at line 3: 30 40 60 80",
                       "Avg 60: the nearest known planet is at line 2: 60 20 30 40",
                       "High 90 from the known planet at line 1: 90 5 10 20"};
    QTest::newRow("records over lines, blank lines, UTF-8 mark")
        << QByteArray("\xEF\xBB\xBF\n\n90 5\n10 20\n\n60 20 30 40\n")
        << QStringList{"Low 0: no known planet lies as far out in every deviation; 0 is the "
                       "limit",
                       "Avg 60: the nearest known planet is at line 6: 60 20 30 40",
                       "High 90 from the known planet at line 3: 90 5 10 20"};
    QTest::newRow("UTF-16, CR line ends")
        << tessomir::testsupport::Utf16WithMark("95 1 1 1\r\r99 99 99 99\r")
        << QStringList{
               "Low 99 from the known planet at line 3: 99 99 99 99",
               "Avg 99: the nearest known planet is at line 1: 95 1 1 1, kept up to the low",
               "High 95 from the known planet at line 1: 95 1 1 1", // lower > upper
               "The known planets disagree: a planet at least as far from the centre in every "
               "deviation has a higher value (99) than one at least as close (95), so the low "
               "lies above the high. The picture in Known Planets rings these two records "
               "in purple."};
    // The record 14 23 57 is nearest, but bounds nothing: 14 is over 13.89 while 23 is under
    // 28.57. Its 95 exceeds the high 50 and is brought down to it.
    QTest::newRow("clamped to the high")
        << QByteArray("50 1 1 1\r\n95 14 23 57\r\n")
        << QStringList{"Low 0: no known planet lies as far out in every deviation; 0 is the "
                       "limit",
                       "Avg 50: the nearest known planet is at line 2: 95 14 23 57, kept down "
                       "to the high",
                       "High 50 from the known planet at line 1: 50 1 1 1"};
}

void AddKnownPlanetTest::boundsTooltipNamesTheKnownPlanets() {
    QFETCH(QByteArray, table);
    QFETCH(QStringList, lines);
    Open(table);
    SlideToExample();
    const QString tooltip = BoundsTooltip();
    QVERIFY2(tooltip.contains(
                 QDir::toNativeSeparators(QDir(folder->path()).absoluteFilePath("planets.dta"))),
             qPrintable(tooltip));
    // The first two lines are left out here; the path, which differs with every temporary folder,
    // is looked for in the whole text above.
    QCOMPARE(tooltip.split('\n').mid(2), lines);
}

void AddKnownPlanetTest::estimateTooltipNamesWhatIsOut_data() {
    QTest::addColumn<QStringList>("bounds"); // Edit4, Edit7, Edit5, Edit8, Edit6, Edit9
    QTest::addColumn<QList<int>>("sliders");
    QTest::addColumn<QString>("tooltip");
    const QStringList design{"0.22", "4.40", "-144", "144", "15", "85"};
    // Nothing to complain of means an empty tooltip, not a sentence saying so.
    QTest::newRow("in range") << design << QList<int>{60, 45, 70} << QString();
    QTest::newRow("gravity out") << design << QList<int>{1, 45, 70}
                                 << "Gravity 0.12g is outside its range 0.22 to 4.40.";
    // One line for each value that is out, in the order gravity, temperature, radiation.
    QTest::newRow("all three out") << design << QList<int>{0, 0, 100}
                                   << "Gravity 0.12g is outside its range 0.22 to 4.40.\n"
                                      "Temperature -200C is outside its range -144 to 144.\n"
                                      "Radiation 100mr is outside its range 15 to 85.";
    QTest::newRow("no width") << QStringList{"1.00", "1.00", "-144", "144", "15", "85"}
                              << QList<int>{50, 45, 70}
                              << "Gravity: the range 1.00 to 1.00 has no width.";
    // Bounds the wrong way round still span a range: the gravity between them is not called
    // outside, only the order is remarked on.
    QTest::newRow("low above high, in range")
        << QStringList{"4.40", "0.22", "-144", "144", "15", "85"} << QList<int>{50, 50, 50}
        << "Gravity: the low bound 4.40 lies above the high bound 0.22.";
    // 100 lies beyond both 85 and 15, so it is out whichever way the bounds stand. Both remarks
    // appear, and the range is quoted as it was typed.
    QTest::newRow("low above high, out")
        << QStringList{"0.22", "4.40", "-144", "144", "85", "15"} << QList<int>{50, 50, 100}
        << "Radiation 100mr is outside its range 85 to 15.\n"
           "Radiation: the low bound 85 lies above the high bound 15.";
}

void AddKnownPlanetTest::estimateTooltipNamesWhatIsOut() {
    QFETCH(QStringList, bounds);
    QFETCH(QList<int>, sliders);
    QFETCH(QString, tooltip);
    Open(ThreePlanets);
    // The same order as in the bounds column: low then high, for gravity, temperature and
    // radiation.
    const char* fields[] = {"Edit4", "Edit7", "Edit5", "Edit8", "Edit6", "Edit9"};
    for (int i = 0; i < 6; ++i) {
        auto* field = Find<QLineEdit>(fields[i]);
        field->setFocus();
        field->setText(bounds[i]);
        // setText alone does not count as an edit by the user, so the field is left by Tab as a
        // user would leave it.
        QTest::keyClick(field, Qt::Key_Tab);
    }
    SlideTo("TrackBar1", sliders[0]);
    SlideTo("TrackBar2", sliders[1]);
    SlideTo("TrackBar3", sliders[2]);
    QCOMPARE(PlainText(Find<QLabel>("Label15")->toolTip()), tooltip);
}

// The four windows share the one RememberedTable made by init, so each stands for a new start of
// the program with the settings left by the one before.
void AddKnownPlanetTest::rememberedTableAndItsPrecedence() {
    const QString other = Write("other.dta", "70 1 2 3\r\n20 90 90 90\r\n");
    // Named on the command line: remembered once it loads.
    Open(std::nullopt, other);
    QVERIFY(reports.isEmpty());
    QCOMPARE(QFileInfo(remembered->Get()).absoluteFilePath(), other);
    // The window must be gone before the next Open, as it would be between two starts.
    form.reset();

    // No argument and no planets.dta here: the remembered table, followed.
    Open(std::nullopt);
    QVERIFY(reports.isEmpty());
    SlideToExample();
    // Only other.dta gives these numbers: 90 90 90 is the low 20, and 1 2 3 is both the nearest
    // and the high, 70.
    QCOMPARE(Find<QLabel>("Label12")->text(), QString("Value: 20<70<70"));
    form.reset();

    // planets.dta in the current folder comes first, exactly as always.
    Open(ThreePlanets);
    SlideToExample();
    // The bracket of ThreePlanets, so the file in the folder won over the remembered one.
    QCOMPARE(Find<QLabel>("Label12")->text(), QString("Value: 30<60<90"));
    form.reset();

    // A remembered table that is gone: the usual box about planets.dta.
    QVERIFY(QFile::remove(folder->filePath("planets.dta")));
    // With both files gone, it does not matter which of them is remembered by now.
    QVERIFY(QFile::remove(other));
    Open(std::nullopt);
    QCOMPARE(reports, QStringList{"File not found."});
    // The report names planets.dta, not the remembered file that is missing.
    QVERIFY(details.front().contains(
        QDir::toNativeSeparators(QDir(folder->path()).absoluteFilePath("planets.dta"))));
}

// Supplies main with a QApplication. The moc output is included after it because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(AddKnownPlanetTest)
#include "AddKnownPlanetTest.moc"

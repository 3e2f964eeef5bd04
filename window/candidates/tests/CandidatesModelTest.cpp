// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Candidates: kept from the main window, evaluated for the range and the
// table in use (never for the sliders), sorted, put back on the sliders,
// renamed, removed and undone on their own history, copied and exported, and
// remembered.

#include "candidates/CandidatesModel.h"

#include "candidates/CandidatesWindow.h"
#include "habitability/testing/KnownPlanets.h"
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
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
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

const QByteArray ThreePlanets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";

using habitability::evaluation::PlanetPosition;
using Stored = QMap<QString, QString>;

} // namespace

class CandidatesModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsAgreeWithTheEvaluation_data();
    void rowsAgreeWithTheEvaluation();
    void agreesWithTheEvaluationAcrossTheScales();
    void evaluatedAgainForTheRangeAndTableNeverForTheSliders();
    void keptFromTheMainWindowSortedAndPutBackOnTheSliders();
    void renamesRemovesAndUndoesOnItsOwnHistory();
    void copiesAndExportsTextThatSpreadsheetsRead();
    void rememberedAndDamagedEntriesSkipped_data();
    void rememberedAndDamagedEntriesSkipped();
    void fitsInEveryLanguage_data();
    void fitsInEveryLanguage();

private:
    QString Cell(int row, int column) const;
    CandidatesModel& Model() const { return form->Candidates(); }
    void Slide(PlanetPosition planet);

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TableInUse> table;
    std::unique_ptr<TForm1> form;
    QString startFolder;
};

void CandidatesModelTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // No box waits for a click.
    tessomir::texts::SetErrorObserver(
        [](const QString& text, const QString&) { QFAIL(qPrintable("error box: " + text)); });
}

void CandidatesModelTest::init() {
    startFolder = QDir::currentPath();
    folder = std::make_unique<QTemporaryDir>();
    tessomir::testsupport::WriteFile(folder->filePath("planets.dta"), ThreePlanets);
    QVERIFY(QDir::setCurrent(folder->path()));
    table = std::make_unique<TableInUse>();
    form = std::make_unique<TForm1>(*table);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void CandidatesModelTest::cleanup() {
    form.reset();
    table.reset();
    QDir::setCurrent(startFolder);
    folder.reset();
    QLocale::setDefault(QLocale::c());
}

QString CandidatesModelTest::Cell(int row, int column) const {
    return Model().index(row, column).data().toString();
}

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
    QTest::newRow("the typical road")
        << 60 << 45 << 70 << QStringList{"63.61", "30", "60", "90", ""};
    QTest::newRow("the centre: no record as close, the high unbounded")
        << 50 << 50 << 50 << QStringList{"100", "90", "90", "100", "High"};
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
    for (int column = CandidatesModel::EstimateColumn; column < CandidatesModel::Columns; ++column)
        shown << Cell(0, column);
    QCOMPARE(shown, cells);
    QCOMPARE(Cell(0, CandidatesModel::GravityColumn) + ' ' +
                 Cell(0, CandidatesModel::TemperatureColumn) + ' ' +
                 Cell(0, CandidatesModel::RadiationColumn),
             CandidateName(planet));

    // The window's own evaluation of the same planet says the same.
    Slide(planet);
    const QString bounds = tessomir::testsupport::FindNamed<QLabel>(form.get(), "Label12")->text();
    const QString estimate =
        tessomir::testsupport::FindNamed<QLabel>(form.get(), "Label15")->text();
    if (cells[0] == "below Zero") {
        QCOMPARE(bounds, QString("Value: below Zero"));
    } else {
        QCOMPARE(bounds, "Value: " + cells[1] + '<' + cells[2] + '<' + cells[3]);
        QCOMPARE(estimate, "Estimated Value:" + cells[0] + '%');
    }
}

void CandidatesModelTest::agreesWithTheEvaluationAcrossTheScales() {
    // Against the evaluation's own lines, over a realistic full table, for
    // planets across every scale and ranges reversed and of no width.
    const auto table = habitability::testsupport::RealisticTable();
    const habitability::numbers::HabitatRange ranges[] = {
        {"0.22", "4.40", "-144", "144", "15", "85"},
        {"4.40", "0.22", "-200", "200", "0", "100"},
        {"1.00", "1.00", "-144", "144", "15", "85"}};
    for (const auto& range : ranges)
        for (int g = 0; g <= 100; g += 10)
            for (int t = 0; t <= 100; t += 10)
                for (int r = 0; r <= 100; r += 10) {
                    const PlanetPosition planet{g, t, r};
                    const CandidateResult result = EvaluateCandidate(range, planet, *table);
                    const auto lines =
                        habitability::evaluation::EvaluatePlanet(range, planet, *table, ".");
                    const QString where = QStringLiteral("%1 %2 %3 from %4")
                                              .arg(g)
                                              .arg(t)
                                              .arg(r)
                                              .arg(QString::fromStdString(range.GravityLow));
                    if (!result.InRange) {
                        QVERIFY2(lines.BoundsLine == habitability::evaluation::BelowZero,
                                 qPrintable(where));
                        continue;
                    }
                    QCOMPARE(QString::fromStdString(lines.BoundsLine),
                             QStringLiteral("Value: %1<%2<%3")
                                 .arg(result.Values.Lower)
                                 .arg(result.Values.Nearest)
                                 .arg(result.Values.Upper));
                    QCOMPARE(QString::fromStdString(lines.EstimateLine),
                             "Estimated Value:" + result.EstimateText + '%');
                }
}

void CandidatesModelTest::evaluatedAgainForTheRangeAndTableNeverForTheSliders() {
    Model().Keep({"near", {60, 45, 70}});
    Model().Keep({"far", {90, 45, 70}});
    QCOMPARE(Cell(1, CandidatesModel::EstimateColumn), QString("below Zero"));
    QSignalSpy changed(&Model(), &QAbstractItemModel::dataChanged);

    // The sliders move: no row changes.
    Slide({40, 55, 60});
    Slide({61, 45, 70});
    QCOMPARE(changed.count(), 0);

    // The gravity range widened: both rows at once, the far one in range now.
    auto* high = tessomir::testsupport::FindNamed<QLineEdit>(form.get(), "Edit7");
    high->setFocus();
    high->setText("8");
    QTest::keyClick(high, Qt::Key_Tab);
    QCOMPARE(high->text(), QString("8"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(Cell(1, CandidatesModel::EstimateColumn) != "below Zero");
    const CandidateResult expected = EvaluateCandidate(form->Range(), {90, 45, 70}, table->Table());
    QCOMPARE(Cell(1, CandidatesModel::EstimateColumn), expected.EstimateText);

    // Another table in use: every row anew.
    const QString other = tessomir::testsupport::WriteFile(folder->filePath("other.dta"),
                                                           "70 1 2 3\r\n20 90 90 90\r\n");
    table->Replace(other.toStdString());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(Cell(0, CandidatesModel::HighColumn), QString("70"));
    QCOMPARE(Cell(0, CandidatesModel::LowColumn), QString("20"));
}

void CandidatesModelTest::keptFromTheMainWindowSortedAndPutBackOnTheSliders() {
    QVERIFY(form->findChild<QWidget*>("Candidates1") == nullptr); // made when first asked for
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const auto keep = [this](PlanetPosition planet, const QString& name) {
        Slide(planet);
        // In a field, as after typing a bound: the field keeps no Ctrl+T.
        // The offscreen platform activates the list once it shows.
        QTest::qWait(0);
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        tessomir::testsupport::FindNamed<QWidget>(form.get(), "Edit9")->setFocus();
        QTest::keyClick(form->focusWidget(), Qt::Key_T, Qt::ControlModifier);
        auto* dialog = tessomir::testsupport::FindNamed<QInputDialog>(form.get(), "KeepDialog1");
        QCOMPARE(dialog->textValue(), CandidateName(planet));
        if (!name.isEmpty())
            dialog->setTextValue(name);
        dialog->accept();
        QTRY_VERIFY(form->findChild<QInputDialog*>("KeepDialog1") == nullptr);
    };
    keep({60, 45, 70}, "Tessa, \"b\"");
    keep({50, 50, 50}, "");
    keep({40, 55, 60}, "third");
    QCOMPARE(Model().rowCount(), 3);
    QCOMPARE(Model().At(1).Name, QString("1.00g 0C 50mr"));

    auto* window = tessomir::testsupport::FindNamed<QWidget>(form.get(), "Candidates1");
    QVERIFY(window->isVisible());
    auto* view = tessomir::testsupport::FindNamed<QTableView>(window, "CandidatesView");
    // The best estimate first: 100, 76.32, 63.61.
    const auto column = [view](int column) {
        QStringList cells;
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
    view->setCurrentIndex(view->model()->index(2, CandidatesModel::EstimateColumn));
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
    QVERIFY(Model().setData(Model().index(0, CandidatesModel::NameColumn), "first"));
    QVERIFY(!Model().setData(Model().index(0, CandidatesModel::NameColumn), "  "));
    QVERIFY(!Model().setData(Model().index(0, CandidatesModel::EstimateColumn), "1"));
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
    QCOMPARE(Model().Candidates(),
             (std::vector<Candidate>{
                 {"first", {60, 45, 70}}, {"two", {50, 50, 50}}, {"three", {40, 55, 60}}}));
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
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(Model().rowCount(), 2);
    Model().History()->undo();
    QCOMPARE(Model().rowCount(), 3);
}

void CandidatesModelTest::copiesAndExportsTextThatSpreadsheetsRead() {
    // A comma for the decimal mark: the texts keep the point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Model().Keep({"Tessa, \"b\"", {60, 45, 70}});
    Model().Keep({"tab\there", {0, 0, 0}});
    QCOMPARE(Cell(0, CandidatesModel::EstimateColumn), QString("63,61")); // as shown
    const std::vector<QStringList> cells = Model().Cells({0, 1});
    QCOMPARE(cells.size(), std::size_t(3));
    QCOMPARE(cells[1][CandidatesModel::EstimateColumn], QString("63.61"));

    QCOMPARE(CommaSeparated(cells),
             QByteArray("Name,Grav,Temp,Rad,Estimate %,Low,Avg,High,No known planet\r\n"
                        "\"Tessa, \"\"b\"\"\",1.40g,-20C,70mr,63.61,30,60,90,\r\n"
                        "tab\there,0.12g,-200C,0mr,below Zero,,,,\r\n"));
    QCOMPARE(TabSeparated(cells),
             QString("Name\tGrav\tTemp\tRad\tEstimate %\tLow\tAvg\tHigh\tNo known planet\n"
                     "\"Tessa, \"\"b\"\"\"\t1.40g\t-20C\t70mr\t63.61\t30\t60\t90\t\n"
                     "\"tab\there\"\t0.12g\t-200C\t0mr\tbelow Zero\t\t\t\t\n"));
    // UTF-8.
    QCOMPARE(CommaSeparated({{QString::fromUtf8("Zoë")}}), QByteArray("Zo\xc3\xab\r\n"));

    // Copy: the selected rows, in the order shown.
    tessomir::testsupport::FindNamed<QAction>(form.get(), "Candidates1")->trigger();
    auto* window = tessomir::testsupport::FindNamed<QWidget>(form.get(), "Candidates1");
    auto* view = tessomir::testsupport::FindNamed<QTableView>(window, "CandidatesView");
    view->selectAll();
    tessomir::testsupport::FindNamed<QAbstractButton>(window, "CopyCandidatesButton")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), TabSeparated(cells));

    // Export: the file holds the CSV, byte for byte.
    tessomir::testsupport::FindNamed<QAbstractButton>(window, "ExportCsvButton")->click();
    auto* dialog = tessomir::testsupport::FindNamed<QFileDialog>(window, "ExportDialog1");
    const QString file = folder->filePath("kept.csv");
    tessomir::testsupport::WriteFile(
        file, "old content that is longer than the new one, surely......"
              "............................................................"
              "............................................................");
    emit dialog->fileSelected(file);
    dialog->reject();
    QTRY_COMPARE(tessomir::testsupport::FileBytes(file), CommaSeparated(cells));
}

void CandidatesModelTest::rememberedAndDamagedEntriesSkipped_data() {
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("nothing stored") << Stored{} << QStringList{};
    QTest::newRow("a damaged count")
        << Stored{{"candidates/count", "two"}, {"candidates/1", "1 2 3 a"}} << QStringList{};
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
    QFETCH(Stored, stored);
    QFETCH(QStringList, names);
    const QString file = folder->filePath("settings/tessomir.ini");
    {
        QDir().mkpath(folder->filePath("settings"));
        QSettings settings(file, QSettings::IniFormat);
        for (auto value = stored.begin(); value != stored.end(); ++value)
            settings.setValue(value.key(), value.value());
    }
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
    QCOMPARE(QSettings(file, QSettings::IniFormat).value("candidates/count").toString(),
             QString::number(names.size() + 2));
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
    form.reset();
    std::optional<tessomir::texts::Translation> translation;
    if (language != "en")
        translation.emplace(language);
    table = std::make_unique<TableInUse>();
    form = std::make_unique<TForm1>(*table);
    form->show();
    Model().Keep({"one", {60, 45, 70}});
    Model().Keep({"two", {50, 50, 50}});
    tessomir::testsupport::FindNamed<QAction>(form.get(), "Candidates1")->trigger();
    tessomir::testsupport::FindNamed<QAction>(form.get(), "KnownPlanets1")->trigger();
    QStringList faults;
    for (const char* name : {"Candidates1", "KnownPlanets1"}) {
        auto* window = tessomir::testsupport::FindNamed<QWidget>(form.get(), name);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Every button whole, in a window no wider than a small screen.
        if (window->width() > 800)
            faults << QStringLiteral("%1 is %2 wide").arg(name).arg(window->width());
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

QTEST_MAIN(CandidatesModelTest)
#include "CandidatesModelTest.moc"

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The window opens with the range and planet it was closed with; anything
// else in the settings gives the usual start.

#include "settings/RememberedRange.h"

#include "main/Unit1.h"
#include "tableinuse/TableInUse.h"
#include "testing/WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tessomir;
using namespace tessomir::settings;
using namespace tessomir::table;
using namespace tessomir::tableinuse;
using namespace tessomir::testsupport;

namespace {

// Checks the saved range and planet from both sides: what RememberedRange writes and accepts, and
// what the main window shows when given it. init() gives each test, and each data row, an empty
// folder; WriteSettings() then puts raw keys in the INI file, and a new RememberedRange reads
// them. Saved() is the complete set that loads, which the refusal rows spoil one key at a time and
// the window test hands to TForm1.
const QByteArray ThreePlanets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";

// Low then high for gravity, temperature and radiation, the same order as the defaults they are
// compared with by index in the window test.
const char* const Fields[] = {"Edit4", "Edit7", "Edit5", "Edit8", "Edit6", "Edit9"};

// Every key, as a save writes them: the typical road's range and planet.
QMap<QString, QString> Saved() {
    // Only gravityLow differs from the default range, 0.31 against 0.22, so restoring the default
    // changes a single bound.
    return {{"range/gravityLow", "0.31"},     {"range/gravityHigh", "4.40"},
            {"range/temperatureLow", "-144"}, {"range/temperatureHigh", "144"},
            {"range/radiationLow", "15"},     {"range/radiationHigh", "85"},
            {"planet/gravity", "60"},         {"planet/temperature", "45"},
            {"planet/radiation", "70"}};
}

} // namespace

class RememberedRangeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keepsTheBoundsAsLeavingMakesThem();
    void anythingElseIsNoRange_data();
    void anythingElseIsNoRange();
    void theWindowShowsItAtOnceAndRestoresTheDefault();

private:
    void WriteSettings(const QMap<QString, QString>& values);

    std::unique_ptr<QTemporaryDir> folder;
    QString settingsFile;
};

void RememberedRangeTest::init() {
    folder = std::make_unique<QTemporaryDir>();
    // The settings subfolder is not made here: QSettings creates it on the first write, so a test
    // starts with neither file nor folder.
    settingsFile = folder->filePath("settings/tessomir.ini");
}

void RememberedRangeTest::cleanup() {
    folder.reset();
}

// Adds to what the file holds: keys not in values keep what they had, which lets a test replace
// one key of a full set. Values go in as UTF-8 bytes, not as strings.
void RememberedRangeTest::WriteSettings(const QMap<QString, QString>& values) {
    QSettings settings(settingsFile, QSettings::IniFormat);
    for (auto value = values.begin(); value != values.end(); ++value)
        settings.setValue(value.key(), value->toUtf8());
    settings.sync();
}

void RememberedRangeTest::keepsTheBoundsAsLeavingMakesThem() {
    QVERIFY(!RememberedRange(settingsFile).Get());
    WriteSettings({{"table/file", "/tables/planets.dta"}});
    // Typed and never left: saved as leaving the field makes it.
    RememberedRange(settingsFile).Set({{"0.125", "4.4", "-143", "145", "150", "85"}, {60, 45, 70}});
    const auto state = RememberedRange(settingsFile).Get();
    QVERIFY(state);
    QCOMPARE(QString::fromStdString(state->Range.GravityLow), QString("0.13"));
    QCOMPARE(QString::fromStdString(state->Range.GravityHigh), QString("4.40"));
    QCOMPARE(QString::fromStdString(state->Range.TemperatureLow), QString("-144"));
    QCOMPARE(QString::fromStdString(state->Range.TemperatureHigh), QString("144"));
    // The low bound ends above the high one, 100 against 85, and the pair is still stored and read
    // back, neither swapped nor refused.
    QCOMPARE(QString::fromStdString(state->Range.RadiationLow), QString("100"));
    QCOMPARE(QString::fromStdString(state->Range.RadiationHigh), QString("85"));
    QCOMPARE(state->Planet.Gravity, 60);
    QCOMPARE(state->Planet.Temperature, 45);
    QCOMPARE(state->Planet.Radiation, 70);
    // The remembered table beside it is left alone.
    QSettings settings(settingsFile, QSettings::IniFormat);
    QCOMPARE(settings.value("table/file").toByteArray(), QByteArray("/tables/planets.dta"));
}

void RememberedRangeTest::anythingElseIsNoRange_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // "-" removes the key
    QTest::newRow("a bound missing") << "range/radiationHigh"
                                     << "-";
    QTest::newRow("a position missing") << "planet/gravity"
                                        << "-";
    QTest::newRow("an empty bound") << "range/gravityLow"
                                    << "";
    // A gravity bound is saved with two decimals, as 4.4 became 4.40 above, so 0.3 is not text
    // that a save writes.
    QTest::newRow("a bound not as leaving makes it") << "range/gravityLow"
                                                     << "0.3";
    QTest::newRow("a bound that is no number") << "range/temperatureLow"
                                               << "cold";
    QTest::newRow("a position off the scale") << "planet/temperature"
                                              << "101";
    QTest::newRow("a negative position") << "planet/radiation"
                                         << "-1";
    // The number itself would be on the scale; it is the spelling that is refused, as a save
    // writes 60.
    QTest::newRow("a position with a leading zero") << "planet/gravity"
                                                    << "060";
    QTest::newRow("a position that is no number") << "planet/gravity"
                                                  << "x";
}

void RememberedRangeTest::anythingElseIsNoRange() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    WriteSettings(Saved());
    // The full set must load first, so that the refusal at the end can come only from the one key
    // changed in between.
    QVERIFY(RememberedRange(settingsFile).Get());
    if (value == "-") {
        // This object ends with the block, and its destructor writes the removal to the file
        // before the last check reads it.
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.remove(key);
    } else {
        WriteSettings({{key, value}});
    }
    QVERIFY(!RememberedRange(settingsFile).Get());
}

void RememberedRangeTest::theWindowShowsItAtOnceAndRestoresTheDefault() {
    // TableInUse is made below without a path, so planets.dta is put in the current folder before
    // that.
    QVERIFY(QDir::setCurrent(folder->path()));
    tessomir::testsupport::WriteFile(folder->filePath("planets.dta"), ThreePlanets);
    WriteSettings(Saved());
    TableInUse table;
    TForm1 form(table);
    // A new form shows no estimate yet; the text checked further down comes from ShowRange().
    QCOMPARE(tessomir::testsupport::FindNamed<QLabel>(&form, "Label15")->text(), QString());
    const auto state = RememberedRange(settingsFile).Get();
    QVERIFY(state);
    form.ShowRange(state->Range, state->Planet);

    // Some names belong to labels and the others to edit fields. findChild() gives null when there
    // is no label of that name, and the edit field is then looked up.
    const auto text = [&form](const char* name) {
        if (auto* label = form.findChild<QLabel*>(name))
            return label->text();
        return tessomir::testsupport::FindNamed<QLineEdit>(&form, name)->text();
    };
    QCOMPARE(text("Edit4"), QString("0.31"));
    QCOMPARE(tessomir::testsupport::FindNamed<QSlider>(&form, "TrackBar1")->value(), 60);
    QCOMPARE(text("Label9"), QString("1.40g"));
    // 30, 60 and 90 match the first numbers of the three lines in ThreePlanets, so this depends on
    // the table as well as on the range.
    QCOMPARE(text("Label12"), QString("Value: 30<60<90"));
    QCOMPARE(text("Label15"), QString("Estimated Value:65.36%"));
    QCOMPARE(form.Range().GravityLow, std::string("0.31"));
    QCOMPARE(form.Planet().Radiation, 70);

    tessomir::testsupport::FindNamed<QAction>(&form, "RestoreDefaultRange1")->trigger();
    const QStringList defaults{"0.22", "4.40", "-144", "144", "15", "85"};
    for (int i = 0; i < defaults.size(); ++i)
        QCOMPARE(text(Fields[i]), defaults[i]);
    // Restoring touches the bounds and leaves the planet where it was, so the estimate moves from
    // 65.36% to 63.61% through the gravity bound alone.
    QCOMPARE(tessomir::testsupport::FindNamed<QSlider>(&form, "TrackBar1")->value(), 60);
    QCOMPARE(text("Label15"), QString("Estimated Value:63.61%"));
    // Leaves the temporary folder before cleanup() deletes it, as Windows cannot remove a folder
    // that is a process's current one.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

int main(int argc, char* argv[]) {
    // Set before the application and the form exist, so that standard paths asked for later lead
    // to Qt's test locations and not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    RememberedRangeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RememberedRangeTest.moc"

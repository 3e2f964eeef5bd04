// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/Unit1.h"

#include "main/Application.h"
#include "main/CaptionColours.h"
#include "main/DesignFonts.h"
#include "tableinuse/TableInUse.h"
#include "testing/Palettes.h"
#include "testing/WindowTestSupport.h"
#include "texts/ErrorBox.h"
#include "texts/Translations.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#endif

using namespace tessomir;
using namespace tessomir::table;
using namespace tessomir::tableinuse;
using namespace tessomir::testsupport;
using namespace tessomir::texts;

namespace {

// The three known planets of the worked example.
const QByteArray ThreePlanets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";
// Another table, and the bounds line each gives with the design range and the
// sliders at 60, 45 and 70.
const QByteArray TwoPlanets = "70 1 2 3\r\n20 90 90 90\r\n";
// The two lines differ in each of their numbers, so Label12 alone tells which of the tables is in
// use.
const QString ThreePlanetsBounds = "Value: 30<60<90";
const QString TwoPlanetsBounds = "Value: 20<70<70";

// The window's context menu in its order, without separators. The menu test compares the whole
// list, so an item added to the window, moved or renamed there has to change here too.
const QStringList MenuItems{QString::fromUtf8("Open Table\u2026"),
                            "Reload Table",
                            "Copy Results",
                            QString::fromUtf8("Add Known Planet\u2026"),
                            QString::fromUtf8("Known Planets\u2026"),
                            QString::fromUtf8("Import Known Planets\u2026"),
                            QString::fromUtf8("Keep as Candidate\u2026"),
                            QString::fromUtf8("Candidates\u2026"),
                            "Restore Default Range",
                            "About Tessomir",
                            "Quit"};

// Label updates seen by assistive technology, in order.
QStringList AnnouncedNames;

// A free function with a global list, because QAccessible::installUpdateHandler() takes a plain
// function pointer that cannot carry a test object. A label's text is its accessible name, so a
// new text arrives as NameChanged; other kinds of event are passed over.
void RecordAnnouncement(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged)
        AnnouncedNames << event->object()->objectName();
}

// A point on the slider's track, at a fraction of its length.
QPoint TrackPoint(const QSlider* slider, double fraction) {
    // Filled from the slider's public getters, since initStyleOption() is protected. The range and
    // tick settings have to be the slider's own, as the style may lay out the groove by them.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.subControls = QStyle::SC_All;
    const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderGroove, slider);
    // Fraction 0 is the groove's first pixel and 1 its last: in a groove 101 pixels wide, 0.5
    // gives left + 50. The width less one keeps fraction 1 inside the groove.
    return {groove.left() + int(fraction * (groove.width() - 1)), groove.center().y()};
}

} // namespace

// Drives the real window through keys, clicks, drops and files, and reads the results back from
// its controls by object name. Names used but not declared here, such as form, reports, Open and
// Find, come from the window fixture it inherits and from the test support namespace. Qt Test
// calls init() and cleanup() around each data row, so each test opens its window anew and may
// leave its fields and sliders as they are.
class Unit1Test : public QObject, tessomir::testsupport::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void designValues_data();
    void designValues();
    void opensWithFocusInFirstFieldAndNoResults();
    void typicalRoadEndToEnd();
    void tabOrderWrapsRound_data();
    void tabOrderWrapsRound();
    void leaveHandlerRunsOnlyWhenFocusMovesWithinWindow_data();
    void leaveHandlerRunsOnlyWhenFocusMovesWithinWindow();
    void clickOnSliderNormalisesFieldBeforeSliderMoves();
    void sliderNotifications_data();
    void sliderNotifications();
    void loadFailureIsReportedOnceBeforeWindowOpens_data();
    void loadFailureIsReportedOnceBeforeWindowOpens();
    void scrollsInsteadOfClipping();
    void longestCaptionsFitTheWindow_data();
    void longestCaptionsFitTheWindow();
    void translatedWindowIsWholeAndFits_data();
    void translatedWindowIsWholeAndFits();
    void captionsAndTicksReadOnThePalette_data();
    void captionsAndTicksReadOnThePalette();
    void controlsHaveAccessibleNames();
    void newResultsAreAnnounced();
    void decimalSeparatorFollowsLocaleChange_data();
    void decimalSeparatorFollowsLocaleChange();
    void commaLocale();

    void tableFromCommandLine_data();
    void tableFromCommandLine();
    void resultsTooltipNamesTheTable_data();
    void resultsTooltipNamesTheTable();
    void windowIconAndSliderDescriptions();
    void contextMenuOnWindowEditMenuInFields_data();
    void contextMenuOnWindowEditMenuInFields();
    void actionsLeaveTheFieldAlone_data();
    void actionsLeaveTheFieldAlone();
    void dropOfOneFileLoadsIt_data();
    void dropOfOneFileLoadsIt();
    void failedReplacementKeepsTheTable_data();
    void failedReplacementKeepsTheTable();
    void followsNoFileUntilAsked();

private:
    // The tooltip of the bounds line, as it reads.
    QString Tooltip() const;
    // A right click as the window system delivers it, which is what makes a
    // context menu of it.
    void RightClick(QWidget* control, QPoint at = {});
    // Drops a file on a control of the window, as a file manager would.
    bool Drop(QWidget* target, const QList<QUrl>& urls);
    // Takes the object name of a label or of a field.
    QString Text(const char* name) const;
    // What keeps a caption of the window from being whole in the designed
    // client area; empty when every one is.
    QStringList CaptionFaults() const;
    // The texts of the window's captions, accessible names and menu, by
    // object name (and the accessible names with a "#").
    QMap<QString, QString> ShownTexts() const;
};

void Unit1Test::initTestCase() {
    StartFixture();
}

// Reports and announced names pile up while a window is used, and tests compare their exact number
// or content, so both start empty for each row.
void Unit1Test::init() {
    ClearReports();
    AnnouncedNames.clear();
}

// Qt Test calls this after a failed row too, which an assertion has left early; what ends a
// window's life belongs here and not at the end of a test.
void Unit1Test::cleanup() {
    EndFixture();
}

// The tooltip itself is markup. Stripped to plain text, it can be compared word for word, also
// with what a screen reader gets.
QString Unit1Test::Tooltip() const {
    return tessomir::testsupport::PlainText(Find<QLabel>("Label12")->toolTip());
}

void Unit1Test::RightClick(QWidget* control, QPoint at) {
    if (at.isNull())
        at = control->rect().center();
    // The click goes to the native window in window coordinates, and Qt itself finds the control
    // under it. The window must have been shown, or it has no window handle.
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, control->mapTo(form.get(), at));
}

// Plays both halves of a drop. When the enter event is refused no drop follows, as in a real drag,
// and the result is false. The function returns a value, so it cannot use QCOMPARE, which returns
// from a void test; what must never happen ends the program with qFatal() instead.
bool Unit1Test::Drop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    // Move and link are offered too, as a file manager may do, so that the copy checked below is
    // the window's own choice.
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    // Never a move: the file manager would delete its file.
    if (enter.dropAction() != Qt::CopyAction)
        qFatal("the drop is not a copy");
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Accepting is not enough: the action reported back to the source must be a copy here as well.
    return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

// Tries a label first; for a field's name findChild<QLabel*>() gives null, and the name is then
// looked up as a QLineEdit.
QString Unit1Test::Text(const char* name) const {
    if (auto* label = form->findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    return Find<QLineEdit>(name)->text();
}

void Unit1Test::designValues_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // an empty size: the label sizes itself
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour"); // invalid: the window's text colour

    // A default QColor is invalid, which designValues() takes to mean that the row asks for no
    // particular colour.
    const QColor blue(0x0000FF), red(0xFF0000), lime(0x00FF00), plain;
    struct Row {
        const char* name;
        QRect geometry;
        const char* text;
        QColor colour;
    };
    // Position and size in pixels of the client area. Fields and sliders have a fixed size; labels
    // given as 0 by 0 are measured by their caption. Label15 starts without text, so it has a size
    // of its own, 1 by 19. Label18 to Label20 are left to the test of the opened window.
    const Row rows[] = {
        {"Edit4", {35, 28, 41, 21}, "0.22", plain},
        {"Edit7", {101, 28, 41, 21}, "4.40", plain},
        {"Edit5", {35, 59, 41, 21}, "-144", plain},
        {"Edit8", {100, 60, 41, 21}, "144", plain},
        {"Edit6", {36, 91, 41, 21}, "15", plain},
        {"Edit9", {100, 91, 41, 21}, "85", plain},
        {"TrackBar1", {28, 156, 275, 27}, "", plain},
        {"TrackBar2", {30, 188, 273, 27}, "", plain},
        {"TrackBar3", {30, 220, 273, 27}, "", plain},
        {"Label4", {46, 8, 0, 0}, "Low", plain},
        {"Label13", {80, 8, 0, 0}, "Hab", plain},
        {"Label5", {110, 8, 0, 0}, "High", plain},
        {"Label1", {2, 33, 0, 0}, "Grav:", blue},
        {"Label2", {2, 65, 0, 0}, "Temp:", red},
        {"Label3", {2, 97, 0, 0}, "Rad:", lime},
        {"Label6", {1, 161, 0, 0}, "Grav:", blue},
        {"Label7", {1, 193, 0, 0}, "Temp:", red},
        {"Label8", {1, 225, 0, 0}, "Rad:", lime},
        {"Label9", {308, 161, 0, 0}, "0.12g", blue},
        {"Label10", {310, 194, 0, 0}, "-200C", red},
        {"Label11", {310, 225, 0, 0}, "0mr", lime},
        {"Label14", {240, 0, 0, 0}, "Low Avg High", plain},
        {"Label12", {184, 16, 0, 0}, "Value:", plain},
        {"Label15", {150, 40, 1, 19}, "", plain},
        {"Label16", {144, 64, 0, 0}, "Credits:", plain},
        {"Label17", {144, 80, 0, 0}, "Formulae was retrieved by:", plain},
        {"Label21", {144, 142, 0, 0}, "Thank you.", plain},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.geometry
                                << QString::fromLatin1(row.text) << row.colour;
}

// Opens a window for each row and checks one control of it. The casts sort out its kind: a label
// by text, size and colour, a field by text, a slider by range and steps, and each of them by
// position and font.
void Unit1Test::designValues() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QColor, colour);

    Open(ThreePlanets);
    QCOMPARE(form->windowTitle(), QString("Tessomir"));
    QCOMPARE(form->size(), QSize(355, 249));

    auto* control = form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), geometry.topLeft());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        // Sized to its caption; an empty one, the estimate before the first
        // result, as designed.
        QCOMPARE(label->size(), text.isEmpty() ? geometry.size() : label->sizeHint());
        QCOMPARE(label->wordWrap(), false);
        if (colour.isValid())
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    } else {
        QCOMPARE(control->size(), geometry.size());
    }
    if (auto* field = qobject_cast<QLineEdit*>(control))
        QCOMPARE(field->text(), text);
    if (auto* slider = qobject_cast<QSlider*>(control)) {
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 100);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->tickInterval(), 1);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(slider->singleStep(), 1);
        // Other tests count on this step: 30 presses of Page Up bring a slider from 0 to 60.
        QCOMPARE(slider->pageStep(), 2);
    }

    // The fonts by pixel height, whatever face stands in for a missing one.
    const QFont font = control->font();
    // The expected font goes through the same substitution as the window's. Comparing with the
    // design's family name directly would fail on a system where that face is not installed.
    const auto design = [](const char* family, int pixelSize) {
        return tessomir::DesignFont(QString::fromLatin1(family), pixelSize);
    };
    // Label12 and Label15 have fonts of their own; the rest share the window's.
    const QFont expected = name == "Label12"   ? design("Times New Roman", 19)
                           : name == "Label15" ? design("MS Sans Serif", 16)
                                               : design("MS Sans Serif", 11);
    QCOMPARE(font.family(), expected.family());
    QCOMPARE(font.pixelSize(), expected.pixelSize());
}

// The state before any input: focus in the first field, no results and thus nothing to copy.
void Unit1Test::opensWithFocusInFirstFieldAndNoResults() {
    Open(ThreePlanets);
    QVERIFY(reports.isEmpty());
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Edit4"));
    // The whole text is selected, so typing replaces it. Tests that type into Edit4 right after
    // opening rely on this.
    QCOMPARE(Find<QLineEdit>("Edit4")->selectedText(), QString("0.22"));
    QCOMPARE(Text("Label12"), QString("Value:"));
    QCOMPARE(Text("Label15"), QString());
    // Nothing to copy yet.
    QVERIFY(!Find<QAction>("CopyResults1")->isEnabled());

    // Credits: who, when, and where reports go: the tracker the README names.
    for (const char* line : {"Label18", "Label19", "Label20"})
        QVERIFY2(!Text(line).isEmpty(), line);
    QVERIFY(Text("Label19").contains("March 1998"));
    QCOMPARE(Text("Label20"), QString("github.com/tessomir/tessomir/issues"));
}

// One session from start to end by keyboard alone: a bound is typed, Tab walks through the fields,
// and the sliders are set with their keys. The final texts depend on the changed lower gravity
// bound, 0.31 instead of 0.22.
void Unit1Test::typicalRoadEndToEnd() {
    Open(ThreePlanets);

    // Typing replaces the selected design text; Tab rounds it up to the scale.
    QTest::keyClicks(Find<QWidget>("Edit4"), "0.3");
    Press("Edit4", Qt::Key_Tab);
    QCOMPARE(Text("Edit4"), QString("0.31"));
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Edit7"));
    // The sliders still stand at 0, which reads as 0.12g and lies under the lower bound of 0.31,
    // so the planet is outside the range.
    QCOMPARE(Text("Label12"), QString("Value: below Zero"));
    QVERIFY(Find<QAction>("CopyResults1")->isEnabled());

    // The five remaining fields are left as they are; each Tab still runs the leaving handler on a
    // design value.
    for (const char* field : {"Edit7", "Edit5", "Edit8", "Edit6", "Edit9"})
        Press(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("TrackBar1"));
    Press("TrackBar1", Qt::Key_PageUp, 30);
    QCOMPARE(Text("Label9"), QString("1.40g"));
    Press("TrackBar1", Qt::Key_Tab);
    // 22 pages of 2 make 44 and one step to the right 45. A step is 4 degrees from -200, so the
    // readout is -200 + 4 * 45 = -20.
    Press("TrackBar2", Qt::Key_PageUp, 22);
    Press("TrackBar2", Qt::Key_Right);
    QCOMPARE(Text("Label10"), QString("-20C"));
    Press("TrackBar2", Qt::Key_Tab);
    // 35 pages of 2 make 70, which reads as 70mr.
    Press("TrackBar3", Qt::Key_PageUp, 35);
    QCOMPARE(Text("Label11"), QString("70mr"));

    QCOMPARE(Find<QSlider>("TrackBar1")->value(), 60);
    QCOMPARE(Find<QSlider>("TrackBar2")->value(), 45);
    QCOMPARE(Find<QSlider>("TrackBar3")->value(), 70);
    QCOMPARE(Text("Label15"), QString("Estimated Value:65.36%"));
    QCOMPARE(Text("Label12"), QString("Value: 30<60<90"));
    QVERIFY(reports.isEmpty());
}

// Both lists end with Edit4, where the window opens, so nine steps prove the full circle including
// the wrap at its end.
void Unit1Test::tabOrderWrapsRound_data() {
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QStringList>("order");
    const QStringList forward{"Edit7",     "Edit5",     "Edit8",     "Edit6", "Edit9",
                              "TrackBar1", "TrackBar2", "TrackBar3", "Edit4"};
    QStringList backward{"TrackBar3", "TrackBar2", "TrackBar1", "Edit9", "Edit6",
                         "Edit8",     "Edit5",     "Edit7",     "Edit4"};
    QTest::newRow("Tab") << false << forward;
    QTest::newRow("Shift+Tab") << true << backward;
}

void Unit1Test::tabOrderWrapsRound() {
    QFETCH(bool, backward);
    QFETCH(QStringList, order);

    Open(ThreePlanets);
    // The key goes to whatever holds the focus now, not to a control by name, so a wrong step
    // shows up at once and not in a later one.
    for (const QString& expected : order) {
        QWidget* current = QApplication::focusWidget();
        QVERIFY(current);
        if (backward)
            QTest::keyClick(current, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(current, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), expected);
    }
}

namespace {

// The ways in which a user's attention can go from the field to something else. Rows carry them as
// int, which spares a metatype declaration; the test casts them back.
enum class Leave {
    Tab,
    Backtab,
    ClickField,
    ClickSlider,
    ClickLabel,
    ClickBackground,
    Enter,
    Escape,
    ContextMenu,
    OtherWindow,
    Close,
};

} // namespace

// The handler is due when another control of the same window takes the focus. Labels and the
// background take none, and Enter and Escape leave it where it is. A popup menu, another window or
// closing takes the focus from the window as a whole, and the entry stays as typed.
void Unit1Test::leaveHandlerRunsOnlyWhenFocusMovesWithinWindow_data() {
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("runs");
    QTest::newRow("Tab") << int(Leave::Tab) << true;
    QTest::newRow("Shift+Tab") << int(Leave::Backtab) << true;
    QTest::newRow("click on another field") << int(Leave::ClickField) << true;
    QTest::newRow("click on a slider") << int(Leave::ClickSlider) << true;
    QTest::newRow("click on a label") << int(Leave::ClickLabel) << false;
    QTest::newRow("click on the background") << int(Leave::ClickBackground) << false;
    QTest::newRow("Enter") << int(Leave::Enter) << false;
    QTest::newRow("Escape") << int(Leave::Escape) << false;
    QTest::newRow("context menu") << int(Leave::ContextMenu) << false;
    QTest::newRow("another window activated") << int(Leave::OtherWindow) << false;
    QTest::newRow("window closed") << int(Leave::Close) << false;
}

void Unit1Test::leaveHandlerRunsOnlyWhenFocusMovesWithinWindow() {
    QFETCH(int, how);
    QFETCH(bool, runs);

    Open(ThreePlanets);
    // Two Tabs lead from Edit4 to Edit5, so that the field has a neighbour in both directions,
    // Edit8 and Edit7.
    Press("Edit4", Qt::Key_Tab);
    Press("Edit7", Qt::Key_Tab);
    auto* field = Find<QLineEdit>("Edit5");
    QCOMPARE(QApplication::focusWidget(), field);
    // 17 is a number that the handler must change: temperature goes in steps of 4 from -200, so
    // its neighbours are 16 and 20. An entry already on the scale would look the same whether the
    // handler ran or not.
    QTest::keyClicks(field, "17");
    QCOMPARE(field->text(), QString("17"));

    // Declared outside the switch, so that the other window is still open when the field's text is
    // compared at the end.
    QLineEdit other; // a field of another window
    switch (Leave(how)) {
    case Leave::Tab:
        QTest::keyClick(field, Qt::Key_Tab);
        break;
    case Leave::Backtab:
        QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Leave::ClickField:
        QTest::mouseClick(Find<QWidget>("Edit9"), Qt::LeftButton);
        break;
    case Leave::ClickSlider:
        QTest::mouseClick(Find<QWidget>("TrackBar2"), Qt::LeftButton);
        break;
    case Leave::ClickLabel:
        QTest::mouseClick(Find<QWidget>("Label2"), Qt::LeftButton);
        break;
    case Leave::ClickBackground: {
        auto* client = Find<QWidget>("ClientArea");
        const QPoint empty(340, 60);
        // Makes sure the spot is bare background. If a control moved there, the click would test
        // something else.
        QCOMPARE(client->childAt(empty), nullptr);
        QTest::mouseClick(client, Qt::LeftButton, {}, empty);
        break;
    }
    case Leave::Enter:
        QTest::keyClick(field, Qt::Key_Return);
        break;
    case Leave::Escape:
        QTest::keyClick(field, Qt::Key_Escape);
        break;
    case Leave::ContextMenu: {
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                    field->mapToGlobal(QPoint(5, 5)));
        // Sent to the field directly, as a menu key would cause it. The popup takes the focus, and
        // the text is looked at while it is open and again after it has closed.
        QApplication::sendEvent(field, &menuEvent);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QCOMPARE(field->text(), QString("17"));
        QApplication::activePopupWidget()->close();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        break;
    }
    case Leave::OtherWindow:
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The field's window must really have lost its activation, or the row would prove nothing.
        QVERIFY(!form->isActiveWindow());
        break;
    case Leave::Close:
        form->close();
        // Closing hides the window but leaves the object, so the field can still be read below.
        QTRY_VERIFY(!form->isVisible());
        break;
    }

    // 16 shows that the handler ran and rounded the entry to the scale, 17 that it did not.
    // Neither may report an error.
    QCOMPARE(field->text(), runs ? QString("16") : QString("17"));
    QVERIFY(reports.isEmpty());
}

// Guards an order of events: the press moves the focus first, which normalises the field and
// evaluates, and then reaches the slider. In the other order the slider's handler would work with
// a bound not yet rounded.
void Unit1Test::clickOnSliderNormalisesFieldBeforeSliderMoves() {
    Open(ThreePlanets);
    auto* slider = Find<QSlider>("TrackBar1");

    // What the slider would see first of the click, if it looked.
    struct PressWitness : QObject {
        QLineEdit* field = nullptr;
        QLabel* result = nullptr;
        QSlider* slider = nullptr;
        QString fieldAtPress, resultAtPress;
        // No slider position is negative, so -1 can remain only if no press arrived, and the
        // comparison with 0 then fails.
        int positionAtPress = -1;
        // An event filter sees the press before the slider handles it. Returning false lets it go
        // on to the slider, which must still move.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress) {
                fieldAtPress = field->text();
                resultAtPress = result->text();
                positionAtPress = slider->value();
            }
            return false;
        }
    } witness;
    witness.field = Find<QLineEdit>("Edit4");
    witness.result = Find<QLabel>("Label12");
    witness.slider = slider;
    // Installed after the three pointers are set, as the filter uses them without a check.
    slider->installEventFilter(&witness);

    QTest::keyClicks(witness.field, "0.3");
    // On the track well right of the thumb at 0: the press pages forward.
    QTest::mouseClick(slider, Qt::LeftButton, {}, TrackPoint(slider, 0.9));

    QCOMPARE(witness.fieldAtPress, QString("0.31"));
    QCOMPARE(witness.resultAtPress, QString("Value: below Zero"));
    QCOMPARE(witness.positionAtPress, 0);
    // One press on the track pages by 2, however far from the thumb it is.
    QCOMPARE(slider->value(), 2);
    QCOMPARE(Text("Label9"), QString("0.13g"));
    QCOMPARE(QApplication::focusWidget(), slider);
}

// The expected readouts follow the scales: temperature at position 1 is -200 + 4 = -196, and a
// page of radiation is 2 steps of 1. The last two rows leave the position where it is and still
// expect the handler to run.
void Unit1Test::sliderNotifications_data() {
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QList<int>>("keys"); // none: a click near the start of the track
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("readoutName");
    QTest::addColumn<QString>("readout");

    QTest::newRow("one step of temperature")
        << "TrackBar2" << QList<int>{Qt::Key_Right} << 1 << "Label10"
        << "-196C";
    QTest::newRow("gravity to its end") << "TrackBar1" << QList<int>{Qt::Key_End} << 100 << "Label9"
                                        << "8g";
    QTest::newRow("a page of radiation")
        << "TrackBar3" << QList<int>{Qt::Key_PageUp} << 2 << "Label11"
        << "2mr";
    QTest::newRow("page up and back")
        << "TrackBar3" << QList<int>{Qt::Key_PageUp, Qt::Key_PageDown} << 0 << "Label11"
        << "0mr";
    // Letting go of a key or the mouse notifies even when the position stays.
    QTest::newRow("left at the start") << "TrackBar1" << QList<int>{Qt::Key_Left} << 0 << "Label9"
                                       << "0.12g";
    QTest::newRow("click at the start") << "TrackBar2" << QList<int>{} << 0 << "Label10"
                                        << "-200C";
}

void Unit1Test::sliderNotifications() {
    QFETCH(QString, slider);
    QFETCH(QList<int>, keys);
    QFETCH(int, position);
    QFETCH(QString, readoutName);
    QFETCH(QString, readout);

    Open(ThreePlanets);
    auto* control = Find<QSlider>(slider.toLatin1().constData());
    control->setFocus(Qt::OtherFocusReason);
    // Stale texts, so that only a run of the slider's handler can restore them.
    const auto readoutLabel = Find<QLabel>(readoutName.toLatin1().constData());
    // Both result labels are made stale along with the readout, since one run of the handler has
    // to refresh all three.
    for (QLabel* label : {readoutLabel, Find<QLabel>("Label12"), Find<QLabel>("Label15")})
        label->setText("stale");

    // The track's start is where the thumb stands at 0, so this click does not page; letting go of
    // the button is what notifies.
    if (keys.isEmpty())
        QTest::mouseClick(control, Qt::LeftButton, {}, TrackPoint(control, 0.0));
    for (int key : keys)
        QTest::keyClick(control, Qt::Key(key));
    QCOMPARE(control->value(), position);
    QCOMPARE(readoutLabel->text(), readout);
    // At most one slider has moved in any row, so another still stands at 0, outside the design
    // range, and the result stays below Zero.
    QCOMPARE(Text("Label12"), QString("Value: below Zero"));
    QCOMPARE(Text("Label15"), QString("Value: below Zero"));
}

// An empty optional stands for a folder without planets.dta, unlike an empty file, which loads.
// The detail is a part of the longer text under the report.
void Unit1Test::loadFailureIsReportedOnceBeforeWindowOpens_data() {
    QTest::addColumn<std::optional<QByteArray>>("planets");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("detail");
    QTest::newRow("no planets.dta") << std::optional<QByteArray>() << "File not found."
                                    << "start Tessomir in the folder that holds planets.dta";
    QTest::newRow("a header line")
        << std::optional<QByteArray>("value dev1 dev2 dev3\r\n90 5 10 20\r\n")
        << "Invalid numeric input."
        << "Line 1: \"value\" is not an integer.";
}

void Unit1Test::loadFailureIsReportedOnceBeforeWindowOpens() {
    QFETCH(std::optional<QByteArray>, planets);
    QFETCH(QString, report);
    QFETCH(QString, detail);

    Open(planets);
    // Compared as a whole list, so a second report of the same failure would be caught.
    QCOMPARE(reports, QStringList{report});
    // The window was not visible yet when the error was reported.
    QCOMPARE(visibleAtReport, QStringList{"hidden"});
    // Below the unchanged report: the file it tried, and what to do.
    QVERIFY2(details.value(0).startsWith("File: " + Shown("planets.dta") + "\n\n"),
             qPrintable(details.value(0)));
    QVERIFY2(details.value(0).contains(detail), qPrintable(details.value(0)));
    QCOMPARE(Text("Label12"), QString("Value:"));

    // The window works: all three sliders to the centre of the design range.
    for (const char* slider : {"TrackBar1", "TrackBar2", "TrackBar3"}) {
        Find<QWidget>(slider)->setFocus(Qt::OtherFocusReason);
        // 25 pages of 2 bring each slider to 50, the centre, where the estimate is 100%.
        Press(slider, Qt::Key_PageUp, 25);
    }
    QCOMPARE(Text("Label15"), QString("Estimated Value:100%"));
    // After a failed load one empty record remains in place of the table, and its value 0 gives
    // all three numbers.
    QCOMPARE(Text("Label12"), QString("Value: 0<0<0"));
    // Working with the window afterwards does not bring the report up again.
    QCOMPARE(reports.size(), 1);
}

void Unit1Test::scrollsInsteadOfClipping() {
#ifdef _WIN32
    QSKIP("the offscreen platform of a Windows Qt finds no fonts (it looks in Qt's lib/fonts), "
          "so the window's size is not the design's");
#endif
    Open(ThreePlanets);
    auto* box = Find<QScrollArea>("ScrollBox");
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    QVERIFY(!box->verticalScrollBar()->isVisible());

    // Smaller than the designed 355 by 249 in both directions, so both bars are needed.
    form->resize(200, 120);
    QTRY_VERIFY(box->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(box->verticalScrollBar()->isVisible());

    // Tabbing to a control out of sight brings it into view.
    auto* slider = Find<QWidget>("TrackBar3");
    // Shift+Tab from the first field wraps to the last slider, which starts 220 pixels down and so
    // lies under the edge of a window 120 high.
    Press("Edit4", Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), slider);
    const QRect visible = box->viewport()->rect();
    // The slider's rectangle in the coordinates of the viewport. Overlap is enough: it is 273
    // pixels wide and cannot fit whole into a window 200 wide.
    const QRect shown(slider->mapTo(box->viewport(), QPoint(0, 0)), slider->size());
    QVERIFY(visible.intersects(shown));

    form->resize(400, 300);
    QTRY_VERIFY(!box->verticalScrollBar()->isVisible());
}

// The three states that make the captions longest, in the results or in the readouts beside the
// sliders. The texts are given too, so that the test knows it measures what it means to.
void Unit1Test::longestCaptionsFitTheWindow_data() {
    QTest::addColumn<QList<int>>("positions"); // of the three sliders
    QTest::addColumn<QString>("bounds");
    QTest::addColumn<QString>("estimate");
    // An empty table: the single record 100 0 0 0.
    QTest::newRow("the centre: the longest results")
        << QList<int>{50, 50, 50} << "Value: 100<100<100"
        << "Estimated Value:100%";
    QTest::newRow("outside: below Zero, the lowest readouts")
        << QList<int>{0, 0, 0} << "Value: below Zero"
        << "Value: below Zero";
    QTest::newRow("the highest readouts") << QList<int>{100, 100, 100} << "Value: below Zero"
                                          << "Value: below Zero";
}

void Unit1Test::longestCaptionsFitTheWindow() {
#ifdef _WIN32
    QSKIP("the offscreen platform of a Windows Qt finds no fonts (it looks in Qt's lib/fonts), "
          "so the captions are not measured in the design's");
#endif
    QFETCH(QList<int>, positions);
    QFETCH(QString, bounds);
    QFETCH(QString, estimate);

    // An empty byte array still makes an empty file, which loads as a single record; leaving the
    // optional empty would mean no file and an error report.
    Open(QByteArray());
    SlideTo("TrackBar1", positions[0]);
    SlideTo("TrackBar2", positions[1]);
    SlideTo("TrackBar3", positions[2]);
    // The texts come before the measuring: a shorter caption than expected would fit easily and
    // hide a layout that is too tight.
    QCOMPARE(Text("Label12"), bounds);
    QCOMPARE(Text("Label15"), estimate);

    const QStringList faults = CaptionFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

// Collects what it finds instead of stopping at the first, so one failed run names each caption
// that needs work. Both the English and the translated tests use it, after they have moved the
// sliders.
QStringList Unit1Test::CaptionFaults() const {
    // Each label whole inside the designed client area, on no other label
    // and no field; the captions stand over the sliders' left ends by design.
    auto* area = Find<QWidget>("ClientArea");
    const QRect client(0, 0, 355, 249);
    QStringList faults;
    if (Find<QScrollArea>("ScrollBox")->viewport()->size() != client.size())
        faults << "the client area is not the designed one";
    const QList<QLabel*> labels = area->findChildren<QLabel*>();
    // The count guards against a label that is missing or was added without a look at the layout;
    // a new label means a new number here.
    if (labels.size() != 21)
        faults << QStringLiteral("%1 labels").arg(labels.size());
    for (const QLabel* label : labels) {
        const QRect shown = label->geometry();
        // QRect::right() is the last pixel inside. A label at x 310 may be 45 pixels wide, ending
        // at 354; with 46 it would end at 355, outside the client area.
        if (!client.contains(shown))
            faults << QStringLiteral("%1 (%2) ends at %3, %4")
                          .arg(label->objectName(), label->text())
                          .arg(shown.right())
                          .arg(shown.bottom());
        // Sized to the caption as QLabel measures it.
        if (!label->text().isEmpty() && label->size() != label->sizeHint())
            faults << QStringLiteral("%1 (%2) is %3x%4, its caption %5x%6")
                          .arg(label->objectName(), label->text())
                          .arg(label->width())
                          .arg(label->height())
                          .arg(label->sizeHint().width())
                          .arg(label->sizeHint().height());
        // Compares each label with the other controls, apart from sliders. Two labels that overlap
        // appear twice, once from either side. A label without text covers nothing that can be
        // seen and is not counted.
        for (const QWidget* other : area->findChildren<QWidget*>()) {
            if (other != label && !qobject_cast<const QSlider*>(other) &&
                shown.intersects(other->geometry()) && !label->text().isEmpty())
                faults << label->objectName() + " (" + label->text() + ") overlaps " +
                              other->objectName();
        }
    }
    auto* box = Find<QScrollArea>("ScrollBox");
    // A bar would mean that the contents had outgrown the window even if each caption lay within
    // its bounds.
    if (box->horizontalScrollBar()->isVisible() || box->verticalScrollBar()->isVisible())
        faults << "a scroll bar shows";
    return faults;
}

// Gathers what the window shows into one map, so that two windows can be compared text by text.
// QMap sorts its keys, which makes the key lists of two windows equal whenever the same objects
// have texts.
QMap<QString, QString> Unit1Test::ShownTexts() const {
    QMap<QString, QString> texts;
    for (const QLabel* label : Find<QWidget>("ClientArea")->findChildren<QLabel*>())
        texts[label->objectName()] = label->text();
    // The suffix keeps an accessible name apart from the text of the same object, which may have
    // been entered under the plain name above.
    for (const QWidget* control : Find<QWidget>("ClientArea")->findChildren<QWidget*>())
        if (!control->accessibleName().isEmpty())
            texts[control->objectName() + u'#'] = control->accessibleName();
    for (const QAction* action : Find<QMenu>("PopupMenu1")->actions())
        if (!action->isSeparator())
            texts[action->objectName()] = action->text();
    return texts;
}

// Builds three rows for each translation found in the resources, one for each set of slider
// positions that stretches the captions.
void Unit1Test::translatedWindowIsWholeAndFits_data() {
    QTest::addColumn<QString>("language");
    // The texts that read the same as in English: the design's readouts and
    // address, and words the language shares.
    QTest::addColumn<QStringList>("asInEnglish");
    QTest::addColumn<QString>("open");         // the file dialog's Open button
    QTest::addColumn<QList<int>>("positions"); // of the three sliders
    const QStringList always{"Label9", "Label10", "Label11", "Label20"};
    struct Words {
        QStringList shared;
        const char* open = "";
    };
    // What each language is known to share with English. A text that equals the English one and is
    // not listed here counts as untranslated, so a translation that rightly keeps a word needs an
    // entry.
    const std::map<QString, Words> known{
        {"de", {{"Label13", "Label1", "Label6", "Label2", "Label7"}, "Öffnen"}},
        {"fr", {{"Label13"}, "Ouvrir"}},
        {"es", {{"Label13", "Label1", "Label6", "Label2", "Label7", "Label3", "Label8"}, "Abrir"}},
        {"ru", {{}, "Открыть"}},
        {"pl", {{"Label2", "Label7"}, "Otwórz"}},
    };
    // Every language built in, a new one too (its Open button unchecked).
    const QStringList built = QDir(QStringLiteral(":/i18n")).entryList({"tessomir_*.qm"});
    // Without this, missing resources would leave the table with few rows or none, and the test
    // would have little to check. It stops the whole test program.
    if (built.size() < int(known.size()))
        qFatal("%lld translations built in", qlonglong(built.size()));
    for (QString language : built) {
        // The first 9 characters are "tessomir_" and the last 3 are ".qm", so "tessomir_de.qm"
        // becomes "de".
        language = language.mid(9).chopped(3);
        const auto words = known.find(language);
        // A language without an entry gets no shared words of its own and no expected Open button,
        // so its captions are still checked in full.
        const Words row = words != known.end() ? words->second : Words{};
        for (const auto& [positions, name] :
             {std::pair{QList<int>{50, 50, 50}, "the longest results"},
              std::pair{QList<int>{0, 0, 0}, "below Zero, the lowest readouts"},
              std::pair{QList<int>{100, 100, 100}, "below Zero, the highest readouts"}})
            QTest::addRow("%s: %s", qPrintable(language), name)
                << language << always + row.shared << QString::fromUtf8(row.open) << positions;
    }
}

void Unit1Test::translatedWindowIsWholeAndFits() {
#ifdef _WIN32
    QSKIP("the offscreen platform of a Windows Qt finds no fonts (it looks in Qt's lib/fonts), "
          "so the captions are not measured in the design's");
#endif
    QFETCH(QString, language);
    QFETCH(QStringList, asInEnglish);
    QFETCH(QString, open);
    QFETCH(QList<int>, positions);

    // The same window in English first, for what it shows there.
    const auto slideAll = [&] {
        SlideTo("TrackBar1", positions[0]);
        SlideTo("TrackBar2", positions[1]);
        SlideTo("TrackBar3", positions[2]);
    };
    Open(QByteArray());
    slideAll();
    const QMap<QString, QString> english = ShownTexts();
    // The English window is gone before the translation is installed, so what is read next comes
    // from a window built in the new language.
    form.reset();

    // A named object, kept to the end of the test, so that the window and the file dialog are both
    // built while it exists.
    const tessomir::texts::Translation translation(language);
    QVERIFY(translation.HasQtTranslation());
    Open(QByteArray());
    slideAll();
    const QMap<QString, QString> shown = ShownTexts();
    // Equal keys come first: for a key missing from the English map the lookup below would give an
    // empty text, which would pass for a translation.
    QCOMPARE(shown.keys(), english.keys());
    QStringList untranslated;
    // The stray texts are gathered and shown together, each with its object's name.
    for (auto text = shown.begin(); text != shown.end(); ++text)
        if (text.value() == english[text.key()] && !asInEnglish.contains(text.key()))
            untranslated << text.key() + ": " + text.value();
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join("; ")));
    const QStringList faults = CaptionFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

    // Qt's own words in the file dialog.
    Find<QAction>("OpenTable1")->trigger();
    auto* dialog = Find<QFileDialog>("OpenDialog1");
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    // The buttons are read from Qt's own dialog widgets; a native dialog would have no such box to
    // find.
    QVERIFY(buttons != nullptr);
    // A button's text may hold an ampersand for its mnemonic, which is taken out before comparing.
    if (!open.isEmpty())
        QCOMPARE(buttons->button(QDialogButtonBox::Open)->text().remove(u'&'), open);
    // The dialog is closed here, so that it does not stay open over a window about to be
    // destroyed.
    dialog->reject();
}

void Unit1Test::captionsAndTicksReadOnThePalette_data() {
    QTest::addColumn<QString>("atStart");   // the desktop's palette
    QTest::addColumn<QString>("whileOpen"); // empty: unchanged
    QTest::newRow("light: the design's colours") << "light"
                                                 << "";
    QTest::newRow("dark") << "dark"
                          << "";
    QTest::newRow("high contrast") << "high-contrast"
                                   << "";
    QTest::newRow("light, then dark") << "light"
                                      << "dark";
    QTest::newRow("dark, then high contrast") << "dark"
                                              << "high-contrast";
    QTest::newRow("dark, then light: the design's colours again") << "dark"
                                                                  << "light";
}

void Unit1Test::captionsAndTicksReadOnThePalette() {
    QFETCH(QString, atStart);
    QFETCH(QString, whileOpen);

    const QPalette desktop = QApplication::palette();
    // The palette belongs to the whole application. A failed QCOMPARE returns from the test at
    // once, so the guard, not a last line, puts it back for the tests that follow.
    const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
    QApplication::setPalette(DesktopPalette(atStart));
    Open(ThreePlanets);
    // A desktop's theme changed while the window is open.
    if (!whileOpen.isEmpty())
        QApplication::setPalette(DesktopPalette(whileOpen));
    // The palette that counts is the last one set, whether it was there from the start or came
    // later.
    const QString palette = whileOpen.isEmpty() ? atStart : whileOpen;
    const QColor face = DesktopPalette(palette).color(QPalette::Button);
    // Every control takes it, not only the captions.
    for (const char* name : {"ClientArea", "Label4", "Label12", "Edit4", "TrackBar1"})
        QTRY_COMPARE(Find<QWidget>(name)->palette().color(QPalette::Button), face);

    // The colours as designed, by label. Qt::green is full green, the same as the lime of the
    // design values.
    const std::pair<const char*, QColor> captions[] = {
        {"Label1", Qt::blue}, {"Label2", Qt::red},  {"Label3", Qt::green},
        {"Label6", Qt::blue}, {"Label7", Qt::red},  {"Label8", Qt::green},
        {"Label9", Qt::blue}, {"Label10", Qt::red}, {"Label11", Qt::green},
    };
    for (const auto& [name, design] : captions) {
        auto* label = Find<QLabel>(name);
        const QColor shown = label->palette().color(QPalette::WindowText);
        QCOMPARE(label->palette().color(label->backgroundRole()), face); // what it fills
        // On the light palette the exact colours are due, also where their contrast is low. On the
        // others the colour may change as far as it has to, with its hue kept.
        if (palette == "light") {
            QCOMPARE(shown, design);
        } else {
            QVERIFY2(
                tessomir::ContrastRatio(shown, face) >= 4.5,
                qPrintable(QStringLiteral("%1 in %2 on %3").arg(name, shown.name(), face.name())));
            QCOMPARE(shown.toHsl().hslHue(), design.toHsl().hslHue());
        }
    }

    // The ticks under each slider, as drawn, stand out from the face.
    for (const char* name : {"TrackBar1", "TrackBar2", "TrackBar3"}) {
        auto* slider = Find<QSlider>(name);
        const QImage drawn = slider->grab().toImage();
        const int tickSize = slider->style()->pixelMetric(QStyle::PM_SliderTickmarkOffset);
        // 21 is the greatest ratio two colours can have, that of black and white, so any tick
        // found brings it down. With no ticks at all the count below fails first.
        double least = 21;
        int ticks = 0;
        for (int x = 0; x < drawn.width(); ++x) {
            // A row through the middle of the tick band: for a slider 27 pixels high and a tick
            // size of 4 it is 27 - 1 - 3 = 23.
            const QColor pixel = drawn.pixelColor(x, drawn.height() - 1 - (2 + tickSize) / 2);
            if (pixel != face) {
                ++ticks;
                least = std::min(least, tessomir::ContrastRatio(pixel, face));
            }
        }
        // One tick for each position from 0 to 100 makes 101.
        QVERIFY2(ticks >= 101, name);
        QVERIFY2(least >= 3, qPrintable(QStringLiteral("%1: %2").arg(name).arg(least)));
    }
}

void Unit1Test::controlsHaveAccessibleNames() {
    Open(ThreePlanets);
    // The visible captions, such as "Grav:", do not tell the low bound from the high one, so each
    // field and slider needs a name that says it in full.
    const std::pair<const char*, const char*> names[] = {
        {"Edit4", "Gravity, low bound"},     {"Edit7", "Gravity, high bound"},
        {"Edit5", "Temperature, low bound"}, {"Edit8", "Temperature, high bound"},
        {"Edit6", "Radiation, low bound"},   {"Edit9", "Radiation, high bound"},
        {"TrackBar1", "Planet gravity"},     {"TrackBar2", "Planet temperature"},
        {"TrackBar3", "Planet radiation"},
    };
    for (const auto& [control, name] : names) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Find<QWidget>(control));
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QString(name));
    }
    // Labels are read as they stand.
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(Find<QWidget>("Label12"));
    QCOMPARE(label->text(QAccessible::Name), QString("Value:"));
}

void Unit1Test::newResultsAreAnnounced() {
    QAccessible::setActive(true); // as when a screen reader is listening
    // Where the platform cannot pass announcements on, the switch above has no effect and there is
    // nothing to observe.
    if (!QAccessible::isActive())
        QSKIP("this platform has no accessibility bridge to announce to");
    Open(ThreePlanets);
    // Installed after the window has opened, so that the list holds what the slider's step causes
    // and not the texts set while the window was built.
    QAccessible::installUpdateHandler(RecordAnnouncement);
    auto* slider = Find<QWidget>("TrackBar2");
    slider->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(slider, Qt::Key_Right);
    // Undone before the first check: a failed one returns at once and would leave the handler and
    // the active state to later tests.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);

    // Asks for presence alone; the order of the announcements and repeated ones do not matter.
    QVERIFY2(AnnouncedNames.contains("Label10"), qPrintable(AnnouncedNames.join(' ')));
    QVERIFY(AnnouncedNames.contains("Label12"));
    QVERIFY(AnnouncedNames.contains("Label15"));
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(Find<QWidget>("Label15"));
    QCOMPARE(result->text(QAccessible::Name), QString("Value: below Zero"));
}

// The number is the same in each row and the separator is what differs. German has a comma, C and
// English a point.
void Unit1Test::decimalSeparatorFollowsLocaleChange_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("estimate");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << "Estimated Value:76,32%";
    QTest::newRow("C") << QLocale::c() << "Estimated Value:76.32%";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << "Estimated Value:76.32%";
    // A separator of more than one byte in UTF-8 still counts as one character.
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt)
                            << QString::fromUtf8("Estimated Value:76\u066b32%");
}

void Unit1Test::decimalSeparatorFollowsLocaleChange() {
    QFETCH(QLocale, locale);
    QFETCH(QString, estimate);

    Open(QByteArray("100 0 0 0\r\n"));
    // The locale changes after the window is open and before any result, so the estimate must take
    // the separator from the new locale and not from the one at the start.
    form->setLocale(locale); // Qt announces it with QEvent::LocaleChange
    SlideTo("TrackBar1", 40);
    SlideTo("TrackBar2", 55);
    SlideTo("TrackBar3", 60);
    QCOMPARE(Text("Label15"), estimate);
    // The bounds are whole numbers and read the same in each of the locales.
    QCOMPARE(Text("Label12"), QString("Value: 0<100<100"));
    form->setLocale(QLocale::c());
}

void Unit1Test::commaLocale() {
    // Depends on the locale the test program was started with, which cannot be changed from here
    // for the window; elsewhere the test is skipped.
    if (QLocale::system().decimalPoint() != QString(","))
        QSKIP("needs a locale with a decimal comma (LC_NUMERIC=de_DE.UTF-8)");

    Open(QByteArray("100 0 0 0\r\n"));
    // Typed numbers keep the point: a comma does not convert.
    Press("Edit4", Qt::Key_Tab);
    QTest::keyClicks(Find<QWidget>("Edit7"), "4,4");
    Press("Edit7", Qt::Key_Tab);
    // "4,4" is not a number to the field, which then shows 1.00. A comma taken as a decimal sign
    // would have given 4.40.
    QCOMPARE(Text("Edit7"), QString("1.00"));
    // Tab had moved on to Edit5, so one step back returns to Edit7, where typing replaces the
    // text.
    QTest::keyClick(Find<QWidget>("Edit5"), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(Find<QWidget>("Edit7"), "4.4");
    Press("Edit7", Qt::Key_Tab);
    QCOMPARE(Text("Edit7"), QString("4.40"));

    // The estimate shows the comma of the user's locale.
    SlideTo("TrackBar1", 40);
    SlideTo("TrackBar2", 55);
    SlideTo("TrackBar3", 60);
    QCOMPARE(Text("Label15"), QString("Estimated Value:76,32%"));
    QCOMPARE(Text("Label12"), QString("Value: 0<100<100"));
}

// One argument names a file that the test writes, the other a file that does not exist at first.
// Both are relative, so they have to be resolved against the folder the program runs in.
void Unit1Test::tableFromCommandLine_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("report"); // none: loaded
    QTest::newRow("a relative path") << "tables/two.dta"
                                     << "";
    QTest::newRow("a missing file") << "tables/none.dta"
                                    << "File not found.";
}

void Unit1Test::tableFromCommandLine() {
    QFETCH(QString, argument);
    QFETCH(QString, report);

    const QString table = Write("tables/two.dta", TwoPlanets);
    // The path as messages show it; it is needed for the report and, later, as the place to put
    // the file.
    const QString tried = Shown(argument);
    Open(ThreePlanets, argument); // planets.dta is there too, and not read
    SlideToExample();
    if (report.isEmpty()) {
        QVERIFY(reports.isEmpty());
        QCOMPARE(Text("Label12"), TwoPlanetsBounds);
        QCOMPARE(Tooltip(), "Table: " + QDir::toNativeSeparators(table) + "\n2 records");
        return;
    }
    QCOMPARE(reports, QStringList{report});
    QCOMPARE(visibleAtReport, QStringList{"hidden"});
    QVERIFY(details.value(0).startsWith("File: " + tried + "\n\n"));
    // The missing file was not replaced by planets.dta: the bounds are those of one empty record,
    // not the 30<60<90 of the three planets.
    QCOMPARE(Text("Label12"), QString("Value: 0<0<0"));

    // A table named on the command line is followed: once it is there, it is
    // read.
    QVERIFY(QFile::copy(table, tried));
    // The change is noticed through the event loop, so the count is waited for. No further error
    // is reported along the way.
    QTRY_COMPARE(replaced->count(), 1);
    QCOMPARE(Text("Label12"), TwoPlanetsBounds);
    QCOMPARE(reports.size(), 1);
}

// Three origins of the bounds that a user could not tell apart from the numbers alone: a table
// that was read, an empty file that yields one default record, and a file that was not read.
void Unit1Test::resultsTooltipNamesTheTable_data() {
    QTest::addColumn<std::optional<QByteArray>>("planets");
    QTest::addColumn<QString>("description"); // after the line naming the file
    QTest::newRow("three records") << std::optional<QByteArray>(ThreePlanets) << "3 records";
    QTest::newRow("an empty file: the default record")
        << std::optional<QByteArray>("") << "1 record";
    QTest::newRow("no planets.dta")
        << std::optional<QByteArray>()
        << "Not loaded: File not found.\nThe bounds come from one empty record: 0<0<0.";
}

void Unit1Test::resultsTooltipNamesTheTable() {
    QFETCH(std::optional<QByteArray>, planets);
    QFETCH(QString, description);

    Open(planets);
    QCOMPARE(Tooltip(), "Table: " + Shown("planets.dta") + "\n" + description);
    // A screen reader reads the same words, not the tooltip's markup.
    QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>("Label12"))
                 ->text(QAccessible::Description),
             Tooltip());
}

// A slider's plain accessible value would be its position, 0 for each of them at the start. What
// is read instead must be the readout with its unit, and it must follow when the sliders move.
void Unit1Test::windowIconAndSliderDescriptions() {
    Open(ThreePlanets);
    QVERIFY(form->windowIcon().availableSizes().contains(QSize(64, 64)));

    // Each slider's value is read as its readout.
    const auto value = [this](const char* slider) {
        return QAccessible::queryAccessibleInterface(Find<QWidget>(slider))
            ->text(QAccessible::Value);
    };
    QCOMPARE(value("TrackBar1"), QString("0.12g"));
    QCOMPARE(value("TrackBar2"), QString("-200C"));
    QCOMPARE(value("TrackBar3"), QString("0mr"));
    SlideToExample();
    QCOMPARE(value("TrackBar1"), QString("1.40g"));
    QCOMPARE(value("TrackBar2"), QString("-20C"));
    QCOMPARE(value("TrackBar3"), QString("70mr"));
}

namespace {

// The ways to ask for a context menu, by mouse and by keyboard, over the window and in a field.
// They are carried as int, like the ways to leave a field.
enum class MenuWay {
    RightClickLabel,
    RightClickBackground,
    RightClickSlider,
    ShiftF10OnSlider,
    MenuKeyOnSlider,
    RightClickField,
    ShiftF10InField,
};

} // namespace

// The field's text tells whether the focus moved. 0.215 stays as typed as long as Edit4 keeps the
// focus, and becomes 0.22 once a slider takes it; the menu itself must not change it.
void Unit1Test::contextMenuOnWindowEditMenuInFields_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("windowMenu");   // else the field's own
    QTest::addColumn<QString>("fieldText"); // Edit4's, typed 0.215 before

    QTest::newRow("right click on a label") << int(MenuWay::RightClickLabel) << true << "0.215";
    QTest::newRow("right click on the background")
        << int(MenuWay::RightClickBackground) << true << "0.215";
    // A slider takes the focus when pressed, with any button.
    QTest::newRow("right click on a slider") << int(MenuWay::RightClickSlider) << true << "0.22";
    QTest::newRow("Shift+F10 on a slider") << int(MenuWay::ShiftF10OnSlider) << true << "0.22";
    QTest::newRow("Menu key on a slider") << int(MenuWay::MenuKeyOnSlider) << true << "0.22";
    QTest::newRow("right click in a field") << int(MenuWay::RightClickField) << false << "0.215";
    QTest::newRow("Shift+F10 in a field") << int(MenuWay::ShiftF10InField) << false << "0.215";
}

void Unit1Test::contextMenuOnWindowEditMenuInFields() {
    QFETCH(int, way);
    QFETCH(bool, windowMenu);
    QFETCH(QString, fieldText);

    Open(ThreePlanets);
    auto* field = Find<QLineEdit>("Edit4");
    QTest::keyClicks(field, "0.215"); // the same step as 0.22, not yet its text
    QWidget* slider = Find<QWidget>("TrackBar2");
    switch (MenuWay(way)) {
    case MenuWay::RightClickLabel:
        RightClick(Find<QWidget>("Label2"));
        break;
    case MenuWay::RightClickBackground:
        RightClick(Find<QWidget>("ClientArea"), QPoint(340, 60));
        break;
    case MenuWay::RightClickSlider:
        RightClick(slider);
        break;
    case MenuWay::ShiftF10OnSlider:
        // Moves the focus to the slider as a user would. The point is at the thumb, so the slider
        // stays at 0, and the field is normalised before the menu opens.
        QTest::mouseClick(slider, Qt::LeftButton, {}, TrackPoint(Find<QSlider>("TrackBar2"), 0));
        QTest::keyClick(slider, Qt::Key_F10, Qt::ShiftModifier);
        break;
    case MenuWay::MenuKeyOnSlider: {
        // What the platform makes of the Menu key: a keyboard context menu
        // event for the focused control.
        QTest::mouseClick(slider, Qt::LeftButton, {}, TrackPoint(Find<QSlider>("TrackBar2"), 0));
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  slider->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(slider, &menuKey);
        break;
    }
    case MenuWay::RightClickField:
#ifdef _WIN32
        // Windows opens a context menu when the button is released.
        QSKIP("a simulated right click on the offscreen platform of Windows reaches the window, "
              "not the field");
#endif
        RightClick(field);
        break;
    case MenuWay::ShiftF10InField:
        QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
        break;
    }

    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    // An active popup could be another kind of widget, so the cast is checked before its actions
    // are read.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // Identity decides which menu it is; comparing texts alone could not tell a copy from the
    // window's own.
    QCOMPARE(menu == Find<QMenu>("PopupMenu1"), windowMenu);
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text();
    // The window's menu is compared item by item. The field's menu is Qt's own and may differ
    // between versions, so one expected word is enough.
    if (windowMenu)
        QCOMPARE(items, MenuItems);
    else
        QVERIFY2(items.join(' ').contains("Copy"), qPrintable(items.join(' ')));

    // Closes the menu without choosing, and the field is read once it is gone, so that closing is
    // covered as well.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(field->text(), fieldText);
    QVERIFY(reports.isEmpty());
}

namespace {

// The order matters: actionsLeaveTheFieldAlone() uses the value as the index into its list of
// object names, so OpenTable is 0 for "OpenTable1" and Quit is 4 for "Quit1". A new action goes
// into both at the same place.
enum class Act { OpenTable, ReloadTable, CopyResults, About, Quit };

} // namespace

// An empty key sequence means that the action is chosen with the mouse from the context menu;
// otherwise the keys are sent to the field.
void Unit1Test::actionsLeaveTheFieldAlone_data() {
    QTest::addColumn<int>("act");
    QTest::addColumn<QKeySequence>("key"); // empty: from the context menu
    const QKeySequence fromMenu;
    QTest::newRow("Open Table by Ctrl+O")
        << int(Act::OpenTable) << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("Open Table from the menu") << int(Act::OpenTable) << fromMenu;
    QTest::newRow("Reload Table by F5") << int(Act::ReloadTable) << QKeySequence(Qt::Key_F5);
    QTest::newRow("Reload Table from the menu") << int(Act::ReloadTable) << fromMenu;
    QTest::newRow("Copy Results from the menu") << int(Act::CopyResults) << fromMenu;
    QTest::newRow("About from the menu") << int(Act::About) << fromMenu;
    QTest::newRow("Quit by Ctrl+Q") << int(Act::Quit) << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Quit from the menu") << int(Act::Quit) << fromMenu;
}

// Puts an entry that is not yet rounded into a field, runs one action and checks that the entry is
// unchanged. Along the way each action's own effect is checked, so a row cannot pass because
// nothing happened.
void Unit1Test::actionsLeaveTheFieldAlone() {
    QFETCH(int, act);
    QFETCH(QKeySequence, key);

    Open(ThreePlanets);
    SlideToExample();
    QCOMPARE(Text("Label12"), ThreePlanetsBounds);
    // Read before the field is touched, for the comparison with the clipboard.
    const QString estimate = Text("Label15");
    // A field holding an entry not yet normalised: no action leaves it.
    auto* field = Find<QLineEdit>("Edit4");
    QTest::mouseClick(field, Qt::LeftButton);
    // A click places the cursor and may leave part of the text, so all of it is selected before
    // typing.
    field->selectAll();
    QTest::keyClicks(field, "0.215");
    QCOMPARE(QApplication::focusWidget(), field);

    // In the dialog's first folder, so that choosing it waits for no other.
    const QString other = Write("two.dta", TwoPlanets);
    // In the order of the Act values, which index it.
    const char* names[] = {"OpenTable1", "ReloadTable1", "CopyResults1", "AboutTessomir1", "Quit1"};
    auto* action = Find<QAction>(names[act]);
    if (!key.isEmpty()) {
        QVERIFY(action->shortcuts().contains(key));
        // Sent to the field that has the focus, so the test also shows that the field does not
        // keep the keys for itself.
        QTest::keySequence(field, key);
    } else {
        RightClick(Find<QWidget>("Label2"));
        auto* menu = Find<QMenu>("PopupMenu1");
        // The menu opens through the event loop; its items have no position to click before it is
        // up.
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    switch (Act(act)) {
    case Act::OpenTable: {
        QFileDialog* dialog = nullptr;
        // The dialog is created some time after the action, so the search is repeated until it
        // exists and is visible.
        QTRY_VERIFY((dialog = form->findChild<QFileDialog*>("OpenDialog1")) && dialog->isVisible());
        QCOMPARE(dialog->directory().absolutePath(), QDir(folder->path()).absolutePath());
        QTRY_VERIFY(dialog->isActiveWindow()); // the field has lost the focus to it
        QCOMPARE(field->text(), QString("0.215"));
        // The table in use is chosen at first; type the other's name over it.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        QTRY_COMPARE(name->text(), QString("planets.dta"));
        // The name proposed by the dialog is replaced as a whole; typed without this, the new name
        // could be added to the old one.
        name->selectAll();
        QTest::keyClicks(name, "two.dta");
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_COMPARE(replaced->count(), 1);
        // The first argument of the first signal caught is the path of the new table, which must
        // be the file chosen.
        QCOMPARE(QFileInfo(replaced->at(0).at(0).value<std::filesystem::path>()).filePath(), other);
        QCOMPARE(Text("Label12"), TwoPlanetsBounds);
        QCOMPARE(Tooltip(), "Table: " + QDir::toNativeSeparators(other) + "\n2 records");
        break;
    }
    case Act::ReloadTable:
        QCOMPARE(replaced->count(), 1); // the same file, loaded again
        // The file changes after the first reload, so the new bounds prove that the second one
        // read it again and did not use what it had.
        Write("planets.dta", TwoPlanets);
        QTest::keyClick(field, Qt::Key_F5);
        // Compared without waiting: the reload is done by the time the key has been handled.
        QCOMPARE(replaced->count(), 2);
        QCOMPARE(Text("Label12"), TwoPlanetsBounds);
        break;
    case Act::CopyResults:
        // The bounds and the estimate, a line each, as the window shows them.
        QCOMPARE(QGuiApplication::clipboard()->text(), ThreePlanetsBounds + "\n" + estimate);
        QVERIFY(estimate.startsWith("Estimated Value:"));
        break;
    case Act::About: {
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = form->findChild<QMessageBox*>("AboutBox1")) && box->isVisible());
        // Plain text, so that nothing in the message is taken for markup.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QVERIFY(box->text().contains("MIT"));
        QTRY_VERIFY(box->isActiveWindow());
        QCOMPARE(field->text(), QString("0.215"));
        QTest::keyClick(box, Qt::Key_Return);
        // Closing has to delete the box and not just hide it, or its name would still be found.
        QTRY_VERIFY(form->findChild<QMessageBox*>("AboutBox1") == nullptr);
        break;
    }
    case Act::Quit:
        QTRY_VERIFY(!form->isVisible());
        break;
    }
    QCOMPARE(field->text(), QString("0.215"));
    // After Quit the window is hidden and its focus says nothing. In the other rows the field must
    // still be the control that has the focus within the window.
    if (Act(act) != Act::Quit)
        QCOMPARE(form->focusWidget(), field);
    QVERIFY(reports.isEmpty());
}

// One file is taken wherever it lands, and two are refused everywhere: the window has one table
// and does not choose among files.
void Unit1Test::dropOfOneFileLoadsIt_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("taken");
    QTest::newRow("on the window") << "Form1" << 1 << true;
    QTest::newRow("on a label") << "Label12" << 1 << true;
    QTest::newRow("on a field, which keeps its text") << "Edit4" << 1 << true;
    QTest::newRow("two files") << "Form1" << 2 << false;
    QTest::newRow("two files on a field") << "Edit4" << 2 << false;
}

void Unit1Test::dropOfOneFileLoadsIt() {
    QFETCH(QString, target);
    QFETCH(int, files);
    QFETCH(bool, taken);

    Open(ThreePlanets);
    SlideToExample();
    const QString other = Write("two.dta", TwoPlanets);
    QList<QUrl> urls{QUrl::fromLocalFile(other)};
    if (files == 2)
        urls << QUrl::fromLocalFile(folder->filePath("planets.dta"));
    // A search among children does not find the window itself, so its name is handled apart.
    QWidget* widget = target == "Form1" ? form.get() : Find<QWidget>(target.toLatin1().constData());
    QCOMPARE(Drop(widget, urls), taken);
    if (taken)
        QTRY_COMPARE(replaced->count(), 1);
    // A refused drop leaves the first table in use, and its bounds stay.
    QCOMPARE(Text("Label12"), taken ? TwoPlanetsBounds : ThreePlanetsBounds);
    // A field takes dropped text by nature; the file's path must not end up in it.
    QCOMPARE(Text("Edit4"), QString("0.22"));
    QVERIFY(reports.isEmpty());
}

namespace {

// The ways in which a file can fail to become the new table; the test sets each of them up on
// disk.
enum class Bad {
    Missing,
    Folder,
    Fifo,
    NotAnInteger,
    InUse,
    TooManyRecords,
    FileOnTheWay,
    SymlinkLoop,
    Unreadable,
};

} // namespace

void Unit1Test::failedReplacementKeepsTheTable_data() {
    // Each failure's own words are ErrorTexts' to choose; here, the box
    // reports it and the window keeps its table.
    QTest::addColumn<int>("bad");
    QTest::addColumn<QString>("report");
    QTest::newRow("missing") << int(Bad::Missing) << "File not found.";
    QTest::newRow("a folder") << int(Bad::Folder) << "I/O error 21.";
    QTest::newRow("a pipe") << int(Bad::Fifo) << "I/O error 22.";
    QTest::newRow("not an integer") << int(Bad::NotAnInteger) << "Invalid numeric input.";
    QTest::newRow("being written") << int(Bad::InUse) << "I/O error 32.";
    QTest::newRow("too many records")
        << int(Bad::TooManyRecords)
        << "The file holds more records than the table can take (100001); the rest were ignored.";
    QTest::newRow("a file on the way") << int(Bad::FileOnTheWay) << "Invalid filename.";
    // The number comes from the system's header, as it differs between systems.
    QTest::newRow("a link to itself")
        << int(Bad::SymlinkLoop) << QString("I/O error %1.").arg(ELOOP);
    QTest::newRow("unreadable") << int(Bad::Unreadable) << "File access denied.";
}

// Makes a file that cannot be loaded, drops it on the window and expects one report and no change.
// The check has two parts: nothing was announced as replaced, and a new evaluation still gives the
// old table's bounds.
void Unit1Test::failedReplacementKeepsTheTable() {
    QFETCH(int, bad);
    QFETCH(QString, report);

    Open(ThreePlanets);
    SlideToExample();
    const QString inUse = Tooltip();
    QString path = folder->filePath("bad.dta");
#ifdef _WIN32
    QFile writer; // another program writing the file
#else
    // Outside the switch, because the lock has to last until the loader has met it; -1 means that
    // this row holds none.
    int lockedFd = -1;
#endif
    switch (Bad(bad)) {
    case Bad::Missing:
        // Nothing to prepare: no file is ever made at the path.
        break;
    case Bad::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Bad::Fifo:
#ifdef _WIN32
        QSKIP("Windows has no FIFOs; the loader's tests refuse a named pipe and NUL");
#else
        // Opening a pipe for reading normally blocks until someone writes. Nobody does here, so a
        // loader that simply opened it would hang the window.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        break;
    case Bad::NotAnInteger:
        // The literal is split after \xE9 because a hexadecimal escape takes in the digits that
        // follow, and the 0 would become part of it. The line has markup and a byte that is not
        // valid UTF-8 in the place of a number.
        Write("bad.dta", "90 5 10 20\r\n<b>6\xE9"
                         "0</b> 20 30 40\r\n");
        break;
    case Bad::InUse:
        Write("bad.dta", TwoPlanets);
#ifdef _WIN32
        // Open for writing, which the loader's share mode does not allow.
        writer.setFileName(path);
        QVERIFY(writer.open(QIODevice::ReadWrite));
#else
        lockedFd = ::open(QFile::encodeName(path).constData(), O_RDWR);
        // An exclusive lock, as a program holds it while writing. The file itself is good, so the
        // lock is the one reason for the refusal.
        QCOMPARE(::flock(lockedFd, LOCK_EX), 0);
#endif
        break;
    case Bad::TooManyRecords:
        // One record more than the 100001 named in the report.
        Write("bad.dta", QByteArray("1 0 0 0\r\n").repeated(100002));
        break;
    case Bad::FileOnTheWay:
        // planets.dta is a file, so a path that leads through it as if it were a folder cannot be
        // opened.
        path = folder->filePath("planets.dta/bad.dta");
        break;
    case Bad::SymlinkLoop:
#ifdef _WIN32
        QSKIP("symbolic links need a privilege on Windows (QFile::link makes a shortcut)");
#else
        // A link that names itself: following it never reaches a file.
        QVERIFY(QFile::link(path, path));
#endif
        break;
    case Bad::Unreadable:
#ifdef _WIN32
        QSKIP("Windows grants access by access lists, not by permission bits");
#else
        Write("bad.dta", TwoPlanets);
        // The owner may write but not read. Permission bits do not stop root, which the next lines
        // find out by asking.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (::access(QFile::encodeName(path).constData(), R_OK) == 0)
            QSKIP("this user reads any file (root)");
#endif
        break;
    }

    // The drop is accepted although the file is bad: the window takes any single file and reports
    // the failure afterwards, which is why the report is waited for.
    QVERIFY(Drop(form.get(), {QUrl::fromLocalFile(path)}));
    QTRY_COMPARE(reports.size(), 1);
#ifdef _WIN32
    writer.close();
#else
    // Closing the descriptor releases the lock. It waits until the report has come; sooner, the
    // loader could find the file free and load it.
    if (lockedFd >= 0)
        ::close(lockedFd);
#endif
    QCOMPARE(reports, QStringList{report});
    const QString shown = details.value(0);
    QVERIFY2(shown.startsWith("File: " + QDir::toNativeSeparators(path) + "\n\n"),
             qPrintable(shown));
    // The report ends by naming the table that is still in use, so the user knows what the results
    // stand on.
    QVERIFY2(shown.endsWith("The table in use stays: " + Shown("planets.dta")), qPrintable(shown));

    // Still the table it had: evaluated again, it gives the same bounds.
    QCOMPARE(replaced->count(), 0);
    QCOMPARE(Tooltip(), inUse);
    // The slider already stands at 70, and setting it there again would change nothing. Going to
    // 68 and back makes the window evaluate anew, so the bounds are fresh and not an old text.
    SlideTo("TrackBar3", 68);
    SlideTo("TrackBar3", 70);
    QCOMPARE(Text("Label12"), ThreePlanetsBounds);
}

void Unit1Test::followsNoFileUntilAsked() {
    // Read once at start-up, as ever, until the user asks for a table.
    Open(ThreePlanets);
    // The watcher is found as a child of the table object; it exists from the start, with nothing
    // to watch.
    auto* watcher = table->findChild<QFileSystemWatcher*>();
    QVERIFY(watcher);
    QVERIFY(watcher->files().isEmpty());
    QVERIFY(watcher->directories().isEmpty());

    // F5 is such a request: the same file is loaded again, and from then on it is followed.
    QTest::keyClick(Find<QWidget>("Edit4"), Qt::Key_F5);
    QCOMPARE(replaced->count(), 1);
    QCOMPARE(watcher->files(), QStringList{folder->filePath("planets.dta")});
    // The folder is watched as well as the file. A file that is deleted and written anew drops out
    // of a QFileSystemWatcher, and the change of its folder still shows that it is back.
    QCOMPARE(watcher->directories(), QStringList{folder->path()});
}

int main(int argc, char* argv[]) {
    // The program's own application class and not a plain QApplication: it reports an error that
    // leaves an event handler and goes on, and the tests read such reports. It has to exist before
    // any window does.
    tessomir::Application application(argc, argv);
    Unit1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "Unit1Test.moc"

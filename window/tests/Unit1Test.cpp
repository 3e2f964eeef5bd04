/*
 * Drives a real TForm1 window with simulated keys and clicks and compares its fields, labels,
 * sliders, focus and error reports with fixed expectations. Each test calls Open, which makes a
 * fresh temporary folder the current one, builds the window there and waits until it is active;
 * the Find, Text, Press and SlideTo helpers then work on the controls by object name. Error
 * reports go to an observer installed once for the run, which stores them in lists that init
 * empties before every row. After a row, cleanup destroys the window, goes back to the starting
 * folder and only then removes the temporary one.
 */
#include "Unit1.h"

#include "Application.h"
#include "ErrorBox.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The three known planets of the worked example.
const QByteArray ThreePlanets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";

// Label updates seen by assistive technology, in order.
QStringList AnnouncedNames;

// QAccessible takes a plain function pointer with no context argument, so the names go into a
// variable at namespace scope rather than a member of the test. Events other than name changes are
// dropped.
void RecordAnnouncement(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged)
        AnnouncedNames << event->object()->objectName();
}

// A point on the slider's track, at a fraction of its length.
QPoint TrackPoint(const QSlider* slider, double fraction) {
    // initFrom copies only what is common to all widgets, such as size and state, so the slider's
    // own values are filled in by hand. Without them the style would work out the groove for a
    // default slider.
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
    // Stepping over width - 1 keeps a fraction of 1.0 on the last pixel of the groove: with left 0
    // and width 201, 0.9 gives x = 180 and 1.0 gives x = 200. The point is in the slider's own
    // coordinates, as QTest::mouseClick expects.
    return {groove.left() + int(fraction * (groove.width() - 1)), groove.center().y()};
}

} // namespace

// Qt Test calls the private slots by name: initTestCase once at the start, init and cleanup around
// every data row, and each slot ending in _data before the test of the same name to supply its
// rows. A new test must therefore be declared under private slots to run at all.
class Unit1Test : public QObject {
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
    void controlsHaveAccessibleNames();
    void newResultsAreAnnounced();
    void decimalSeparatorFollowsLocaleChange_data();
    void decimalSeparatorFollowsLocaleChange();
    void commaLocale();

private:
    // Opens a window in a fresh folder holding planets.dta with the given
    // bytes, or no planets.dta at all.
    void Open(const std::optional<QByteArray>& planets);
    template <typename T> T* Find(const char* name) const;
    QString Text(const char* name) const;
    void Press(const char* name, Qt::Key key, int times = 1);
    // Moves a slider by keyboard: Page Up by 2, then Right for an odd step.
    void SlideTo(const char* name, int position);

    // Declared before form, so that even without cleanup the window is destroyed before the folder
    // it was opened in.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TForm1> form;
    // The observer appends to reports, details and visibleAtReport together, so entries at the
    // same index belong to the same report.
    QStringList reports;
    QStringList details; // the informative text of each report
    QStringList visibleAtReport;
    QString startFolder;
};

void Unit1Test::initTestCase() {
    // Taken before any test changes the current folder, because cleanup returns here after every
    // row.
    startFolder = QDir::currentPath();
    platform::SetErrorObserver([this](const QString& text, const QString& informativeText) {
        reports << text;
        details << informativeText;
        // While Open is still constructing the window, form is null, so a report made by the
        // constructor counts as hidden.
        const bool shown = form != nullptr && form->isVisible();
        visibleAtReport << (shown ? "shown" : "hidden");
    });
}

// Runs before every data row, not just every test, so a count such as reports.size() covers a
// single row.
void Unit1Test::init() {
    reports.clear();
    details.clear();
    visibleAtReport.clear();
    AnnouncedNames.clear();
}

void Unit1Test::cleanup() {
    // The order matters: the window goes first, then the process leaves the temporary folder, and
    // last QTemporaryDir deletes it. Some systems refuse to remove a folder that is still the
    // current one.
    form.reset();
    QDir::setCurrent(startFolder);
    folder.reset();
}

void Unit1Test::Open(const std::optional<QByteArray>& planets) {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // Without a value no file is written, which is how the missing file case is set up. The file
    // closes at the end of this block, so its bytes are on disk before the window is built.
    if (planets) {
        QFile file(folder->filePath("planets.dta"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(*planets);
    }
    // Must come before the window is constructed, since planets.dta is looked for in the current
    // folder and a failed load is reported before the window shows.
    QVERIFY(QDir::setCurrent(folder->path()));
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    // Keyboard focus is only dependable in an active window, and the tests read
    // QApplication::focusWidget right after this call.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

template <typename T> T* Unit1Test::Find(const char* name) const {
    T* widget = form->findChild<T*>(QString::fromLatin1(name));
    // Stops the whole run instead of returning null, so callers use the result unchecked. A
    // control of the right name but the wrong type ends here too.
    if (widget == nullptr)
        qFatal("no control %s", name);
    return widget;
}

// Looks for a label first and falls back to a line edit, so one call serves both kinds. A name
// that is neither ends the run in Find.
QString Unit1Test::Text(const char* name) const {
    if (auto* label = form->findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    return Find<QLineEdit>(name)->text();
}

// Sends the key to the named control whether or not it has the focus. A Tab therefore needs the
// name of the control that holds the focus at that moment. With times at 0 nothing is sent, which
// SlideTo relies on for even positions.
void Unit1Test::Press(const char* name, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(Find<QWidget>(name), key);
}

void Unit1Test::SlideTo(const char* name, int position) {
    QWidget* slider = Find<QWidget>(name);
    // Taking the focus here also moves it off the previous control, so a field that was being
    // edited runs its leave handler before the slider moves.
    slider->setFocus(Qt::TabFocusReason);
    // Home brings the slider to 0, so the result does not depend on where it stood. Position 55 is
    // then 27 pages of 2, making 54, and one step of 1.
    QTest::keyClick(slider, Qt::Key_Home);
    Press(name, Qt::Key_PageUp, position / 2);
    Press(name, Qt::Key_Right, position % 2);
    QCOMPARE(Find<QSlider>(name)->value(), position);
}

void Unit1Test::designValues_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // an empty size: the label sizes itself
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour"); // invalid: the window's text colour

    // The colours are given as RGB numbers and come out opaque. The default-built plain is
    // invalid, which tells the test to skip the colour check for that row.
    const QColor blue(0x0000FF), red(0xFF0000), lime(0x00FF00), plain;
    struct Row {
        const char* name;
        QRect geometry;
        const char* text;
        QColor colour;
    };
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
        {"Label15", {150, 40, 0, 0}, "", plain},
        {"Label16", {144, 64, 0, 0}, "Credits:", plain},
        {"Label17", {144, 80, 0, 0}, "Formulae was retrieved by:", plain},
        {"Label21", {144, 142, 0, 0}, "Thank you.", plain},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.geometry
                                << QString::fromLatin1(row.text) << row.colour;
}

void Unit1Test::designValues() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QColor, colour);

    Open(ThreePlanets);
    QCOMPARE(form->windowTitle(), QString("Tessomir"));
    // The client size that every position in the table is relative to; scrollsInsteadOfClipping
    // later goes below and above it.
    QCOMPARE(form->size(), QSize(355, 249));

    auto* control = form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), geometry.topLeft());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // For labels the size in the table is ignored: the label must match its own size hint,
        // which varies with the font in use.
        QCOMPARE(label->text(), text);
        QCOMPARE(label->size(), label->sizeHint()); // sized to its caption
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
        QCOMPARE(slider->pageStep(), 2);
    }

    // The fonts by pixel height, whatever face stands in for a missing one.
    const QFont font = control->font();
    // QFont::family gives the family that was asked for, not the one the system substituted, so
    // these checks hold on machines without the fonts. pixelSize would be -1 if the font had been
    // set in points.
    if (name == "Label12") {
        QCOMPARE(font.family(), QString("Times New Roman"));
        QCOMPARE(font.pixelSize(), 19);
    } else if (name == "Label15") {
        QCOMPARE(font.family(), QString("MS Sans Serif"));
        QCOMPARE(font.pixelSize(), 16);
    } else {
        QCOMPARE(font.family(), QString("MS Sans Serif"));
        QCOMPARE(font.pixelSize(), 11);
    }
}

void Unit1Test::opensWithFocusInFirstFieldAndNoResults() {
    Open(ThreePlanets);
    QVERIFY(reports.isEmpty());
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Edit4"));
    // The whole design text is selected on opening, which is why other tests can type into Edit4
    // without clearing it first.
    QCOMPARE(Find<QLineEdit>("Edit4")->selectedText(), QString("0.22"));
    QCOMPARE(Text("Label12"), QString("Value:"));
    QCOMPARE(Text("Label15"), QString());

    // Credits: who, when, and where reports go (the README, not an address).
    for (const char* line : {"Label18", "Label19", "Label20"})
        QVERIFY2(!Text(line).isEmpty(), line);
    // Labels 18 to 20 are absent from the design table. Here they need only be filled in, and two
    // of them must contain a given phrase.
    QVERIFY(Text("Label19").contains("March 1998"));
    QVERIFY(Text("Label20").contains("README"));
}

void Unit1Test::typicalRoadEndToEnd() {
    Open(ThreePlanets);

    // Typing replaces the selected design text; Tab rounds it up to the scale.
    QTest::keyClicks(Find<QWidget>("Edit4"), "0.3");
    Press("Edit4", Qt::Key_Tab);
    QCOMPARE(Text("Edit4"), QString("0.31"));
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Edit7"));
    // The result is worked out as soon as the field is left. With the sliders still at 0 it reads
    // below Zero.
    QCOMPARE(Text("Label12"), QString("Value: below Zero"));

    // Tabs through the remaining fields without typing. Each key goes to the field that has just
    // received the focus, so a wrong tab order shows up in the focus check after the loop.
    for (const char* field : {"Edit7", "Edit5", "Edit8", "Edit6", "Edit9"})
        Press(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("TrackBar1"));
    // 30 pages of 2 steps bring the gravity slider to 60.
    Press("TrackBar1", Qt::Key_PageUp, 30);
    QCOMPARE(Text("Label9"), QString("1.40g"));
    Press("TrackBar1", Qt::Key_Tab);
    Press("TrackBar2", Qt::Key_PageUp, 22);
    // 22 pages and one step make 45. The temperature readout starts at -200 and rises by 4 a step,
    // so it shows -200 + 45 * 4 = -20.
    Press("TrackBar2", Qt::Key_Right);
    QCOMPARE(Text("Label10"), QString("-20C"));
    Press("TrackBar2", Qt::Key_Tab);
    Press("TrackBar3", Qt::Key_PageUp, 35);
    QCOMPARE(Text("Label11"), QString("70mr"));

    QCOMPARE(Find<QSlider>("TrackBar1")->value(), 60);
    QCOMPARE(Find<QSlider>("TrackBar2")->value(), 45);
    QCOMPARE(Find<QSlider>("TrackBar3")->value(), 70);
    QCOMPARE(Text("Label15"), QString("Estimated Value:65.36%"));
    QCOMPARE(Text("Label12"), QString("Value: 30<60<90"));
    QVERIFY(reports.isEmpty());
}

void Unit1Test::tabOrderWrapsRound_data() {
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QStringList>("order");
    // The window opens with the focus in Edit4, so both lists begin with the stop after it and end
    // with Edit4 itself. That last entry is what proves the order wraps round.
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
    for (const QString& expected : order) {
        // The key goes to whatever holds the focus now, so after one wrong stop the following
        // steps would start from the wrong place; the comparison below ends the test at the first
        // mismatch.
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

// The ways of leaving, or not leaving, a field. The data rows carry them as int and the test casts
// them back for its switch.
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

void Unit1Test::leaveHandlerRunsOnlyWhenFocusMovesWithinWindow_data() {
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("runs");
    QTest::newRow("Tab") << int(Leave::Tab) << true;
    QTest::newRow("Shift+Tab") << int(Leave::Backtab) << true;
    QTest::newRow("click on another field") << int(Leave::ClickField) << true;
    QTest::newRow("click on a slider") << int(Leave::ClickSlider) << true;
    // Labels and the background take no focus when clicked, so the field keeps it and the handler
    // has no reason to run.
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
    Press("Edit4", Qt::Key_Tab);
    Press("Edit7", Qt::Key_Tab);
    auto* field = Find<QLineEdit>("Edit5");
    QCOMPARE(QApplication::focusWidget(), field);
    // 17 is off the temperature scale, which goes in steps of 4 from -200: the nearest values are
    // 16 and 20. The handler turns it into 16, so the text alone shows at the end whether the
    // handler ran.
    QTest::keyClicks(field, "17");
    QCOMPARE(field->text(), QString("17"));

    // Declared outside the switch so that it stays open during the final check. Closing it earlier
    // could hand activation back to the form before the text is compared.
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
        // Makes sure the point is bare background, so that a control moved there later fails the
        // test here instead of quietly receiving the click.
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
        // A keyboard-style menu request is sent straight to the field. The text is checked while
        // the menu is open and, after the switch, once more when the focus has come back, as
        // either change of focus could wrongly trigger the handler.
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                    field->mapToGlobal(QPoint(5, 5)));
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
        QVERIFY(!form->isActiveWindow());
        break;
    case Leave::Close:
        // Closing only hides the window; form still owns it, so the field can be read afterwards.
        form->close();
        QTRY_VERIFY(!form->isVisible());
        break;
    }

    QCOMPARE(field->text(), runs ? QString("16") : QString("17"));
    QVERIFY(reports.isEmpty());
}

void Unit1Test::clickOnSliderNormalisesFieldBeforeSliderMoves() {
    Open(ThreePlanets);
    auto* slider = Find<QSlider>("TrackBar1");

    // What the slider would see first of the click, if it looked.
    struct PressWitness : QObject {
        QLineEdit* field = nullptr;
        QLabel* result = nullptr;
        QSlider* slider = nullptr;
        QString fieldAtPress, resultAtPress;
        // Starts at a value the slider cannot have, so a filter that never saw a press fails the
        // comparison with 0.
        int positionAtPress = -1;
        // An event filter runs before the slider handles the event, so this records the state just
        // before the slider reacts. Returning false lets the press carry on to the slider.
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
    slider->installEventFilter(&witness);

    QTest::keyClicks(witness.field, "0.3");
    // On the track well right of the thumb at 0: the press pages forward.
    QTest::mouseClick(slider, Qt::LeftButton, {}, TrackPoint(slider, 0.9));

    // The press moves the focus first, so by the time the slider sees it the field has been
    // rounded from 0.3 to 0.31 and the result refreshed, while the slider still stands at 0.
    QCOMPARE(witness.fieldAtPress, QString("0.31"));
    QCOMPARE(witness.resultAtPress, QString("Value: below Zero"));
    QCOMPARE(witness.positionAtPress, 0);
    // One page forward from 0, not a jump to the place that was clicked.
    QCOMPARE(slider->value(), 2);
    QCOMPARE(Text("Label9"), QString("0.13g"));
    QCOMPARE(QApplication::focusWidget(), slider);
}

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
    // The focus moves before the stale texts are set. Leaving Edit4 refreshes the result, so in
    // the other order that could restore the labels and hide a slider handler that never ran.
    control->setFocus(Qt::OtherFocusReason);
    // Stale texts, so that only a run of the slider's handler can restore them.
    const auto readoutLabel = Find<QLabel>(readoutName.toLatin1().constData());
    for (QLabel* label : {readoutLabel, Find<QLabel>("Label12"), Find<QLabel>("Label15")})
        label->setText("stale");

    // At fraction 0.0 the click lands at the start of the track, where the thumb stands at
    // position 0, so the value is expected to stay 0 while the readout is still rewritten.
    if (keys.isEmpty())
        QTest::mouseClick(control, Qt::LeftButton, {}, TrackPoint(control, 0.0));
    for (int key : keys)
        QTest::keyClick(control, Qt::Key(key));
    QCOMPARE(control->value(), position);
    QCOMPARE(readoutLabel->text(), readout);
    QCOMPARE(Text("Label12"), QString("Value: below Zero"));
    QCOMPARE(Text("Label15"), QString("Value: below Zero"));
}

void Unit1Test::loadFailureIsReportedOnceBeforeWindowOpens_data() {
    QTest::addColumn<std::optional<QByteArray>>("planets");
    QTest::addColumn<QString>("report");
    QTest::newRow("no planets.dta") << std::optional<QByteArray>() << "File not found.";
    QTest::newRow("a header line")
        << std::optional<QByteArray>("value dev1 dev2 dev3\r\n90 5 10 20\r\n")
        << "Invalid numeric input.";
}

void Unit1Test::loadFailureIsReportedOnceBeforeWindowOpens() {
    QFETCH(std::optional<QByteArray>, planets);
    QFETCH(QString, report);

    Open(planets);
    // Comparing the whole list checks the text and the count at once: a second report would make
    // it longer.
    QCOMPARE(reports, QStringList{report});
    QCOMPARE(visibleAtReport, QStringList{"hidden"});
    QCOMPARE(Text("Label12"), QString("Value:"));

    // The window works: all three sliders to the centre of the design range.
    for (const char* slider : {"TrackBar1", "TrackBar2", "TrackBar3"}) {
        Find<QWidget>(slider)->setFocus(Qt::OtherFocusReason);
        Press(slider, Qt::Key_PageUp, 25);
    }
    // 25 pages of 2 put each slider at 50, the middle of its 0 to 100 range. The percentage still
    // works without any planets loaded, but the value range falls back to zeros.
    QCOMPARE(Text("Label15"), QString("Estimated Value:100%"));
    QCOMPARE(Text("Label12"), QString("Value: 0<0<0"));
    QCOMPARE(reports.size(), 1);
}

void Unit1Test::scrollsInsteadOfClipping() {
    Open(ThreePlanets);
    auto* box = Find<QScrollArea>("ScrollBox");
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    QVERIFY(!box->verticalScrollBar()->isVisible());

    // Smaller than the 355 by 249 design in both directions, so both scroll bars are needed. Their
    // appearance is awaited, as the layout may settle only after events are processed.
    form->resize(200, 120);
    QTRY_VERIFY(box->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(box->verticalScrollBar()->isVisible());

    // Tabbing to a control out of sight brings it into view.
    auto* slider = Find<QWidget>("TrackBar3");
    // Going back from the first control wraps round to the last. TrackBar3 sits at y = 220, well
    // below a window 120 high, so it has to be scrolled to.
    Press("Edit4", Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), slider);
    const QRect visible = box->viewport()->rect();
    // The slider's rectangle is mapped into viewport coordinates to be comparable with the visible
    // area. Overlap is enough, because a slider 273 wide cannot fit in a window of 200.
    const QRect shown(slider->mapTo(box->viewport(), QPoint(0, 0)), slider->size());
    QVERIFY(visible.intersects(shown));

    form->resize(400, 300);
    QTRY_VERIFY(!box->verticalScrollBar()->isVisible());
}

void Unit1Test::controlsHaveAccessibleNames() {
    Open(ThreePlanets);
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
    if (!QAccessible::isActive())
        QSKIP("this platform has no accessibility bridge to announce to");
    Open(ThreePlanets);
    // Installed after Open, so that label changes made while the window is being built are not
    // recorded.
    QAccessible::installUpdateHandler(RecordAnnouncement);
    auto* slider = Find<QWidget>("TrackBar2");
    slider->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(slider, Qt::Key_Right);
    // Undone before the checks, because a failing check returns at once and would leave the
    // recorder in place for later tests.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);

    // Only membership is checked, so extra announcements or another order are accepted. The
    // recorded names are printed if the first one is missing.
    QVERIFY2(AnnouncedNames.contains("Label10"), qPrintable(AnnouncedNames.join(' ')));
    QVERIFY(AnnouncedNames.contains("Label12"));
    QVERIFY(AnnouncedNames.contains("Label15"));
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(Find<QWidget>("Label15"));
    QCOMPARE(result->text(QAccessible::Name), QString("Value: below Zero"));
}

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

    // One planet with value 100 and three zeros after it. commaLocale uses the same file and
    // slider positions, so both tests expect the same figure, 76.32, apart from the separator.
    Open(QByteArray("100 0 0 0\r\n"));
    form->setLocale(locale); // Qt announces it with QEvent::LocaleChange
    SlideTo("TrackBar1", 40);
    SlideTo("TrackBar2", 55);
    SlideTo("TrackBar3", 60);
    QCOMPARE(Text("Label15"), estimate);
    QCOMPARE(Text("Label12"), QString("Value: 0<100<100"));
    form->setLocale(QLocale::c());
}

void Unit1Test::commaLocale() {
    // The system locale cannot be switched from inside the test, so it is skipped unless the run
    // was started with a decimal comma.
    if (QLocale::system().decimalPoint() != QString(","))
        QSKIP("needs a locale with a decimal comma (LC_NUMERIC=de_DE.UTF-8)");

    Open(QByteArray("100 0 0 0\r\n"));
    // Typed numbers keep the point: a comma does not convert.
    Press("Edit4", Qt::Key_Tab);
    QTest::keyClicks(Find<QWidget>("Edit7"), "4,4");
    Press("Edit7", Qt::Key_Tab);
    // The text 4,4 is not read as 4.4 and the field ends up at 1.00.
    QCOMPARE(Text("Edit7"), QString("1.00"));
    // The Tab above left the focus in Edit5, so Shift+Tab returns to Edit7 and selects its text
    // for the next typing to replace. Entering 4.4 restores the design bound of 4.40, which the
    // estimate below depends on.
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

int main(int argc, char* argv[]) {
    // Has to exist before any widget is made, and being declared first it also outlives the test
    // object.
    platform::Application application(argc, argv);
    Unit1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "Unit1Test.moc"

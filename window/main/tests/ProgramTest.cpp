// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/Program.h"

#include "system/ProgramSystem.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>

using namespace tessomir;
using namespace tessomir::system;

using Action = tessomir::CommandLine::Action;
// Checks how the program starts and presents itself, partly by calling its functions in process
// and partly by running the built executable as a child. Qt Test runs a slot once per row of the
// _data slot that goes with it. The child runs get an environment made for them, so that the
// tester's own desktop does not decide the outcome; the icon test compares pixels with the PNG.
// The declaration here lets Action travel through the QVariant of those tables, and it has to
// stand at global scope before the class uses addColumn or QFETCH with it.
Q_DECLARE_METATYPE(Action)

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void noDisplayMessage_data();
    void noDisplayMessage();
    void withoutDisplayOneLineAndStatusOne_data();
    void withoutDisplayOneLineAndStatusOne();
    void aboutSaysWhatWhoseAndWhere();
    void iconIsThePngsPicture_data();
    void iconIsThePngsPicture();
};

// Rows name the arguments only, as commandLine() puts the program's path in front. The exit code
// and output columns count for the actions that print something; for Action::Run the test returns
// before it reads them.
void ProgramTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments"); // after the program's own name
    QTest::addColumn<Action>("what");
    QTest::addColumn<QString>("tableFile");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a line the output must hold

    QTest::newRow("nothing: planets.dta") << QStringList{} << Action::Run << "" << 0 << "";
    QTest::newRow("a table") << QStringList{"my table.dta"} << Action::Run << "my table.dta" << 0
                             << "";
    // After -- a word is positional whatever it starts with, so -odd.dta is a file name here and
    // not a bundle of unknown options.
    QTest::newRow("a name that starts with a dash, after --")
        << QStringList{"--", "-odd.dta"} << Action::Run << "-odd.dta" << 0 << "";
    // Three shapes of option: -platform takes the next word as its value, -reverse stands alone,
    // --style=fusion carries its value with it. If offscreen were not taken as a value it would
    // count as a second table beside t.dta, and two tables are refused.
    QTest::newRow("Qt's own options pass")
        << QStringList{"-platform", "offscreen", "-reverse", "--style=fusion", "t.dta"}
        << Action::Run << "t.dta" << 0 << "";
    QTest::newRow("--help") << QStringList{"--help"} << Action::Help << "" << 0
                            << "Usage: tessomir [options] [FILE]";
    QTest::newRow("-h lists the argument")
        << QStringList{"-h"} << Action::Help << "" << 0
        << "  FILE           The reference table to read instead of planets.dta.";
    // The bad option comes first and help is still the result, with status 0: the parser may not
    // settle on failure before it has looked at the remaining arguments.
    QTest::newRow("help wins over a bad option")
        << QStringList{"--bogus", "--help"} << Action::Help << "" << 0
        << "  -v, --version  Show the version and exit.";
    QTest::newRow("--version") << QStringList{"--version"} << Action::Version << "" << 0
                               << "Tessomir " + tessomir::ProgramVersion();
    QTest::newRow("-v with a table") << QStringList{"t.dta", "-v"} << Action::Version << "" << 0
                                     << "Tessomir " + tessomir::ProgramVersion();
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << Action::Fail << "" << 1 << "tessomir: Unknown option 'bogus'.";
    // Looks for the hint that goes with a failure, where the row before looks for the message
    // itself.
    QTest::newRow("unknown short option") << QStringList{"-x", "t.dta"} << Action::Fail << "" << 1
                                          << "Try 'tessomir --help' for more information.";
    QTest::newRow("two tables") << QStringList{"a.dta", "b.dta"} << Action::Fail << "" << 1
                                << "tessomir: Give one table file at most, not 2.";
    QTest::newRow("an empty name")
        << QStringList{""} << Action::Fail << "" << 1 << "tessomir: The table file name is empty.";
    // Here -platform is the last word, so nothing is left to be its value; that is a failure with
    // status 1, not a run.
    QTest::newRow("a Qt option without its value")
        << QStringList{"-platform"} << Action::Fail << "" << 1
        << "tessomir: Missing value after '-platform'.";
}

void ProgramTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, what);
    QFETCH(QString, tableFile);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    // The parser expects the list as QCoreApplication::arguments() gives it, with the program
    // first, and must not take that entry for a table.
    const tessomir::CommandLine result =
        tessomir::ParseCommandLine(QStringList{"/usr/bin/tessomir"} + arguments);
    QCOMPARE(result.What, what);
    QCOMPARE(result.TableFile, tableFile);
    if (what == Action::Run)
        return;
    QCOMPARE(result.ExitCode, exitCode);
    // The text ends its own last line. Splitting at newlines then lets contains() compare whole
    // lines, so a row can pin one line of a longer text without fixing the others.
    QVERIFY(result.Output.endsWith(u'\n'));
    QVERIFY2(result.Output.split(u'\n').contains(output), qPrintable(result.Output));
}

// The expected texts are the beginnings of the two streams: help goes on after its usage line, and
// a bad option after its message.
void ProgramTest::helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("--version") << "--version" << 0
                               << "Tessomir " + tessomir::ProgramVersion().toUtf8() + "\n"
                               << QByteArray();
    QTest::newRow("--help") << "--help" << 0 << QByteArray("Usage: tessomir [options] [FILE]\n")
                            << QByteArray();
    QTest::newRow("a bad option") << "--bogus" << 1 << QByteArray()
                                  << QByteArray("tessomir: Unknown option 'bogus'.\n");
}

void ProgramTest::helpAndVersionNeedNoDisplay() {
    QFETCH(QString, argument);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    // The X11 platform with no display to connect to: QApplication would abort.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", "");
    // A Wayland session of the tester must not reach the child either, which is to find no desktop
    // at all.
    environment.remove("WAYLAND_DISPLAY");
    QProcess program;
    program.setProcessEnvironment(environment);
    // TESSOMIR_PROGRAM comes from the build and must expand to a string literal, since
    // QStringLiteral takes nothing else.
    program.start(QStringLiteral(TESSOMIR_PROGRAM), {argument});
    QVERIFY(program.waitForFinished());
    // Checked before the exit code, which means nothing for a process that crashed or aborted.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY(program.readAllStandardOutput().startsWith(out));
    QVERIFY(program.readAllStandardError().startsWith(err));
}

void ProgramTest::noDisplayMessage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<bool>("refused");

    QTest::newRow("nothing set") << QStringList{} << QStringList{} << true;
    // A variable that is set but empty names no display, so it is refused just like one that is
    // not set.
    QTest::newRow("set but empty")
        << QStringList{} << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << true;
    QTest::newRow("an X display") << QStringList{} << QStringList{"DISPLAY=:0"} << false;
    QTest::newRow("a Wayland display")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-0"} << false;
    QTest::newRow("a platform in the environment")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << QStringList{} << false;
    QTest::newRow("--platform=") << QStringList{"--platform=vnc"} << QStringList{} << false;
    QTest::newRow("-display") << QStringList{"-display", ":1"} << QStringList{} << false;
    QTest::newRow("a table is no display") << QStringList{"t.dta"} << QStringList{} << true;
}

void ProgramTest::noDisplayMessage() {
    if (!tessomir::system::WindowNeedsDisplay())
        QSKIP("this system always has a desktop to show the window on");
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, refused);

    QProcessEnvironment set;
    // The name is what stands before the first equals sign, the value everything after it:
    // "DISPLAY=:0" gives DISPLAY and ":0". The environment starts empty, so nothing of the
    // tester's session is in it.
    for (const QString& entry : environment)
        set.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    const tessomir::CommandLine run =
        tessomir::ParseCommandLine(QStringList{"/usr/bin/tessomir"} + arguments);
    QCOMPARE(run.What, Action::Run);
    const QString message = tessomir::NoDisplayMessage(run, set);
    QCOMPARE(!message.isEmpty(), refused);
    if (refused) {
        // One newline, and that at the end, means exactly one line.
        QCOMPARE(message.count(u'\n'), 1);
        QVERIFY(message.endsWith(u'\n'));
        QVERIFY(message.startsWith("tessomir: no display"));
        QVERIFY(message.contains("'tessomir --help' works without one"));
    }
}

void ProgramTest::withoutDisplayOneLineAndStatusOne_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("opens"); // the window opens instead
    QTest::newRow("no display") << QStringList{} << false;
    QTest::newRow("no display, a table") << QStringList{"planets.dta"} << false;
    QTest::newRow("an explicit platform still opens")
        << QStringList{"-platform", "offscreen", "planets.dta"} << true;
}

void ProgramTest::withoutDisplayOneLineAndStatusOne() {
    if (!tessomir::system::WindowNeedsDisplay())
        QSKIP("this system always has a desktop to show the window on");
    QFETCH(QStringList, arguments);
    QFETCH(bool, opens);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile table(folder.filePath("planets.dta"));
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write("100 0 0 0\n");
    table.close();

    // An ssh session or a cron job: no display and no platform named; and
    // a home of its own, so that Qt's start leaves the user's alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a platform named in the environment counts as a choice, and the
    // program would then go on to open its window.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("HOME", folder.path());
    environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(TESSOMIR_PROGRAM), arguments);
    // Needed before the branch below: for a program that never started, waitForFinished() would
    // return false as well and look like an open window.
    QVERIFY(program.waitForStarted());
    if (opens) {
        // Still running with its window: it got past the check. Closed here.
        QVERIFY(!program.waitForFinished(2000));
        QVERIFY(!program.readAllStandardError().contains("no display"));
        // Nobody closes the window of the child, so it is killed; waiting afterwards lets QProcess
        // see the end before it is destroyed.
        program.kill();
        QVERIFY(program.waitForFinished());
        return;
    }
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QByteArray error = program.readAllStandardError();
    QCOMPARE(error.count('\n'), 1);
    QVERIFY2(error.startsWith("tessomir: no display to open the window on"), error.constData());
}

// The first line is fixed to name and version; the other facts are looked for one by one, so the
// wording around them is free to change.
void ProgramTest::aboutSaysWhatWhoseAndWhere() {
    const QString about = tessomir::AboutText();
    QVERIFY(about.startsWith("Tessomir " + tessomir::ProgramVersion() + "\n"));
    QVERIFY(about.contains("Estimates the value of a planet"));
    QVERIFY(about.contains("MIT"));
    QVERIFY(about.contains("https://github.com/tessomir/tessomir/issues"));
    QVERIFY(!tessomir::ProgramIcon().isNull());
}

// The pixels built into the program (tessomir.rgba, made from the PNG by
// scripts/icon-pixels.py) show what the PNG shows, at each size the windows
// and the About box have: the PNG as Qt scales it smoothly, which averages
// each square as the script does, to within rounding.
void ProgramTest::iconIsThePngsPicture_data() {
    // The sizes stand in the order QIcon::availableSizes() returns them, because the test compares
    // the lists as a whole.
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::newRow("windows") << tessomir::ProgramIcon()
                             << QList<QSize>{{64, 64}, {32, 32}, {16, 16}};
    QTest::newRow("About box") << tessomir::ProgramPicture() << QList<QSize>{{128, 128}, {64, 64}};
}

void ProgramTest::iconIsThePngsPicture() {
    QFETCH(QIcon, icon);
    QFETCH(QList<QSize>, sizes);
    // ARGB32 keeps colours apart from alpha, not multiplied by it, so that the channels of both
    // pictures can be compared directly.
    const QImage png =
        QImage(QStringLiteral(TESSOMIR_ICON_PNG)).convertToFormat(QImage::Format_ARGB32);
    // Each size asked for divides 256 evenly, for example 256 / 16 = 16, so one shown pixel
    // answers to a whole square of the PNG.
    QCOMPARE(png.size(), QSize(256, 256));
    QCOMPARE(icon.availableSizes(), sizes);
    for (const QSize& size : sizes) {
        const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage scaled = png.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(shown.size(), size);
        // Colour counts as far as it shows through: a clear pixel has none.
        int worst = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QColor one = shown.pixelColor(x, y);
                const QColor other = scaled.pixelColor(x, y);
                // The larger alpha weighs the colour differences. Two clear pixels give 0 whatever
                // their colours; at alpha 128 a red difference of 3 counts as 3 * 128 / 255 = 1
                // and still passes. The alpha difference itself counts in full.
                const int alpha = std::max(one.alpha(), other.alpha());
                worst = std::max({worst, std::abs(one.alpha() - other.alpha()),
                                  std::abs(one.red() - other.red()) * alpha / 255,
                                  std::abs(one.green() - other.green()) * alpha / 255,
                                  std::abs(one.blue() - other.blue()) * alpha / 255});
            }
        QVERIFY2(
            worst <= 1,
            qPrintable(QStringLiteral("%1 pixels: %2 levels off").arg(size.width()).arg(worst)));
    }
}

// A full QApplication, since icons and pixmaps need a GUI application in this process; the child
// runs do not depend on it.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ProgramTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ProgramTest.moc"

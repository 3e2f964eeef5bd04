// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/Program.h"

#include "system/ProgramSystem.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <utility>

#ifndef TESSOMIR_VERSION
#error "TESSOMIR_VERSION comes from CMake's project version"
#endif
#ifndef TESSOMIR_EXAMPLE_FROM_PROGRAM
#error "TESSOMIR_EXAMPLE_FROM_PROGRAM comes from CMake's install folders"
#endif

namespace tessomir {

using system::TypedProgramName;
using system::WindowNeedsDisplay;

namespace {

// In the About box in the user's language; on the console, as the manual
// page, in English.
const char Purpose[] = QT_TRANSLATE_NOOP(
    "Program",
    "Estimates the value of a planet, in percent, for a habitable range of gravity, "
    "temperature and radiation, and brackets it with the known values of a table of planets.");

const char Growing[] = QT_TRANSLATE_NOOP(
    "Program",
    "Add Known Planet\u2026 (Insert) in the window's context menu adds the planet the window "
    "shows, with the value you know it has, to the table file, and brackets with it at once. "
    "Known Planets\u2026 (Ctrl+K) lists the table's records and marks those that gave the "
    "bracket. Import Known Planets\u2026 adds the records of a table someone sent you that "
    "yours lacks, as one change to undo. Rest the pointer on the bracket for the known planets "
    "that gave it, and on \"below Zero\" for the parameter that is out of its range.");

const char Comparing[] = QT_TRANSLATE_NOOP(
    "Program",
    "Keep as Candidate\u2026 (Ctrl+T) keeps the planet shown to compare with others: "
    "Candidates\u2026 (Ctrl+Shift+T) ranks them side by side, worked out again when the range "
    "or the table changes. Known Planets\u2026 also draws the known planets around the planet "
    "shown.");

// QApplication takes its own options out of the arguments, but this parser runs
// before it exists. Accepted and hidden, so that they keep working as in any Qt
// program; the same settings also come from QT_QPA_PLATFORM, QT_STYLE_OVERRIDE...
void AddQtOptions(QCommandLineParser& parser) {
    const char* const withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
        "style",       "stylesheet",         "qmljsdebugger"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

CommandLine Finish(CommandLine::Action what, QString output, int exitCode) {
    CommandLine result;
    result.What = what;
    result.Output = std::move(output);
    result.ExitCode = exitCode;
    return result;
}

} // namespace

QString ProgramVersion() {
    return QStringLiteral(TESSOMIR_VERSION);
}

namespace {

// The icon's picture, built in at these sizes, largest first, each a square of
// four bytes a pixel, red first, row after row (CMakeLists.txt): nothing to
// decode or scale, and nothing to copy from an uncompressed resource before
// the pixmap's own copy.
constexpr int BuiltInSides[] = {128, 64, 32, 16};

// The built-in picture at those of the sizes within [smallest, largest].
QIcon BuiltInIcon(int smallest, int largest) {
    QIcon icon;
    const QByteArray pixels =
        QResource(QStringLiteral(":/tessomir/tessomir.rgba")).uncompressedData();
    qsizetype at = 0;
    for (const int side : BuiltInSides) {
        const qsizetype size = qsizetype(side) * side * 4;
        if (at + size > pixels.size())
            break;
        if (side >= smallest && side <= largest)
            icon.addPixmap(
                QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.constData() + at),
                                          side, side, side * 4, QImage::Format_RGBA8888)));
        at += size;
    }
    return icon;
}

// Made when first asked for, and let go with the application.
QIcon* programIcon = nullptr;
QIcon* programPicture = nullptr;

void LetIconsGo() {
    delete programIcon;
    programIcon = nullptr;
    delete programPicture;
    programPicture = nullptr;
}

const QIcon& Kept(QIcon*& icon, int smallest, int largest) {
    if (icon == nullptr) {
        if (programIcon == nullptr && programPicture == nullptr)
            qAddPostRoutine(LetIconsGo);
        icon = new QIcon(BuiltInIcon(smallest, largest));
    }
    return *icon;
}

} // namespace

QIcon ProgramIcon() {
    // A window hands the display every size its icon has when it is shown:
    // the sizes title bars, task bars and switchers draw, and no larger.
    return Kept(programIcon, 16, 64);
}

QIcon ProgramPicture() {
    return Kept(programPicture, 64, 128);
}

QString AboutText() {
    QString text =
        QCoreApplication::translate("Program", "Tessomir %1\n\n%2\n\n%3\n\nReleased under the MIT "
                                               "licence.\n\nReports and comments:\n%4")
            .arg(ProgramVersion(), QCoreApplication::translate("Program", Purpose),
                 QCoreApplication::translate("Program", Growing) + QStringLiteral("\n\n") +
                     QCoreApplication::translate("Program", Comparing),
                 QString::fromLatin1(ReportsAddress));
#ifdef QT_STATIC
    // Qt is linked in, and its licence asks that the program say so.
    text += QCoreApplication::translate("Program", "\n\nContains Qt %1 (https://www.qt.io), linked "
                                                   "statically, under the GNU LGPL 3.")
                .arg(QString::fromLatin1(qVersion()));
#endif
    return text;
}

QString InstalledExampleTable() {
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .absoluteFilePath(QStringLiteral(TESSOMIR_EXAMPLE_FROM_PROGRAM));
    return QFileInfo(path).isFile() ? QDir::cleanPath(path) : QString();
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    QString program = QFileInfo(arguments.value(0)).fileName();
    if (program.isEmpty())
        program = QStringLiteral("tessomir");
    program = TypedProgramName(program);

    QCommandLineParser parser;
    // Qt's options have one dash ("-platform xcb"); so "-hv" is no pair of flags.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QString::fromUtf8(Purpose) +
        QStringLiteral("\n\nReads the reference table FILE, or planets.dta in the "
                       "current folder when no FILE is given, or else the table "
                       "used last."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("The reference table to read instead of planets.dta."),
        QStringLiteral("[FILE]"));
    AddQtOptions(parser);

    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        // The parser names the program only when a QCoreApplication exists.
        QString text = parser.helpText();
        text = text.mid(text.indexOf(u'\n') + 1);
        return Finish(CommandLine::Action::Help,
                      QStringLiteral("Usage: %1 [options] [FILE]\n").arg(program) + text, 0);
    }
    if (parser.isSet(version))
        return Finish(CommandLine::Action::Version,
                      QStringLiteral("Tessomir %1\n").arg(ProgramVersion()), 0);

    QString error;
    const QStringList files = parser.positionalArguments();
    if (!parsed)
        error = parser.errorText();
    else if (files.size() > 1)
        error = QStringLiteral("Give one table file at most, not %1.").arg(files.size());
    else if (files.size() == 1 && files.front().isEmpty())
        error = QStringLiteral("The table file name is empty.");
    if (!error.isEmpty())
        return Finish(
            CommandLine::Action::Fail,
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, error),
            1);

    CommandLine run;
    run.TableFile = files.value(0);
    run.Program = program;
    run.PlatformGiven =
        parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display"));
    return run;
}

QString NoDisplayMessage(const CommandLine& run, const QProcessEnvironment& environment) {
    if (!WindowNeedsDisplay())
        return {};
    const auto given = [&](const char* name) {
        return !environment.value(QString::fromLatin1(name)).isEmpty();
    };
    if (run.PlatformGiven || given("QT_QPA_PLATFORM") || given("DISPLAY") ||
        given("WAYLAND_DISPLAY"))
        return {};
    const QString program = run.Program.isEmpty() ? QStringLiteral("tessomir") : run.Program;
    return QStringLiteral("%1: no display to open the window on (neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set); '%1 --help' works without one.\n")
        .arg(program);
}

} // namespace tessomir

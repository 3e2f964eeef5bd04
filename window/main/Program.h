// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tessomir {

// What the program says about itself, and what it makes of its command line.

// The project's version, as CMake knows it ("1.0").
QString ProgramVersion();

// The program's icon, the same picture as the desktop entry's, built in at
// the sizes a window's icon is drawn at.
QIcon ProgramIcon();
// The same picture for a box to show at 64 pixels, or 128 on a screen of
// twice the density.
QIcon ProgramPicture();

// The About box's text: name, version, purpose, licence and where reports go.
QString AboutText();

// The example table installed with the program, when it is there; empty
// otherwise (a program run from its build folder).
QString InstalledExampleTable();

// Where users send reports and comments.
inline constexpr char ReportsAddress[] = "https://github.com/tessomir/tessomir/issues";

struct CommandLine {
    enum class Action {
        Run,     // open the window
        Help,    // print Output on stdout and exit with ExitCode (0)
        Version, // the same
        Fail,    // print Output on stderr and exit with ExitCode (1)
    };
    Action What = Action::Run;
    // Run: the table to read instead of planets.dta in the current folder;
    // empty when none was given.
    QString TableFile;
    // Run: the program's name as started, and whether a Qt platform or an X
    // display was named on the command line (-platform, -display).
    QString Program;
    bool PlatformGiven = false;
    QString Output; // ends with a newline
    int ExitCode = 0;
};

// Reads the arguments as main receives them (arguments[0] is the program).
// Needs no QCoreApplication, so that --help and --version work without a
// display. --help or --version anywhere wins over every other argument.
CommandLine ParseCommandLine(const QStringList& arguments);

// What to print on stderr, one line, before exiting with status 1 instead of
// opening the window, which Qt would abort for want of a display: on Linux and
// the other X11 and Wayland systems, when no platform is named (-platform,
// QT_QPA_PLATFORM) and neither -display, DISPLAY nor WAYLAND_DISPLAY gives a
// display. Empty when the window may be tried.
QString NoDisplayMessage(const CommandLine& run, const QProcessEnvironment& environment);

} // namespace tessomir

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <thread>

namespace tessomir::system {

// What the program needs from the operating system beyond the table's file
// (habitability/SystemFile.h), and nothing more: its command line as the
// system hands it over, the console, the font engine, a display, where the
// user's settings are kept, and the desktop's bus. One implementation a
// system (ProgramSystemPosix.cpp, ProgramSystemWin32.cpp); everything else is
// plain Qt.

// The command line's arguments as text, the program's own name first. On
// Windows they come from the wide command line, in UTF-16, which a QString
// keeps exactly, and argv (in the ANSI code page, which may not hold them) is
// not read; elsewhere from argv, in the locale's encoding.
QStringList Arguments(int argc, char* argv[]);

// The table's path as the system handed it over, for the name parsed from
// arguments (Arguments of the same argc and argv): empty for an empty name.
// Elsewhere than on Windows it is the argument's own bytes, which a QString
// does not keep when they are not valid in the locale's encoding: those of
// the last argument that reads as the name.
std::filesystem::path TablePath(const QString& name, const QStringList& arguments, char* argv[]);

// Writes text on the standard output, or the standard error. A Windows program
// of the Windows subsystem has no console of its own: output that was
// redirected goes where it was sent, and otherwise to the console of the
// program that started it, if any, as UTF-16 whatever its code page.
void Print(const QString& text, bool error);

// Before the application object exists: the font engine for a system where
// the usual one draws no text. wine's GDI draws none in line edits through
// Qt's Windows font engine, and FreeType draws the same fonts; a platform
// named in QT_QPA_PLATFORM is kept.
void ChooseFontEngine();

// The program's name as the user types it, from its file's name: Windows
// users type it without ".exe".
QString TypedProgramName(const QString& fileName);

// Whether the window needs a display that DISPLAY or WAYLAND_DISPLAY names,
// as on Linux and the other X11 and Wayland systems, where Qt aborts without
// one. Windows always has a desktop to show it on.
bool WindowNeedsDisplay();

// The folder that QSettings(IniFormat, UserScope) keeps the user's files in,
// found without constructing one; none when the system cannot say.
std::optional<QString> UserSettingsFolder();

// The calling thread, not the main one, gives way to the program's others and
// to the display's server: for work whose result is wanted only later.
void LowerThisThreadsPriority();

// Qt's accessibility on X11 connects to the desktop's session bus when the
// window's first caption is set, and the window's building waits while it
// does. Made once the application exists, this makes that connection on a
// thread of its own, so that the window is built meanwhile and Qt finds it
// made. With no session bus Qt's own attempt fails the same way, here
// instead. On other systems and Qt platforms, which have no such bridge, it
// does nothing. Its end waits for the thread.
class DesktopBusConnection {
public:
    DesktopBusConnection();
    ~DesktopBusConnection();
    DesktopBusConnection(const DesktopBusConnection&) = delete;
    DesktopBusConnection& operator=(const DesktopBusConnection&) = delete;

private:
    std::thread connecting;
};

} // namespace tessomir::system

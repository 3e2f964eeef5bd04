// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "Application.h"
#include "Program.h"
#include "RememberedRange.h"
#include "RememberedTable.h"
#include "TableInUse.h"
#include "Unit1.h"

#include <cstdio>
#include <filesystem>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>
#endif

namespace {

#ifdef _WIN32
// Windows hands the arguments over in UTF-16, which a QString keeps exactly;
// argv holds them in the ANSI code page, which may not.
QStringList Arguments(int, char*[]) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(wide[i]);
    ::LocalFree(wide);
    return arguments;
}

std::filesystem::path TablePath(const QString& name, const QStringList&, char*[]) {
    return std::filesystem::path(name.toStdWString());
}

// A program of the Windows subsystem starts without a console. Output that
// was redirected goes where it was sent; otherwise it goes to the console of
// the program that started this one, if any, as UTF-16, whatever its code
// page.
void Print(const QString& text, bool error) {
    const DWORD which = error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE handle = ::GetStdHandle(which);
    HANDLE console = INVALID_HANDLE_VALUE;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::GetLastError() != ERROR_ACCESS_DENIED)
            return;
        console = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
        handle = console;
    }
    DWORD mode = 0;
    DWORD written = 0;
    if (::GetConsoleMode(handle, &mode)) {
        ::WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
    } else {
        const QByteArray bytes = text.toLocal8Bit();
        ::WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
    }
    if (console != INVALID_HANDLE_VALUE)
        ::CloseHandle(console);
}

// wine's GDI draws no text in line edits through Qt's Windows font engine;
// FreeType draws the same fonts. Windows itself keeps the usual engine.
void ChooseFontEngine() {
    const HMODULE system = ::GetModuleHandleW(L"ntdll.dll");
    if (system != nullptr && ::GetProcAddress(system, "wine_get_version") != nullptr &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}
#else
void ChooseFontEngine() {}

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The table's path as the system handed it over: the argument's own bytes,
// which a QString does not keep when they are not valid in the locale's
// encoding. The argument is the last one that reads as the parsed name.
std::filesystem::path TablePath(const QString& name, const QStringList& arguments, char* argv[]) {
    if (name.isEmpty())
        return {};
    const qsizetype at = arguments.lastIndexOf(name);
    return at > 0 ? std::filesystem::path(argv[at]) : std::filesystem::path(name.toStdString());
}

void Print(const QString& text, bool error) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), error ? stderr : stdout);
}
#endif

} // namespace

int main(int argc, char* argv[]) {
    // Read before QApplication exists, which needs a display: --help and
    // --version do not.
    const QStringList arguments = Arguments(argc, argv);
    const tessomir::CommandLine command = tessomir::ParseCommandLine(arguments);
    if (command.What != tessomir::CommandLine::Action::Run) {
        Print(command.Output, command.What == tessomir::CommandLine::Action::Fail);
        return command.ExitCode;
    }
    // Qt would abort, status 134, with advice to reinstall.
    const QString noDisplay =
        tessomir::NoDisplayMessage(command, QProcessEnvironment::systemEnvironment());
    if (!noDisplay.isEmpty()) {
        const QByteArray text = noDisplay.toLocal8Bit();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
        return 1;
    }

    ChooseFontEngine();
    platform::Application application(argc, argv);
    // The same id as the installed .desktop file, so a desktop shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSOMIR_APP_ID));
    QGuiApplication::setApplicationVersion(tessomir::ProgramVersion());
    QGuiApplication::setWindowIcon(tessomir::ProgramIcon());

    // The table the user chooses is the one to start with next time.
    RememberedTable remembered;
    TableInUse table(remembered.ForStartup(TablePath(command.TableFile, arguments, argv)));
    remembered.Follow(table);
    TForm1 Form1(table);
    // The window opens with the range and planet it was closed with.
    RememberedRange range;
    if (const auto state = range.Get())
        Form1.ShowRange(state->Range, state->Planet);
    Form1.show();
    const int status = application.exec();
    range.Set({Form1.Range(), Form1.Planet()});
    return status;
}

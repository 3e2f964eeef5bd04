// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "system/ProgramSystem.h"

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, whose types they use.
#include <shellapi.h>
#include <shlobj.h>

namespace tessomir::system {

QStringList Arguments(int, char*[]) {
    int count = 0;
    // The returned array and its strings are one block, so the single LocalFree below releases
    // them all, once the loop has copied each string into a QString.
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(wide[i]);
    ::LocalFree(wide);
    return arguments;
}

// The name came from the wide command line without loss, so it converts back exactly and the
// arguments need no search; an empty name gives an empty path.
std::filesystem::path TablePath(const QString& name, const QStringList&, char*[]) {
    return std::filesystem::path(name.toStdWString());
}

void Print(const QString& text, bool error) {
    const DWORD which = error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE handle = ::GetStdHandle(which);
    HANDLE console = INVALID_HANDLE_VALUE;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        // Access denied means that the process already has a console, which will do. After any
        // other failure there is nowhere to write, and the text is dropped.
        if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::GetLastError() != ERROR_ACCESS_DENIED)
            return;
        // Kept apart from handle, so that the end closes only what was opened here and never a
        // standard handle.
        console = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
        handle = console;
    }
    DWORD mode = 0;
    DWORD written = 0;
    // Succeeds only for a console, and so tells one from a file or pipe, where WriteConsoleW would
    // fail; the mode itself is not used.
    if (::GetConsoleMode(handle, &mode)) {
        ::WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
    } else {
        const QByteArray bytes = text.toLocal8Bit();
        ::WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
    }
    if (console != INVALID_HANDLE_VALUE)
        ::CloseHandle(console);
}

// Windows itself keeps the usual engine.
void ChooseFontEngine() {
    const HMODULE system = ::GetModuleHandleW(L"ntdll.dll");
    // Only wine's ntdll exports this function.
    if (system != nullptr && ::GetProcAddress(system, "wine_get_version") != nullptr &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

void LowerThisThreadsPriority() {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
}

// Windows' accessibility needs no bus.
DesktopBusConnection::DesktopBusConnection() = default;
DesktopBusConnection::~DesktopBusConnection() = default;

QString TypedProgramName(const QString& fileName) {
    // In any case of letters: "Tessomir.EXE" loses its last four characters and becomes
    // "Tessomir".
    if (fileName.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        return fileName.chopped(4);
    return fileName;
}

bool WindowNeedsDisplay() {
    return false;
}

std::optional<QString> UserSettingsFolder() {
    // QSettings' folder for the user's INI files there: the roaming
    // application data.
    wchar_t folder[MAX_PATH] = {};
    // With DONT_VERIFY the path comes back even if the folder does not exist yet.
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_DONT_VERIFY, nullptr,
                                  SHGFP_TYPE_CURRENT, folder)))
        return std::nullopt;
    return QDir::fromNativeSeparators(QString::fromWCharArray(folder));
}

} // namespace tessomir::system

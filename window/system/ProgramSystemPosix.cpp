// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "system/ProgramSystem.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <sys/resource.h>
#include <system_error>
#include <unistd.h>

namespace tessomir::system {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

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

void ChooseFontEngine() {}

void LowerThisThreadsPriority() {
#ifdef __linux__
    // Linux gives each thread a nice value of its own.
    const int thread = static_cast<int>(gettid());
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, id_t(thread));
    if (errno == 0)
        setpriority(PRIO_PROCESS, id_t(thread), now + 10);
#endif
}

DesktopBusConnection::DesktopBusConnection() {
    // The X11 platform's bridge is the one that asks for the bus.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    try {
        connecting = std::thread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt connects when it asks, as it always did.
    }
}

DesktopBusConnection::~DesktopBusConnection() {
    if (connecting.joinable())
        connecting.join();
}

QString TypedProgramName(const QString& fileName) {
    return fileName;
}

bool WindowNeedsDisplay() {
#if defined(Q_OS_DARWIN) || defined(Q_OS_ANDROID)
    return false;
#else
    return true;
#endif
}

std::optional<QString> UserSettingsFolder() {
    // QSettings' folder for the user's INI files on freedesktop systems (and
    // in QStandardPaths' test mode, the tests').
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace tessomir::system

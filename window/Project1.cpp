// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "Application.h"
#include "Program.h"
#include "RememberedTable.h"
#include "Unit1.h"

#include <cstdio>
#include <filesystem>

namespace {

// The table's path as the system handed it over: the argument's own bytes,
// which a QString does not keep when they are not valid in the locale's
// encoding. The argument is the last one that reads as the parsed name.
std::filesystem::path TablePath(const QString& name, const QStringList& arguments, char* argv[]) {
    if (name.isEmpty())
        return {};
    const qsizetype at = arguments.lastIndexOf(name);
    return at > 0 ? std::filesystem::path(argv[at]) : std::filesystem::path(name.toStdString());
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before QApplication exists, which needs a display: --help and
    // --version do not.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const tessomir::CommandLine command = tessomir::ParseCommandLine(arguments);
    if (command.What != tessomir::CommandLine::Action::Run) {
        const QByteArray text = command.Output.toLocal8Bit();
        std::FILE* stream = command.What == tessomir::CommandLine::Action::Fail ? stderr : stdout;
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stream);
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

    platform::Application application(argc, argv);
    // The same id as the installed .desktop file, so a desktop shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSOMIR_APP_ID));
    QGuiApplication::setApplicationVersion(tessomir::ProgramVersion());
    QGuiApplication::setWindowIcon(tessomir::ProgramIcon());

    RememberedTable remembered;
    TForm1 Form1(remembered.ForStartup(TablePath(command.TableFile, arguments, argv)), nullptr,
                 &remembered);
    Form1.show();
    return application.exec();
}

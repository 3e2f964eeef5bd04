// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "Application.h"
#include "Program.h"
#include "ProgramSystem.h"
#include "RememberedTable.h"
#include "Unit1.h"

// The system's side of the command line and the console.
using tessomir::Arguments;
using tessomir::ChooseFontEngine;
using tessomir::Print;
using tessomir::TablePath;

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
        Print(noDisplay, true);
        return 1;
    }

    ChooseFontEngine();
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

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "candidates/CandidatesModel.h"
#include "main/Application.h"
#include "main/Program.h"
#include "main/Unit1.h"
#include "settings/RememberedCandidates.h"
#include "settings/RememberedPlaces.h"
#include "settings/RememberedRange.h"
#include "settings/RememberedTable.h"
#include "system/ProgramSystem.h"
#include "tableinuse/TableInUse.h"
#include "texts/Translations.h"

#include <QLocale>
#include <utility>

using namespace tessomir;
using settings::RememberedCandidates;
using settings::RememberedPlaces;
using settings::RememberedRange;
using settings::RememberedTable;
using tableinuse::StartupTableRead;
using tableinuse::TableInUse;
// The system's side of the command line and the console.
using tessomir::system::Arguments;
using tessomir::system::ChooseFontEngine;
using tessomir::system::Print;
using tessomir::system::TablePath;

int main(int argc, char* argv[]) {
    // Read before QApplication exists, which needs a display: --help and
    // --version do not.
    const QStringList arguments = Arguments(argc, argv);
    const CommandLine command = ParseCommandLine(arguments);
    if (command.What != CommandLine::Action::Run) {
        Print(command.Output, command.What == CommandLine::Action::Fail);
        return command.ExitCode;
    }
    // Qt would abort, status 134, with advice to reinstall.
    const QString noDisplay = NoDisplayMessage(command, QProcessEnvironment::systemEnvironment());
    if (!noDisplay.isEmpty()) {
        Print(noDisplay, true);
        return 1;
    }

    // The table the user chooses is the one to start with next time. A large
    // one's read goes on while the application connects to the display.
    RememberedTable remembered;
    StartupTableRead startupTable(
        remembered.ForStartup(TablePath(command.TableFile, arguments, argv)));

    ChooseFontEngine();
    Application application(argc, argv);
    const tessomir::system::DesktopBusConnection bus;
    // The same id as the installed .desktop file, so a desktop shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSOMIR_APP_ID));
    QGuiApplication::setApplicationVersion(ProgramVersion());
    QGuiApplication::setWindowIcon(ProgramIcon());
    // The desktop's language, before any text is made; English looks for no
    // translation at all.
    const tessomir::texts::Translation translation(
        tessomir::texts::TranslationFor(QLocale::system().uiLanguages()));

    TableInUse table(std::move(startupTable));
    remembered.Follow(table);
    // Where the user leaves the other windows, for the next start; made
    // before the window, which it outlives.
    RememberedPlaces places;
    TForm1 Form1(table);
    Form1.RememberPlacesIn(places);
    // The window opens with the range and planet it was closed with.
    RememberedRange range;
    if (const auto state = range.Get())
        Form1.ShowRange(state->Range, state->Planet);
    // The candidates kept, shared with the user's other windows and
    // remembered each time they change.
    RememberedCandidates candidates;
    candidates.Follow(Form1.Candidates());
    Form1.show();
    const int status = application.exec();
    range.Set({Form1.Range(), Form1.Planet()});
    return status;
}

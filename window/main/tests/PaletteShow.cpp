// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The window as the program opens it, on a desktop palette of Palettes.h named
// by the first argument ("light", "dark", "high-contrast"): what a desktop
// with that theme shows. scripts/screenshot.sh captures it; the program
// itself takes its palette from the desktop and chooses none.
#include "main/Application.h"
#include "main/Unit1.h"
#include "tableinuse/TableInUse.h"
#include "testing/Palettes.h"

using namespace tessomir;
using namespace tessomir::tableinuse;
using namespace tessomir::testsupport;

int main(int argc, char* argv[]) {
    tessomir::Application application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QApplication::setPalette(DesktopPalette(arguments.value(1, QStringLiteral("light"))));
    TableInUse table;
    TForm1 Form1(table);
    Form1.show();
    return application.exec();
}

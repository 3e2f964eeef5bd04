#include "Application.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    platform::Application application(argc, argv);
    // The same id as the installed .desktop file, so a desktop shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSOMIR_APP_ID));

    TForm1 Form1;
    Form1.show();
    return application.exec();
}

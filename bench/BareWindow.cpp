// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The least a Qt Widgets program does to show a window of Tessomir's size:
// the baseline of the start-up benchmark. Arguments other than Qt's own are
// taken and ignored, as Tessomir takes its table's name.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Tessomir"));
    // The client size of Tessomir's window as designed.
    label.resize(355, 249);
    label.show();
    return application.exec();
}

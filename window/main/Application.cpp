// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/Application.h"

#include "main/DesignFonts.h"
#include "texts/ErrorBox.h"

namespace tessomir {

using texts::ReportCurrentException;

namespace {

// Hands argc on to QApplication once the fonts' preparation has started.
int& PreparingFonts(int& argc) {
    PrepareFonts();
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(PreparingFonts(argc), argv) {}

Application::~Application() {
    AwaitPreparedFonts();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

} // namespace tessomir

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/Application.h"

#include "main/DesignFonts.h"
#include "texts/ErrorBox.h"

namespace platform {

namespace {

// Hands argc on to QApplication once the fonts' preparation has started.
int& PreparingFonts(int& argc) {
    tessomir::PrepareFonts();
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(PreparingFonts(argc), argv) {}

Application::~Application() {
    tessomir::AwaitPreparedFonts();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

} // namespace platform

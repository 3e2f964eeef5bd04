// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "Application.h"

#include "ErrorBox.h"

namespace platform {

// Catches what a handler throws while Qt delivers an event, before it can unwind into Qt's event
// loop.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Has to run inside the catch block, while the exception is still the current one.
        ReportCurrentException();
        return false;
    }
}

} // namespace platform

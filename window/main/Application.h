// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

namespace tessomir {

// Delivers every event; an error escaping a handler ends that handler only: it
// is reported in the error box and the event loop goes on.
//
// Before QApplication sets itself up, it starts the fonts' preparation
// (PrepareFonts), which goes on meanwhile; it waits for it when it ends.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tessomir

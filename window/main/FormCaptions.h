// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace tessomir {

// The labels of a form's client area: opaque on the button face, each as wide
// as its caption and on top of the controls beside it, the coloured ones in
// their design colours (or lightened to read on a dark face); and the client
// area kept as large as its controls, so that the window scrolls rather than
// clips.
class FormCaptions {
public:
    // Prepares every label of clientArea; give the labels their fonts first.
    explicit FormCaptions(QWidget* clientArea);

    // Sets label's caption and fits it; false when it already read so.
    bool Set(QLabel* label, const QString& text);
    // The coloured captions against face, the colour the labels fill with.
    void ShowColours(const QColor& face);

private:
    void FitClientArea();

    QWidget* clientArea;
    // The coloured labels, each with its colour from the form's design.
    std::vector<std::pair<QLabel*, QColor>> coloured;
};

} // namespace tessomir

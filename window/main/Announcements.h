// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QLabel;
class QSlider;

namespace tessomir {

// What a screen reader hears of the form's changes, which it does not find
// out by itself.
class Announcements {
public:
    // A label's caption is its accessible name; a screen reader hears of a
    // new one only when told.
    static void CaptionChanged(QLabel* label);
    // A slider's value as the eye reads it beside it, in its readout.
    static void SliderReads(QSlider* slider, const QString& readout);
};

} // namespace tessomir

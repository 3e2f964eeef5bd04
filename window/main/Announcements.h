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
    // The results, in a slider's description: heard where the slider is,
    // without moving the focus to them.
    static void SliderDescribes(QSlider* slider, const QString& results);
};

} // namespace tessomir

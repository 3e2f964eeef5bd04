// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/Announcements.h"

#include <QAccessible>
#include <QLabel>
#include <QSlider>

namespace tessomir {

void Announcements::CaptionChanged(QLabel* label) {
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void Announcements::SliderDescribes(QSlider* slider, const QString& results) {
    // Tells a screen reader itself, when the text is new.
    slider->setAccessibleDescription(results);
}

} // namespace tessomir

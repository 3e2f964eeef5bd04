// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

namespace tessomir {

// The application's style, but with a slider's tick marks drawn in
// TickColour of the slider's own palette. Fusion draws them a shade darker
// than the window, which vanishes on a dark palette.
class SliderTicks : public QProxyStyle {
    Q_OBJECT
public:
    SliderTicks();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace tessomir

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/SliderTicks.h"

#include "main/CaptionColours.h"

#include <QApplication>
#include <QPainter>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <algorithm>

namespace tessomir {

namespace {

// Ticks at Fusion's places: one per interval, under the centre of the handle
// at that value, the end ticks a pixel shorter.
void DrawTicks(const QStyle& style, const QStyleOptionSlider& slider, QPainter& painter,
               const QWidget* widget) {
    const bool horizontal = slider.orientation == Qt::Horizontal;
    const QRect& rect = slider.rect;
    const int length = style.pixelMetric(QStyle::PM_SliderLength, &slider, widget);
    const int tickSize = style.pixelMetric(QStyle::PM_SliderTickmarkOffset, &slider, widget);
    // The handle's centre travels one handle length less than the full side, so values are mapped
    // onto this span and then moved by length / 2. With a width of 200, a handle of 20 and a range
    // of 0 to 100, value 50 maps to 90 of 180, and its tick lands at 100, the middle.
    const int span = (horizontal ? rect.width() : rect.height()) - length;
    // Without a tick interval the single step spaces the ticks. The floor of 1 keeps the loop
    // below advancing when both are 0.
    const int interval =
        std::max(slider.tickInterval > 0 ? slider.tickInterval : slider.singleStep, 1);
    // QSlider gives TicksLeft the value of TicksAbove and TicksRight that of TicksBelow, so these
    // two flags serve a vertical slider as well.
    const bool before = slider.tickPosition & QSlider::TicksAbove;
    const bool after = slider.tickPosition & QSlider::TicksBelow;

    painter.save();
    painter.setPen(TickColour(slider.palette.color(QPalette::Button),
                              slider.palette.color(QPalette::ButtonText)));
    for (int value = slider.minimum; value <= slider.maximum;) {
        const int at = (horizontal ? rect.left() : rect.top()) +
                       QStyle::sliderPositionFromValue(slider.minimum, slider.maximum, value, span,
                                                       slider.upsideDown) +
                       length / 2;
        const int extra = value == slider.minimum || value == slider.maximum ? 1 : 2;
        if (horizontal) {
            if (before)
                painter.drawLine(at, rect.top() + extra, at, rect.top() + tickSize);
            if (after)
                painter.drawLine(at, rect.bottom() - extra, at, rect.bottom() - tickSize);
        } else {
            if (before)
                painter.drawLine(rect.left() + extra, at, rect.left() + tickSize, at);
            if (after)
                painter.drawLine(rect.right() - extra, at, rect.right() - tickSize, at);
        }
        // The loop's condition still holds at the maximum, and the step below would yield the
        // maximum again, so without this break the loop would never end. A range of 0 to 10 with
        // interval 4 gives 0, 4, 8, 10.
        if (value == slider.maximum)
            break;
        // The last tick marks the maximum even when the interval skips it.
        value = value > slider.maximum - interval ? slider.maximum : value + interval;
    }
    painter.restore();
}

} // namespace

// The same style as the application's, by name; the default one otherwise.
SliderTicks::SliderTicks() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

// Paints a slider with ticks in two passes: the base style draws it without its tick marks, then
// DrawTicks adds them. Any other control, or a slider without ticks to draw, goes to the base
// style unchanged.
void SliderTicks::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || slider == nullptr || !(slider->subControls & SC_SliderTickmarks) ||
        slider->tickPosition == QSlider::NoTicks) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The option is const and belongs to the caller, so the tick flag is cleared in a copy.
    QStyleOptionSlider rest = *slider;
    rest.subControls &= ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
    DrawTicks(*this, *slider, *painter, widget);
}

} // namespace tessomir

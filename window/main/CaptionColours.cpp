// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/CaptionColours.h"

#include <algorithm>
#include <cmath>

namespace tessomir {

namespace {

// Undoes sRGB's transfer curve for a channel in 0 to 1, since luminance weights hold only for
// linear light: 0.5 becomes about 0.214.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The channels between two colours, a fraction of the way from `from`.
QColor Blend(const QColor& from, const QColor& to, int step, int steps) {
    // Multiplies before the integer division, which would otherwise give 0 for every step below
    // steps.
    const auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& one, const QColor& other) {
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    // Taking max and min makes the arguments' order irrelevant; black against itself gives 0.05 /
    // 0.05 = 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool IsDarkFace(const QColor& face) {
    // The two ratios meet at a luminance of about 0.179; a tie counts as light.
    return ContrastRatio(face, Qt::white) > ContrastRatio(face, Qt::black);
}

QColor CaptionColour(const QColor& design, const QColor& face) {
    if (!IsDarkFace(face) || ContrastRatio(design, face) >= TextContrast)
        return design;
    const QColor hsl = design.toHsl();
    // Whole steps of lightness, so that the colour shown is the one measured.
    for (int lightness = hsl.lightness() + 1; lightness <= 255; ++lightness) {
        // A grey's hue is -1, which fromHsl accepts, so greys stay grey.
        const QColor lighter =
            QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
        if (ContrastRatio(lighter, face) >= TextContrast)
            return lighter;
    }
    return QColor(Qt::white);
}

QColor TickColour(const QColor& face, const QColor& text) {
    constexpr int Steps = 64;
    // Stops short of Steps, where the blend would be text itself. Black text on white ends at step
    // 27, grey 148, about 3.03:1.
    for (int step = 1; step < Steps; ++step) {
        const QColor tick = Blend(face, text, step, Steps);
        if (ContrastRatio(tick, face) >= GraphicContrast)
            return tick;
    }
    return text.toRgb();
}

} // namespace tessomir

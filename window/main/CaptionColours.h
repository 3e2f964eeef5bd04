// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace tessomir {

// The colours the captions and the slider ticks are drawn in, from the colours
// of the palette they are drawn on. Contrast is WCAG 2's: the ratio of the
// lighter relative luminance plus 0.05 to the darker plus 0.05, 1 to 21.

// What text needs against its background to be read with ease (WCAG AA).
inline constexpr double TextContrast = 4.5;
// What a graphic that carries meaning needs (WCAG 2.1, non-text contrast).
inline constexpr double GraphicContrast = 3.0;

// WCAG 2's relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);

double ContrastRatio(const QColor& one, const QColor& other);

// Whether a face is dark: white text stands out on it more than black.
bool IsDarkFace(const QColor& face);

// The colour a caption designed in `design` is shown in on `face`: the design
// colour itself on a light face, whatever its contrast, as it was drawn, and
// on a dark face where it reaches TextContrast; otherwise the same hue,
// lightened (HSL) just enough to reach it.
// A dark face is darker than the luminance at which white reaches 4.58:1, so
// white, where every hue ends, always gets there.
QColor CaptionColour(const QColor& design, const QColor& face);

// The slider ticks' colour: the face moved towards the palette's text colour
// until it reaches GraphicContrast, so that ticks read as a scale, not as
// text; the text colour itself if even that falls short.
QColor TickColour(const QColor& face, const QColor& text);

} // namespace tessomir

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QSize>
#include <span>

class QWidget;

namespace tessomir::settings {
class RememberedPlaces;
} // namespace tessomir::settings

namespace tessomir::screen {

// Where the main window's other windows open: whole inside the screen's
// available area (never under a panel, never with a title bar out of reach),
// beside the main window where there is room, and the next time where the
// user left them.

// The sides of the main window a window may open at, in the order tried.
enum class Side { Right, Left, Below };

// The frame a window of frame size opens with beside main (the main window's
// frame) inside available (the available area of main's screen): at the first
// of sides where it lies whole inside the area, a small gap from main, level
// with main's top (below: with its left edge) and slid along that side as far
// as the area asks; where no side has room, at the first side, slid into the
// area over main. A frame larger than the area is cut to the area's size.
QRect PlaceBeside(QSize size, const QRect& main, const QRect& available,
                  std::span<const Side> sides);

// Whether frame lies whole inside one of the areas.
bool InsideOne(const QRect& frame, std::span<const QRect> areas);

// Sizes and places window, one of main's windows not yet shown, beside main
// (PlaceBeside). With places: where the user left it last time instead, when
// that still lies whole inside a screen's available area; and remembers
// there, by the window's object name, where the user leaves it each time it
// is closed and as the program ends with it open. places must outlive
// window.
void OpenBeside(QWidget& window, const QWidget& main, std::span<const Side> sides,
                settings::RememberedPlaces* places);

} // namespace tessomir::screen

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "screen/WindowPlacement.h"

#include "settings/RememberedPlaces.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tessomir::screen {

namespace {

// Between the main window's frame and the window beside it.
constexpr int Gap = 8;

// Start moved no further than into [low, high]; low wins when the two cross
// (the top of a frame taller than the area stays reachable).
int Slid(int start, int low, int high) {
    return std::max(low, std::min(start, high));
}

QRect AtSide(Side side, QSize size, const QRect& main, const QRect& available) {
    const int lowestTop = available.bottom() + 1 - size.height();
    const int lowestLeft = available.right() + 1 - size.width();
    switch (side) {
    case Side::Right:
        return {QPoint(main.right() + 1 + Gap, Slid(main.top(), available.top(), lowestTop)), size};
    case Side::Left:
        return {
            QPoint(main.left() - Gap - size.width(), Slid(main.top(), available.top(), lowestTop)),
            size};
    case Side::Below:
        return {QPoint(Slid(main.left(), available.left(), lowestLeft), main.bottom() + 1 + Gap),
                size};
    }
    return {};
}

// Remembers where the user leaves the window it watches.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget& window, settings::RememberedPlaces& places)
        : QObject(&window), window(window), places(places) {
        window.installEventFilter(this);
        // The program's end closes no window of the main window's: it takes
        // them down with it.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
            if (this->window.isVisible())
                Keep();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Closed or hidden by the program; minimising hides it too, but
        // as the window system's own event.
        if (watched == &window && event->type() == QEvent::Hide && !event->spontaneous())
            Keep();
        return QObject::eventFilter(watched, event);
    }

private:
    void Keep() {
        if (window.windowState() &
            (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        places.Set(window.objectName(), window.frameGeometry());
    }

    QWidget& window;
    settings::RememberedPlaces& places;
};

} // namespace

QRect PlaceBeside(QSize size, const QRect& main, const QRect& available,
                  std::span<const Side> sides) {
    size = size.boundedTo(available.size());
    for (const Side side : sides) {
        const QRect frame = AtSide(side, size, main, available);
        if (available.contains(frame))
            return frame;
    }
    QRect frame = AtSide(sides.empty() ? Side::Right : sides.front(), size, main, available);
    frame.moveLeft(Slid(frame.left(), available.left(), available.right() + 1 - size.width()));
    frame.moveTop(Slid(frame.top(), available.top(), available.bottom() + 1 - size.height()));
    return frame;
}

bool InsideOne(const QRect& frame, std::span<const QRect> areas) {
    return frame.isValid() && std::any_of(areas.begin(), areas.end(),
                                          [&](const QRect& area) { return area.contains(frame); });
}

void OpenBeside(QWidget& window, const QWidget& main, std::span<const Side> sides,
                settings::RememberedPlaces* places) {
    // The window system's frame round the window, as round the main window:
    // the window has none of its own before it is shown.
    const QRect mainFrame = main.frameGeometry();
    const QRect mainInside = main.geometry();
    const QMargins frame(mainInside.left() - mainFrame.left(), mainInside.top() - mainFrame.top(),
                         mainFrame.right() - mainInside.right(),
                         mainFrame.bottom() - mainInside.bottom());
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    const QScreen* screen = main.screen();
    const QRect available = screen != nullptr ? screen->availableGeometry()
                                              : QRect(mainFrame.topLeft(), QSize(640, 480));

    const std::optional<QRect> left =
        places != nullptr ? places->Get(window.objectName()) : std::nullopt;
    QRect placed;
    if (left && InsideOne(*left, areas))
        placed = *left;
    else
        placed = PlaceBeside(left ? left->size() : window.size().grownBy(frame), mainFrame,
                             available, sides);
    window.resize(placed.size().shrunkBy(frame));
    // A window's place is that of its frame.
    window.move(placed.topLeft());
    if (places != nullptr)
        new PlaceKeeper(window, *places);
}

} // namespace tessomir::screen

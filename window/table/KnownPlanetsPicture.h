// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/evaluation/RecordStanding.h"
#include "habitability/evaluation/ReferenceScan.h"

#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessomir::tableinuse {
class TableInUse;
} // namespace tessomir::tableinuse

namespace tessomir::table {

class KnownPlanetsWindow;

// The known planets around the planet shown: each record a point, across its
// distance in deviations from the planet (the distance that picks the
// average) and up its value, both axes fitted to the points shown. Records at
// least as close in every deviation are upward triangles, those at least as
// far downward ones, the rest crosses, each kind in a colour of its own as
// well; the records that gave the low, the average and the high are ringed
// and lettered, and the bracket is drawn at distance 0. When the known planets
// disagree, the rings of the low's and the high's records say so. Points on
// one pixel are drawn once, darker for more.
//
// The wheel and +, - and 0 show the planet's neighbourhood larger and back;
// the arrow keys step from point to point, nearest first, and Enter chooses
// the point's record. Screen readers get its points as children.
//
// Drawn when shown, at most once a frame while the planet moves.
class KnownPlanetsPicture : public QWidget {
    Q_OBJECT
public:
    explicit KnownPlanetsPicture(const tableinuse::TableInUse& table, QWidget* parent = nullptr);

    // The planet's sorted deviations and the records of its bracket; none
    // without a bracket.
    void ShowPlanet(const std::optional<std::array<double, 3>>& sorted,
                    const std::optional<habitability::evaluation::BracketSources>& sources);
    // The records selected in the list, marked (the first few of many).
    void ShowSelected(std::vector<std::int32_t> records);

    // A letter beside a ringed record: "L", "A", "H", or more where one
    // record gave several.
    struct Letter {
        std::int32_t Record = -1;
        QString Text;
        QRect Place;
    };
    // What is drawn where, for the size, the planet and the zoom now.
    struct Layout {
        // Inside the axes, which run along its left and bottom edges.
        QRect Plot;
        // Where the points lie, clear of the axes by a ring and more.
        QRect Points;
        // The scales: distance 0 to DistanceEnd across, ValueLow to
        // ValueHigh up, with a tick every step.
        double DistanceEnd = 10;
        double DistanceStep = 5;
        std::int32_t ValueLow = 0;
        std::int32_t ValueHigh = 100;
        std::int32_t ValueStep = 25;
        // The farthest record of all, whatever the zoom.
        double Farthest = 0;
        // The ringed records that explain the bracket, and their letters.
        std::vector<std::int32_t> Ringed;
        std::vector<Letter> Letters;
        // The low's and the high's records when the known planets disagree.
        std::optional<habitability::evaluation::Disagreement> Disagreeing;
    };
    const Layout& LaidOut();

    // Where a point of that distance and value is drawn (clamped to the
    // points' area), and the record drawn nearest to a place, within a few
    // pixels; -1 for none.
    QPoint PointOf(double distance, std::int32_t value) const;
    std::int32_t RecordAt(QPoint place) const;

    // How many times larger than all the neighbourhood is shown: 1, 2, 4, ...
    int Magnification() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user clicked the point of record (its index in the table), or
    // pressed Enter on it.
    void RecordChosen(std::int32_t record);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class PictureAccessible;
    friend class PointAccessible;

    using Standing = habitability::evaluation::Standing;
    static constexpr std::size_t Kinds = 3;
    struct Colours {
        std::array<QColor, Kinds> Of;
        QColor Disagree;
        QColor Text;
        QColor Face;
        QColor Selected;
    };
    // Each record's distance and standing, as worked out for the planet now.
    struct Placed {
        double Distance = 0;
        Standing Kind = Standing::Neither;
    };
    Colours ColoursNow() const;
    void Changed();
    // The scales, the points' layer and the letters, for the table, the
    // planet, the size and the zoom now.
    void Compute();
    QRect Plot() const;
    std::int32_t Count() const;
    // Whether a point of that distance is drawn at the zoom now.
    bool Shown(double distance) const;
    void PlaceLetters();
    // The legend's entries: a kind, disagreement (Kinds) or a text alone,
    // and where each is drawn.
    std::vector<std::pair<std::size_t, QString>> Legend() const;
    std::vector<QPoint>
    LegendPlaces(const std::vector<std::pair<std::size_t, QString>>& entries) const;
    void DrawLegend(QPainter& painter, const Colours& colours) const;
    void DrawAxes(QPainter& painter, const Colours& colours) const;
    void DrawBracket(QPainter& painter, const Colours& colours) const;
    void DrawMarks(QPainter& painter, const Colours& colours) const;
    void DrawLetters(QPainter& painter, const Colours& colours) const;
    // The record gave the low or the high of a bracket whose low lies above
    // its high.
    bool Disagrees(std::int32_t record) const;
    void Zoom(int by);
    // Steps the current point by that many places in the order nearest
    // first, or to the nearest (first) or farthest (last).
    void Step(std::ptrdiff_t by);
    void StepTo(std::size_t rank);
    void MakeCurrent(std::int32_t record);
    void TellFocus();

    // For the accessible interfaces and the tooltip, worked out when asked.
    // The record's line, four numbers, standing, distance and part in the
    // bracket.
    QString PointText(std::int32_t record) const;
    // How many records of each standing, and the bracket's records.
    QString Summary() const;
    // The points a screen reader is shown as children: the current one
    // first, then the bracket's records.
    std::vector<std::int32_t> Exposed() const;
    std::int32_t Current() const { return current; }
    bool IsSelected(std::int32_t record) const;

    const tableinuse::TableInUse& table;
    std::optional<std::array<double, 3>> sorted;
    std::optional<habitability::evaluation::BracketSources> sources;
    std::vector<Placed> placed;
    Layout layout;
    int zoom = 0;
    // The points drawn, as computed for the plot's size, from how many of
    // each kind fall on each pixel.
    QImage points;
    std::vector<std::uint32_t> pixelCounts;
    bool stale = true;
    // The records nearest first, made when a key first steps after a change.
    std::vector<std::int32_t> order;
    bool orderStale = true;
    std::int32_t current = -1;
    std::size_t currentRank = 0;
    std::vector<std::int32_t> selected;
    // The plot's place, for the size it was measured at.
    mutable QRect plot;
    mutable QSize plotFor;
    // Draws at most once each interval while the planet moves.
    QTimer frame;
};

// Puts picture in the Known Planets window under its list, next in the Tab
// order; a point chosen selects its record in the list, and the list's
// selection is marked in the picture.
void AttachPicture(KnownPlanetsWindow& window, KnownPlanetsPicture* picture);

// When the known planets disagree (a record at least as far everywhere has a
// higher value than one at least as close), so that the bracket's low lies
// above its high: a sentence saying so, after a blank line; otherwise empty.
QString DisagreementNote(const habitability::evaluation::BracketSources& sources);

} // namespace tessomir::table

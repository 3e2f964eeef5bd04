// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/evaluation/ReferenceScan.h"

#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

namespace tessomir::table {

class KnownPlanetsWindow;
class TableInUse;

// The known planets around the planet shown: each record a point, across its
// distance in deviations from the planet (the distance that picks the
// average) and up its value. Records at least as close in every deviation
// are upward triangles, those at least as far downward ones, the rest
// crosses, each kind in a colour of its own as well; the records that gave
// the low, the average and the high are ringed and lettered, the bracket is
// drawn at distance 0, and records that disagree with the bracket (a farther
// one above a nearer one) are ringed too. Points on one pixel are drawn once,
// darker for more.
//
// Drawn when shown, at most once a frame while the planet moves.
class KnownPlanetsPicture : public QWidget {
    Q_OBJECT
public:
    explicit KnownPlanetsPicture(const TableInUse& table, QWidget* parent = nullptr);

    // The planet's sorted deviations and the records of its bracket; none
    // without a bracket.
    void ShowPlanet(const std::optional<std::array<double, 3>>& sorted,
                    const std::optional<habitability::evaluation::BracketSources>& sources);

    // Where a point of that distance and value is drawn (clamped to the
    // plot), and the record drawn nearest to a place, within a few pixels;
    // -1 for none.
    QPoint PointOf(double distance, std::int32_t value) const;
    std::int32_t RecordAt(QPoint place) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user clicked the point of record (its index in the table).
    void RecordClicked(std::int32_t record);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum Kind { Closer, Farther, Neither, Kinds };
    struct Colours {
        std::array<QColor, Kinds> Of;
        QColor Disagree;
        QColor Text;
        QColor Face;
    };
    Colours ColoursNow() const;
    void Changed();
    // The scales and the points' layer, for the table and planet now.
    void Compute();
    QRect Plot() const;
    Kind KindOf(const habitability::table::ReferenceRecord& record) const;
    double DistanceOf(const habitability::table::ReferenceRecord& record) const;
    bool Disagrees(const habitability::table::ReferenceRecord& record, Kind kind) const;
    void DrawLegend(QPainter& painter, const Colours& colours) const;
    void DrawAxes(QPainter& painter, const Colours& colours) const;
    void DrawBracket(QPainter& painter, const Colours& colours) const;

    const TableInUse& table;
    std::optional<std::array<double, 3>> sorted;
    std::optional<habitability::evaluation::BracketSources> sources;
    // The scales: distance 0 to farthest across, lowest to highest value up.
    double farthest = 10;
    std::int32_t lowest = 0;
    std::int32_t highest = 100;
    // The points drawn, as computed for the plot's size.
    QImage points;
    std::int32_t disagreeing = 0;
    bool stale = true;
    // The plot's place, for the size it was measured at.
    mutable QRect plot;
    mutable QSize plotFor;
    // Draws at most once each interval while the planet moves.
    QTimer frame;
};

// Puts picture in the Known Planets window under its list; a click on a point
// selects that record in the list.
void AttachPicture(KnownPlanetsWindow& window, KnownPlanetsPicture* picture);

// When the known planets disagree (a record at least as far everywhere has a
// higher value than one at least as close), so that the bracket's low lies
// above its high: a sentence saying so, after a blank line; otherwise empty.
QString DisagreementNote(const habitability::evaluation::BracketSources& sources);

} // namespace tessomir::table

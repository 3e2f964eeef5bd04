// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "table/KnownPlanetsPicture.h"

#include "table/KnownPlanetsModel.h"
#include "table/KnownPlanetsWindow.h"
#include "table/TableInUse.h"

#include <QBoxLayout>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QTableView>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tessomir::table {

namespace {

using habitability::table::ReferenceRecord;

// Far enough for any record of an in-range planet, whose three deviations lie
// from 0 to 100; farther ones are drawn at the right edge.
constexpr double FarthestShown = 300;
// Values beyond these are drawn at the top or bottom edge.
constexpr std::int32_t ValueLimit = 1000;
// How near the pointer must come to a point to name it.
constexpr int PickRadius = 5;
// At least this many milliseconds between drawings while the planet moves.
constexpr int FrameMs = 30;

// The records that take part in the bracket.
std::int32_t Count(const habitability::table::ReferenceTable& table) {
    return std::clamp(table.LastIndex + 1, 0, habitability::table::ReferenceCapacity);
}

// A number a scale ends at: 10, 20, 50, 100, 200, ... at least value.
double RoundScale(double value) {
    double step = 10;
    while (true) {
        for (double factor : {1.0, 2.0, 5.0})
            if (step * factor >= value)
                return step * factor;
        step *= 10;
    }
}

// The shapes of the three kinds, 7 by 7 pixels: upward triangle, downward
// triangle, cross.
using Stamp = std::array<const char*, 7>;
constexpr std::array<Stamp, 3> Stamps = {{
    {"   #   ", "   #   ", "  ###  ", "  ###  ", " ##### ", " ##### ", "#######"},
    {"#######", " ##### ", " ##### ", "  ###  ", "  ###  ", "   #   ", "   #   "},
    {"       ", " #   # ", "  # #  ", "   #   ", "  # #  ", " #   # ", "       "},
}};

// The pixels of a stamp, as offsets from its centre.
using Pixels = std::vector<QPoint>;
const Pixels& PixelsOf(std::size_t kind) {
    static const std::array<Pixels, 3> pixels = [] {
        std::array<Pixels, 3> all;
        for (std::size_t k = 0; k < Stamps.size(); ++k)
            for (int row = 0; row < 7; ++row)
                for (int column = 0; column < 7; ++column)
                    if (Stamps[k][std::size_t(row)][column] == '#')
                        all[k].emplace_back(column - 3, row - 3);
        return all;
    }();
    return pixels[kind];
}

// Paints the shape of kind in colour at x, y (its centre) on image, as
// opaque as alpha, over what is there.
void StampAt(QImage& image, int x, int y, std::size_t kind, QRgb colour, int alpha) {
    const int r = qRed(colour) * alpha / 255;
    const int g = qGreen(colour) * alpha / 255;
    const int b = qBlue(colour) * alpha / 255;
    const int keep = 255 - alpha;
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine() / 4;
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (const QPoint& offset : PixelsOf(kind)) {
        const int px = x + offset.x();
        const int py = y + offset.y();
        if (px < 0 || py < 0 || px >= width || py >= height)
            continue;
        QRgb& pixel = pixels[py * stride + px];
        const QRgb under = pixel;
        pixel = qRgba(r + qRed(under) * keep / 255, g + qGreen(under) * keep / 255,
                      b + qBlue(under) * keep / 255, alpha + qAlpha(under) * keep / 255);
    }
}

} // namespace

KnownPlanetsPicture::KnownPlanetsPicture(const TableInUse& table, QWidget* parent)
    : QWidget(parent), table(table) {
    setObjectName(QStringLiteral("KnownPlanetsPicture"));
    setMouseTracking(false);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAccessibleName(tr("The known planets around the planet shown"));
    frame.setSingleShot(true);
    frame.setInterval(FrameMs);
    connect(&frame, &QTimer::timeout, this, [this] {
        if (stale)
            update();
    });
}

QSize KnownPlanetsPicture::sizeHint() const {
    return {520, 260};
}

QSize KnownPlanetsPicture::minimumSizeHint() const {
    return {240, 160};
}

void KnownPlanetsPicture::ShowPlanet(
    const std::optional<std::array<double, 3>>& deviations,
    const std::optional<habitability::evaluation::BracketSources>& bracket) {
    sorted = deviations;
    sources = bracket;
    Changed();
}

void KnownPlanetsPicture::Changed() {
    stale = true;
    // The first change of a move is drawn at once; the rest at most once a
    // frame, so that the sliders never wait for the picture.
    if (!frame.isActive()) {
        update();
        frame.start();
    }
}

QRect KnownPlanetsPicture::Plot() const {
    // Measured once a size and font: every point asks.
    if (plotFor != size()) {
        const int text = fontMetrics().height();
        const int left = fontMetrics().horizontalAdvance(QStringLiteral("-1000")) + 8;
        plot = QRect(QPoint(left, text * 2 + 6), QPoint(width() - 12, height() - text * 2 - 8));
        plotFor = size();
    }
    return plot;
}

double KnownPlanetsPicture::DistanceOf(const ReferenceRecord& record) const {
    const auto& [a, b, c] = *sorted;
    return std::abs(record.Dev1 - a) + std::abs(record.Dev2 - b) + std::abs(record.Dev3 - c);
}

KnownPlanetsPicture::Kind KnownPlanetsPicture::KindOf(const ReferenceRecord& record) const {
    const auto& [a, b, c] = *sorted;
    if (record.Dev1 <= a && record.Dev2 <= b && record.Dev3 <= c)
        return Closer;
    if (record.Dev1 >= a && record.Dev2 >= b && record.Dev3 >= c)
        return Farther;
    return Neither;
}

bool KnownPlanetsPicture::Disagrees(const ReferenceRecord& record, Kind kind) const {
    // A bracket whose low lies above its high: the records at least as far
    // that lie above the high, and those at least as close below the low.
    if (!sources || sources->Values.Lower <= sources->Values.Upper)
        return false;
    return (kind == Farther && record.Value > sources->Values.Upper) ||
           (kind == Closer && record.Value < sources->Values.Lower);
}

QPoint KnownPlanetsPicture::PointOf(double distance, std::int32_t value) const {
    const QRect plot = Plot();
    const double across = std::clamp(distance / farthest, 0.0, 1.0);
    const double up = std::clamp(double(std::clamp(value, lowest, highest) - lowest) /
                                     double(std::max(1, highest - lowest)),
                                 0.0, 1.0);
    // Both products lie from 0 up, where adding a half and truncating rounds.
    return {plot.left() + int(across * (plot.width() - 1) + 0.5),
            plot.bottom() - int(up * (plot.height() - 1) + 0.5)};
}

KnownPlanetsPicture::Colours KnownPlanetsPicture::ColoursNow() const {
    // Okabe and Ito's colours, which colour-blind eyes tell apart; lighter
    // ones on a dark face. The shapes tell the kinds apart without them.
    Colours colours;
    colours.Face = palette().color(QPalette::Base);
    colours.Text = palette().color(QPalette::Text);
    const bool dark = colours.Face.lightnessF() < 0.5;
    colours.Of[Closer] = dark ? QColor(0x56, 0xB4, 0xE9) : QColor(0x00, 0x72, 0xB2);
    colours.Of[Farther] = dark ? QColor(0xE6, 0x9F, 0x00) : QColor(0xD5, 0x5E, 0x00);
    colours.Of[Neither] = dark ? QColor(0xB0, 0xB0, 0xB0) : QColor(0x60, 0x60, 0x60);
    colours.Disagree = dark ? QColor(0xF0, 0x8C, 0xD0) : QColor(0xA0, 0x2C, 0x7A);
    return colours;
}

void KnownPlanetsPicture::Compute() {
    // While the planet moves, drawing takes at most a fifth of the time.
    QElapsedTimer took;
    took.start();
    const auto adapt = qScopeGuard(
        [this, &took] { frame.setInterval(std::max(FrameMs, int(took.elapsed()) * 4)); });
    stale = false;
    disagreeing = 0;
    const QRect plot = Plot();
    points = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    points.fill(Qt::transparent);
    if (!sorted || plot.width() < 8 || plot.height() < 8)
        return;
    const habitability::table::ReferenceTable& records = table.Table();
    const std::int32_t count = Count(records);

    // The scales first, from every record and the bracket.
    double far = 0;
    std::int32_t low = 0;
    std::int32_t high = 100;
    for (std::int32_t k = 0; k < count; ++k) {
        const ReferenceRecord& record = records.Records[std::size_t(k)];
        far = std::max(far, DistanceOf(record));
        low = std::min(low, record.Value);
        high = std::max(high, record.Value);
    }
    if (sources) {
        low = std::min({low, sources->Values.Lower, sources->Values.Upper});
        high = std::max({high, sources->Values.Lower, sources->Values.Upper});
    }
    farthest = RoundScale(std::clamp(far, 10.0, FarthestShown));
    lowest = std::max(low, -ValueLimit);
    highest = std::min(high, ValueLimit);

    // Then how many points of each kind fall on each pixel.
    const int width = plot.width();
    const int height = plot.height();
    std::vector<std::uint32_t> counts(std::size_t(width) * std::size_t(height) * Kinds);
    std::vector<std::int32_t> disagree;
    for (std::int32_t k = 0; k < count; ++k) {
        const ReferenceRecord& record = records.Records[std::size_t(k)];
        const Kind kind = KindOf(record);
        const QPoint at = PointOf(DistanceOf(record), record.Value) - plot.topLeft();
        ++counts[(std::size_t(at.y()) * std::size_t(width) + std::size_t(at.x())) * Kinds + kind];
        if (Disagrees(record, kind))
            ++disagreeing;
    }

    // Each pixel's points drawn once, darker for more (towards the text's
    // colour, so that one point reads as well as many); the few points of a
    // kind over the many of another.
    const Colours colours = ColoursNow();
    constexpr std::size_t Shades = 6;
    std::array<std::array<QRgb, Shades>, Kinds> shades;
    for (std::size_t kind = 0; kind < Kinds; ++kind)
        for (std::size_t shade = 0; shade < Shades; ++shade) {
            const double toward = 0.1 * double(shade);
            const QColor& from = colours.Of[kind];
            shades[kind][shade] =
                qRgb(int(from.red() + (colours.Text.red() - from.red()) * toward),
                     int(from.green() + (colours.Text.green() - from.green()) * toward),
                     int(from.blue() + (colours.Text.blue() - from.blue()) * toward));
        }
    for (int kind : {Neither, Farther, Closer}) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t here =
                    counts[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * Kinds +
                           std::size_t(kind)];
                if (here == 0)
                    continue;
                StampAt(points, plot.left() + x, plot.top() + y, std::size_t(kind),
                        shades[std::size_t(kind)][std::min<std::size_t>(
                            Shades - 1, std::size_t(std::log2(double(here))))],
                        255);
            }
        }
    }
}

void KnownPlanetsPicture::DrawAxes(QPainter& painter, const Colours& colours) const {
    const QRect plot = Plot();
    painter.setPen(colours.Text);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const QFontMetrics metrics = fontMetrics();
    for (int step = 0; step <= 4; ++step) {
        const double distance = farthest * step / 4;
        const QPoint at = PointOf(distance, lowest);
        painter.drawLine(at, at + QPoint(0, 3));
        const QString text = QString::number(distance, 'g', 4);
        painter.drawText(at.x() - metrics.horizontalAdvance(text) / 2,
                         at.y() + 4 + metrics.ascent(), text);
        const std::int32_t value = lowest + (highest - lowest) * step / 4;
        const QPoint up = PointOf(0, value);
        painter.drawLine(up, up - QPoint(3, 0));
        const QString number = QString::number(value);
        painter.drawText(up.x() - 5 - metrics.horizontalAdvance(number),
                         up.y() + metrics.ascent() / 2, number);
    }
    const QString across = tr("Distance in deviations from the planet shown");
    painter.drawText(
        QRect(plot.left(), plot.bottom() + metrics.height() + 4, plot.width(), metrics.height()),
        Qt::AlignHCenter, across);
    painter.drawText(QPoint(2, metrics.ascent() + 2), tr("Value"));
}

void KnownPlanetsPicture::DrawBracket(QPainter& painter, const Colours& colours) const {
    if (!sources)
        return;
    const habitability::evaluation::Bracket& values = sources->Values;
    // The bracket at distance 0, a bar from its low to its high.
    QPen bar(colours.Text, 3);
    bar.setCapStyle(Qt::FlatCap);
    painter.setPen(bar);
    const QPoint low = PointOf(0, values.Lower);
    const QPoint high = PointOf(0, values.Upper);
    painter.drawLine(low + QPoint(3, 0), high + QPoint(3, 0));
    painter.setPen(QPen(colours.Text, 2));
    for (const QPoint& end : {low, high})
        painter.drawLine(end, end + QPoint(8, 0));
    painter.setBrush(colours.Text);
    painter.drawEllipse(PointOf(0, values.Nearest) + QPoint(3, 0), 4, 4);
    painter.setBrush(Qt::NoBrush);

    // The records that gave it, ringed and lettered.
    const habitability::table::ReferenceTable& records = table.Table();
    const std::pair<std::int32_t, QString> marked[] = {
        {sources->Lower, tr("L", "the record that gave the low; one letter")},
        {sources->Nearest, tr("A", "the record that gave the average; one letter")},
        {sources->Upper, tr("H", "the record that gave the high; one letter")}};
    painter.setPen(QPen(colours.Text, 2));
    for (const auto& [record, letter] : marked) {
        if (record < 0 || record >= Count(records))
            continue;
        const ReferenceRecord& shown = records.Records[std::size_t(record)];
        const QPoint at = PointOf(DistanceOf(shown), shown.Value);
        painter.drawEllipse(at, 7, 7);
        painter.drawText(at + QPoint(9, -4), letter);
    }

    // The records that disagree with the bracket, ringed in a colour of their
    // own; a few hundred say enough.
    if (disagreeing == 0)
        return;
    painter.setPen(QPen(colours.Disagree, 1.5));
    int drawn = 0;
    for (std::int32_t k = 0; k < Count(records) && drawn < 500; ++k) {
        const ReferenceRecord& record = records.Records[std::size_t(k)];
        if (!Disagrees(record, KindOf(record)))
            continue;
        painter.drawEllipse(PointOf(DistanceOf(record), record.Value), 5, 5);
        ++drawn;
    }
}

void KnownPlanetsPicture::DrawLegend(QPainter& painter, const Colours& colours) const {
    const QFontMetrics metrics = fontMetrics();
    std::vector<std::pair<int, QString>> entries = {
        {Closer, tr("at least as close in every deviation")},
        {Farther, tr("at least as far")},
        {Neither, tr("neither")}};
    if (disagreeing > 0)
        entries.emplace_back(Kinds, tr("disagree with the bracket"));
    int x = Plot().left();
    const int y = metrics.height() / 2 + 2;
    QImage shape(7, 7, QImage::Format_ARGB32_Premultiplied);
    for (const auto& [kind, text] : entries) {
        if (kind == Kinds) {
            painter.setPen(QPen(colours.Disagree, 1.5));
            painter.drawEllipse(QPoint(x + 3, y + 3), 5, 5);
        } else {
            shape.fill(Qt::transparent);
            StampAt(shape, 3, 3, std::size_t(kind), colours.Of[std::size_t(kind)].rgb(), 255);
            painter.drawImage(x, y, shape);
        }
        painter.setPen(colours.Text);
        painter.drawText(x + 12, y + 3 + metrics.ascent() / 2, text);
        x += 12 + metrics.horizontalAdvance(text) + 14;
    }
}

void KnownPlanetsPicture::paintEvent(QPaintEvent*) {
    if (stale)
        Compute();
    QPainter painter(this);
    const Colours colours = ColoursNow();
    if (!sorted) {
        painter.setPen(colours.Text);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("No bracket: the planet lies outside the habitable range, or no "
                            "result is shown yet."));
        return;
    }
    DrawAxes(painter, colours);
    painter.drawImage(0, 0, points);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBracket(painter, colours);
    DrawLegend(painter, colours);
}

std::int32_t KnownPlanetsPicture::RecordAt(QPoint place) const {
    if (!sorted)
        return -1;
    const habitability::table::ReferenceTable& records = table.Table();
    std::int32_t found = -1;
    int best = PickRadius * PickRadius + 1;
    for (std::int32_t k = 0; k < Count(records); ++k) {
        const ReferenceRecord& record = records.Records[std::size_t(k)];
        const QPoint offset = PointOf(DistanceOf(record), record.Value) - place;
        const int squared = offset.x() * offset.x() + offset.y() * offset.y();
        if (squared < best) {
            best = squared;
            found = k;
        }
    }
    return found;
}

bool KnownPlanetsPicture::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::int32_t record = RecordAt(help->pos());
        if (record < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const ReferenceRecord& shown = table.Table().Records[std::size_t(record)];
        const std::array<std::int32_t, 1> which{record};
        const auto lines = table.RecordLines(which);
        const QString numbers = QStringLiteral("%1 %2 %3 %4")
                                    .arg(shown.Value)
                                    .arg(shown.Dev1)
                                    .arg(shown.Dev2)
                                    .arg(shown.Dev3);
        const QString text = lines && !lines->empty() && lines->front() > 0
                                 ? tr("Line %1: %2").arg(lines->front()).arg(numbers)
                                 : tr("Record %1: %2").arg(record + 1).arg(numbers);
        QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void KnownPlanetsPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const std::int32_t record = RecordAt(event->position().toPoint());
        if (record >= 0)
            emit RecordClicked(record);
    }
    QWidget::mousePressEvent(event);
}

void KnownPlanetsPicture::resizeEvent(QResizeEvent* event) {
    stale = true;
    QWidget::resizeEvent(event);
}

void KnownPlanetsPicture::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        stale = true;
        plotFor = {};
    }
    QWidget::changeEvent(event);
}

void AttachPicture(KnownPlanetsWindow& window, KnownPlanetsPicture* picture) {
    auto* view = window.findChild<QTableView*>(QStringLiteral("KnownPlanetsView"));
    auto* layout = qobject_cast<QBoxLayout*>(window.layout());
    if (layout != nullptr && view != nullptr)
        layout->insertWidget(layout->indexOf(view) + 1, picture);
    else if (window.layout() != nullptr)
        window.layout()->addWidget(picture);
    window.resize(window.width(), window.height() + picture->sizeHint().height());
    QObject::connect(
        picture, &KnownPlanetsPicture::RecordClicked, view, [view](std::int32_t record) {
            auto* model =
                view != nullptr ? qobject_cast<KnownPlanetsModel*>(view->model()) : nullptr;
            if (model == nullptr)
                return;
            const int row = model->RowOf(record);
            if (row >= model->rowCount())
                model->FetchAll();
            const QModelIndex index = model->index(row, KnownPlanetsModel::ValueColumn);
            view->setCurrentIndex(index);
            view->scrollTo(index, QAbstractItemView::PositionAtCenter);
        });
}

QString DisagreementNote(const habitability::evaluation::BracketSources& sources) {
    if (sources.Values.Lower <= sources.Values.Upper)
        return {};
    return QStringLiteral("\n\n") +
           KnownPlanetsPicture::tr(
               "The known planets disagree: a planet at least as far from the centre in every "
               "deviation has a higher value (%1) than one at least as close (%2), so the low "
               "lies above the high. The picture in Known Planets rings the records that "
               "disagree.")
               .arg(sources.Values.Lower)
               .arg(sources.Values.Upper);
}

} // namespace tessomir::table

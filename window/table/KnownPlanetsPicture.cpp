// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "table/KnownPlanetsPicture.h"

#include "table/KnownPlanetsModel.h"
#include "table/KnownPlanetsWindow.h"
#include "table/PictureAccessible.h"
#include "tableinuse/TableInUse.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyleOptionFocusRect>
#include <QTableView>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tessomir::table {

using tableinuse::TableInUse;

namespace {

using habitability::evaluation::Standing;
using habitability::table::ReferenceRecord;

// Far enough for any record of an in-range planet, whose three deviations lie
// from 0 to 100; farther ones are drawn at the right edge.
constexpr double FarthestShown = 300;
// The least distance the scale spans, however large the neighbourhood shown.
constexpr double LeastSpan = 1;
// Each zoom step doubles the scale, so 12 steps show the neighbourhood up to 4096 times larger.
// The minimum width reserves room for that number, so raising this also widens the widget.
constexpr int MostZoom = 12;
// Values beyond these are drawn at the top or bottom edge.
constexpr std::int32_t ValueLimit = 1000;
// How near the pointer must come to a point to name it.
constexpr int PickRadius = 5;
// At least this many milliseconds between drawings while the planet moves.
constexpr int FrameMs = 30;
// The points lie this far inside the axes: a ring, its letter's edge and the
// bracket's bar stay clear of them.
constexpr int Gap = 12;
// The radius of a ring in pixels. It has to stay below Gap, or the ring of a point on the scale's
// edge would cross an axis.
constexpr int Ring = 7;
// The selected records marked; more say no more.
constexpr std::size_t MarkedSelection = 200;
// Stands in currentRank for a place in the order that isn't known; Step then looks it up again
// from the current record.
constexpr std::size_t NoRank = std::numeric_limits<std::size_t>::max();

// A step between ticks: 1, 2, 2.5 or 5 times a power of ten, the least that
// divides span into at most intervals.
double NiceStep(double span, int intervals) {
    // The floor keeps log10 away from zero when all values shown are equal and the span is 0.
    const double rough = std::max(span, 1e-6) / intervals;
    // The power of ten at or below the rough step. A span of 300 in 6 intervals gives a rough step
    // of 50 and a magnitude of 10; 10, 20 and 25 are too small, and 50 is returned.
    double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    // A second round is enough: a rough step of 70 passes over 10, 20, 25 and 50, then takes 100.
    // The small tolerance in the test keeps a rounding error from skipping a step that fits
    // exactly.
    while (true) {
        for (double factor : {1.0, 2.0, 2.5, 5.0})
            if (factor * magnitude >= rough * (1 - 1e-9))
                return factor * magnitude;
        // None of the four factors reached the rough step, so the search goes on in the next
        // decade, where 1 times the magnitude does.
        magnitude *= 10;
    }
}

// A legend entry without a mark: the zoom.
constexpr std::size_t Zoomed = 4;

// The shapes of the three kinds, 7 by 7 pixels: upward triangle, downward
// triangle, cross, in the order of Standing.
using Stamp = std::array<const char*, 7>;
constexpr std::array<Stamp, 3> Stamps = {{
    {"   #   ", "   #   ", "  ###  ", "  ###  ", " ##### ", " ##### ", "#######"},
    {"#######", " ##### ", " ##### ", "  ###  ", "  ###  ", "   #   ", "   #   "},
    {"       ", " #   # ", "  # #  ", "   #   ", "  # #  ", " #   # ", "       "},
}};

// The pixels of a stamp, as offsets from its centre.
using Pixels = std::vector<QPoint>;
// Turns the drawn shapes into offsets once, on first use, so that stamping visits only the set
// pixels. The centre is column 3, row 3, so offsets run from -3 to 3. The kind isn't checked and
// must be below 3.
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
    // The image holds premultiplied colours, so the channels are scaled by alpha before they are
    // added. An image in another format would come out in wrong colours.
    const int r = qRed(colour) * alpha / 255;
    const int g = qGreen(colour) * alpha / 255;
    const int b = qBlue(colour) * alpha / 255;
    const int keep = 255 - alpha;
    const int width = image.width();
    const int height = image.height();
    // Rows are stepped in pixels of four bytes, by the image's own row length, which may be longer
    // than its width.
    const qsizetype stride = image.bytesPerLine() / 4;
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (const QPoint& offset : PixelsOf(kind)) {
        const int px = x + offset.x();
        const int py = y + offset.y();
        // Shapes near the border are cut pixel by pixel. Without this test a centre less than 3
        // pixels from the edge would write into another row or outside the image.
        if (px < 0 || py < 0 || px >= width || py >= height)
            continue;
        QRgb& pixel = pixels[py * stride + px];
        const QRgb under = pixel;
        // What lies underneath keeps the share that alpha leaves. At 255 that share is 0 and the
        // pixel is simply replaced, which is how both callers here use it.
        pixel = qRgba(r + qRed(under) * keep / 255, g + qGreen(under) * keep / 255,
                      b + qBlue(under) * keep / 255, alpha + qAlpha(under) * keep / 255);
    }
}

// The switch has no default, and Neither falls out to the last return, so any value of the kind
// yields a text.
QString KindText(Standing kind) {
    switch (kind) {
    case Standing::AtLeastAsClose:
        return KnownPlanetsPicture::tr("at least as close in every deviation");
    case Standing::AtLeastAsFar:
        return KnownPlanetsPicture::tr("at least as far in every deviation");
    case Standing::Neither:
        break;
    }
    return KnownPlanetsPicture::tr("neither as close nor as far in every deviation");
}

// The second argument of tr is a note for translators, and tells this letter apart from the same
// text used elsewhere.
QString LowLetter() {
    return KnownPlanetsPicture::tr("L", "the record that gave the low; one letter");
}

QString HighLetter() {
    return KnownPlanetsPicture::tr("H", "the record that gave the high; one letter");
}

} // namespace

KnownPlanetsPicture::KnownPlanetsPicture(const TableInUse& table, QWidget* parent)
    : QWidget(parent), table(table) {
    // A static initialised by a lambda runs once in the process, so the accessibility factory is
    // installed a single time however many pictures are made.
    static const bool accessible = [] {
        QAccessible::installFactory(PictureAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("KnownPlanetsPicture"));
    // Move events aren't needed while no button is held: points are named through tooltip events,
    // which event() answers.
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAccessibleName(tr("The known planets around the planet shown"));
    // The timer runs once after a drawing has been asked for. While it runs, Changed asks for no
    // other; when it ends, a change that came in meanwhile is still marked stale and is drawn
    // then.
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
    // As wide as the longest legend entry it may show, so that no entry is
    // ever cut, in any language.
    const QFontMetrics metrics = fontMetrics();
    // The last entry is measured with the largest magnification, 4096, so that its number has the
    // most digits it can have.
    const QString entries[] = {
        tr("at least as close in every deviation"),
        tr("%1 above %2: the known planets disagree").arg(LowLetter(), HighLetter()),
        tr("Shown %1 times larger; 0 shows all").arg(1 << MostZoom)};
    // The 12 added to each text is the room LegendPlaces gives a mark; the two have to change
    // together.
    int widest = 0;
    for (const QString& entry : entries)
        widest = std::max(widest, 12 + metrics.horizontalAdvance(entry));
    // The left edge of the plot depends on the font but not on the widget's size, so it can be
    // used here. The 4 at the right is the margin LegendPlaces keeps when it breaks lines.
    return {std::max(240, Plot().left() + widest + 4), 160};
}

// Stores what to show and leaves the work to the next paint or key step. Without deviations there
// is no planet to measure from, and the picture shows a message instead. The current record is
// kept, so it stays marked while the planet moves.
void KnownPlanetsPicture::ShowPlanet(
    const std::optional<std::array<double, 3>>& deviations,
    const std::optional<habitability::evaluation::BracketSources>& bracket) {
    sorted = deviations;
    sources = bracket;
    // The order by distance belonged to the former planet. It is sorted again when a key next
    // needs it, not for each move of a slider.
    orderStale = true;
    Changed();
}

void KnownPlanetsPicture::ShowSelected(std::vector<std::int32_t> records) {
    // Cut before the comparison, so that a change beyond the first 200 records causes no repaint.
    if (records.size() > MarkedSelection)
        records.resize(MarkedSelection);
    if (records == selected)
        return;
    selected = std::move(records);
    // The marks are painted over the finished image of points, so a repaint is enough and nothing
    // is marked stale.
    update();
}

void KnownPlanetsPicture::Changed() {
    // Set before the timer is looked at: if the timer is running, its timeout finds this flag and
    // asks for the drawing.
    stale = true;
    // The first change of a move is drawn at once; the rest at most once a
    // frame, so that the sliders never wait for the picture.
    if (!frame.isActive()) {
        // This only requests a paint; Compute runs from paintEvent, so several changes before it
        // cost one computation.
        update();
        frame.start();
    }
}

// The area between the axes, before Compute lowers its top for a long legend. The result is kept
// until the size differs or changeEvent clears plotFor after a change of font.
QRect KnownPlanetsPicture::Plot() const {
    // Measured once a size and font.
    if (plotFor != size()) {
        // Two text lines stay free above and two below, the latter for the tick numbers and the
        // caption. With text 16 pixels high in a widget 260 high, the plot runs from 38 to 220.
        const int text = fontMetrics().height();
        const int left = fontMetrics().horizontalAdvance(QStringLiteral("-1000")) + 8;
        plot = QRect(QPoint(left, text * 2 + 6), QPoint(width() - 12, height() - text * 2 - 8));
        plotFor = size();
    }
    return plot;
}

// LastIndex is the index of the last record, so -1 means an empty table. The clamp keeps loops
// over the count inside the table's fixed capacity.
std::int32_t KnownPlanetsPicture::Count() const {
    return std::clamp(table.Table().LastIndex + 1, 0, habitability::table::ReferenceCapacity);
}

// Depends on DistanceEnd and zoom together, so it gives a useful answer only after Compute has set
// the scale for the present zoom.
bool KnownPlanetsPicture::Shown(double distance) const {
    // Unmagnified, the few records farther than any of an in-range planet
    // are drawn at the right edge.
    return distance <= layout.DistanceEnd || zoom == 0;
}

// Zoom counts doublings: 0 gives 1, 3 gives 8.
int KnownPlanetsPicture::Magnification() const {
    return 1 << zoom;
}

// Brings the layout up to date before handing it out, so a caller needn't wait for a paint. The
// reference is to the member itself, whose contents change with the next Compute.
const KnownPlanetsPicture::Layout& KnownPlanetsPicture::LaidOut() {
    if (stale)
        Compute();
    return layout;
}

// Maps a distance and a value to widget pixels, clamped to the scales, so the result always lies
// within layout.Points. In an area 401 pixels wide with a scale ending at 300, distance 75 gives
// 0.25 of 400, the pixel 100 right of the left edge.
QPoint KnownPlanetsPicture::PointOf(double distance, std::int32_t value) const {
    const QRect& area = layout.Points;
    const double across = std::clamp(distance / layout.DistanceEnd, 0.0, 1.0);
    // The divisor is kept at 1 or more, so that equal ends of the value scale don't divide by
    // zero. The share is subtracted from the bottom below, since pixel rows count downwards.
    const double up =
        double(std::clamp(value, layout.ValueLow, layout.ValueHigh) - layout.ValueLow) /
        double(std::max(1, layout.ValueHigh - layout.ValueLow));
    // Both products lie from 0 up, where adding a half and truncating rounds.
    return {area.left() + int(across * (area.width() - 1) + 0.5),
            area.bottom() - int(up * (area.height() - 1) + 0.5)};
}

// Read from the palette at each call. The image of points has its colours painted in, though,
// which is why a change of palette must also mark the picture stale.
KnownPlanetsPicture::Colours KnownPlanetsPicture::ColoursNow() const {
    // Okabe and Ito's colours, which colour-blind eyes tell apart; lighter
    // ones on a dark face. The shapes tell the kinds apart without them.
    Colours colours;
    colours.Face = palette().color(QPalette::Base);
    colours.Text = palette().color(QPalette::Text);
    colours.Selected = palette().color(QPalette::Highlight);
    // The lightness of the background decides between the two sets, so a dark theme is recognised
    // without asking the platform for it.
    const bool dark = colours.Face.lightnessF() < 0.5;
    colours.Of[std::size_t(Standing::AtLeastAsClose)] =
        dark ? QColor(0x56, 0xB4, 0xE9) : QColor(0x00, 0x72, 0xB2);
    colours.Of[std::size_t(Standing::AtLeastAsFar)] =
        dark ? QColor(0xE6, 0x9F, 0x00) : QColor(0xD5, 0x5E, 0x00);
    colours.Of[std::size_t(Standing::Neither)] =
        dark ? QColor(0xB0, 0xB0, 0xB0) : QColor(0x60, 0x60, 0x60);
    colours.Disagree = dark ? QColor(0xF0, 0x8C, 0xD0) : QColor(0xA0, 0x2C, 0x7A);
    return colours;
}

// Rebuilds the layout, the placed records and the image of points from the planet, table, size and
// zoom. The order matters: disagreement decides the legend, the legend the plot's top, the plot
// the point area; distances set the distance scale, which decides the records that count for the
// value scale; both scales are needed before a point or letter can be placed.
void KnownPlanetsPicture::Compute() {
    // While the planet moves, drawing takes at most a fifth of the time.
    QElapsedTimer took;
    took.start();
    // A guard, so that the early return sets the interval too. A drawing of 20 ms sets 80 ms of
    // waiting, so 20 of 100 ms go to drawing; one of 5 ms leaves the interval at 30.
    const auto adapt = qScopeGuard(
        [this, &took] { frame.setInterval(std::max(FrameMs, int(took.elapsed()) * 4)); });
    // Cleared before the early return below, so that a picture with nothing to draw isn't computed
    // again at each paint.
    stale = false;
    // Must come before Legend(), which adds a line for the disagreement when this is set.
    layout.Disagreeing =
        sources ? habitability::evaluation::DisagreementOf(*sources) : std::nullopt;
    // Starts again from the measured plot each time; lowering the previous top instead would keep
    // the room of a legend that has since become shorter.
    layout.Plot = Plot();
    // Below the legend's lines, however many it takes.
    const std::vector<QPoint> legend = LegendPlaces(Legend());
    if (!legend.empty())
        layout.Plot.setTop(std::max(layout.Plot.top(), legend.back().y() + fontMetrics().height() +
                                                           fontMetrics().height() / 2));
    // Points are placed in this smaller area while the axes follow the outer one.
    layout.Points = layout.Plot.adjusted(Gap, Gap, -Gap, -Gap);
    layout.Ringed.clear();
    layout.Letters.clear();
    // A new image is made only when the size differs; otherwise the old one is cleared and used
    // again. StampAt relies on this pixel format.
    if (points.size() != size())
        points = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    points.fill(Qt::transparent);
    const QRect area = layout.Points;
    // With no planet, or an area too small to hold points, the lists are left empty. Step,
    // RecordAt and DrawMarks all stop at the size of placed, so they find nothing to work on.
    if (!sorted || area.width() < 8 || area.height() < 8) {
        placed.clear();
        return;
    }
    const habitability::table::ReferenceTable& records = table.Table();
    const std::int32_t count = Count();

    // Each record's distance and standing, once for the planet.
    placed.resize(std::size_t(count));
    double far = 0;
    for (std::int32_t k = 0; k < count; ++k) {
        const ReferenceRecord& record = records.Records[std::size_t(k)];
        Placed& place = placed[std::size_t(k)];
        place.Distance = habitability::evaluation::DistanceOf(record, *sorted);
        place.Kind = habitability::evaluation::StandingOf(record, *sorted);
        far = std::max(far, place.Distance);
    }
    // The number of records has changed since the order was made, so its entries may point past
    // the end or leave records out.
    if (orderStale == false && order.size() != placed.size())
        orderStale = true;

    // The distance scale fitted to the farthest point, or to the
    // neighbourhood shown larger; then the value scale to the points within
    // it and the bracket.
    layout.Farthest = far;
    const double reach = std::min(far, FarthestShown);
    // The planet may have moved since the zoom was chosen. With the farthest record at 250, zoom 8
    // would span 250 / 256, less than 1, so it falls back to 7, which spans about 1.95. At zoom 0
    // the loop ends whatever the reach.
    while (zoom > 0 && reach / double(1 << zoom) < LeastSpan)
        --zoom;
    // For a reach of 250 at zoom 2 the limit is 62.5, the step 20, and the scale ends at 80, the
    // next whole number of steps.
    const double limit = std::max(reach / double(1 << zoom), LeastSpan);
    layout.DistanceStep = NiceStep(limit, 6);
    // At least one step long. The small amount taken off keeps a limit that is a whole number of
    // steps, but for rounding, from gaining an empty interval.
    layout.DistanceEnd =
        std::max(1.0, std::ceil(limit / layout.DistanceStep - 1e-9)) * layout.DistanceStep;
    // The two start the wrong way round, so that the first value sets both, and low still above
    // high afterwards means that no value was found.
    std::int32_t low = ValueLimit;
    std::int32_t high = -ValueLimit;
    for (std::int32_t k = 0; k < count; ++k) {
        // Records outside the neighbourhood don't stretch the value scale, so zooming in also
        // spreads out the values of those that remain.
        if (!Shown(placed[std::size_t(k)].Distance))
            continue;
        const std::int32_t value =
            std::clamp(records.Records[std::size_t(k)].Value, -ValueLimit, ValueLimit);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // The bar of the bracket stands at distance 0 at any zoom, so its ends must fit even when the
    // records that gave them aren't shown.
    if (sources)
        for (const std::int32_t value : {sources->Values.Lower, sources->Values.Upper}) {
            low = std::min(low, std::clamp(value, -ValueLimit, ValueLimit));
            high = std::max(high, std::clamp(value, -ValueLimit, ValueLimit));
        }
    // Nothing was shown and there is no bracket: a plain scale from 0 to 100.
    if (low > high) {
        low = 0;
        high = 100;
    }
    double valueStep = NiceStep(high - low, 5);
    // Whole values: no step of 2.5.
    if (valueStep < 10 && valueStep != std::floor(valueStep))
        valueStep = std::ceil(valueStep) == 3 ? 5 : std::ceil(valueStep);
    layout.ValueStep = std::max<std::int32_t>(1, std::int32_t(valueStep));
    // Divided as doubles so that floor goes down for negative values too: a low of -130 with step
    // 50 gives -150. Integer division would give -100 and leave the point below the scale.
    layout.ValueLow = std::int32_t(std::floor(double(low) / layout.ValueStep)) * layout.ValueStep;
    layout.ValueHigh = std::int32_t(std::ceil(double(high) / layout.ValueStep)) * layout.ValueStep;
    // All values equal and on a tick would leave a scale of no height; one more step opens it.
    if (layout.ValueHigh == layout.ValueLow)
        layout.ValueHigh += layout.ValueStep;

    // Then how many points of each kind fall on each pixel.
    const int width = area.width();
    const int height = area.height();
    // One counter for each kind at each pixel, side by side. All start at 0, and the vector's
    // memory is reused from one drawing to the next.
    pixelCounts.assign(std::size_t(width) * std::size_t(height) * Kinds, 0);
    for (std::int32_t k = 0; k < count; ++k) {
        const Placed& place = placed[std::size_t(k)];
        if (!Shown(place.Distance))
            continue;
        // Made relative to the area's corner, as the counters begin there. PointOf clamps to the
        // area, so the index below stays within the vector.
        const QPoint at =
            PointOf(place.Distance, records.Records[std::size_t(k)].Value) - area.topLeft();
        ++pixelCounts[(std::size_t(at.y()) * std::size_t(width) + std::size_t(at.x())) * Kinds +
                      std::size_t(place.Kind)];
    }

    // Each pixel's points drawn once, darker for more (towards the text's
    // colour, so that one point reads as well as many); the few points of a
    // kind over the many of another.
    const Colours colours = ColoursNow();
    constexpr std::size_t Shades = 6;
    std::array<std::array<QRgb, Shades>, Kinds> shades;
    for (std::size_t kind = 0; kind < Kinds; ++kind)
        for (std::size_t shade = 0; shade < Shades; ++shade) {
            // Shade 0 is the kind's own colour and each further one goes a tenth of the way to the
            // text's colour, so shade 5 lies halfway.
            const double toward = 0.1 * double(shade);
            const QColor& from = colours.Of[kind];
            shades[kind][shade] =
                qRgb(int(from.red() + (colours.Text.red() - from.red()) * toward),
                     int(from.green() + (colours.Text.green() - from.green()) * toward),
                     int(from.blue() + (colours.Text.blue() - from.blue()) * toward));
        }
    // Later kinds are stamped over earlier ones, so records at least as close stay visible where
    // shapes overlap. The loops go over pixels, not records, so a thousand records on one pixel
    // cost one stamp.
    for (const Standing kind :
         {Standing::Neither, Standing::AtLeastAsFar, Standing::AtLeastAsClose}) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t here =
                    pixelCounts[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * Kinds +
                                std::size_t(kind)];
                if (here == 0)
                    continue;
                // The shade follows the power of two in the count: 1 point gives shade 0, 2 or 3
                // give 1, 4 to 7 give 2, and 32 or more the last.
                StampAt(points, area.left() + x, area.top() + y, std::size_t(kind),
                        shades[std::size_t(kind)][std::min<std::size_t>(
                            Shades - 1, std::size_t(std::log2(double(here))))],
                        255);
            }
        }
    }
    // Comes last because it needs the final scales and the distances in placed.
    PlaceLetters();
}

// Lists the records that gave the bracket and finds room for their letters. DrawBracket and
// DrawLetters then paint from layout.Letters without working out places again.
void KnownPlanetsPicture::PlaceLetters() {
    if (!sources)
        return;
    const habitability::table::ReferenceTable& records = table.Table();
    const std::pair<std::int32_t, QString> marked[] = {
        {sources->Lower, LowLetter()},
        {sources->Nearest, tr("A", "the record that gave the average; one letter")},
        {sources->Upper, HighLetter()}};
    // One ring a record, with every letter it gave.
    for (const auto& [record, letter] : marked) {
        // Left out are a negative index, one past the placed records, and a record beyond the
        // neighbourhood shown, whose ring would otherwise sit wrongly at the right edge.
        if (record < 0 || record >= std::int32_t(placed.size()) ||
            !Shown(placed[std::size_t(record)].Distance))
            continue;
        const auto same = std::find_if(layout.Letters.begin(), layout.Letters.end(),
                                       [record](const Letter& l) { return l.Record == record; });
        // The record has already given another value, so its letters are joined: one that gave
        // both the low and the average reads L/A.
        if (same != layout.Letters.end()) {
            same->Text += u'/';
            same->Text += letter;
            continue;
        }
        layout.Ringed.push_back(record);
        layout.Letters.push_back({record, letter, {}});
    }

    // Each letter beside its ring, where it lies inside the plot clear of
    // the axes, the bracket's bar, the rings and the letters placed before.
    const QFontMetrics metrics = fontMetrics();
    const QRect inside = layout.Plot.adjusted(2, 1, -1, -2);
    // Everything a letter must not cover. It grows as letters are placed, so the earlier ones have
    // first choice.
    std::vector<QRect> taken;
    // When the known planets disagree the low lies above the high, so the ends are put in order
    // first; otherwise the rectangle would be upside down.
    const QPoint top = PointOf(0, std::max(sources->Values.Lower, sources->Values.Upper));
    const QPoint bottom = PointOf(0, std::min(sources->Values.Lower, sources->Values.Upper));
    taken.emplace_back(QPoint(top.x() - 6, top.y() - 2), QPoint(bottom.x() + 6, bottom.y() + 2));
    // All rings are entered before the first letter is placed, so that no letter settles where a
    // later record's ring will be drawn.
    for (const std::int32_t record : layout.Ringed) {
        const QPoint at = PointOf(placed[std::size_t(record)].Distance,
                                  records.Records[std::size_t(record)].Value);
        taken.emplace_back(at - QPoint(Ring + 1, Ring + 1), at + QPoint(Ring + 1, Ring + 1));
    }
    for (Letter& letter : layout.Letters) {
        const QPoint at = PointOf(placed[std::size_t(letter.Record)].Distance,
                                  records.Records[std::size_t(letter.Record)].Value);
        const int w = metrics.horizontalAdvance(letter.Text) + 2;
        const int h = metrics.height();
        // Tried in this order: right of the ring, higher then lower; left of it, higher then
        // lower; then centred above and below.
        const QRect places[] = {{at.x() + Ring + 2, at.y() - h + 2, w, h},
                                {at.x() + Ring + 2, at.y() - 2, w, h},
                                {at.x() - Ring - 2 - w, at.y() - h + 2, w, h},
                                {at.x() - Ring - 2 - w, at.y() - 2, w, h},
                                {at.x() - w / 2, at.y() - Ring - 1 - h, w, h},
                                {at.x() - w / 2, at.y() + Ring + 1, w, h}};
        const auto clear = [&](const QRect& place) {
            return inside.contains(place) &&
                   std::none_of(taken.begin(), taken.end(),
                                [&place](const QRect& t) { return t.intersects(place); });
        };
        const auto found = std::find_if(std::begin(places), std::end(places), clear);
        // With no place free the first one is taken and moved into the plot, where it may cover
        // something.
        QRect place = found != std::end(places) ? *found : places[0];
        if (found == std::end(places)) {
            // Crowded: inside the plot at least.
            place.moveLeft(std::clamp(place.left(), inside.left(), inside.right() - w + 1));
            place.moveTop(std::clamp(place.top(), inside.top(), inside.bottom() - h + 1));
        }
        letter.Place = place;
        taken.push_back(place);
    }
}

void KnownPlanetsPicture::DrawAxes(QPainter& painter, const Colours& colours) const {
    const QRect& plot = layout.Plot;
    painter.setPen(colours.Text);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const QFontMetrics metrics = fontMetrics();
    // DistanceEnd is a whole number of steps, but the quotient may come out a hair below it.
    // Rounding keeps the last tick, which truncation could lose.
    const int across = int(std::lround(layout.DistanceEnd / layout.DistanceStep));
    for (int step = 0; step <= across; ++step) {
        // Multiplied from the step number rather than added up, so that rounding errors don't pile
        // up along the axis.
        const double distance = layout.DistanceStep * step;
        const int x = PointOf(distance, layout.ValueLow).x();
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
        const QString text = locale().toString(distance, 'g', 4);
        painter.drawText(x - metrics.horizontalAdvance(text) / 2,
                         plot.bottom() + 4 + metrics.ascent(), text);
    }
    // ValueLow and ValueHigh are both multiples of the step, so the last tick falls exactly on the
    // top of the scale.
    for (std::int32_t value = layout.ValueLow; value <= layout.ValueHigh;
         value += layout.ValueStep) {
        const int y = PointOf(0, value).y();
        painter.drawLine(plot.left(), y, plot.left() - 3, y);
        const QString number = locale().toString(value);
        painter.drawText(plot.left() - 5 - metrics.horizontalAdvance(number),
                         y + metrics.ascent() / 2, number);
    }
    const QString caption = tr("Distance in deviations from the planet shown");
    painter.drawText(
        QRect(plot.left(), plot.bottom() + metrics.height() + 4, plot.width(), metrics.height()),
        Qt::AlignHCenter, caption);
    painter.drawText(QPoint(2, metrics.ascent() + 2), tr("Value"));
}

void KnownPlanetsPicture::DrawBracket(QPainter& painter, const Colours& colours) const {
    if (!sources)
        return;
    const habitability::evaluation::Bracket& values = sources->Values;
    // The bracket at distance 0, a bar from its low to its high.
    QPen bar(colours.Text, 3);
    // A flat cap ends the bar at its values; the default one would run past them by half the pen's
    // width.
    bar.setCapStyle(Qt::FlatCap);
    painter.setPen(bar);
    const QPoint low = PointOf(0, values.Lower);
    const QPoint high = PointOf(0, values.Upper);
    painter.drawLine(low, high);
    painter.setPen(QPen(colours.Text, 2));
    for (const QPoint& end : {low, high})
        painter.drawLine(end - QPoint(5, 0), end + QPoint(5, 0));
    painter.setBrush(colours.Text);
    painter.drawEllipse(PointOf(0, values.Nearest), 4, 4);
    // The brush was needed for the filled dot of the average. Left in place, it would fill the
    // rings and hide the points inside them.
    painter.setBrush(Qt::NoBrush);

    // The records that gave it, ringed; those of a low above the high in the
    // colour of disagreement.
    const habitability::table::ReferenceTable& records = table.Table();
    for (const Letter& letter : layout.Letters) {
        // The table is read afresh here, and may hold fewer records than when the letters were
        // placed.
        if (letter.Record >= Count())
            continue;
        const bool disagrees = Disagrees(letter.Record);
        painter.setPen(QPen(disagrees ? colours.Disagree : colours.Text, disagrees ? 2.5 : 2));
        painter.drawEllipse(PointOf(placed[std::size_t(letter.Record)].Distance,
                                    records.Records[std::size_t(letter.Record)].Value),
                            Ring, Ring);
    }
}

void KnownPlanetsPicture::DrawLetters(QPainter& painter, const Colours& colours) const {
    // Over everything, on the face, to be read over many points.
    QColor under = colours.Face;
    // Not quite opaque, so that the points beneath still show faintly.
    under.setAlpha(210);
    for (const Letter& letter : layout.Letters) {
        if (letter.Record >= Count())
            continue;
        painter.fillRect(letter.Place, under);
        painter.setPen(Disagrees(letter.Record) ? colours.Disagree : colours.Text);
        painter.drawText(letter.Place, Qt::AlignCenter, letter.Text);
    }
}

// Without a disagreement no record matches, and rings and letters keep the text's colour.
bool KnownPlanetsPicture::Disagrees(std::int32_t record) const {
    return layout.Disagreeing &&
           (record == layout.Disagreeing->Low || record == layout.Disagreeing->High);
}

void KnownPlanetsPicture::DrawMarks(QPainter& painter, const Colours& colours) const {
    const habitability::table::ReferenceTable& records = table.Table();
    // A record needs both a place from the last Compute and an entry in the table as it is now, so
    // the smaller count holds.
    const std::int32_t count = std::min(Count(), std::int32_t(placed.size()));
    const auto at = [&](std::int32_t record) {
        return PointOf(placed[std::size_t(record)].Distance,
                       records.Records[std::size_t(record)].Value);
    };
    // The list's selection: squares in the selection's colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colours.Selected, 2));
    for (const std::int32_t record : selected)
        if (record >= 0 && record < count && Shown(placed[std::size_t(record)].Distance))
            painter.drawRect(QRect(at(record) - QPoint(5, 5), QSize(11, 11)));
    // The point the keys stepped to: a larger square, dashed without focus.
    if (current >= 0 && current < count) {
        QPen pen(hasFocus() ? colours.Selected : colours.Text, hasFocus() ? 2 : 1);
        if (!hasFocus())
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawRect(QRect(at(current) - QPoint(9, 9), QSize(19, 19)));
    }
    painter.setRenderHint(QPainter::Antialiasing);
}

std::vector<std::pair<std::size_t, QString>> KnownPlanetsPicture::Legend() const {
    // The number in each pair says which mark to draw: a kind's shape below Kinds, the ring at
    // Kinds, nothing above it. DrawLegend and LegendPlaces both rely on this.
    std::vector<std::pair<std::size_t, QString>> entries = {
        {std::size_t(Standing::AtLeastAsClose), tr("at least as close in every deviation")},
        {std::size_t(Standing::AtLeastAsFar), tr("at least as far")},
        {std::size_t(Standing::Neither), tr("neither")}};
    if (layout.Disagreeing)
        entries.emplace_back(
            Kinds, tr("%1 above %2: the known planets disagree").arg(LowLetter(), HighLetter()));
    // The zoom, with no mark.
    if (zoom > 0)
        entries.emplace_back(Zoomed, tr("Shown %1 times larger; 0 shows all").arg(Magnification()));
    return entries;
}

// Used by Compute to reserve room and by DrawLegend to paint, so the lines drawn are those the
// plot was lowered for.
std::vector<QPoint> KnownPlanetsPicture::LegendPlaces(
    const std::vector<std::pair<std::size_t, QString>>& entries) const {
    // Each entry's mark, its text after it; on the next line what does not
    // fit this one.
    const QFontMetrics metrics = fontMetrics();
    std::vector<QPoint> places;
    int x = Plot().left();
    int y = metrics.height() / 2 + 2;
    for (const auto& [kind, text] : entries) {
        const int wide = (kind <= Kinds ? 12 : 0) + metrics.horizontalAdvance(text);
        // An entry at the start of a line stays there even if it is too wide; moving it on would
        // leave an empty line and gain no room.
        if (x > Plot().left() && x + wide > width() - 4) {
            x = Plot().left();
            y += metrics.height() + 1;
        }
        places.emplace_back(x, y);
        x += wide + 14;
    }
    return places;
}

void KnownPlanetsPicture::DrawLegend(QPainter& painter, const Colours& colours) const {
    const QFontMetrics metrics = fontMetrics();
    const auto entries = Legend();
    const std::vector<QPoint> places = LegendPlaces(entries);
    // In the format StampAt expects, and just as large as one shape, whose centre is then at 3, 3.
    QImage shape(7, 7, QImage::Format_ARGB32_Premultiplied);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const auto& [kind, text] = entries[k];
        const int x = places[k].x();
        const int y = places[k].y();
        const int mark = kind <= Kinds ? 12 : 0;
        if (kind == Kinds) {
            painter.setPen(QPen(colours.Disagree, 2.5));
            painter.drawEllipse(QPoint(x + 3, y + 3), 5, 5);
        } else if (kind < Kinds) {
            shape.fill(Qt::transparent);
            StampAt(shape, 3, 3, kind, colours.Of[kind].rgb(), 255);
            painter.drawImage(x, y, shape);
        }
        painter.setPen(colours.Text);
        painter.drawText(x + mark, y + 3 + metrics.ascent() / 2, text);
    }
}

void KnownPlanetsPicture::paintEvent(QPaintEvent*) {
    // Other repaints, such as for focus or selection, reuse the finished image and only draw the
    // axes, marks and texts again.
    if (stale)
        Compute();
    QPainter painter(this);
    const Colours colours = ColoursNow();
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        focus.backgroundColor = colours.Face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    if (!sorted) {
        painter.setPen(colours.Text);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("No bracket: the planet lies outside the habitable range, or no "
                            "result is shown yet."));
        return;
    }
    DrawAxes(painter, colours);
    // The image is transparent where no point lies, so the axes drawn before it remain visible.
    // The bracket, marks and letters follow, so that points don't cover them.
    painter.drawImage(0, 0, points);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBracket(painter, colours);
    DrawMarks(painter, colours);
    DrawLetters(painter, colours);
    DrawLegend(painter, colours);
}

// Finds the nearest point shown within 5 pixels of a place, or -1.
std::int32_t KnownPlanetsPicture::RecordAt(QPoint place) const {
    // The points as drawn last, which the pointer is over.
    if (!sorted)
        return -1;
    const habitability::table::ReferenceTable& records = table.Table();
    const std::int32_t count = std::min(Count(), std::int32_t(placed.size()));
    std::int32_t found = -1;
    // One more than the square of the radius, so that the strict comparison still accepts exactly
    // 5 pixels: an offset of 3 and 4 gives 25 and counts, 4 and 4 gives 32 and doesn't. Of points
    // equally near, the lowest record number wins.
    int best = PickRadius * PickRadius + 1;
    for (std::int32_t k = 0; k < count; ++k) {
        const double distance = placed[std::size_t(k)].Distance;
        if (!Shown(distance))
            continue;
        const QPoint offset = PointOf(distance, records.Records[std::size_t(k)].Value) - place;
        const int squared = offset.x() * offset.x() + offset.y() * offset.y();
        if (squared < best) {
            best = squared;
            found = k;
        }
    }
    return found;
}

// One sentence about a record, for tooltips and for Summary; empty without a planet or for an
// index outside the table.
QString KnownPlanetsPicture::PointText(std::int32_t record) const {
    if (!sorted || record < 0 || record >= Count())
        return {};
    const ReferenceRecord& shown = table.Table().Records[std::size_t(record)];
    const std::array<std::int32_t, 1> which{record};
    const auto lines = table.RecordLines(which);
    const QString numbers = QStringLiteral("%1 %2 %3 %4")
                                .arg(shown.Value)
                                .arg(shown.Dev1)
                                .arg(shown.Dev2)
                                .arg(shown.Dev3);
    // The line number is used when the table gives one above 0; otherwise the record's own number,
    // counted from 1.
    const QString head = lines && !lines->empty() && lines->front() > 0
                             ? tr("Line %1: %2").arg(lines->front()).arg(numbers)
                             : tr("Record %1: %2").arg(record + 1).arg(numbers);
    // The three texts go into one call of arg, which fills all places at once, so a percent sign
    // inside one of them isn't taken for another place.
    QString text =
        tr("%1; %2; distance %3")
            .arg(head, KindText(habitability::evaluation::StandingOf(shown, *sorted)),
                 locale().toString(habitability::evaluation::DistanceOf(shown, *sorted), 'f', 1));
    // Separate tests rather than a choice, since one record may give two or all three of the
    // values.
    if (sources) {
        if (record == sources->Lower)
            text = tr("%1; gives the low").arg(text);
        if (record == sources->Nearest)
            text = tr("%1; gives the average").arg(text);
        if (record == sources->Upper)
            text = tr("%1; gives the high").arg(text);
    }
    return text;
}

// Describes the picture in words. The kinds are counted from the table itself and not from placed,
// so the numbers are right even while a drawing is still due.
QString KnownPlanetsPicture::Summary() const {
    if (!sorted)
        return tr("No bracket: the planet lies outside the habitable range, or no result is "
                  "shown yet.");
    const habitability::table::ReferenceTable& records = table.Table();
    const std::int32_t count = Count();
    std::array<std::int32_t, Kinds> kinds{};
    for (std::int32_t k = 0; k < count; ++k)
        ++kinds[std::size_t(
            habitability::evaluation::StandingOf(records.Records[std::size_t(k)], *sorted))];
    QStringList parts;
    parts << tr("Known planets: %1; at least as close in every deviation: %2; at least as far: "
                "%3; neither: %4.")
                 .arg(count)
                 .arg(kinds[std::size_t(Standing::AtLeastAsClose)])
                 .arg(kinds[std::size_t(Standing::AtLeastAsFar)])
                 .arg(kinds[std::size_t(Standing::Neither)]);
    if (sources) {
        // Remembers the records already described, so that one which gave several values is named
        // once; PointText lists all it gave.
        std::vector<std::int32_t> named;
        for (const std::int32_t record : {sources->Lower, sources->Nearest, sources->Upper})
            if (record >= 0 && std::find(named.begin(), named.end(), record) == named.end()) {
                named.push_back(record);
                parts << PointText(record) + u'.';
            }
        if (habitability::evaluation::Disagree(sources->Values))
            parts << tr("The low lies above the high: the known planets disagree.");
    }
    if (zoom > 0)
        parts << tr("Shown %1 times larger; 0 shows all").arg(Magnification()) + u'.';
    parts << tr("Arrow keys step from point to point, nearest first; Enter selects the record in "
                "the list; plus and minus show the planet's neighbourhood larger and smaller.");
    return parts.join(u' ');
}

// The records offered as separate children, each once. The current one has to come first, because
// TellFocus reports child 0 as focused.
std::vector<std::int32_t> KnownPlanetsPicture::Exposed() const {
    std::vector<std::int32_t> exposed;
    const std::int32_t count = Count();
    if (!sorted)
        return exposed;
    if (current >= 0 && current < count)
        exposed.push_back(current);
    if (sources)
        for (const std::int32_t record : {sources->Lower, sources->Nearest, sources->Upper})
            if (record >= 0 && record < count &&
                std::find(exposed.begin(), exposed.end(), record) == exposed.end())
                exposed.push_back(record);
    return exposed;
}

// Knows the records that ShowSelected kept, at most 200, so a selected record beyond those gives
// false.
bool KnownPlanetsPicture::IsSelected(std::int32_t record) const {
    return std::find(selected.begin(), selected.end(), record) != selected.end();
}

void KnownPlanetsPicture::Zoom(int by) {
    const double reach = std::min(layout.Farthest, FarthestShown);
    int wanted = std::clamp(zoom + by, 0, MostZoom);
    // Zooming in stops where the span would fall below 1: with the farthest record at 100, zoom 6
    // spans about 1.56 and 7 only 0.78, so 6 is the last. The loop can't go below the present
    // zoom.
    while (wanted > zoom && reach / double(1 << wanted) < LeastSpan)
        --wanted;
    if (wanted == zoom)
        return;
    zoom = wanted;
    stale = true;
    // Asks for the paint directly instead of through Changed, so a zoom step doesn't wait for the
    // frame timer.
    update();
}

// Moves the current point along the records sorted by distance, by the given number of places, and
// stops at either end.
void KnownPlanetsPicture::Step(std::ptrdiff_t by) {
    // The order is sorted by the distances in placed, which must belong to the planet shown now.
    if (stale)
        Compute();
    if (!sorted || placed.empty())
        return;
    if (orderStale) {
        order.resize(placed.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = std::int32_t(k);
        std::sort(order.begin(), order.end(), [this](std::int32_t x, std::int32_t y) {
            const double dx = placed[std::size_t(x)].Distance;
            const double dy = placed[std::size_t(y)].Distance;
            // Equal distances are ordered by record number, so that stepping through them goes the
            // same way each time.
            return dx < dy || (dx == dy && x < y);
        });
        orderStale = false;
        // The rank was a place in the former order; the record itself is kept and found again just
        // below.
        currentRank = NoRank;
    }
    if (currentRank == NoRank && current >= 0) {
        const auto found = std::find(order.begin(), order.end(), current);
        currentRank = found != order.end() ? std::size_t(found - order.begin()) : NoRank;
    }
    // At least 0, since an empty list has returned above.
    const auto last = std::ptrdiff_t(order.size()) - 1;
    // The first step goes to the nearest, or with End to the farthest.
    if (currentRank == NoRank)
        StepTo(by == std::numeric_limits<std::int32_t>::max() ? std::size_t(last) : 0);
    else
        StepTo(std::size_t(std::clamp(std::ptrdiff_t(currentRank) + by, std::ptrdiff_t(0), last)));
}

void KnownPlanetsPicture::StepTo(std::size_t rank) {
    current = order[rank];
    currentRank = rank;
    // Seen, however large the neighbourhood was shown.
    while (!Shown(placed[std::size_t(current)].Distance)) {
        --zoom;
        Compute();
    }
    update();
    TellFocus();
    // Taken after the loop, since each Compute moves the points.
    const QPoint at = PointOf(placed[std::size_t(current)].Distance,
                              table.Table().Records[std::size_t(current)].Value);
    QToolTip::showText(mapToGlobal(at), PointText(current), this);
}

void KnownPlanetsPicture::MakeCurrent(std::int32_t record) {
    current = record;
    // The record was chosen by pointer, not by rank. The next key step looks up its rank, so a
    // click needs no sorting.
    currentRank = NoRank;
    update();
    TellFocus();
}

void KnownPlanetsPicture::TellFocus() {
    // Without the keyboard focus nothing is reported, so that a screen reader isn't drawn away
    // from another widget.
    if (!hasFocus() || current < 0)
        return;
    // The current point is the first child.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(0);
    QAccessible::updateAccessibility(&focus);
}

bool KnownPlanetsPicture::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::int32_t record = RecordAt(help->pos());
        if (record < 0) {
            // No point is near: the old tooltip is hidden, and true is returned because the event
            // has been dealt with here.
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(help->globalPos(), PointText(record), this);
        return true;
    }
    return QWidget::event(event);
}

void KnownPlanetsPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const std::int32_t record = RecordAt(event->position().toPoint());
        if (record >= 0) {
            // Made current before the signal goes out, so that receivers find the picture already
            // in its new state.
            MakeCurrent(record);
            emit RecordChosen(record);
        }
    }
    QWidget::mousePressEvent(event);
}

void KnownPlanetsPicture::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The keypad's flag is ignored, so that its arrows, 0 and Enter work like the others.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Plus and equals are taken with any modifier, since on many keyboards plus is Shift and
    // equals.
    if (event->matches(QKeySequence::ZoomIn) || (key == Qt::Key_Plus || key == Qt::Key_Equal)) {
        Zoom(1);
    } else if (event->matches(QKeySequence::ZoomOut) || key == Qt::Key_Minus) {
        Zoom(-1);
    } else if (key == Qt::Key_0 && plain) {
        // The full range downwards reaches 0 from any zoom.
        Zoom(-MostZoom);
    } else if ((key == Qt::Key_Right || key == Qt::Key_Down) && plain) {
        Step(1);
    } else if ((key == Qt::Key_Left || key == Qt::Key_Up) && plain) {
        Step(-1);
    } else if (key == Qt::Key_PageDown && plain) {
        Step(10);
    } else if (key == Qt::Key_PageUp && plain) {
        Step(-10);
    } else if (key == Qt::Key_Home && plain) {
        // Home and End pass the extreme numbers, which Step clamps to the first and last point.
        // Step also recognises the largest one when there is no current point yet.
        Step(std::numeric_limits<std::int32_t>::min());
    } else if (key == Qt::Key_End && plain) {
        Step(std::numeric_limits<std::int32_t>::max());
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && plain && current >= 0 &&
               current < Count()) {
        emit RecordChosen(current);
    } else {
        // Other keys go on to QWidget, and from there to the parent widgets.
        QWidget::keyPressEvent(event);
    }
}

void KnownPlanetsPicture::wheelEvent(QWheelEvent* event) {
    // One step an event, however far the wheel turned. A purely sideways turn gives 0 here and is
    // left to QWidget.
    const int turned = event->angleDelta().y();
    if (turned == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    Zoom(turned > 0 ? 1 : -1);
    event->accept();
}

void KnownPlanetsPicture::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus frame and the square around the current point both look different with focus.
    update();
    TellFocus();
}

void KnownPlanetsPicture::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void KnownPlanetsPicture::resizeEvent(QResizeEvent* event) {
    // Plot notices the new size by itself; the flag is for the image and the places computed from
    // it.
    stale = true;
    QWidget::resizeEvent(event);
}

void KnownPlanetsPicture::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        stale = true;
        // The font may have changed while the size stayed the same, so the measured plot must be
        // dropped by hand. An empty QSize is invalid and equals no widget's size.
        plotFor = {};
    }
    QWidget::changeEvent(event);
}

// Puts the picture below the list in the window and links the two both ways: a chosen point
// selects its row, and selected rows are marked in the picture. Without a view that has a
// KnownPlanetsModel, the picture is still added but stays unlinked.
void AttachPicture(KnownPlanetsWindow& window, KnownPlanetsPicture* picture) {
    auto* view = window.findChild<QTableView*>(QStringLiteral("KnownPlanetsView"));
    auto* layout = qobject_cast<QBoxLayout*>(window.layout());
    if (layout != nullptr && view != nullptr)
        layout->insertWidget(layout->indexOf(view) + 1, picture);
    else if (window.layout() != nullptr)
        window.layout()->addWidget(picture);
    // The window grows by the picture's preferred height, so that the list needn't give up its
    // own.
    window.resize(window.width(), window.height() + picture->sizeHint().height());
    auto* model = view != nullptr ? qobject_cast<KnownPlanetsModel*>(view->model()) : nullptr;
    if (model == nullptr)
        return;
    // Next after the list in the Tab order.
    QWidget::setTabOrder(view, picture);
    QObject::connect(
        picture, &KnownPlanetsPicture::RecordChosen, view, [view, model](std::int32_t record) {
            const int row = model->RowOf(record);
            // The model may not have loaded that row yet; the view can select and scroll to it
            // only once it has.
            if (row >= model->rowCount())
                model->FetchAll();
            const QModelIndex index = model->index(row, KnownPlanetsModel::ValueColumn);
            view->setCurrentIndex(index);
            view->scrollTo(index, QAbstractItemView::PositionAtCenter);
        });
    // The list's selection, marked: the first few records of each range.
    const auto showSelected = [view, model, picture] {
        // The limit of 200 holds for all ranges together: if the first has 500 rows, its first 200
        // are marked and later ranges add nothing.
        std::vector<std::int32_t> records;
        for (const QItemSelectionRange& range : view->selectionModel()->selection())
            for (int row = range.top(); row <= range.bottom() && records.size() < MarkedSelection;
                 ++row)
                records.push_back(model->RecordAt(row));
        picture->ShowSelected(std::move(records));
    };
    // The selection model is fetched when connecting, so the view must have its model by then, and
    // must keep it for the link to last.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, picture,
                     showSelected);
    // A reset clears the selection without the signal above, so the marks have to be read again
    // here.
    QObject::connect(model, &QAbstractItemModel::modelReset, picture, showSelected);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, picture, showSelected);
}

// Text to append to a longer one: empty without a disagreement, otherwise beginning with a blank
// line. It calls the rings purple, so it has to change with the Disagree colour in ColoursNow.
QString DisagreementNote(const habitability::evaluation::BracketSources& sources) {
    if (!habitability::evaluation::Disagree(sources.Values))
        return {};
    return QStringLiteral("\n\n") +
           KnownPlanetsPicture::tr(
               "The known planets disagree: a planet at least as far from the centre in every "
               "deviation has a higher value (%1) than one at least as close (%2), so the low "
               "lies above the high. The picture in Known Planets rings these two records in "
               "purple.")
               .arg(sources.Values.Lower)
               .arg(sources.Values.Upper);
}

} // namespace tessomir::table

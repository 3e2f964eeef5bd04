// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "table/PictureAccessible.h"

#include "table/KnownPlanetsPicture.h"
#include "tableinuse/TableInUse.h"

#include <algorithm>
#include <vector>

namespace tessomir::table {

using tableinuse::TableInUse;

namespace {

// More points than any user visits in a session are let go, but for those
// shown now.
constexpr std::size_t KeptPoints = 256;

} // namespace

// Announces the widget as a chart. The parameter is any QWidget, but Picture casts it without a
// check, so only a KnownPlanetsPicture may be passed, as PictureAccessibleFactory sees to.
PictureAccessible::PictureAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Chart) {}

// The points have no QObject whose end would make Qt drop them from its registry, so each must be
// deleted here by its id.
PictureAccessible::~PictureAccessible() {
    for (const auto& [record, id] : points)
        QAccessible::deleteAccessibleInterface(id);
}

KnownPlanetsPicture* PictureAccessible::Picture() const {
    return static_cast<KnownPlanetsPicture*>(widget());
}

QString PictureAccessible::text(QAccessible::Text kind) const {
    // Worked out when asked, so never stale.
    if (kind == QAccessible::Description)
        return Picture()->Summary();
    return QAccessibleWidget::text(kind);
}

int PictureAccessible::childCount() const {
    return int(Picture()->Exposed().size());
}

// Gives the same interface for a record as long as it stays registered, so a screen reader's hold
// on a point lasts from one question to the next.
QAccessibleInterface* PictureAccessible::PointOf(std::int32_t record) const {
    if (const auto found = points.find(record); found != points.end())
        return QAccessible::accessibleInterface(found->second);
    // The sweep runs only when a new point is needed and 256 are held. Exposed points survive it,
    // so the map can grow past 256 if that many are exposed at once.
    if (points.size() >= KeptPoints) {
        const std::vector<std::int32_t> exposed = Picture()->Exposed();
        for (auto it = points.begin(); it != points.end();)
            if (std::find(exposed.begin(), exposed.end(), it->first) == exposed.end()) {
                QAccessible::deleteAccessibleInterface(it->second);
                it = points.erase(it);
            } else {
                ++it;
            }
    }
    // Registering hands the point to Qt, which is why the map keeps only the id and nothing here
    // calls delete.
    auto* point = new PointAccessible(Picture(), record);
    points.emplace(record, QAccessible::registerAccessibleInterface(point));
    return point;
}

QAccessibleInterface* PictureAccessible::child(int index) const {
    const std::vector<std::int32_t> exposed = Picture()->Exposed();
    if (index < 0 || index >= int(exposed.size()))
        return nullptr;
    return PointOf(exposed[std::size_t(index)]);
}

// The place is looked up in Exposed as it is now: a point kept from earlier but no longer exposed
// gives -1, as does null or an interface of another kind.
int PictureAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* point = dynamic_cast<const PointAccessible*>(child);
    if (point == nullptr)
        return -1;
    const std::vector<std::int32_t> exposed = Picture()->Exposed();
    const auto found = std::find(exposed.begin(), exposed.end(), point->Record());
    return found == exposed.end() ? -1 : int(found - exposed.begin());
}

// The picture may find a record that is no child, since it draws many more points than it exposes.
// Answering null then keeps this in step with child and indexOfChild.
QAccessibleInterface* PictureAccessible::childAt(int x, int y) const {
    const std::int32_t record = Picture()->RecordAt(Picture()->mapFromGlobal(QPoint(x, y)));
    const std::vector<std::int32_t> exposed = Picture()->Exposed();
    if (record < 0 || std::find(exposed.begin(), exposed.end(), record) == exposed.end())
        return nullptr;
    return PointOf(record);
}

QAccessibleInterface* PictureAccessible::focusChild() const {
    // Taking child 0 rests on Exposed listing the current record first.
    if (Picture()->hasFocus() && Picture()->Current() >= 0)
        return child(0);
    return nullptr;
}

PointAccessible::PointAccessible(KnownPlanetsPicture* picture, std::int32_t record)
    : picture(picture), record(record) {}

bool PointAccessible::isValid() const {
    return !picture.isNull();
}

QObject* PointAccessible::object() const {
    return nullptr;
}

QWindow* PointAccessible::window() const {
    return picture ? picture->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PointAccessible::parent() const {
    return picture ? QAccessible::queryAccessibleInterface(picture) : nullptr;
}

QAccessibleInterface* PointAccessible::child(int) const {
    return nullptr;
}

int PointAccessible::childCount() const {
    return 0;
}

int PointAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* PointAccessible::childAt(int, int) const {
    return nullptr;
}

QString PointAccessible::text(QAccessible::Text kind) const {
    if (!picture || kind != QAccessible::Name)
        return {};
    return picture->PointText(record);
}

void PointAccessible::setText(QAccessible::Text, const QString&) {}

// A kept point can outlive its record when a shorter table comes into use, so both the placed
// points and the count are checked before indexing.
QRect PointAccessible::rect() const {
    if (!picture || record >= std::int32_t(picture->placed.size()) || record >= picture->Count())
        return {};
    const QPoint at = picture->PointOf(picture->placed[std::size_t(record)].Distance,
                                       picture->table.Table().Records[std::size_t(record)].Value);
    // A square of 9 pixels centred on the point: one at (100, 50) on the screen gives 96 to 104
    // across and 46 to 54 down.
    return {picture->mapToGlobal(at) - QPoint(4, 4), QSize(9, 9)};
}

QAccessible::Role PointAccessible::role() const {
    return QAccessible::ListItem;
}

QAccessible::State PointAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    // The QPointer turns null once the widget is gone, and the point then says so instead of
    // asking it.
    if (!picture) {
        state.invalid = true;
        return state;
    }
    state.focused = picture->hasFocus() && picture->Current() == record;
    state.selected = picture->IsSelected(record);
    return state;
}

// Null for other classes lets Qt go on to its other factories. The name check is also what makes
// the cast in Picture hold.
QAccessibleInterface* PictureAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(KnownPlanetsPicture::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType())
        return new PictureAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace tessomir::table

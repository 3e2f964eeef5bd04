// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <cstdint>
#include <map>

namespace tessomir::table {

class KnownPlanetsPicture;

// The picture of the known planets as a screen reader sees it, as Qt's item
// views are seen: a chart named and summed up in its description, whose
// children are the points a user reaches (the one the keys stepped to, and
// the bracket's records), each named by its record, standing and distance.
// A table's hundred thousand points are not all made children: only these.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* widget);
    ~PictureAccessible() override;

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    KnownPlanetsPicture* Picture() const;
    QAccessibleInterface* PointOf(std::int32_t record) const;

    // The points made so far, by record, kept registered while the picture
    // lives, as a view keeps its cells.
    mutable std::map<std::int32_t, QAccessible::Id> points;
};

// One point of the picture: its record's text, its place on the screen, and
// whether it is the current or a selected one.
class PointAccessible : public QAccessibleInterface {
public:
    PointAccessible(KnownPlanetsPicture* picture, std::int32_t record);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    std::int32_t Record() const { return record; }

private:
    QPointer<KnownPlanetsPicture> picture;
    std::int32_t record;
};

// Makes the interface of a KnownPlanetsPicture; for QAccessible::installFactory.
QAccessibleInterface* PictureAccessibleFactory(const QString& className, QObject* object);

} // namespace tessomir::table

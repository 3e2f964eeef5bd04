// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <initializer_list>

class QDropEvent;
class QMimeData;
class QWidget;

namespace tessomir {

// A table's file dropped on a window: exactly one local file, always taken
// as a copy, never a move, so that the source keeps the file it hands over.
// Dropped on one of the window's fields, a file is a table for the window
// too, not text for the field; dragged text still goes to the field.
class TableDrops : public QObject {
    Q_OBJECT
public:
    // Takes the drops of window and of fields; window accepts drops from
    // then on.
    TableDrops(QWidget* window, std::initializer_list<QWidget*> fields);

    // The one local file that data carries; empty for anything else.
    static QString DroppedFile(const QMimeData* data);

signals:
    // After the drop has ended (queued), so that a failed load's modal box
    // never opens inside it.
    void Dropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Drag(QDropEvent& event) const;
    void Drop(QDropEvent& event);

    QWidget* window;
};

} // namespace tessomir

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/TableDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace tessomir {

// The window is also the QObject parent, so this filter is deleted with it. Only the window is
// made to accept drops here; a field keeps its own setting.
TableDrops::TableDrops(QWidget* window, std::initializer_list<QWidget*> fields)
    : QObject(window), window(window) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    for (QWidget* field : fields)
        field->installEventFilter(this);
}

QString TableDrops::DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    return urls.front().toLocalFile();
}

// Returning true ends the event here, so the widget's own drop handling never sees it; false lets
// it through.
bool TableDrops::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Drag enter and move events derive from QDropEvent, so one cast serves all three cases.
        auto& drop = static_cast<QDropEvent&>(*event);
        // A field keeps what is not a file.
        if (watched != window && DroppedFile(drop.mimeData()).isEmpty())
            return false;
        if (event->type() == QEvent::Drop)
            Drop(drop);
        else
            Drag(drop);
        return true;
    }
    default:
        return false;
    }
}

// Applies the same conditions as Drop, so a drag is accepted just when its drop would be.
void TableDrops::Drag(QDropEvent& event) const {
    if (!DroppedFile(event.mimeData()).isEmpty() && (event.possibleActions() & Qt::CopyAction)) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.ignore();
    }
}

void TableDrops::Drop(QDropEvent& event) {
    const QString path = DroppedFile(event.mimeData());
    if (path.isEmpty() || !(event.possibleActions() & Qt::CopyAction)) {
        event.ignore();
        return;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    // The path is captured by value because the event and its data may be gone when the queued
    // call runs. With this as context, the call is dropped if the object is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, path] { emit Dropped(path); }, Qt::QueuedConnection);
}

} // namespace tessomir

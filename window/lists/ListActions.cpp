// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "lists/ListActions.h"

#include "texts/HistoryActions.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QWidget>

namespace tessomir::lists {

ListActions::ListActions(QWidget& window, QTableView& view, QUndoStack* history, int column,
                         Qt::SortOrder order, const QString& prefix)
    : QObject(&window), window(window), view(view) {
    // All set before the rows come, so that no row is measured for the
    // hidden row header and the view lays itself out once.
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 6);
    view.verticalHeader()->hide();
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view.horizontalHeader()->setStretchLastSection(true);
    view.horizontalHeader()->setSortIndicator(column, order);
    view.setSortingEnabled(true);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    // Shift and Ctrl select several rows, to act on as one change.
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab goes on to the next control, not through every cell of the list.
    view.setTabKeyNavigation(false);

    undoButton = new QToolButton;
    undoButton->setObjectName(prefix + QStringLiteral("UndoButton"));
    QAction* undo = tessomir::texts::HistoryAction(history, true, this);
    undo->setObjectName(prefix + QStringLiteral("Undo1"));
    undo->setShortcuts(QKeySequence::Undo);
    window.addAction(undo);
    undoButton->setDefaultAction(undo);
    redoButton = new QToolButton;
    redoButton->setObjectName(prefix + QStringLiteral("RedoButton"));
    QAction* redo = tessomir::texts::HistoryAction(history, false, this);
    redo->setObjectName(prefix + QStringLiteral("Redo1"));
    // Ctrl+Y and Ctrl+Shift+Z as well, wherever the platform's own keys
    // lack one.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& usual :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
        if (!redoKeys.contains(usual))
            redoKeys << usual;
    redo->setShortcuts(redoKeys);
    window.addAction(redo);
    redoButton->setDefaultAction(redo);

    // Esc closes the window as well (eventFilter), as a tool window closes.
    auto* close = new QAction(this);
    close->setObjectName(prefix + QStringLiteral("Close1"));
    close->setShortcuts(CloseKeys());
    window.addAction(close);
    connect(close, &QAction::triggered, &window, &QWidget::close);
    window.installEventFilter(this);
    // Each cell's editor as it opens (eventFilter).
    view.viewport()->installEventFilter(this);

    // The header's sorting by a click, from the keyboard: its columns in a
    // menu, on a button and in the header's context menu.
    sortMenu = new QMenu(&window);
    sortMenu->setObjectName(prefix + QStringLiteral("SortMenu"));
    connect(sortMenu, &QMenu::aboutToShow, this, &ListActions::FillSortMenu);
    // A tool button as Undo and Redo beside it are: no wider than its text.
    sortButton = new QToolButton;
    sortButton->setObjectName(prefix + QStringLiteral("SortButton"));
    sortButton->setText(tr("&Sort"));
    sortButton->setToolTip(tr("Sort the list by one of its columns, in either order; the list's "
                              "header offers the same in its context menu"));
    sortButton->setPopupMode(QToolButton::InstantPopup);
    sortButton->setMenu(sortMenu);
    view.horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view.horizontalHeader(), &QWidget::customContextMenuRequested, sortMenu,
            [this](const QPoint& at) {
                sortMenu->popup(this->view.horizontalHeader()->mapToGlobal(at));
            });
    connect(view.horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &ListActions::TellOrder);
}

QHBoxLayout* ListActions::ButtonRow(std::initializer_list<QWidget*> edits,
                                    std::initializer_list<QWidget*> others) const {
    auto* row = new QHBoxLayout;
    for (QWidget* edit : edits)
        row->addWidget(edit);
    row->addWidget(undoButton);
    row->addWidget(redoButton);
    row->addStretch(1);
    row->addWidget(sortButton);
    for (QWidget* other : others)
        row->addWidget(other);
    return row;
}

bool ListActions::IsHistoryKey(const QKeySequence& pressed) const {
    return undoButton->defaultAction()->shortcuts().contains(pressed) ||
           redoButton->defaultAction()->shortcuts().contains(pressed);
}

void ListActions::LeaveHistoryKeys(QWidget& field) {
    field.installEventFilter(this);
}

void ListActions::OnListKey(QKeySequence::StandardKey key, const std::function<void()>& act) {
    auto* action = new QAction(this);
    action->setShortcuts(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    view.addAction(action);
    connect(action, &QAction::triggered, this, act);
}

bool ListActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window) {
        // Esc that no control used closes the window, as it closes a dialog;
        // an open cell's editor takes its own Esc.
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                window.close();
                return true;
            }
        }
        // The list has its model and its titles by then.
        if (event->type() == QEvent::Show || event->type() == QEvent::LanguageChange)
            TellOrder();
    } else if (watched == view.viewport()) {
        if (event->type() == QEvent::ChildPolished)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    } else if (event->type() == QEvent::ShortcutOverride &&
               IsHistoryKey(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
        // An open cell's editor keeps the keys, even one it has no use for
        // (Ctrl+Y): the window's Undo and Redo wait until the cell is left.
        // Another field leaves them to the window.
        event->setAccepted(watched->parent() == view.viewport());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ListActions::FillSortMenu() {
    sortMenu->clear();
    const QHeaderView* header = view.horizontalHeader();
    if (view.model() == nullptr)
        return;
    const int sorted = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    auto* columns = new QActionGroup(sortMenu);
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        QAction* by = sortMenu->addAction(
            view.model()->headerData(column, Qt::Horizontal).toString(), this, [this, column] {
                view.sortByColumn(column, view.horizontalHeader()->sortIndicatorOrder());
            });
        by->setCheckable(true);
        by->setChecked(column == sorted);
        columns->addAction(by);
    }
    sortMenu->addSeparator();
    auto* orders = new QActionGroup(sortMenu);
    for (const Qt::SortOrder each : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        QAction* way = sortMenu->addAction(
            each == Qt::AscendingOrder ? tr("Ascending") : tr("Descending"), this, [this, each] {
                view.sortByColumn(view.horizontalHeader()->sortIndicatorSection(), each);
            });
        way->setCheckable(true);
        way->setChecked(each == order);
        orders->addAction(way);
    }
}

void ListActions::TellOrder() {
    const QHeaderView* header = view.horizontalHeader();
    if (view.model() == nullptr)
        return;
    const QString column =
        view.model()->headerData(header->sortIndicatorSection(), Qt::Horizontal).toString();
    const QString told = header->sortIndicatorOrder() == Qt::AscendingOrder
                             ? tr("Sorted by %1, ascending").arg(column)
                             : tr("Sorted by %1, descending").arg(column);
    for (QWidget* describes : {static_cast<QWidget*>(&view), static_cast<QWidget*>(sortButton)}) {
        if (describes->accessibleDescription() == told)
            continue;
        describes->setAccessibleDescription(told);
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(describes, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

QList<QKeySequence> CloseKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
        keys << QKeySequence(Qt::CTRL | Qt::Key_W);
    return keys;
}

QPushButton* ListButton(const QString& text, const char* name, const QString& tip) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    return button;
}

void ShareKeys(const QWidget& from, QWidget& window) {
    for (QAction* action : from.actions())
        if (!action->shortcuts().isEmpty())
            window.addAction(action);
}

} // namespace tessomir::lists

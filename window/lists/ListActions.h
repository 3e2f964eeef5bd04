// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;
class QUndoStack;
class QWidget;

namespace tessomir::lists {

// What every window that shows a list of records shares (Known Planets,
// Candidates), written once so that a key that works in one works in all:
// - the list: whole rows picked, several at once, one text line high, sorted
//   by any column; Tab and Shift+Tab go on to the window's other controls
//   rather than through the cells;
// - Esc that no control used, and the platform's close keys, close the
//   window;
// - Undo and Redo of the window's history (Ctrl+Y and Ctrl+Shift+Z too)
//   from anywhere in it but an open cell's editor, which keeps them, with
//   their buttons;
// - a Sort button whose menu, also the header's context menu, sorts the list
//   by any column either way from the keyboard; the order a screen reader
//   hears in the list's and the button's descriptions.
class ListActions : public QObject {
    Q_OBJECT
public:
    // For window, whose list is view, sorted by column in order at first,
    // and whose changes go on history. prefix starts the object names of the
    // Undo and Redo actions and buttons ("Undo1", "CandidatesUndo1").
    ListActions(QWidget& window, QTableView& view, QUndoStack* history, int column,
                Qt::SortOrder order, const QString& prefix = {});

    // The row of the window's buttons: edits, those that change the list,
    // then Undo and Redo; at the right Sort, then others.
    QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> edits,
                           std::initializer_list<QWidget*> others) const;

    // field leaves the history's keys to the window too, rather than undoing
    // its own typing: a field's text is typed again sooner than a change is
    // lost.
    void LeaveHistoryKeys(QWidget& field);
    // key (one of the platform's) does act while the list has the focus.
    void OnListKey(QKeySequence::StandardKey key, const std::function<void()>& act);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The history's keys, which every control but a cell's editor leaves to
    // the window.
    bool IsHistoryKey(const QKeySequence& pressed) const;
    void FillSortMenu();
    // The order shown, to a screen reader too.
    void TellOrder();

    QWidget& window;
    QTableView& view;
    // Each with its action.
    QToolButton* undoButton = nullptr;
    QToolButton* redoButton = nullptr;
    QToolButton* sortButton = nullptr;
    QMenu* sortMenu = nullptr;
};

// The platform's keys that close a window's document (Ctrl+F4), and Ctrl+W
// wherever they lack it.
QList<QKeySequence> CloseKeys();

// A button of a list window, by its object name, with its tooltip.
QPushButton* ListButton(const QString& text, const char* name, const QString& tip);

// The actions of from that have keys work by those keys in window too: the
// main window's, from the windows beside it.
void ShareKeys(const QWidget& from, QWidget& window);

} // namespace tessomir::lists

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/HistoryActions.h"

#include "texts/ShownText.h"

#include <QAction>
#include <QCoreApplication>
#include <QUndoStack>

namespace tessomir::texts {

namespace {

// Builds a menu action that follows a QUndoStack. The stack's signals keep its label, tooltip and
// enabled state current, and triggering it calls undo() or redo() on the stack. The stack must
// outlive the action, whose name is read from it.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(History)
};

} // namespace

QAction* HistoryAction(QUndoStack* history, bool undo, QObject* parent) {
    auto* action = new QAction(parent);
    const auto name = [action, history, undo] {
        const QString change = undo ? history->undoText() : history->redoText();
        if (undo)
            action->setText(change.isEmpty() ? Words::tr("Undo")
                                             : Words::tr("Undo %1").arg(change));
        else
            action->setText(change.isEmpty() ? Words::tr("Redo")
                                             : Words::tr("Redo %1").arg(change));
        // The label may name the change short (its action text); the tooltip
        // names it whole.
        const int at = undo ? history->index() - 1 : history->index();
        // With index() at 2, Undo names change 1 and Redo change 2. Outside the stack, as at -1
        // with nothing to undo, text() returns an empty string and the tooltip keeps the plain
        // label.
        const QString whole = history->text(at);
        QString tip = action->text();
        if (!change.isEmpty() && whole != change)
            tip = (undo ? Words::tr("Undo %1") : Words::tr("Redo %1")).arg(whole);
        action->setToolTip(ShownInToolTip(tip));
    };
    // The signals report only later changes, so the first name and state are set by hand.
    name();
    action->setEnabled(undo ? history->canUndo() : history->canRedo());
    QObject::connect(history, undo ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged,
                     action, name);
    QObject::connect(history, undo ? &QUndoStack::canUndoChanged : &QUndoStack::canRedoChanged,
                     action, &QAction::setEnabled);
    QObject::connect(action, &QAction::triggered, history,
                     undo ? &QUndoStack::undo : &QUndoStack::redo);
    return action;
}

} // namespace tessomir::texts

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

class QAction;
class QObject;
class QUndoStack;

namespace tessomir::texts {

// Undo (or Redo) of history, named after the change it takes back or makes
// again ("Undo Remove 3 Known Planets"), enabled while there is one. The
// name is one text to translate, so that a language puts it where it goes.
// The label takes the change's action text (which may cut a long name), the
// tooltip its whole text.
QAction* HistoryAction(QUndoStack* history, bool undo, QObject* parent);

} // namespace tessomir::texts

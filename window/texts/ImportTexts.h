// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace tessomir::texts {

// The words of Import Known Planets, in one place: the action, its file
// dialog, the question about planets with another value, and the summary.
// The failures' texts are with the other error boxes' (ErrorTexts).

// The item in the window's context menu and the Known Planets window's button.
QString ImportActionText();
QString ImportButtonText();
QString ImportButtonTip();
// The file dialog's and the dialogs' title.
QString ImportTitle();
// The same words as the change on the history, which Undo and Redo name.
QString ImportChangeName();
// The main text of the error box when the records could not be added.
QString ImportFailedText();
// The question above the list of planets with another value.
QString ImportConflictsQuestion();
// The list's column headers: whether to add it, the deviations, the value in
// the table, the imported value.
QStringList ImportConflictsHeaders();
// The list's name, and a check box's, for a screen reader: the box adds
// the planet of those deviations ("10 20 30") with its imported value.
QString ImportConflictsListName();
QString ImportCheckBoxName(const QString& deviations, std::int32_t imported);
// The buttons that check every planet of the list, and none.
QString ImportCheckAll();
QString ImportCheckNone();
// A value given earlier in the imported file rather than by the table.
QString ValueFromImport(std::int32_t value);
// "12 added, 30 already known, 2 with another value passed over": each
// imported record counted once, those with another value that were checked
// among the added.
QString ImportSummary(std::int64_t added, std::int64_t alreadyKnown, std::int64_t passedOver);

} // namespace tessomir::texts

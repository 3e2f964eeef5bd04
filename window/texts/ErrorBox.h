// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;

namespace tessomir::texts {

// The standard error report: a modal box with a stop icon and one OK button,
// titled with the application's title.

// The application's title: the program file's name without its folder, cut
// before its first ".", first character in upper case, the rest in lower
// case ("tessomir" and "TESSOMIR.EXE" are both "Tessomir").
QString ApplicationTitle(const QString& programPath);

// The report's text: the message with "." appended when its last character
// sorts above "." ("File not found" -> "File not found.").
QString ErrorReportText(const QString& message);

// The box with the report text as its main text and, when there is any, the
// informative text below it (what the error means, what to do). Both are plain
// text: they may quote file names and file contents.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& message,
                                          const QString& informativeText = {});

// Shows the error box, or hands the report text and the informative text to
// the observer installed by SetErrorObserver. Never throws.
void ShowErrorReport(const QString& message, const QString& informativeText = {});

// Replaces the box by an observer of the report (empty restores the box);
// returns the observer it replaces. Tests watch reports through it.
using ErrorObserver = std::function<void(const QString& text, const QString& informativeText)>;
ErrorObserver SetErrorObserver(ErrorObserver observer);

// Reports the exception being handled; call it only inside a catch block.
void ReportCurrentException();

// Runs work; an error that escapes it is reported and goes no further.
void RunReportingErrors(const std::function<void()>& work);

} // namespace tessomir::texts

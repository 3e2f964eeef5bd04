// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/ErrorBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <exception>
#include <utility>

namespace tessomir::texts {

namespace {

// Built on the first call and returned by reference, so that SetErrorObserver can replace it in
// place.
ErrorObserver& Observer() {
    static ErrorObserver observer;
    return observer;
}

} // namespace

// Cuts at the first dot, so /opt/myTOOL.v2.exe gives Mytool. With no dot indexOf is -1 and left
// keeps the whole name.
QString ApplicationTitle(const QString& programPath) {
    const QString name = QFileInfo(programPath).fileName();
    const QString stem = name.left(name.indexOf(u'.'));
    if (stem.isEmpty())
        return stem;
    return stem.left(1).toUpper() + stem.mid(1).toLower();
}

QString ErrorReportText(const QString& message) {
    // Compares character codes: letters, digits and a question mark come after the full stop and
    // get one added, while an exclamation mark or closing bracket does not.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& message, const QString& informativeText) {
    const QString title = ApplicationTitle(QCoreApplication::arguments().value(0));
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, ErrorReportText(message),
                                             QMessageBox::Ok);
    // Otherwise Qt may take a message containing tags for rich text.
    box->setTextFormat(Qt::PlainText);
    if (!informativeText.isEmpty()) {
        box->setInformativeText(informativeText);
        // The box's text format covers its main text only.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

// An installed observer replaces the box entirely. Without one, exec blocks until the user closes
// it.
void ShowErrorReport(const QString& message, const QString& informativeText) {
    try {
        if (Observer()) {
            Observer()(ErrorReportText(message), informativeText);
            return;
        }
        MakeErrorBox(message, informativeText)->exec();
    } catch (...) {
        // A report that fails in its turn has nowhere left to go; the program
        // goes on as it would after the box.
    }
}

// Returns the previous observer so that a caller can put it back; an empty one restores the box.
ErrorObserver SetErrorObserver(ErrorObserver observer) {
    return std::exchange(Observer(), std::move(observer));
}

void ReportCurrentException() {
    try {
        // Rethrows the exception being handled to find its type, so call this only from inside a
        // catch block: elsewhere it ends the program.
        throw;
    } catch (const std::exception& error) {
        ShowErrorReport(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorReport(QCoreApplication::translate("ErrorBox", "Unknown error"));
    }
}

void RunReportingErrors(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        ReportCurrentException();
    }
}

} // namespace tessomir::texts

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/ImportTexts.h"

#include <QCoreApplication>

namespace tessomir::texts {

namespace {

// A class's tr(): lupdate files its texts under the context they are looked up
// in, where a free tr() it would file under the namespace's name.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ImportTexts)
};

} // namespace

QString ImportActionText() {
    return Words::tr("Import Known Planets\u2026");
}

QString ImportButtonText() {
    return Words::tr("&Import\u2026");
}

QString ImportButtonTip() {
    return Words::tr("Add the known planets of another table file to this one, as one change");
}

QString ImportTitle() {
    return Words::tr("Import Known Planets");
}

QString ImportChangeName() {
    // A text of its own: a language may name a change in Undo %1 otherwise
    // than it titles a dialog.
    return Words::tr("Import Known Planets", "the change, as Undo and Redo name it");
}

QString ImportFailedText() {
    return Words::tr("The planets were not imported");
}

QString ImportConflictsQuestion() {
    return Words::tr(
        "The table already knows these planets' deviations with another value. Check those "
        "whose imported value you want added too; the others are passed over.");
}

QString ImportCheckAll() {
    return Words::tr("Check &All");
}

QString ImportCheckNone() {
    return Words::tr("Check &None");
}

QStringList ImportConflictsHeaders() {
    return {Words::tr("Add"), Words::tr("Deviations"), Words::tr("In the table"),
            Words::tr("Imported")};
}

QString ImportConflictsListName() {
    return Words::tr("Planets with another value");
}

QString ImportCheckBoxName(const QString& deviations, std::int32_t imported) {
    return Words::tr("Add %1 with the value %2", "deviations, then the imported value")
        .arg(deviations)
        .arg(imported);
}

QString ValueFromImport(std::int32_t value) {
    return Words::tr("%1 (earlier in the file)").arg(value);
}

QString ImportSummary(std::int64_t added, std::int64_t alreadyKnown, std::int64_t passedOver) {
    return Words::tr("%1 added, %2 already known, %3 with another value passed over")
        .arg(added)
        .arg(alreadyKnown)
        .arg(passedOver);
}

} // namespace tessomir::texts

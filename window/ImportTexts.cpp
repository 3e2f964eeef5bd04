// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "ImportTexts.h"

#include <QCoreApplication>

namespace tessomir {

namespace {

// Supplies the wording for the import of known planets, translating at each call instead of
// keeping the result, so a translator installed later shows at the next call. The local tr gives
// these free functions the one context, "ImportTexts", that a class would have of its own.
QString tr(const char* text) {
    return QCoreApplication::translate("ImportTexts", text);
}

} // namespace

QString ImportActionText() {
    return tr("Import Known Planets\u2026");
}

QString ImportButtonText() {
    return tr("&Import\u2026");
}

QString ImportButtonTip() {
    return tr("Add the known planets of another table file to this one, as one change");
}

QString ImportTitle() {
    return tr("Import Known Planets");
}

QString ImportFailedText() {
    return tr("The planets were not imported");
}

QString ImportConflictsQuestion() {
    return tr("The table already knows these planets' deviations with another value. Check those "
              "whose imported value you want added too; the others are passed over.");
}

QStringList ImportConflictsHeaders() {
    return {tr("Add"), tr("Deviations"), tr("In the table"), tr("Imported")};
}

QString ValueFromImport(std::int32_t value) {
    return tr("%1 (earlier in the file)").arg(value);
}

// Each arg fills the lowest-numbered place still open, so the calls follow the order of %1, %2,
// %3: 5, 12 and 2 give "5 added, 12 already known, 2 with another value".
QString ImportSummary(std::int64_t added, std::int64_t alreadyKnown, std::int64_t otherValue) {
    return tr("%1 added, %2 already known, %3 with another value")
        .arg(added)
        .arg(alreadyKnown)
        .arg(otherValue);
}

} // namespace tessomir

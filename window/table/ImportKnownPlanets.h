// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/file/TableImport.h"

#include <QDialog>
#include <filesystem>
#include <span>
#include <vector>

class QTableWidget;
class QWidget;

namespace tessomir::tableinuse {
class TableInUse;
} // namespace tessomir::tableinuse

namespace tessomir::table {

// Merging a table file someone sent into the table in use: the records the
// table does not know yet go at the end of its file as one change, undone as
// one.

// Opens the file dialog over parent, in the folder of the table in use, and
// imports the file chosen.
void ChooseTableToImport(tableinuse::TableInUse& table, QWidget* parent);

// Reads file by the loader's rules and adds the records the table in use does
// not know. Planets the table knows with another value are listed first for
// the user to keep or pass over. A failure is reported in an error box, and
// leaves the file as it was; otherwise a box tells what was added and what
// was passed over.
void ImportKnownPlanets(tableinuse::TableInUse& table, const std::filesystem::path& file,
                        QWidget* parent);

// The imported planets that the table knows with another value, each with a
// check box: checked ones are added too. None is checked at first.
class ImportConflictsDialog : public QDialog {
    Q_OBJECT
public:
    ImportConflictsDialog(std::span<const habitability::file::ImportConflict> conflicts,
                          QWidget* parent = nullptr);

    // For each conflict, in the order given: whether to add it.
    std::vector<bool> Kept() const;

private:
    QTableWidget* list = nullptr;
};

} // namespace tessomir::table

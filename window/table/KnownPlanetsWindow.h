// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/evaluation/ReferenceScan.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tessomir::lists {
class ListActions;
}

namespace tessomir::tableinuse {
class TableInUse;
} // namespace tessomir::tableinuse

namespace tessomir::table {

class KnownPlanetsModel;

// The known planets of the table in use, beside the main window: every record
// with its line in the file, sortable by any column, a value to find, and the
// records that gave the bracket shown marked. It follows the table in use by
// itself: its changes, its reloads, and the history of its changes.
class KnownPlanetsWindow : public QWidget {
    Q_OBJECT
public:
    explicit KnownPlanetsWindow(tableinuse::TableInUse& table, QWidget* parent = nullptr);

    // The records that gave the bracket shown; none without one.
    void ShowSources(const std::optional<habitability::evaluation::BracketSources>& sources);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Another table is in use, or the file was read again.
    void TableReplaced();
    void FindNext();
    void RemoveSelected();
    void ChangeRecord(std::int32_t record, const habitability::table::ReferenceRecord& changed);
    // A value typed in a cell that no record can hold.
    void RefuseTyped(const QString& typed);
    // The record at index's place in the table (what a change there leaves
    // there), selected once the rows are anew.
    void SelectRecordLater(std::int32_t record);
    void GoToNearest();
    void SelectRow(int row);
    // Every column as wide as its title, and the window as wide as the
    // columns.
    void FitColumns();
    void ShowSummary();
    // A line under the summary, until the next change made here.
    void Notice(const QString& text);

    tableinuse::TableInUse& table;
    KnownPlanetsModel* model = nullptr;
    QTableView* view = nullptr;
    QLineEdit* findEdit = nullptr;
    QPushButton* findButton = nullptr;
    QPushButton* nearestButton = nullptr;
    QPushButton* removeButton = nullptr;
    lists::ListActions* actions = nullptr;
    QLabel* summary = nullptr;
    QString notice;
    // The cell being edited, and its record as it was when the editing began:
    // a value typed there outlives the file read again only while the
    // record stays as it was.
    struct Editing {
        std::int32_t Record = -1;
        int Column = 0;
        habitability::table::ReferenceRecord Before;
    };
    std::optional<Editing> editing;
};

} // namespace tessomir::table

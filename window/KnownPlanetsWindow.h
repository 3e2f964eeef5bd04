// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/ReferenceScan.h"

#include <QWidget>
#include <optional>

class KnownPlanetsModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TableInUse;

// The known planets of the table in use, beside the main window: every record
// with its line in the file, sortable by any column, a value to find, and the
// records that gave the bracket shown marked.
class KnownPlanetsWindow : public QWidget {
    Q_OBJECT
public:
    explicit KnownPlanetsWindow(TableInUse& table, QWidget* parent = nullptr);

    // The records that gave the bracket shown; none without one.
    void ShowSources(const std::optional<habitability::BracketSources>& sources);
    // Another table is in use.
    void TableReplaced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FindNext();
    void RemoveSelected();
    void ChangeRecord(std::int32_t record, const habitability::ReferenceRecord& changed);
    // The record at index's place in the table (what a change there leaves
    // there), selected once the rows are anew.
    void SelectRecordLater(std::int32_t record);
    void GoToNearest();
    void SelectRow(int row);
    void ShowSummary();

    TableInUse& table;
    KnownPlanetsModel* model = nullptr;
    QTableView* view = nullptr;
    QLineEdit* findEdit = nullptr;
    QPushButton* findButton = nullptr;
    QPushButton* nearestButton = nullptr;
    QPushButton* removeButton = nullptr;
    QLabel* summary = nullptr;
};

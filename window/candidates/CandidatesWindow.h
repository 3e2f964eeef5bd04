// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/evaluation/PlanetEvaluation.h"

#include <QModelIndex>
#include <QWidget>
#include <functional>
#include <vector>

class QSortFilterProxyModel;
class QTableView;

namespace tessomir::lists {
class ListActions;
}

namespace tessomir::candidates {

class CandidatesModel;

// The kept candidates side by side, beside the main window: sorted by any
// column (by the estimate at first, the best on top), put on the sliders by
// a double-click or Enter, renamed in place, removed, copied as columns and
// exported as CSV, each change on the candidates' own history.
class CandidatesWindow : public QWidget {
    Q_OBJECT
public:
    explicit CandidatesWindow(CandidatesModel& model, QWidget* parent = nullptr);

    // Selects the candidate of the model's row (the one just kept).
    void SelectCandidate(int row);

signals:
    // The user asked for the candidate's planet on the sliders.
    void PutOnSliders(habitability::evaluation::PlanetPosition planet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The model's rows of the selection, in the order shown.
    std::vector<int> SelectedRows() const;
    // The row shown that Put on Sliders and Rename act on: the current one,
    // else the first selected.
    QModelIndex CurrentIndex() const;
    void FitColumns();
    void PutCurrentOnSliders();
    void RenameCurrent();
    void RemoveSelected();
    void CopySelected();
    void ExportCsv();
    void ShowCount();

    CandidatesModel& model;
    QSortFilterProxyModel* sorted = nullptr;
    QTableView* view = nullptr;
    lists::ListActions* actions = nullptr;
};

// Asks for the name to keep planet by (its readouts at first) in a small
// dialog over parent, and keeps it when the user says OK; kept then receives
// the new candidate's row.
void AskToKeep(CandidatesModel& model, habitability::evaluation::PlanetPosition planet,
               QWidget* parent, const std::function<void(int row)>& kept);

} // namespace tessomir::candidates

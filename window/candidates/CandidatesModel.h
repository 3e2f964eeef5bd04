// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/evaluation/PlanetEvaluation.h"
#include "habitability/evaluation/ReferenceScan.h"
#include "habitability/numbers/HabitatRange.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class QLocale;
class QUndoStack;

namespace tessomir::tableinuse {
class TableInUse;
} // namespace tessomir::tableinuse

namespace tessomir::candidates {

struct CandidateEntry;
struct CandidateStep;
class CandidateStore;

// How rows are written for a spreadsheet of the user's locale: numbers with
// its decimal mark, and CSV fields between semicolons where that mark is a
// comma, as spreadsheets of those locales read CSV, else between commas.
struct SheetFormat {
    QString DecimalMark;
    QChar Separator;
};
SheetFormat SheetFormatOf(const QLocale& locale);

// A text cell as a spreadsheet keeps it as text: one that it would take for
// a formula (beginning with "=", "+", "-", "@", a tab or a CR) gets a "'"
// before it, and the writers below quote it.
QString SheetText(const QString& text);

// The cells as text a spreadsheet takes as columns: a row a line, its cells
// between tabs; a cell holding a tab, a line break or a quote, or beginning
// with "'", is quoted, its quotes doubled.
QString TabSeparated(const std::vector<QStringList>& cells);
// The cells as CSV (RFC 4180) in UTF-8 with a byte-order mark, so that every
// spreadsheet reads its letters: CR LF after each row, fields between
// separator; a cell holding the separator, a quote or a line break, or
// beginning with "'", quoted, its quotes doubled.
QByteArray CommaSeparated(const std::vector<QStringList>& cells, QChar separator = u',');

// A name on one line: each tab, line break (CR LF as one) and other control
// character a space, the ends trimmed.
QString OneLineName(const QString& typed);
// The longest name kept from the keyboard, in UTF-16 units as QLineEdit
// counts them.
inline constexpr int NameLimit = 100;

// A planet the user keeps to compare with others: its name and its place on
// the three scales. The range is the window's, shared by every candidate.
struct Candidate {
    QString Name;
    habitability::evaluation::PlanetPosition Planet;

    friend bool operator==(const Candidate& one, const Candidate& other) {
        return one.Name == other.Name && one.Planet.Gravity == other.Planet.Gravity &&
               one.Planet.Temperature == other.Planet.Temperature &&
               one.Planet.Radiation == other.Planet.Radiation;
    }
};

// The "Default name" of a planet: its three readouts ("1.40g -20C 70mr").
QString CandidateName(habitability::evaluation::PlanetPosition planet);

// The kept candidates, a row each: name, three readouts, estimate, and the
// bracket's low, average and high, and which of them no known planet gives.
// Every row is worked out again when the range or the table in use changes;
// the sliders change none. Keeping, removing and renaming go on the
// candidates' own history. Shared through a store, the list is every window's
// of the user: each change is merged into the stored list by the candidate's
// identity, never written over it.
class CandidatesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        NameColumn,
        GravityColumn,
        TemperatureColumn,
        RadiationColumn,
        EstimateColumn,
        LowColumn,
        AverageColumn,
        HighColumn,
        UnboundedColumn
    };
    static constexpr int Columns = UnboundedColumn + 1;
    // What the view sorts by: numbers for the numbers, the steps for the
    // readouts.
    static constexpr int SortRole = Qt::UserRole;

    CandidatesModel(const tableinuse::TableInUse& table,
                    const habitability::numbers::HabitatRange& range, QObject* parent = nullptr);
    ~CandidatesModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A name typed in place: a rename on the history.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The range every row is evaluated for; each row anew when it differs.
    void SetRange(const habitability::numbers::HabitatRange& range);
    // The table in use changed: each row anew.
    void TableChanged();

    // Changes through the history, so that Undo takes them back. A name is
    // kept on one line and at most NameLimit long.
    void Keep(const Candidate& candidate);
    void Remove(std::vector<int> rows);
    void Rename(int row, const QString& name);
    QUndoStack* History() const { return history; }

    // Puts candidates in place of the list, with no history (at start-up),
    // each name on one line.
    void Restore(const std::vector<Candidate>& candidates);
    // Shares the list through store with the user's other windows: shows the
    // stored list, with this one's candidates merged in, and merges each
    // change into it; none keeps the list to this window. The store must
    // outlive the sharing.
    void Share(CandidateStore* store);
    // Shows the stored list as it is now, this window's changes not stored
    // yet (the store was busy) stored first.
    void Synchronise();
    std::vector<Candidate> Candidates() const;
    const Candidate& At(int row) const { return rows[static_cast<std::size_t>(row)].Kept; }
    const habitability::evaluation::EstimateAndBracket& ResultAt(int row) const {
        return rows[static_cast<std::size_t>(row)].Result;
    }

    // The rows as cells for a spreadsheet, a header row first with the
    // units: the planet and the bracket as plain numbers with decimalMark,
    // the estimate a number or empty, a column that says whether it is in
    // range; every text cell kept as text (SheetText).
    std::vector<QStringList> Cells(const std::vector<int>& rowsWanted,
                                   const QString& decimalMark) const;

signals:
    // The list itself (names, planets, order) changed.
    void CandidatesChanged();
    // A change of this window's was made, on the list or by its history:
    // refused names what another window's change to the same candidates
    // since left undone, empty when nothing.
    void ChangeMerged(const QString& refused);

private:
    struct Row {
        QString Id;
        Candidate Kept;
        habitability::evaluation::EstimateAndBracket Result;
        // Which of low, average and high no known planet gives; found when
        // first shown, as it takes a scan record by record.
        mutable std::optional<std::array<bool, 3>> Unbounded;
    };
    friend class CandidateChange;
    // Makes steps, on the stored list when shared, and shows the result.
    void Change(const std::vector<CandidateStep>& steps);
    // Shows list, row by row, so that the rows that stay keep their selection.
    void Show(const std::vector<CandidateEntry>& list);
    std::vector<CandidateEntry> Entries() const;
    void Insert(int at, const CandidateEntry& entry);
    Candidate Take(int at);
    void SetName(int at, const QString& name);
    void Evaluate(Row& row) const;
    void EvaluateEveryRow();
    const std::array<bool, 3>& UnboundedOf(const Row& row) const;
    QString UnboundedText(const Row& row) const;
    QString CellText(const Row& row, int column) const;

    const tableinuse::TableInUse& table;
    habitability::numbers::HabitatRange range;
    std::vector<Row> rows;
    QUndoStack* history = nullptr;
    CandidateStore* store = nullptr;
    // This window's changes that the store was too busy to take yet.
    std::vector<CandidateStep> unstored;
};

} // namespace tessomir::candidates

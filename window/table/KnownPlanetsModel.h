// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/evaluation/ReferenceScan.h"

#include <QAbstractTableModel>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessomir::tableinuse {
class TableInUse;
} // namespace tessomir::tableinuse

namespace tessomir::table {

// The records of the table in use, one row each: its line in the file, its
// value and its three deviations, and which bound of the bracket shown it
// gives. In the file's order until sorted.
//
// A view is given the first rows at once and the rest when it scrolls to
// them (canFetchMore, fetchMore), or when a row beyond them is looked for
// or the rows are sorted: a view's row header keeps a section for each row
// it has, and for 100,001 rows making them costs as much as the rest of
// opening the window.
class KnownPlanetsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LineColumn, ValueColumn, Dev1Column, Dev2Column, Dev3Column, BoundColumn };
    static constexpr int Columns = BoundColumn + 1;

    explicit KnownPlanetsModel(const tableinuse::TableInUse& table, QObject* parent = nullptr);

    // The rows the view has been given; Records() for all of them.
    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A value or deviation typed in place: asks for the record's change
    // (Edited) and leaves the row as it is until the table is replaced. Text
    // that is no number a record holds is refused (NotANumber).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The number typed, read as the table's file reads it: a signed 32-bit
    // decimal, or hexadecimal after $, x or 0x; blanks around it are
    // dropped. None for anything else.
    static std::optional<std::int32_t> NumberOf(const QString& typed);

    // Every record of the table, a row each.
    int Records() const;
    // Gives the view every row it has not been given yet.
    void FetchAll();

    // The record a row shows, and the row that shows a record.
    std::int32_t RecordAt(int row) const;
    int RowOf(std::int32_t record) const;
    // The first row after `after`, going round, whose value is value; -1 for
    // none.
    int FindValue(std::int32_t value, int after) const;

    // The records that gave the bracket shown; none when there is none.
    void MarkSources(const std::optional<habitability::evaluation::BracketSources>& sources);
    const std::optional<habitability::evaluation::BracketSources>& Sources() const {
        return sources;
    }
    // Another table is in use: every row anew, in its file's order. The
    // marks stay as last given: the window gives those of the new table.
    void TableReplaced();

signals:
    // The user changed a record in place; record is its index in the table.
    void Edited(std::int32_t record, const habitability::table::ReferenceRecord& changed);
    // The user typed what no record can hold; nothing changes.
    void NotANumber(const QString& typed);

private:
    // "Low", "Average", "High", or those it gives together.
    QString BoundsOf(std::int32_t record) const;
    // The line of record, found once for it and the records before it.
    std::int64_t LineOf(std::int32_t record) const;

    const tableinuse::TableInUse& table;
    // The rows given to the view: the first ones, or all once it asked.
    int rows = 0;
    bool everyRow = false;
    // Row to record and back; empty while in the file's order.
    std::vector<std::int32_t> order;
    std::vector<std::int32_t> rowOf;
    std::optional<habitability::evaluation::BracketSources> sources;
    // The lines of records 0 to lines.size() - 1; linesUnknown when the file
    // is no longer the one the table was read from.
    mutable std::vector<std::int64_t> lines;
    mutable bool linesUnknown = false;
};

} // namespace tessomir::table

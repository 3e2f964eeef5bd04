// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "table/KnownPlanetsModel.h"

#include "habitability/numbers/NumberText.h"
#include "tableinuse/TableInUse.h"

#include <QFont>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <numeric>

namespace tessomir::table {

using tableinuse::TableInUse;

namespace {

// Lines are found for at least this many records at a time: a tall
// screenful, without reading the file for every row. Each later walk goes
// twice as far, so scrolling through the whole table reads it a few times.
constexpr std::size_t LinesAtOnce = 128;

// The rows a view is given at first: many screenfuls, so that only
// scrolling far, or dragging the scroll bar to its end, asks for the rest.
constexpr int RowsAtFirst = 4096;

// The number of record a column shows; none for the line and the bound.
template <class Record> auto* FieldOf(Record& record, int column) {
    switch (column) {
    case KnownPlanetsModel::ValueColumn:
        return &record.Value;
    case KnownPlanetsModel::Dev1Column:
        return &record.Dev1;
    case KnownPlanetsModel::Dev2Column:
        return &record.Dev2;
    case KnownPlanetsModel::Dev3Column:
        return &record.Dev3;
    default:
        return static_cast<decltype(&record.Value)>(nullptr);
    }
}

} // namespace

KnownPlanetsModel::KnownPlanetsModel(const TableInUse& table, QObject* parent)
    : QAbstractTableModel(parent), table(table), rows(std::min(Records(), RowsAtFirst)) {}

int KnownPlanetsModel::Records() const {
    return table.Table().LastIndex + 1;
}

int KnownPlanetsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows;
}

bool KnownPlanetsModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && rows < Records();
}

void KnownPlanetsModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid())
        return;
    FetchAll();
}

void KnownPlanetsModel::FetchAll() {
    everyRow = true;
    if (rows >= Records())
        return;
    beginInsertRows({}, rows, Records() - 1);
    rows = Records();
    endInsertRows();
}

int KnownPlanetsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

std::int32_t KnownPlanetsModel::RecordAt(int row) const {
    return order.empty() ? row : order[static_cast<std::size_t>(row)];
}

int KnownPlanetsModel::RowOf(std::int32_t record) const {
    if (record < 0 || record >= Records())
        return -1;
    if (rowOf.empty())
        return record;
    // Asked between a new table and its rows.
    return static_cast<std::size_t>(record) < rowOf.size() ? rowOf[static_cast<std::size_t>(record)]
                                                           : -1;
}

std::int64_t KnownPlanetsModel::LineOf(std::int32_t record) const {
    const auto wanted = static_cast<std::size_t>(record);
    if (wanted >= lines.size() && !linesUnknown) {
        const std::size_t count =
            std::min<std::size_t>(static_cast<std::size_t>(Records()),
                                  std::max({wanted + 1, lines.size() * 2, LinesAtOnce}));
        std::vector<std::int32_t> records(count);
        std::iota(records.begin(), records.end(), 0);
        if (auto found = table.RecordLines(records))
            lines = std::move(*found);
        else
            linesUnknown = true;
    }
    return wanted < lines.size() ? lines[wanted] : 0;
}

QString KnownPlanetsModel::BoundsOf(std::int32_t record) const {
    if (!sources)
        return {};
    QStringList gives;
    if (sources->Lower == record)
        gives << tr("Low");
    if (sources->Nearest == record)
        gives << tr("Average");
    if (sources->Upper == record)
        gives << tr("High");
    return gives.join(QStringLiteral(", "));
}

QVariant KnownPlanetsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::int32_t record = RecordAt(index.row());
    if (role == Qt::FontRole) {
        if (BoundsOf(record).isEmpty())
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::TextAlignmentRole)
        return index.column() == BoundColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                             : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case LineColumn: {
        // 0: the record is not in the file (the empty record of a table that
        // did not load); unknown once the file has changed.
        const std::int64_t line = LineOf(record);
        return line > 0 ? QVariant(qlonglong(line)) : QVariant(QString());
    }
    case BoundColumn:
        return BoundsOf(record);
    default:
        if (const std::int32_t* field =
                FieldOf(table.Table().Records[std::size_t(record)], index.column()))
            return *field;
        return {};
    }
}

QVariant KnownPlanetsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case LineColumn:
        return tr("Line");
    case ValueColumn:
        return tr("Value");
    case Dev1Column:
        return tr("Deviation 1");
    case Dev2Column:
        return tr("Deviation 2");
    case Dev3Column:
        return tr("Deviation 3");
    case BoundColumn:
        return tr("Bound");
    default:
        return {};
    }
}

void KnownPlanetsModel::sort(int column, Qt::SortOrder direction) {
    // Already in the file's order.
    if (column == LineColumn && direction == Qt::AscendingOrder && order.empty())
        return;
    const auto& records = table.Table().Records;
    const auto key = [&records, column](std::int32_t record) -> std::int64_t {
        const std::int32_t* field = FieldOf(records[static_cast<std::size_t>(record)], column);
        // The file's order otherwise: lines grow with the records.
        return field != nullptr ? *field : record;
    };
    // Any record may come first, and a selected one go anywhere.
    FetchAll();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::int32_t> recordsBefore;
    recordsBefore.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before)
        recordsBefore.push_back(RecordAt(index.row()));

    std::vector<std::int32_t> sorted(static_cast<std::size_t>(Records()));
    std::iota(sorted.begin(), sorted.end(), 0);
    if (column == BoundColumn) {
        // The marked rows first, then the rest in the file's order.
        std::stable_partition(sorted.begin(), sorted.end(),
                              [this](std::int32_t record) { return !BoundsOf(record).isEmpty(); });
    } else {
        // Equal keys keep the file's order, whichever way.
        std::stable_sort(
            sorted.begin(), sorted.end(), [&key, direction](std::int32_t a, std::int32_t b) {
                return direction == Qt::AscendingOrder ? key(a) < key(b) : key(b) < key(a);
            });
    }
    if (column == LineColumn && direction == Qt::AscendingOrder) {
        order.clear();
        rowOf.clear();
    } else {
        order = std::move(sorted);
        rowOf.assign(order.size(), 0);
        for (std::size_t row = 0; row < order.size(); ++row)
            rowOf[static_cast<std::size_t>(order[row])] = static_cast<std::int32_t>(row);
    }

    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(RowOf(recordsBefore[static_cast<std::size_t>(i)]), before[i].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

Qt::ItemFlags KnownPlanetsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() >= ValueColumn && index.column() <= Dev3Column)
        flags |= Qt::ItemIsEditable;
    return flags;
}

std::optional<std::int32_t> KnownPlanetsModel::NumberOf(const QString& typed) {
    const QString number = typed.trimmed();
    // ASCII only: any other character makes it no number, as in the file.
    for (const QChar c : number)
        if (c.unicode() > 0x7F)
            return std::nullopt;
    return habitability::numbers::ParseInteger(number.toStdString());
}

bool KnownPlanetsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || index.row() >= rowCount())
        return false;
    std::optional<std::int32_t> typed;
    if (value.typeId() == QMetaType::QString) {
        typed = NumberOf(value.toString());
    } else {
        // A number handed over as one: taken only within what a record holds.
        bool number = false;
        const qlonglong wide = value.toLongLong(&number);
        if (number && wide >= std::numeric_limits<std::int32_t>::min() &&
            wide <= std::numeric_limits<std::int32_t>::max())
            typed = static_cast<std::int32_t>(wide);
    }
    if (!typed) {
        emit NotANumber(value.toString());
        return false;
    }
    const std::int32_t record = RecordAt(index.row());
    habitability::table::ReferenceRecord changed =
        table.Table().Records[static_cast<std::size_t>(record)];
    std::int32_t& field = *FieldOf(changed, index.column());
    if (field == *typed)
        return false;
    field = *typed;
    emit Edited(record, changed);
    return false;
}

int KnownPlanetsModel::FindValue(std::int32_t value, int after) const {
    const int all = Records();
    const auto& records = table.Table().Records;
    for (int step = 1; step <= all; ++step) {
        const int row = (after + step) % all;
        if (records[static_cast<std::size_t>(RecordAt(row))].Value == value)
            return row;
    }
    return -1;
}

void KnownPlanetsModel::MarkSources(
    const std::optional<habitability::evaluation::BracketSources>& marked) {
    // The rows the view has of those records.
    const auto rowsOf = [this](const std::optional<habitability::evaluation::BracketSources>& s) {
        std::vector<int> shown;
        if (s)
            for (const std::int32_t record : {s->Lower, s->Nearest, s->Upper})
                if (const int row = RowOf(record); row >= 0 && row < rowCount())
                    shown.push_back(row);
        return shown;
    };
    std::vector<int> changed = rowsOf(sources);
    sources = marked;
    for (const int row : rowsOf(sources))
        changed.push_back(row);
    for (const int row : changed)
        emit dataChanged(index(row, 0), index(row, Columns - 1));
}

void KnownPlanetsModel::TableReplaced() {
    beginResetModel();
    order.clear();
    rowOf.clear();
    lines.clear();
    linesUnknown = false;
    rows = everyRow ? Records() : std::min(Records(), RowsAtFirst);
    endResetModel();
}

} // namespace tessomir::table

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "candidates/CandidatesModel.h"

#include "candidates/CandidateList.h"
#include "habitability/numbers/NumberText.h"
#include "habitability/numbers/ParameterScales.h"
#include "tableinuse/TableInUse.h"

#include <QFont>
#include <QHash>
#include <QLocale>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>

namespace tessomir::candidates {

using tableinuse::TableInUse;

namespace {

using habitability::evaluation::PlanetPosition;
using habitability::numbers::HabitatRange;

// The cell as it stands, or quoted with its quotes doubled when it holds one
// of special.
QString Quoted(const QString& cell, QStringView special) {
    for (QChar c : special)
        if (cell.contains(c))
            return u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return cell;
}

QString Joined(const std::vector<QStringList>& cells, QChar separator, QStringView special,
               QStringView lineEnd) {
    QString text;
    for (const QStringList& row : cells) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column > 0)
                text += separator;
            text += Quoted(row[column], special);
        }
        text += lineEnd;
    }
    return text;
}

} // namespace

QString TabSeparated(const std::vector<QStringList>& cells) {
    return Joined(cells, u'\t', u"\t\r\n\"", u"\n");
}

QByteArray CommaSeparated(const std::vector<QStringList>& cells) {
    return Joined(cells, u',', u",\r\n\"", u"\r\n").toUtf8();
}

CandidateResult EvaluateCandidate(const HabitatRange& range, PlanetPosition planet,
                                  const habitability::table::ReferenceTable& table) {
    CandidateResult result;
    const auto sorted = habitability::evaluation::SortedDeviations(range, planet);
    if (!sorted)
        return result;
    result.InRange = true;
    result.Sorted = *sorted;
    // The estimate from the closed formula alone and the bracket from one
    // scan of the table in use: an evaluation without the texts and readouts
    // it makes for the window.
    result.Estimate = habitability::evaluation::EstimateOf(range, planet);
    std::string estimate = habitability::evaluation::EstimateText(result.Estimate, ".");
    estimate.pop_back(); // the column's title carries the "%"
    result.EstimateText = QString::fromStdString(estimate);
    const auto& [a, b, c] = *sorted;
    result.Values = habitability::evaluation::ScanReferenceTable(table, a, b, c);
    return result;
}

QString CandidateName(PlanetPosition planet) {
    return QString::fromStdString(habitability::numbers::GravityReadout(planet.Gravity) + ' ' +
                                  habitability::numbers::TemperatureReadout(planet.Temperature) +
                                  ' ' + habitability::numbers::RadiationReadout(planet.Radiation));
}

// One change of the list, done and undone by the model's own steps.
class CandidateChange : public QUndoCommand {
public:
    CandidateChange(const QString& text, std::function<void()> make, std::function<void()> unmake)
        : QUndoCommand(text), make(std::move(make)), unmake(std::move(unmake)) {}
    void redo() override { make(); }
    void undo() override { unmake(); }

private:
    std::function<void()> make;
    std::function<void()> unmake;
};

CandidatesModel::CandidatesModel(const TableInUse& table, const HabitatRange& range,
                                 QObject* parent)
    : QAbstractTableModel(parent), table(table), range(range), history(new QUndoStack(this)) {
    connect(&table, &TableInUse::Replaced, this, &CandidatesModel::TableChanged);
}

CandidatesModel::~CandidatesModel() = default;

int CandidatesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows.size());
}

int CandidatesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

const std::array<bool, 3>& CandidatesModel::UnboundedOf(const Row& row) const {
    if (!row.Unbounded) {
        const auto& [a, b, c] = row.Result.Sorted;
        const habitability::evaluation::BracketSources sources =
            habitability::evaluation::ScanWithSources(table.Table(), a, b, c);
        row.Unbounded = {sources.Lower < 0, sources.Nearest < 0, sources.Upper < 0};
    }
    return *row.Unbounded;
}

QString CandidatesModel::UnboundedText(const Row& row) const {
    if (!row.Result.InRange)
        return {};
    const std::array<bool, 3>& unbounded = UnboundedOf(row);
    QStringList which;
    if (unbounded[0])
        which << tr("Low", "the bracket's low value");
    if (unbounded[1])
        which << tr("Avg", "the bracket's average value");
    if (unbounded[2])
        which << tr("High", "the bracket's high value");
    return which.join(QStringLiteral(", "));
}

QString CandidatesModel::CellText(const Row& row, int column, bool shown) const {
    const PlanetPosition& planet = row.Kept.Planet;
    const CandidateResult& result = row.Result;
    switch (column) {
    case NameColumn:
        return row.Kept.Name;
    case GravityColumn:
        return QString::fromStdString(habitability::numbers::GravityReadout(planet.Gravity));
    case TemperatureColumn:
        return QString::fromStdString(
            habitability::numbers::TemperatureReadout(planet.Temperature));
    case RadiationColumn:
        return QString::fromStdString(habitability::numbers::RadiationReadout(planet.Radiation));
    default:
        break;
    }
    if (!result.InRange) {
        // As the result lines say it, once.
        return column == EstimateColumn ? tr("below Zero", "outside the habitable range")
                                        : QString();
    }
    switch (column) {
    case EstimateColumn:
        // Shown with the user's decimal mark, as the estimate line is.
        return shown ? QString(result.EstimateText).replace(u'.', QLocale().decimalPoint())
                     : result.EstimateText;
    case LowColumn:
        return QString::number(result.Values.Lower);
    case AverageColumn:
        return QString::number(result.Values.Nearest);
    case HighColumn:
        return QString::number(result.Values.Upper);
    case UnboundedColumn:
        return UnboundedText(row);
    default:
        return {};
    }
}

QVariant CandidatesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows.size()))
        return {};
    const Row& row = rows[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return CellText(row, column, true);
    case Qt::EditRole:
        return column == NameColumn ? QVariant(row.Kept.Name) : QVariant();
    case SortRole:
        switch (column) {
        case NameColumn:
            return row.Kept.Name;
        case GravityColumn:
            return row.Kept.Planet.Gravity;
        case TemperatureColumn:
            return row.Kept.Planet.Temperature;
        case RadiationColumn:
            return row.Kept.Planet.Radiation;
        case EstimateColumn:
            // Out of range below every estimate.
            return row.Result.InRange ? row.Result.Estimate
                                      : -std::numeric_limits<double>::infinity();
        case LowColumn:
            return row.Result.InRange ? row.Result.Values.Lower : std::numeric_limits<int>::min();
        case AverageColumn:
            return row.Result.InRange ? row.Result.Values.Nearest : std::numeric_limits<int>::min();
        case HighColumn:
            return row.Result.InRange ? row.Result.Values.Upper : std::numeric_limits<int>::min();
        default:
            return CellText(row, column, false);
        }
    case Qt::TextAlignmentRole:
        return column == NameColumn || column == UnboundedColumn
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole: {
        // A bound that no known planet gives is only a limit: in italics.
        if (column < LowColumn || column > HighColumn || !row.Result.InRange)
            return {};
        if (!UnboundedOf(row)[std::size_t(column - LowColumn)])
            return {};
        QFont font;
        font.setItalic(true);
        return font;
    }
    case Qt::ToolTipRole:
        if (column >= LowColumn && column <= HighColumn && row.Result.InRange &&
            UnboundedOf(row)[std::size_t(column - LowColumn)])
            return tr("No known planet gives this bound; 0 and 100 are the limits.");
        if (column == NameColumn)
            return tr("Double-click or press Enter to put the sliders to this planet; F2 to "
                      "rename it.");
        return {};
    default:
        return {};
    }
}

QVariant CandidatesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case GravityColumn:
        return tr("Grav", "gravity, a column title");
    case TemperatureColumn:
        return tr("Temp", "temperature, a column title");
    case RadiationColumn:
        return tr("Rad", "radiation, a column title");
    case EstimateColumn:
        return tr("Estimate %");
    case LowColumn:
        return tr("Low", "the bracket's low value");
    case AverageColumn:
        return tr("Avg", "the bracket's average value");
    case HighColumn:
        return tr("High", "the bracket's high value");
    case UnboundedColumn:
        return tr("No known planet");
    default:
        return {};
    }
}

Qt::ItemFlags CandidatesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == NameColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool CandidatesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() != NameColumn ||
        index.row() >= int(rows.size()))
        return false;
    const QString name = value.toString().trimmed();
    if (name.isEmpty() || name == rows[std::size_t(index.row())].Kept.Name)
        return false;
    Rename(index.row(), name);
    return true;
}

void CandidatesModel::Evaluate(Row& row) const {
    row.Result = EvaluateCandidate(range, row.Kept.Planet, table.Table());
    row.Unbounded.reset();
}

void CandidatesModel::SetRange(const HabitatRange& changed) {
    if (changed.GravityLow == range.GravityLow && changed.GravityHigh == range.GravityHigh &&
        changed.TemperatureLow == range.TemperatureLow &&
        changed.TemperatureHigh == range.TemperatureHigh &&
        changed.RadiationLow == range.RadiationLow && changed.RadiationHigh == range.RadiationHigh)
        return;
    range = changed;
    TableChanged();
}

void CandidatesModel::TableChanged() {
    if (rows.empty())
        return;
    for (Row& row : rows)
        Evaluate(row);
    emit dataChanged(index(0, EstimateColumn), index(int(rows.size()) - 1, UnboundedColumn));
}

void CandidatesModel::Insert(int at, const CandidateEntry& entry) {
    beginInsertRows({}, at, at);
    Row row{entry.Id, entry.Kept, {}, std::nullopt};
    Evaluate(row);
    rows.insert(rows.begin() + at, std::move(row));
    endInsertRows();
    emit CandidatesChanged();
}

Candidate CandidatesModel::Take(int at) {
    beginRemoveRows({}, at, at);
    Candidate taken = std::move(rows[std::size_t(at)].Kept);
    rows.erase(rows.begin() + at);
    endRemoveRows();
    emit CandidatesChanged();
    return taken;
}

void CandidatesModel::SetName(int at, const QString& name) {
    rows[std::size_t(at)].Kept.Name = name;
    emit dataChanged(index(at, NameColumn), index(at, NameColumn));
    emit CandidatesChanged();
}

void CandidatesModel::Keep(const Candidate& candidate) {
    // At the end of the list as stored, whatever other windows put there.
    const CandidateStep keep{NewCandidateId(), std::nullopt, candidate,
                             std::numeric_limits<int>::max()};
    const CandidateStep unkeep{keep.Id, candidate, std::nullopt, keep.At};
    history->push(new CandidateChange(
        tr("Keep %1").arg(candidate.Name), [this, keep] { Change({keep}); },
        [this, unkeep] { Change({unkeep}); }));
}

void CandidatesModel::Remove(std::vector<int> remove) {
    std::sort(remove.begin(), remove.end());
    remove.erase(std::unique(remove.begin(), remove.end()), remove.end());
    std::erase_if(remove, [this](int row) { return row < 0 || row >= int(rows.size()); });
    if (remove.empty())
        return;
    // Each with the place it had, so that undoing puts it back there.
    std::vector<CandidateStep> removed;
    std::vector<CandidateStep> restored;
    for (int row : remove) {
        const Row& kept = rows[std::size_t(row)];
        removed.push_back({kept.Id, kept.Kept, std::nullopt, row});
        restored.push_back({kept.Id, std::nullopt, kept.Kept, row});
    }
    const QString text = removed.size() == 1
                             ? tr("Remove %1").arg(removed.front().From->Name)
                             : tr("Remove %n Candidates", nullptr, int(removed.size()));
    history->push(new CandidateChange(
        text, [this, removed] { Change(removed); }, [this, restored] { Change(restored); }));
}

void CandidatesModel::Rename(int row, const QString& name) {
    if (row < 0 || row >= int(rows.size()))
        return;
    const Row& kept = rows[std::size_t(row)];
    Candidate renamed = kept.Kept;
    renamed.Name = name;
    const CandidateStep rename{kept.Id, kept.Kept, renamed, row};
    const CandidateStep unrename{kept.Id, renamed, kept.Kept, row};
    history->push(new CandidateChange(
        tr("Rename %1").arg(kept.Kept.Name), [this, rename] { Change({rename}); },
        [this, unrename] { Change({unrename}); }));
}

void CandidatesModel::Restore(const std::vector<Candidate>& candidates) {
    beginResetModel();
    rows.clear();
    for (const Candidate& candidate : candidates) {
        Row row{NewCandidateId(), candidate, {}, std::nullopt};
        Evaluate(row);
        rows.push_back(std::move(row));
    }
    endResetModel();
    history->clear();
}

void CandidatesModel::Share(CandidateStore* shared) {
    store = shared;
    unstored.clear();
    if (store == nullptr)
        return;
    // Candidates of this window's own from before go in too, where they are.
    for (int at = 0; at < int(rows.size()); ++at)
        unstored.push_back(
            {rows[std::size_t(at)].Id, std::nullopt, rows[std::size_t(at)].Kept, at});
    Synchronise();
}

void CandidatesModel::Synchronise() {
    if (store == nullptr)
        return;
    std::optional<CandidateList> list;
    if (!unstored.empty()) {
        std::vector<StepOutcome> outcomes;
        list = store->Merge(unstored, outcomes);
        if (list)
            unstored.clear();
    }
    if (!list) {
        list = store->Stored();
        if (!list)
            return;
        // Still to be stored: shown as this window made them meanwhile.
        for (const CandidateStep& step : unstored)
            MakeStep(*list, step);
    }
    Show(*list);
}

void CandidatesModel::Change(const std::vector<CandidateStep>& steps) {
    std::vector<StepOutcome> outcomes;
    std::optional<CandidateList> list;
    if (store != nullptr) {
        unstored.insert(unstored.end(), steps.begin(), steps.end());
        list = store->Merge(unstored, outcomes);
        if (list) {
            // The outcomes of the steps stored before are long told.
            outcomes.erase(outcomes.begin(), outcomes.end() - qsizetype(steps.size()));
            unstored.clear();
        }
    }
    if (!list) {
        // This window's own list, stored once the store can be had.
        list = Entries();
        outcomes.clear();
        for (const CandidateStep& step : steps)
            outcomes.push_back(MakeStep(*list, step));
    }
    Show(*list);

    QStringList refused;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        const CandidateStep& step = steps[at];
        const QString name = (step.From ? step.From : step.To)->Name;
        if (outcomes[at] == StepOutcome::RemovedElsewhere)
            refused
                << tr("Another Tessomir window removed \"%1\" since: it stays removed.").arg(name);
        if (outcomes[at] == StepOutcome::ChangedElsewhere) {
            const auto now =
                std::find_if(list->begin(), list->end(),
                             [&step](const CandidateEntry& entry) { return entry.Id == step.Id; });
            refused << tr("Another Tessomir window renamed \"%1\" to \"%2\" since: it stays so.")
                           .arg(name, now->Kept.Name);
        }
    }
    emit ChangeMerged(refused.join(u'\n'));
}

void CandidatesModel::Show(const CandidateList& list) {
    QHash<QString, int> places;
    for (int at = 0; at < int(list.size()); ++at)
        places.insert(list[std::size_t(at)].Id, at);
    for (int at = int(rows.size()) - 1; at >= 0; --at)
        if (!places.contains(rows[std::size_t(at)].Id))
            Take(at);
    // Those that stay keep their order: putting a candidate in moves none.
    // Another order (a list stored by hand, say) is shown anew.
    std::vector<int> order;
    for (const Row& row : rows)
        order.push_back(places.value(row.Id));
    if (!std::is_sorted(order.begin(), order.end())) {
        beginResetModel();
        rows.clear();
        endResetModel();
    }
    for (int at = 0; at < int(list.size()); ++at) {
        const CandidateEntry& entry = list[std::size_t(at)];
        if (at < int(rows.size()) && rows[std::size_t(at)].Id == entry.Id) {
            const Candidate& shown = rows[std::size_t(at)].Kept;
            if (shown.Planet.Gravity != entry.Kept.Planet.Gravity ||
                shown.Planet.Temperature != entry.Kept.Planet.Temperature ||
                shown.Planet.Radiation != entry.Kept.Planet.Radiation) {
                Take(at);
                Insert(at, entry);
            } else if (shown.Name != entry.Kept.Name) {
                SetName(at, entry.Kept.Name);
            }
        } else {
            Insert(at, entry);
        }
    }
}

CandidateList CandidatesModel::Entries() const {
    CandidateList list;
    for (const Row& row : rows)
        list.push_back({row.Id, row.Kept});
    return list;
}

std::vector<Candidate> CandidatesModel::Candidates() const {
    std::vector<Candidate> kept;
    for (const Row& row : rows)
        kept.push_back(row.Kept);
    return kept;
}

std::vector<QStringList> CandidatesModel::Cells(const std::vector<int>& rowsWanted) const {
    std::vector<QStringList> cells;
    QStringList header;
    for (int column = 0; column < Columns; ++column)
        header << headerData(column, Qt::Horizontal).toString();
    cells.push_back(header);
    for (int wanted : rowsWanted) {
        if (wanted < 0 || wanted >= int(rows.size()))
            continue;
        QStringList line;
        for (int column = 0; column < Columns; ++column)
            line << CellText(rows[std::size_t(wanted)], column, false);
        cells.push_back(line);
    }
    return cells;
}

} // namespace tessomir::candidates

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "candidates/CandidatesModel.h"

#include "candidates/CandidateList.h"
#include "habitability/numbers/NumberText.h"
#include "habitability/numbers/ParameterScales.h"
#include "tableinuse/TableInUse.h"
#include "texts/ShownText.h"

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
// of special or is a text kept from being taken for a formula.
QString Quoted(const QString& cell, QStringView special) {
    // Works on a copy, as QString::replace changes the string it is called on. A cell reading 5"
    // disc comes out as "5"" disc".
    const auto quoted = [&cell] {
        return u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"';
    };
    if (cell.startsWith(u'\''))
        return quoted();
    for (QChar c : special)
        if (cell.contains(c))
            return quoted();
    return cell;
}

// The line end follows the last row too, so the text ends with one; no rows give an empty text.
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

// The first count UTF-16 units of text, one fewer where the cut would
// split a character in two.
QString FirstUnits(const QString& text, qsizetype count) {
    // Past this test text is longer than count, which makes reading text[count - 1] below valid;
    // count must be at least 1.
    if (text.size() <= count)
        return text;
    // With count 11, a high surrogate at place 10 has its other half at place 11, beyond the cut,
    // so 10 units are kept.
    return text.left(text[count - 1].isHighSurrogate() ? count - 1 : count);
}

// A name as the keyboard may give it.
QString KeptName(const QString& typed) {
    // Trimmed once more after the cut, which may fall just behind a space. A name of nothing but
    // spaces comes out empty, which the callers test for.
    return FirstUnits(OneLineName(typed), NameLimit).trimmed();
}

// A name inside a button's or menu item's label ("Undo Remove Tessa…"): cut
// with "…" where it would widen the window, its "&" shown as itself.
QString LabelName(const QString& name) {
    constexpr qsizetype longest = 12;
    // A name of 12 units stays whole; one of 13 becomes its first 11 and the ellipsis, 12 again.
    // The "&" is doubled after the cut, so that no doubled pair is cut apart.
    const QString shown =
        name.size() <= longest ? name : FirstUnits(name, longest - 1) + QChar(0x2026);
    return QString(shown).replace(u'&', QStringLiteral("&&"));
}

// A change's text for the history: whole (QUndoCommand::text, the
// tooltip), and with the name cut for the Undo and Redo labels
// (QUndoCommand::actionText, after the line break).
QString ChangeText(const QString& change, const QString& name) {
    // change holds one %1 for the name. A text without a line break serves as both text and
    // actionText, so the second line is added just when the label differs, by a cut or a doubled
    // "&".
    const QString whole = change.arg(name);
    const QString label = change.arg(LabelName(name));
    return whole == label ? whole : whole + u'\n' + label;
}

} // namespace

// Where the decimal mark is a comma, cells are parted by semicolons, so that 0,5 stays one cell
// without quotes.
SheetFormat SheetFormatOf(const QLocale& locale) {
    const QString mark = locale.decimalPoint();
    return {mark, mark == QStringLiteral(",") ? u';' : u','};
}

// A name such as -5 becomes '-5. The test for empty comes first because front() needs a character.
// Meant for texts: a negative number passed through here would no longer be a number to the
// spreadsheet.
QString SheetText(const QString& text) {
    static constexpr QStringView formula = u"=+-@\t\r";
    return !text.isEmpty() && formula.contains(text.front()) ? u'\'' + text : text;
}

QString TabSeparated(const std::vector<QStringList>& cells) {
    // A tab, line break or quote inside a cell would otherwise be read as the cell's or row's end,
    // or as the start of quoting.
    return Joined(cells, u'\t', u"\t\r\n\"", u"\n");
}

// The three bytes in front are the UTF-8 byte order mark, by which spreadsheet programs tell the
// encoding. The separator is among the special characters, so a cell holding it is quoted.
QByteArray CommaSeparated(const std::vector<QStringList>& cells, QChar separator) {
    const QString special = QString(separator) + QStringLiteral("\r\n\"");
    return "\xEF\xBB\xBF" + Joined(cells, separator, special, u"\r\n").toUtf8();
}

// Control characters, tabs among them, become spaces, one for one: two line feeds in a row give
// two spaces. Trimming comes last, so that breaks at either end vanish as well.
QString OneLineName(const QString& typed) {
    QString line;
    line.reserve(typed.size());
    for (qsizetype at = 0; at < typed.size(); ++at) {
        const QChar c = typed[at];
        if (c == u'\r' && at + 1 < typed.size() && typed[at + 1] == u'\n')
            continue; // CR LF is one line break: one space
        const bool breaks = c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                            c == QChar::ParagraphSeparator;
        line += breaks ? QChar(u' ') : c;
    }
    return line.trimmed();
}

// Joins the three readouts with spaces. Keep and Restore fall back on it when a name is empty once
// cleaned.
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
    // QUndoStack::push calls redo() at once, so pushing a change is also what makes it the first
    // time. Keep, Remove and Rename therefore build their steps and push, without touching the
    // rows themselves.
    void redo() override { make(); }
    void undo() override { unmake(); }

private:
    // Both functions hold their steps by value, as the rows they came from may have moved or gone
    // by the time of an undo. They also hold the model's pointer, which stays good because the
    // history is the model's child.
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
    // A table has no rows below a cell, so a valid parent has none; columnCount answers likewise.
    return parent.isValid() ? 0 : int(rows.size());
}

int CandidatesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

// Worked out when first asked for and kept in the row until Evaluate drops it. The three flags
// stand for Low, Avg and High, in that order, which data() relies on when it subtracts LowColumn
// from a column.
const std::array<bool, 3>& CandidatesModel::UnboundedOf(const Row& row) const {
    if (!row.Unbounded) {
        const auto sources = habitability::evaluation::SourcesOf(row.Result, table.Table());
        // Without sources all three bounds count as unbounded; otherwise a bound does when its
        // source is negative.
        row.Unbounded = {!sources || sources->Lower < 0, !sources || sources->Nearest < 0,
                         !sources || sources->Upper < 0};
    }
    return *row.Unbounded;
}

QString CandidatesModel::UnboundedText(const Row& row) const {
    // A row out of range has no bounds to name, so its sources are not looked up.
    if (!row.Result.HasBracket())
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

QString CandidatesModel::CellText(const Row& row, int column) const {
    const PlanetPosition& planet = row.Kept.Planet;
    const habitability::evaluation::EstimateAndBracket& result = row.Result;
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
    // Name and planet columns are answered above for every row. This test must stand before the
    // second switch, which reads Bounds, there only with a bracket.
    if (!result.HasBracket()) {
        // As the result lines say it, once.
        return column == EstimateColumn ? tr("below Zero", "outside the habitable range")
                                        : QString();
    }
    switch (column) {
    case EstimateColumn:
        // Shown with the user's decimal mark, as the estimate line is.
        return QString::fromStdString(habitability::evaluation::EstimateNumber(
            result.EstimatePercent, QLocale().decimalPoint().toStdString()));
    case LowColumn:
        return QString::number(result.Bounds->Lower);
    case AverageColumn:
        return QString::number(result.Bounds->Nearest);
    case HighColumn:
        return QString::number(result.Bounds->Upper);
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
        return CellText(row, column);
    case Qt::EditRole:
        // The editor starts from the name as kept; other columns give nothing to edit.
        return column == NameColumn ? QVariant(row.Kept.Name) : QVariant();
    // Gives numbers instead of the shown text, so that 9 sorts below 10. Columns without a number
    // of their own fall back on their text.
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
            return row.Result.HasBracket() ? row.Result.EstimatePercent
                                        : -std::numeric_limits<double>::infinity();
        // The lowest int puts a row without a bracket below one whose bound is 0, so rows out of
        // range stay together when sorted.
        case LowColumn:
            return row.Result.HasBracket() ? row.Result.Bounds->Lower
                                        : std::numeric_limits<int>::min();
        case AverageColumn:
            return row.Result.HasBracket() ? row.Result.Bounds->Nearest
                                        : std::numeric_limits<int>::min();
        case HighColumn:
            return row.Result.HasBracket() ? row.Result.Bounds->Upper
                                        : std::numeric_limits<int>::min();
        default:
            return CellText(row, column);
        }
    case Qt::TextAlignmentRole:
        return column == NameColumn || column == UnboundedColumn
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole: {
        // A bound that no known planet gives is only a limit: in italics.
        if (column < LowColumn || column > HighColumn || !row.Result.HasBracket())
            return {};
        // LowColumn gives flag 0, AverageColumn 1 and HighColumn 2. The column test above keeps
        // the index within the three flags and must come first; the bracket test spares a lookup
        // of sources for rows out of range.
        if (!UnboundedOf(row)[std::size_t(column - LowColumn)])
            return {};
        QFont font;
        font.setItalic(true);
        return font;
    }
    case Qt::ToolTipRole:
        if (column >= LowColumn && column <= HighColumn && row.Result.HasBracket() &&
            UnboundedOf(row)[std::size_t(column - LowColumn)])
            return tr("No known planet gives this bound; 0 and 100 are the limits.");
        if (column == NameColumn) {
            // The whole name, which the column may show cut.
            const QString tip =
                row.Kept.Name + u'\n' +
                tr("Double-click or press Enter to put the sliders to this planet; F2 to "
                   "rename it.");
            return tessomir::texts::ShownInToolTip(tip);
        }
        return {};
    default:
        return {};
    }
}

QVariant CandidatesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and the other roles, such as font or alignment, are left to Qt's own answers.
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
    // Marks the name as editable, in step with setData, which refuses other columns.
    if (index.isValid() && index.column() == NameColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool CandidatesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() != NameColumn ||
        index.row() >= int(rows.size()))
        return false;
    // Compared after cleaning, so that an edit adding just a space at the end changes nothing.
    // Such an edit, or an empty name, returns false and puts no entry in the history.
    const QString name = KeptName(value.toString());
    if (name.isEmpty() || name == rows[std::size_t(index.row())].Kept.Name)
        return false;
    // The view hears of the new name through Rename, which pushes a change that runs Change, Show
    // and SetName; dataChanged is emitted there.
    Rename(index.row(), name);
    return true;
}

// The estimate depends on the range, the planet and the table, so this must run when one of them
// changes. The flags kept by UnboundedOf belong to the old result and are dropped along with it.
void CandidatesModel::Evaluate(Row& row) const {
    row.Result =
        habitability::evaluation::EstimateAndBracketOf(range, row.Kept.Planet, table.Table());
    row.Unbounded.reset();
}

void CandidatesModel::SetRange(const HabitatRange& changed) {
    // An unchanged range would cost a new evaluation of every row and a repaint for nothing.
    if (changed.GravityLow == range.GravityLow && changed.GravityHigh == range.GravityHigh &&
        changed.TemperatureLow == range.TemperatureLow &&
        changed.TemperatureHigh == range.TemperatureHigh &&
        changed.RadiationLow == range.RadiationLow && changed.RadiationHigh == range.RadiationHigh)
        return;
    range = changed;
    EvaluateEveryRow();
}

// Another table can change estimates and brackets even though range and planets stay the same.
void CandidatesModel::TableChanged() {
    EvaluateEveryRow();
}

void CandidatesModel::EvaluateEveryRow() {
    // With no rows, the last index below would be for row -1, which is not valid.
    if (rows.empty())
        return;
    for (Row& row : rows)
        Evaluate(row);
    // Reports the result columns alone. Names and planets are untouched, so CandidatesChanged is
    // not emitted.
    emit dataChanged(index(0, EstimateColumn), index(int(rows.size()) - 1, UnboundedColumn));
}

// at must lie from 0 to the number of rows. The row is evaluated before it goes in, so that a view
// asking for its cells on endInsertRows finds a result; CandidatesChanged follows once the model
// is whole again.
void CandidatesModel::Insert(int at, const CandidateEntry& entry) {
    beginInsertRows({}, at, at);
    Row row{entry.Id, entry.Kept, {}, std::nullopt};
    Evaluate(row);
    rows.insert(rows.begin() + at, std::move(row));
    endInsertRows();
    emit CandidatesChanged();
}

// at must be a row that exists. Qt wants the row still in place at beginRemoveRows and gone by
// endRemoveRows, so the erasing stands between the two.
Candidate CandidatesModel::Take(int at) {
    beginRemoveRows({}, at, at);
    Candidate taken = std::move(rows[std::size_t(at)].Kept);
    rows.erase(rows.begin() + at);
    endRemoveRows();
    emit CandidatesChanged();
    return taken;
}

// The result does not depend on the name, so nothing is evaluated and one cell is reported. The
// name is taken as it comes: cleaning is done by those that build the steps.
void CandidatesModel::SetName(int at, const QString& name) {
    rows[std::size_t(at)].Kept.Name = name;
    emit dataChanged(index(at, NameColumn), index(at, NameColumn));
    emit CandidatesChanged();
}

void CandidatesModel::Keep(const Candidate& typed) {
    QString name = KeptName(typed.Name);
    if (name.isEmpty())
        name = CandidateName(typed.Planet);
    // The candidate as cleaned goes into both steps. Undoing compares it with what is stored, so a
    // name differing from the stored one would be taken for another window's change.
    const Candidate candidate{name, typed.Planet};
    // At the end of the list as stored, whatever other windows put there.
    const CandidateStep keep{NewCandidateId(), std::nullopt, candidate,
                             std::numeric_limits<int>::max()};
    // The Id is drawn once, so that redoing brings back the same identity and later entries in the
    // history still find it. Should another window have renamed the candidate, undoing leaves it
    // in the list.
    const CandidateStep unkeep{keep.Id, candidate, std::nullopt, keep.At};
    history->push(new CandidateChange(
        ChangeText(tr("Keep %1"), candidate.Name), [this, keep] { Change({keep}); },
        [this, unkeep] { Change({unkeep}); }));
}

void CandidatesModel::Remove(std::vector<int> remove) {
    // Sorted, freed of doubles and of rows that do not exist: with 5 rows, {4, 1, 1, -1} becomes
    // {1, 4}. A row given twice would otherwise yield two steps for one candidate.
    std::sort(remove.begin(), remove.end());
    remove.erase(std::unique(remove.begin(), remove.end()), remove.end());
    std::erase_if(remove, [this](int row) { return row < 0 || row >= int(rows.size()); });
    if (remove.empty())
        return;
    // Each with the place it had, so that undoing puts it back there.
    std::vector<CandidateStep> removed;
    std::vector<CandidateStep> restored;
    // Restoring relies on the ascending order. Removing 1 and 4 from A B C D E leaves A C D; B
    // back at 1 gives A B C D, and then E fits at 4. Removing goes by Id, so there the shifting
    // places do not matter.
    for (int row : remove) {
        const Row& kept = rows[std::size_t(row)];
        removed.push_back({kept.Id, kept.Kept, std::nullopt, row});
        restored.push_back({kept.Id, std::nullopt, kept.Kept, row});
    }
    // One candidate is told by its name, several by their number. From is there in each of these
    // steps, as they were all built from a row.
    const QString text = removed.size() == 1
                             ? ChangeText(tr("Remove %1"), removed.front().From->Name)
                             : tr("Remove %n Candidates", nullptr, int(removed.size()));
    history->push(new CandidateChange(
        text, [this, removed] { Change(removed); }, [this, restored] { Change(restored); }));
}

void CandidatesModel::Rename(int row, const QString& typed) {
    const QString name = KeptName(typed);
    if (row < 0 || row >= int(rows.size()) || name.isEmpty())
        return;
    const Row& kept = rows[std::size_t(row)];
    // A copy, for kept refers into rows, which the push below changes. The steps hold copies too,
    // and kept is not used after the push.
    Candidate renamed = kept.Kept;
    renamed.Name = name;
    // The planet is the same on both sides, so Show needs just SetName and the row keeps its
    // place.
    const CandidateStep rename{kept.Id, kept.Kept, renamed, row};
    const CandidateStep unrename{kept.Id, renamed, kept.Kept, row};
    history->push(new CandidateChange(
        ChangeText(tr("Rename %1"), kept.Kept.Name), [this, rename] { Change({rename}); },
        [this, unrename] { Change({unrename}); }));
}

// Replaces the rows directly, past the store and the history, in one model reset. Identities are
// new, so steps for the rows from before would no longer find them; for that reason the history is
// cleared at the end. A later Share offers the rows to the store.
void CandidatesModel::Restore(const std::vector<Candidate>& candidates) {
    beginResetModel();
    rows.clear();
    for (const Candidate& candidate : candidates) {
        // A name kept by an earlier version may hold a tab or a line break;
        // a long one stays whole.
        QString name = OneLineName(candidate.Name);
        if (name.isEmpty())
            name = CandidateName(candidate.Planet);
        Row row{NewCandidateId(), {name, candidate.Planet}, {}, std::nullopt};
        Evaluate(row);
        rows.push_back(std::move(row));
    }
    endResetModel();
    history->clear();
}

// Null ends the sharing, after which changes work on the window's own rows. Steps still waiting
// are dropped, since the rows as they stand now make up the new queue. At counts upwards, which
// keeps the rows in order as they go in.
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
    // Waiting steps go first, so that the list read back already has them. Their outcomes are not
    // reported here: Change told them when the steps were made.
    if (!unstored.empty()) {
        std::vector<StepOutcome> outcomes;
        list = store->Merge(unstored, outcomes);
        if (list)
            unstored.clear();
    }
    if (!list) {
        // Reached with nothing waiting or with Merge refused. If the list cannot be read either,
        // the rows stay as shown.
        list = store->Stored();
        if (!list)
            return;
        // Still to be stored: shown as this window made them meanwhile.
        for (const CandidateStep& step : unstored)
            MakeStep(*list, step);
    }
    Show(*list);
}

// Do, undo and redo all come through here. The steps are merged into the store or, failing that,
// made on the window's own list; Show then brings the rows to the result, and what was refused is
// reported last.
void CandidatesModel::Change(const std::vector<CandidateStep>& steps) {
    std::vector<StepOutcome> outcomes;
    std::optional<CandidateList> list;
    if (store != nullptr) {
        // Put behind the steps still waiting, because a new one may build on them, as when a
        // candidate kept while the store was busy is then renamed.
        unstored.insert(unstored.end(), steps.begin(), steps.end());
        list = store->Merge(unstored, outcomes);
        if (list) {
            // The outcomes of the steps stored before are long told.
            outcomes.erase(outcomes.begin(), outcomes.end() - qsizetype(steps.size()));
            // With two steps waiting and one new, Merge gives three outcomes; the first two are
            // erased above, so that outcomes[at] below belongs to steps[at].
            unstored.clear();
        }
    }
    if (!list) {
        // This window's own list, stored once the store can be had.
        list = Entries();
        // The rows already show the steps that waited before, so the new ones alone are made.
        // Outcomes left by a Merge that gave no list would shift the places, hence the clearing.
        outcomes.clear();
        for (const CandidateStep& step : steps)
            outcomes.push_back(MakeStep(*list, step));
    }
    Show(*list);

    QStringList refused;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        const CandidateStep& step = steps[at];
        // The name as this window knew it; a step that puts a candidate in has no From, so its To
        // gives the name.
        const QString name = (step.From ? step.From : step.To)->Name;
        if (outcomes[at] == StepOutcome::RemovedElsewhere)
            refused
                << tr("Another Tessomir window removed \"%1\" since: it stays removed.").arg(name);
        if (outcomes[at] == StepOutcome::ChangedElsewhere) {
            // ChangedElsewhere is given for a candidate that is in the list, and no Id comes twice
            // in one change, so the search finds it.
            const auto now =
                std::find_if(list->begin(), list->end(),
                             [&step](const CandidateEntry& entry) { return entry.Id == step.Id; });
            // Both names go into one arg call: with two calls in turn, a name holding "%2" would
            // have that part replaced too.
            refused << tr("Another Tessomir window renamed \"%1\" to \"%2\" since: it stays so.")
                           .arg(name, now->Kept.Name);
        }
    }
    // Emitted for every change, with an empty text when no step was refused.
    emit ChangeMerged(refused.join(u'\n'));
}

// Turns the rows into list by single removals, insertions and renames, so that a view can keep its
// selection and scroll position, which a reset would lose.
void CandidatesModel::Show(const CandidateList& list) {
    QHash<QString, int> places;
    for (int at = 0; at < int(list.size()); ++at)
        places.insert(list[std::size_t(at)].Id, at);
    // From the end, so that taking a row out does not shift those still to be looked at.
    for (int at = int(rows.size()) - 1; at >= 0; --at)
        if (!places.contains(rows[std::size_t(at)].Id))
            Take(at);
    // Those that stay keep their order: putting a candidate in moves none.
    // Another order (a list stored by hand, say) is shown anew.
    std::vector<int> order;
    for (const Row& row : rows)
        order.push_back(places.value(row.Id));
    // Rows A C against a list C A give the order 1, 0, which is not sorted. The loop below can
    // insert but not move, so it would leave a second A behind; emptying the rows lets it build
    // them afresh.
    if (!std::is_sorted(order.begin(), order.end())) {
        beginResetModel();
        rows.clear();
        endResetModel();
    }
    // After each round the rows up to at match the list. With rows A C and a list A B C, round 1
    // finds C where B belongs and inserts B, which pushes C to 2, where round 2 finds it.
    for (int at = 0; at < int(list.size()); ++at) {
        const CandidateEntry& entry = list[std::size_t(at)];
        if (at < int(rows.size()) && rows[std::size_t(at)].Id == entry.Id) {
            const Candidate& shown = rows[std::size_t(at)].Kept;
            // shown refers into rows and is no longer valid after Take, so it must not be read
            // past that call.
            if (shown.Planet.Gravity != entry.Kept.Planet.Gravity ||
                shown.Planet.Temperature != entry.Kept.Planet.Temperature ||
                shown.Planet.Radiation != entry.Kept.Planet.Radiation) {
                // Another planet needs another result, which Insert works out; a new name alone
                // does not.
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

// Identity and candidate without the results, as steps and the store use them.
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

// The first line holds the titles; the rows follow in the order asked for, and numbers outside the
// list are skipped. TabSeparated and CommaSeparated take these cells as they are, so guarding
// texts against formulas has to happen here.
std::vector<QStringList> CandidatesModel::Cells(const std::vector<int>& rowsWanted,
                                                const QString& decimalMark) const {
    const std::string mark = decimalMark.toStdString();
    std::vector<QStringList> cells;
    QStringList header{headerData(NameColumn, Qt::Horizontal).toString(),
                       tr("Gravity (g)", "a column title in a spreadsheet"),
                       tr("Temperature (°C)", "a column title in a spreadsheet"),
                       tr("Radiation (mr)", "a column title in a spreadsheet"),
                       tr("Estimate (%)", "a column title in a spreadsheet"),
                       tr("In range", "a column title in a spreadsheet: yes or no")};
    // Bracket titles are the same as in the table's own header. Titles run in the order in which
    // the lines below are filled.
    for (int column = LowColumn; column < Columns; ++column)
        header << headerData(column, Qt::Horizontal).toString();
    // Translated titles are texts as well and might begin with a sign that starts a formula.
    for (QString& title : header)
        title = SheetText(title);
    cells.push_back(header);
    for (int wanted : rowsWanted) {
        if (wanted < 0 || wanted >= int(rows.size()))
            continue;
        const Row& row = rows[std::size_t(wanted)];
        const PlanetPosition& planet = row.Kept.Planet;
        // Clamped to the scale, so that a planet off it does not read outside GravityText.
        const auto gravity = habitability::numbers::GravityText[std::size_t(
            std::clamp(planet.Gravity, 0, habitability::numbers::LastScaleIndex))];
        // Numbers go in without SheetText, so that a temperature of -40 stays a number. Gravity
        // gets the sheet's decimal mark: 0.50 becomes 0,50 where that is a comma.
        QStringList line{
            SheetText(row.Kept.Name),
            QString::fromUtf8(gravity.data(), qsizetype(gravity.size())).replace(u'.', decimalMark),
            QString::number(habitability::numbers::TemperatureAt(planet.Temperature)),
            QString::number(planet.Radiation)};
        const habitability::evaluation::EstimateAndBracket& result = row.Result;
        // Both branches add six cells, which keeps the columns in line with the titles. Out of
        // range, the estimate stays blank instead of the table's "below Zero", and the "no" tells
        // it.
        if (result.HasBracket())
            line << QString::fromStdString(
                        habitability::evaluation::EstimateNumber(result.EstimatePercent, mark))
                 << SheetText(tr("yes", "in range")) << QString::number(result.Bounds->Lower)
                 << QString::number(result.Bounds->Nearest) << QString::number(result.Bounds->Upper)
                 << SheetText(UnboundedText(row));
        else
            line << QString() << SheetText(tr("no", "in range")) << QString() << QString()
                 << QString() << QString();
        cells.push_back(line);
    }
    return cells;
}

} // namespace tessomir::candidates

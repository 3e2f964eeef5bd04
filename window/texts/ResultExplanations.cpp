// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/ResultExplanations.h"

#include "texts/ShownText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>
#include <string_view>

namespace tessomir::texts {

namespace {

// Words an evaluation and its table for the window: the value lines, the description of the table
// and the explanations shown as tooltips. The functions compute no results; they read the
// Evaluation, BracketSources and ReferenceTable they are given. Indices in BracketSources point
// into the table's Records, so both must belong to the same load. ShowExplanation puts a finished
// text on a widget.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ResultExplanations)
};

// Without a translation loaded, %n only inserts the number, so one record needs a text of its own
// to avoid "1 records".
QString Records(std::int32_t count) {
    return count == 1 ? Words::tr("1 record") : Words::tr("%n records", nullptr, count);
}

QString BelowZero() {
    return Words::tr("Value: below Zero", "the planet lies outside the habitable range");
}

} // namespace

QString ShownBoundsLine(const habitability::evaluation::Evaluation& evaluation) {
    if (!evaluation.Bounds)
        return BelowZero();
    return Words::tr("Value: %1", "the bracket of known values, as low<average<high")
        .arg(QString::fromStdString(habitability::evaluation::BracketText(*evaluation.Bounds)));
}

QString ShownEstimateLine(const habitability::evaluation::Evaluation& evaluation) {
    if (!evaluation.Bounds)
        return BelowZero();
    return Words::tr("Estimated Value:%1", "the estimate, as 65.36%")
        .arg(QString::fromStdString(habitability::evaluation::EstimateText(
            evaluation.EstimatePercent, evaluation.DecimalSeparator)));
}

QString TableDescription(const std::filesystem::path& path,
                         const habitability::table::ReferenceTable& table, const QString& failure) {
    const QString file = Words::tr("Table: %1\n").arg(ShownPath(path));
    // LastIndex is the position of the last record, counted from 0, so 4 means 5 records.
    const std::int32_t count = table.LastIndex + 1;
    if (failure.isEmpty())
        return file + Records(count);
    // Only a full table, or one whose file grew while it was read, fails
    // after LastIndex is set.
    if (table.LastIndex > 0)
        return file + Words::tr("%1, then: %2").arg(Records(count), failure);
    // A record equal to a default-made one is taken to mean that nothing was read before the
    // failure; any other content is the file's first record.
    const bool empty = table.Records[0] == habitability::table::ReferenceRecord{};
    return file + Words::tr("Not loaded: %1\n").arg(failure) +
           (empty ? Words::tr("The bounds come from one empty record: 0<0<0.")
                  : Words::tr("The bounds come from the file's first record alone."));
}

QString BracketExplanation(const habitability::evaluation::BracketSources& sources,
                           const habitability::table::ReferenceTable& table,
                           const std::optional<std::vector<std::int64_t>>& lines) {
    // Here which is the position in lines: 0 for the low, 1 for the nearest, 2 for the high.
    // Callers have to fill lines in that order.
    const auto planet = [&](std::int32_t index, std::size_t which) {
        const habitability::table::ReferenceRecord& r =
            table.Records[static_cast<std::size_t>(index)];
        const QString numbers =
            QStringLiteral("%1 %2 %3 %4").arg(r.Value).arg(r.Dev1).arg(r.Dev2).arg(r.Dev3);
        // A missing or too short list gives -1, which falls through to the record's number, so
        // index 4 reads "record 5". 0 marks a record that is not in the file.
        const std::int64_t line = lines && which < lines->size() ? (*lines)[which] : -1;
        if (line > 0)
            return Words::tr("line %1: %2").arg(line).arg(numbers);
        if (line == 0)
            return Words::tr("%1, not in the file").arg(numbers);
        return Words::tr("record %1: %2").arg(index + 1).arg(numbers);
    };
    const habitability::evaluation::Bracket& values = sources.Values;
    QStringList out;
    // A negative index in sources means that no planet set this bound, and the limit of the scale
    // is explained instead.
    out << (sources.Lower >= 0
                ? Words::tr("Low %1 from the known planet at %2")
                      .arg(values.Lower)
                      .arg(planet(sources.Lower, 0))
                : Words::tr("Low %1: no known planet lies as far out in every deviation; 0 "
                            "is the limit")
                      .arg(values.Lower));
    // The planet's own value, before it was fitted between the bounds. Comparing it with
    // values.Nearest shows whether it was moved.
    const std::int32_t nearest =
        sources.Nearest >= 0 ? table.Records[static_cast<std::size_t>(sources.Nearest)].Value : 0;
    QString average = sources.Nearest >= 0
                          ? Words::tr("Avg %1: the nearest known planet is at %2")
                                .arg(values.Nearest)
                                .arg(planet(sources.Nearest, 1))
                          : Words::tr("Avg %1: no known planet lies near").arg(values.Nearest);
    // With a high of 60, a nearest planet of 70 gives an average of 60, "kept down to the high".
    // The second test matters when low and high are both 60: a planet of 40 also ends at the high,
    // yet it was raised, so "kept up to the low" is right.
    if (values.Nearest != nearest)
        average += values.Nearest == values.Upper && nearest > values.Upper
                       ? Words::tr(", kept down to the high")
                       : Words::tr(", kept up to the low");
    out << average;
    out << (sources.Upper >= 0
                ? Words::tr("High %1 from the known planet at %2")
                      .arg(values.Upper)
                      .arg(planet(sources.Upper, 2))
                : Words::tr("High %1: no known planet lies as close in every deviation; 100 "
                            "is the limit")
                      .arg(values.Upper));
    return out.join(u'\n');
}

QString EstimateExplanation(const habitability::evaluation::Evaluation& evaluation) {
    const auto& deviations = evaluation.Deviations;
    const habitability::numbers::HabitatRange& range = evaluation.Range;
    const QString names[] = {Words::tr("Gravity"), Words::tr("Temperature"),
                             Words::tr("Radiation")};
    // The rows must keep the order of names, and of Deviations and Readouts in the evaluation, as
    // one index i runs through all four.
    const std::string* bounds[][2] = {{&range.GravityLow, &range.GravityHigh},
                                      {&range.TemperatureLow, &range.TemperatureHigh},
                                      {&range.RadiationLow, &range.RadiationHigh}};
    const bool belowZero = !evaluation.HasBracket();
    QStringList out;
    for (std::size_t i = 0; i < deviations.size(); ++i) {
        const habitability::evaluation::ParameterDeviation& d = deviations[i];
        const QString low = QString::fromStdString(*bounds[i][0]);
        const QString high = QString::fromStdString(*bounds[i][1]);
        // No width is tested first, so such a parameter is not also reported as outside its range.
        // A Percent of exactly 100 still counts as inside.
        if (belowZero && d.NoWidth)
            out << Words::tr("%1: the range %2 to %3 has no width.").arg(names[i], low, high);
        else if (belowZero && d.Percent > 100)
            out << Words::tr("%1 %2 is outside its range %3 to %4.")
                       .arg(names[i], QString::fromStdString(evaluation.Readouts[i]), low, high);
        // Not tied to belowZero: swapped bounds are told even when there is a bracket, and can add
        // a second line for the same parameter.
        if (d.LowAboveHigh)
            out << Words::tr("%1: the low bound %2 lies above the high bound %3.")
                       .arg(names[i], low, high);
    }
    return out.join(u'\n');
}

// The conversion escapes markup characters and lets long lines wrap. An empty explanation skips
// it, because the conversion would return an empty paragraph, which is not an empty tooltip.
void ShowExplanation(QWidget* widget, const QString& explanation) {
    // A screen reader reads the tooltip's markup when there is no
    // description: the text itself, the same as the eye reads.
    widget->setToolTip(explanation.isEmpty()
                           ? QString()
                           : Qt::convertFromPlainText(explanation, Qt::WhiteSpaceNormal));
    widget->setAccessibleDescription(explanation);
}

// A null evaluation means that there is no result yet, and it is tested before the pointer is
// used.
QString AddKnownPlanetHint(const habitability::evaluation::Evaluation* evaluation) {
    if (evaluation == nullptr)
        return Words::tr("No result yet: move a slider or leave a field first.");
    if (!evaluation->HasBracket())
        return Words::tr("Not while the result is \"Value: below Zero\": only a planet "
                         "inside the habitable range has deviations to record.");
    return Words::tr("Add the planet the window shows, with its known value, to the table "
                     "file.");
}

} // namespace tessomir::texts

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/evaluation/PlanetEvaluation.h"
#include "habitability/evaluation/ReferenceScan.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace habitability::table {
struct ReferenceTable;
} // namespace habitability::table

namespace tessomir::texts {

// What the results mean, in the tooltips and the menu: where the bounds come
// from, why the estimate is what it is, and whether the planet can be added.

// The result lines as the window shows them, in the user's language, written
// from the evaluation's numbers: the bounds line and the estimate line, or
// "Value: below Zero" for both (in English, its Lines as they are).
QString ShownBoundsLine(const habitability::evaluation::Evaluation& evaluation);
QString ShownEstimateLine(const habitability::evaluation::Evaluation& evaluation);

// The bounds line's tooltip: the table's path and its number of records. After
// a failed load at start-up (failure is the report shown then), what the
// bounds are made of instead.
QString TableDescription(const std::filesystem::path& path,
                         const habitability::table::ReferenceTable& table,
                         const QString& failure = {});

// For the low, the average and the high of a bracket, the known planet that
// gave it: its line in the file (lines holds those of sources' Lower, Nearest
// and Upper, 0 for a record not in the file; none when unknown) and its four
// numbers, or that none bounds it.
QString BracketExplanation(const habitability::evaluation::BracketSources& sources,
                           const habitability::table::ReferenceTable& table,
                           const std::optional<std::vector<std::int64_t>>& lines);

// The estimate line's tooltip: under "below Zero", each parameter out of its
// range or with a range of no width; and any low bound above its high bound.
// Empty when there is nothing to say.
QString EstimateExplanation(const habitability::evaluation::Evaluation& evaluation);

// Shows an explanation (plain text; empty for none) as widget's tooltip,
// whatever it holds, and as its accessible description, as it reads.
void ShowExplanation(QWidget* widget, const QString& explanation);

// What Add Known Planet would do with the result shown (none yet, when
// evaluation is empty), or why it cannot.
QString AddKnownPlanetHint(const habitability::evaluation::Evaluation* evaluation);

} // namespace tessomir::texts

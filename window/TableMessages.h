// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/PlanetEvaluation.h"
#include "habitability/ReferenceScan.h"
#include "habitability/TableAppend.h"

#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace habitability {
struct LoadError;
struct ReferenceTable;
} // namespace habitability

// The words the window uses about its reference table: what a failed load
// means and what to do, and which table is in use.
namespace tessomir {

// Bytes as a person can read them whatever they hold: valid UTF-8 stays as it
// is, except that control, format and unassigned characters, invalid bytes and
// the backslash itself are written \xNN, byte by byte. At most maxBytes bytes
// are shown; "…" marks a cut.
QString ShownBytes(std::string_view bytes, std::size_t maxBytes = 64);

// The same for a path, as the file system holds it.
QString ShownPath(const std::filesystem::path& path);

// The error box's informative text for a failed load of the file at path
// (absolute): the path, then what the failure means and what to do.
QString LoadErrorDetails(const habitability::LoadError& error, const std::filesystem::path& path);

// The bounds line's tooltip: the table's path and its number of records. After
// a failed load at start-up (failure is the report shown then), what the
// bounds are made of instead.
QString TableDescription(const std::filesystem::path& path,
                         const habitability::ReferenceTable& table, const QString& failure = {});

// The error box's informative text when a planet could not be added to the
// table file at path: why, and that the file is as it was.
QString AppendErrorDetails(const habitability::AppendError& error,
                           const std::filesystem::path& path);

// For the low, the average and the high of a bracket, the known planet that
// gave it: its line in the file (lines holds those of sources' Lower, Nearest
// and Upper, 0 for a record not in the file; none when unknown) and its four
// numbers, or that none bounds it.
QString BracketExplanation(const habitability::BracketSources& sources,
                           const habitability::ReferenceTable& table,
                           const std::optional<std::vector<std::int64_t>>& lines);

// One parameter as the window shows it: its name, the planet's readout and
// the two bound texts.
struct ParameterTexts {
    QString Name;
    QString Value;
    QString Low;
    QString High;
};

// The estimate line's tooltip: under "below Zero", each parameter out of its
// range or with a range of no width; and any low bound above its high bound.
// Empty when there is nothing to say.
QString EstimateExplanation(const std::array<habitability::ParameterDeviation, 3>& deviations,
                            const std::array<ParameterTexts, 3>& parameters);

} // namespace tessomir

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/ReferenceTable.h"
#include "habitability/SystemFile.h"
#include "habitability/TableChange.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

// Adding one known planet at the end of a table's file, in the file's own
// form, without ever losing or half-writing it: the one-record form of adding
// records (TableChange.h).
namespace habitability {

// Pure: the table's bytes with record added after its last record, in the
// text's encoding and mark and with its first line end (CR LF when it has
// none), before an end-of-data byte and whatever follows it. old receives the
// old text's records. OldCount is 0 for a text without any, whose one default
// record the new one takes the place of.
ChangedText AppendRecordText(std::string_view bytes, const ReferenceRecord& record,
                             ReferenceTable& old);

// Whether now holds old's first oldCount records and then record, and no more.
bool HoldsAppended(const ReferenceTable& old, std::int32_t oldCount, const ReferenceTable& now,
                   const ReferenceRecord& record);

// Adds record at the end of the table file, as ChangeTableFile adds records:
// a file absent when readAt is none is created with the record as its only
// one.
std::optional<ChangeError> AppendRecord(const std::filesystem::path& file,
                                        const ReferenceRecord& record,
                                        const std::optional<FileSignature>& readAt,
                                        ReferenceTable& result,
                                        const ReferenceTable* known = nullptr);

} // namespace habitability

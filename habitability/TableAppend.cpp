// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/TableAppend.h"

namespace habitability {

// Each function here wraps the one record as a one-element AddRecords and hands it to the general
// change functions, so the text, the check and the file are all worked from the same kind of
// change.
ChangedText AppendRecordText(std::string_view bytes, const ReferenceRecord& record,
                             ReferenceTable& old) {
    return ChangeRecordText(bytes, AddRecords{{record}}, old);
}

bool HoldsAppended(const ReferenceTable& old, std::int32_t oldCount, const ReferenceTable& now,
                   const ReferenceRecord& record) {
    // The capacity test comes first: a table that already held ReferenceCapacity records has no
    // room for another, so the answer is false without comparing anything.
    return oldCount < ReferenceCapacity && HoldsChange(old, oldCount, now, AddRecords{{record}});
}

std::optional<ChangeError> AppendRecord(const std::filesystem::path& file,
                                        const ReferenceRecord& record,
                                        const std::optional<FileSignature>& readAt,
                                        ReferenceTable& result, const ReferenceTable* known) {
    return ChangeTableFile(file, AddRecords{{record}}, readAt, result, known);
}

} // namespace habitability

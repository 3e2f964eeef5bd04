// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/LoadError.h"
#include "habitability/ReferenceTable.h"
#include "habitability/SystemFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Adding a known planet at the end of a table's file, in the file's own form,
// without ever losing or half-writing it.
namespace habitability {

enum class AppendFailure {
    NotLoaded,            // the file cannot be read, or does not load as it is (Cause says why)
    ReadOnly,             // the user may not write the file (Cause says how the system put it)
    Busy,                 // another change of the file held it beyond a moment
    TableFull,            // it holds as many records as a table can
    IncompleteLastRecord, // its last record lacks numbers: the new ones would complete it
    HalfUnitAtEnd,        // UTF-16 whose last byte is half a character
    ChangedSinceRead,     // the file is not the one the table in use was read from
    WriteFailed,          // the new content could not be written or put in place (Cause says why)
    CheckFailed,          // read back, the new file was not the old records and the new one
    EncodingWouldChange,  // with the record added, its start would read as another encoding
};

struct AppendError {
    AppendFailure Kind;
    std::optional<LoadError> Cause = std::nullopt;
};

// A table's bytes with one record more, or why not.
struct AppendedText {
    std::optional<AppendError> Refusal;
    std::string Bytes;
    // The records the old text gives: 0 for a text without any, whose one
    // default record the new one takes the place of.
    std::int32_t OldCount = 0;
    // How many bytes at the start are the old text's own.
    std::size_t Kept = 0;
};

// Pure: the table's bytes with record added after its last record, in the
// text's encoding and mark and with its first line end (CR LF when it has
// none), before an end-of-data byte and whatever follows it. old receives the
// old text's records.
AppendedText AppendRecordText(std::string_view bytes, const ReferenceRecord& record,
                              ReferenceTable& old);

// Whether now holds old's first oldCount records and then record, and no more.
bool HoldsAppended(const ReferenceTable& old, std::int32_t oldCount, const ReferenceTable& now,
                   const ReferenceRecord& record);

// "value dev1 dev2 dev3", as a record's line holds it.
std::string RecordText(const ReferenceRecord& record);

// Adds record at the end of the table file, which must still be as it was
// when its table was read: with the signature readAt, or absent when readAt
// is none (the file is then created, with the record as its only one, unless
// another program creates it first). Other changes of the file wait while
// this one checks, writes and reads back. The new content goes where it keeps
// the file the same file for everyone (FileChange), is read back byte for
// byte and by the loader's rules into result, and is kept only if it is the
// new text and holds the old records and the new one; otherwise nothing
// changes on disk. A symbolic link stays one: the file it leads to changes.
// Nothing when all went well. known, when given, holds the records the file
// gave when it loaded without error at readAt, so that they need not be read
// again.
std::optional<AppendError> AppendRecord(const std::filesystem::path& file,
                                        const ReferenceRecord& record,
                                        const std::optional<FileSignature>& readAt,
                                        ReferenceTable& result,
                                        const ReferenceTable* known = nullptr);

// The file a path leads to, through symbolic links (also dangling ones).
std::filesystem::path LinkTarget(const std::filesystem::path& file);

} // namespace habitability

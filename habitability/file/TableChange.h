// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/system/SystemFile.h"
#include "habitability/table/LoadError.h"
#include "habitability/table/ReferenceTable.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Changing the known planets of a table's file as the user changes them in a
// list: removing a record, replacing one, adding some at the end. Each change
// keeps the file in its own form (encoding and mark, line ends, blank lines,
// the other records as they are written, the end-of-data byte and whatever
// follows it), and is kept only if the file then reads as the old records
// with exactly that change.
namespace habitability::file {

enum class ChangeFailure {
    NotLoaded,            // the file cannot be read, or does not load as it is (Cause says why)
    ReadOnly,             // the user may not write the file (Cause says how the system put it)
    Busy,                 // another change of the file held it beyond a moment
    TableFull,            // the records added would not fit in a table
    IncompleteLastRecord, // its last record lacks numbers: the added ones would complete it
    HalfUnitAtEnd,        // UTF-16 whose last byte is half a character, where records are added
    ChangedSinceRead,     // the file is not the one the table in use was read from
    WriteFailed,          // the new content could not be written or put in place (Cause says why)
    CheckFailed,          // read back, the new file was not the old records with the change
    EncodingWouldChange,  // with the change, its start would read as another encoding
    NoSuchRecord,         // the text holds no record at the place given
};

struct ChangeError {
    ChangeFailure Kind;
    std::optional<table::LoadError> Cause = std::nullopt;
};

// Record Index (from 0, in the loader's order) goes, with its line or lines.
struct RemoveRecordAt {
    std::int32_t Index = 0;
};

// Record Index becomes Record.
struct ReplaceRecordAt {
    std::int32_t Index = 0;
    table::ReferenceRecord Record;
};

// Records follow the last one, in this order.
struct AddRecords {
    std::vector<table::ReferenceRecord> Records;
};

using RecordChange = std::variant<RemoveRecordAt, ReplaceRecordAt, AddRecords>;

// Bytes of a table's file put in place of others: what undoing a change, and
// doing it again, writes.
struct ByteSplice {
    std::size_t At = 0;     // where the replaced bytes start
    std::size_t Length = 0; // how many bytes are replaced
    std::string Bytes;      // what takes their place
};

// A table's bytes with a change made, or why not.
struct ChangedText {
    std::optional<ChangeError> Refusal;
    std::string Bytes;
    // The records the old text gives: 0 for a text without any, which reads
    // as one default record.
    std::int32_t OldCount = 0;
    // How many bytes at the start, and at the end, are the old text's own:
    // only the bytes between them changed.
    std::size_t Kept = 0;
    std::size_t KeptAtEnd = 0;
};

// The pure changes of a table's text. Each reads the old text's records into
// old and gives either the new bytes, whose load is the old records with
// exactly that change, or a refusal. Only the bytes of the changed record (or
// where the added ones go) differ; the new ones are in the text's encoding.

// Removes record index: the whole line or lines from the start of the line
// its first integer is on to the line end after its last line, which go with
// the blanks before it on that line and whatever text the loader passes over
// after its fourth integer. (The loader passes over the rest of a record's
// line, so no two records ever share a line.) A text left without records
// reads as one default record, as every such text does.
ChangedText RemoveRecordText(std::string_view bytes, std::int32_t index,
                             table::ReferenceTable& old);

// Replaces record index: from its first integer to its last, the text becomes
// "value dev1 dev2 dev3" with single spaces. A record written over several
// lines becomes one line where its first integer was; the lines' other text
// after its last integer stays. In a text without records, record 0 is the
// default record it reads as, and the new one is written in its place, as
// adding it would.
ChangedText ReplaceRecordText(std::string_view bytes, std::int32_t index,
                              const table::ReferenceRecord& record, table::ReferenceTable& old);

// Adds records after the last record, each on a line of its own, in the
// text's encoding and mark and with its first line end (CR LF when it has
// none), before an end-of-data byte and whatever follows it. A last line
// without a line end gets one first.
ChangedText AppendRecordsText(std::string_view bytes,
                              std::span<const table::ReferenceRecord> records,
                              table::ReferenceTable& old);

// Whichever of the three change says.
ChangedText ChangeRecordText(std::string_view bytes, const RecordChange& change,
                             table::ReferenceTable& old);

// Whether now holds old's first oldCount records with change made, and no
// more: a text left with none holds the one default record.
bool HoldsChange(const table::ReferenceTable& old, std::int32_t oldCount,
                 const table::ReferenceTable& now, const RecordChange& change);

// Makes change in the table file, which must still be as it was when its
// table was read: with the signature readAt, or absent when readAt is none
// (then only a change that can go into an empty text creates the file, unless
// another program creates it first). Other changes of the file wait while
// this one checks, writes and reads back. The new content goes where it keeps
// the file the same file for everyone (FileChange), is read back byte for
// byte and by the loader's rules into result, and is kept only if it is the
// new text and holds the old records with the change; otherwise nothing
// changes on disk. A symbolic link stays one: the file it leads to changes.
// Nothing when all went well. known, when given, holds the records the file
// gave when it loaded without error at readAt, so that they need not be read
// again.
// undo, when given, receives the splice that makes the file what it was
// again.
std::optional<ChangeError>
ChangeTableFile(const std::filesystem::path& file, const RecordChange& change,
                const std::optional<system::FileSignature>& readAt, table::ReferenceTable& result,
                const table::ReferenceTable* known = nullptr, ByteSplice* undo = nullptr);

// ChangeTableFile for the splice: the file's bytes from At, Length of them,
// become Bytes. Kept only if the file then reads back as exactly those bytes
// and loads without error. undo, when given, receives the splice that makes
// the file what it was again.
std::optional<ChangeError> SpliceTableFile(const std::filesystem::path& file,
                                           const ByteSplice& splice,
                                           const std::optional<system::FileSignature>& readAt,
                                           table::ReferenceTable& result,
                                           ByteSplice* undo = nullptr);

// "value dev1 dev2 dev3", as a record's line holds it.
std::string RecordText(const table::ReferenceRecord& record);

// The file a path leads to, through symbolic links (also dangling ones).
std::filesystem::path LinkTarget(const std::filesystem::path& file);

} // namespace habitability::file

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/file/TableChange.h"

#include "habitability/file/FileChange.h"
#include "habitability/file/TableLayout.h"
#include "habitability/numbers/NumberText.h"
#include "habitability/system/SystemFileChange.h"
#include "habitability/table/TableText.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <system_error>
#include <type_traits>

namespace habitability::file {

using numbers::IntegerText;
using system::FileSignature;
using system::ReplacementPrefix;
using system::SignatureOf;
using table::DefaultRecord;
using table::DetectedEncoding;
using table::DetectEncoding;
using table::EncodingSniffLength;
using table::LoadError;
using table::LoadFailure;
using table::ReadTableText;
using table::ReferenceCapacity;
using table::ReferenceRecord;
using table::ReferenceTable;
using table::TableEncoding;

namespace {

bool IsUtf16(TableEncoding encoding) {
    return encoding == TableEncoding::Utf16LE || encoding == TableEncoding::Utf16BE;
}

std::string Encoded(std::string_view ascii, TableEncoding encoding) {
    if (!IsUtf16(encoding)) {
        return std::string(ascii);
    }
    std::string out;
    out.reserve(2 * ascii.size());
    for (const char c : ascii) {
        if (encoding == TableEncoding::Utf16LE) {
            out += c;
            out += '\0';
        } else {
            out += '\0';
            out += c;
        }
    }
    return out;
}

ChangedText Refused(ChangeFailure kind, std::optional<LoadError> cause = std::nullopt) {
    ChangedText refused;
    refused.Refusal = ChangeError{kind, std::move(cause)};
    return refused;
}

// The old bytes with those between the offsets from and to replaced by
// inserted, unless the start would then read as another encoding: an 8-bit
// text with zero bytes in it can look all but UTF-16, and UTF-16 without a
// mark is known only by a first line of plain text, which a change near the
// start may end or bring.
ChangedText Spliced(std::string_view bytes, std::size_t from, std::size_t to,
                    std::string_view inserted, std::int32_t oldCount,
                    const DetectedEncoding& encoding) {
    ChangedText changed;
    changed.OldCount = oldCount;
    changed.Kept = from;
    changed.KeptAtEnd = bytes.size() - to;
    changed.Bytes.reserve(bytes.size() - (to - from) + inserted.size());
    changed.Bytes.append(bytes.substr(0, from));
    changed.Bytes.append(inserted);
    changed.Bytes.append(bytes.substr(to));
    const auto* start = reinterpret_cast<const unsigned char*>(changed.Bytes.data());
    const DetectedEncoding now =
        DetectEncoding({start, std::min(changed.Bytes.size(), EncodingSniffLength)});
    if (now.Encoding != encoding.Encoding || now.MarkLength != encoding.MarkLength) {
        return Refused(ChangeFailure::EncodingWouldChange);
    }
    return changed;
}

ChangedText AppendAfter(std::string_view bytes, std::span<const ReferenceRecord> records,
                        std::int32_t oldCount, const TableLayout& layout) {
    if (static_cast<std::int64_t>(oldCount) + static_cast<std::int64_t>(records.size()) >
        ReferenceCapacity) {
        return Refused(ChangeFailure::TableFull);
    }
    if (records.empty()) {
        return Spliced(bytes, bytes.size(), bytes.size(), {}, oldCount, layout.Encoding);
    }
    if (!layout.LastComplete) {
        return Refused(ChangeFailure::IncompleteLastRecord);
    }
    if (layout.HalfUnitAtEnd) {
        return Refused(ChangeFailure::HalfUnitAtEnd);
    }
    // A last line without its line end gets one, so that the new records
    // start a line of their own.
    std::string lines = layout.Records > 0 && !layout.LastLineEnded ? layout.LineEnd : "";
    for (const ReferenceRecord& record : records) {
        lines += RecordText(record);
        lines += layout.LineEnd;
    }
    return Spliced(bytes, layout.EndOfData, layout.EndOfData,
                   Encoded(lines, layout.Encoding.Encoding), oldCount, layout.Encoding);
}

// The index of the record a change is made at, for the layout to find.
std::optional<std::int64_t> IndexOf(const RecordChange& change) {
    if (const auto* remove = std::get_if<RemoveRecordAt>(&change)) {
        return remove->Index;
    }
    if (const auto* replace = std::get_if<ReplaceRecordAt>(&change)) {
        return replace->Index;
    }
    return std::nullopt;
}

// The change, once the old text's records are in old.
ChangedText ChangeAfter(std::string_view bytes, const RecordChange& change,
                        const ReferenceTable& old) {
    const std::optional<std::int64_t> index = IndexOf(change);
    const TableLayout layout = LayoutOf(bytes, index);
    const std::int32_t oldCount = layout.Records == 0 ? 0 : old.LastIndex + 1;
    // The walk reads as the loader does; records that do not match it are
    // not this text's, and writing would be a guess.
    if (layout.Records != oldCount) {
        return Refused(ChangeFailure::CheckFailed);
    }
    if (const auto* add = std::get_if<AddRecords>(&change)) {
        return AppendAfter(bytes, add->Records, oldCount, layout);
    }
    const auto* replace = std::get_if<ReplaceRecordAt>(&change);
    // The default record of a text without any is replaced by writing the
    // new one as its only record.
    if (replace != nullptr && oldCount == 0 && *index == 0) {
        return AppendAfter(bytes, {&replace->Record, 1}, oldCount, layout);
    }
    if (*index < 0 || *index >= oldCount || !layout.Span) {
        return Refused(ChangeFailure::NoSuchRecord);
    }
    const RecordSpan& span = *layout.Span;
    if (replace == nullptr) {
        return Spliced(bytes, span.LineStart, span.LineEnd, {}, oldCount, layout.Encoding);
    }
    return Spliced(bytes, span.First, span.Last,
                   Encoded(RecordText(replace->Record), layout.Encoding.Encoding), oldCount,
                   layout.Encoding);
}

} // namespace

std::string RecordText(const ReferenceRecord& record) {
    return IntegerText(record.Value) + ' ' + IntegerText(record.Dev1) + ' ' +
           IntegerText(record.Dev2) + ' ' + IntegerText(record.Dev3);
}

ChangedText ChangeRecordText(std::string_view bytes, const RecordChange& change,
                             ReferenceTable& old) {
    old.LastIndex = 0;
    if (auto error = ReadTableText(old, bytes)) {
        if (error->Kind == LoadFailure::TooManyRecords &&
            std::holds_alternative<AddRecords>(change)) {
            return Refused(ChangeFailure::TableFull);
        }
        return Refused(ChangeFailure::NotLoaded, std::move(error));
    }
    return ChangeAfter(bytes, change, old);
}

ChangedText RemoveRecordText(std::string_view bytes, std::int32_t index, ReferenceTable& old) {
    return ChangeRecordText(bytes, RemoveRecordAt{index}, old);
}

ChangedText ReplaceRecordText(std::string_view bytes, std::int32_t index,
                              const ReferenceRecord& record, ReferenceTable& old) {
    return ChangeRecordText(bytes, ReplaceRecordAt{index, record}, old);
}

ChangedText AppendRecordsText(std::string_view bytes, std::span<const ReferenceRecord> records,
                              ReferenceTable& old) {
    return ChangeRecordText(bytes, AddRecords{{records.begin(), records.end()}}, old);
}

bool HoldsChange(const ReferenceTable& old, std::int32_t oldCount, const ReferenceTable& now,
                 const RecordChange& change) {
    if (oldCount < 0 || oldCount > ReferenceCapacity) {
        return false;
    }
    // The record the change puts at i, for i from 0 to count - 1.
    const auto holds = [&](std::int64_t count, const auto& recordAt) {
        if (count == 0) {
            return now.LastIndex == 0 && now.Records[0] == DefaultRecord;
        }
        if (count > ReferenceCapacity || now.LastIndex != count - 1) {
            return false;
        }
        for (std::int32_t i = 0; i < count; ++i) {
            if (now.Records[i] != recordAt(i)) {
                return false;
            }
        }
        return true;
    };
    return std::visit(
        [&](const auto& made) {
            using Made = std::decay_t<decltype(made)>;
            if constexpr (std::is_same_v<Made, RemoveRecordAt>) {
                if (made.Index < 0 || made.Index >= oldCount) {
                    return false;
                }
                return holds(oldCount - 1, [&](std::int32_t i) {
                    return old.Records[i < made.Index ? i : i + 1];
                });
            } else if constexpr (std::is_same_v<Made, ReplaceRecordAt>) {
                if (made.Index < 0 || made.Index >= std::max(oldCount, 1)) {
                    return false;
                }
                return holds(std::max(oldCount, 1), [&](std::int32_t i) {
                    return i == made.Index ? made.Record : old.Records[i];
                });
            } else {
                const std::int64_t count =
                    oldCount + static_cast<std::int64_t>(made.Records.size());
                if (count == 0) {
                    return holds(0, [](std::int32_t) { return DefaultRecord; });
                }
                return holds(count, [&](std::int32_t i) {
                    return i < oldCount ? old.Records[i] : made.Records[i - oldCount];
                });
            }
        },
        change);
}

std::filesystem::path LinkTarget(const std::filesystem::path& file) {
    // As many links as the system itself follows before it gives up.
    constexpr int MaxLinks = 40;
    std::filesystem::path path = file;
    std::error_code error;
    for (int link = 0; link < MaxLinks && std::filesystem::is_symlink(path, error); ++link) {
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) {
            break;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

namespace {

// Files left beside the table by a change that was stopped before it was put
// in place. A change that holds the table is the only one that makes them, so
// any there now of the user's own is left over; any other is not ours to
// remove.
void RemoveLeftovers(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(file, error).parent_path();
    const std::filesystem::path::string_type prefix = ReplacementPrefix(file.filename()).native();
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& name = entry->path();
        system::Found found;
        if (name.filename().native().starts_with(prefix) && system::OpenFound(name, found) == 0 &&
            found.Own) {
            system::RemoveFound(found, name);
        }
        system::Close(found.File);
        error.clear();
    }
}

// The splice that makes after into before again: the bytes between what the
// two have in common at their start and at their end.
ByteSplice Undoing(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t start = 0;
    while (start < shorter && before[start] == after[start]) {
        ++start;
    }
    std::size_t end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    return {start, after.size() - start - end,
            std::string(before.substr(start, before.size() - start - end))};
}

// The change text makes of the file's bytes (exists: the file was there), kept
// only if its bytes read back and load, and holds says the result is right.
std::optional<ChangeError>
ChangeFile(const std::filesystem::path& file, const std::optional<FileSignature>& readAt,
           ReferenceTable& result,
           const std::function<ChangedText(const std::string& bytes, bool exists)>& makeText,
           const std::function<bool(const ChangedText& text)>& holds, ByteSplice* undo) {
    FileChange fileChange;
    bool exists = true;
    if (auto error = fileChange.Open(file)) {
        switch (error->Kind) {
        case LoadFailure::FileNotFound:
            exists = false;
            break;
        case LoadFailure::ReadOnly:
            return ChangeError{ChangeFailure::ReadOnly, std::move(error)};
        case LoadFailure::InUse:
            return ChangeError{ChangeFailure::Busy};
        default:
            return ChangeError{ChangeFailure::NotLoaded, std::move(error)};
        }
    }
    // From here on no other change of the file can come between the check
    // and the new content.
    const std::filesystem::path target = LinkTarget(file);
    // Whether the file is no longer the one the table was read from.
    const auto changed = [&] { return (exists ? SignatureOf(file) : std::nullopt) != readAt; };
    if (changed()) {
        return ChangeError{ChangeFailure::ChangedSinceRead};
    }
    const std::string& bytes = fileChange.Bytes();
    if (exists) {
        if (auto error = fileChange.Read()) {
            return ChangeError{ChangeFailure::NotLoaded, std::move(error)};
        }
        RemoveLeftovers(target);
    } else {
        fileChange.Create(target);
    }
    const ChangedText text = makeText(bytes, exists);
    if (text.Refusal) {
        return text.Refusal;
    }

    // A program that takes no lock (an editor) may have saved meanwhile.
    if (changed()) {
        return ChangeError{ChangeFailure::ChangedSinceRead};
    }
    if (auto error = fileChange.Write(text.Bytes, text.Kept)) {
        return ChangeError{ChangeFailure::WriteFailed, std::move(error)};
    }
    bool same = false;
    if (auto error = fileChange.CheckBack(text.Bytes, same)) {
        return ChangeError{ChangeFailure::CheckFailed, std::move(error)};
    }
    result.LastIndex = 0;
    if (!same) {
        return ChangeError{ChangeFailure::CheckFailed};
    }
    // The disk's copy is these very bytes.
    if (auto error = ReadTableText(result, text.Bytes)) {
        return ChangeError{ChangeFailure::CheckFailed, std::move(error)};
    }
    if (!holds(text)) {
        return ChangeError{ChangeFailure::CheckFailed};
    }
    if (exists && !fileChange.InPlace() && changed()) {
        return ChangeError{ChangeFailure::ChangedSinceRead};
    }
    if (auto error = fileChange.Commit()) {
        // A file made by another program since the table was found missing.
        if (!exists && SignatureOf(file)) {
            return ChangeError{ChangeFailure::ChangedSinceRead};
        }
        return ChangeError{ChangeFailure::WriteFailed, std::move(error)};
    }
    if (undo != nullptr) {
        *undo = Undoing(bytes, text.Bytes);
    }
    return std::nullopt;
}

} // namespace

std::optional<ChangeError> ChangeTableFile(const std::filesystem::path& file,
                                           const RecordChange& change,
                                           const std::optional<FileSignature>& readAt,
                                           ReferenceTable& result, const ReferenceTable* known,
                                           ByteSplice* undo) {
    // The records the file held are read again only when the caller does not
    // know them: the check after writing compares with them.
    std::unique_ptr<ReferenceTable> readHere;
    const ReferenceTable* old = known;
    if (old == nullptr) {
        readHere = std::make_unique<ReferenceTable>();
        old = readHere.get();
    }
    return ChangeFile(
        file, readAt, result,
        [&](const std::string& bytes, bool) {
            return known != nullptr ? ChangeAfter(bytes, change, *known)
                                    : ChangeRecordText(bytes, change, *readHere);
        },
        [&](const ChangedText& text) { return HoldsChange(*old, text.OldCount, result, change); },
        undo);
}

std::optional<ChangeError> SpliceTableFile(const std::filesystem::path& file,
                                           const ByteSplice& splice,
                                           const std::optional<FileSignature>& readAt,
                                           ReferenceTable& result, ByteSplice* undo) {
    return ChangeFile(
        file, readAt, result,
        [&splice](const std::string& bytes, bool exists) {
            // The signature says the file is the one the splice was made for;
            // bytes it does not reach say otherwise.
            if (!exists || splice.At > bytes.size() || splice.Length > bytes.size() - splice.At) {
                return Refused(ChangeFailure::ChangedSinceRead);
            }
            ChangedText text;
            // Made in one piece: each fresh buffer of a large table costs its
            // pages' faults.
            text.Bytes.reserve(bytes.size() - splice.Length + splice.Bytes.size());
            text.Bytes.append(bytes, 0, splice.At)
                .append(splice.Bytes)
                .append(bytes, splice.At + splice.Length);
            text.Kept = splice.At;
            text.KeptAtEnd = bytes.size() - splice.At - splice.Length;
            return text;
        },
        // The bytes read back are exactly those, and they load.
        [](const ChangedText&) { return true; }, undo);
}

} // namespace habitability::file

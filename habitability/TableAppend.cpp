// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/TableAppend.h"

#include "habitability/NumberText.h"
#include "habitability/TableLayout.h"
#include "habitability/TableText.h"

#include <algorithm>
#include <memory>
#include <span>
#include <system_error>

namespace habitability {

namespace {

std::string Encoded(std::string_view ascii, TableEncoding encoding) {
    if (encoding != TableEncoding::Utf16LE && encoding != TableEncoding::Utf16BE) {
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

AppendedText Refused(AppendFailure kind, std::optional<LoadError> cause = std::nullopt) {
    AppendedText refused;
    refused.Refusal = AppendError{kind, std::move(cause)};
    return refused;
}

} // namespace

std::string RecordText(const ReferenceRecord& record) {
    return IntegerText(record.Value) + ' ' + IntegerText(record.Dev1) + ' ' +
           IntegerText(record.Dev2) + ' ' + IntegerText(record.Dev3);
}

namespace {

// The rest of AppendRecordText, once the old text's records are in old.
AppendedText AppendAfter(std::string_view bytes, const ReferenceRecord& record,
                         const ReferenceTable& old) {
    const TableLayout layout = LayoutOf(bytes);
    AppendedText appended;
    appended.OldCount = layout.Records == 0 ? 0 : old.LastIndex + 1;
    // The walk reads as the loader does; records that do not match it are
    // not this text's, and writing would be a guess.
    if (layout.Records != appended.OldCount) {
        return Refused(AppendFailure::CheckFailed);
    }
    if (appended.OldCount >= ReferenceCapacity) {
        return Refused(AppendFailure::TableFull);
    }
    if (!layout.LastComplete) {
        return Refused(AppendFailure::IncompleteLastRecord);
    }
    if (layout.HalfUnitAtEnd) {
        return Refused(AppendFailure::HalfUnitAtEnd);
    }
    // A last line without its line end gets one, so that the new record
    // starts a line of its own.
    std::string line = layout.Records > 0 && !layout.LastLineEnded ? layout.LineEnd : "";
    line += RecordText(record);
    line += layout.LineEnd;
    const std::string added = Encoded(line, layout.Encoding.Encoding);
    appended.Kept = layout.EndOfData;
    appended.Bytes.reserve(bytes.size() + added.size());
    appended.Bytes.append(bytes.substr(0, layout.EndOfData));
    appended.Bytes.append(added);
    appended.Bytes.append(bytes.substr(layout.EndOfData));
    // An 8-bit text with zero bytes in it can look all but UTF-16: a first
    // line that its end of data cut short may become plainly UTF-16 with the
    // new line end, and the whole file would then read otherwise.
    const auto* start = reinterpret_cast<const unsigned char*>(appended.Bytes.data());
    const DetectedEncoding now =
        DetectEncoding({start, std::min(appended.Bytes.size(), EncodingSniffLength)});
    if (now.Encoding != layout.Encoding.Encoding || now.MarkLength != layout.Encoding.MarkLength) {
        return Refused(AppendFailure::EncodingWouldChange);
    }
    return appended;
}

} // namespace

AppendedText AppendRecordText(std::string_view bytes, const ReferenceRecord& record,
                              ReferenceTable& old) {
    old.LastIndex = 0;
    if (auto error = ReadTableText(old, bytes)) {
        if (error->Kind == LoadFailure::TooManyRecords) {
            return Refused(AppendFailure::TableFull);
        }
        return Refused(AppendFailure::NotLoaded, std::move(error));
    }
    return AppendAfter(bytes, record, old);
}

bool HoldsAppended(const ReferenceTable& old, std::int32_t oldCount, const ReferenceTable& now,
                   const ReferenceRecord& record) {
    if (oldCount < 0 || oldCount >= ReferenceCapacity || now.LastIndex != oldCount) {
        return false;
    }
    for (std::int32_t i = 0; i < oldCount; ++i) {
        if (now.Records[i] != old.Records[i]) {
            return false;
        }
    }
    return now.Records[oldCount] == record;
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
// any there now is left over.
void RemoveLeftovers(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(file, error).parent_path();
    const std::filesystem::path::string_type prefix = ReplacementPrefix(file.filename()).native();
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& name = entry->path();
        if (name.filename().native().starts_with(prefix) &&
            entry->symlink_status(error).type() == std::filesystem::file_type::regular) {
            std::filesystem::remove(name, error);
        }
        error.clear();
    }
}

} // namespace

std::optional<AppendError> AppendRecord(const std::filesystem::path& file,
                                        const ReferenceRecord& record,
                                        const std::optional<FileSignature>& readAt,
                                        ReferenceTable& result, const ReferenceTable* known) {
    FileChange change;
    bool exists = true;
    if (auto error = change.Open(file)) {
        switch (error->Kind) {
        case LoadFailure::FileNotFound:
            exists = false;
            break;
        case LoadFailure::ReadOnly:
            return AppendError{AppendFailure::ReadOnly, std::move(error)};
        case LoadFailure::InUse:
            return AppendError{AppendFailure::Busy};
        default:
            return AppendError{AppendFailure::NotLoaded, std::move(error)};
        }
    }
    // From here on no other change of the file can come between the check
    // and the new content.
    const std::filesystem::path target = LinkTarget(file);
    // Whether the file is no longer the one the table was read from.
    const auto changed = [&] { return (exists ? SignatureOf(file) : std::nullopt) != readAt; };
    if (changed()) {
        return AppendError{AppendFailure::ChangedSinceRead};
    }
    std::string bytes;
    if (exists) {
        if (auto error = change.Read(bytes)) {
            return AppendError{AppendFailure::NotLoaded, std::move(error)};
        }
        RemoveLeftovers(target);
    } else {
        change.Create(target);
    }
    // The records the file held are read again only when the caller does not
    // know them: the check after writing compares with them.
    std::unique_ptr<ReferenceTable> readHere;
    const ReferenceTable* old = known;
    if (old == nullptr) {
        readHere = std::make_unique<ReferenceTable>();
        old = readHere.get();
    }
    const AppendedText appended = known != nullptr ? AppendAfter(bytes, record, *known)
                                                   : AppendRecordText(bytes, record, *readHere);
    if (appended.Refusal) {
        return appended.Refusal;
    }

    // A program that takes no lock (an editor) may have saved meanwhile.
    if (changed()) {
        return AppendError{AppendFailure::ChangedSinceRead};
    }
    if (auto error = change.Write(appended.Bytes, appended.Kept)) {
        return AppendError{AppendFailure::WriteFailed, std::move(error)};
    }
    std::string back;
    if (auto error = change.ReadBack(back)) {
        return AppendError{AppendFailure::CheckFailed, std::move(error)};
    }
    result.LastIndex = 0;
    if (back != appended.Bytes) {
        return AppendError{AppendFailure::CheckFailed};
    }
    if (auto error = ReadTableText(result, back)) {
        return AppendError{AppendFailure::CheckFailed, std::move(error)};
    }
    if (!HoldsAppended(*old, appended.OldCount, result, record)) {
        return AppendError{AppendFailure::CheckFailed};
    }
    if (exists && !change.InPlace() && changed()) {
        return AppendError{AppendFailure::ChangedSinceRead};
    }
    if (auto error = change.Commit()) {
        // A file made by another program since the table was found missing.
        if (!exists && SignatureOf(file)) {
            return AppendError{AppendFailure::ChangedSinceRead};
        }
        return AppendError{AppendFailure::WriteFailed, std::move(error)};
    }
    return std::nullopt;
}

} // namespace habitability

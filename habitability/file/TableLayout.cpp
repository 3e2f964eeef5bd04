// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/file/TableLayout.h"

#include "habitability/system/SystemFile.h"
#include "habitability/table/TableReader.h"

#include <algorithm>
#include <compare>

namespace habitability::file {

using system::SystemFile;
using table::DetectedEncoding;
using table::TableByteSource;

namespace reading = table::reading;
using table::TableEncoding;

namespace {

using reading::TableReader;

// The walk's records: where each starts and how the last one ends, and where
// the one asked for lies.
class Layout {
public:
    Layout(TableReader& in, TableLayout& layout, std::span<const std::int32_t> records,
           std::vector<std::int64_t>* lines, std::optional<std::int64_t> spanOf)
        : in_(in), layout_(layout), lines_(lines), spanOf_(spanOf) {
        // By record, so that each record's line is found where the walk is,
        // however many are asked for.
        if (lines_ != nullptr) {
            wanted_.reserve(records.size());
            for (std::size_t i = 0; i < records.size(); ++i) {
                wanted_.push_back({records[i], i});
            }
            std::sort(wanted_.begin(), wanted_.end());
            next_ = std::lower_bound(wanted_.begin(), wanted_.end(), Wanted{0, 0});
        }
    }

    bool Begin(TableReader& in) {
        for (; next_ != wanted_.end() && next_->record == layout_.Records; ++next_) {
            (*lines_)[next_->slot] = in.Line();
        }
        // Lines alone need no more of the text once every one is found.
        return lines_ == nullptr || next_ != wanted_.end();
    }

    void Fields(TableReader& in) {
        if (spanOf_ == layout_.Records) {
            SpanFields(in);
            return;
        }
        int read = 0;
        for (int field = 0; field < 4; ++field) {
            read += in.SkipToken() ? 1 : 0;
        }
        layout_.LastComplete = read == 4;
    }

    bool End(bool lineEnded) {
        if (spanOf_ == layout_.Records) {
            layout_.Span->LineEnd = in_.Offset();
        }
        layout_.LastLineEnded = lineEnded;
        ++layout_.Records;
        return true;
    }

private:
    // Fields, noting where the record lies: the walk is at its first integer.
    void SpanFields(TableReader& in) {
        RecordSpan& span = layout_.Span.emplace();
        span.First = in.Offset();
        int read = 0;
        for (int field = 0; field < 4; ++field) {
            if (!in.SkipToken()) {
                continue;
            }
            ++read;
            // What a fourth token holds beyond what the reader takes is
            // passed over with the rest of the line: it goes with the record.
            if (field == 3) {
                while (in.Peek() > 0x20) {
                    in.Advance();
                }
            }
            span.Last = in.Offset();
        }
        layout_.LastComplete = read == 4;
    }

    struct Wanted {
        std::int64_t record;
        std::size_t slot;
        friend auto operator<=>(const Wanted&, const Wanted&) = default;
    };

    TableReader& in_;
    TableLayout& layout_;
    std::vector<std::int64_t>* lines_;
    std::optional<std::int64_t> spanOf_;
    std::vector<Wanted> wanted_;
    std::vector<Wanted>::const_iterator next_ = wanted_.end();
};

// Walks the text that read hands out; false when a read failed.
bool Walk(const TableByteSource::ReadFunction& read, TableLayout& layout,
          std::span<const std::int32_t> records = {}, std::vector<std::int64_t>* lines = nullptr,
          std::optional<std::int64_t> spanOf = std::nullopt) {
    TableByteSource source(read, reading::ChunkSize);
    TableReader in(source);
    Layout walk(in, layout, records, lines, spanOf);
    if (reading::WalkRecords(in, walk) == reading::WalkEnd::ReadFailed) {
        return false;
    }
    layout.Encoding = source.Encoding();
    layout.EndOfData = in.EndOfData();
    const bool utf16 = layout.Encoding.Encoding == TableEncoding::Utf16LE ||
                       layout.Encoding.Encoding == TableEncoding::Utf16BE;
    const std::size_t mark = std::min(layout.Encoding.MarkLength, layout.EndOfData);
    layout.HalfUnitAtEnd = utf16 && (layout.EndOfData - mark) % 2 != 0;
    if (const std::string_view end = in.FirstLineEnd(); !end.empty()) {
        layout.LineEnd = end;
    }
    return true;
}

// Whether the text's code unit at offset is a CR or an LF.
bool IsLineEndAt(std::string_view bytes, std::size_t offset, TableEncoding encoding) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    unsigned unit = byte(offset);
    if (encoding == TableEncoding::Utf16LE) {
        unit |= byte(offset + 1) << 8;
    } else if (encoding == TableEncoding::Utf16BE) {
        unit = unit << 8 | byte(offset + 1);
    }
    return unit == '\r' || unit == '\n';
}

// The start of the line that holds offset, found back over the separators
// before it: just past a CR or an LF, or the start of the text.
std::size_t LineStartOf(std::string_view bytes, std::size_t offset, const DetectedEncoding& text) {
    const bool utf16 =
        text.Encoding == TableEncoding::Utf16LE || text.Encoding == TableEncoding::Utf16BE;
    const std::size_t unit = utf16 ? 2 : 1;
    std::size_t at = offset;
    while (at >= text.MarkLength + unit && !IsLineEndAt(bytes, at - unit, text.Encoding)) {
        at -= unit;
    }
    return at;
}

} // namespace

TableLayout LayoutOf(std::string_view bytes, std::optional<std::int64_t> spanOf) {
    TableLayout layout;
    Walk(reading::ReadFrom(bytes), layout, {}, nullptr, spanOf);
    if (layout.Span) {
        layout.Span->LineStart = LineStartOf(bytes, layout.Span->First, layout.Encoding);
    }
    return layout;
}

std::vector<std::int64_t> RecordLines(std::string_view bytes,
                                      std::span<const std::int32_t> records) {
    std::vector<std::int64_t> lines(records.size(), 0);
    TableLayout layout;
    Walk(reading::ReadFrom(bytes), layout, records, &lines);
    return lines;
}

std::optional<std::vector<std::int64_t>> RecordLinesOfFile(const std::filesystem::path& file,
                                                           std::span<const std::int32_t> records) {
    SystemFile opened;
    if (opened.Open(file)) {
        return std::nullopt;
    }
    std::vector<std::int64_t> lines(records.size(), 0);
    TableLayout layout;
    const bool read = Walk(
        [&opened](unsigned char* buffer, std::size_t size) { return opened.Read(buffer, size); },
        layout, records, &lines);
    if (!read || opened.ReadError() || opened.Close()) {
        return std::nullopt;
    }
    return lines;
}

} // namespace habitability::file

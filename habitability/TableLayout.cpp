// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/TableLayout.h"

#include "habitability/SystemFile.h"
#include "habitability/TableReader.h"

#include <algorithm>
#include <compare>

namespace habitability {

namespace {

using reading::TableReader;

// The walk's records: where each starts and how the last one ends.
class Layout {
public:
    Layout(TableLayout& layout, std::span<const std::int32_t> records,
           std::vector<std::int64_t>* lines)
        : layout_(layout), lines_(lines) {
        // By record, so that each record's line is found where the walk is,
        // however many are asked for.
        if (lines_ != nullptr) {
            wanted_.reserve(records.size());
            for (std::size_t i = 0; i < records.size(); ++i) {
                // The slot keeps the caller's position through the sort, so the answers land in
                // the order asked. Records {5, 2, 5} sort to (2, 1), (5, 0), (5, 2).
                wanted_.push_back({records[i], i});
            }
            std::sort(wanted_.begin(), wanted_.end());
            // Starts at the first index that is not negative. The walk counts from 0 and would
            // never match a negative one, which would hold up all the indexes after it; its line
            // stays 0. Taken only after the last push_back and the sort, since growing the vector
            // invalidates iterators.
            next_ = std::lower_bound(wanted_.begin(), wanted_.end(), Wanted{0, 0});
        }
    }

    bool Begin(TableReader& in) {
        // Records is raised only in End, so here it is the index of the record about to be read.
        // The loop, rather than a single test, serves an index that was asked for more than once.
        for (; next_ != wanted_.end() && next_->record == layout_.Records; ++next_) {
            (*lines_)[next_->slot] = in.Line();
        }
        // Lines alone need no more of the text once every one is found.
        return lines_ == nullptr || next_ != wanted_.end();
    }

    void Fields(TableReader& in) {
        int read = 0;
        for (int field = 0; field < 4; ++field) {
            read += in.SkipToken() ? 1 : 0;
        }
        // Overwritten for every record, so after the walk it speaks of the last one. Three tokens
        // and then the end of data leave read at 3, hence false.
        layout_.LastComplete = read == 4;
    }

    bool End(bool lineEnded) {
        layout_.LastLineEnded = lineEnded;
        ++layout_.Records;
        return true;
    }

private:
    struct Wanted {
        std::int64_t record;
        std::size_t slot;
        friend auto operator<=>(const Wanted&, const Wanted&) = default;
    };

    TableLayout& layout_;
    std::vector<std::int64_t>* lines_;
    std::vector<Wanted> wanted_;
    // Must stay declared after wanted_, whose end it takes when constructed. Without lines it
    // keeps that value, and the loop in Begin does nothing.
    std::vector<Wanted>::const_iterator next_ = wanted_.end();
};

// Walks the text that read hands out; false when a read failed.
bool Walk(const TableByteSource::ReadFunction& read, TableLayout& layout,
          std::span<const std::int32_t> records = {}, std::vector<std::int64_t>* lines = nullptr) {
    TableByteSource source(read, reading::ChunkSize);
    TableReader in(source);
    Layout walk(layout, records, lines);
    if (reading::WalkRecords(in, walk) == reading::WalkEnd::ReadFailed) {
        return false;
    }
    layout.Encoding = source.Encoding();
    layout.EndOfData = in.EndOfData();
    const bool utf16 = layout.Encoding.Encoding == TableEncoding::Utf16LE ||
                       layout.Encoding.Encoding == TableEncoding::Utf16BE;
    // Capped so that data ending before the mark's full length cannot make the unsigned
    // subtraction below wrap around.
    const std::size_t mark = std::min(layout.Encoding.MarkLength, layout.EndOfData);
    // A mark of 2 bytes and an end of data at byte 7 leave 5 bytes of text: two whole units and a
    // half.
    layout.HalfUnitAtEnd = utf16 && (layout.EndOfData - mark) % 2 != 0;
    if (const std::string_view end = in.FirstLineEnd(); !end.empty()) {
        layout.LineEnd = end;
    }
    return true;
}

} // namespace

TableLayout LayoutOf(std::string_view bytes) {
    TableLayout layout;
    Walk(reading::ReadFrom(bytes), layout);
    return layout;
}

std::vector<std::int64_t> RecordLines(std::string_view bytes,
                                      std::span<const std::int32_t> records) {
    // Zero is the answer for an index the walk never reaches, so the slots start with it.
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
    // A failed read, a recorded read error or a failing close each discard the lines already
    // found, so a caller never gets a partly filled answer.
    if (!read || opened.ReadError() || opened.Close()) {
        return std::nullopt;
    }
    return lines;
}

} // namespace habitability

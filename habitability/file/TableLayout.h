// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/table/LoadError.h"
#include "habitability/table/TableEncoding.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Where the records of a table's text lie, read as the loader reads them
// (TableReader.h): what adding a record at its end and telling a record's line
// both need. The loader itself keeps none of this, so that loading stays as
// fast as it is.
namespace habitability::file {

// Where one record lies in a table file's bytes, as offsets into them.
struct RecordSpan {
    // The start of the line its first integer is on: only separators lie
    // between it and the integer, since the record before took the rest of
    // its own line.
    std::size_t LineStart = 0;
    std::size_t First = 0; // its first integer
    // Just past its last integer, with the rest of that token: a fourth token
    // longer than the reader takes is the record's whole, the loader passes
    // over what it does not read of it.
    std::size_t Last = 0;
    // Just past the line end that ends its last line, which the loader passes
    // over with whatever else that line holds; the end of data when the data
    // ends first.
    std::size_t LineEnd = 0;
};

struct TableLayout {
    table::DetectedEncoding Encoding;
    // In the file's bytes: where the end-of-data byte 0x1A lies (0x001A in
    // UTF-16), or the file's size when there is none.
    std::size_t EndOfData = 0;
    // UTF-16 whose last byte, before the end of data, is half a code unit.
    bool HalfUnitAtEnd = false;
    std::int64_t Records = 0; // as many as the loader reads, past the table's capacity too
    // The last record's four integers all came from tokens, not from the end
    // of data; and a line end followed the fourth one.
    bool LastComplete = true;
    bool LastLineEnded = true;
    // The text's first line end ("\r\n", "\r" or "\n"), CR LF when it has none.
    std::string LineEnd = "\r\n";
    // Where the record asked for lies, when the text reaches it.
    std::optional<RecordSpan> Span;
};

// The layout of a table file's bytes, with where record spanOf lies (counted
// from 0, in the loader's order) when one is asked for.
TableLayout LayoutOf(std::string_view bytes, std::optional<std::int64_t> spanOf = std::nullopt);

// The line on which each of the given records starts (its first integer),
// counted from 1 as an editor counts lines, and as a load error names them:
// CR LF, a lone CR and a lone LF each end one. 0 for an index the text does
// not reach.
std::vector<std::int64_t> RecordLines(std::string_view bytes,
                                      std::span<const std::int32_t> records);

// The lines of the given records in the table file, opened and read as the
// loader reads it; none when the file cannot be read.
std::optional<std::vector<std::int64_t>> RecordLinesOfFile(const std::filesystem::path& file,
                                                           std::span<const std::int32_t> records);

} // namespace habitability::file

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/LoadError.h"
#include "habitability/TableEncoding.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Where the records of a table's text lie, by the reading rules of TableText.h:
// what adding a record at its end and telling a record's line both need. The
// loader itself keeps none of this, so that loading stays as fast as it is.
namespace habitability {

// A table file's bytes as the reading rules take them.
struct DecodedTable {
    DetectedEncoding Encoding;
    // The text the rules read, up to the end of data: the bytes after the
    // mark, viewed where DecodeTable found them (they must outlive it), or
    // for UTF-16 the text in UTF-8, held here.
    std::string_view Text() const { return utf16_ ? std::string_view(utf8_) : bytes_; }
    // In the file's bytes: where the end-of-data byte 0x1A lies (0x001A in
    // UTF-16), or the file's size when there is none.
    std::size_t EndOfData = 0;
    // UTF-16 whose last byte, before the end of data, is half a code unit.
    bool HalfUnitAtEnd = false;

private:
    friend DecodedTable DecodeTable(std::string_view bytes);
    // An 8-bit text is a view of the file's bytes: no copy of a whole table.
    std::string_view bytes_;
    std::string utf8_;
    bool utf16_ = false;
};

DecodedTable DecodeTable(std::string_view bytes);

struct TableLayout {
    std::int64_t Records = 0; // as many as the rules read, past the table's capacity too
    // The last record's four integers all came from tokens, not from the end
    // of data; and a line end followed the fourth one.
    bool LastComplete = true;
    bool LastLineEnded = true;
    // The text's first line end ("\r\n", "\r" or "\n"), CR LF when it has none.
    std::string LineEnd = "\r\n";
};

// The layout of a decoded text.
TableLayout LayoutOf(std::string_view text);

// The line on which each of the given records starts (its first integer),
// counted from 1; a line ends at CR LF, CR or LF, as the rules end one. 0 for
// an index the text does not reach.
std::vector<std::int64_t> RecordLines(std::string_view text, std::span<const std::int32_t> records);

// Reads a table file's bytes whole, opened as the loader opens it; nothing
// when all went well.
std::optional<LoadError> ReadTableBytes(const std::filesystem::path& file, std::string& bytes);

// The lines of the given records in the table file (RecordLines); none when
// the file cannot be read.
std::optional<std::vector<std::int64_t>> RecordLinesOfFile(const std::filesystem::path& file,
                                                           std::span<const std::int32_t> records);

} // namespace habitability

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/table/TableEncoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

// The one reading of a table's text: separators, tokens, records, line ends
// and the end of data, over the bytes a TableByteSource hands out. The loader
// (TableText.cpp) and the layout that tells lines and adds records
// (TableLayout.cpp) both walk the text with it, so that they agree on every
// record and every line. Internal to the library.
namespace habitability::table::reading {

inline constexpr unsigned char EndOfDataMark = 0x1A;
inline constexpr std::size_t MaxTokenLength = 32;
inline constexpr std::size_t ChunkSize = 64 * 1024;

// A read function over bytes in memory.
inline TableByteSource::ReadFunction ReadFrom(std::string_view bytes) {
    return [bytes](unsigned char* buffer, std::size_t size) mutable -> long {
        const std::size_t taken = std::min(size, bytes.size());
        if (taken > 0) {
            std::memcpy(buffer, bytes.data(), taken);
        }
        bytes.remove_prefix(taken);
        return static_cast<long>(taken);
    };
}

// The lines of a text as an editor counts them: CR LF, a lone CR and a lone
// LF each end one. Counted piece by piece, in the order the text comes: a CR
// at the end of one piece and an LF at the start of the next are one line
// end.
class LineCount {
public:
    void Count(const unsigned char* begin, const unsigned char* end) {
        if (begin == end) {
            return;
        }
        if (!firstKnown_) {
            NoteFirst(begin, end);
        }
        // Each CR ends a line, and each LF that no CR comes right before.
        // Branch-free, and summed in bytes over blocks of 255, so that the
        // compiler vectorises it with the most lanes: the loader counts
        // every chunk it reads.
        std::int64_t ends = (*begin == '\r') + (*begin == '\n' && !afterCr_);
        const std::size_t size = static_cast<std::size_t>(end - begin);
        for (std::size_t i = 1; i < size;) {
            const std::size_t block = std::min(size, i + 255);
            unsigned char inBlock = 0;
            for (; i < block; ++i) {
                inBlock += (begin[i] == '\r') + ((begin[i] == '\n') & (begin[i - 1] != '\r'));
            }
            ends += inBlock;
        }
        ends_ += ends;
        afterCr_ = end[-1] == '\r';
    }

    // The line after what was counted, from 1.
    std::int64_t Line() const { return ends_ + 1; }

    // The first line end ("\r\n", "\r" or "\n"), or empty when there was none.
    std::string_view FirstEnd() const { return first_; }

private:
    void NoteFirst(const unsigned char* begin, const unsigned char* end) {
        if (first_ == "\r") {
            first_ = *begin == '\n' ? "\r\n" : "\r";
            firstKnown_ = true;
            return;
        }
        const unsigned char* at = std::find_if(
            begin, end, [](unsigned char byte) { return byte == '\r' || byte == '\n'; });
        if (at == end) {
            return;
        }
        if (*at == '\n') {
            first_ = "\n";
            firstKnown_ = true;
        } else if (at + 1 == end) {
            first_ = "\r"; // the next piece may bring its LF
        } else {
            first_ = at[1] == '\n' ? "\r\n" : "\r";
            firstKnown_ = true;
        }
    }

    std::int64_t ends_ = 0;
    bool afterCr_ = false;
    std::string_view first_;
    bool firstKnown_ = false;
};

// Hands out the bytes of the file's text, chunk by chunk from the source
// (which skips a byte-order mark and decodes UTF-16), as bytes, tokens and
// runs of separators. The data ends at the end of the text or at the first
// 0x1A, which is never consumed. A failed read also ends the data, and
// Failed() tells the caller at its next check.
class TableReader {
public:
    explicit TableReader(TableByteSource& source) : source_(source) {}

    // The next byte, or -1 at the end of data.
    int Peek() {
        if (pos_ == end_ && !Refill()) {
            return -1;
        }
        const unsigned char byte = data_[pos_];
        return byte == EndOfDataMark ? -1 : byte;
    }

    // Only after a Peek that gave a byte.
    void Advance() { ++pos_; }

    // Past every byte up to 0x20 except 0x1A, which ends the data instead. A
    // whole chunk at a time: files may hold long runs of blanks.
    void SkipSeparators() {
        do {
            for (; pos_ < end_; ++pos_) {
                const unsigned char byte = data_[pos_];
                if (byte > 0x20 || byte == EndOfDataMark) {
                    return;
                }
            }
        } while (Refill());
    }

    // A token of one to nine decimal digits, as nearly every token is, read
    // and converted in one pass: what ParseInteger would make of it, and no
    // 32-bit overflow. False, with nothing consumed, for any other token or
    // one that reaches the end of the chunk.
    bool ReadShortDecimal(std::int32_t& value) {
        constexpr std::size_t MaxDigits = 9;
        const std::size_t start = pos_;
        const std::size_t limit = std::min(end_, start + MaxDigits);
        std::size_t pos = start;
        std::int32_t number = 0;
        for (; pos < limit; ++pos) {
            const unsigned digit = data_[pos] - unsigned{'0'};
            if (digit > 9) {
                break;
            }
            number = number * 10 + static_cast<std::int32_t>(digit);
        }
        // A tenth digit, or any other byte of a token, sends it the long way.
        if (pos == start || pos == end_ || IsTokenByte(data_[pos])) {
            return false;
        }
        pos_ = pos;
        value = number;
        return true;
    }

    // The token that starts here: the bytes above 0x20 up to the next
    // separator or the end of data, at most MaxTokenLength of them. It points
    // into the chunk when it lies wholly inside; only a token that runs across
    // the chunk's end is gathered into spill.
    std::string_view ReadToken(char (&spill)[MaxTokenLength]) {
        const std::size_t start = pos_;
        const std::size_t limit = std::min(end_, start + MaxTokenLength);
        while (pos_ < limit && IsTokenByte(data_[pos_])) {
            ++pos_;
        }
        std::size_t length = pos_ - start;
        if (pos_ < limit || length == MaxTokenLength) {
            return {reinterpret_cast<const char*>(data_ + start), length};
        }
        std::memcpy(spill, data_ + start, length);
        for (int byte = Peek(); byte > 0x20 && length < MaxTokenLength; byte = Peek()) {
            spill[length++] = static_cast<char>(byte);
            ++pos_;
        }
        return {spill, length};
    }

    // Past the separators and the next token; false when the data ended
    // before a token.
    bool SkipToken() {
        SkipSeparators();
        char spill[MaxTokenLength];
        return !ReadToken(spill).empty();
    }

    // Past the end of the current line: CR LF, a lone CR, or a lone LF.
    // Whether a line end was met before the end of data.
    bool SkipLine() {
        for (int byte = Peek(); byte >= 0; byte = Peek()) {
            Advance();
            if (byte == '\n') {
                return true;
            }
            if (byte == '\r') {
                if (Peek() == '\n') {
                    Advance();
                }
                return true;
            }
        }
        return false;
    }

    bool Failed() const { return source_.Failed(); }

    // The line of the next byte, counted from 1 (LineCount).
    std::int64_t Line() {
        lines_.Count(data_ + counted_, data_ + pos_);
        counted_ = pos_;
        return lines_.Line();
    }

    // The first line end of the data read so far; empty when it had none.
    std::string_view FirstLineEnd() {
        Line();
        return lines_.FirstEnd();
    }

    // Once the data has ended: where, in the file's bytes. At the 0x1A (the
    // code unit 0x001A in UTF-16) that ended it, or at the end of the file.
    std::size_t EndOfData() const {
        if (pos_ < end_ && data_[pos_] == EndOfDataMark) {
            return source_.FileOffset(pos_);
        }
        return source_.BytesRead();
    }

    // Where the next byte lies in the file's bytes, or the end of data: for a
    // byte below 0x80, as separators, integers and line ends are. Costs a
    // decoding of the chunk so far in UTF-16, so only for a record or two.
    std::size_t Offset() { return Peek() < 0 ? EndOfData() : source_.FileOffset(pos_); }

private:
    // Separators and 0x1A all lie at or below 0x20.
    static bool IsTokenByte(unsigned char byte) { return byte > 0x20; }

    bool Refill() {
        // A chunk is left only once all of it has been read, so only data is
        // counted, never what follows a 0x1A.
        lines_.Count(data_ + counted_, data_ + end_);
        counted_ = 0;
        const std::span<const unsigned char> chunk = source_.Next();
        pos_ = 0;
        end_ = chunk.size();
        // data_ never becomes null: an empty token still copies from it.
        if (end_ > 0) {
            data_ = chunk.data();
        }
        return end_ > 0;
    }

    TableByteSource& source_;
    static constexpr unsigned char NoData[1] = {};
    const unsigned char* data_ = NoData;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    // Lines are counted up to counted_ in the chunk, and further only when
    // asked: the loader needs a line only for a bad token.
    std::size_t counted_ = 0;
    LineCount lines_;
};

// How a walk over the records ended.
enum class WalkEnd {
    EndOfData,
    ReadFailed, // the reader knows why
    Stopped,    // the records said so: a full table, a token that does not convert
};

// Record after record, as the loader and the layout both read them:
// separators (those after the last record start none), then the record's
// four fields, then the rest of its line. Records provides
//   bool Begin(TableReader&): a record starts here; false stops the walk,
//   void Fields(TableReader&): reads its four fields,
//   bool End(bool lineEnded): after the rest of its line; false stops.
template <class Records> WalkEnd WalkRecords(TableReader& in, Records& records) {
    for (;;) {
        in.SkipSeparators();
        if (in.Failed()) {
            return WalkEnd::ReadFailed;
        }
        if (in.Peek() < 0) {
            return WalkEnd::EndOfData;
        }
        if (!records.Begin(in)) {
            return WalkEnd::Stopped;
        }
        records.Fields(in);
        if (!records.End(in.SkipLine())) {
            return WalkEnd::Stopped;
        }
        if (in.Failed()) {
            return WalkEnd::ReadFailed;
        }
    }
}

} // namespace habitability::table::reading

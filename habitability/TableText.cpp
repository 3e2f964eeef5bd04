// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/TableText.h"

#include "habitability/NumberText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace habitability {

namespace {

constexpr unsigned char EndOfDataMark = 0x1A;
constexpr std::size_t MaxTokenLength = 32;
constexpr std::size_t ChunkSize = 64 * 1024;

constexpr ReferenceRecord DefaultRecord{100, 0, 0, 0};

// Hands out the bytes of the file's text, chunk by chunk from the source
// (which skips a byte-order mark and decodes UTF-16), as bytes, tokens and
// runs of separators. The data ends at the end of the text or at the first
// 0x1A, which is never consumed. A failed read also ends the data, and
// Failed() tells the caller at its next check.
class ByteReader {
public:
    explicit ByteReader(TableByteSource& source) : source_(source) {}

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

    bool Failed() const { return source_.Failed(); }

    // The line of the next byte, counted from 1 by LF.
    std::int64_t Line() const { return linesBefore_ + std::count(data_, data_ + pos_, '\n') + 1; }

private:
    // Separators and 0x1A all lie at or below 0x20.
    static bool IsTokenByte(unsigned char byte) { return byte > 0x20; }

    bool Refill() {
        linesBefore_ += std::count(data_, data_ + end_, '\n');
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
    std::int64_t linesBefore_ = 0;
};

// One integer: 0 when the data ends first. A token longer than MaxTokenLength
// is cut there and its remainder becomes the next integer. A token that does
// not convert gives 0; the first one of a record is kept in bad, for the
// caller to report once the whole line is read.
std::int32_t ReadInteger(ByteReader& in, std::optional<LoadError>& bad) {
    in.SkipSeparators();
    if (std::int32_t value = 0; in.ReadShortDecimal(value)) {
        return value;
    }
    char spill[MaxTokenLength];
    const std::string_view token = in.ReadToken(spill);
    if (token.empty()) {
        return 0;
    }
    if (const auto value = ParseInteger(token)) {
        return *value;
    }
    if (!bad) {
        // A token holds no LF, so the line after it is its own.
        bad.emplace(LoadFailure::InvalidNumericInput);
        bad->Token = token;
        bad->Line = in.Line();
    }
    return 0;
}

// Past the end of the current line: CR LF, a lone CR, or a lone LF.
void SkipLine(ByteReader& in) {
    for (int byte = in.Peek(); byte >= 0; byte = in.Peek()) {
        in.Advance();
        if (byte == '\n') {
            return;
        }
        if (byte == '\r') {
            if (in.Peek() == '\n') {
                in.Advance();
            }
            return;
        }
    }
}

} // namespace

std::optional<LoadError> ReadTableText(ReferenceTable& table,
                                       const TableByteSource::ReadFunction& read) {
    TableByteSource source(read, ChunkSize);
    ByteReader in(source);
    // Only the reader knows why a read failed.
    const LoadError readFailed(LoadFailure::SystemError);
    std::int32_t count = 0;
    bool overflow = false;
    for (;;) {
        // Separators after the last record start no record of their own.
        in.SkipSeparators();
        if (in.Failed()) {
            return readFailed;
        }
        if (in.Peek() < 0) {
            break;
        }
        if (count == ReferenceCapacity) {
            overflow = true;
            break;
        }
        // Each field is stored as soon as it is read, so a record with a bad
        // token keeps its other fields.
        ReferenceRecord& record = table.Records[count];
        std::optional<LoadError> bad;
        record.Value = ReadInteger(in, bad);
        record.Dev1 = ReadInteger(in, bad);
        record.Dev2 = ReadInteger(in, bad);
        record.Dev3 = ReadInteger(in, bad);
        SkipLine(in);
        if (bad) {
            return bad;
        }
        if (in.Failed()) {
            return readFailed;
        }
        ++count;
    }

    // An empty text still gives evaluations one planet to bracket with.
    if (count == 0) {
        table.Records[0] = DefaultRecord;
        table.LastIndex = 0;
    } else {
        table.LastIndex = count - 1;
    }
    if (overflow) {
        return LoadError(LoadFailure::TooManyRecords);
    }
    return std::nullopt;
}

std::optional<LoadError> ReadTableText(ReferenceTable& table, std::string_view bytes) {
    return ReadTableText(table, [bytes](unsigned char* buffer, std::size_t size) mutable -> long {
        const std::size_t taken = std::min(size, bytes.size());
        if (taken > 0) {
            std::memcpy(buffer, bytes.data(), taken);
        }
        bytes.remove_prefix(taken);
        return static_cast<long>(taken);
    });
}

} // namespace habitability

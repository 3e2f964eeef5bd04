// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

// The encodings a table file may come in, and the stream of bytes that the
// reading rules take from it: a byte-order mark is skipped, and UTF-16 text
// becomes UTF-8 as it is read.
namespace habitability::table {

enum class TableEncoding {
    Bytes,   // 8-bit bytes, read as they are
    Utf8,    // after a UTF-8 mark (EF BB BF); read as 8-bit bytes
    Utf16LE, // after FF FE, or plainly UTF-16LE from its first line
    Utf16BE, // after FE FF, or plainly UTF-16BE from its first line
};

struct DetectedEncoding {
    TableEncoding Encoding = TableEncoding::Bytes;
    std::size_t MarkLength = 0; // bytes before the text
};

// How much of a file's start DetectEncoding looks at: 64 UTF-16 code units.
inline constexpr std::size_t EncodingSniffLength = 128;

// The encoding, from the file's first EncodingSniffLength bytes (all of them
// when the file is shorter).
DetectedEncoding DetectEncoding(std::span<const unsigned char> start);

// Turns UTF-16 into UTF-8, piece by piece: a code unit or a surrogate pair cut
// by the end of a piece is completed by the next one. ASCII code units become
// their byte, so 0x001A still ends the data and 0x0000 still separates; every
// other character becomes UTF-8 bytes from 0x80 up, which belong to tokens. A
// surrogate without its partner, or a lone byte at the end, becomes U+FFFD.
class Utf16Decoder {
public:
    explicit Utf16Decoder(bool bigEndian) : bigEndian_(bigEndian) {}

    // Room that Decode needs for a piece of size bytes, and Finish too.
    static constexpr std::size_t MaxOutput(std::size_t size) { return 3 * ((size + 1) / 2) + 6; }

    // Decodes size bytes into out, which has room for MaxOutput(size); the
    // number of bytes written.
    std::size_t Decode(const unsigned char* in, std::size_t size, unsigned char* out);
    // At the end of the text: what is still open, written as U+FFFD.
    std::size_t Finish(unsigned char* out);

private:
    unsigned char* Put(std::uint32_t codeUnit, unsigned char* out);

    bool bigEndian_;
    int oddByte_ = -1;                // the first byte of a code unit cut in two
    std::uint32_t highSurrogate_ = 0; // waiting for its low surrogate
};

// Reads a table file in chunks and hands out the bytes that the reading rules
// take, chunk by chunk: the mark is skipped, and UTF-16 is decoded. Memory
// stays bounded by the chunk size. 8-bit files pass through unchanged.
class TableByteSource {
public:
    // Reads up to size bytes into buffer: the number read, 0 at the end of the
    // file, or a negative number when the read failed.
    using ReadFunction = std::function<long(unsigned char* buffer, std::size_t size)>;

    // chunkSize is at least EncodingSniffLength.
    TableByteSource(ReadFunction read, std::size_t chunkSize);

    // The next bytes of the text; empty at its end or after a failed read.
    std::span<const unsigned char> Next();

    // Whether a read failed; the reader knows why.
    bool Failed() const { return failed_; }

    // The file's encoding and mark, once Next has been called.
    DetectedEncoding Encoding() const { return encoding_; }

    // How many bytes of the file have been read.
    std::size_t BytesRead() const { return readBefore_ + to_; }

    // Where in the file the character lies whose byte is at index of the last
    // chunk Next handed out: for a byte below 0x80, which is one character of
    // the file (one code unit in UTF-16). Where a table's data ends, for
    // adding a record there.
    std::size_t FileOffset(std::size_t index) const;

private:
    // One read into the chunk at offset; false at the end or on a failure.
    bool ReadInto(std::size_t offset, std::size_t& got);
    std::span<const unsigned char> Decoded(std::size_t from, std::size_t to);

    ReadFunction read_;
    std::size_t chunkSize_;
    std::unique_ptr<unsigned char[]> chunk_;
    std::unique_ptr<unsigned char[]> decoded_; // UTF-16 files only
    std::unique_ptr<Utf16Decoder> decoder_;
    // The decoder as it was before it took the chunk's bytes between the
    // offsets from_ and to_, which gave the last chunk handed out.
    std::optional<Utf16Decoder> decoderBefore_;
    DetectedEncoding encoding_;
    std::size_t readBefore_ = 0; // the file's bytes before the chunk
    std::size_t from_ = 0;
    std::size_t to_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool failed_ = false;
};

} // namespace habitability::table

// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/table/TableEncoding.h"

#include <algorithm>
#include <utility>

namespace habitability::table {

namespace {

// Fewer code units than this never count as plainly UTF-16: a short run could
// be chance.
constexpr std::size_t MinPlainUnits = 4;

bool IsPlainText(unsigned char byte) {
    return (byte >= 0x20 && byte <= 0x7E) || byte == '\t' || byte == '\r' || byte == '\n';
}

// Plainly UTF-16 without a mark: the first line, at least MinPlainUnits code
// units of it and at most all that was sniffed, is printable ASCII, tab, CR or
// LF, each with a zero byte after it (LE) or before it (BE). Read byte by
// byte, such a file gives garbage that looks valid, since the zero bytes split
// every number. An 8-bit table never matches: no editor puts a zero byte next
// to each of a file's first characters, and a table with the zero bytes where
// 8-bit rules want them (between numbers) has two characters side by side
// somewhere in its first line.
bool IsPlainUtf16(std::span<const unsigned char> start, bool bigEndian) {
    const std::size_t units = std::min(start.size(), EncodingSniffLength) / 2;
    if (units < MinPlainUnits) {
        return false;
    }
    const std::size_t text = bigEndian ? 1 : 0;
    for (std::size_t i = 0; i < units; ++i) {
        const unsigned char character = start[2 * i + text];
        if (start[2 * i + 1 - text] != 0 || !IsPlainText(character)) {
            return false;
        }
        if (character == '\n' && i + 1 >= MinPlainUnits) {
            return true;
        }
    }
    return true;
}

constexpr std::uint32_t Replacement = 0xFFFD;

bool IsHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

unsigned char* PutUtf8(std::uint32_t c, unsigned char* out) {
    if (c < 0x80) {
        *out++ = static_cast<unsigned char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<unsigned char>(0xC0 | c >> 6);
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<unsigned char>(0xE0 | c >> 12);
        *out++ = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<unsigned char>(0xF0 | c >> 18);
        *out++ = static_cast<unsigned char>(0x80 | (c >> 12 & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

DetectedEncoding DetectEncoding(std::span<const unsigned char> start) {
    const auto startsWith = [&](std::initializer_list<unsigned char> mark) {
        return start.size() >= mark.size() && std::equal(mark.begin(), mark.end(), start.begin());
    };
    if (startsWith({0xEF, 0xBB, 0xBF})) {
        return {TableEncoding::Utf8, 3};
    }
    if (startsWith({0xFF, 0xFE})) {
        return {TableEncoding::Utf16LE, 2};
    }
    if (startsWith({0xFE, 0xFF})) {
        return {TableEncoding::Utf16BE, 2};
    }
    if (IsPlainUtf16(start, false)) {
        return {TableEncoding::Utf16LE, 0};
    }
    if (IsPlainUtf16(start, true)) {
        return {TableEncoding::Utf16BE, 0};
    }
    return {TableEncoding::Bytes, 0};
}

unsigned char* Utf16Decoder::Put(std::uint32_t unit, unsigned char* out) {
    if (highSurrogate_ != 0) {
        const std::uint32_t high = std::exchange(highSurrogate_, 0);
        if (IsLowSurrogate(unit)) {
            return PutUtf8(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), out);
        }
        out = PutUtf8(Replacement, out);
    }
    if (IsHighSurrogate(unit)) {
        highSurrogate_ = unit;
        return out;
    }
    return PutUtf8(IsLowSurrogate(unit) ? Replacement : unit, out);
}

std::size_t Utf16Decoder::Decode(const unsigned char* in, std::size_t size, unsigned char* out) {
    unsigned char* const begin = out;
    const auto unitOf = [this](unsigned first, unsigned second) {
        return bigEndian_ ? first << 8 | second : second << 8 | first;
    };
    std::size_t i = 0;
    if (oddByte_ >= 0 && size > 0) {
        out = Put(unitOf(static_cast<unsigned>(oddByte_), in[0]), out);
        oddByte_ = -1;
        i = 1;
    }
    for (; i + 1 < size; i += 2) {
        out = Put(unitOf(in[i], in[i + 1]), out);
    }
    if (i < size) {
        oddByte_ = in[i];
    }
    return static_cast<std::size_t>(out - begin);
}

std::size_t Utf16Decoder::Finish(unsigned char* out) {
    unsigned char* const begin = out;
    if (std::exchange(highSurrogate_, 0) != 0) {
        out = PutUtf8(Replacement, out);
    }
    if (std::exchange(oddByte_, -1) >= 0) {
        out = PutUtf8(Replacement, out);
    }
    return static_cast<std::size_t>(out - begin);
}

TableByteSource::TableByteSource(ReadFunction read, std::size_t chunkSize)
    : read_(std::move(read)), chunkSize_(std::max(chunkSize, EncodingSniffLength)),
      chunk_(std::make_unique<unsigned char[]>(chunkSize_)) {}

bool TableByteSource::ReadInto(std::size_t offset, std::size_t& got) {
    if (finished_) {
        return false;
    }
    const long n = read_(chunk_.get() + offset, chunkSize_ - offset);
    if (n > 0) {
        got = static_cast<std::size_t>(n);
        return true;
    }
    failed_ = n < 0;
    finished_ = true;
    return false;
}

std::span<const unsigned char> TableByteSource::Next() {
    for (;;) {
        readBefore_ += to_;
        from_ = 0;
        to_ = 0;
        if (!started_) {
            started_ = true;
            // Reads may come short; the encoding is decided on the same bytes
            // however the file arrives.
            for (std::size_t got = 0; to_ < EncodingSniffLength && ReadInto(to_, got);) {
                to_ += got;
            }
            encoding_ = DetectEncoding({chunk_.get(), to_});
            from_ = std::min(encoding_.MarkLength, to_);
            if (encoding_.Encoding == TableEncoding::Utf16LE ||
                encoding_.Encoding == TableEncoding::Utf16BE) {
                decoded_ = std::make_unique<unsigned char[]>(Utf16Decoder::MaxOutput(chunkSize_));
                decoder_ =
                    std::make_unique<Utf16Decoder>(encoding_.Encoding == TableEncoding::Utf16BE);
            }
        } else if (std::size_t got = 0; ReadInto(0, got)) {
            to_ = got;
        }
        if (to_ > from_) {
            if (!decoder_) {
                return {chunk_.get() + from_, to_ - from_};
            }
            decoderBefore_ = *decoder_;
            const std::size_t size =
                decoder_->Decode(chunk_.get() + from_, to_ - from_, decoded_.get());
            if (size > 0) {
                return {decoded_.get(), size};
            }
            continue; // only half a code unit or pair so far
        }
        if (!finished_) {
            continue;
        }
        // After a failed read the load stops anyway; nothing is made up.
        if (decoder_ && !failed_) {
            const std::size_t size = decoder_->Finish(decoded_.get());
            if (size > 0) {
                return {decoded_.get(), size};
            }
        }
        return {};
    }
}

std::size_t TableByteSource::FileOffset(std::size_t index) const {
    if (!decoder_) {
        return readBefore_ + from_ + index;
    }
    // The chunk decoded again, byte by byte, up to the code unit that gave
    // the byte: it ends at the byte that makes the output reach past index.
    Utf16Decoder again = *decoderBefore_;
    unsigned char out[Utf16Decoder::MaxOutput(1)];
    std::size_t made = 0;
    for (std::size_t at = from_; at < to_; ++at) {
        made += again.Decode(chunk_.get() + at, 1, out);
        if (made > index) {
            return readBefore_ + at - 1;
        }
    }
    return readBefore_ + to_;
}

} // namespace habitability::table

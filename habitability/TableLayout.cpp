// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/TableLayout.h"

#include "habitability/SystemFile.h"

#include <algorithm>
#include <memory>

namespace habitability {

namespace {

constexpr unsigned char EndOfDataMark = 0x1A;
constexpr std::size_t MaxTokenLength = 32;

bool IsUtf16(TableEncoding encoding) {
    return encoding == TableEncoding::Utf16LE || encoding == TableEncoding::Utf16BE;
}

// Walks a text as ReadTableText does, byte by byte, counting lines as it goes.
// The text ends at the end of data, so no 0x1A lies inside.
template <bool CountLines> class Walker {
public:
    explicit Walker(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    std::int64_t Line() const { return line_; }

    void SkipSeparators() {
        if constexpr (!CountLines) {
            while (at_ < text_.size() && static_cast<unsigned char>(text_[at_]) <= 0x20) {
                ++at_;
            }
            return;
        }
        while (!AtEnd() && Byte() <= 0x20) {
            Step();
        }
    }

    // One integer's token; false when the data ended before it.
    bool Token() {
        SkipSeparators();
        if (AtEnd()) {
            return false;
        }
        for (std::size_t length = 0; !AtEnd() && Byte() > 0x20 && length < MaxTokenLength;
             ++length) {
            ++at_;
        }
        return true;
    }

    // Past the rest of the line; whether a line end was met.
    bool SkipLine() {
        while (!AtEnd()) {
            const unsigned char byte = Byte();
            Step();
            if (byte == '\n') {
                return true;
            }
            if (byte == '\r') {
                if (!AtEnd() && Byte() == '\n') {
                    Step();
                }
                return true;
            }
        }
        return false;
    }

private:
    unsigned char Byte() const { return static_cast<unsigned char>(text_[at_]); }

    // CR LF is one line end, as are a lone CR and a lone LF.
    void Step() {
        const unsigned char byte = Byte();
        ++at_;
        if constexpr (!CountLines) {
            return;
        }
        if (byte == '\r' || (byte == '\n' && !afterCr_)) {
            ++line_;
        }
        afterCr_ = byte == '\r';
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::int64_t line_ = 1;
    bool afterCr_ = false;
};

// Walks every record; onRecord(index, line) at each one's start.
template <bool CountLines, class OnRecord>
TableLayout Walk(std::string_view text, OnRecord onRecord) {
    TableLayout layout;
    const std::size_t lineEnd = text.find_first_of("\r\n");
    if (lineEnd != std::string_view::npos) {
        layout.LineEnd = text[lineEnd] == '\n'                                    ? "\n"
                         : lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n' ? "\r\n"
                                                                                  : "\r";
    }
    Walker<CountLines> in(text);
    for (;;) {
        in.SkipSeparators();
        if (in.AtEnd()) {
            break;
        }
        onRecord(layout.Records, in.Line());
        int read = 0;
        for (int field = 0; field < 4; ++field) {
            read += in.Token() ? 1 : 0;
        }
        layout.LastComplete = read == 4;
        layout.LastLineEnded = in.SkipLine();
        ++layout.Records;
    }
    return layout;
}

} // namespace

DecodedTable DecodeTable(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    DecodedTable decoded;
    decoded.Encoding = DetectEncoding({data, std::min(bytes.size(), EncodingSniffLength)});
    const std::size_t mark = std::min(decoded.Encoding.MarkLength, bytes.size());
    if (!IsUtf16(decoded.Encoding.Encoding)) {
        const std::size_t end = bytes.find(static_cast<char>(EndOfDataMark), mark);
        decoded.EndOfData = end == std::string_view::npos ? bytes.size() : end;
        decoded.bytes_ = bytes.substr(mark, decoded.EndOfData - mark);
        return decoded;
    }
    // Only the code unit 0x001A decodes to 0x1A, so the data ends at the first.
    const bool bigEndian = decoded.Encoding.Encoding == TableEncoding::Utf16BE;
    decoded.EndOfData = bytes.size();
    for (std::size_t at = mark; at + 1 < bytes.size(); at += 2) {
        const unsigned char high = data[bigEndian ? at : at + 1];
        const unsigned char low = data[bigEndian ? at + 1 : at];
        if (high == 0 && low == EndOfDataMark) {
            decoded.EndOfData = at;
            break;
        }
    }
    const std::size_t size = decoded.EndOfData - mark;
    decoded.HalfUnitAtEnd = size % 2 != 0;
    Utf16Decoder decoder(bigEndian);
    const auto out = std::make_unique<unsigned char[]>(Utf16Decoder::MaxOutput(size));
    std::size_t length = decoder.Decode(data + mark, size, out.get());
    length += decoder.Finish(out.get() + length);
    decoded.utf8_.assign(reinterpret_cast<const char*>(out.get()), length);
    decoded.utf16_ = true;
    return decoded;
}

TableLayout LayoutOf(std::string_view text) {
    return Walk<false>(text, [](std::int64_t, std::int64_t) {});
}

std::vector<std::int64_t> RecordLines(std::string_view text,
                                      std::span<const std::int32_t> records) {
    std::vector<std::int64_t> lines(records.size(), 0);
    Walk<true>(text, [&](std::int64_t index, std::int64_t line) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i] == index) {
                lines[i] = line;
            }
        }
    });
    return lines;
}

std::optional<LoadError> ReadTableBytes(const std::filesystem::path& file, std::string& bytes) {
    SystemFile opened;
    if (auto error = opened.Open(file)) {
        return error;
    }
    constexpr std::size_t Chunk = 256 * 1024;
    for (;;) {
        const std::size_t had = bytes.size();
        bytes.resize(had + Chunk);
        const long got = opened.Read(reinterpret_cast<unsigned char*>(bytes.data() + had), Chunk);
        bytes.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got < 0) {
            return opened.ReadError();
        }
        if (got == 0) {
            break;
        }
    }
    return opened.Close();
}

std::optional<std::vector<std::int64_t>> RecordLinesOfFile(const std::filesystem::path& file,
                                                           std::span<const std::int32_t> records) {
    std::string bytes;
    if (ReadTableBytes(file, bytes)) {
        return std::nullopt;
    }
    return RecordLines(DecodeTable(bytes).Text(), records);
}

} // namespace habitability

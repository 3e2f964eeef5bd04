// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The loader on any bytes, against a byte-at-a-time reading of the file rules
// written here on its own, after its own decoding of the file's encoding: the
// same records, the same LastIndex (always within 0 to 100,000) and the same
// error, and nothing written past the records read.
//
// Input: one layout byte, then the data. The layout byte's two low bits put a
// byte-order mark before the data: none, UTF-8 (EF BB BF), UTF-16LE (FF FE) or
// UTF-16BE (FE FF). From 0xF0 up it also puts 65,504 to 65,528 zero bytes (a
// hole in the file, an even number of them) between the mark and the data, so
// that tokens, line ends and characters fall across the loader's 64 KiB reads;
// leading separators, zero bytes or zero code units, change no record. Rarely
// chosen: scanning them is slow.
#include "FuzzCheck.h"
#include "habitability/file/ReferenceTableFile.h"
#include "habitability/numbers/NumberText.h"
#include "habitability/table/ReferenceTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

using namespace habitability::file;
using namespace habitability::numbers;
using namespace habitability::table;

constexpr std::int32_t Untouched = 0x7EADBEEF; // LastIndex before each load
constexpr std::size_t MaxTokenLength = 32;

struct Expectation {
    std::vector<ReferenceRecord> Records; // every record written, the failed one too
    std::int32_t LastIndex = Untouched;
    std::optional<LoadFailure> Failure;
};

bool IsSeparator(unsigned char byte) {
    return byte <= 0x20;
}

// The data ends at the end of the bytes or at the first 0x1A.
Expectation Read(const std::string& bytes) {
    const std::size_t end = std::min(bytes.find('\x1A'), bytes.size());
    std::size_t pos = 0;
    const auto skipSeparators = [&] {
        while (pos < end && IsSeparator(static_cast<unsigned char>(bytes[pos]))) {
            ++pos;
        }
    };
    Expectation e;
    for (;;) {
        skipSeparators();
        if (pos == end) {
            break;
        }
        if (e.Records.size() == static_cast<std::size_t>(ReferenceCapacity)) {
            e.Failure = LoadFailure::TooManyRecords;
            break;
        }
        bool bad = false;
        std::int32_t fields[4] = {};
        for (std::int32_t& field : fields) {
            skipSeparators();
            const std::size_t start = pos;
            while (pos < end && pos - start < MaxTokenLength &&
                   !IsSeparator(static_cast<unsigned char>(bytes[pos]))) {
                ++pos;
            }
            if (pos > start) {
                const auto value = ParseInteger(std::string_view(bytes).substr(start, pos - start));
                bad = bad || !value;
                field = value.value_or(0);
            }
        }
        e.Records.push_back({fields[0], fields[1], fields[2], fields[3]});
        // The rest of the line: up to LF, CR LF or a lone CR.
        while (pos < end) {
            const char byte = bytes[pos++];
            if (byte == '\n') {
                break;
            }
            if (byte == '\r') {
                if (pos < end && bytes[pos] == '\n') {
                    ++pos;
                }
                break;
            }
        }
        if (bad) {
            e.Failure = LoadFailure::InvalidNumericInput;
            return e;
        }
    }
    if (e.Records.empty()) {
        e.Records.push_back({100, 0, 0, 0});
    }
    e.LastIndex = static_cast<std::int32_t>(e.Records.size()) - 1;
    return e;
}

// The marks the layout byte chooses from.
const std::array<std::string_view, 4> Marks{"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};

enum class Encoding { Bytes, Utf16LE, Utf16BE };

std::uint32_t CodeUnit(std::string_view bytes, std::size_t index, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[2 * index]);
    const auto second = static_cast<unsigned char>(bytes[2 * index + 1]);
    return bigEndian ? first * 256u + second : second * 256u + first;
}

// A file without a mark is UTF-16 when its first line, at least 4 and at most
// 64 code units of it, holds only printable ASCII, tab, CR and LF.
bool IsPlainUtf16(std::string_view file, bool bigEndian) {
    const std::size_t units = std::min<std::size_t>(file.size(), 128) / 2;
    if (units < 4) {
        return false;
    }
    std::size_t line = units;
    for (std::size_t k = 3; k < units; ++k) {
        if (CodeUnit(file, k, bigEndian) == '\n') {
            line = k + 1;
            break;
        }
    }
    for (std::size_t k = 0; k < line; ++k) {
        const std::uint32_t c = CodeUnit(file, k, bigEndian);
        if (!((c >= 0x20 && c <= 0x7E) || c == '\t' || c == '\r' || c == '\n')) {
            return false;
        }
    }
    return true;
}

// How the file is read, and how many bytes of mark come first.
Encoding Detect(std::string_view file, std::size_t& markLength) {
    markLength = 0;
    if (file.starts_with(Marks[1])) {
        markLength = 3;
        return Encoding::Bytes;
    }
    if (file.starts_with(Marks[2]) || file.starts_with(Marks[3])) {
        markLength = 2;
        return file.starts_with(Marks[2]) ? Encoding::Utf16LE : Encoding::Utf16BE;
    }
    if (IsPlainUtf16(file, false)) {
        return Encoding::Utf16LE;
    }
    return IsPlainUtf16(file, true) ? Encoding::Utf16BE : Encoding::Bytes;
}

void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    const int tail = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    const unsigned lead[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(lead[tail] | c >> (6 * tail));
    for (int shift = 6 * (tail - 1); shift >= 0; shift -= 6) {
        out += static_cast<char>(0x80 | (c >> shift & 0x3F));
    }
}

// The whole text at once: pairs of surrogates join, any other surrogate and a
// last odd byte are U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    const std::size_t units = bytes.size() / 2;
    const auto isSurrogate = [](std::uint32_t c, std::uint32_t first) {
        return c >= first && c < first + 0x400;
    };
    for (std::size_t k = 0; k < units; ++k) {
        std::uint32_t c = CodeUnit(bytes, k, bigEndian);
        if (isSurrogate(c, 0xD800) && k + 1 < units &&
            isSurrogate(CodeUnit(bytes, k + 1, bigEndian), 0xDC00)) {
            c = 0x10000 + ((c - 0xD800) << 10) + (CodeUnit(bytes, ++k, bigEndian) - 0xDC00);
        } else if (isSurrogate(c, 0xD800) || isSurrogate(c, 0xDC00)) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    if (bytes.size() % 2 != 0) {
        AppendUtf8(out, 0xFFFD);
    }
    return out;
}

// The bytes that the file rules read: the file's text after its mark. A hole
// stands between the mark and the data; its zero bytes, or zero code units, are
// separators that change no record, so only its start matters here.
std::string TextOf(std::string_view mark, bool hole, std::string_view data) {
    const std::string file = std::string(mark) + (hole ? std::string(8, '\0') : "") +
                             std::string(data.substr(0, std::min<std::size_t>(data.size(), 256)));
    std::size_t markLength = 0;
    const Encoding encoding = Detect(file, markLength);
    const std::string text =
        hole ? std::string(data) : (std::string(mark) + std::string(data)).substr(markLength);
    return encoding == Encoding::Bytes ? text : Utf16ToUtf8(text, encoding == Encoding::Utf16BE);
}

#ifdef _WIN32
// Windows has no file in memory to name: a temporary file, written anew for
// each input and removed at exit.
std::filesystem::path fileName;

void PutFile(std::string_view mark, std::size_t hole, std::string_view bytes) {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out << mark << std::string(hole, '\0') << bytes;
    out.close();
    FUZZ_CHECK(static_cast<bool>(out), "cannot write the file");
}
#else
// The file lives in memory; the loader opens it by name like any other.
int fileDescriptor = -1;
std::string fileName;

void PutFile(std::string_view mark, std::size_t hole, std::string_view bytes) {
    const off_t start = static_cast<off_t>(mark.size() + hole);
    FUZZ_CHECK(::ftruncate(fileDescriptor, 0) == 0 && ::ftruncate(fileDescriptor, start) == 0,
               "cannot empty the file");
    FUZZ_CHECK(::pwrite(fileDescriptor, mark.data(), mark.size(), 0) ==
                       static_cast<ssize_t>(mark.size()) &&
                   ::pwrite(fileDescriptor, bytes.data(), bytes.size(), start) ==
                       static_cast<ssize_t>(bytes.size()),
               "cannot write the file");
}
#endif
// Exactly one table on the heap, so that a read or write past it is caught.
std::unique_ptr<ReferenceTable> table;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
#ifdef _WIN32
    fileName = std::filesystem::temp_directory_path() /
               ("tessomir-fuzz-" + std::to_string(std::random_device()()) + ".dta");
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove(fileName, ignored);
    });
#else
    fileDescriptor = ::memfd_create("planets.dta", MFD_CLOEXEC);
    FUZZ_CHECK(fileDescriptor >= 0, "memfd_create failed");
    fileName = "/proc/self/fd/" + std::to_string(fileDescriptor);
#endif
    table = std::make_unique<ReferenceTable>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t layout = data[0];
    const std::string_view mark = Marks[layout & 3u];
    const std::size_t hole = layout >= 0xF0 ? 65504 + 2 * std::size_t{layout & 12u} : 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    PutFile(mark, hole, bytes);

    table->LastIndex = Untouched;
    const std::optional<LoadError> error = LoadReferenceTable(*table, fileName);
    const Expectation expected = Read(TextOf(mark, hole != 0, bytes));

    const int code = error ? error->Code() : 0;
    const int expectedCode = expected.Failure ? LoadError(*expected.Failure).Code() : 0;
    FUZZ_CHECK(code == expectedCode, "error %d, expected %d", code, expectedCode);
    FUZZ_CHECK(table->LastIndex == expected.LastIndex, "LastIndex %d, expected %d",
               table->LastIndex, expected.LastIndex);
    FUZZ_CHECK(table->LastIndex == Untouched ||
                   (table->LastIndex >= 0 && table->LastIndex <= MaxLastIndex),
               "LastIndex %d outside the table", table->LastIndex);
    const std::size_t count = expected.Records.size();
    for (std::size_t i = 0; i < count; ++i) {
        const ReferenceRecord& r = table->Records[i];
        const ReferenceRecord& x = expected.Records[i];
        FUZZ_CHECK(r == x, "record %zu is (%d, %d, %d, %d), expected (%d, %d, %d, %d)", i, r.Value,
                   r.Dev1, r.Dev2, r.Dev3, x.Value, x.Dev1, x.Dev2, x.Dev3);
    }
    const std::size_t after = std::min(count + 16, static_cast<std::size_t>(ReferenceCapacity));
    for (std::size_t i = count; i < after; ++i) {
        FUZZ_CHECK(table->Records[i] == ReferenceRecord{}, "record %zu written, past the data", i);
    }
    // Every load starts from a zero table.
    std::fill(table->Records.begin(), table->Records.begin() + static_cast<std::ptrdiff_t>(after),
              ReferenceRecord{});
    return 0;
}

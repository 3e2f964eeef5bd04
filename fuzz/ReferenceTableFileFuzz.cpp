// The loader on any bytes, against a byte-at-a-time reading of the file rules
// written here on its own: the same records, the same LastIndex (always within
// 0 to 100,000) and the same error, and nothing written past the records read.
//
// Input: one layout byte, then the file's bytes. A layout byte from 0xF0 up
// puts 65,504 to 65,534 zero bytes (a hole in the file) before the data, so
// that tokens and line ends fall across the loader's 64 KiB reads; leading
// separators change no record. Rarely chosen: scanning them is slow.
#include "FuzzCheck.h"
#include "habitability/NumberText.h"
#include "habitability/ReferenceTable.h"
#include "habitability/ReferenceTableFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace habitability;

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

// The file lives in memory; the loader opens it by name like any other.
int fileDescriptor = -1;
std::string fileName;
// Exactly one table on the heap, so that a read or write past it is caught.
std::unique_ptr<ReferenceTable> table;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fileDescriptor = ::memfd_create("planets.dta", MFD_CLOEXEC);
    FUZZ_CHECK(fileDescriptor >= 0, "memfd_create failed");
    fileName = "/proc/self/fd/" + std::to_string(fileDescriptor);
    table = std::make_unique<ReferenceTable>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t layout = data[0];
    const std::size_t hole = layout >= 0xF0 ? 65504 + 2 * std::size_t{layout & 15u} : 0;
    // The reading below begins by skipping separators, so the hole needs no
    // reading there.
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    FUZZ_CHECK(::ftruncate(fileDescriptor, 0) == 0 &&
                   ::ftruncate(fileDescriptor, static_cast<off_t>(hole)) == 0,
               "cannot empty the file");
    FUZZ_CHECK(::pwrite(fileDescriptor, data + 1, size - 1, static_cast<off_t>(hole)) ==
                   static_cast<ssize_t>(size - 1),
               "cannot write the file");

    table->LastIndex = Untouched;
    const std::optional<LoadError> error = LoadReferenceTable(*table, fileName.c_str());
    const Expectation expected = Read(bytes);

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

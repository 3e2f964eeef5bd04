// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// A load of a table beside which any bytes lie under its journal's name: a
// journal is applied only when it is whole, the table's, and the user's own.
// Whatever else lies there is neither applied nor removed nor renamed, and
// the table stays as it was; nothing crashes.
//
// Input: an options byte (bits 0-1: the journal as it is, writable by its
// group, a symbolic link to it, a second name of it; on Windows the last
// three are another user's; bit 2: the table may not be written; bit 3: the
// journal's table is made this table, and its checksum made whole again, as
// someone who knows the format would), the table's length as a little-endian
// uint16, the table's bytes, then the journal's.
#include "FuzzCheck.h"
#include "habitability/file/FileChange.h"
#include "habitability/file/ReferenceTableFile.h"
#include "habitability/system/SystemFile.h"
#include "habitability/table/TableText.h"

#ifdef _WIN32
#include "habitability/system/SystemFileChange.h"
#endif

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using namespace habitability;

// The journal's format, read here on its own: the mark, the table's device,
// number, size and two times, the bytes kept, the new size, the old bytes'
// length, the number of block checksums, the old bytes, the checksums, and a
// checksum of all but the mark.
constexpr std::string_view Mark = "TsmJrnl1";
constexpr std::size_t HeaderWords = 9;

std::uint64_t Get(std::string_view bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

void Put(std::string& bytes, std::size_t at, std::uint64_t value) {
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::uint64_t Sum(std::string_view bytes) {
    std::uint64_t hash = 0x243F6A8885A308D3ULL ^ bytes.size();
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
        hash ^= hash >> 31;
    };
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        mix(word);
    }
    std::uint64_t last = 0;
    std::memcpy(&last, bytes.data() + at, bytes.size() - at);
    mix(last);
    return hash;
}

// What a whole journal says: the bytes kept and the old bytes after them.
struct Claim {
    std::uint64_t Device = 0;
    std::uint64_t Identity = 0;
    std::uint64_t Kept = 0;
    std::string_view OldTail;
};

std::optional<Claim> Whole(std::string_view journal) {
    if (journal.size() < Mark.size() + 8 * HeaderWords + 8 || journal.substr(0, 8) != Mark ||
        Sum(journal.substr(8, journal.size() - 16)) != Get(journal, journal.size() - 8)) {
        return std::nullopt;
    }
    const std::uint64_t tail = Get(journal, 8 + 8 * 7);
    const std::uint64_t blocks = Get(journal, 8 + 8 * 8);
    const std::uint64_t rest = journal.size() - 16 - 8 * HeaderWords;
    if (tail > rest || blocks > rest / 8 || tail + 8 * blocks != rest) {
        return std::nullopt;
    }
    return Claim{Get(journal, 8), Get(journal, 16), Get(journal, 8 + 8 * 5),
                 journal.substr(8 + 8 * HeaderWords, tail)};
}

// A journal of the table now, whole again.
void Retarget(std::string& journal, const system::FileSignature& table) {
    if (journal.size() < Mark.size() + 8 * HeaderWords + 8) {
        return;
    }
    Put(journal, 8, table.Device);
    Put(journal, 16, table.Identity);
    Put(journal, journal.size() - 8, Sum(std::string_view(journal).substr(8, journal.size() - 16)));
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder of this run's own, and the user's state folder in it: a fuzzer
// never touches the real one. Removed as the program ends.
class WorkFolder {
public:
    WorkFolder() {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("tessomir-journal-fuzz-" + std::to_string(random()));
        for (const char* part : {"table", "state", "away"}) {
            fs::create_directories(path_ / part);
        }
#ifdef _WIN32
        ::_putenv_s("LOCALAPPDATA", (path_ / "state").string().c_str());
#else
        ::setenv("XDG_STATE_HOME", (path_ / "state").c_str(), 1);
#endif
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const {
        return path_;
    }

private:
    fs::path path_;
};

const fs::path& Work() {
    static const WorkFolder work;
    return work.Path();
}

void Empty(const fs::path& folder) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add | fs::perm_options::nofollow, ignored);
        fs::remove_all(entry.path(), ignored);
    }
}

std::string JournalName(const system::FileSignature& table) {
    char name[80];
    std::snprintf(name, sizeof name, ".planets.dta.tessomir.%llx-%llx.journal",
                  static_cast<unsigned long long>(table.Device),
                  static_cast<unsigned long long>(table.Identity));
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto loaded = std::make_unique<table::ReferenceTable>();
    static const auto expected = std::make_unique<table::ReferenceTable>();
    const fs::path& work = Work();
    const unsigned options = size > 0 ? data[0] : 0;
    const std::size_t length = size > 2 ? (data[1] | static_cast<std::size_t>(data[2]) << 8) : 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) +
                                    std::min<std::size_t>(size, 3),
                                size - std::min<std::size_t>(size, 3));
    const std::string before(rest.substr(0, std::min(length, rest.size())));
    std::string journal(rest.substr(before.size()));
    const unsigned planting = options & 3;
    const bool readOnly = (options & 4) != 0;

    Empty(work / "table");
    Empty(work / "state");
    Empty(work / "away");
    const fs::path path = work / "table" / "planets.dta";
    Write(path, before);
    const auto signature = system::SignatureOf(path);
    FUZZ_CHECK(signature.has_value(), "the table was not written");
    if ((options & 8) != 0) {
        Retarget(journal, *signature);
    }
    const fs::path at = work / "table" / JournalName(*signature);
    Write(at, journal);
#ifdef _WIN32
    // Another user's, through the seam.
    system::SetOwnerHook([planting](const fs::path&) {
        return std::wstring(planting != 0 ? L"S-1-5-21-1-2-3-1001" : L"");
    });
#else
    std::error_code error;
    if (planting == 1) {
        fs::permissions(at, fs::perms::group_write, fs::perm_options::add);
    } else if (planting == 2) {
        fs::rename(at, work / "away" / "journal");
        fs::create_symlink(work / "away" / "journal", at, error);
    } else if (planting == 3) {
        fs::create_hard_link(at, work / "away" / "journal", error);
    }
#endif
    if (readOnly) {
        fs::permissions(path,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }

    file::TakeTableRecoveries();
    const auto loadError = file::LoadReferenceTable(*loaded, path);
    const auto told = file::TakeTableRecoveries();
#ifdef _WIN32
    system::SetOwnerHook({});
#endif
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    const std::string after = Bytes(path);

    // What the journal could make of the table, were it applied.
    const std::optional<Claim> claim = Whole(journal);
    const bool forThisTable = claim && claim->Device == signature->Device &&
                              claim->Identity == signature->Identity &&
                              claim->Kept <= before.size();
    const std::string applied =
        forThisTable ? before.substr(0, claim->Kept) + std::string(claim->OldTail) : before;
    const bool own = planting == 0;

    FUZZ_CHECK(after == before || (own && !readOnly && forThisTable && after == applied),
               "the table's bytes changed to what no journal of the user's own says");
    if (!own) {
        FUZZ_CHECK(after == before, "a journal not the user's own was applied");
        FUZZ_CHECK(fs::exists(fs::symlink_status(at)) && Bytes(at) == journal,
                   "a file not the user's own was removed, renamed or changed");
        FUZZ_CHECK(!told.empty() && !told[0].LeftAlone.empty() && !told[0].Undone &&
                       !told[0].ReadAsBefore && told[0].SetAside.empty(),
                   "a file not the user's own was not told as left alone");
    }
    if (after != before) {
        FUZZ_CHECK(!fs::exists(fs::symlink_status(at)), "a journal applied was kept");
    }
    // What was loaded: the table as it stands, or as a journal of the
    // user's own had it.
    const bool readAsBefore = !told.empty() && told.back().ReadAsBefore;
    FUZZ_CHECK(!readAsBefore || (own && readOnly && forThisTable),
               "read as a journal had it that is not whole, the table's and the user's own");
    if (!loadError) {
        const auto error = table::ReadTableText(*expected, readAsBefore ? applied : after);
        FUZZ_CHECK(!error && expected->LastIndex == loaded->LastIndex &&
                       std::equal(expected->Records.begin(),
                                  expected->Records.begin() + expected->LastIndex + 1,
                                  loaded->Records.begin()),
                   "the records loaded are not the table's");
    }
    return 0;
}

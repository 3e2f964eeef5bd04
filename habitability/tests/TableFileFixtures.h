#pragma once

// What the table loader's tests share: a throwaway folder for the files they
// write, and readable records and errors in failure messages.
#include "habitability/ReferenceTableFile.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace habitability {

inline void PrintTo(const ReferenceRecord& r, std::ostream* os) {
    *os << "(" << r.Value << ", " << r.Dev1 << ", " << r.Dev2 << ", " << r.Dev3 << ")";
}

inline std::string Describe(const std::optional<LoadError>& error) {
    return error ? std::to_string(error->Code()) + " \"" + error->Message() + "\"" : "no error";
}

// A fresh folder for one test's files, removed afterwards.
class TempFolder {
public:
    explicit TempFolder(const std::filesystem::path& parent = ::testing::TempDir()) {
        std::string pattern = (parent / "tessomir-table-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp in " << parent << " failed, errno " << errno;
        }
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // A test may have taken the permissions away.
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::string PathOf(std::string_view name) const { return (path_ / name).string(); }

    std::string Write(std::string_view name, std::string_view bytes) const {
        const std::string path = PathOf(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        EXPECT_TRUE(out) << "cannot write " << path;
        return path;
    }

private:
    std::filesystem::path path_;
};

} // namespace habitability

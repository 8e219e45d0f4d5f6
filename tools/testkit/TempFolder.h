#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "platform/PathText.h"

namespace zr9::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the
// end of the test.
class TempFolder {
  public:
    TempFolder() {
        const std::filesystem::path temporary = std::filesystem::temp_directory_path();
        std::random_device random;
        do {
            path_ = temporary / ("zr9test." + std::to_string(random()));
        } while (!std::filesystem::create_directory(path_));
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    // `name` is UTF-8.
    std::filesystem::path operator/(std::string_view name) const {
        return path_ / PathFromUtf8(name);
    }

  private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Folders "0" to "count - 1" under `parent`, each holding an empty `file`. All but the first
// are links to it where the system lets the user make links: a listing counts them as folders
// of their own, and they are cheap to make and remove.
inline void MakeFoldersHolding(const std::filesystem::path& parent, std::string_view file,
                               int count) {
    WriteBytes(parent / "0" / file, "");
    for (int i = 1; i < count; ++i) {
        const std::filesystem::path folder = parent / std::to_string(i);
        std::error_code error;
        std::filesystem::create_directory_symlink("0", folder, error);
        if (error) {
            WriteBytes(folder / file, "");
        }
    }
}

}  // namespace zr9::test

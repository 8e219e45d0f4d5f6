#include "tools/gamegen/FileOutput.h"

#include <cerrno>
#include <fstream>

#include "common/Error.h"
#include "platform/PathText.h"

namespace zr9::gamegen {

void MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw IoError(error.value()).InFile(PathToUtf8(folder));
    }
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    MakeFolder(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        throw IoError(errno).InFile(PathToUtf8(path));
    }
}

}  // namespace zr9::gamegen

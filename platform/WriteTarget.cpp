#include "platform/WriteTarget.h"

#include <algorithm>
#include <system_error>

#include "common/Error.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "platform/TemporaryName.h"

namespace zr9 {
namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinksFollowed = 40;

fs::path Canonical(const fs::path& folder, const fs::path& named) {
    std::error_code error;
    fs::path resolved = fs::canonical(folder.empty() ? fs::path(".") : folder, error);
    if (error) {
        Error failure =
            error == std::errc::no_such_file_or_directory ? FileNotFound() : IoError(error.value());
        throw failure.WithDetail("the folder " + PathToUtf8(folder) + " cannot be resolved")
            .InFile(PathToUtf8(named));
    }
    return resolved;
}

// The path without a separator at its end: "/games/Zyrax 9/" is "/games/Zyrax 9".
fs::path WithoutTrailingSeparator(fs::path path) {
    return path.has_filename() || !path.has_parent_path() || path == path.root_path()
               ? path
               : path.parent_path();
}

bool IsInside(const fs::path& folder, const fs::path& file) {
    const auto [inFolder, inFile] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return inFolder == folder.end() && inFile != file.end();
}

// The tool writes files whole: whatever else stands at a name it writes, a folder, a FIFO or a
// device, is no file of the game's.
void CheckFileOrNothing(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (!fs::exists(status) || fs::is_regular_file(status)) {
        return;
    }
    const bool folder = fs::is_directory(status);
    const std::errc code = folder ? std::errc::is_a_directory : std::errc::invalid_argument;
    const char* kind = folder                                                       ? "a folder"
                       : fs::is_fifo(status)                                        ? "a FIFO"
                       : fs::is_socket(status)                                      ? "a socket"
                       : fs::is_block_file(status) || fs::is_character_file(status) ? "a device"
                                                                                    : "no file";
    throw IoError(static_cast<int>(code))
        .WithDetail(std::make_error_code(code).message() + ": it is " + kind +
                    ", where ZR9 Manager writes a file; move it away")
        .InFile(PathToUtf8(target));
}

}  // namespace

fs::path WriteTargetInside(const fs::path& gameFolder, const fs::path& path) {
    const fs::path root = Canonical(WithoutTrailingSeparator(gameFolder), path);
    fs::path current = path;
    for (int links = 0;; ++links) {
        current = Canonical(current.parent_path(), path) / current.filename();
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) {
            break;
        }
        if (links == kMostLinksFollowed) {
            throw IoError(static_cast<int>(std::errc::too_many_symbolic_link_levels))
                .WithDetail("the links go round in a circle")
                .InFile(PathToUtf8(path));
        }
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            throw IoError(error.value()).WithDetail(error.message()).InFile(PathToUtf8(path));
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    if (!IsInside(root, current)) {
        throw Error("Link out of the game folder")
            .WithDetail("it leads to " + PathToUtf8(current) +
                        ", and ZR9 Manager writes only "
                        "inside the game folder " +
                        PathToUtf8(root) + "; replace the link with the file itself")
            .InFile(PathToUtf8(path));
    }
    return current;
}

fs::path ReplaceableFileInside(const fs::path& gameFolder, const fs::path& path) {
    fs::path target = WriteTargetInside(gameFolder, path);
    CheckFileOrNothing(target);
    CheckNameFits(target, target, "the file");
    CheckNameFits(TemporaryNameLike(target), target, "its temporary file");
    CheckMayReplace(target);
    CheckMayCreateIn(target.parent_path());
    return target;
}

}  // namespace zr9

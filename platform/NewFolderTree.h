#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string_view>
#include <vector>

namespace zr9 {

// A folder just made and filled with new files that nothing reads before they are complete (an
// install's scratch folder, under the game folder's lock), flushed as a whole once it is full:
// every file is written first and each one is flushed afterwards, so that the disk takes them
// in one stream rather than one wait per file, and then each folder that gained an entry. Each
// file is created under its own name, never through what stands there already. On failure
// nothing is removed: the caller takes the folder away.
class NewFolderTree {
  public:
    // `root` is a folder the caller has just made, exclusively.
    explicit NewFolderTree(std::filesystem::path root);
    NewFolderTree(const NewFolderTree&) = delete;
    NewFolderTree& operator=(const NewFolderTree&) = delete;
    ~NewFolderTree();

    // Starts a new file at `path` below the root, making the folders above it that are
    // missing; the file begun before it is complete. Fails, naming the file or folder, when
    // anything stands at its name.
    void BeginFile(const std::filesystem::path& path);
    // Appends to the file begun last; an error names it.
    void Write(std::string_view bytes);
    // Makes every file last, then each folder's entries, the root's own entry in the folder
    // above it included. An error names the file or folder.
    void Flush();

  private:
    void EndFile();
    void MakeFolders(const std::filesystem::path& folder);

    std::filesystem::path root_;
    std::set<std::filesystem::path> folders_;  // the root and the folders made below it
    std::vector<std::filesystem::path> files_;
    std::intptr_t open_ = -1;  // the file being written, -1 for none on every system
};

}  // namespace zr9

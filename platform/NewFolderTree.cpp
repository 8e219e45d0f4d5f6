#include "platform/NewFolderTree.h"

#include "common/Error.h"
#include "platform/FileWritePrimitives.h"
#include "platform/NewFilePrimitives.h"
#include "platform/PathText.h"

namespace zr9 {

namespace fs = std::filesystem;

NewFolderTree::NewFolderTree(fs::path root) : root_(std::move(root)) {
    folders_.insert(root_);
}

NewFolderTree::~NewFolderTree() {
    if (open_ != -1) {
        primitive::AbandonNewFile(open_);
    }
}

void NewFolderTree::BeginFile(const fs::path& path) {
    EndFile();
    MakeFolders(path.parent_path());
    open_ = primitive::CreateNewFile(path);
    files_.push_back(path);
}

void NewFolderTree::Write(std::string_view bytes) {
    primitive::WriteNewFile(open_, bytes, files_.back());
}

void NewFolderTree::EndFile() {
    if (open_ != -1) {
        const std::intptr_t file = open_;
        open_ = -1;
        primitive::CloseNewFile(file, files_.back());
    }
}

void NewFolderTree::Flush() {
    EndFile();
    for (const fs::path& file : files_) {
        primitive::FlushClosedFile(file);
    }
    for (const fs::path& folder : folders_) {
        primitive::SyncFolder(folder);
    }
    primitive::SyncFolder(root_.parent_path());
}

void NewFolderTree::MakeFolders(const fs::path& folder) {
    if (folders_.count(folder)) {
        return;
    }
    const fs::path below = folder.lexically_relative(root_);
    if (below.empty() || *below.begin() == "..") {
        throw Error("Not inside the new folder").InFile(PathToUtf8(folder));
    }
    MakeFolders(folder.parent_path());
    std::error_code error;
    if (!fs::create_directory(folder, error)) {
        if (error) {
            throw IoError(error.value()).WithDetail(error.message()).InFile(PathToUtf8(folder));
        }
        throw primitive::TargetExists(folder);
    }
    folders_.insert(folder);
}

}  // namespace zr9

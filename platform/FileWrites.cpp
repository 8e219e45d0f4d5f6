// The file writes the tool makes, the same on every system: a file is written whole beside its
// target and takes its place in one step; nothing is overwritten that must not be; every write
// flushes the folders it changed.
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/FileWritePrimitives.h"
#include "platform/TemporaryFile.h"

namespace zr9 {

namespace fs = std::filesystem;
using primitive::TNoOverwrite;

namespace {

// A new, renamed or removed entry in `folder`: the change is to last.
void Changed(const fs::path& folder) {
    primitive::SyncFolder(folder);
}

}  // namespace

void ReplaceFile(const fs::path& path, std::string_view bytes, const fs::path& backup) {
    ReplaceCheckedFile(primitive::FileBehind(path), bytes, backup);
}

void ReplaceCheckedFile(const fs::path& target, std::string_view bytes, const fs::path& backup) {
    CheckMayReplace(target);
    TemporaryFile temporary(target, PathExists(target) ? target : fs::path());
    temporary.Write(bytes);
    temporary.Finish();
    if (!backup.empty()) {
        LinkOrCopyNoOverwrite(target, backup);
    }
    temporary.TakeTargetsPlace();
    Changed(target.parent_path());
}

void CopyFileNoOverwrite(const fs::path& from, const fs::path& to) {
    if (PathExists(to)) {
        throw primitive::TargetExists(to);
    }
    TemporaryFile temporary(to, from);
    temporary.CopyFrom(from);
    temporary.Finish();
    const TNoOverwrite moved = primitive::MoveWithoutReplacing(temporary.Path(), to);
    if (moved.Kind == TNoOverwrite::TKind::TargetExists) {
        throw primitive::TargetExists(to);
    }
    if (moved.Kind != TNoOverwrite::TKind::Done) {
        throw primitive::SystemError(moved.Code, to);
    }
    temporary.Keep();
    Changed(to.parent_path());
}

void LinkOrCopyNoOverwrite(const fs::path& from, const fs::path& to) {
    switch (const TNoOverwrite linked = primitive::HardLink(from, to); linked.Kind) {
        case TNoOverwrite::TKind::Done:
            Changed(to.parent_path());
            return;
        case TNoOverwrite::TKind::TargetExists:
            throw primitive::TargetExists(to);
        case TNoOverwrite::TKind::NoHardLinks:
            CopyFileNoOverwrite(from, to);
            return;
        case TNoOverwrite::TKind::Failed:
            throw primitive::SystemError(linked.Code, to);
    }
}

void RemoveFile(const fs::path& path) {
    primitive::RemoveEntry(path);
}

}  // namespace zr9

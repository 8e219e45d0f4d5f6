#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace zr9 {

// A new file beside `target`, named after it in the tool's own pattern
// (".zr9.ds.zr9tmp.Ab12Cd"), in which a file is written whole before it takes the target's
// place. It is created exclusively: whatever already stands at a name, a link above all, is
// never opened. Unless Keep() is called it is removed again: when it goes out of scope, and
// when the process is interrupted (Ctrl-C, SIGTERM) while it exists. What a crash or a kill
// leaves behind, RemoveStaleTemporaryFiles removes at the next start-up.
class TemporaryFile {
  public:
    // Where the system has permissions and owners, the file takes those of `model`, the file
    // it is to replace or copy; without a model, those of any new file. A model that is the
    // target itself is looked at where it stands, and a link found there, which was swapped in
    // after the target was checked, fails the file, naming the target.
    explicit TemporaryFile(const std::filesystem::path& target,
                           const std::filesystem::path& model = {});
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    const std::filesystem::path& Path() const { return path_; }

    void Write(std::string_view bytes);
    // Copies the whole file `from`, a piece at a time.
    void CopyFrom(const std::filesystem::path& from);
    // Flushes and closes the file; errors name the target.
    void Finish();
    // Puts the finished file in the target's place in one step, and keeps it. Where the system
    // works relative to folders, the step is made in the folder the file was made in, whatever
    // took that folder's name since, and a link at the target's name is replaced, never
    // followed. An error names the target.
    void TakeTargetsPlace();
    // The file has taken the target's place: it is no longer removed.
    void Keep();

  private:
    void Discard();

    std::filesystem::path target_;
    // Where the system sets attributes on a closed file only, the model is kept until Finish.
    std::filesystem::path model_;
    std::filesystem::path path_;
    // The open file until Finish: a descriptor, or a handle where the system uses handles; -1
    // stands for none on both.
    std::intptr_t handle_ = -1;
    // The target's folder, open, where the system works relative to folders; -1 elsewhere.
    std::intptr_t folder_ = -1;
    int slot_ = -1;  // its place among the files removed on an interrupt
};

// Removes the files of the tool's temporary pattern that an interrupted run left in `folder`:
// regular files only, never through a link. Other entries, whatever their names, stay. Only
// while the game folder's lock is held: another run's files are not stale. Whether it removed
// any.
bool RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace zr9

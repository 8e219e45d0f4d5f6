#include "install/InstallSource.h"

#include <algorithm>
#include <fstream>

#include "common/ControlCharacters.h"
#include "common/Error.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"

namespace zr9 {

namespace fs = std::filesystem;

namespace {

class ZipInstallSource final : public InstallSource {
  public:
    ZipInstallSource(const fs::path& path, const TZipBounds& bounds)
        : name_(PathToUtf8(path)),
          top_(PathToUtf8(path.stem())),
          zip_(ZipArchive::Open(std::make_unique<FileZipSource>(path), bounds)) {
        size_ = fs::file_size(path);
        for (const TZipEntry& e : zip_.Entries()) {
            const auto kind = e.Kind == TZipEntryKind::File     ? TSourceEntryKind::File
                              : e.Kind == TZipEntryKind::Folder ? TSourceEntryKind::Folder
                              : e.Kind == TZipEntryKind::Link   ? TSourceEntryKind::Link
                                                                : TSourceEntryKind::Other;
            entries_.push_back({e.Name, kind, e.Size});
        }
    }
    const std::string& Name() const override { return name_; }
    std::string TopName() const override { return top_; }
    std::uint64_t ByteSize() const override { return size_; }
    const std::vector<TSourceEntry>& Entries() const override { return entries_; }
    void Extract(std::size_t i, const std::function<void(std::string_view)>& sink) override {
        zip_.Extract(zip_.Entries()[i], sink);
    }

  private:
    std::string name_;
    std::string top_;
    std::uint64_t size_ = 0;
    ZipArchive zip_;
    std::vector<TSourceEntry> entries_;
};

// A folder is walked without following a link: a link is an entry of its own, refused later.
class FolderInstallSource final : public InstallSource {
  public:
    FolderInstallSource(const fs::path& path, const TZipBounds& bounds)
        : root_(path), name_(PathToUtf8(path)), top_(PathToUtf8(path.filename())) {
        if (top_.empty()) {
            top_ = PathToUtf8(path.parent_path().filename());
        }
        std::error_code error;
        fs::recursive_directory_iterator walk(path, fs::directory_options::none, error);
        for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
            const fs::file_status status = walk->symlink_status();
            TSourceEntry entry;
            for (const fs::path& part : walk->path().lexically_relative(path)) {
                entry.Name += (entry.Name.empty() ? "" : "/") + PathToUtf8(part);
            }
            if (fs::is_symlink(status)) {
                entry.Kind = TSourceEntryKind::Link;
            } else if (fs::is_directory(status)) {
                entry.Kind = TSourceEntryKind::Folder;
                entry.Name += "/";
            } else if (fs::is_regular_file(status)) {
                entry.Size = walk->file_size();
            } else {
                entry.Kind = TSourceEntryKind::Other;
            }
            Check(entry, bounds);
            paths_.push_back(walk->path());
            entries_.push_back(std::move(entry));
        }
        if (error) {
            throw IoError(error.value()).WithDetail(error.message()).InFile(name_);
        }
        SortByName();
    }
    const std::string& Name() const override { return name_; }
    std::string TopName() const override { return top_; }
    std::uint64_t ByteSize() const override { return size_; }
    const std::vector<TSourceEntry>& Entries() const override { return entries_; }
    void Extract(std::size_t i, const std::function<void(std::string_view)>& sink) override {
        std::ifstream in(paths_[i], std::ios::binary);
        std::string piece(64 * 1024, '\0');
        std::uint64_t left = entries_[i].Size;
        while (in && left > 0) {
            in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
            const auto got = static_cast<std::uint64_t>(in.gcount());
            if (got > left) {
                break;
            }
            left -= got;
            sink(std::string_view(piece.data(), static_cast<std::size_t>(got)));
        }
        if (left != 0 || in.peek() != std::char_traits<char>::eof()) {
            throw Error("Folder refused")
                .WithDetail("the file changed while it was read")
                .InFile(PathToUtf8(paths_[i]));
        }
    }

  private:
    // The system lists a folder in an order of its own; an install goes by name on every one.
    void SortByName() {
        std::vector<std::size_t> order(entries_.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return entries_[a].Name < entries_[b].Name;
        });
        std::vector<TSourceEntry> entries;
        std::vector<fs::path> paths;
        for (const std::size_t i : order) {
            entries.push_back(std::move(entries_[i]));
            paths.push_back(std::move(paths_[i]));
        }
        entries_ = std::move(entries);
        paths_ = std::move(paths);
    }

    void Check(const TSourceEntry& entry, const TZipBounds& bounds) {
        const auto refused = [&](std::string why) {
            return Error("Folder refused").WithDetail(std::move(why)).InFile(name_);
        };
        if (entries_.size() + 1 > bounds.MaxEntries) {
            throw refused("holds more than " + std::to_string(bounds.MaxEntries) + " entries");
        }
        if (entry.Size > bounds.MaxEntrySize) {
            throw refused("\"" + EscapeControlCharacters(entry.Name) + "\" holds " +
                          std::to_string(entry.Size) + " bytes, more than " +
                          std::to_string(bounds.MaxEntrySize) + " for one file");
        }
        size_ += entry.Size;
        if (size_ > bounds.MaxTotalSize) {
            throw refused("holds more than " + std::to_string(bounds.MaxTotalSize) +
                          " bytes in all");
        }
    }

    fs::path root_;
    std::string name_;
    std::string top_;
    std::uint64_t size_ = 0;
    std::vector<TSourceEntry> entries_;
    std::vector<fs::path> paths_;
};

}  // namespace

std::string InstallSource::ReadWhole(std::size_t i) {
    std::string bytes;
    Extract(i, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

std::unique_ptr<InstallSource> OpenInstallSource(const fs::path& path, const TZipBounds& bounds) {
    if (FolderExists(path) && !IsLink(path)) {
        return std::make_unique<FolderInstallSource>(path, bounds);
    }
    // Read as an archive it would be refused as a folder, which the player cannot make out.
    if (FolderExists(path)) {
        throw Error("Folder refused")
            .WithDetail(
                "it is a link to a folder, and an install follows no links: name the "
                "folder it leads to")
            .InFile(PathToUtf8(path));
    }
    return std::make_unique<ZipInstallSource>(path, bounds);
}

}  // namespace zr9

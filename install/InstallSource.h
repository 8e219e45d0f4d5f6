#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ZipArchive.h"

namespace zr9 {

enum class TSourceEntryKind { File, Folder, Link, Other };

// One entry of what a player installs from, named as in a zip archive ("/" between folders,
// UTF-8), whether it comes from an archive or a folder.
struct TSourceEntry {
    std::string Name;
    TSourceEntryKind Kind = TSourceEntryKind::File;
    std::uint64_t Size = 0;
};

// A zip archive or a folder (one that a player unpacked with another tool), with the same
// bounds on both: at most 10,000 entries, each at most 512 MiB, 2 GiB in all.
class InstallSource {
  public:
    virtual ~InstallSource() = default;
    // The source as the player named it (UTF-8), for messages and the record.
    virtual const std::string& Name() const = 0;
    // What an add-on at the source's top is called: the folder's name, or the archive's
    // without ".zip".
    virtual std::string TopName() const = 0;
    // The archive's size in bytes, or the folder's files' together.
    virtual std::uint64_t ByteSize() const = 0;
    virtual const std::vector<TSourceEntry>& Entries() const = 0;
    // Entry i's bytes, in pieces; an error names the source and the entry.
    virtual void Extract(std::size_t i, const std::function<void(std::string_view)>& sink) = 0;
    std::string ReadWhole(std::size_t i);
};

// Opens `path`: a folder, or else a zip archive. Errors name it.
std::unique_ptr<InstallSource> OpenInstallSource(const std::filesystem::path& path,
                                                 const TZipBounds& bounds = {});

}  // namespace zr9

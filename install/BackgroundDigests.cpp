#include "install/BackgroundDigests.h"

#include <fstream>

#include "install/Sha256.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

std::string Digest(const std::string& utf8Path, const std::atomic<bool>& stop) {
    const std::filesystem::path path = PathFromUtf8(utf8Path);
    if (FolderExists(path)) {
        return "-";
    }
    std::ifstream in(path, std::ios::binary);
    Sha256 digest;
    std::string piece(256 * 1024, '\0');
    while (in && !stop) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        digest.Add(std::string_view(piece.data(), static_cast<std::size_t>(in.gcount())));
    }
    return digest.HexDigest();
}

}  // namespace

BackgroundDigests::BackgroundDigests(std::vector<std::string> utf8Paths)
    : digests_(std::async(std::launch::async, [this, paths = std::move(utf8Paths)] {
          std::vector<std::string> digests;
          for (const std::string& path : paths) {
              digests.push_back(Digest(path, stop_));
          }
          return digests;
      })) {}

BackgroundDigests::~BackgroundDigests() {
    // The future's end waits for the thread, which stops at its next piece.
    stop_ = true;
}

std::vector<std::string> BackgroundDigests::Take() {
    return digests_.get();
}

}  // namespace zr9

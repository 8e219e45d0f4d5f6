#pragma once

#include <atomic>
#include <future>
#include <string>
#include <vector>

namespace zr9 {

// The SHA-256 of each source that is a file, for the install's record, taken on a thread of its
// own while the install writes and flushes the add-ons' files: the one waits for the
// processor, the other for the disk. Given up, without waiting for the rest, when it goes out
// of scope untaken.
class BackgroundDigests {
  public:
    explicit BackgroundDigests(std::vector<std::string> utf8Paths);
    BackgroundDigests(const BackgroundDigests&) = delete;
    BackgroundDigests& operator=(const BackgroundDigests&) = delete;
    ~BackgroundDigests();

    // The digests in lower-case hexadecimal, one per path, "-" for a folder; waits for them.
    std::vector<std::string> Take();

  private:
    std::atomic<bool> stop_{false};
    std::future<std::vector<std::string>> digests_;
};

}  // namespace zr9

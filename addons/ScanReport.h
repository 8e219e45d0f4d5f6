#pragma once

#include <string>

namespace zr9 {

// What a scan tells the start-up while it reads, and no more: the start-up shows it on the
// splash. The scans fill the state; the lists are shown from it once all of them are done.
class ScanReport {
  public:
    virtual ~ScanReport() = default;

    // A scan begins: "Scanning: Cars ...".
    virtual void Phase(const std::string& text) = 0;
    // The item it reads now, with its progress: "2/5 (Anna)".
    virtual void Item(const std::string& text) = 0;
    // Its item loop ended.
    virtual void ItemsDone() = 0;
    // A message the player must see before the start-up goes on (a folder missing, a name
    // passed over, a damaged file).
    virtual void Message(const std::string& text, const std::string& caption) = 0;
};

}  // namespace zr9

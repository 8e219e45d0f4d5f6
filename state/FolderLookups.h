#pragma once

#include <filesystem>
#include <string_view>

#include "platform/GamePath.h"
#include "state/State.h"

namespace zr9 {

// `name` under the state's game folder (ResolveGamePath), through the folder listings lent to
// the state, if any.
std::filesystem::path ResolveInGame(const TState& state, std::string_view name);
// The same under `folder`, a folder of the game folder.
std::filesystem::path ResolveInGame(const TState& state, const std::filesystem::path& folder,
                                    std::string_view name);

// Lends `listings` to the lookups under `state` while it lives. An operation lends them only
// to its part that reads and plans (the start-up's scans, a save's plan): what it writes then
// resolves its names afresh, so that no listing the writes outdated is ever used.
class LentFolderListings {
  public:
    LentFolderListings(TState& state, FolderListings& listings);
    LentFolderListings(const LentFolderListings&) = delete;
    LentFolderListings& operator=(const LentFolderListings&) = delete;
    ~LentFolderListings();

  private:
    TState& state_;
    FolderListings* before_;
};

}  // namespace zr9

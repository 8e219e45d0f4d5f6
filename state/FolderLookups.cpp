#include "state/FolderLookups.h"

#include "platform/PathText.h"

namespace zr9 {

std::filesystem::path ResolveInGame(const TState& state, std::string_view name) {
    return ResolveInGame(state, PathFromUtf8(state.GameFolder), name);
}

std::filesystem::path ResolveInGame(const TState& state, const std::filesystem::path& folder,
                                    std::string_view name) {
    return state.Listings ? ResolveGamePath(folder, name, *state.Listings)
                          : ResolveGamePath(folder, name);
}

LentFolderListings::LentFolderListings(TState& state, FolderListings& listings)
    : state_(state), before_(state.Listings) {
    state_.Listings = &listings;
}

LentFolderListings::~LentFolderListings() {
    state_.Listings = before_;
}

}  // namespace zr9

#include "state/FolderLookups.h"

namespace zr9 {

std::filesystem::path ResolveInGame(const TState& state, std::string_view name) {
    return state.Listings ? ResolveGamePath(state.GameFolder, name, *state.Listings)
                          : ResolveGamePath(state.GameFolder, name);
}

LentFolderListings::LentFolderListings(TState& state, FolderListings& listings)
    : state_(state), before_(state.Listings) {
    state_.Listings = &listings;
}

LentFolderListings::~LentFolderListings() {
    state_.Listings = before_;
}

}  // namespace zr9

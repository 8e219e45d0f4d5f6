#include "profiles/CareerFile.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "state/FolderLookups.h"

namespace zr9 {

std::string ProfileFileGameName(std::string_view profileName, std::string_view fileName) {
    return std::string(kSavesFolder) + "\\" + std::string(profileName) + "\\" +
           std::string(fileName);
}

std::string CareerGameName(std::string_view profileName) {
    return ProfileFileGameName(profileName, kCareerFileName);
}

TLoadedCareer ReadCareer(const std::filesystem::path& path) {
    TLoadedCareer loaded;
    // Taken before the bytes: a write that comes between makes the career read again later,
    // instead of going unnoticed.
    loaded.Stamp = StampOfFile(path);
    ReadBlockFile(ReadWholeFile(path), PathToUtf8(path), kCareerRoom, loaded.Career);
    return loaded;
}

void LoadCareer(TState& state, const std::string& name, int n) {
    TLoadedCareer loaded = ReadCareer(ResolveInGame(state, CareerGameName(name)));
    state.Careers[n] = std::move(loaded.Career);
    state.CareerStamps[n] = loaded.Stamp;
}

std::optional<TLoadedCareer> CareerIfChanged(const TState& state, int n) {
    const std::filesystem::path path = ResolveInGame(state, CareerGameName(state.Profiles[n].Name));
    if (StampOfFile(path) == state.CareerStamps[n]) {
        return std::nullopt;
    }
    return ReadCareer(path);
}

}  // namespace zr9

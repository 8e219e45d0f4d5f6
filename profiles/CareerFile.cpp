#include "profiles/CareerFile.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9 {

std::string ProfileFileGameName(std::string_view profileName, std::string_view fileName) {
    return std::string(kSavesFolder) + "\\" + std::string(profileName) + "\\" +
           std::string(fileName);
}

std::string CareerGameName(std::string_view profileName) {
    return ProfileFileGameName(profileName, kCareerFileName);
}

void LoadCareer(TState& state, const std::string& name, int n) {
    const std::filesystem::path path = ResolveGamePath(state.GameFolder, CareerGameName(name));
    // Taken before the bytes: a write that comes between makes the career read again later,
    // instead of going unnoticed.
    const TFileStamp stamp = StampOfFile(path);
    TCareer career;
    ReadBlockFile(ReadWholeFile(path), PathToUtf8(path), kCareerRoom, career);
    state.Careers[n] = std::move(career);
    state.CareerStamps[n] = stamp;
}

void ReloadCareerIfChanged(TState& state, int n) {
    const std::string& name = state.Profiles[n].Name;
    const std::filesystem::path path = ResolveGamePath(state.GameFolder, CareerGameName(name));
    if (StampOfFile(path) != state.CareerStamps[n]) {
        LoadCareer(state, name, n);
    }
}

}  // namespace zr9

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

TCareerRead ReadCareerFile(const std::filesystem::path& file) {
    TCareerRead read;
    // Taken before the bytes: a write that comes between makes the career read again later,
    // instead of going unnoticed.
    read.Stamp = StampOfFile(file);
    ReadBlockFile(ReadWholeFile(file), PathToUtf8(file), kCareerRoom, read.Career);
    return read;
}

void LoadCareer(TState& state, const std::string& name, int n) {
    TCareerRead read = ReadCareerFile(ResolveGamePath(state.GameFolder, CareerGameName(name)));
    state.Careers[n] = std::move(read.Career);
    state.CareerStamps[n] = read.Stamp;
}

void ReloadCareerIfChanged(TState& state, int n) {
    const std::string& name = state.Profiles[n].Name;
    const std::filesystem::path path = ResolveGamePath(state.GameFolder, CareerGameName(name));
    if (StampOfFile(path) != state.CareerStamps[n]) {
        LoadCareer(state, name, n);
    }
}

}  // namespace zr9

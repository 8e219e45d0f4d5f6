#include "profiles/CareerFile.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/GamePath.h"

namespace zr9 {

std::string CareerGameName(std::string_view profileName) {
    return std::string(kSavesFolder) + "\\" + std::string(profileName) + "\\" +
           std::string(kCareerFileName);
}

void LoadCareer(TState& state, const std::string& name, int n) {
    TCareer& career = state.Careers[n];
    const std::filesystem::path path = ResolveGamePath(state.GameFolder, CareerGameName(name));
    ReadBlockFile(ReadWholeFile(path), path.string(), kCareerRoom, career);
}

}  // namespace zr9

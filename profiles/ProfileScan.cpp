#include "profiles/ProfileScan.h"

#include <filesystem>
#include <vector>

#include "addons/ScanSupport.h"
#include "common/Error.h"
#include "common/ReadAhead.h"
#include "platform/FileSystem.h"
#include "profiles/CareerFile.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace {

// The profile folders: folders holding a career file.
std::vector<TCandidate> FindProfiles(const TState& state, ScanReport& report,
                                     const std::filesystem::path& saves, int readThreads) {
    std::vector<TCandidate> found = ListCandidates(report, saves, kSavesFolder, readThreads,
                                                   FolderHolding(state, kCareerFileName));
    if (found.size() > static_cast<std::size_t>(kMaxProfiles)) {
        throw RangeCheckError().WithDetail("\"" + std::string(kSavesFolder) +
                                           "\" holds more than " + std::to_string(kMaxProfiles) +
                                           " profiles; \"" + found[kMaxProfiles].NativeName +
                                           "\" does not fit");
    }
    return found;
}

// Such a career stays as read and is never written back, so the user must know which profile
// will not get the rows of the chosen add-ons, and why.
void WarnOfPartCareer(ScanReport& report, const std::string& name, std::uint64_t stoppedAt) {
    report.Message("The career of profile \"" + name + "\" is damaged at byte " +
                       std::to_string(stoppedAt) + " (" + CareerGameName(name) +
                       "): only the part before it was read. It will not be updated or "
                       "written back.",
                   "Warning");
}

}  // namespace

void ScanProfiles(TState& state, ScanReport& report, int readThreads) {
    const std::filesystem::path saves = ResolveInGame(state, kSavesFolder);
    if (!FolderExists(saves)) {
        report.Message(FolderNotFoundText(std::string(kSavesFolder) + "\\"), "Error");
        return;
    }
    const std::vector<TCandidate> found = FindProfiles(state, report, saves, readThreads);
    const int count = static_cast<int>(found.size());
    for (int n = 1; n <= count; ++n) {
        state.Profiles[n] = TProfile{found[static_cast<std::size_t>(n - 1)].Name, 0};
    }
    state.ProfileCount = count;
    ReadAhead<TLoadedCareer> reads(found.size(), readThreads,
                                   [&](std::size_t i) { return ReadCareer(found[i].File); });
    for (int n = 1; n <= count; ++n) {
        const std::string& name = state.Profiles[n].Name;
        report.Item(ScanItemText(n, count, name));
        TLoadedCareer read = reads.Take(static_cast<std::size_t>(n - 1));
        state.Careers[n] = std::move(read.Career);
        state.CareerStamps[n] = read.Stamp;
        if (const auto& stopped = state.Careers[n].ReadStopped) {
            WarnOfPartCareer(report, name, stopped->Offset);
        }
    }
    report.ItemsDone();
}

}  // namespace zr9

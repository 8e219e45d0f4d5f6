#include "app/SavedFiles.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "app/SettingsText.h"
#include "common/Error.h"
#include "common/GameFiles.h"
#include "platform/FileSystem.h"
#include "profiles/AddonRowCarry.h"
#include "profiles/CareerFile.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace {

constexpr char kSavedTitle[] = "ZR9 Manager saved";
constexpr char kSavingTitle[] = "ZR9 Manager saving";
// Far more than the note of three files holds; a larger file is not the tool's.
constexpr std::uint64_t kLargestNote = 64 << 10;
// Far more than any record of a career's add-on rows; a larger one does not fit.
constexpr std::uint64_t kLargestRecord = std::uint64_t{64} << 20;

// "1234 0a1b2c3d": the size and the CRC-32 of the bytes.
std::string DigestOf(std::string_view bytes) {
    std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
    // zlib takes at most an uInt at a time.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t piece = std::min<std::size_t>(bytes.size() - at, 1u << 30);
        crc = static_cast<std::uint32_t>(crc32(
            crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(piece)));
        at += piece;
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(crc));
    return std::to_string(bytes.size()) + " " + hex;
}

// The note's lines after its title, "name<TAB>digest"; none for a note of a save that stopped
// or a file that is not the tool's note.
std::optional<std::vector<std::pair<std::string, std::string>>> NotedFiles(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> files;
    bool titled = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (!titled) {
            if (line != kSavedTitle) {
                return std::nullopt;
            }
            titled = true;
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return std::nullopt;
        }
        files.emplace_back(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
    if (!titled) {
        return std::nullopt;
    }
    return files;
}

bool FileHolds(const TState& state, std::string_view gameName, const std::string& digest) {
    const std::filesystem::path path = ResolveInGame(state, gameName);
    return FileExists(path) && DigestOf(ReadWholeFile(path)) == digest;
}

// The career of profile n holds the rows of the selected add-ons as a save of the tool wrote
// them: its record is settled, names them, and fits the career.
bool CareerHoldsTheChoice(const TState& state, int n) {
    const std::string& name = state.Profiles[n].Name;
    const std::string recordName = ProfileFileGameName(name, kAddonRowsFileName);
    const std::filesystem::path path = ResolveInGame(state, recordName);
    if (!FileExists(path)) {
        return false;
    }
    const std::string text = ReadWholeFile(path, kLargestRecord);
    const TAddonRowRecord record = ReadAddonRowRecord(text, recordName);
    return record.State == TAddonRowRecord::TState::Settled &&
           record.Held == SelectedAddons(state) &&
           !KnownAddonRows(state.Careers[n], text, recordName).NotCarried;
}

}  // namespace

std::string PendingSavedFilesText() {
    return std::string(kSavingTitle) + "\n";
}

std::string SavedFilesText(const std::vector<TSavedFile>& files) {
    std::string text = std::string(kSavedTitle) + "\n";
    for (const TSavedFile& file : files) {
        text += file.GameName + "\t" + DigestOf(file.Bytes) + "\n";
    }
    return text;
}

std::optional<std::vector<std::string>> PartsNotHoldingTheChoice(const TState& state) {
    const std::filesystem::path notePath = ResolveInGame(state, kSavedFilesName);
    if (!FileExists(notePath)) {
        return std::nullopt;
    }
    std::optional<std::vector<std::pair<std::string, std::string>>> noted;
    try {
        noted = NotedFiles(ReadWholeFile(notePath, kLargestNote));
    } catch (const Error&) {
        // A note that cannot be read tells nothing held.
    }
    const auto digestOf = [&noted](std::string_view gameName) {
        if (!noted) {
            return std::string();
        }
        const auto file = std::find_if(noted->begin(), noted->end(),
                                       [&](const auto& entry) { return entry.first == gameName; });
        return file == noted->end() ? std::string() : file->second;
    };
    // The choice remembered now is the one the last save wrote, or every part differs.
    const bool sameChoice = noted && digestOf(kSettingsFileName) == DigestOf(SettingsText(state));
    std::vector<std::string> differ;
    const auto check = [&](const std::string& gameName, const auto& holds) {
        bool held = false;
        try {
            held = sameChoice && holds();
        } catch (const Error&) {
            // A part that cannot be read does not hold the choice.
        }
        if (!held) {
            differ.push_back(gameName);
        }
    };
    check(kDatabaseSaveName,
          [&] { return FileHolds(state, kDatabaseFile, digestOf(kDatabaseSaveName)); });
    if (FileExists(ResolveInGame(state, kScriptFile))) {
        check(kScriptFile, [&] { return FileHolds(state, kScriptFile, digestOf(kScriptFile)); });
    }
    if (FolderExists(ResolveInGame(state, kSavesFolder))) {
        for (int n = 1; n <= state.ProfileCount; ++n) {
            if (state.Profiles[n].Selected != 0) {
                check(CareerGameName(state.Profiles[n].Name),
                      [&] { return CareerHoldsTheChoice(state, n); });
            }
        }
    }
    return differ;
}

}  // namespace zr9

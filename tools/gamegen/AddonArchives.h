#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zr9::gamegen {

// The bytes of made-up add-on files that the game's readers accept.
std::string SampleSceneryFile(int name);
std::string SampleCarFile(int name);
std::string SampleMissionFile(int name);

// An archive as players download them, or as an attacker crafts one.
struct TAddonArchive {
    std::string Name;  // the archive's file name, "wrapped-scenery.zip"
    std::string Bytes;
    // Good: the game-relative files (Windows spelling) it installs, with their bytes.
    std::vector<std::pair<std::string, std::string>> Installs;
    // Hostile: what the refusal names (the entry and the rule broken).
    std::vector<std::string> Refusal;
};

// Archives that install: a scenery in a wrapper folder, one laid out like the game folder,
// several add-ons in one, a mission at the top, each as zip writes them.
std::vector<TAddonArchive> GoodAddonArchives();

// One archive for every rule an install keeps: names, kinds, programs only, a zip bomb, a
// forged central directory, a local header that disagrees, a truncated archive and more.
std::vector<TAddonArchive> HostileAddonArchives();

// Writes both sets into `folder`, under good/ and hostile/.
void WriteAddonArchives(const std::filesystem::path& folder);

}  // namespace zr9::gamegen

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zr9 {

// The user a process became to work in a game folder as its owner.
struct TFolderOwner {
    std::string Name;  // as the system knows the user; the number where it knows no name
    unsigned User = 0;
    unsigned Group = 0;
    std::string Program;  // the name the program was started by, to name it in a message
};

// A process started as root (sudo) in a folder that another user owns acts as that user:
// files root would write there become the player's, a link the player planted can lead root
// to nothing the player could not reach, and a file root made stays usable for the player.
// Changes the process to the owner and the owner's groups, supplementary ones included, for
// good. Nothing when the process stays as it is: it does not run as root, root owns the folder,
// or the system has no owners (Windows). Fails, naming the folder, when the change cannot be
// made.
std::optional<TFolderOwner> ActAsOwnerOf(const std::filesystem::path& folder);

}  // namespace zr9

#include "app/GameFolderOwner.h"

#include <iostream>

#include "platform/FolderOwner.h"

namespace zr9 {

void ActAsGameFolderOwner(const std::filesystem::path& gameFolder) {
    if (const auto owner = ActAsOwnerOf(gameFolder)) {
        // Named as the program's other messages are: "zr9man-cli: note: ...".
        std::cerr << owner->Program << ": note: started as root in a game folder of user "
                  << owner->Name << ": ZR9 Manager works there as " << owner->Name << " (user "
                  << owner->User << ", group " << owner->Group << ")\n";
    }
}

}  // namespace zr9

#pragma once

#include <string>

namespace zr9::test {

// The standard texts of the system's own error codes, which differ between systems.

// A new name that another file already has.
std::string NameTakenError();

// A file to be written where a folder of that name stands.
std::string FolderInTheWayError();

}  // namespace zr9::test

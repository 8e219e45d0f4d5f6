#pragma once

#include <string>

namespace zr9::test {

// The standard texts of the system's own error codes, which differ between systems.

// A new name that another file already has.
std::string NameTakenError();

// A file to be written where a folder of that name stands.
std::string FolderInTheWayError();

// A write-protected file that the tool was asked to replace.
std::string WriteProtectedError();

// The system's reasons for a path that leads nowhere, and for a file where a folder should be.
std::string MissingReason();
std::string NotAFolderReason();

}  // namespace zr9::test

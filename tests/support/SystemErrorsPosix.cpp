#include <cerrno>
#include <system_error>

#include "common/Error.h"
#include "tests/support/SystemErrors.h"

namespace zr9::test {

std::string NameTakenError() {
    return IoError(EEXIST).Text();
}

std::string FolderInTheWayError() {
    return IoError(EISDIR).Text();
}

std::string WriteProtectedError() {
    return IoError(EACCES).Text();
}

std::string MissingReason() {
    return std::generic_category().message(ENOENT);
}

std::string NotAFolderReason() {
    return std::generic_category().message(ENOTDIR);
}

}  // namespace zr9::test

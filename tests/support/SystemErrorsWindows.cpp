#include <windows.h>

#include <system_error>

#include "common/Error.h"
#include "tests/support/SystemErrors.h"

namespace zr9::test {

std::string NameTakenError() {
    return IoError(ERROR_FILE_EXISTS).Text();
}

std::string FolderInTheWayError() {
    return IoError(ERROR_ACCESS_DENIED).Text();
}

std::string WriteProtectedError() {
    return IoError(ERROR_ACCESS_DENIED).Text();
}

std::string MissingReason() {
    return std::system_category().message(ERROR_FILE_NOT_FOUND);
}

std::string NotAFolderReason() {
    return std::system_category().message(ERROR_DIRECTORY);
}

}  // namespace zr9::test

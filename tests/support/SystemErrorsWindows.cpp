#include <windows.h>

#include "common/Error.h"
#include "tests/support/SystemErrors.h"

namespace zr9::test {

std::string NameTakenError() {
    return IoError(ERROR_FILE_EXISTS).Text();
}

std::string FolderInTheWayError() {
    return IoError(ERROR_ACCESS_DENIED).Text();
}

}  // namespace zr9::test

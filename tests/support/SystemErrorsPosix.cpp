#include <cerrno>

#include "common/Error.h"
#include "tests/support/SystemErrors.h"

namespace zr9::test {

std::string NameTakenError() {
    return IoError(EEXIST).Text();
}

std::string FolderInTheWayError() {
    return IoError(EISDIR).Text();
}

}  // namespace zr9::test

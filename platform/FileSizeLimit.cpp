/*
 * Turns a size the caller has already measured into a range check error when it exceeds the limit;
 * a size equal to the limit passes.
 */
#include "platform/FileSizeLimit.h"

#include <string>

#include "common/Error.h"
#include "platform/PathText.h"

namespace zr9 {

void CheckSizeWithinLimit(const std::filesystem::path& path, std::uint64_t size,
                          std::uint64_t limit) {
    if (size > limit) {
        throw RangeCheckError()
            .WithDetail("the file holds " + std::to_string(size) +
                        " bytes; ZR9 Manager reads files of at most " + std::to_string(limit) +
                        " bytes")
            .InFile(PathToUtf8(path));
    }
}

}  // namespace zr9

#include "platform/CommandLine.h"

namespace zr9 {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

// POSIX streams pass bytes through as they are.
void UseUtf8StandardStreams() {}

}  // namespace zr9

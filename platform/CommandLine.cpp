/*
 * Builds an argv-style pointer array over owned strings; arguments_ must not change size
 * afterwards.
 */
#include "platform/CommandLine.h"

namespace zr9 {

CommandLine::CommandLine(int argc, char** argv) : arguments_(CommandLineArguments(argc, argv)) {
    for (std::string& argument : arguments_) {
        pointers_.push_back(argument.data());
    }
    pointers_.push_back(nullptr);
}

}  // namespace zr9

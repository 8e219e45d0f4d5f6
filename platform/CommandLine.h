#pragma once

#include <string>
#include <vector>

namespace zr9 {

// The process's arguments as UTF-8 texts, the program's name first. Windows hands main() its
// arguments in the ANSI code page, which cannot spell every folder name; they are taken from
// the wide command line there instead.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The same, in the form a parser of argc and argv takes.
class CommandLine {
  public:
    CommandLine(int argc, char** argv);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    int Count() const { return static_cast<int>(pointers_.size()) - 1; }
    char** Values() { return pointers_.data(); }

  private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;  // into arguments_, ending in a null pointer as argv does
};

// Standard output and error carry the tool's UTF-8 bytes unchanged: no line-end translation,
// and a Windows console told to show them as UTF-8.
void UseUtf8StandardStreams();

}  // namespace zr9

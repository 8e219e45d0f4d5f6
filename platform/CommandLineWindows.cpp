/*
 * Takes the arguments from the process's wide command line instead of argv, and sets the console
 * and the standard streams up for raw UTF-8 bytes.
 */
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "platform/CommandLine.h"
#include "platform/WideText.h"

namespace zr9 {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) {
        // When the split fails, the arguments given to main() serve instead.
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.push_back(Utf8FromWideLossy(wide[i]));
    }
    ::LocalFree(wide);
    return arguments;
}

void UseUtf8StandardStreams() {
    ::SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace zr9

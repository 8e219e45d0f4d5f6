#include <cstdlib>

#include "platform/WideText.h"
#include "tests/support/RunCommand.h"

namespace zr9::test {

namespace {

// Quoted the way the C runtime splits a command line: backslashes count only before a quote.
std::wstring Quoted(const std::wstring& text) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : text) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

}  // namespace

std::string ShellQuoted(const std::string& text) {
    return Utf8FromWideLossy(Quoted(WideFromUtf8(text)));
}

std::string EnterFolder(const std::string& folder) {
    return "cd /d " + ShellQuoted(folder);
}

int RunCommand(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment, const std::filesystem::path& out,
               const std::filesystem::path& err, const std::string& before) {
    std::wstring command = WideFromUtf8(before);
    for (const std::string& variable : environment) {
        command += L"set \"" + WideFromUtf8(variable) + L"\" && ";
    }
    // The program's path as cmd.exe takes it: absolute, with backslashes.
    command += Quoted(std::filesystem::absolute(program).make_preferred().native());
    for (const std::string& argument : arguments) {
        command += L" " + Quoted(WideFromUtf8(argument));
    }
    command += L" >" + Quoted(out.native()) + L" 2>" + Quoted(err.native());
    // cmd.exe /c drops the first and the last quote of a command that starts with one.
    return ::_wsystem((L"\"" + command + L"\"").c_str());
}

}  // namespace zr9::test

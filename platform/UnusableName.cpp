#include "platform/UnusableName.h"

#include <cstdio>

#include "platform/Cp1252.h"
#include "platform/Utf8Decode.h"

namespace zr9 {

namespace {

bool IsUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (!DecodeUtf8(text, pos)) {
            return false;
        }
    }
    return true;
}

std::string HexByte(unsigned char byte, const char* format) {
    char text[8];
    std::snprintf(text, sizeof text, format, byte);
    return text;
}

// The name for a POSIX shell: printable ASCII as it is, every other byte as \xNN.
std::string ShellQuoted(std::string_view name) {
    std::string quoted = "$'";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = byte >= 0x20 && byte < 0x7F && c != '\'' && c != '\\';
        quoted += plain ? std::string(1, c) : HexByte(byte, "\\x%02X");
    }
    return quoted + "'";
}

}  // namespace

std::string WhyNameIsUnusable(const TFolderEntry& entry) {
    const std::string& name = entry.NativeName;
    if (IsUtf8(name)) {
        return "Windows cannot hold this name";
    }
    std::string bytes;
    for (const char c : name) {
        bytes += (bytes.empty() ? "" : " ") + HexByte(static_cast<unsigned char>(c), "%02X");
    }
    std::string why = "its name is not UTF-8 (the bytes " + bytes + ")";
    // Read in the game's code page the bytes may be the name meant, as a Windows archive holds it.
    if (IsWindowsFileName(name) && name.find('\'') == std::string::npos) {
        return why + "; read as Windows-1252 it is \"" + name + "\": rename it with mv " +
               ShellQuoted(name) + " '" + name + "'";
    }
    return why + "; rename it to a name in UTF-8";
}

}  // namespace zr9

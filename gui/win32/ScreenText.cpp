#include "gui/win32/ScreenText.h"

#include "common/ControlCharacters.h"
#include "platform/Cp1252.h"
#include "platform/WideText.h"

namespace zr9::win32 {

std::wstring ToScreen(std::string_view cp1252) {
    return WideFromUtf8(Cp1252ToUtf8(cp1252));
}

std::wstring MessageToScreen(std::string_view cp1252) {
    return Utf8MessageToScreen(Cp1252ToUtf8(cp1252));
}

std::wstring Utf8MessageToScreen(std::string_view utf8) {
    return WideFromUtf8(EscapeControlCharacters(utf8));
}

}  // namespace zr9::win32

#include "gui/Text.h"

#include "addons/ScanSupport.h"
#include "platform/Cp1252.h"

namespace zr9::gui {

QString ToScreen(std::string_view cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string VisiblePart(const std::string& line) {
    return line.substr(0, line.find(ItemPad));
}

}  // namespace zr9::gui

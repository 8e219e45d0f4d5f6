#include "gui/qt/Text.h"

#include <QStringList>

#include "common/ControlCharacters.h"
#include "platform/Cp1252.h"

namespace zr9::gui {

QString ToScreen(std::string_view cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString MessageToScreen(std::string_view cp1252) {
    return Utf8MessageToScreen(Cp1252ToUtf8(cp1252));
}

QString Utf8MessageToScreen(std::string_view utf8) {
    return QString::fromStdString(EscapeControlCharacters(utf8));
}

QString LinesToScreen(std::string_view cp1252) {
    QStringList lines;
    for (std::size_t from = 0;;) {
        const std::size_t end = cp1252.find('\n', from);
        lines << MessageToScreen(cp1252.substr(from, end - from));
        if (end == std::string_view::npos) {
            return lines.join(QLatin1Char('\n'));
        }
        from = end + 1;
    }
}

}  // namespace zr9::gui

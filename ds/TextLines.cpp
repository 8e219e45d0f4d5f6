#include "ds/TextLines.h"

namespace zr9 {

std::string_view ReadTextLine(ByteReader& reader) {
    const std::string_view rest = reader.Peek(reader.Remaining());
    const std::size_t lineFeed = rest.find('\n');
    if (lineFeed == std::string_view::npos) {
        return reader.Take(rest.size());
    }
    std::string_view line = reader.Take(lineFeed + 1);
    line.remove_suffix(1);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

void WriteTextLine(ByteWriter& writer, std::string_view line) {
    writer.Bytes(line);
    writer.Bytes("\r\n");
}

}  // namespace zr9

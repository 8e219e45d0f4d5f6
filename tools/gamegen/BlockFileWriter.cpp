#include "tools/gamegen/BlockFileWriter.h"

#include <string_view>

#include "common/Error.h"
#include "tools/gamegen/BytesOut.h"

namespace zr9::gamegen {

namespace {

constexpr std::size_t kTableCountAt = 8;
constexpr std::size_t kMostTables = 255;
constexpr std::size_t kMostConditions = 255;
constexpr std::size_t kMostColumnsOrValues = 65535;
// Labels and unit strings are read by the low byte of their length.
constexpr std::size_t kLongestLabel = 255;

constexpr std::uint8_t kIntegerTag = 1;
constexpr std::uint8_t kFloatTag = 2;
constexpr std::uint8_t kStringTag = 16;

void Refuse(const std::string& what) {
    throw RangeCheckError().WithDetail(what);
}

std::int32_t Count(std::size_t count, std::size_t most, const char* what) {
    if (count > most) {
        Refuse(std::to_string(count) + " " + what + "; at most " + std::to_string(most) + " fit");
    }
    return static_cast<std::int32_t>(count);
}

// A 4-byte length, then the bytes and a 0 byte unless the text is empty.
void Text(TBytesOut& out, std::string_view text) {
    out.Int32(static_cast<std::int32_t>(text.size()));
    if (!text.empty()) {
        out.Bytes(text);
        out.Byte(0);
    }
}

void TaggedLabel(TBytesOut& out, std::string_view tag, std::string_view text) {
    Count(text.size(), kLongestLabel, "bytes in a label");
    out.Bytes(tag);
    Text(out, text);
}

// The start of a table or column block: its tag, how many columns or values follow, its id.
void BlockStart(TBytesOut& out, std::string_view tag, std::int32_t count, std::int32_t id) {
    out.Bytes(tag);
    out.Bytes("VAEn");
    out.Int32(count);
    out.Bytes("VAId");
    out.Int32(id);
}

void TableBlock(TBytesOut& out, const TBlockTable& table) {
    BlockStart(out, "NDTB", Count(table.Columns.size(), kMostColumnsOrValues, "columns"), table.Id);
    out.Bytes("VAiC");
    out.Byte(table.VAiC);
    TaggedLabel(out, "VALb", table.Label);
    if (table.Conditions.empty()) {
        return;
    }
    if (table.Columns.empty()) {
        Refuse("conditions in a table without columns");
    }
    out.Bytes("Cond");
    out.Int32(Count(table.Conditions.size(), kMostConditions, "conditions"));
    for (const std::string& condition : table.Conditions) {
        out.Int32(static_cast<std::int32_t>(condition.size()));
        out.Bytes(condition);
        out.Byte(0);  // also after an empty condition
    }
}

void Value(TBytesOut& out, const TBlockValue& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        out.Byte(kIntegerTag);
        out.Int32(*integer);
    } else if (const auto* single = std::get_if<float>(&value)) {
        out.Byte(kFloatTag);
        out.Float(*single);
    } else {
        out.Byte(kStringTag);
        Text(out, std::get<std::string>(value));
    }
}

void ColumnBlock(TBytesOut& out, const TBlockColumn& column) {
    BlockStart(out, "NDCO", Count(column.Values.size(), kMostColumnsOrValues, "values in a column"),
               column.Id);
    TaggedLabel(out, "VALb", column.Label);
    out.Bytes("VAiU");
    out.Byte(column.VAiU);
    TaggedLabel(out, "VASM", column.VASM);
    TaggedLabel(out, "VAST", column.VAST);
    TaggedLabel(out, "VAIC", column.VAIC);
    TaggedLabel(out, "VASC", column.VASC);
    for (const TBlockValue& value : column.Values) {
        Value(out, value);
    }
}

}  // namespace

std::string BlockFileBytes(const TBlockFile& file) {
    if (file.Header.size() != kBlockHeaderSize) {
        Refuse("a header of " + std::to_string(file.Header.size()) + " bytes; it has 33");
    }
    TBytesOut out;
    std::string header = file.Header;
    header[kTableCountAt] = static_cast<char>(Count(file.Tables.size(), kMostTables, "tables"));
    out.Bytes(header);
    for (const TBlockTable& table : file.Tables) {
        TableBlock(out, table);
        for (const TBlockColumn& column : table.Columns) {
            ColumnBlock(out, column);
        }
    }
    return out.Take();
}

}  // namespace zr9::gamegen

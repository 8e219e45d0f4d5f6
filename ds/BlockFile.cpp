#include "ds/BlockFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <span>

#include "ds/BlockReading.h"
#include "ds/ByteCursor.h"
#include "ds/DatabaseLayout.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

std::uint8_t ByteOf(std::string_view bytes, std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]);
}
std::uint16_t WordOf(std::string_view bytes, std::size_t i) {
    return static_cast<std::uint16_t>(ByteOf(bytes, i) | (ByteOf(bytes, i + 1) << 8));
}

// The label or short string after the fixed part `fixed` of the kind `part`; its terminator
// is not looked at.
std::string_view ReadStringAfter(ByteReader& in, const TFixedPart& part, std::string_view fixed) {
    const std::size_t length = ByteOf(fixed, part.StringLengthAt);
    if (length == 0) {
        return {};
    }
    return in.Take(length + 1).substr(0, length);
}

void WriteShortString(ByteWriter& out, std::string_view text) {
    out.Int32(static_cast<std::int32_t>(text.size()));
    if (!text.empty()) {
        out.Bytes(text);
        out.Byte(0);
    }
}

// The conditions block, whose tag has been read already.
void ReadConditions(ByteReader& in, const TBlockReading& reading, TDsTable& table) {
    const std::size_t countOffset = in.Offset();
    const std::uint16_t count = WordOf(in.Take(kBlockFieldSize), 0);
    if (count > kMaxConditions) {
        throw in.At(RangeCheckError().WithDetail("a table announces " + std::to_string(count) +
                                                 " conditions; at most " +
                                                 std::to_string(kMaxConditions) + " fit"),
                    countOffset);
    }
    table.ConditionCount = static_cast<std::uint8_t>(count);
    table.Conditions.Resize(count);
    for (std::int64_t j = 1; j <= count; ++j) {
        const std::uint16_t length = WordOf(in.Take(kBlockFieldSize), 0);
        TakeConditionText(reading, table.Conditions[j],
                          in.Take(length + std::size_t{1}).substr(0, length));
    }
}

// The bytes being read, which the string values of the model keep referring to.
using TFileBytes = std::shared_ptr<const std::string>;

// The values of a column are put in its list this many at a time, not one call a value.
constexpr std::size_t kValuesLoadedAtOnce = 256;
using TValueBatch = std::array<TDsLoadedValue, kValuesLoadedAtOnce>;
// A column takes at least its tag, its fixed parts and the lengths of four empty strings.
constexpr std::size_t kSmallestColumnSize = kBlockTagSize + kColumnFixedPart.Size +
                                            kColumnVAiUAndVASM.Size +
                                            kColumnStringsAfterVASM * kColumnStringPart.Size;

// Where and why the reading of a file stops before its end.
struct TStop {
    std::size_t Offset = 0;
    TDsReadStop::TCause Cause = TDsReadStop::TCause::UnknownKind;
};

// Reads the `count` values of a column into `values`. Gives where a value of unknown kind, or
// a flaw that `reading` stops at, stops the reading of the file. The values read before an
// error stay. `batch` is room for the values on their way into the list, made once for the
// file.
std::optional<TStop> ReadValues(ByteReader& in, const TFileBytes& file,
                                const TBlockReading& reading, std::int32_t count,
                                TDsValueList& values, TValueBatch& batch) {
    std::size_t read = 0;
    const auto put = [&] {
        values.AppendLoaded(std::span(batch).first(read), file, reading.TextEnd);
        read = 0;
    };
    const bool stopsAtFlaws = reading.Flaws == TBlockReading::TFlaws::Stop;
    try {
        for (std::int32_t r = 0; r < count; ++r) {
            if (read == batch.size()) {
                put();
            }
            TDsLoadedValue value;
            value.Begin = in.Offset();
            const std::uint8_t tag = in.Byte();
            if (tag != kValueTagInteger && tag != kValueTagFloat && tag != kValueTagString) {
                put();
                return TStop{value.Begin, TDsReadStop::TCause::UnknownKind};
            }
            const auto bits = static_cast<std::uint32_t>(in.Int32());
            if (tag == kValueTagString) {
                if (stopsAtFlaws && static_cast<std::int32_t>(bits) < 0) {
                    put();
                    return TStop{value.Begin, TDsReadStop::TCause::NegativeLength};
                }
                // Where flaws stop the reading, the bytes bound a string, not this limit.
                if (!stopsAtFlaws && bits > kMaxStringValueLength) {
                    throw in.At(RangeCheckError().WithDetail(
                                    "string value of " + std::to_string(bits) + " bytes; at most " +
                                    std::to_string(kMaxStringValueLength) + " are supported"),
                                value.Begin + 1);
                }
                if (bits > 0) {
                    in.Skip(bits + std::size_t{1});
                }
                value.Kind = kKindString;
                value.Bits = bits;
                value.Verbatim = true;
            } else {
                value.Kind = tag == kValueTagInteger ? kKindInteger : kKindFloat;
                value.Bits = bits;
                // Negative zero and NaN are written back as 0.
                value.Verbatim =
                    tag == kValueTagInteger ||
                    SingleToBits(std::bit_cast<float>(bits)) == std::bit_cast<std::int32_t>(bits);
            }
            value.End = in.Offset();
            batch[read++] = value;
        }
    } catch (...) {
        put();
        throw;
    }
    put();
    return std::nullopt;
}

// Reads a column after its "NDCO" tag: fixed part, label, four strings, values. Gives where
// the reading of the file stops, if it does.
std::optional<TStop> ReadColumn(ByteReader& in, const TFileBytes& file,
                                const TBlockReading& reading, std::int64_t table,
                                const TBlockFileRoom& room, TDsColumn& column, TValueBatch& batch) {
    const std::string_view fixed = in.Take(kColumnFixedPart.Size);
    // The counts are set once their room is made: a reading that stops before leaves them 0.
    const std::int32_t valueCount = WordOf(fixed, kColumnValueCountAt);
    column.Id = WordOf(fixed, kColumnIdAt);
    column.Label = ReadStringAfter(in, kColumnFixedPart, fixed);
    const std::string_view unit = in.Take(kColumnVAiUAndVASM.Size);
    column.VAiU = ByteOf(unit, kColumnVAiUAt);
    column.VASM = ReadStringAfter(in, kColumnVAiUAndVASM, unit);
    for (CompactString* text : {&column.VAST, &column.VAIC, &column.VASC}) {
        *text = ReadStringAfter(in, kColumnStringPart, in.Take(kColumnStringPart.Size));
    }
    // The spare rows are room only: they take memory once a merge fills them. Memory follows
    // the bytes left, not the count a file announces.
    column.Values.Resize(valueCount + (room.SpareRows ? SpareRows(table) : 0));
    column.ValueCount = valueCount;
    column.Values.Reserve(std::min(std::int64_t{column.ValueCount},
                                   static_cast<std::int64_t>(in.Remaining() / kValueFixedSize)));
    return ReadValues(in, file, reading, column.ValueCount, column.Values, batch);
}

// Reads table t: fixed part, label, and its columns with their values (the conditions block
// stands ahead of a column). Tells where reading stopped, if it did.
std::optional<TDsReadStop> ReadTable(ByteReader& in, const TFileBytes& file,
                                     const TBlockReading& reading, std::int64_t t,
                                     const TBlockFileRoom& room, TDsTable& table,
                                     TValueBatch& batch) {
    const std::size_t tableAt = in.Offset();
    const std::string_view fixed = in.Take(kTableFixedPart.Size);
    const std::int32_t columnCount = WordOf(fixed, kTableColumnCountAt);
    table.Id = WordOf(fixed, kTableIdAt);
    table.VAiC = ByteOf(fixed, kTableVAiCAt);
    const bool fixedRoom = room.ColumnsPerTable > 0;
    if (fixedRoom && room.RefusedAtTheCount && columnCount > room.ColumnsPerTable) {
        throw in.At(RangeCheckError().WithDetail("a table of " + std::to_string(columnCount) +
                                                 " columns; at most " +
                                                 std::to_string(room.ColumnsPerTable) + " fit"),
                    tableAt + kTableColumnCountAt);
    }
    table.Label = ReadStringAfter(in, kTableFixedPart, fixed);
    if (columnCount == 0 && in.Peek(kBlockTagSize) == kConditionsTag) {
        // Conditions are looked for only ahead of a column: the next table would be read from
        // the middle of this block, and after the last table they would be lost on saving.
        if (reading.Flaws == TBlockReading::TFlaws::Stop) {
            return TDsReadStop{in.Offset(), t, 0, TDsReadStop::TCause::ConditionsWithoutColumns};
        }
        throw in.Here(
            Error("Unsupported table")
                .WithDetail("table " + std::to_string(t) + " has conditions but no columns"));
    }
    // Without a fixed room a table has the columns it announces, as far as the bytes left
    // could hold them: more are made only as they are read, so that a count no file could
    // hold costs nothing. Where reading stops, the table keeps that room and the count is cut
    // to it. A room refused at the count is the count.
    const std::int64_t columnRoom =
        fixedRoom && !room.RefusedAtTheCount ? room.ColumnsPerTable : columnCount;
    table.Columns.Resize(
        fixedRoom ? columnRoom
                  : std::min(columnRoom,
                             static_cast<std::int64_t>(in.Remaining() / kSmallestColumnSize)));
    table.ColumnCount = columnCount;
    for (std::int64_t c = 1; c <= table.ColumnCount; ++c) {
        if (c > columnRoom) {
            throw in.Here(RangeCheckError().WithDetail(
                "column " + std::to_string(c) + " of table " + std::to_string(t) +
                " does not fit; at most " + std::to_string(columnRoom) + " do"));
        }
        if (c > table.Columns.Room()) {
            table.Columns.Resize(c);
        }
        if (in.Take(kBlockTagSize) != kColumnTag) {
            // Any other tag is taken as "Cond"; the column's own tag follows the block.
            ReadConditions(in, reading, table);
            in.Skip(kBlockTagSize);
        }
        if (const auto stop = ReadColumn(in, file, reading, t, room, table.Columns[c], batch)) {
            if (!fixedRoom) {
                table.ColumnCount = static_cast<std::int32_t>(table.Columns.Room());
            }
            return TDsReadStop{stop->Offset, t, c, stop->Cause};
        }
    }
    return std::nullopt;
}

}  // namespace

std::int32_t SpareRows(std::int64_t table) {
    const bool extended = table == kTrackTable || table == kSceneryTable ||
                          table == kMissionTable || table == kRaceTable;
    return extended ? 2047 : 9;
}

namespace {

// The header; gives the table count.
std::int32_t ReadHeader(ByteReader& in, const TBlockReading& reading, TDsDatabase& into) {
    if (reading.Header == TBlockReading::THeader::Whole) {
        into.Header = std::string(in.Take(kBlockFileHeaderSize));
        return ByteOf(into.Header, kBlockFileTableCountOffset);
    }
    // As much of the header as there is, but its table count.
    if (in.Remaining() <= kBlockFileTableCountOffset) {
        throw in.At(ReadBeyondEndOfFile(), kBlockFileTableCountOffset);
    }
    into.Header = std::string(in.Take(std::min(kBlockFileHeaderSize, in.Remaining())));
    return ByteOf(into.Header, kBlockFileTableCountOffset);
}

}  // namespace

void ReadBlockFile(std::string bytes, const std::string& file, const TBlockFileRoom& room,
                   TDsDatabase& into, const TBlockReading& reading) {
    into = TDsDatabase{};
    into.File = file;
    const auto kept = std::make_shared<const std::string>(std::move(bytes));
    ByteReader in(*kept, file);
    std::int64_t t = 0;
    try {
        into.TableCount = ReadHeader(in, reading, into);
        const bool fixedRoom = room.Tables > 0;
        if (fixedRoom && room.RefusedAtTheCount && into.TableCount > room.Tables) {
            throw in.At(RangeCheckError().WithDetail(
                            "a file of " + std::to_string(into.TableCount) + " tables; at most " +
                            std::to_string(room.Tables) + " fit"),
                        kBlockFileTableCountOffset);
        }
        into.Tables.Resize(fixedRoom && !room.RefusedAtTheCount ? room.Tables : into.TableCount);
        TValueBatch batch;
        for (t = 1; t <= into.TableCount; ++t) {
            if (!into.Tables.Has(t)) {
                throw in.Here(RangeCheckError().WithDetail(
                    "table " + std::to_string(t) + " does not fit; at most " +
                    std::to_string(into.Tables.Room()) + " do"));
            }
            if (auto stopped = ReadTable(in, kept, reading, t, room, into.Tables[t], batch)) {
                into.ReadStopped = std::move(stopped);
                return;
            }
        }
    } catch (const Error& error) {
        if (reading.Flaws != TBlockReading::TFlaws::Stop ||
            error.Text() != ReadBeyondEndOfFile().Text()) {
            throw;
        }
        into.ReadStopped = TDsReadStop{error.Offset().value_or(in.Offset()), t, 0,
                                       TDsReadStop::TCause::EndOfBytes};
    }
}

namespace {

std::string Where(std::int64_t t, std::int64_t c) {
    return "table " + std::to_string(t) + ", column " + std::to_string(c);
}

// What the reader could not read back; checked before a byte is written.
Error Unwritable(const std::string& file, const std::string& detail) {
    return RangeCheckError().WithDetail(detail + "; the file is not written").InFile(file);
}

// `what` names the string only when it is too long, which is rare.
template <typename What>
void CheckShortString(std::string_view text, const std::string& file, const What& what) {
    if (text.size() > 255) {
        throw Unwritable(file, what() + " is longer than 255 bytes");
    }
}

void WriteTable(ByteWriter& out, const TDsTable& table, std::int64_t t, const std::string& file) {
    if (table.ColumnCount < 0 || table.ColumnCount > 0xFFFF) {
        throw Unwritable(file, "table " + std::to_string(t) + " has " +
                                   std::to_string(table.ColumnCount) + " columns");
    }
    if (table.ConditionCount > 0 && table.ColumnCount == 0) {
        throw Unwritable(file, "table " + std::to_string(t) + " has conditions but no columns");
    }
    CheckShortString(table.Label, file, [t] { return "the label of table " + std::to_string(t); });
    out.Bytes(kTableTag);
    out.Bytes(kCountTag);
    out.Int32(table.ColumnCount);
    out.Bytes(kIdTag);
    out.Int32(table.Id);
    out.Bytes(kTableVAiCTag);
    out.Byte(table.VAiC);
    out.Bytes(kLabelTag);
    WriteShortString(out, table.Label);
    if (table.ConditionCount > 0) {
        out.Bytes(kConditionsTag);
        out.Int32(table.ConditionCount);
        for (std::int64_t j = 1; j <= table.ConditionCount; ++j) {
            const std::string& condition = table.Conditions[j];
            if (condition.size() > 0xFFFF) {
                throw Unwritable(file, "a condition of table " + std::to_string(t) +
                                           " is longer than 65535 bytes");
            }
            out.Int32(static_cast<std::int32_t>(condition.size()));
            out.Bytes(condition);
            out.Byte(0);
        }
    }
}

// `where` names the row only when the value cannot be written, which is rare.
template <typename Where>
void WriteValue(ByteWriter& out, const TDsValueView& value, const std::string& file,
                const Where& where) {
    switch (value.Kind) {
        case kKindInteger:
            out.ByteThenInt32(kValueTagInteger, value.IntValue);
            return;
        case kKindFloat:
            out.ByteThenInt32(kValueTagFloat, SingleToBits(value.FloatValue));
            return;
        case kKindString:
            if (value.Text.size() > kMaxStringValueLength) {
                throw Unwritable(file, "a string value of " + where() + " is longer than " +
                                           std::to_string(kMaxStringValueLength) + " bytes");
            }
            out.ByteThenInt32(kValueTagString, static_cast<std::int32_t>(value.Text.size()));
            if (!value.Text.empty()) {
                out.Bytes(value.Text);
                out.Byte(0);
            }
            return;
        default:
            throw Unwritable(file, where() + " has no value");
    }
}

// A column's rows are read this many at a time, not one call a row.
constexpr std::size_t kRowsViewedAtOnce = 256;
using TRowViews = std::array<TDsValueView, kRowsViewedAtOnce>;

// `views` is room for the rows being written, made once for the file.
void WriteColumn(ByteWriter& out, const TDsColumn& column, std::int64_t t, std::int64_t c,
                 const std::string& file, TRowViews& views) {
    if (column.ValueCount < 0 || column.ValueCount > 0xFFFF ||
        column.ValueCount > column.Values.Room()) {
        throw Unwritable(file, Where(t, c) + " has " + std::to_string(column.ValueCount) + " rows");
    }
    CheckShortString(column.Label, file, [t, c] { return "the label of " + Where(t, c); });
    for (const CompactString* text : {&column.VASM, &column.VAST, &column.VAIC, &column.VASC}) {
        CheckShortString(*text, file, [t, c] { return "a string of " + Where(t, c); });
    }
    out.Bytes(kColumnTag);
    out.Bytes(kCountTag);
    out.Int32(column.ValueCount);
    out.Bytes(kIdTag);
    out.Int32(column.Id);
    out.Bytes(kLabelTag);
    WriteShortString(out, column.Label);
    out.Bytes(kColumnVAiUTag);
    out.Byte(column.VAiU);
    const CompactString* texts[] = {&column.VASM, &column.VAST, &column.VAIC, &column.VASC};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        out.Bytes(kColumnStringTags[i]);
        WriteShortString(out, *texts[i]);
    }
    // The rows loaded from the file and unchanged since are the bytes they were read from.
    std::int64_t written = 0;
    if (const auto [rows, bytes] = column.Values.VerbatimRows(); rows <= column.ValueCount) {
        out.Bytes(bytes);
        written = rows;
    }
    for (std::int64_t first = written + 1; first <= column.ValueCount; first += kRowsViewedAtOnce) {
        const std::span batch = std::span(views).first(
            std::min<std::size_t>(kRowsViewedAtOnce, column.ValueCount - first + 1));
        column.Values.Views(first, batch);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const std::int64_t r = first + static_cast<std::int64_t>(i);
            WriteValue(out, batch[i], file,
                       [t, c, r] { return Where(t, c) + ", row " + std::to_string(r); });
        }
    }
}

// Close to the size of the written file, so that its bytes are collected without copying.
std::size_t EncodedSizeEstimate(const TDsDatabase& db) {
    std::size_t size = kBlockFileHeaderSize;
    for (std::int64_t t = 1; t <= db.TableCount; ++t) {
        const TDsTable& table = db.Tables[t];
        size += 64;
        for (std::int64_t c = 1; c <= table.ColumnCount && c <= table.Columns.Room(); ++c) {
            const TDsColumn& column = table.Columns[c];
            size += 96 + 6 * static_cast<std::size_t>(std::max(column.ValueCount, 0)) +
                    column.Values.TextBytes();
        }
    }
    return size;
}

}  // namespace

void RefuseWritingBackReadInPart(const TDsDatabase& db, const std::string& file) {
    if (db.ReadStopped) {
        throw Error("File was read only in part")
            .WithDetail("reading stopped at byte " + std::to_string(db.ReadStopped->Offset) +
                        "; writing it back would lose the rest, so it is not written")
            .InFile(file);
    }
}

std::string WriteBlockFile(const TDsDatabase& db, const std::string& file) {
    RefuseWritingBackReadInPart(db, file);
    if (db.Header.size() != kBlockFileHeaderSize ||
        ByteOf(db.Header, kBlockFileTableCountOffset) != db.TableCount ||
        db.Tables.Room() < db.TableCount) {
        throw Unwritable(file, "the header does not match the tables");
    }
    ByteWriter out;
    out.Reserve(EncodedSizeEstimate(db));
    out.Bytes(db.Header);
    TRowViews views;
    for (std::int64_t t = 1; t <= db.TableCount; ++t) {
        const TDsTable& table = db.Tables[t];
        WriteTable(out, table, t, file);
        for (std::int64_t c = 1; c <= table.ColumnCount; ++c) {
            WriteColumn(out, table.Columns[c], t, c, file, views);
        }
    }
    return out.Take();
}

void LoadDatabase(TDsDatabase& db, const std::filesystem::path& path) {
    ReadBlockFile(ReadWholeFile(path), PathToUtf8(path), kDatabaseRoom, db);
}

void SaveDatabase(const TDsDatabase& db, const std::filesystem::path& path) {
    ReplaceFile(path, WriteBlockFile(db, PathToUtf8(path)));
}

}  // namespace zr9

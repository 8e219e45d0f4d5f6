#include "addons/CarFile.h"

#include "ds/BlockFile.h"
#include "ds/ByteCodecs.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

// The value of the car's row in `column`, or nothing.
const TDsValue CarValue(const TDsDatabase& scratch, std::int64_t column) {
    if (!scratch.Tables.Has(kCarFileTable)) {
        return {};
    }
    const TDsTable& table = scratch.Tables[kCarFileTable];
    if (!table.Columns.Has(column) || !table.Columns[column].Values.Has(kCarFileValueRow)) {
        return {};
    }
    return table.Columns[column].Values[kCarFileValueRow];
}

std::string TextAt(const TDsDatabase& scratch, std::int64_t column) {
    const TDsValue value = CarValue(scratch, column);
    return value.Kind == kKindString ? value.Text : std::string();
}

std::int32_t IntegerAt(const TDsDatabase& scratch, std::int64_t column) {
    const TDsValue value = CarValue(scratch, column);
    return value.Kind == kKindInteger ? value.IntValue : 0;
}

// Why the car file is malformed, where the reading of `bytes` stopped.
std::string DamageDetail(std::string_view bytes, const TDsReadStop& stop) {
    const auto byteAt = [&](std::uint64_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    switch (stop.Cause) {
        case TDsReadStop::TCause::UnknownKind:
            return "a value of unknown kind (tag byte " + std::to_string(byteAt(stop.Offset)) + ")";
        case TDsReadStop::TCause::NegativeLength: {
            const std::uint64_t at = stop.Offset + 1;
            return "a string value announces " +
                   std::to_string(
                       BytesToInt32(byteAt(at), byteAt(at + 1), byteAt(at + 2), byteAt(at + 3))) +
                   " bytes";
        }
        case TDsReadStop::TCause::ConditionsWithoutColumns:
            return "table " + std::to_string(stop.Table) + " has conditions but no columns";
        case TDsReadStop::TCause::EndOfBytes:
            break;
    }
    return "the file ends after " + std::to_string(bytes.size()) +
           " bytes, before the last of its values";
}

}  // namespace

TCarFileWalk WalkCarFile(std::string_view bytes, const std::string& file) {
    TCarFileWalk walk;
    const std::string_view read = bytes.substr(0, kCarFileReadLimit);
    ReadBlockFile(std::string(read), file, kCarFileRoom, walk.Scratch, kCarFileReading);
    if (const auto& stop = walk.Scratch.ReadStopped) {
        // Past the bytes read of a longer file lies the rest of the car, not damage.
        const bool cutByTheLimit =
            stop->Cause == TDsReadStop::TCause::EndOfBytes && bytes.size() >= kCarFileReadLimit;
        if (!cutByTheLimit) {
            walk.Damage = TCarFileDamage{stop->Offset, DamageDetail(read, *stop)};
        }
    }
    return walk;
}

void TakeCarValues(const TDsDatabase& scratch, TCar& car) {
    car.Brand = TextAt(scratch, kCarFileBrandColumn);
    car.Model = TextAt(scratch, kCarFileModelColumn);
    car.Score = IntegerAt(scratch, kCarFileScoreColumn);
    car.MenuClass = IntegerAt(scratch, kCarFileMenuClassColumn);
}

TCarFileWalk LoadCarFile(const std::filesystem::path& file) {
    return WalkCarFile(ReadFilePrefix(file, kCarFileReadLimit), PathToUtf8(file));
}

std::optional<TCarFileDamage> ReadCarFile(const std::filesystem::path& file, TCar& car) {
    const TCarFileWalk walk = LoadCarFile(file);
    TakeCarValues(walk.Scratch, car);
    return walk.Damage;
}

}  // namespace zr9

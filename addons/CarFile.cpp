#include "addons/CarFile.h"

#include <algorithm>

#include "ds/BlockLayout.h"
#include "ds/BlockReading.h"
#include "ds/ByteCodecs.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

// Ends a walk early: at damage, or, without it, where the bytes read of a long file run out.
struct TWalkStop {
    std::optional<TCarFileDamage> Damage;
};

// The bytes of a car file, looked at by position. Every look is checked here, so the walk
// never reads past the bytes it has.
class CarBytes {
  public:
    explicit CarBytes(std::string_view bytes)
        : bytes_(bytes.substr(0, kCarFileReadLimit)),
          readLimitReached_(bytes.size() >= kCarFileReadLimit) {}

    std::string_view At(std::size_t position, std::size_t count) const {
        if (position > bytes_.size() || count > bytes_.size() - position) {
            // Past the bytes read of a longer file lies the rest of the car, not damage.
            if (readLimitReached_) {
                throw TWalkStop{};
            }
            throw TWalkStop{TCarFileDamage{position, "the file ends after " +
                                                         std::to_string(bytes_.size()) +
                                                         " bytes, before the last of its values"}};
        }
        return bytes_.substr(position, count);
    }
    std::size_t LeftFrom(std::size_t position) const {
        return position < bytes_.size() ? bytes_.size() - position : 0;
    }
    std::uint8_t Byte(std::size_t position) const { return ByteOf(At(position, 1), 0); }
    std::uint16_t Word(std::size_t position) const {
        const std::string_view b = At(position, 2);
        return BytesToWord(ByteOf(b, 0), ByteOf(b, 1));
    }
    std::int32_t Int32(std::size_t position) const {
        const std::string_view b = At(position, 4);
        return BytesToInt32(ByteOf(b, 0), ByteOf(b, 1), ByteOf(b, 2), ByteOf(b, 3));
    }
    float Single(std::size_t position) const {
        const std::string_view b = At(position, 4);
        return BytesToSingle(ByteOf(b, 0), ByteOf(b, 1), ByteOf(b, 2), ByteOf(b, 3));
    }

  private:
    static std::uint8_t ByteOf(std::string_view b, std::size_t i) {
        return static_cast<std::uint8_t>(b[i]);
    }

    std::string_view bytes_;
    bool readLimitReached_;
};

// One walk over the blocks of a car file, at position P.
class Walk {
  public:
    Walk(std::string_view bytes, const std::string& file) : bytes_(bytes), file_(file) {}

    void Tables(TCarFileScratch& scratch) {
        const std::uint8_t tableCount = bytes_.Byte(kBlockFileTableCountOffset);
        if (tableCount > kMaxCarFileTables) {
            throw Fault(RangeCheckError().WithDetail("a car file of " + std::to_string(tableCount) +
                                                     " tables; at most " +
                                                     std::to_string(kMaxCarFileTables) + " fit"),
                        kBlockFileTableCountOffset);
        }
        scratch.TableCount = tableCount;
        scratch.Tables.Resize(tableCount);
        p_ = kBlockFileHeaderSize;
        for (std::int64_t t = 1; t <= tableCount; ++t) {
            Table(scratch.Tables[t]);
        }
    }

  private:
    void Table(TCarFileTable& table) {
        const std::uint16_t columnCount = bytes_.Word(p_ + kTableColumnCountAt);
        if (columnCount > kMaxCarFileColumns) {
            throw Fault(RangeCheckError().WithDetail("a table of " + std::to_string(columnCount) +
                                                     " columns; at most " +
                                                     std::to_string(kMaxCarFileColumns) + " fit"),
                        p_ + kTableColumnCountAt);
        }
        table.ColumnCount = columnCount;
        table.Columns.Resize(columnCount);
        PassFixedPartAndString(kTableFixedPart);
        for (std::int64_t c = 1; c <= columnCount; ++c) {
            // Any tag but the column's stands for a conditions block ahead of the column.
            if (bytes_.At(p_, kBlockTagSize) != kColumnTag) {
                Conditions(table);
            }
            p_ += kBlockTagSize;
            Column(table.Columns[c]);
        }
    }

    void Conditions(TCarFileTable& table) {
        p_ += kBlockTagSize;
        const std::uint16_t count = bytes_.Word(p_);
        if (count > kMaxConditions) {
            throw Fault(RangeCheckError().WithDetail("a table announces " + std::to_string(count) +
                                                     " conditions; at most " +
                                                     std::to_string(kMaxConditions) + " fit"),
                        p_);
        }
        p_ += kBlockFieldSize;
        table.ConditionCount = static_cast<std::uint8_t>(count);
        table.Conditions.Resize(count);
        for (std::int64_t j = 1; j <= count; ++j) {
            const std::uint16_t length = bytes_.Word(p_);
            TakeConditionText(kCarFileReading, table.Conditions[j],
                              bytes_.At(p_ + kBlockFieldSize, length));
            p_ += kBlockFieldSize + std::size_t{length} + 1;
        }
    }

    // A column after its "NDCO" tag: the fixed part with the label, the "VAiU" byte with the
    // "VASM" string, the "VAST", "VAIC" and "VASC" strings, then the values.
    void Column(TCarFileColumn& column) {
        column.ValueCount = bytes_.Word(p_ + kColumnValueCountAt);
        PassFixedPartAndString(kColumnFixedPart);
        PassFixedPartAndString(kColumnVAiUAndVASM);
        for (std::size_t i = 0; i < kColumnStringsAfterVASM; ++i) {
            PassFixedPartAndString(kColumnStringPart);
        }
        // Every value takes at least 5 bytes: an announced count beyond the bytes left is
        // not believed ahead of the walk.
        column.Values.Reserve(std::min(static_cast<std::size_t>(column.ValueCount), bytes_.LeftFrom(p_) / kValueFixedSize));
        for (std::int64_t r = 1; r <= column.ValueCount; ++r) {
            column.Values.Append(Value());
        }
    }

    TDsValue Value() {
        const std::size_t at = p_;
        const std::uint8_t tag = bytes_.Byte(at);
        TDsValue value;
        switch (tag) {
            case kValueTagInteger:
                value.Kind = kKindInteger;
                value.IntValue = bytes_.Int32(at + 1);
                p_ += kValueFixedSize;
                return value;
            case kValueTagFloat:
                value.Kind = kKindFloat;
                value.FloatValue = bytes_.Single(at + 1);
                p_ += kValueFixedSize;
                return value;
            case kValueTagString: {
                const std::int32_t length = bytes_.Int32(at + 1);
                if (length < 0) {
                    throw TWalkStop{TCarFileDamage{
                        at, "a string value announces " + std::to_string(length) + " bytes"}};
                }
                value.Kind = kKindString;
                p_ += kValueFixedSize;
                value.Text = std::string(TextOfStringValue(
                    kCarFileReading, bytes_.At(p_, static_cast<std::size_t>(length))));
                if (length != 0) {
                    p_ += static_cast<std::size_t>(length) + 1;
                }
                return value;
            }
            default:
                throw TWalkStop{TCarFileDamage{
                    at, "a value of unknown kind (tag byte " + std::to_string(tag) + ")"}};
        }
    }

    // A fixed part and the string after it; neither is kept.
    void PassFixedPartAndString(const TFixedPart& part) {
        const std::uint8_t length = bytes_.Byte(p_ + part.StringLengthAt);
        p_ += part.Size;
        if (length != 0) {
            p_ += std::size_t{length} + 1;
        }
    }

    Error Fault(Error error, std::size_t offset) const {
        return error.InFile(file_).AtOffset(offset);
    }

    CarBytes bytes_;
    const std::string& file_;
    std::size_t p_ = 0;
};

const TDsValue* CarValue(const TCarFileScratch& scratch, std::int64_t column) {
    if (!scratch.Tables.Has(kCarFileTable)) {
        return nullptr;
    }
    const TCarFileTable& table = scratch.Tables[kCarFileTable];
    if (!table.Columns.Has(column)) {
        return nullptr;
    }
    const OneBased<TDsValue>& values = table.Columns[column].Values;
    return values.Has(kCarFileValueRow) ? &values[kCarFileValueRow] : nullptr;
}

std::string TextAt(const TCarFileScratch& scratch, std::int64_t column) {
    const TDsValue* value = CarValue(scratch, column);
    return value && value->Kind == kKindString ? value->Text : std::string();
}

std::int32_t IntegerAt(const TCarFileScratch& scratch, std::int64_t column) {
    const TDsValue* value = CarValue(scratch, column);
    return value && value->Kind == kKindInteger ? value->IntValue : 0;
}

}  // namespace

TCarFileWalk WalkCarFile(std::string_view bytes, const std::string& file) {
    TCarFileWalk walk;
    try {
        Walk(bytes, file).Tables(walk.Scratch);
    } catch (const TWalkStop& stop) {
        walk.Damage = stop.Damage;
    }
    return walk;
}

void TakeCarValues(const TCarFileScratch& scratch, TCar& car) {
    car.Brand = TextAt(scratch, kCarFileBrandColumn);
    car.Model = TextAt(scratch, kCarFileModelColumn);
    car.Score = IntegerAt(scratch, kCarFileScoreColumn);
    car.MenuClass = IntegerAt(scratch, kCarFileMenuClassColumn);
}

std::optional<TCarFileDamage> ReadCarFile(const std::filesystem::path& file, TCar& car) {
    TCarFileWalk walk = WalkCarFile(ReadFilePrefix(file, kCarFileReadLimit), PathToUtf8(file));
    TakeCarValues(walk.Scratch, car);
    return walk.Damage;
}

}  // namespace zr9

#pragma once

#include <string>
#include <string_view>

namespace zr9 {

// How a reader takes what the block format leaves open. The game reads its database and
// careers one way and its car files another; the tool reads each as the game does.
struct TBlockReading {
    // The texts of a table's second conditions block: added to the end of the first block's
    // texts of the same number, or put in their place.
    enum class TConditions { Appended, Replacing } Conditions;
    // A string value: its text ends at its first 0 byte, or is every byte its length announces.
    enum class TTextEnd { FirstZeroByte, AnnouncedLength } TextEnd;
    // The header: all of its bytes are read, or only the table count is looked at.
    enum class THeader { Whole, TableCountOnly } Header;
    // A file that ends before its last value, a string value of negative length or a table
    // with conditions but no columns: the standard error, or the reading stops there as at a
    // value of unknown kind, the file read only in part.
    enum class TFlaws { Fail, Stop } Flaws;
};

inline constexpr TBlockReading kDatabaseReading{
    TBlockReading::TConditions::Appended, TBlockReading::TTextEnd::FirstZeroByte,
    TBlockReading::THeader::Whole, TBlockReading::TFlaws::Fail};
inline constexpr TBlockReading kCarFileReading{
    TBlockReading::TConditions::Replacing, TBlockReading::TTextEnd::AnnouncedLength,
    TBlockReading::THeader::TableCountOnly, TBlockReading::TFlaws::Stop};

// Condition `condition` as a conditions block with `text` for it leaves it.
inline void TakeConditionText(const TBlockReading& reading, std::string& condition,
                              std::string_view text) {
    if (reading.Conditions == TBlockReading::TConditions::Appended) {
        condition += text;
    } else {
        condition = text;
    }
}

// The text of a string value whose announced bytes are `bytes`.
inline std::string_view TextOfStringValue(const TBlockReading& reading, std::string_view bytes) {
    return reading.TextEnd == TBlockReading::TTextEnd::FirstZeroByte
               ? bytes.substr(0, bytes.find('\0'))
               : bytes;
}

}  // namespace zr9

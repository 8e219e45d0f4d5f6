#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "ds/BlockReading.h"

namespace zr9 {

// Kinds of a value; the file's tag bytes 1, 2 and 16 map to the first three.
enum : std::uint8_t { kKindNone = 0, kKindInteger = 1, kKindFloat = 2, kKindString = 3 };

// One value: only the payload that its kind names is read or written.
struct TDsValue {
    std::uint8_t Kind = kKindNone;
    std::int32_t IntValue = 0;
    float FloatValue = 0.0f;
    std::string Text;
    bool operator==(const TDsValue&) const = default;
};

inline TDsValue IntegerValue(std::int32_t value) {
    return {kKindInteger, value, 0.0f, ""};
}
inline TDsValue TextValue(std::string text) {
    return {kKindString, 0, 0.0f, std::move(text)};
}

// A value as the reader of the block format finds it in the loaded file's bytes: its tag at
// Begin, then the bits of an integer or a float, or a string's length M and M bytes; End is
// where it ends. Verbatim tells that it is written back as those very bytes.
struct TDsLoadedValue {
    std::uint8_t Kind = kKindNone;
    bool Verbatim = false;
    std::uint32_t Bits = 0;  // a string's: M
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// A value as it stands in its list, its text not copied: valid until the list changes.
struct TDsValueView {
    std::uint8_t Kind = kKindNone;
    std::int32_t IntValue = 0;
    float FloatValue = 0.0f;
    std::string_view Text;
};

// The values of one column: rows numbered from 1 within a room fixed when the column is made
// ("Range check error" outside it). A row takes memory only once it is written, and then about
// what it takes in the file: its kind and four bytes. The room of a loaded column is mostly
// rows that no merge ever fills, and a file may announce far more rows than it holds.
class TDsValueList {
  public:
    TDsValueList();
    TDsValueList(const TDsValueList& other);
    TDsValueList& operator=(const TDsValueList& other);
    TDsValueList(TDsValueList&&) noexcept;
    TDsValueList& operator=(TDsValueList&&) noexcept;
    ~TDsValueList();

    std::int64_t Room() const { return room_; }
    bool Has(std::int64_t row) const { return row >= 1 && row <= room_; }
    // Makes the room exactly `room` rows; the rows past it are dropped.
    void Resize(std::int64_t room);

    // Row `row`: kind none until it is written. A copy, const so that no one takes an
    // assignment to it for a write.
    const TDsValue operator[](std::int64_t row) const;
    TDsValueView View(std::int64_t row) const;
    // Rows `first` on, as many as `views` holds, in one call: for a writer that reads every
    // row, as View does one row.
    void Views(std::int64_t first, std::span<TDsValueView> views) const;

    // The ways to change rows: one row, or rows `first` to `last` alike (none when `last` is
    // `first` - 1), as the update of a career adds the same new row many times.
    void Set(std::int64_t row, const TDsValue& value);
    void Fill(std::int64_t first, std::int64_t last, const TDsValue& value);

    // A list with room for exactly `rows` rows that holds the first of these, without copying
    // the rows past them: the rows a career keeps while the update rebuilds the rest.
    TDsValueList FirstRows(std::int64_t rows) const;

    // For the reader of the block format. Reserve makes room in memory for the rows a loaded
    // column fills, so that they take no more than that. AppendLoaded puts `values`, which
    // follow one another in `file`, in the rows after those written so far, a batch at a time.
    // A string's M bytes follow its length, then a terminator; its text ends as `textEnd`
    // says, and when that is just the M bytes, as a rule, the text stays in the loaded file's
    // bytes, which the list keeps.
    void Reserve(std::int64_t rows);
    void AppendLoaded(std::span<const TDsLoadedValue> values,
                      const std::shared_ptr<const std::string>& file,
                      TBlockReading::TTextEnd textEnd = TBlockReading::TTextEnd::FirstZeroByte);

    // For the writer: the rows from row 1 that hold verbatim values as loaded, unchanged since
    // (a string among them stays in the file's bytes), and the bytes they were read from,
    // which the writer may copy whole. Rows changed, dropped or copied apart are written one
    // by one.
    std::pair<std::int64_t, std::string_view> VerbatimRows() const;

    // The bytes of the texts the rows hold: what a writer sizes its output by.
    std::size_t TextBytes() const;

    bool operator==(const TDsValueList& other) const;

  private:
    struct Rows;
    Rows& Written(std::int64_t row);
    // The rows `first` to `last` once they may take `value`; none of them is verbatim any more.
    Rows& Writable(std::int64_t first, std::int64_t last, const TDsValue& value);
    void Check(std::int64_t row) const;

    std::unique_ptr<Rows> rows_;  // none until a row is written
    std::int32_t room_ = 0;
};

}  // namespace zr9

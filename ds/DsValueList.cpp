#include "ds/DsValueList.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#include "common/Error.h"
#include "ds/BlockReading.h"
#include "ds/ByteCodecs.h"

namespace zr9 {

namespace {

// A written row is a cell of five bytes: what it holds, then four bytes of payload.
constexpr std::size_t kCellSize = 5;
enum : std::uint8_t {
    kCellNone = 0,
    kCellInteger = 1,     // payload: the integer's bits
    kCellFloat = 2,       // payload: the float's bits
    kCellLoadedText = 3,  // payload: where the text's length stands in the loaded file, the
                          // text being exactly that many bytes
    kCellOwnText = 4,     // payload: where the text's length stands in the list's own texts
    kCellEmptyText = 5,
};

std::uint32_t PayloadOf(const char* cell) {
    std::uint32_t payload = 0;
    std::memcpy(&payload, cell + 1, sizeof payload);
    return payload;
}

void PutCell(char* cell, std::uint8_t what, std::uint32_t payload) {
    cell[0] = static_cast<char>(what);
    std::memcpy(cell + 1, &payload, sizeof payload);
}

// The cell of a value that holds no text or the empty one.
std::pair<std::uint8_t, std::uint32_t> CellOf(const TDsValue& value) {
    switch (value.Kind) {
        case kKindInteger:
            return {kCellInteger, static_cast<std::uint32_t>(value.IntValue)};
        case kKindFloat:
            return {kCellFloat, std::bit_cast<std::uint32_t>(value.FloatValue)};
        case kKindString:
            return {kCellEmptyText, 0};
        default:
            return {kCellNone, 0};
    }
}

// The M bytes after the little-endian length M at `offset`.
std::string_view BytesAfterLength(const std::string& file, std::size_t offset) {
    const auto* length = reinterpret_cast<const std::uint8_t*>(file.data() + offset);
    return {file.data() + offset + 4,
            static_cast<std::uint32_t>(BytesToInt32(length[0], length[1], length[2], length[3]))};
}

// The texts written since loading, each as a length in the machine's order and the bytes.
std::string_view OwnText(const std::string& texts, std::uint32_t offset) {
    std::uint32_t length = 0;
    std::memcpy(&length, texts.data() + offset, sizeof length);
    return {texts.data() + offset + sizeof length, length};
}

}  // namespace

struct TDsValueList::Rows {
    std::string cells;  // rows 1 to cells.size() / kCellSize
    std::shared_ptr<const std::string> file;
    std::string texts;
    std::size_t textsInUse = 0;  // the bytes of `texts` that rows still point at
    std::size_t textBytes = 0;   // the bytes of every row's text, wherever it stands
    // Rows 1 to `verbatim` are, unchanged, values loaded from the bytes
    // [verbatimBegin, verbatimEnd) of `file` that write back as those very bytes.
    std::int64_t verbatim = 0;
    std::size_t verbatimBegin = 0;
    std::size_t verbatimEnd = 0;

    char* Cell(std::int64_t row) { return &cells[static_cast<std::size_t>(row - 1) * kCellSize]; }
    // Row `row` and those after it may change: they are no longer verbatim, nor, for want of
    // the bytes the rows before end at, are those.
    void Changing(std::int64_t row) {
        if (row <= verbatim) {
            verbatim = 0;
        }
    }
    // Rows `first` on, just loaded from `values` of `from`, stay verbatim as far as they
    // continue the verbatim rows before them.
    void Loaded(std::int64_t first, std::span<const TDsLoadedValue> values,
                const std::shared_ptr<const std::string>& from) {
        if (verbatim != first - 1 || (file && file != from) ||
            (verbatim > 0 && verbatimEnd != values.front().Begin)) {
            return;
        }
        std::size_t kept = 0;
        const char* cell = Cell(first);
        while (kept < values.size() && values[kept].Verbatim && cell[0] != kCellOwnText) {
            ++kept;
            cell += kCellSize;
        }
        if (kept == 0) {
            return;
        }
        if (!file) {
            file = from;
        }
        verbatimBegin = verbatim == 0 ? values.front().Begin : verbatimBegin;
        verbatimEnd = values[kept - 1].End;
        verbatim += static_cast<std::int64_t>(kept);
    }
    const char* Cell(std::int64_t row) const {
        return &cells[static_cast<std::size_t>(row - 1) * kCellSize];
    }
    std::int64_t Count() const { return static_cast<std::int64_t>(cells.size() / kCellSize); }

    // Empties a cell, letting go of its text.
    void Clear(char* cell) {
        switch (static_cast<std::uint8_t>(cell[0])) {
            case kCellOwnText: {
                const std::size_t size = OwnText(texts, PayloadOf(cell)).size();
                textsInUse -= sizeof(std::uint32_t) + size;
                textBytes -= size;
                break;
            }
            case kCellLoadedText:
                textBytes -= BytesAfterLength(*file, PayloadOf(cell)).size();
                break;
            default:
                break;
        }
        PutCell(cell, kCellNone, 0);
    }

    // The value a cell holds, its text not copied.
    TDsValueView ViewOf(const char* cell) const {
        const std::uint32_t payload = PayloadOf(cell);
        TDsValueView value;
        switch (static_cast<std::uint8_t>(cell[0])) {
            case kCellInteger:
                value.Kind = kKindInteger;
                value.IntValue = static_cast<std::int32_t>(payload);
                break;
            case kCellFloat:
                value.Kind = kKindFloat;
                std::memcpy(&value.FloatValue, &payload, sizeof payload);
                break;
            case kCellLoadedText:
                value.Kind = kKindString;
                value.Text = BytesAfterLength(*file, payload);
                break;
            case kCellOwnText:
                value.Kind = kKindString;
                value.Text = OwnText(texts, payload);
                break;
            case kCellEmptyText:
                value.Kind = kKindString;
                break;
            default:
                break;
        }
        return value;
    }

    // Makes an empty cell the string whose length M stands at `offset` of `from`, followed by
    // the M bytes and a terminator (none when M is 0). The text is the M bytes, or ends at the
    // first 0 byte among them and the terminator; as a rule it is just the M bytes, and then
    // the cell refers to them.
    void PutLoadedText(char* cell, const std::shared_ptr<const std::string>& from,
                       std::size_t offset, std::uint32_t length, TBlockReading::TTextEnd textEnd) {
        if (length == 0) {
            PutCell(cell, kCellEmptyText, 0);
            return;
        }
        const char* bytes = from->data() + offset + 4;
        const bool wholeText = textEnd == TBlockReading::TTextEnd::AnnouncedLength;
        const bool announced =
            wholeText || (bytes[length] == '\0' && !std::memchr(bytes, 0, length));
        if (!announced || (file && file != from) ||
            offset > std::numeric_limits<std::uint32_t>::max()) {
            // Not the announced bytes, or ones the cell cannot refer to: the text is copied.
            const std::string_view text =
                wholeText ? std::string_view(bytes, length)
                          : TextOfStringValue(kDatabaseReading,
                                              std::string_view(bytes, length + std::size_t{1}));
            PutCell(cell, text.empty() ? kCellEmptyText : kCellOwnText,
                    text.empty() ? 0 : AddText(text, 1));
            return;
        }
        if (!file) {
            file = from;
        }
        PutCell(cell, kCellLoadedText, static_cast<std::uint32_t>(offset));
        textBytes += length;
    }

    // Adds one or more copies of the text one after another; gives where the first stands.
    std::uint32_t AddText(std::string_view text, std::size_t copies) {
        // Rows written again and again (the merges rebuild theirs at every save) leave texts
        // behind: once they outweigh the live ones, only the live ones are kept.
        if (texts.size() > 2 * textsInUse + 4096) {
            Compact();
        }
        const std::size_t offset = texts.size();
        const std::size_t each = sizeof(std::uint32_t) + text.size();
        const std::size_t added = each * copies;
        if (offset + added > std::numeric_limits<std::uint32_t>::max()) {
            throw RangeCheckError().WithDetail("the texts of a column exceed 4 GB");
        }
        const auto length = static_cast<std::uint32_t>(text.size());
        texts.resize(offset + added);
        char* const first = texts.data() + offset;
        std::memcpy(first, &length, sizeof length);
        std::memcpy(first + sizeof length, text.data(), text.size());
        // The copies made so far are copied behind them: a few long copies, not many short.
        for (std::size_t made = each; made < added; made *= 2) {
            std::memcpy(first + made, first, std::min(made, added - made));
        }
        textsInUse += added;
        textBytes += text.size() * copies;
        return static_cast<std::uint32_t>(offset);
    }

    void Compact() {
        std::string kept;
        kept.reserve(textsInUse);
        for (std::int64_t r = 1; r <= Count(); ++r) {
            char* cell = Cell(r);
            if (static_cast<std::uint8_t>(cell[0]) == kCellOwnText) {
                const std::string_view text = OwnText(texts, PayloadOf(cell));
                PutCell(cell, kCellOwnText, static_cast<std::uint32_t>(kept.size()));
                const auto length = static_cast<std::uint32_t>(text.size());
                kept.append(reinterpret_cast<const char*>(&length), sizeof length);
                kept.append(text);
            }
        }
        texts = std::move(kept);
        textsInUse = texts.size();
    }
};

TDsValueList::TDsValueList(const TDsValueList& other) : room_(other.room_) {
    if (other.rows_) {
        rows_ = std::make_unique<Rows>(*other.rows_);
    }
}

TDsValueList& TDsValueList::operator=(const TDsValueList& other) {
    TDsValueList copy(other);
    *this = std::move(copy);
    return *this;
}

TDsValueList::TDsValueList() = default;
TDsValueList::TDsValueList(TDsValueList&&) noexcept = default;
TDsValueList& TDsValueList::operator=(TDsValueList&&) noexcept = default;
TDsValueList::~TDsValueList() = default;

void TDsValueList::Check(std::int64_t row) const {
    if (!Has(row)) {
        throw RangeCheckError();
    }
}

void TDsValueList::Resize(std::int64_t room) {
    if (room < 0 || room > std::numeric_limits<std::int32_t>::max()) {
        throw RangeCheckError();
    }
    room_ = static_cast<std::int32_t>(room);
    if (!rows_ || rows_->Count() <= room) {
        return;
    }
    rows_->Changing(room + 1);
    for (std::int64_t r = room + 1; r <= rows_->Count(); ++r) {
        rows_->Clear(rows_->Cell(r));
    }
    rows_->cells.resize(static_cast<std::size_t>(room) * kCellSize);
}

TDsValueList::Rows& TDsValueList::Written(std::int64_t row) {
    if (!rows_) {
        rows_ = std::make_unique<Rows>();
    }
    if (rows_->Count() < row) {
        rows_->cells.resize(static_cast<std::size_t>(row) * kCellSize,
                            static_cast<char>(kCellNone));
    }
    return *rows_;
}

TDsValueView TDsValueList::View(std::int64_t row) const {
    Check(row);
    if (!rows_ || rows_->Count() < row) {
        return {};
    }
    return rows_->ViewOf(rows_->Cell(row));
}

void TDsValueList::Views(std::int64_t first, std::span<TDsValueView> views) const {
    if (views.empty()) {
        return;
    }
    const auto last = first + static_cast<std::int64_t>(views.size()) - 1;
    Check(first);
    Check(last);
    const std::int64_t written = rows_ ? std::min(rows_->Count(), last) : 0;
    auto view = views.begin();
    for (std::int64_t r = first; r <= written; ++r) {
        *view++ = rows_->ViewOf(rows_->Cell(r));
    }
    std::fill(view, views.end(), TDsValueView{});
}

const TDsValue TDsValueList::operator[](std::int64_t row) const {
    const TDsValueView view = View(row);
    return {view.Kind, view.IntValue, view.FloatValue, std::string(view.Text)};
}

TDsValueList::Rows& TDsValueList::Writable(std::int64_t first, std::int64_t last,
                                           const TDsValue& value) {
    Check(first);
    Check(last);
    if (value.Kind > kKindString) {
        throw RangeCheckError().WithDetail("a value of kind " + std::to_string(value.Kind));
    }
    Rows& rows = Written(last);
    rows.Changing(first);
    return rows;
}

void TDsValueList::Set(std::int64_t row, const TDsValue& value) {
    Rows& rows = Writable(row, row, value);
    char* cell = rows.Cell(row);
    rows.Clear(cell);
    if (value.Kind == kKindString && !value.Text.empty()) {
        PutCell(cell, kCellOwnText, rows.AddText(value.Text, 1));
    } else {
        const auto [what, payload] = CellOf(value);
        PutCell(cell, what, payload);
    }
}

void TDsValueList::Fill(std::int64_t first, std::int64_t last, const TDsValue& value) {
    if (last < first) {
        return;
    }
    // Rows past those written so far hold nothing to let go of.
    const std::int64_t written = rows_ ? rows_->Count() : 0;
    Rows& rows = Writable(first, last, value);
    for (std::int64_t r = first; r <= std::min(last, written); ++r) {
        rows.Clear(rows.Cell(r));
    }
    if (value.Kind == kKindString && !value.Text.empty()) {
        const auto copies = static_cast<std::size_t>(last - first + 1);
        std::uint32_t text = rows.AddText(value.Text, copies);
        for (std::int64_t r = first; r <= last; ++r) {
            PutCell(rows.Cell(r), kCellOwnText, text);
            text += static_cast<std::uint32_t>(sizeof(std::uint32_t) + value.Text.size());
        }
        return;
    }
    const auto [what, payload] = CellOf(value);
    for (std::int64_t r = first; r <= last; ++r) {
        PutCell(rows.Cell(r), what, payload);
    }
}

TDsValueList TDsValueList::FirstRows(std::int64_t rows) const {
    TDsValueList first;
    first.Resize(rows);
    const std::int64_t kept = rows_ ? std::min(rows, rows_->Count()) : 0;
    if (kept == 0) {
        return first;
    }
    first.rows_ = std::make_unique<Rows>();
    Rows& to = *first.rows_;
    to.file = rows_->file;
    to.cells.assign(rows_->cells, 0, static_cast<std::size_t>(kept) * kCellSize);
    // The texts of the rows left behind stay behind.
    for (std::int64_t r = 1; r <= kept; ++r) {
        char* cell = to.Cell(r);
        switch (static_cast<std::uint8_t>(cell[0])) {
            case kCellOwnText:
                PutCell(cell, kCellOwnText, to.AddText(OwnText(rows_->texts, PayloadOf(cell)), 1));
                break;
            case kCellLoadedText:
                to.textBytes += BytesAfterLength(*to.file, PayloadOf(cell)).size();
                break;
            default:
                break;
        }
    }
    return first;
}

void TDsValueList::Reserve(std::int64_t rows) {
    const std::int64_t reserved = std::min<std::int64_t>(rows, room_);
    if (reserved <= 0) {
        return;
    }
    if (!rows_) {
        rows_ = std::make_unique<Rows>();
    }
    rows_->cells.reserve(static_cast<std::size_t>(reserved) * kCellSize);
}

void TDsValueList::AppendLoaded(std::span<const TDsLoadedValue> values,
                                const std::shared_ptr<const std::string>& file,
                                TBlockReading::TTextEnd textEnd) {
    if (values.empty()) {
        return;
    }
    const std::int64_t first = (rows_ ? rows_->Count() : 0) + 1;
    const std::int64_t last = first + static_cast<std::int64_t>(values.size()) - 1;
    Check(last);
    Rows& rows = Written(last);
    char* cell = rows.Cell(first);
    for (const TDsLoadedValue& value : values) {
        switch (value.Kind) {
            case kKindInteger:
                PutCell(cell, kCellInteger, value.Bits);
                break;
            case kKindFloat:
                PutCell(cell, kCellFloat, value.Bits);
                break;
            case kKindString:
                // The length follows the tag.
                rows.PutLoadedText(cell, file, value.Begin + 1, value.Bits, textEnd);
                break;
            default:
                throw RangeCheckError().WithDetail("a value of kind " + std::to_string(value.Kind));
        }
        cell += kCellSize;
    }
    rows.Loaded(first, values, file);
}

std::pair<std::int64_t, std::string_view> TDsValueList::VerbatimRows() const {
    if (!rows_ || rows_->verbatim == 0) {
        return {0, {}};
    }
    return {rows_->verbatim,
            std::string_view(*rows_->file)
                .substr(rows_->verbatimBegin, rows_->verbatimEnd - rows_->verbatimBegin)};
}

std::size_t TDsValueList::TextBytes() const {
    return rows_ ? rows_->textBytes : 0;
}

bool TDsValueList::operator==(const TDsValueList& other) const {
    if (room_ != other.room_) {
        return false;
    }
    const auto written = [](const TDsValueList& list) {
        return list.rows_ ? list.rows_->Count() : 0;
    };
    for (std::int64_t r = 1; r <= std::max(written(*this), written(other)); ++r) {
        if ((*this)[r] != other[r]) {
            return false;
        }
    }
    return true;
}

}  // namespace zr9

#include "ds/TextRef.h"

#include <limits>

#include "common/Error.h"
#include "ds/DatabaseLayout.h"
#include "platform/Cp1252.h"

namespace zr9 {

namespace {

// Appends the decimal digit `c` to `value`, failing on anything but a digit or on overflow.
std::int32_t AppendDigit(std::int32_t value, char c) {
    if (c < '0' || c > '9') {
        throw InvalidInteger(std::string(1, c));
    }
    const std::int64_t next = std::int64_t{value} * 10 + (c - '0');
    if (next > std::numeric_limits<std::int32_t>::max()) {
        throw IntegerOverflow();
    }
    return static_cast<std::int32_t>(next);
}

// Text number `number`, or "" for a row that holds no text (also one past the room).
std::string GameText(const TDsDatabase& db, std::int64_t number) {
    const TDsValueList& texts = db.Tables[kTextTable].Columns[kTextColumn].Values;
    const std::int64_t row = number + 1;
    return texts.Has(row) ? std::string(texts.View(row).Text) : std::string();
}

}  // namespace

std::string ResolveTextRef(const TDsDatabase& db, std::string_view text) {
    if (text.size() < 2) {
        return {};
    }
    if (text[0] != '[') {
        return std::string(text);
    }
    // Positions count from 0 here; the digits run from position 1 until "]" or ":", and the
    // last character is never taken as a digit.
    std::int32_t number = 0;
    std::size_t p = 1;
    do {
        number = AppendDigit(number, text[p]);
        ++p;
    } while (p < text.size() - 1 && text[p] != ']' && text[p] != ':');
    if (p < text.size() && text[p] == ':') {
        return {};
    }
    const std::string_view rest = p + 1 < text.size() ? text.substr(p + 1) : std::string_view();
    return GameText(db, number) + std::string(rest);
}

std::string ResolveTextRefAt(const TDsDatabase& db, std::int64_t t, std::int64_t c,
                             std::int64_t r) {
    const std::string text = ValueAt(db, t, c, r).Text;
    try {
        return ResolveTextRef(db, text);
    } catch (Error& error) {
        throw error
            .WithDetail("the text reference \"" + Cp1252ToUtf8(text) + "\" in " +
                        PlaceText(t, c, r))
            .InFile(db.File);
    }
}

}  // namespace zr9

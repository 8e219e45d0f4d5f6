/*
 * Turns the tool's texts and database values into JSON values; a value of none of the three known
 * kinds becomes null.
 */
#include "cli/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/Cp1252.h"

namespace zr9::cli {

Json JsonText(std::string_view cp1252) {
    return Cp1252ToUtf8(cp1252);
}

namespace {
// The double whose shortest decimal form is the float's: 0.1f prints as 0.1, not as
// 0.10000000149011612.
double ShortestDouble(float value) {
    // The float's shortest decimal is read back as a double; the std::string adds the terminating
    // zero that strtod needs.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}
}  // namespace

Json JsonValue(const TDsValueView& value) {
    switch (value.Kind) {
        case kKindInteger:
            return value.IntValue;
        case kKindFloat:
            // JSON has no spelling for infinity or NaN.
            return std::isfinite(value.FloatValue) ? Json(ShortestDouble(value.FloatValue))
                                                   : Json(nullptr);
        case kKindString:
            return JsonText(value.Text);
        default:
            return nullptr;
    }
}

}  // namespace zr9::cli

#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "ds/DsModel.h"

namespace zr9::cli {

// JSON objects keep their keys in the order written, as the output formats list them.
using Json = nlohmann::ordered_json;

// A Windows-1252 text of the tool as a JSON string (UTF-8).
Json JsonText(std::string_view cp1252);

// A value by its kind: an integer, a number with a fraction or exponent, or a string.
Json JsonValue(const TDsValueView& value);

}  // namespace zr9::cli

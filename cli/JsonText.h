#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "ds/DsModel.h"

namespace zr9::cli {

// A Windows-1252 text of the tool as a JSON string (UTF-8).
nlohmann::json JsonText(std::string_view cp1252);

// A value by its kind: an integer, a number with a fraction or exponent, or a string.
nlohmann::json JsonValue(const TDsValue& value);

}  // namespace zr9::cli

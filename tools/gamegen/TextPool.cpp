#include "tools/gamegen/TextPool.h"

#include <array>

#include "common/ZeroPadNumber.h"
#include "tools/gamegen/BlockFileBuilder.h"

namespace zr9::gamegen {

namespace {
// Texts of the menus that come before any content, as in the game's own table.
constexpr std::array<std::string_view, 12> kMenuTexts{
    "",        "Start race", "Options",  "Quit",    "Garage",      "Career",
    "Profile", "Back",       "Continue", "Loading", "Gr\366\337e", "Sound"};
}  // namespace

TTextPool::TTextPool() : texts_(kMenuTexts.begin(), kMenuTexts.end()) {}

std::string TTextPool::Reference(std::string text, std::string_view after) {
    texts_.push_back(std::move(text));
    return "[" + std::to_string(texts_.size() - 1) + "]" + std::string(after);
}

TBlockTable TTextPool::TextTable(TRandom& random, std::int32_t id) const {
    TBlockTable table = MakeTable(id, "Texte");
    const std::int32_t rows = Count();
    table.Columns.push_back(
        MakeColumn(1, "Nr", rows, [](std::int32_t r) { return MakeInteger(r - 1); }));
    table.Columns.push_back(MakeColumn(2, "Key", rows, [](std::int32_t r) {
        return MakeString("TXT_" + ZeroPadNumber(r - 1, 4));
    }));
    table.Columns.push_back(MakeColumn(3, "Text", rows, [&](std::int32_t r) {
        return MakeString(texts_[static_cast<std::size_t>(r - 1)]);
    }));
    table.Columns.push_back(MakeColumn(
        4, "Uebersetzt", rows, [&](std::int32_t) { return MakeInteger(random.Between(0, 1)); }));
    return table;
}

}  // namespace zr9::gamegen

#include "tools/gamegen/InventedNames.h"

#include <array>
#include <numeric>
#include <span>

namespace zr9::gamegen {

namespace {

using namespace std::string_view_literals;

// Letters beyond ASCII are Windows-1252 bytes in octal escapes, which end after three digits.

// Every fourth first word holds a letter beyond ASCII, so any four names in a row show one.
constexpr std::array kPlaceFirst{
    "\311lan"sv,   "Coral"sv,  "Frost"sv,   "Red"sv,      "Br\366sel"sv, "Harbour"sv,
    "Pine"sv,      "Sun"sv,    "\330de"sv,  "Amber"sv,    "ember"sv,     "Grey"sv,
    "Se\361ora"sv, "Iron"sv,   "Salt"sv,    "_Backlot"sv, "V\345gsk"sv,  "Cinder"sv,
    "Moss"sv,      "Quartz"sv, "C\364te"sv, "Tidal"sv,    "Hollow"sv,    "Larch"sv};
constexpr std::array kPlaceSecond{
    "Valley"sv, "Bay"sv,    "Ridge"sv, "Canyon"sv, "Flats"sv,  "Pass"sv,  "Hills"sv,   "Coast"sv,
    "Marsh"sv,  "Summit"sv, "Dunes"sv, "Forest"sv, "Quarry"sv, "Delta"sv, "Heights"sv, "Basin"sv};
constexpr std::array kTrackKinds{"Sprint"sv, "Circuit"sv, "Loop"sv, "Hillclimb"sv,
                                 "Dash"sv,   "Ring"sv,    "Run"sv,  "Trail"sv};
constexpr std::array kBrands{"Vexa"sv,    "Korrin"sv, "Aldmere"sv, "C\351lerin"sv,
                             "Solvane"sv, "Tarrow"sv, "Quillon"sv, "V\345lund"sv,
                             "Merrik"sv,  "Ostrel"sv, "Haskel"sv,  "N\370rdlin"sv,
                             "Pellam"sv,  "Rusk"sv,   "Dorne"sv,   "Zw\344ger"sv};
constexpr std::array kModels{
    "Torrent"sv, "Strix"sv, "Marrow"sv, "Velox"sv, "Cobble"sv,  "Fennel"sv, "Gale"sv,  "Hornet"sv,
    "Ibex"sv,    "Jolt"sv,  "Kiln"sv,   "Lumen"sv, "Mistral"sv, "Nimbus"sv, "Orbit"sv, "Pike"sv,
    "Quill"sv,   "Rook"sv,  "Sable"sv,  "Thorn"sv, "Umber"sv,   "Vane"sv,   "Wisp"sv,  "Yarrow"sv,
    "Zephon"sv,  "Arc"sv,   "Brio"sv,   "Cairn"sv, "Drift"sv,   "Ember"sv,  "Flint"sv, "Grit"sv};
// Every fourth word from the third on holds a letter beyond ASCII.
constexpr std::array kMissionFirst{"Rookie"sv, "Gravel"sv,  "Gro\337e"sv,    "Coastal"sv,
                                   "Summit"sv, "Harbour"sv, "\311tape"sv,    "Alpine"sv,
                                   "Dust"sv,   "Thunder"sv, "Br\373l\351"sv, "Twilight"sv};
constexpr std::array kMissionSecond{"Cup"sv,      "Challenge"sv, "Series"sv, "Trophy"sv,
                                    "Gauntlet"sv, "Sprint"sv,    "Duel"sv,   "Classic"sv};
constexpr std::array kGivenNames{"Kal"sv,  "Tove"sv, "J\351r\364me"sv, "Mira"sv,
                                 "Otto"sv, "Ines"sv, "Bj\366rn"sv,     "Lale"sv};
constexpr std::array kFamilyNames{"Westrin"sv, "Ahrn"sv,      "Baly"sv, "Okafor"sv,
                                  "Dunmore"sv, "Lindqvist"sv, "Sato"sv, "Ferreira"sv};
constexpr std::array kProfiles{"Mika"sv, "Jonna"sv, "\305sa"sv,   "Teo"sv,
                               "Bram"sv, "Oda"sv,   "R\372ni"sv,  "Lis"sv,
                               "Pip"sv,  "Sten"sv,  "No\351mi"sv, "Yara"sv};

// Pair `index` of first x second words. Within one round of first.size() * second.size()
// indexes every pair comes once; later rounds append their number.
std::string Composed(std::span<const std::string_view> first,
                     std::span<const std::string_view> second, std::int32_t index,
                     std::string_view separator) {
    const auto f = static_cast<std::int64_t>(first.size());
    const auto s = static_cast<std::int64_t>(second.size());
    const std::int64_t round = index / (f * s);
    const std::int64_t n = index % (f * s);
    const std::int64_t a = n % f;
    const std::int64_t k = n / f;
    // A step coprime to s walks through every second word once for each first word, while
    // neighbouring indexes still get different second words.
    std::int64_t step = 3 * f + 1;
    while (std::gcd(step, s) != 1) {
        ++step;
    }
    const std::int64_t b = (k * step + 3 * a) % s;
    std::string name(first[static_cast<std::size_t>(a)]);
    name += separator;
    name += second[static_cast<std::size_t>(b)];
    if (round > 0) {
        name += ' ' + std::to_string(round + 1);
    }
    return name;
}

std::string Numbered(std::span<const std::string_view> words, std::int32_t index) {
    const auto count = static_cast<std::int32_t>(words.size());
    std::string name(words[static_cast<std::size_t>(index % count)]);
    if (index >= count) {
        name += ' ' + std::to_string(index / count + 1);
    }
    return name;
}

}  // namespace

std::string SceneryName(std::int32_t index) {
    return Composed(kPlaceFirst, kPlaceSecond, index, " ");
}

std::string TrackName(std::string_view scenery, std::int32_t track) {
    return std::string(scenery) + ' ' + Numbered(kTrackKinds, track);
}

std::string CarBrand(std::int32_t index) {
    return std::string(kBrands[static_cast<std::size_t>(index) % kBrands.size()]);
}

std::string CarModel(std::int32_t index) {
    // The brand walks with the index, so the model only needs to differ within one brand;
    // brands start at different models.
    const auto brands = static_cast<std::int32_t>(kBrands.size());
    const auto models = static_cast<std::int32_t>(kModels.size());
    const std::int32_t k = index / brands;
    const std::int32_t shifted = (k % models + 5 * (index % brands)) % models;
    return Numbered(kModels, shifted + models * (k / models));
}

std::string MissionName(std::int32_t index) {
    return Composed(kMissionFirst, kMissionSecond, index, " ");
}

std::string PersonName(std::int32_t index) {
    return Composed(kGivenNames, kFamilyNames, index, " ");
}

std::string ProfileName(std::int32_t index) {
    return Numbered(kProfiles, index);
}

std::int32_t PlainSceneryNames() {
    return static_cast<std::int32_t>(kPlaceFirst.size() * kPlaceSecond.size());
}
std::int32_t PlainCarNames() {
    return static_cast<std::int32_t>(kBrands.size() * kModels.size());
}
std::int32_t PlainMissionNames() {
    return static_cast<std::int32_t>(kMissionFirst.size() * kMissionSecond.size());
}
std::int32_t PlainProfileNames() {
    return static_cast<std::int32_t>(kProfiles.size());
}

std::string ContactOf(std::string_view person) {
    std::string address;
    for (const char c : person) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            address += static_cast<char>(c | 0x20);
        } else if (c == ' ') {
            address += '.';
        }
    }
    return address + "@example.org";
}

}  // namespace zr9::gamegen

#include "state/ListLines.h"

#include <algorithm>

#include "ds/DatabaseLayout.h"
#include "ds/TextRef.h"

namespace zr9 {

std::string VisiblePart(const std::string& line) {
    return line.substr(0, line.find(ItemPad));
}

namespace {

std::int32_t StockCarValue(const TState& state, std::int32_t column, std::int32_t car) {
    return ValueAt(state.Database, kCarTable, column, kStockCars.RecordRow(car)).IntValue;
}

}  // namespace

int ProfileLine(int profile) {
    return profile - 1;
}

int ProfileOnLine(int line) {
    return line + 1;
}

int MissionLine(int mission) {
    return mission - 1;
}

int MissionOnLine(int line) {
    return line + 1;
}

int SceneryLine(TItemRef scenery) {
    return scenery.Addon ? kStockSceneryLines + scenery.Number - 1 : scenery.Number - 1;
}

TItemRef SceneryOnLine(int line) {
    if (line < kStockSceneryLines) {
        return {false, line + 1};
    }
    return {true, line - kStockSceneryLines + 1};
}

std::string StockSceneryLineText(const TState& state, int scenery) {
    return kStockItemMarker +
           ResolveTextRefAt(state.Database, kSceneryTable, kSceneryNameColumn,
                            kStockSceneries.RecordRow(scenery)) +
           ItemPad + std::to_string(scenery);
}

std::string AddonSceneryLineText(const TState& state, int scenery) {
    return " " + state.Sceneries[scenery].Name + ItemPad + std::to_string(scenery);
}

std::string MissionLineText(const TMission& mission) {
    return mission.FileName + " " + mission.Name;
}

std::vector<std::int64_t> StockTrackRows(const TState& state, int scenery) {
    std::vector<std::int64_t> rows;
    for (std::int64_t row = 1; row <= kStockTrackRows; ++row) {
        if (ValueAt(state.Database, kTrackTable, kTrackSceneryColumn, row).IntValue == scenery) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::string StockTrackLineText(const TState& state, int track, std::int64_t row) {
    return std::to_string(track) + ". " +
           ResolveTextRef(state.Database,
                          ValueAt(state.Database, kTrackTable, kTrackNameColumn, row).Text) +
           ItemPad + std::to_string(row);
}

std::string AddonTrackLineText(const TScenery& scenery, int track) {
    return std::to_string(track) + ". " + scenery.Tracks[track].Name;
}

std::string CarName(const TState& state, TItemRef car) {
    if (car.Addon) {
        return state.Cars[car.Number].DisplayName;
    }
    const std::int64_t row = kStockCars.RecordRow(car.Number);
    return ValueAt(state.Database, kCarTable, kStockCarBrandColumn, row).Text + " " +
           ValueAt(state.Database, kCarTable, kStockCarModelColumn, row).Text;
}

std::int32_t CarScore(const TState& state, TItemRef car) {
    return car.Addon ? state.Cars[car.Number].Score
                     : StockCarValue(state, kStockCarScoreColumn, car.Number);
}

std::int32_t CarMenuClass(const TState& state, TItemRef car) {
    return car.Addon ? state.Cars[car.Number].MenuClass
                     : StockCarValue(state, kStockCarMenuClassColumn, car.Number);
}

std::string CarLineText(const TState& state, TItemRef car) {
    return (car.Addon ? kAddonCarMarker : kStockItemMarker) + CarName(state, car) + ItemPad +
           std::to_string(car.Number);
}

std::string CarMenuLineText(const TState& state, TItemRef car) {
    return CarLineText(state, car) + " " + std::to_string(CarScore(state, car));
}

int CarMenuLine(const TState& state, TItemRef car) {
    const auto found = std::find(state.CarMenu.begin(), state.CarMenu.end(), car);
    return found == state.CarMenu.end() ? -1 : static_cast<int>(found - state.CarMenu.begin());
}

}  // namespace zr9

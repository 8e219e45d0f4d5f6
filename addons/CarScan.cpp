#include "addons/CarScan.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "addons/CarFile.h"
#include "addons/ScanSupport.h"
#include "common/GameFiles.h"
#include "common/ReadAhead.h"
#include "ds/DatabaseLayout.h"
#include "state/FolderLookups.h"
#include "state/ListLines.h"
#include "state/SortedListOrder.h"

namespace zr9 {

namespace {

// The car menu has one group per class 1 to 2048; other classes are in no group.
constexpr std::int32_t kMaxMenuClass = 2048;

// A car with what the car menu groups and orders it by.
struct TMenuCar {
    TItemRef Car;
    std::int32_t Score = 0;
    std::int32_t MenuClass = 0;
};
using TMenuGroup = std::vector<TMenuCar>;

std::string DisplayNameOf(const TCar& car) {
    return car.Brand.empty() ? " " + car.Model : " " + car.Brand + " " + car.Model;
}

std::vector<TCandidate> CarFolders(const TState& state, ScanReport& report,
                                   const std::filesystem::path& folder, int readThreads) {
    std::vector<TCandidate> entries =
        ListCandidates(report, folder, kCarsFolder, readThreads, FolderHolding(state, kCarFile));
    if (entries.size() > static_cast<std::size_t>(kMaxCars)) {
        throw RangeCheckError().WithDetail("\"" + std::string(kCarsFolder) + "\" holds " +
                                           std::to_string(entries.size()) + " cars; at most " +
                                           std::to_string(kMaxCars) + " fit");
    }
    return entries;
}

void ReportDamage(TState& state, ScanReport& report, const std::string& folder,
                  const TCarFileDamage& damage) {
    report.Message("\"" + std::string(kCarsFolder) + "\\" + folder + "\\" + kCarFile +
                       "\" is damaged at byte " + std::to_string(damage.Offset) + ": " +
                       damage.Detail +
                       ". The values after it are left empty, and ZR9 Manager closes "
                       "after the start-up.",
                   "Error");
    // Whatever the damage, the tool ends once the start-up is over, writing nothing.
    state.CloseRequested = true;
}

// A car as its file gives it, and the file's damage.
struct TCarRead {
    TCar Car;
    std::optional<TCarFileDamage> Damage;
};

// Reads the add-on cars, reporting them in listing order.
void ReadAddonCars(TState& state, ScanReport& report, const std::filesystem::path& folder,
                   int readThreads) {
    const std::vector<TCandidate> entries = CarFolders(state, report, folder, readThreads);
    state.CarCount = static_cast<std::int32_t>(entries.size());
    for (int n = 1; n <= state.CarCount; ++n) {
        state.Cars[n].Folder = entries[static_cast<std::size_t>(n - 1)].Name;
    }
    ReadAhead<TCarRead> reads(entries.size(), readThreads, [&](std::size_t i) {
        TCarRead read{state.Cars[static_cast<std::int64_t>(i) + 1], {}};
        read.Damage = ReadCarFile(entries[i].File, read.Car);
        return read;
    });
    for (int n = 1; n <= state.CarCount; ++n) {
        report.Item(ScanItemText(n, state.CarCount, state.Cars[n].Folder));
        TCarRead read = reads.Take(static_cast<std::size_t>(n - 1));
        TCar& car = state.Cars[n];
        car = std::move(read.Car);
        if (read.Damage) {
            ReportDamage(state, report, car.Folder, *read.Damage);
        }
        car.DisplayName = DisplayNameOf(car);
    }
}

// The number of the last stock row: the values of the model column (row 1 is not a car).
std::int32_t LastStockRow(const TDsDatabase& db) {
    return db.Tables[kCarTable].Columns[kStockCarModelColumn].ValueCount;
}

// Every car: the stock rows by row, then the add-ons by number.
std::vector<TMenuCar> AllCars(const TState& state) {
    std::vector<TMenuCar> cars;
    for (std::int32_t r = kStockCars.FirstRecordRow; r <= LastStockRow(state.Database); ++r) {
        const TItemRef car{false, kStockCars.RecordOfRow(r)};
        cars.push_back({car, CarScore(state, car), CarMenuClass(state, car)});
    }
    for (std::int32_t n = 1; n <= state.CarCount; ++n) {
        cars.push_back({{true, n}, state.Cars[n].Score, state.Cars[n].MenuClass});
    }
    return cars;
}

// The drop-down list's order: sorted by the lines' texts. No two lines are equal: the marker
// and the hidden number tell every car apart.
std::vector<TItemRef> CarListOrder(const TState& state, const std::vector<TMenuCar>& cars) {
    std::vector<std::pair<std::string, TItemRef>> lines;
    lines.reserve(cars.size());
    for (const TMenuCar& car : cars) {
        lines.emplace_back(CarLineText(state, car.Car), car.Car);
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return SortsBefore(a.first, b.first); });
    std::vector<TItemRef> order;
    order.reserve(lines.size());
    for (const auto& line : lines) {
        order.push_back(line.second);
    }
    return order;
}

// The groups of the car menu, each in the order the cars are given (stock rows by row, then
// add-ons by number): one per menu class that has cars, by class.
std::vector<TMenuGroup> MenuGroups(const std::vector<TMenuCar>& cars) {
    std::vector<const TMenuCar*> grouped;
    for (const TMenuCar& car : cars) {
        if (car.MenuClass >= 1 && car.MenuClass <= kMaxMenuClass) {
            grouped.push_back(&car);
        }
    }
    std::stable_sort(grouped.begin(), grouped.end(), [](const TMenuCar* a, const TMenuCar* b) {
        return a->MenuClass < b->MenuClass;
    });
    std::vector<TMenuGroup> groups;
    for (std::size_t i = 0; i < grouped.size(); ++i) {
        if (i == 0 || grouped[i]->MenuClass != grouped[i - 1]->MenuClass) {
            groups.emplace_back();
        }
        groups.back().push_back(*grouped[i]);
    }
    return groups;
}

// The car menu as the game shows it: each group in ascending score, the groups by their
// lowest score, equal scores keeping their order; an empty entry before each group.
std::vector<std::optional<TItemRef>> CarMenu(const std::vector<TMenuCar>& cars) {
    std::vector<TMenuGroup> groups = MenuGroups(cars);
    for (TMenuGroup& group : groups) {
        std::stable_sort(group.begin(), group.end(),
                         [](const TMenuCar& a, const TMenuCar& b) { return a.Score < b.Score; });
    }
    std::stable_sort(groups.begin(), groups.end(), [](const TMenuGroup& a, const TMenuGroup& b) {
        return a.front().Score < b.front().Score;
    });
    std::vector<std::optional<TItemRef>> menu;
    for (const TMenuGroup& group : groups) {
        menu.emplace_back();
        for (const TMenuCar& car : group) {
            menu.emplace_back(car.Car);
        }
    }
    return menu;
}

}  // namespace

void ScanCars(TState& state, ScanReport& report, int readThreads) {
    state.CarCount = 0;
    const auto folder = ResolveInGame(state, kCarsFolder);
    if (!FolderExists(folder)) {
        report.Message(FolderNotFoundText(std::string(kCarsFolder) + "\\"), "Warning");
        return;
    }
    ReadAddonCars(state, report, folder, readThreads);
    // Within a menu class the stock rows come first, then the add-ons.
    const std::vector<TMenuCar> cars = AllCars(state);
    state.CarList = CarListOrder(state, cars);
    state.CarMenu = CarMenu(cars);
    state.CarListsMade = true;
    report.ItemsDone();
}

std::int32_t StockCarCount(const TState& state) {
    // Rows 2 onwards are cars: a model column without values holds none, not minus one.
    return std::max(LastStockRow(state.Database) - 1, 0);
}

}  // namespace zr9

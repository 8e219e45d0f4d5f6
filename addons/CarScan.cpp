#include "addons/CarScan.h"

#include <algorithm>
#include <string>
#include <vector>

#include "addons/CarFile.h"
#include "addons/ScanSupport.h"
#include "ds/DatabaseLayout.h"
#include "ds/TextRef.h"
#include "platform/GamePath.h"

namespace zr9 {

namespace {

constexpr char kCarsFolder[] = "AddOns\\autos";
constexpr char kCarFile[] = "EditCar.car";

// The car menu has one group per class 1 to 2048; other classes are in no group.
constexpr std::int32_t kMaxMenuClass = 2048;

// A car as the two lists show it: its CBCars line (marker, name, hidden number), its score
// and its menu class.
struct TListedCar {
    std::string Line;
    std::int32_t Score = 0;
    std::int32_t MenuClass = 0;
};

// A line of the car menu with the score that its text carries.
struct TMenuLine {
    std::string Text;
    std::int32_t Score = 0;
};
using TMenuGroup = std::vector<TMenuLine>;

std::string DisplayNameOf(const TCar& car) {
    return car.Brand.empty() ? " " + car.Model : " " + car.Brand + " " + car.Model;
}

std::vector<TFolderEntry> CarFolders(View& view, const std::filesystem::path& folder) {
    std::vector<TFolderEntry> entries =
        ListCandidates(view, folder, kCarsFolder, [](const TFolderEntry& entry) {
            return entry.IsFolder && FolderHoldsFile(entry.Path, kCarFile);
        });
    if (entries.size() > static_cast<std::size_t>(kMaxCars)) {
        throw RangeCheckError().WithDetail("\"" + std::string(kCarsFolder) + "\" holds " +
                                           std::to_string(entries.size()) + " cars; at most " +
                                           std::to_string(kMaxCars) + " fit");
    }
    return entries;
}

void ReportDamage(TState& state, View& view, const std::string& folder,
                  const TCarFileDamage& damage) {
    view.ShowScanMessage("\"" + std::string(kCarsFolder) + "\\" + folder + "\\" + kCarFile +
                             "\" is damaged at byte " + std::to_string(damage.Offset) + ": " +
                             damage.Detail +
                             ". The values after it are left empty, and ZR9 Manager closes "
                             "after the start-up.",
                         "Error");
    // Whatever the damage, the tool ends once the start-up is over, writing nothing.
    state.CloseRequested = true;
    view.RequestClose();
}

// Reads the add-on cars in listing order and lists each in CBCars.
std::vector<TListedCar> ReadAddonCars(TState& state, View& view,
                                      const std::filesystem::path& folder) {
    const std::vector<TFolderEntry> entries = CarFolders(view, folder);
    state.CarCount = static_cast<std::int32_t>(entries.size());
    for (int n = 1; n <= state.CarCount; ++n) {
        state.Cars[n].Folder = entries[static_cast<std::size_t>(n - 1)].Name;
    }
    std::vector<TListedCar> listed;
    listed.reserve(entries.size());
    for (int n = 1; n <= state.CarCount; ++n) {
        TCar& car = state.Cars[n];
        view.SetScanItem(ScanItemText(n, state.CarCount, car.Folder));
        const auto& carFolder = entries[static_cast<std::size_t>(n - 1)].Path;
        if (const auto damage = ReadCarFile(ResolveGamePath(carFolder, kCarFile), car)) {
            ReportDamage(state, view, car.Folder, *damage);
        }
        car.DisplayName = DisplayNameOf(car);
        listed.push_back({kAddonCarMarker + car.DisplayName + ItemPad + std::to_string(n),
                          car.Score, car.MenuClass});
        view.AppendLine(TListId::CBCars, listed.back().Line);
    }
    return listed;
}

// The number of the last stock row: the values of the model column (row 1 is not a car).
std::int32_t LastStockRow(const TDsDatabase& db) {
    return db.Tables[kCarTable].Columns[kStockCarModelColumn].ValueCount;
}

std::vector<TListedCar> StockCars(const TDsDatabase& db) {
    std::vector<TListedCar> stock;
    for (std::int32_t r = 2; r <= LastStockRow(db); ++r) {
        const std::string name = ValueAt(db, kCarTable, kStockCarBrandColumn, r).Text + " " +
                                 ValueAt(db, kCarTable, kStockCarModelColumn, r).Text;
        stock.push_back({kStockItemMarker + name + ItemPad + std::to_string(r - 1),
                         ValueAt(db, kCarTable, kStockCarScoreColumn, r).IntValue,
                         ValueAt(db, kCarTable, kStockCarMenuClassColumn, r).IntValue});
    }
    return stock;
}

// The groups of the car menu, each in the order the cars are given (stock rows by row, then
// add-ons by number): one per menu class that has cars, by class.
std::vector<TMenuGroup> MenuGroups(const std::vector<TListedCar>& cars) {
    std::vector<const TListedCar*> grouped;
    for (const TListedCar& car : cars) {
        if (car.MenuClass >= 1 && car.MenuClass <= kMaxMenuClass) {
            grouped.push_back(&car);
        }
    }
    std::stable_sort(grouped.begin(), grouped.end(), [](const TListedCar* a, const TListedCar* b) {
        return a->MenuClass < b->MenuClass;
    });
    std::vector<TMenuGroup> groups;
    for (std::size_t i = 0; i < grouped.size(); ++i) {
        if (i == 0 || grouped[i]->MenuClass != grouped[i - 1]->MenuClass) {
            groups.emplace_back();
        }
        std::string text = grouped[i]->Line + " " + std::to_string(grouped[i]->Score);
        // The menu orders by the score its lines carry, as read back from the text.
        const std::int32_t score = NumberAfterNthSpace(text, 1);
        groups.back().push_back({std::move(text), score});
    }
    return groups;
}

// The car menu as the game shows it: each group in ascending score, the groups by their
// lowest score, equal scores keeping their order; an empty line before each group.
std::vector<std::string> CarMenuLines(const std::vector<TListedCar>& cars) {
    std::vector<TMenuGroup> groups = MenuGroups(cars);
    for (TMenuGroup& group : groups) {
        std::stable_sort(group.begin(), group.end(),
                         [](const TMenuLine& a, const TMenuLine& b) { return a.Score < b.Score; });
    }
    std::stable_sort(groups.begin(), groups.end(), [](const TMenuGroup& a, const TMenuGroup& b) {
        return a.front().Score < b.front().Score;
    });
    std::vector<std::string> lines;
    for (TMenuGroup& group : groups) {
        lines.emplace_back();
        for (TMenuLine& line : group) {
            lines.push_back(std::move(line.Text));
        }
    }
    return lines;
}

}  // namespace

void ScanCars(TState& state, View& view) {
    state.CarCount = 0;
    const auto folder = ResolveGamePath(state.GameFolder, kCarsFolder);
    if (!FolderExists(folder)) {
        view.ShowScanMessage(FolderNotFoundText(std::string(kCarsFolder) + "\\"), "Warning");
        return;
    }
    const std::vector<TListedCar> addons = ReadAddonCars(state, view, folder);
    std::vector<TListedCar> cars = StockCars(state.Database);
    for (const TListedCar& car : cars) {
        view.AppendLine(TListId::CBCars, car.Line);
    }
    view.SelectFirstLine(TListId::CBCars);

    // Within a menu class the stock rows come first, then the add-ons.
    cars.insert(cars.end(), addons.begin(), addons.end());
    for (const std::string& line : CarMenuLines(cars)) {
        view.AppendLine(TListId::ListCars2, line);
    }
    // Rows 2 onwards are cars: a model column without values holds none, not minus one.
    const std::int32_t stockCount = std::max(LastStockRow(state.Database) - 1, 0);
    view.SetLabel(TLabelId::Label141, "Available cars: " + std::to_string(stockCount) + "+" +
                                          std::to_string(state.CarCount));
    view.HideScanItem();
}

}  // namespace zr9

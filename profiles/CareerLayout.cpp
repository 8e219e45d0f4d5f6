#include "profiles/CareerLayout.h"

namespace zr9 {

namespace {

std::string FallsShort(const std::string& what, std::int64_t has, std::int64_t needed,
                       const std::string& unit) {
    return what + " has " + std::to_string(has) + " " + unit + ", the game's layout at least " +
           std::to_string(needed);
}

}  // namespace

std::optional<std::string> CareerShortfall(const TCareer& career) {
    if (career.ReadStopped) {
        return "it is damaged at byte " + std::to_string(career.ReadStopped->Offset) +
               " and was read only in part";
    }
    const std::int32_t neededTables = kCareerRaces.Table;
    if (career.TableCount < neededTables) {
        return FallsShort("the career", career.TableCount, neededTables, "tables");
    }
    for (const TCareerTableLayout& layout :
         {kCareerTracks, kCareerSceneries, kCareerMissions, kCareerCars, kCareerRaces}) {
        const TDsTable& table = career.Tables[layout.Table];
        const std::string name = "table " + std::to_string(layout.Table);
        if (table.ColumnCount < layout.Columns) {
            return FallsShort(name, table.ColumnCount, layout.Columns, "columns");
        }
        for (std::int32_t c = 1; c <= layout.Columns; ++c) {
            const std::int32_t rows = table.Columns[c].ValueCount;
            if (rows < layout.KeptRows) {
                return FallsShort("column " + std::to_string(c) + " of " + name, rows,
                                  layout.KeptRows, "rows");
            }
        }
    }
    return std::nullopt;
}

}  // namespace zr9

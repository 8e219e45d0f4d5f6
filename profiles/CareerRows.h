#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "ds/DsModel.h"
#include "profiles/AddonRowRecord.h"
#include "state/State.h"

namespace zr9 {

// The columns of a career that the update rewrites, each with its row count and values.
class TCareerColumns {
  public:
    struct TColumn {
        std::int32_t Table = 0;
        std::int32_t Column = 0;
        std::int32_t ValueCount = 0;
        TDsValueList Values;
    };

    explicit TCareerColumns(std::vector<TColumn> columns) : columns_(std::move(columns)) {}

    // Trades these columns for those of the career, which must be the career they were made
    // from. Trading again puts the career back as it was, without a copy of it ever being
    // made; nothing can fail halfway.
    void SwapWith(TCareer& career) noexcept;

  private:
    std::vector<TColumn> columns_;
};

// The columns that give the career rows for the add-ons selected in `state`: the track,
// scenery, mission and race tables cut back to the game's own rows, then a row per selected
// scenery track, selected scenery, selected mission and race of a selected mission, in
// catalogue order. A selected add-on of which `known` holds as many rows as it has now gets
// those rows again, wherever they stood; the others get new rows. With `buyAllCarsTracks`
// every integer bought flag of the track and car tables reads 1. The career must have the
// game's layout (CareerShortfall); it is not changed.
TCareerColumns UpdatedColumns(const TCareer& career, const TState& state, bool buyAllCarsTracks,
                              const std::map<TAddonKey, TAddonRows>& known = {});

}  // namespace zr9

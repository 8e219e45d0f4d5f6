#include "tools/gamegen/StockLayout.h"

namespace zr9::gamegen {

std::int32_t StockSceneryOfTrackRow(std::int32_t row) {
    return (row - 1) * kStockSceneries / kStockTrackRows + 1;
}

std::int32_t FirstTrackRowOfStockScenery(std::int32_t scenery) {
    // The smallest row whose scenery is `scenery`: rounding up the division above.
    return ((scenery - 1) * kStockTrackRows + kStockSceneries - 1) / kStockSceneries + 1;
}

}  // namespace zr9::gamegen

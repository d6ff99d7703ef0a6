#include <algorithm>
#include <cstdint>

#include "model/transform/point_words.h"

namespace {
// Below the control byte whatever grid is asked for.
int limited(int v, int size) { return std::clamp(v, 0, std::clamp(size, 0, CONTROL_BYTE - 1)); }
}  // namespace

GridPoint grid_point(int x, int y, GridSize grid) {
    return {static_cast<std::uint8_t>(limited(x, grid.w)), static_cast<std::uint8_t>(limited(y, grid.h))};
}

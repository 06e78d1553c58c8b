#pragma once
#include <cstdint>

#include "engine/core/machine.h"

namespace ondrakite {

// The random values of freshly powered video RAM. The generator starts from a fixed state,
// so every start of the program sees the same sequence; each fill takes the next values.
class VideoNoise {
public:
    // A uniform fraction 0 <= r < 1.
    double next_fraction();
    // A video RAM cell: 254 r + 1 rounded to the nearest, halves to the even neighbour (1-255).
    int32_t next_cell_value();

private:
    uint64_t state_ = 0x4F4E4452414B4954;  // fixed start state
};

inline constexpr int32_t video_ram_start = 0xD800;
inline constexpr int32_t video_ram_end = 0xEFFF;

// RAM as power on leaves it: $4000-$D7FF unset, video RAM random, the 64 port cells 0.
// Cells are written directly: no device, display hook or breakpoint is touched.
void fill_power_on_ram(MemoryCellTable& memory_cells, VideoNoise& noise);

}  // namespace ondrakite

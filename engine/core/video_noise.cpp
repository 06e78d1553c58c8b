#include "engine/core/video_noise.h"

#include <cmath>

namespace ondrakite {

double VideoNoise::next_fraction() {
    // splitmix64: small, fast and the same on every platform.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;  // top 53 bits: exactly below 1
}

int32_t VideoNoise::next_cell_value() {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int32_t>(std::nearbyint(254.0 * next_fraction() + 1.0));
}

void fill_power_on_ram(MemoryCellTable& memory_cells, VideoNoise& noise) {
    for (int32_t address = ram_start; address < video_ram_start; ++address)
        memory_cells[address].cell_value = ram_unset_value;
    for (int32_t address = video_ram_start; address <= video_ram_end; ++address)
        memory_cells[address].cell_value = noise.next_cell_value();
    for (int32_t address = input_port_base; address <= output_ports_end; ++address)
        memory_cells[address].cell_value = 0;
}

}  // namespace ondrakite

#pragma once
#include <cstdint>
#include <vector>

#include "common/eprom_file.h"
#include "common/memory_image_file.h"

namespace ondrakite {

// The EPROM burner's working image: one cell for each address $0001-$3FFF. Cells are 32-bit
// like memory's, so every value a module may hold survives the burn.
inline constexpr int32_t eprom_image_first_address = 0x0001;
inline constexpr int32_t eprom_image_last_address = 0x3FFF;
inline constexpr int32_t eprom_image_unburned_value = 257;  // rom_empty_value

class SystemEpromImage {
public:
    SystemEpromImage();

    // Burns every value of the module, start to end inclusive, over what earlier modules
    // left. A module reaching outside the image burns nothing and answers false.
    bool burn(const MemoryImageFile& module);

    // The cell of an address of the image.
    int32_t at(int32_t address) const;

    // The system EPROM file that power on loads: the cells $1000-$3FFF. Cells below $1000
    // are in the image but not in the file.
    EpromFile eprom_file() const;

private:
    std::vector<int32_t> cells_;
};

}  // namespace ondrakite

/*
 * Holds the image as a vector whose index 0 is address $0001, so each access subtracts the first
 * address. Modules are burned over one another, and the upper part is then copied out as an EPROM
 * file.
 */
#include "common/system_eprom_image.h"

#include <algorithm>
#include <stdexcept>

namespace ondrakite {

SystemEpromImage::SystemEpromImage()
    : cells_(eprom_image_last_address - eprom_image_first_address + 1, eprom_image_unburned_value) {}

bool SystemEpromImage::burn(const MemoryImageFile& module) {
    check_image_value_count(module.start_address, module.end_address, module.values);
    // An empty module answers true wherever its addresses lie, since the range test comes after
    // this.
    if (module.values.empty()) return true;
    if (module.start_address < eprom_image_first_address || module.end_address > eprom_image_last_address)
        return false;
    std::copy(module.values.begin(), module.values.end(),
              cells_.begin() + (module.start_address - eprom_image_first_address));
    return true;
}

int32_t SystemEpromImage::at(int32_t address) const {
    if (address < eprom_image_first_address || address > eprom_image_last_address)
        throw std::out_of_range("system EPROM image: no such address");
    return cells_[static_cast<std::size_t>(address - eprom_image_first_address)];
}

EpromFile SystemEpromImage::eprom_file() const {
    // $1000 is at index 4096 - 1 = 4095, which leaves 16383 - 4095 = 12288 cells to copy.
    const auto first = cells_.begin() + (eprom_start_address - eprom_image_first_address);
    return {eprom_file_header, eprom_start_address, eprom_end_address, std::vector<int32_t>(first, cells_.end())};
}

}  // namespace ondrakite

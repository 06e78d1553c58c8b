#pragma once
#include <cstdint>

namespace ondrakite {

// The memory-mapped display's mode and the address window whose processor writes it redraws.
// All 0 at start-up: a window of 0 to 0 matches no processor write (address 0 is ROM).
struct TerminalState {
    int16_t graphics_mode = 0;   // 0 text, 1 graphics
    int16_t alternate_page = 0;  // 0 page 0, 1 page 1
    int16_t inverse_video = 0;   // 0 normal, 1 inverse
    int32_t video_window_start = 0;
    int32_t video_window_end = 0;
};

}  // namespace ondrakite

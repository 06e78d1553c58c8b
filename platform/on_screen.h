#pragma once
// Top-level windows that a design places by fixed measures (made for a larger screen) are
// pulled back inside the screen's free area, so that no part of them opens off screen.
class QWidget;

namespace ondrakite {

// Room left for a window manager's title bar and frame above and beside a window.
inline constexpr int window_frame_room = 30;

// Moves the window as little as needed for it and its title bar to lie inside its screen's
// free area; a window larger than the area keeps its top left corner inside.
void keep_on_screen(QWidget& window);

}  // namespace ondrakite

/*
 * Clamps a window's position to the free area of its screen, or of the primary one, and does
 * nothing without a screen.
 */
#include "platform/on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ondrakite {

void keep_on_screen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect free = screen->availableGeometry();
    const int border = window_frame_room / 6;
    const int right = free.right() - border - window.width() + 1;
    const int bottom = free.bottom() - border - window.height() + 1;
    // The outer max lets the left edge win when the window is too wide. With a free area from 0 to
    // 1919 and a width of 400, x is held between 5 and 1515.
    const int left = std::max(free.left() + border, std::min(window.x(), right));
    const int top = std::max(free.top() + window_frame_room, std::min(window.y(), bottom));
    window.move(left, top);
}

}  // namespace ondrakite

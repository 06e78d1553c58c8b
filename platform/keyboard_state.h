#pragma once
#include <optional>

namespace ondrakite {

// Whether Caps Lock is on, from the keyboard's Caps Lock light; none when no light can be read
// (no keyboard, or a headless run).
std::optional<bool> caps_lock_on();

}  // namespace ondrakite

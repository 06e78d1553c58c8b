#pragma once
// The three sound effects of the panels and devices: a switch click, the paper tape
// mechanism and the power-on sound. Each is a wave image synthesised the first time it is
// needed and kept for the life of the program, so no sound file has to exist and the bytes
// stay valid while the platform plays them in the background.
#include <QByteArray>

namespace ondrakite {

// Resource ids of the sounds.
enum class PanelSound { click = 1000, paper_tape = 1100, power_on = 1200 };

// A complete RIFF WAVE image (PCM: the click and the power-on sound mono, the paper tape
// stereo).
const QByteArray& panel_sound_wave(PanelSound sound);

// Start the sound and return at once (a sound still playing stops), then let pending
// window events run. True when playback started; without an audio device nothing is heard
// and nothing is reported.
bool play_click_sound();
bool play_tape_sound();
bool play_power_on_sound();

}  // namespace ondrakite

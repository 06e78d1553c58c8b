#pragma once
// Sounds in the manner of sndPlaySound: one sound at a time (a new one stops the one
// playing), never blocking for long and never failing loudly when there is no audio
// device.
#include <QByteArray>
#include <QString>

namespace ondrakite {

namespace snd {
inline constexpr unsigned sync = 0x0;       // return when the sound has ended
inline constexpr unsigned async = 0x1;      // return at once
inline constexpr unsigned nodefault = 0x2;  // no fallback sound (we never make one)
inline constexpr unsigned memory = 0x4;     // the argument is the wave image itself
}  // namespace snd

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // True when playback started. Without snd::async the call returns when the sound has
    // ended, or at the latest after its length as the wave header gives it.
    virtual bool play_image(const QByteArray& wave_image, unsigned flags) = 0;
    virtual bool play_file(const QString& path, unsigned flags) = 0;
    virtual void stop() = 0;
};

// The player in use (the audio device unless a test installed its own).
SoundPlayer& sound_player();
// Installs a player (nullptr: the audio device again) and returns the one installed before.
SoundPlayer* set_sound_player(SoundPlayer* player);

// The wave image must be a complete RIFF WAVE file image (snd::memory is implied).
bool snd_play_sound(const QByteArray& wave_image, unsigned flags);
bool snd_play_sound_file(const QString& path, unsigned flags);
void snd_stop_sound();

}  // namespace ondrakite

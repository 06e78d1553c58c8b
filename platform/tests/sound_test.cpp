#include "platform/sound.h"

#include "platform/recording_sound_player.h"
#include "platform/tests/wave_fixture.h"
#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// With or without an audio device these calls return: the test has no device to wait for.
TEST(Sound, NeverHangsAndNeverFailsLoudly) {
    EXPECT_FALSE(snd_play_sound(QByteArray("not a wave"), snd::async | snd::nodefault));
    EXPECT_FALSE(snd_play_sound_file("/no/such/sound.wav", snd::sync));
    snd_play_sound(make_wave(22050, 1, 8, 2646), snd::async | snd::nodefault | snd::memory);
    snd_play_sound(make_wave(22050, 1, 8, 2646), snd::async);  // the second stops the first
    // Synchronous: at the latest after the sound's 20 ms (plus a margin).
    snd_play_sound(make_wave(8000, 1, 16, 160), snd::nodefault);
    snd_stop_sound();
    snd_stop_sound();
}

TEST(Sound, RecordingPlayerTakesTheSounds) {
    RecordingSoundPlayer player;
    const QByteArray click = make_wave(22050, 1, 8, 2646);
    EXPECT_TRUE(snd_play_sound(click, snd::async | snd::nodefault));
    EXPECT_TRUE(snd_play_sound_file("/root/sound/beep.wav", snd::sync));
    snd_stop_sound();
    ASSERT_EQ(player.played.size(), 2u);
    EXPECT_EQ(player.played[0].image, click);
    EXPECT_EQ(player.played[0].flags, snd::async | snd::nodefault | snd::memory);  // memory implied
    EXPECT_EQ(player.played[1].file, "/root/sound/beep.wav");
    EXPECT_EQ(player.played[1].flags, snd::sync);
    EXPECT_EQ(player.stops, 1);
}

}  // namespace
}  // namespace ondrakite

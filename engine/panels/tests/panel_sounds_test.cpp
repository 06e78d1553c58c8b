#include "engine/panels/panel_sounds.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <algorithm>
#include <cstdlib>

#include "platform/recording_sound_player.h"
#include "platform/wave_header.h"

namespace ondrakite {
namespace {

// Sample k (of all channels in turn) as a value in [-1, 1].
double sample_at(const QByteArray& image, const WaveFormat& format, qsizetype k) {
    const char* data = image.constData() + format.data_offset;
    if (format.bits_per_sample == 8) return (static_cast<uint8_t>(data[k]) - 128) / 127.0;
    return qFromLittleEndian<int16_t>(data + 2 * k) / 32767.0;
}

TEST(PanelSounds, AreValidWavesInTheirFormats) {
    struct Case { PanelSound sound; int channels; int rate; int bits; int length_ms; };
    for (const Case c : {Case{PanelSound::click, 1, 22050, 8, 120},
                         Case{PanelSound::paper_tape, 2, 44100, 16, 920},
                         Case{PanelSound::power_on, 1, 44100, 8, 7600}}) {
        SCOPED_TRACE(static_cast<int>(c.sound));
        const QByteArray& image = panel_sound_wave(c.sound);
        const std::optional<WaveFormat> format = parse_wave_header(image);
        ASSERT_TRUE(format);
        EXPECT_EQ(format->format_tag, 1);
        EXPECT_EQ(format->channels, c.channels);
        // Byte rate and block size of the header agree with the format.
        EXPECT_EQ(qFromLittleEndian<quint32>(image.constData() + 28), c.rate * c.channels * c.bits / 8);
        EXPECT_EQ(qFromLittleEndian<quint16>(image.constData() + 32), c.channels * c.bits / 8);
        EXPECT_EQ(format->sample_rate, c.rate);
        EXPECT_EQ(format->bits_per_sample, c.bits);
        EXPECT_NEAR(static_cast<double>(wave_duration(*format).count()), c.length_ms, 2);
        // The header's sizes agree with the image: nothing cut, nothing trailing.
        EXPECT_EQ(qFromLittleEndian<quint32>(image.constData() + 4), image.size() - 8);
        EXPECT_EQ(format->data_offset + format->data_size, image.size());

        const qsizetype count = format->data_size / (c.bits / 8);
        double peak = 0;
        for (qsizetype k = 0; k < count; ++k) peak = std::max(peak, std::abs(sample_at(image, *format, k)));
        EXPECT_GT(peak, 0.3) << "audible";
        EXPECT_LE(peak, 1.0);
        // Both ends at rest, so that cutting one sound short by the next does not pop.
        EXPECT_LT(std::abs(sample_at(image, *format, 0)), 0.02);
        EXPECT_LT(std::abs(sample_at(image, *format, count - 1)), 0.02);
    }
}

TEST(PanelSounds, PlayFromMemoryAtOnceWithoutFallback) {
    RecordingSoundPlayer player;
    EXPECT_TRUE(play_click_sound());
    EXPECT_TRUE(play_tape_sound());
    EXPECT_TRUE(play_power_on_sound());
    ASSERT_EQ(player.played.size(), 3u);
    const PanelSound order[] = {PanelSound::click, PanelSound::paper_tape, PanelSound::power_on};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(player.played[k].image, panel_sound_wave(order[k]));
        EXPECT_EQ(player.played[k].flags, snd::memory | snd::nodefault | snd::async);
    }
    // The same bytes each time: the image lives for the program, not for one call.
    EXPECT_EQ(panel_sound_wave(PanelSound::click).constData(),
              panel_sound_wave(PanelSound::click).constData());
}

}  // namespace
}  // namespace ondrakite

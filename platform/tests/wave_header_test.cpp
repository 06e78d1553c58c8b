/*
 * Feeds the wave header parser with images from make_wave, whole or changed at known byte
 * positions. The changes rest on the plain layout of 44 bytes: 12 for RIFF and WAVE, 24 for the
 * format chunk and 8 for the head of the data chunk.
 */
#include "platform/wave_header.h"

#include "platform/tests/wave_fixture.h"
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(WaveHeader, ReadsTheFormatAndLength) {
    const struct {
        int rate;
        int channels;
        int bits;
        int frames;
        long long milliseconds;
    } cases[] = {
        {22050, 1, 8, 2646, 120},     // the click
        {44100, 2, 16, 40572, 920},   // the paper tape
        {44100, 1, 8, 1, 1},          // rounded up: a sound never lasts 0 ms
        {8000, 1, 16, 0, 0},
    };
    for (const auto& c : cases) {
        const QByteArray image = make_wave(c.rate, c.channels, c.bits, c.frames);
        const std::optional<WaveFormat> format = parse_wave_header(image);
        ASSERT_TRUE(format) << c.rate;
        EXPECT_EQ(format->sample_rate, c.rate);
        EXPECT_EQ(format->channels, c.channels);
        EXPECT_EQ(format->bits_per_sample, c.bits);
        EXPECT_EQ(format->data_offset, 44);
        EXPECT_EQ(format->data_size, c.frames * c.channels * c.bits / 8);
        EXPECT_EQ(wave_duration(*format).count(), c.milliseconds) << c.rate << " " << c.frames;
    }
}

TEST(WaveHeader, SkipsOtherChunksAndCutsAShortDataChunk) {
    QByteArray image = make_wave(8000, 1, 8, 800);
    // The data chunk starts at 36, so these 12 bytes push the samples from 44 to 56. The length is
    // passed because the text contains zero bytes.
    image.insert(36, QByteArray("LIST\x03\x00\x00\x00" "abc\x00", 12));  // odd size: one pad byte
    // Leaves 400 sample bytes while the header still announces 800; at 8000 bytes a second they
    // last 50 ms.
    image.chop(400);
    const std::optional<WaveFormat> format = parse_wave_header(image);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->data_offset, 56);
    EXPECT_EQ(format->data_size, 400);
    EXPECT_EQ(wave_duration(*format).count(), 50);
}

TEST(WaveHeader, RefusesWhatIsNoPlayableWave) {
    QByteArray compressed = make_wave(8000, 1, 8, 10);
    // Byte 20 is the low byte of the format tag, after 12 bytes of file header and 8 of chunk
    // header.
    compressed[20] = 2;  // ADPCM
    QByteArray no_format = make_wave(8000, 1, 8, 10);
    // Under another name the format chunk is skipped as unknown, so the data chunk arrives with no
    // format before it.
    no_format.replace(12, 4, "junk");
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("RIFF"),
        QByteArray("RIFF\x04\x00\x00\x00WAVX", 12),
        make_wave(8000, 1, 8, 10).left(30),  // cut inside the format chunk
        compressed,
        no_format,
        make_wave(8000, 0, 8, 10),
        make_wave(8000, 1, 12, 10),
    };
    for (const QByteArray& image : cases)
        EXPECT_FALSE(parse_wave_header(image)) << image.toHex().toStdString();
}

}  // namespace
}  // namespace ondrakite

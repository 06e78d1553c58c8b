#pragma once
// The RIFF WAVE header of an uncompressed PCM wave image.
#include <QByteArray>
#include <chrono>
#include <optional>

namespace ondrakite {

struct WaveFormat {
    int format_tag = 0;       // 1 PCM, 3 IEEE float
    int channels = 0;
    int sample_rate = 0;
    int bits_per_sample = 0;
    qsizetype data_offset = 0;  // where the samples start in the image
    qsizetype data_size = 0;    // bytes of samples (cut to what the image holds)
};

// std::nullopt when the image is no wave image we can play.
std::optional<WaveFormat> parse_wave_header(const QByteArray& image);

std::chrono::milliseconds wave_duration(const WaveFormat& format);

}  // namespace ondrakite

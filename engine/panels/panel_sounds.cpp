/*
 * Computes the sounds from formulas and plays them from memory. Each recipe hands synthesise a
 * function of time, which is sampled, faded at both ends and clipped to doubles in [-1, 1];
 * wave_image then packs these as 8-bit or 16-bit PCM behind a 44-byte header. panel_sound_wave
 * keeps each finished image in a static, and play passes that image to the platform for background
 * playback. The recipes draw from a stateful noise generator, so the bytes depend on the samples
 * being computed in order, once each.
 */
#include "engine/panels/panel_sounds.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/sound.h"

namespace ondrakite {
namespace {

constexpr double two_pi = 2 * std::numbers::pi;

// A fixed-seed generator: the sounds come out the same on every run.
class Noise {
public:
    // Uses the upper 24 bits of the state: 0 gives -1.0, 0x800000 gives 0.0 and 0xFFFFFF gives
    // just under 1.0.
    double next() {  // uniform in [-1, 1)
        // The product is meant to wrap: unsigned arithmetic keeps it modulo 2^32.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    uint32_t state_ = 0x1234567u;
};

double tone(double frequency, double t) { return std::sin(two_pi * frequency * t); }
// Falls to about 0.37 after one time constant. The zero before t = 0 lets a recipe shift a layer
// to a later start, as the bounce of the click does, without it sounding early.
double decay(double t, double time_constant) { return t < 0 ? 0 : std::exp(-t / time_constant); }

// Samples in [-1, 1] for a length and rate; ramps the ends to avoid pops.
std::vector<double> synthesise(double seconds, int rate, const std::function<double(double)>& at) {
    // For the click, 0.12 s at 22050 Hz gives 2646 samples.
    const auto count = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<double> samples(count);
    const double ramp = 0.003;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The gain is 0 at the first sample, reaches 1 after 3 ms and falls again over the last 3
        // ms. Rounding the count can put a sample slightly past the end, where the gain would turn
        // negative; the max below holds it at 0.
        const double edge = std::min({1.0, t / ramp, (seconds - t) / ramp});
        // Layers added together can exceed 1. Without the clamp the integer casts in wave_image
        // would wrap loud peaks to the opposite sign.
        samples[i] = std::clamp(at(t) * std::max(edge, 0.0), -1.0, 1.0);
    }
    return samples;
}

template <typename T>
void append_le(QByteArray& bytes, T value) {
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

// Every channel carries the same samples.
QByteArray wave_image(const std::vector<double>& samples, int rate, int bits, int channels = 1) {
    const int bytes_per_sample = bits / 8;
    const int block_align = bytes_per_sample * channels;
    // Counts all channels: the stereo tape has 40572 samples of 4 bytes each, 162288 bytes in all.
    const auto data_size = static_cast<uint32_t>(samples.size() * static_cast<std::size_t>(block_align));
    QByteArray image;
    image.reserve(44 + static_cast<qsizetype>(data_size));
    image.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes, so it is the 44-byte header less 8, plus the
    // data.
    append_le<uint32_t>(image, 36 + data_size);
    image.append("WAVEfmt ");
    append_le<uint32_t>(image, 16);
    append_le<uint16_t>(image, 1);  // PCM
    append_le<uint16_t>(image, static_cast<uint16_t>(channels));
    append_le<uint32_t>(image, static_cast<uint32_t>(rate));
    append_le<uint32_t>(image, static_cast<uint32_t>(rate * block_align));
    append_le<uint16_t>(image, static_cast<uint16_t>(block_align));
    append_le<uint16_t>(image, static_cast<uint16_t>(bits));
    image.append("data");
    append_le<uint32_t>(image, data_size);
    for (double s : samples) {
        for (int channel = 0; channel < channels; ++channel) {
            // WAVE stores 8-bit samples unsigned around 128, so -1, 0 and 1 become 1, 128 and 255;
            // 16-bit samples are signed and run from -32767 to 32767.
            if (bits == 8)
                image.append(static_cast<char>(static_cast<uint8_t>(std::lround(128 + 127 * s))));
            else
                append_le<int16_t>(image, static_cast<int16_t>(std::lround(32767 * s)));
        }
    }
    return image;
}

// A toggle switch: the sharp snap of the contact and, a moment later, the softer bounce.
QByteArray click_wave() {
    Noise noise;
    const int rate = 22050;
    return wave_image(synthesise(0.12, rate, [&](double t) {
        // Both layers draw noise on every sample, even while their decay is zero or tiny. Adding,
        // removing or reordering a draw changes all the noise that follows.
        const double snap = decay(t, 0.004) * (0.6 * noise.next() + 0.5 * tone(2400, t));
        const double bounce = 0.35 * decay(t - 0.035, 0.003) * (0.5 * noise.next() + tone(1800, t));
        return 0.9 * (snap + bounce);
    }), rate, 8);
}

// The punch: strikes about 22 times a second over a motor whine and the rustle of paper.
QByteArray tape_wave() {
    Noise noise;
    const int rate = 44100;
    const double period = 1.0 / 22;
    std::vector<double> strength(64);
    // Each strike gets its own loudness, from 0.6 to just under 1.0, so that the punch does not
    // sound mechanical in its evenness.
    for (double& s : strength) s = 0.8 + 0.2 * noise.next();
    return wave_image(synthesise(0.92, rate, [&](double t) {
        // At t = 0.1 s this is strike 2, begun 0.0909 s in, so since is about 0.009 s. The 0.92 s
        // hold 21 strike starts, well within the 64 strengths; the modulo keeps a longer sound in
        // range too.
        const auto strike = static_cast<std::size_t>(t / period);
        const double since = t - static_cast<double>(strike) * period;
        const double hit = strength[strike % strength.size()] *
                           (decay(since, 0.003) * noise.next() + 0.6 * decay(since, 0.008) * tone(900, since));
        const double motor = 0.08 * tone(180, t) + 0.04 * tone(360, t);
        return 0.6 * hit + motor + 0.05 * noise.next();
    }), rate, 16, 2);
}

// The mains relay closes, the transformer hum swells and a rising chime says the
// machine is ready; the hum fades out at the end.
QByteArray power_on_wave() {
    Noise noise;
    const int rate = 44100;
    const double length = 7.6;
    struct Note { double start; double frequency; double time_constant; };
    const Note notes[] = {{0.4, 523.25, 1.2}, {0.75, 659.25, 1.2}, {1.1, 783.99, 1.2}, {1.6, 1046.5, 2.0}};
    return wave_image(synthesise(length, rate, [&](double t) {
        const double relay = decay(t, 0.005) * noise.next() + decay(t, 0.04) * tone(90, t);
        // Rises over the first 0.5 s and falls over the last 2 s: it is 0.5 at t = 0.25 and again
        // at t = 6.6.
        const double swell = std::min(1.0, t / 0.5) * std::min(1.0, (length - t) / 2.0);
        const double hum = 0.2 * swell * (tone(50, t) + 0.5 * tone(100, t) + 0.25 * tone(150, t));
        double chime = 0;
        for (const Note& n : notes) {
            const double since = t - n.start;
            if (since >= 0) chime += decay(since, n.time_constant) * (tone(n.frequency, since) + 0.3 * tone(2 * n.frequency, since));
        }
        return 0.5 * relay + hum + 0.3 * chime;
    }), rate, 8);
}

bool play(PanelSound sound) {
    // The result is saved before events run, because a handler may start another sound in the
    // meantime. The first use of a sound also synthesises it here, before playback begins.
    const bool started =
        snd_play_sound(panel_sound_wave(sound), snd::memory | snd::nodefault | snd::async);
    QCoreApplication::processEvents();
    return started;
}

}  // namespace

const QByteArray& panel_sound_wave(PanelSound sound) {
    switch (sound) {
        case PanelSound::click: {
            static const QByteArray wave = click_wave();
            return wave;
        }
        case PanelSound::paper_tape: {
            static const QByteArray wave = tape_wave();
            return wave;
        }
        // Leaves the switch for the shared return below, which gives the function a result on
        // every path.
        case PanelSound::power_on: break;
    }
    static const QByteArray wave = power_on_wave();
    return wave;
}

bool play_click_sound() { return play(PanelSound::click); }
bool play_tape_sound() { return play(PanelSound::paper_tape); }
bool play_power_on_sound() { return play(PanelSound::power_on); }

}  // namespace ondrakite

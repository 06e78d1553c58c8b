// The splash greeting: a short rising chime, synthesised as a RIFF image of 16-bit stereo PCM.

#include "splash/assets.h"

#include <QtEndian>
#include <array>
#include <cmath>
#include <numbers>

namespace ondrakite {

namespace {

constexpr int sample_rate = 44100;
constexpr int channels = 2;
constexpr int bits_per_sample = 16;
constexpr double greeting_seconds = 2.94;

struct Note {
    double start_seconds;
    double frequency;
    double pan;  // 0 left .. 1 right
};

// C, E, G and the octave struck in turn, the last one held.
constexpr std::array<Note, 4> chime{{{0.00, 523.25, 0.3}, {0.30, 659.25, 0.5}, {0.60, 783.99, 0.7}, {0.90, 1046.50, 0.5}}};

// Gives one note's value at time t, zero before its start. A 5 ms linear attack avoids a click at
// the strike, and the exponential decay brings the level to about 0.11 after one second. The
// second and third harmonics colour the tone, and the sum stays within 1.4 in size.
double note_sample(const Note& note, double t) {
    const double since = t - note.start_seconds;
    if (since < 0) return 0;
    const double attack = std::min(1.0, since / 0.005);
    const double envelope = attack * std::exp(-since * 2.2);
    const double phase = 2 * std::numbers::pi * note.frequency * since;
    return envelope * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase));
}

// Converting first and then copying raw bytes gives the little-endian order RIFF demands on a host
// of either byte order.
void append_u32(QByteArray& bytes, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), 4);
}

void append_u16(QByteArray& bytes, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), 2);
}

QByteArray greeting_riff() {
    // 2.94 s at 44100 Hz is 129654 frames; at 4 bytes a frame the data takes 518616 bytes.
    const int frames = static_cast<int>(std::lround(greeting_seconds * sample_rate));
    const int block_align = channels * bits_per_sample / 8;
    const quint32 data_size = static_cast<quint32>(frames * block_align);

    QByteArray riff;
    riff.reserve(static_cast<qsizetype>(44 + data_size));
    riff.append("RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes of the 44-byte header, hence 36
    // plus the data.
    append_u32(riff, 36 + data_size);
    riff.append("WAVE");
    riff.append("fmt ");
    append_u32(riff, 16);
    append_u16(riff, 1);  // PCM
    append_u16(riff, channels);
    append_u32(riff, sample_rate);
    append_u32(riff, static_cast<quint32>(sample_rate * block_align));
    append_u16(riff, static_cast<quint16>(block_align));
    append_u16(riff, bits_per_sample);
    riff.append("data");
    append_u32(riff, data_size);

    // No clamp is needed. The pans give each side a total weight of 2.0, so a channel can't pass
    // 2.0 * 1.4 = 2.8, and 2.8 * 0.18 is about 0.5 of the 16-bit range.
    constexpr double volume = 0.18 * 32767;
    for (int frame = 0; frame < frames; ++frame) {
        const double t = static_cast<double>(frame) / sample_rate;
        // The last 50 ms fall linearly to zero. Without this the held note, still at about 1% of
        // its level, would break off abruptly.
        const double fade_out = std::min(1.0, (greeting_seconds - t) / 0.05);
        double left = 0;
        double right = 0;
        for (const Note& note : chime) {
            const double s = note_sample(note, t) * fade_out;
            left += s * (1 - note.pan);
            right += s * note.pan;
        }
        // Stereo PCM interleaves its samples, left before right; swapping the two calls would
        // mirror the panning.
        append_u16(riff, static_cast<quint16>(static_cast<qint16>(std::lround(left * volume))));
        append_u16(riff, static_cast<quint16>(static_cast<qint16>(std::lround(right * volume))));
    }
    return riff;
}

}  // namespace

QByteArray wave_resource(const QString& name) {
    if (name.compare("VOICE0", Qt::CaseInsensitive) != 0) return {};
    // The wave is synthesised at the first request and kept; later calls return the same
    // implicitly shared bytes.
    static const QByteArray greeting = greeting_riff();
    return greeting;
}

}  // namespace ondrakite

#pragma once
// Wave images made on the spot: a PCM header and `frames` frames of silence.
#include <QByteArray>
#include <QtEndian>

namespace ondrakite {

inline QByteArray make_wave(int rate, int channels, int bits, int frames) {
    auto u32 = [](quint32 v) { QByteArray b(4, '\0'); qToLittleEndian(v, b.data()); return b; };
    auto u16 = [](quint16 v) { QByteArray b(2, '\0'); qToLittleEndian(v, b.data()); return b; };
    const int block = channels * bits / 8;
    const QByteArray samples(frames * block, bits == 8 ? '\x80' : '\0');
    QByteArray image = "RIFF" + u32(36 + samples.size()) + "WAVE";
    image += "fmt " + u32(16) + u16(1) + u16(channels) + u32(rate) + u32(rate * block) + u16(block) +
             u16(bits);
    image += "data" + u32(samples.size()) + samples;
    return image;
}

}  // namespace ondrakite

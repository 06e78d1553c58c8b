#include "splash/wave_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>
#include <optional>

namespace ondrakite {

namespace {

struct PcmSound {
    QAudioFormat format;
    QByteArray samples;
    int duration_ms = 0;
};

quint32 u32_at(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
quint16 u16_at(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

// The PCM format and samples of a RIFF image; nothing for anything else.
std::optional<PcmSound> read_riff(const QByteArray& riff) {
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") return std::nullopt;
    PcmSound sound;
    bool have_format = false;
    for (qsizetype at = 12; at + 8 <= riff.size();) {
        const QByteArray id = riff.mid(at, 4);
        const qsizetype size = u32_at(riff, at + 4);
        const qsizetype body = at + 8;
        if (size > riff.size() - body) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (u16_at(riff, body) != 1 || u16_at(riff, body + 14) != 16) return std::nullopt;  // 16-bit PCM only
            sound.format.setChannelCount(u16_at(riff, body + 2));
            sound.format.setSampleRate(static_cast<int>(u32_at(riff, body + 4)));
            sound.format.setSampleFormat(QAudioFormat::Int16);
            have_format = true;
        } else if (id == "data") {
            sound.samples = riff.mid(body, size);
        }
        at = body + size + (size & 1);
    }
    if (!have_format || sound.samples.isEmpty() || !sound.format.isValid()) return std::nullopt;
    sound.duration_ms = static_cast<int>(sound.format.durationForBytes(static_cast<qint32>(sound.samples.size())) / 1000);
    return sound;
}

}  // namespace

WavePlayer::WavePlayer(QObject* parent) : QObject(parent) {}

void WavePlayer::play_sync(const QByteArray& riff_image) {
    const std::optional<PcmSound> sound = read_riff(riff_image);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!sound || device.isNull() || !device.isFormatSupported(sound->format)) return;

    QAudioSink sink(device, sound->format);
    QBuffer samples;
    samples.setData(sound->samples);
    samples.open(QIODevice::ReadOnly);
    sink.start(&samples);
    if (sink.error() != QAudio::NoError) return;

    QEventLoop loop;
    waiting_ = &loop;
    QTimer bound(this);
    bound.setObjectName(bound_timer_name);
    bound.setSingleShot(true);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&sink, &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
        if (state != QAudio::ActiveState) loop.quit();
    });
    if (sink.state() != QAudio::ActiveState) return;
    constexpr int margin_ms = 250;
    bound.start(sound->duration_ms + margin_ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    sink.stop();
}

void WavePlayer::stop() {
    if (waiting_) waiting_->quit();
}

}  // namespace ondrakite

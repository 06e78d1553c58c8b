/*
 * Plays a sound by starting an audio sink on an in-memory buffer and waiting in a nested event
 * loop. Three things end the wait: the sink leaving its active state, the bound timer, or stop().
 * The sink, buffer, loop and timer live on the stack of play_sync(); waiting_ is the one link
 * through which stop() can reach the loop.
 */
#include "splash/wave_player.h"

#include "platform/wave_header.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <optional>

namespace ondrakite {

namespace {

struct PcmSound {
    QAudioFormat format;
    QByteArray samples;
    int duration_ms = 0;
};

// The 16-bit PCM format and samples of a RIFF image; nothing for anything else.
std::optional<PcmSound> read_riff(const QByteArray& riff) {
    const std::optional<WaveFormat> header = parse_wave_header(riff);
    if (!header || header->format_tag != 1 || header->bits_per_sample != 16) return std::nullopt;
    PcmSound sound;
    sound.format.setChannelCount(header->channels);
    sound.format.setSampleRate(header->sample_rate);
    sound.format.setSampleFormat(QAudioFormat::Int16);
    sound.samples = riff.mid(header->data_offset, header->data_size);
    sound.duration_ms = static_cast<int>(wave_duration(*header).count());
    if (sound.samples.isEmpty() || !sound.format.isValid()) return std::nullopt;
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
    // The QPointer clears itself when the loop is destroyed, so a stop() after the sound does
    // nothing.
    waiting_ = &loop;
    QTimer bound(this);
    bound.setObjectName(bound_timer_name);
    bound.setSingleShot(true);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&sink, &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
        if (state != QAudio::ActiveState) loop.quit();
    });
    // quit() has no effect on a loop that is not yet running, so a sink that has already left the
    // active state must be caught here, before exec().
    if (sink.state() != QAudio::ActiveState) return;
    constexpr int margin_ms = 250;
    // A sound of 2000 ms is waited for at most 2250 ms.
    bound.start(sound->duration_ms + margin_ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The buffer is destroyed before the sink, being declared after it, so the sink must stop
    // reading first.
    sink.stop();
}

void WavePlayer::stop() {
    if (waiting_) waiting_->quit();
}

}  // namespace ondrakite

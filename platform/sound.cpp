/*
 * Plays one sound at a time, on the default audio output or on a player installed in its place.
 * The free functions adjust the flags and hand over to whatever sound_player() returns. The device
 * player parses the wave header, keeps the samples in a buffer and lets the audio sink pull from
 * it. Sink and buffer belong together, so a new sound, a failure and the end of playback go
 * through stop(), which lets go of both.
 */
#include "platform/sound.h"

#include "platform/input_held_wait.h"
#include "platform/wave_header.h"
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <memory>

namespace ondrakite {

namespace {

// Bit depth counts only when the tag is not 3. A depth without a match, such as 24, gives nullopt,
// and play_image then returns false.
std::optional<QAudioFormat> audio_format(const WaveFormat& wave) {
    QAudioFormat format;
    format.setSampleRate(wave.sample_rate);
    format.setChannelCount(wave.channels);
    if (wave.format_tag == 3)
        format.setSampleFormat(QAudioFormat::Float);
    else if (wave.bits_per_sample == 8)
        format.setSampleFormat(QAudioFormat::UInt8);
    else if (wave.bits_per_sample == 16)
        format.setSampleFormat(QAudioFormat::Int16);
    else if (wave.bits_per_sample == 32)
        format.setSampleFormat(QAudioFormat::Int32);
    else
        return std::nullopt;
    return format;
}

// Plays through the default audio output. A missing device, an unknown format or a
// refused stream only make the call return false.
class AudioDevicePlayer : public SoundPlayer {
public:
    bool play_image(const QByteArray& wave_image, unsigned flags) override {
        // Comes before the checks, so even an image that cannot be played silences the earlier
        // sound.
        stop();
        const std::optional<WaveFormat> wave = parse_wave_header(wave_image);
        if (!wave)
            return false;
        const std::optional<QAudioFormat> format = audio_format(*wave);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!format || device.isNull() || !device.isFormatSupported(*format))
            return false;
        // An asynchronous sound is still read after this call returns, so the samples are kept
        // here. QBuffer takes new data only while closed, which stop() has seen to.
        samples_.setData(wave_image.mid(wave->data_offset, wave->data_size));
        samples_.open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, *format);
        QAudioSink* sink = sink_.get();
        QObject::connect(sink, &QAudioSink::stateChanged, sink, [this, sink](QAudio::State state) {
            // Idle: every sample went out. Let the stream go once the signal has returned.
            if (state == QAudio::IdleState)
                QTimer::singleShot(0, sink, [this, sink] { if (sink_.get() == sink) stop(); });
        });
        sink->start(&samples_);
        if (sink->error() != QAudio::NoError) {
            stop();
            return false;
        }
        if (!(flags & snd::async))
            wait_for_end(sink, wave_duration(*wave));
        return true;
    }

    bool play_file(const QString& path, unsigned flags) override {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            stop();
            return false;
        }
        return play_image(file.readAll(), flags);
    }

    void stop() override {
        // Disconnected first, so that stopping does not call the state handler again. The buffer
        // is closed only after the sink that reads from it is gone.
        if (sink_) {
            sink_->disconnect();
            sink_->stop();
            sink_.reset();
        }
        samples_.close();
        samples_.setData(QByteArray());
    }

private:
    // The end is not reported without a working device, so the wait is bounded by the
    // sound's length. The user's input waits meanwhile, as with a synchronous sound.
    void wait_for_end(QAudioSink* sink, std::chrono::milliseconds length) {
        // A sound of 1,500 ms is waited for at most 1,700 ms.
        if (sink->state() == QAudio::ActiveState)
            wait_with_input_held(static_cast<int>(length.count()) + 200, [sink](QEventLoop& loop) {
                QObject::connect(sink, &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
                    if (state != QAudio::ActiveState)
                        loop.quit();
                });
                QObject::connect(sink, &QObject::destroyed, &loop, &QEventLoop::quit);
            });
        // Timers run during the wait and may have started another sound. The pointer is only
        // compared, and a newer sink is left playing.
        if (sink_.get() == sink)
            stop();
    }

    std::unique_ptr<QAudioSink> sink_;
    QBuffer samples_;
};

AudioDevicePlayer*& device_player() {
    static AudioDevicePlayer* player = nullptr;
    return player;
}

void delete_device_player() {
    // The audio system goes with the application; the stream must go first.
    delete device_player();
    // With null here, a later sound_player() makes a new player and registers its deletion again.
    device_player() = nullptr;
}

// Not owned: nothing here deletes an installed player.
SoundPlayer*& installed() {
    static SoundPlayer* player = nullptr;
    return player;
}

}  // namespace

SoundPlayer& sound_player() {
    if (installed())
        return *installed();
    if (!device_player()) {
        device_player() = new AudioDevicePlayer;
        qAddPostRoutine(delete_device_player);
    }
    return *device_player();
}

// Swaps the pointer only; a sound on the outgoing player is not stopped.
SoundPlayer* set_sound_player(SoundPlayer* player) {
    SoundPlayer* previous = installed();
    installed() = player;
    return previous;
}

bool snd_play_sound(const QByteArray& wave_image, unsigned flags) {
    return sound_player().play_image(wave_image, flags | snd::memory);
}

// Clears the memory flag, so 0x5 goes on as 0x1.
bool snd_play_sound_file(const QString& path, unsigned flags) {
    return sound_player().play_file(path, flags & ~snd::memory);
}

void snd_stop_sound() { sound_player().stop(); }

}  // namespace ondrakite
